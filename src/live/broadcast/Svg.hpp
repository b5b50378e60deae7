#pragma once

#include <string>
#include <string_view>

#include "platform/base/Color.hpp"
#include "platform/base/Geometry.hpp"

/// The few SVG elements from which textures are composed at run time.
namespace ozm::svg {

std::string hex(Color color);
std::string rect(Vec2 corner, Vec2 size, Color color, float radius = 0);
std::string ellipse(Vec2 centre, Vec2 radii, Color color);
std::string path(std::string_view outline, Color color);
std::string stroke(std::string_view line, Color color, float width);
std::string document(Vec2 size, std::string_view shapes);

}  // namespace ozm::svg
