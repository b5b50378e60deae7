#pragma once

#include <optional>

#include "platform/toolkit/widgets/Sprite.hpp"

namespace ozm {

/// The element <portrait>: a footballer's head and neck, with the skin, hair and beard of his figure in a
/// match. It is composed when it is first drawn, so the rows of a long list cost nothing until they are seen.
class Portrait : public Sprite {
public:
    /// An EXP card and a joker show their signs, and a player whom the tables lack a silhouette.
    void setPlayer(int baseId);

    void draw(const Painter& painter) override;

private:
    std::optional<int> m_baseId;
    bool m_isComposed = true;
};

}  // namespace ozm
