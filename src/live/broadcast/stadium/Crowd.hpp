#pragma once

#include <array>

#include "platform/render/three/Visual.hpp"

namespace ozm::stadium {

/// How much of a stand the crowd's texture covers: metres along it, and rows of seats.
inline constexpr float kCrowdTileLength = 32;
inline constexpr int kCrowdTileRows = 20;

/// The spectators: the texture of every tier that it has been given.
class Crowd : public Component {
public:
    Crowd() { wear(kWhite, kWhite); }

    void fill(three::MeshRenderer& tier);
    /// Most come in the colours of the home side, and some in the visitors'.
    void wear(Color home, Color away);
    /// Makes them jump for a few seconds.
    void cheer();

    void update() override;

private:
    /// Seated, and the two beats of a cheer.
    std::array<three::TexturePtr, 3> m_textures;
    std::vector<Handle<three::MeshRenderer>> m_tiers;
    float m_cheerLeft = 0;
};

}  // namespace ozm::stadium
