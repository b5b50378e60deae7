#pragma once

#include <optional>

#include "platform/render/Frame.hpp"
#include "platform/toolkit/widgets/Sprite.hpp"

namespace ozm {

/// The element <portrait>: a footballer's head and neck, with the skin, hair and beard of his figure in a
/// match. It is composed when it is first drawn, so the rows of a long list cost nothing until they are seen,
/// unless its list prepares it ahead on a frame with time to spare.
class Portrait : public Sprite {
public:
    /// An EXP card and a joker show their signs, and a player whom the tables lack a silhouette.
    void setPlayer(int baseId);
    /// Portraits that are drawn at different sizes, such as those of a card's forms, are kept apart, so that
    /// each knows the size that it needs.
    void setPlace(int place);

    /// Composes it now, unless it was, and rasterises it at that size for when it is first drawn.
    void prepare(std::optional<PixelSize> size);
    /// Once a composed portrait has been drawn, the size in pixels that it was drawn at.
    std::optional<PixelSize> drawnSize() const;

    void draw(const Painter& painter) override;

private:
    void compose();

    std::optional<int> m_baseId;
    int m_place = 0;
    bool m_isComposed = true;
};

}  // namespace ozm
