/*
 * Keeps the table that ties a stage to its number of steps, the stem of their names and the screen
 * and mode it explains. Lookups search the table by stage or by screen, and a stage without a row,
 * such as PlayerExchange, simply has no steps. Step names are built from the row, so they must
 * agree with the names of the guide elements.
 */
#include "tutorial/TutorialStages.hpp"

#include <algorithm>
#include <string_view>

#include "platform/base/Format.hpp"

namespace ozm {
namespace {

struct StageInfo {
    eTutorialStage stage;
    int steps;
    /// The steps are numbered from 1 after this, except the last.
    std::string_view stem;
    // None marks a stage bound to no screen, such as the basic one.
    eOzmPanel screen = eOzmPanel::None;
    int mode = 0;
};

constexpr StageInfo kStages[] = {
    {eTutorialStage::Basic, 38, "eStep"},
    {eTutorialStage::Club, 6, "eStepClub", eOzmPanel::ClubManage},
    {eTutorialStage::Squad, 5, "eStepSquad", eOzmPanel::Squad, 0},
    {eTutorialStage::SquadTactice, 3, "eStepSquadTactice", eOzmPanel::Squad, 1},
    {eTutorialStage::SquadSetPiece, 6, "eStepSquadSetPiece", eOzmPanel::Squad, 2},
    {eTutorialStage::MatchArcade, 4, "eStepMatchArcade", eOzmPanel::MatchArcade},
    {eTutorialStage::MatchAmatch, 4, "eStepMatchAmatch", eOzmPanel::MatchAMatch},
    {eTutorialStage::MatchWorldRaking, 6, "eStepMatchWorldRaking", eOzmPanel::MatchWorldRaking},
    {eTutorialStage::MatchLumenLeague, 6, "eStepMatchLumenLeague", eOzmPanel::MatchLumenLeague},
    {eTutorialStage::MatchTournament, 5, "eStepMatchWorldTournament", eOzmPanel::MatchTournament},
    {eTutorialStage::Player, 12, "eStepPlayer", eOzmPanel::Player, 0},
    {eTutorialStage::PlayerSynthesis, 4, "eStepPlayerSynthesis", eOzmPanel::Player, 1},
    {eTutorialStage::PlayerEnchance, 4, "eStepPlayerEnchance", eOzmPanel::Player, 2},
    {eTutorialStage::PlayerCombine, 4, "eStepPlayerCombine", eOzmPanel::Player, 3},
    {eTutorialStage::PlayerEXP, 2, "eStepPlayerEXP", eOzmPanel::Player, 4},
    {eTutorialStage::Matchinfinity, 5, "eStepMatchInfinity", eOzmPanel::MatchChallenge},
};

/// The basic stage's names go from eStep22 straight to eStep26.
constexpr int kLastNumberBeforeGap = 22;
constexpr int kGap = 3;

const StageInfo* infoOf(eTutorialStage stage) {
    const StageInfo* info = std::ranges::find(kStages, stage, &StageInfo::stage);
    return info == std::end(kStages) ? nullptr : info;
}

}  // namespace

int stepCountOf(eTutorialStage stage) {
    const StageInfo* info = infoOf(stage);
    return info ? info->steps : 0;
}

std::string stepNameOf(eTutorialStage stage, int step) {
    const StageInfo* info = infoOf(stage);
    // Steps count from 0 here: Club has 6, so 0 to 5 are valid and 6 gives an empty name.
    if (!info || step < 0 || step >= info->steps) return {};

    const bool isBasic = stage == eTutorialStage::Basic;
    const int number = step + 1;
    // The basic stage yields eStep22 for step 21, eStep26 for step 22, eStep40 for step 36 and
    // eStepEnd for step 37. The other stages share the closing name eStepSubEnd.
    if (number == info->steps) return isBasic ? "eStepEnd" : "eStepSubEnd";
    return formatText("{0}{1}", info->stem,
                      isBasic && number > kLastNumberBeforeGap ? number + kGap : number);
}

std::optional<eTutorialStage> stageOfScreen(eOzmPanel screen, int mode) {
    // Without this, None in mode 0 would match the basic stage's row.
    if (screen == eOzmPanel::None) return std::nullopt;
    for (const StageInfo& info : kStages) {
        // Screen and mode must both match: Squad in mode 1 gives SquadTactice, in mode 3 nothing.
        if (info.screen == screen && info.mode == mode) return info.stage;
    }
    return std::nullopt;
}

}  // namespace ozm
