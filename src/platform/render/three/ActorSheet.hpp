#pragma once

#include <optional>

#include "platform/toolkit/drawing/DrawList.hpp"

namespace ozm::three {

/// An off-screen sheet on which actors are drawn at twice their size, each in a tile of its own. Shrinking
/// the tiles into the frame smooths their outlines for a fraction of what multisampling the frame would cost.
class ActorSheet {
public:
    static constexpr int kSize = 2048;
    static constexpr int kMagnification = 2;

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
