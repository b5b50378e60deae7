#pragma once

#include <array>
#include <vector>

namespace ozm {
struct GameTables;
}

namespace ozm::local {

class Dice;

/// Draws emblems and kits from the parts that every club may use.
class ClubLooks {
public:
    explicit ClubLooks(const GameTables& tables);

    /// Eight digits: two each for background, symbol, front and back decoration.
    int randomEmblem(Dice& dice) const;
    /// Nine digits: three each for the home, away and goalkeeper's kit.
    int randomUniform(Dice& dice) const;

private:
    std::array<std::vector<int>, 4> m_emblemParts;
    std::array<std::vector<int>, 3> m_uniformSets;
};

}  // namespace ozm::local
