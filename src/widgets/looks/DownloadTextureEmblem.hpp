#pragma once

#include <string>

#include "platform/toolkit/widgets/Sprite.hpp"

namespace ozm {

/// Makes a sprite show a picture from the web, such as an <associationEmblem>. Until that has come, and
/// when it cannot be had, the sprite shows the picture of its layout.
class DownloadTextureEmblem : public Component {
public:
    /// Nothing is fetched while the sprite is hidden.
    void SetTexture(const std::string& strURL);

private:
    Routine download(std::string url);

    Sprite& m_sprite = require<Sprite>(object());
    const PicturePtr mDefaultTex = m_sprite.picture();
};

}  // namespace ozm
