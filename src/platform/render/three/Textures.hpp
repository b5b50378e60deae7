#pragma once

#include <functional>
#include <string>

#include "platform/render/three/Material.hpp"

namespace ozm::three {

/// Paints SVG text, which `compose` writes when the texture is first drawn, at its own size.
std::function<Bitmap(Pictures&)> paintSvg(std::function<std::string()> compose);
/// Paints a named picture at its own size.
std::function<Bitmap(Pictures&)> paintPicture(std::string name);
/// Paints pixel by pixel. `at` gets the pixel's centre, from 0 to 1 across and down.
std::function<Bitmap(Pictures&)> paintPixels(int width, int height, std::function<Color(Vec2)> at);

/// White, and fading from the middle to nothing at the rim: a shadow or a glow, once tinted.
TexturePtr makeSoftSpot();

}  // namespace ozm::three
