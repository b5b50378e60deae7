#pragma once

#include <optional>
#include <string>

#include "ui/eOzmPanel.hpp"

namespace ozm {

/// The long first stage, and then a short one for each screen or mode. The numbers index the stored flags.
enum class eTutorialStage {
    Basic,
    Club,
    Squad,
    SquadTactice,
    SquadSetPiece,
    MatchArcade,
    MatchAmatch,
    MatchWorldRaking,
    MatchLumenLeague,
    MatchTournament,
    Player,
    PlayerSynthesis,
    PlayerEnchance,
    PlayerCombine,
    PlayerExchange,
    PlayerEXP,
    Matchinfinity,
    eNum,
};

/// 0 for a number that is no stage.
int stepCountOf(eTutorialStage stage);
/// The name of a step's guide element and the key of its text. Empty for a step that the stage lacks.
std::string stepNameOf(eTutorialStage stage, int step);
/// The stage that explains a screen in one of its modes, if there is one.
std::optional<eTutorialStage> stageOfScreen(eOzmPanel screen, int mode);

}  // namespace ozm
