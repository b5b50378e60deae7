/*
 * Sorts the parts open to every club by type once, then builds a code by drawing one part of each
 * type and appending its index as decimal digits.
 */
#include "localserver/model/ClubLooks.hpp"

#include "foundation/tables/GameTables.hpp"
#include "localserver/core/Dice.hpp"

namespace ozm::local {

ClubLooks::ClubLooks(const GameTables& tables) {
    for (const sDataEmblem& part : tables.m_mapEmblem) {
        const bool isFree = part.szReleaseTitle == "CreateClub" || part.szReleaseTitle == "None";
        // A type outside the array throws.
        if (isFree) m_emblemParts.at(part.iType).push_back(part.iIndex);
    }
    for (const sDataUniformSet& set : tables.m_mapUniformSet) {
        if (set.szReleaseTitle == "CreateClub") m_uniformSets.at(set.iType).push_back(set.iIndex);
    }
}

int ClubLooks::randomEmblem(Dice& dice) const {
    int code = 0;
    // Drawing 12, 5, 30 and 7 gives 12053007, so an index must stay below 100.
    for (const auto& parts : m_emblemParts) code = code * 100 + dice.pick(parts);
    return code;
}

int ClubLooks::randomUniform(Dice& dice) const {
    int code = 0;
    // Likewise with three digits: 101, 7 and 250 give 101007250.
    for (const auto& sets : m_uniformSets) code = code * 1000 + dice.pick(sets);
    return code;
}

}  // namespace ozm::local
