#pragma once

#include <string>
#include <string_view>

#include "platform/toolkit/drawing/Pictures.hpp"

// The kinds of picture. Each maker yields null for what it cannot use.
namespace ozm {

PicturePtr makeSvgPicture(std::string_view svg);
/// Keeps the text alone, which is far smaller than the parsed document, and parses it for each rasterisation.
PicturePtr makeSvgTextPicture(std::string svg);
/// A white icon of the Material Icons font, by its name there.
PicturePtr makeIconPicture(std::string_view name);
PicturePtr makeBitmapPicture(Bitmap bitmap);

/// The pixels of a PNG or JPEG file; none for another kind, a broken file or a side above `maxSide`.
Bitmap decodeBitmap(std::string_view bytes, int maxSide);

}  // namespace ozm
