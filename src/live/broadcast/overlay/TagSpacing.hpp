#pragma once

#include <span>
#include <vector>

#include "platform/base/Geometry.hpp"

namespace ozm {

/// A name tag as it would be drawn at its own place.
struct TagPlace {
    Rect rect;
    /// How far its player is from the camera.
    float depth = 0;
    /// Its player has the ball.
    bool inFocus = false;
};

/// How a tag gives way to the tags that come before it.
struct TagGiving {
    /// Screen units upwards.
    float lift = 0;
    bool faded = false;
    bool operator==(const TagGiving&) const = default;
};

/// Keeps name tags from covering each other. The tag of the player on the ball keeps its place, then those of
/// the nearer players; a tag that would cover one of those rises above it, at most `maxLift`, and one that
/// finds no room so close to its player fades and leaves its place to the others.
std::vector<TagGiving> spaceTags(std::span<const TagPlace> tags, float gap, float maxLift);

}  // namespace ozm
