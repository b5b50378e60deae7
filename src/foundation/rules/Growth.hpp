#pragma once

#include <optional>

#include "foundation/rules/Enums.hpp"

namespace ozm {

struct GameTables;

/// How far a card has come.
struct CardStanding {
    int grade = 1;
    int enhance = 0;
    int level = 1;

    bool operator==(const CardStanding&) const = default;
};

/// A grade or a level, and the experience gathered towards the next.
struct GrowthStep {
    int reached = 0;
    int exp = 0;

    bool operator==(const GrowthStep&) const = default;
};

/// How cards grow. The previews and the server both ask here, so what is shown is what results.
namespace OzmGlobal {

/// The most cards that one grade-up or transfer consumes.
inline constexpr int kMaxMaterials = 20;

/// The grade experience that a material card gives, and what feeding it costs in SP.
int addupExp(const CardStanding& material);
int addupPrice(const CardStanding& material);
/// Grade experience while the grade-up event runs: a tenth more, rounded up.
int withAddupEvent(int exp);
/// The grade that a card reaches with that much grade experience in all.
GrowthStep gradeAfterAddup(int grade, int gradeExp);
/// A card enters a new grade at no more than that grade's own top level.
int levelAfterGradeUp(int level, int newGrade);

/// The level that a card reaches with that much experience in all. None is kept at the top level.
GrowthStep CalcExpectedLevel(const GameTables& tables, eOzmCardType type, int level, int maxLevel, int exp);

int enhanceLimit(eOzmCardType type, int grade);
/// Whether both cards are fully enhanced, and at one level that is their grade's top level or more.
bool combinesToHero(const CardStanding& first, const CardStanding& second);

/// The level that a hero of that grade and enhancement needs to be upgraded.
int heroUpgradeLevel(int grade, int enhance);
/// What a card is after its upgrade; none when it does not qualify.
std::optional<CardStanding> heroUpgradeOf(eOzmCardType type, const CardStanding& card);

}  // namespace OzmGlobal
}  // namespace ozm
