#pragma once

#include <filesystem>

#include "platform/toolkit/drawing/Pictures.hpp"

namespace ozm {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// Between screen units and the pixels of a frame, which count from its top left corner.
Vec2 screenPointOf(Vec2 pixel, PixelSize frame);
Vec2 pixelOf(Vec2 screenPoint, PixelSize frame);
float pixelsPerUnit(PixelSize frame);

/// Whether the current context draws on the processor, where every pixel counts.
bool isSoftwareRenderer();
/// What has been drawn in the current context and not yet presented.
Bitmap readFrame(PixelSize size);
/// Writes a PNG file, making its folder if need be, and says whether that worked.
bool savePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace ozm
