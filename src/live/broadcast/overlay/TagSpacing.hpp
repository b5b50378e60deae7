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

/// A tag as it is drawn while it eases towards how it gives way.
struct TagShown {
    float lift = 0;
    float alpha = 1;
    bool operator==(const TagShown&) const = default;
};

/// Easing lets a tag pass over another on its way. In the order of `spaceTags`, a tag at least `readable`
/// opaque that would cover one before it goes straight to the place it gives way to, or if that is covered
/// too, or it fades, drops to `faded` at once.
void keepReadableApart(std::span<const TagPlace> tags, std::span<const TagGiving> giving,
                       std::span<TagShown> shown, float readable, float faded);

}  // namespace ozm
