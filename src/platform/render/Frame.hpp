#pragma once

#include <filesystem>

#include "platform/toolkit/drawing/Pictures.hpp"

namespace ozm {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// Whether the current context draws on the processor, where every pixel counts.
bool isSoftwareRenderer();
/// What has been drawn in the current context and not yet presented.
Bitmap readFrame(PixelSize size);
/// Writes a PNG file, making its folder if need be, and says whether that worked.
bool savePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace ozm
