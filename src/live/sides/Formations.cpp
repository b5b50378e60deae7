/*
 * Holds the fixed line-ups of computer opponents and answers where the card at a given list
 * position plays. A list position runs through the keeper, ten outfield places and seven
 * substitutes, and only the outfield part depends on the formation. The table is indexed by the
 * value of eFormation, so its rows must keep the order of that enum.
 */
#include "live/sides/Formations.hpp"

namespace ozm {
namespace {

using enum eOzmFormation;
// GK on its own is a slot here, from eOzmFormation, so the keeper's position is spelled out in
// full.
constexpr auto DF = eOzmPosition::DF;
constexpr auto MF = eOzmPosition::MF;
constexpr auto ST = eOzmPosition::ST;

constexpr int kOutfieldPlayers = 10;

// A slot is a spot on the grid, a position the kind of player wanted there. The two vary
// separately: AMF0 takes a striker in 4-2-4 but a midfielder in 3-4-3.
struct Formation {
    std::string_view name;
    std::array<FormationPlace, kOutfieldPlayers> outfield;
};

// clang-format off
constexpr std::array<Formation, toInt(eFormation::fmtCount)> kFormations{{
    {"4-4-2", {{{DF0, DF}, {DF1, DF}, {DF3, DF}, {DF4, DF}, {MF0, MF},
                {MF1, MF}, {MF3, MF}, {MF4, MF}, {ST1, ST}, {ST3, ST}}}},
    {"4-2-4", {{{DF0, DF}, {DF1, DF}, {DF3, DF}, {DF4, DF}, {MF1, MF},
                {MF3, MF}, {AMF0, ST}, {ST1, ST}, {ST3, ST}, {AMF4, ST}}}},
    {"4-3-3", {{{DF0, DF}, {DF1, DF}, {DF3, DF}, {DF4, DF}, {MF1, MF},
                {MF2, MF}, {MF3, DF}, {ST1, ST}, {ST2, ST}, {ST3, ST}}}},
    {"5-3-2", {{{DF0, DF}, {DF1, DF}, {DF2, DF}, {DF3, DF}, {DF4, DF},
                {MF1, MF}, {MF2, MF}, {MF3, MF}, {ST1, ST}, {ST3, ST}}}},
    {"3-4-3", {{{DF1, DF}, {DF2, DF}, {DF3, DF}, {AMF0, MF}, {MF1, MF},
                {MF3, MF}, {AMF4, MF}, {ST1, ST}, {ST2, ST}, {ST3, ST}}}},
    {"3-5-2", {{{DF1, DF}, {DF2, DF}, {DF3, DF}, {AMF0, MF}, {DMF1, MF},
                {AMF2, MF}, {DMF3, MF}, {AMF4, MF}, {ST1, ST}, {ST3, ST}}}},
    {"4-5-1", {{{DF0, DF}, {DF1, DF}, {DF3, DF}, {DF4, DF}, {AMF0, MF},
                {MF1, MF}, {DMF2, MF}, {MF3, MF}, {AMF4, MF}, {ST2, ST}}}},
    {"5-4-1", {{{DF0, DF}, {DF1, DF}, {DF2, DF}, {DF3, DF}, {DF4, DF},
                {AMF0, MF}, {MF1, MF}, {MF3, MF}, {AMF4, MF}, {ST2, ST}}}},
    {"4-3-1-2", {{{DF0, DF}, {DF1, DF}, {DF3, DF}, {DF4, DF}, {MF0, MF},
                  {MF2, MF}, {MF4, MF}, {AMF2, MF}, {ST1, ST}, {ST3, ST}}}},
    {"4-2-3-1", {{{DF0, DF}, {DF1, DF}, {DF3, DF}, {DF4, DF}, {MF1, MF},
                  {MF3, MF}, {AMF0, MF}, {AMF2, MF}, {AMF4, MF}, {ST2, ST}}}},
    {"3-3-2-2", {{{DF1, DF}, {DF2, DF}, {DF3, DF}, {DMF1, MF}, {DMF2, MF},
                  {DMF3, MF}, {AMF0, ST}, {AMF4, ST}, {ST1, ST}, {ST3, ST}}}},
    {"2-3-1-4", {{{DF1, DF}, {DF3, DF}, {DMF0, MF}, {DMF2, MF}, {DMF4, MF},
                  {MF2, MF}, {AMF0, ST}, {AMF4, ST}, {ST1, ST}, {ST3, ST}}}},
}};

// The same bench serves every formation, at list positions 11 to 17.
constexpr std::array<FormationPlace, 7> kBench{{
    {Sub0, eOzmPosition::GK}, {Sub1, DF}, {Sub2, DF}, {Sub3, MF}, {Sub4, MF}, {Sub5, ST}, {Sub6, ST}}};
// clang-format on

}  // namespace

std::string_view formationName(eFormation formation) {
    // The unsigned cast turns a negative number into a huge one, so a single comparison rejects
    // both ends.
    const auto index = static_cast<std::size_t>(formation);
    return index < kFormations.size() ? kFormations[index].name : "None";
}

FormationPlace placeIn(eFormation formation, int index) {
    if (index == 0) return {GK, eOzmPosition::GK};
    // Position 11 becomes bench entry 0 and 17 becomes entry 6. From 18 on, at() throws.
    if (index > kOutfieldPlayers) return kBench.at(index - kOutfieldPlayers - 1);
    // Position 5 in 4-4-2 reads outfield entry 4, which is MF0. A formation outside the table
    // throws here, though the keeper and the bench never look at it.
    return kFormations.at(toInt(formation)).outfield.at(index - 1);
}

}  // namespace ozm
