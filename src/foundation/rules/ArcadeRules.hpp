#pragma once

#include "foundation/rules/Enums.hpp"

/// The ladder: seven steps of fifty stages, and fifty more while an event runs.
namespace ozm::ArcadeRules {

inline constexpr int kStagesPerTab = 50;
inline constexpr int kEventTab = 7;
inline constexpr int kIdsPerTab = 1000;

/// Rows of the table ArcadeMission. A stage's own missions are 0 to 4.
inline constexpr int kMissionsPerStage = 5;
inline constexpr int kStageBonus = 5;
inline constexpr int kStepBonus = 6;
inline constexpr int kEventMission = 10;

constexpr int stageId(int tab, int stage) {
    return (tab + 1) * kIdsPerTab + stage;
}
constexpr int tabOf(int id) {
    return id / kIdsPerTab - 1;
}
constexpr int stageOf(int id) {
    return id % kIdsPerTab;
}

constexpr int missionCount(int tab) {
    return tab == kEventTab ? 1 : kMissionsPerStage;
}
/// The row of a stage's mission in the table.
constexpr int missionId(int tab, int index) {
    return tab == kEventTab ? kEventMission : index;
}

constexpr int matchPoints(int tab) {
    return static_cast<int>(eOzmMatchPointDecrement::Arcade) + (tab == kEventTab ? 0 : tab);
}

/// What claiming a mission's reward has completed: the reply's Param.
enum class Completed { Mission = 1, Stage, Step, EventStage, Event = 6 };

}  // namespace ozm::ArcadeRules
