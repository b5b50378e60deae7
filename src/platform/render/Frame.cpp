/*
 * Converts between frame pixels, counted down from the top left corner, and screen units, counted
 * up from the centre, and copies a drawn frame into a bitmap or a PNG file. Both conversions share
 * the scale of pixelsPerUnit, so each undoes the other.
 */
#include "platform/render/Frame.hpp"

#include <epoxy/gl.h>

#include <string_view>

#include "platform/render/Cairo.hpp"
#include "platform/scene/Scene.hpp"

namespace ozm {

// At 2 pixels per unit in a frame of 200 by 100, pixel (150, 25) lies at ((150 - 100) / 2, (50 -
// 25) / 2) = (25, 12.5).
Vec2 screenPointOf(Vec2 pixel, PixelSize frame) {
    const Vec2 centre = Vec2(frame.width, frame.height) / 2.0f;
    return Vec2(pixel.x - centre.x, centre.y - pixel.y) / pixelsPerUnit(frame);
}

Vec2 pixelOf(Vec2 screenPoint, PixelSize frame) {
    return Vec2(frame.width, frame.height) / 2.0f +
           Vec2(screenPoint.x, -screenPoint.y) * pixelsPerUnit(frame);
}

float pixelsPerUnit(PixelSize frame) {
    // An empty frame has no aspect ratio, and 1 keeps screenPointOf from dividing by zero.
    if (frame.width <= 0 || frame.height <= 0) return 1;
    return static_cast<float>(frame.width) / screenSizeOf(static_cast<float>(frame.width) / frame.height).x;
}

bool isSoftwareRenderer() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

Bitmap readFrame(PixelSize size) {
    struct Rgba {
        std::uint8_t r, g, b, a;
    };
    std::vector<Rgba> bottomUp(static_cast<std::size_t>(size.width) * size.height);
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());

    Bitmap bitmap{size.width, size.height, {}};
    bitmap.pixels.reserve(bottomUp.size());
    // OpenGL hands over the bottom row first, while a bitmap starts at the top.
    for (int y = size.height - 1; y >= 0; --y) {
        for (int x = 0; x < size.width; ++x) {
            const Rgba pixel = bottomUp[static_cast<std::size_t>(y) * size.width + x];
            bitmap.pixels.push_back(0xFF000000 | pixel.r << 16 | pixel.g << 8 | pixel.b);
        }
    }
    return bitmap;
}

bool savePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    // The error is not looked at, because writing into a missing folder fails as well and yields
    // false.
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    return cairo_surface_write_to_png(surfaceOf(bitmap).get(), file.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace ozm
