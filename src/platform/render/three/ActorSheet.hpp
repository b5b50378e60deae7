#pragma once

#include <optional>

#include "platform/toolkit/drawing/DrawList.hpp"

namespace ozm::three {

/// An off-screen sheet on which actors are drawn larger than they appear, each in a tile of its own.
/// Shrinking the tiles into the frame smooths their outlines for a fraction of what multisampling the frame
/// would cost.
class ActorSheet {
public:
    static constexpr int kSize = 2048;
    /// How much larger a distant actor is drawn.
    static constexpr float kMostMagnification = 2;
    /// A close-up figure is already many pixels across, so doubling it would add much cost and little
    /// smoothness: the larger an actor, the less it is magnified, down to its own size.
    static constexpr float kMostTilePixels = 1024 * 512;

    /// How much larger an actor that covers that many pixels of the frame is drawn on the sheet.
    static float magnificationFor(int width, int height);

    ActorSheet();
    ~ActorSheet();
    ActorSheet(const ActorSheet&) = delete;
    ActorSheet& operator=(const ActorSheet&) = delete;

    void freeTiles();
    /// A tile for an actor that covers that many pixels of the frame, unless the sheet is full.
    std::optional<Viewport> reserve(int width, int height);
    /// Directs drawing to the sheet, and clears the reserved tiles.
    void beginDrawing() const;
    void bindTexture() const;

private:
    unsigned m_frameBuffer = 0;
    unsigned m_color = 0;
    unsigned m_depth = 0;
    /// The row of tiles being filled, and the widest row so far.
    Viewport m_row;
    int m_usedWidth = 0;
};

}  // namespace ozm::three
