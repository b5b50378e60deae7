/*
 * Wraps each source of pixels in a function that makes its bitmap only when called. The arguments
 * are captured by copy, so the function can outlive the call that made it.
 */
#include "platform/render/three/Textures.hpp"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/base/Utils.hpp"

namespace ozm::three {
namespace {

Bitmap rasterised(const PicturePtr& picture, std::string_view name) {
    if (!picture) {
        Utils::LogError("Textures", "cannot paint " + std::string(name));
        // One opaque white pixel stands in, so the caller still gets a bitmap.
        return {1, 1, {0xFFFFFFFF}};
    }
    const Vec2 size = picture->naturalSize();
    return picture->rasterise(static_cast<int>(size.x), static_cast<int>(size.y));
}

std::uint32_t premultiplied(Color color) {
    const auto byte = [&](float channel) {
        // Colour is scaled by alpha to suit the renderer's GL_ONE blending: 0.5 at alpha 0.5 gives
        // 63.75 + 0.5, cut to 64.
        return static_cast<std::uint32_t>(std::clamp(channel, 0.0f, 1.0f) * color.a * 255 + 0.5f);
    };
    return byte(1) << 24 | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

}  // namespace

std::function<Bitmap(Pictures&)> paintSvg(std::function<std::string()> compose) {
    return [compose](Pictures& pictures) {
        return rasterised(pictures.fromSvg(compose()), "a composed picture");
    };
}

std::function<Bitmap(Pictures&)> paintPicture(std::string name) {
    return [name](Pictures& pictures) { return rasterised(pictures.named(name), name); };
}

std::function<Bitmap(Pictures&)> paintPixels(int width, int height, std::function<Color(Vec2)> at) {
    return [=](Pictures&) {
        Bitmap bitmap{width, height};
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Half a pixel is added to reach the centre: with a width of 4, x = 0 gives 0.125.
                bitmap.pixels.push_back(premultiplied(at((Vec2(x, y) + 0.5f) / Vec2(width, height))));
            }
        }
        return bitmap;
    };
}

TexturePtr makeSoftSpot() {
    constexpr int kSize = 128;
    const auto spot = [](Vec2 at) {
        // Full within 0.1 of the middle and gone by 0.48, short of the edge at 0.5, so no square
        // outline shows.
        return kWhite.withAlpha(1 - glm::smoothstep(0.1f, 0.48f, glm::distance(at, Vec2(0.5f))));
    };
    return makeTexture({.paint = paintPixels(kSize, kSize, spot), .halvings = 0, .interpolated = false});
}

}  // namespace ozm::three
