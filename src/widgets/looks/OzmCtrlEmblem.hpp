#pragma once

#include <array>
#include <string_view>

#include "foundation/rules/Enums.hpp"
#include "platform/toolkit/widgets/Sprite.hpp"

namespace ozm {

/// An <emblem>: a club's crest, in four tinted layers.
class OzmCtrlEmblem : public Component {
public:
    void SetEmblem(int iEmblemParam);
    /// Changes one layer.
    void SetEmblemPreview(eEmblemPart ePart, int index);
    /// Shows a picture in its own colours as one layer; `bClearAll` first hides all but the background.
    /// A nation's number as the background's name gives that nation's flag.
    void SetEmblemOther(eEmblemPart ePart, std::string_view spritName, bool bClearAll);

private:
    std::array<Handle<Sprite>, 4> m_sprPart{part("sprBG"), part("sprSymbol"), part("sprDecoFront"),
                                            part("sprDecoBack")};
    /// The background's metal edge, which takes no tint.
    Handle<Sprite> m_sprRim = part("sprRim");
    Handle<Sprite> m_sprFlag = part("sprFlag");
};

}  // namespace ozm
