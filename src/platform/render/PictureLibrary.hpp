#pragma once

#include <functional>
#include <map>
#include <unordered_map>

#include "platform/toolkit/drawing/Pictures.hpp"

namespace ozm {

/// Finds the game's art, the icons and the flags, and keeps what it has found.
class PictureLibrary : public Pictures {
public:
    PicturePtr named(std::string_view name) override;
    PicturePtr fromSvg(const std::string& svg) override;
    PicturePtr fromSvgText(std::string svg) override;
    PicturePtr fromBitmap(Bitmap bitmap) override;
    PicturePtr decode(std::string_view bytes, int maxSide) override;

private:
    std::map<std::string, PicturePtr, std::less<>> m_named;
    std::unordered_map<std::string, std::weak_ptr<const Picture>> m_composed;
    std::size_t m_nextSweep = 0;
};

}  // namespace ozm
