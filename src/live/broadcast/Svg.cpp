/*
 * Builds SVG markup as text. The shape functions each return one element, which callers join and
 * pass to document() for the enclosing svg element. Later shapes are painted over earlier ones, so
 * the order of joining matters.
 */
#include "live/broadcast/Svg.hpp"

#include <fmt/format.h>

#include "platform/base/Utils.hpp"

namespace ozm::svg {
namespace {

// hex() carries no alpha, so the opacity goes into an attribute of its own.
std::string filled(Color color) {
    return fmt::format(R"(fill="{}" fill-opacity="{}")", hex(color), color.a);
}

}  // namespace

std::string hex(Color color) {
    return "#" + Utils::ColorTo6Digits(color);
}

std::string rect(Vec2 corner, Vec2 size, Color color, float radius) {
    // With only rx given, SVG uses the same radius for ry, so the corners are round.
    return fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" rx="{}" {}/>)", corner.x, corner.y,
                       size.x, size.y, radius, filled(color));
}

std::string ellipse(Vec2 centre, Vec2 radii, Color color) {
    return fmt::format(R"(<ellipse cx="{}" cy="{}" rx="{}" ry="{}" {}/>)", centre.x, centre.y, radii.x,
                       radii.y, filled(color));
}

std::string path(std::string_view outline, Color color) {
    return fmt::format(R"(<path d="{}" {}/>)", outline, filled(color));
}

std::string stroke(std::string_view line, Color color, float width) {
    // Only the hex digits are used here, so color.a has no effect on a line.
    return fmt::format(R"(<path d="{}" fill="none" stroke="{}" stroke-width="{}" stroke-linecap="round"/>)",
                       line, hex(color), width);
}

std::string document(Vec2 size, std::string_view shapes) {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">{}</svg>)", size.x,
                       size.y, shapes);
}

}  // namespace ozm::svg
