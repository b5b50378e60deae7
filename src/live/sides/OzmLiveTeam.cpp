/*
 * Turns the clubs and cards of both sides into the team structures that the match engine takes.
 * MakeTeam() fills in names, roles, tactics and condition through teamOf(), then lets MakeStat()
 * work out the abilities from the result. Slots are translated by cellOf() into cells of a grid
 * whose rows count from the front, and positions, overlaps and set-piece duties all derive from
 * that cell. instruct() writes one player's orders and reads the team's styles from the same
 * tactics, so those must be set first.
 */
#include "live/sides/OzmLiveTeam.hpp"

#include <algorithm>

#include "foundation/OzmGlobal.hpp"
#include "live/engine/OzmLiveMarshalling.hpp"
#include "live/sides/Formations.hpp"

namespace ozm {
namespace {

using Card = eOzmMSGPlayer;
using Club = eOzmMSGClubInfo;

constexpr int kColumns = toInt(eFmtHorizon::Max);
constexpr float kMisplaced = 0.8f;
constexpr float kBadlyMisplaced = 0.5f;

/// The centre, left and right position of each row of the grid follow one another in eFMT16Type.
eFMT16Type positionIn(STRUCT_POSITION cell) {
    // The outer columns are left and right, and everything between counts as centre. Row 2, column
    // 0 gives 2 * 3 + 1 = 7.
    const int side = cell.byX == 0 ? 1 : cell.byX == kColumns - 1 ? 2 : 0;
    return static_cast<eFMT16Type>(cell.byY * 3 + side);
}

// The length must match exactly because MakePersonalTactics() copies the whole text into the
// engine's array. An unset or damaged code fails here and is replaced by the default.
bool isTacticsCode(std::string_view text) {
    return text.size() == kDefaultPrivateTactics.size() &&
           std::ranges::all_of(text, [](char digit) { return digit >= '0' && digit <= '9'; });
}

void nameRoleHolders(STRUCT_SET_PIECE& roles, const LiveSide& side) {
    for (int role = 0; role < toInt(eOzmRolePos::Num); ++role) {
        // The club's role columns follow one another from Captain on, in the order of eOzmRolePos.
        const int holder = side.club.integer(columnAfter(Club::Captain, role));
        for (const CPlayer& card : side.cards.first(starvane::kSquadSize)) {
            // The club names a holder by card id, but the engine wants the licence. When no card
            // has that id, the role keeps its initial value.
            if (card.integer(Card::ID) != holder) continue;
            OzmLiveTeam::holderOf(roles, static_cast<eOzmRolePos>(role)) = card.integer(Card::License);
        }
    }
}

STRUCT_TEAM teamOf(const LiveSide& side, eOzmMatchType mode) {
    STRUCT_TEAM team;
    team.kClub.iClubID = side.club.integer(Club::ID);
    setEngineText(team.kClub.szClubName, side.club.text(Club::Name));
    // Both styles have to be stored before the loop below, where instruct() reads them back.
    team.kTactics.iAttackStyle = side.club.integer(Club::TeamInstructionAttack);
    team.kTactics.iDefenseStyle = side.club.integer(Club::TeamInstructionDefense);
    nameRoleHolders(team.kTactics.kSetPiece, side);

    // A friendly gives both sides the same fixed condition, whatever their clubs have left.
    const int condition = mode == eOzmMatchType::Friendly ? OzmLiveTeam::kFriendlyCondition
                                                          : side.club.integer(Club::ConditionPoint);
    // The squad is read without a size check, so each side must bring at least kSquadSize cards.
    for (int index = 0; index < starvane::kSquadSize; ++index) {
        const CPlayer& card = side.cards[index];
        OZM_PLAYER& player = team.krgPlayerList[index];
        player.iLicenseID = card.integer(Card::License);
        player.iHeight = card.integer(Card::Height);
        player.iFormation = card.integer(Card::Formation);
        player.iCondition = OzmGlobal::CalcConditionPenalty(condition);
        setEngineText(player.szPlayerName,
                      OzmGlobal::GetRealPlayerCardName(card.text(Card::Name), player.iLicenseID));
        OzmLiveTeam::instruct(team.kTactics, index, card, card.as<eOzmFormation>(Card::Formation));
    }
    return team;
}

}  // namespace

bool OzmLiveTeam::OpponentTeam::isGenerated() const {
    using enum eOzmMatchType;
    return eMatchType == Arcade || eMatchType == AMatch || (eMatchType == Challenge && isAI);
}

void OzmLiveTeam::MakeTeam(const LiveSides& sides, eOzmMatchType mode, int OpponentTeamClubLevel) {
    // The teams must be complete before MakeStat(), which reads the slots, the captain's licence
    // and the condition from them.
    m_pkTeamData = {teamOf(sides[kUserSide], mode), teamOf(sides[kOpponentSide], mode)};
    MakeStat(sides, mode, OpponentTeamClubLevel);
}

STRUCT_POSITION OzmLiveTeam::cellOf(eOzmFormation slot) {
    // The keeper and all substitutes share the goalkeeper's cell, as a substitute has no place on
    // the pitch.
    if (slot == eOzmFormation::GK || !isStarter(slot))
        return {toInt(eFmtHorizon::CenterC), toInt(eFmtVertical::GK)};
    // Starter slots are numbered row by row from DF0, with the rows moving forward. With five
    // columns, the slot seven after DF0 lies in column 2, one row ahead of the defence.
    const int place = toInt(slot) - toInt(eOzmFormation::DF0);
    return {place % kColumns, toInt(eFmtVertical::DF) - place / kColumns};
}

eFMT16Type OzmLiveTeam::TransPosition(eOzmPosition pos, eOzmFormation fmt, float& fPanaltyRate) {
    using enum eFmtVertical;
    const STRUCT_POSITION cell = cellOf(fmt);
    const auto row = static_cast<eFmtVertical>(cell.byY);
    // Set before any return, so a player in a fitting place gets the full rate whatever the caller
    // passed in.
    fPanaltyRate = 1;
    switch (pos) {
        case eOzmPosition::ST:
            // Lower rows are further forward, so this accepts FW and AM. A striker in midfield or
            // defence falls through and counts half.
            if (row <= AM) return positionIn(cell);
            if (row != GK) fPanaltyRate = kBadlyMisplaced;
            break;
        case eOzmPosition::MF:
            if (row >= AM && row <= DM) return positionIn(cell);
            fPanaltyRate = kMisplaced;
            break;
        case eOzmPosition::DF:
            if (row == DM || row == DF) return positionIn(cell);
            // A defender loses more in the front row (0.5) than in midfield (0.8), and nothing in
            // the goalkeeper's cell, where the bench is kept.
            if (row != GK) fPanaltyRate = row == FW ? kBadlyMisplaced : kMisplaced;
            break;
        case eOzmPosition::GK: break;
    }
    return eFMT16Type::GK;
}

void OzmLiveTeam::MakePersonalTactics(int attack, int defense, const CPlayer& cPlayer,
                                      STRUCT_PLAYER_INSTRUCTION& player) {
    using enum ePlayerInstruction;
    const std::string_view own = cPlayer.text(Card::PrivateTactics);
    auto& digits = player.byrgPersonalInstruction;
    // The card's own digits go in first, and the team's styles then overwrite some of them. In the
    // other order the styles would be lost.
    std::ranges::transform(isTacticsCode(own) ? own : kDefaultPrivateTactics, digits.begin(),
                           [](char digit) { return digit - '0'; });

    const auto attackWith = [&](int direction, int crossFrom, int crossTo, int counter) {
        digits[toInt(AttackDirection)] = direction;
        digits[toInt(CrossFrom)] = crossFrom;
        digits[toInt(CrossTo)] = crossTo;
        digits[toInt(CounterAttack)] = counter;
    };
    // Wing play, for example, sets direction 4, crosses from 1 to 2 and counter 1. Balanced, or a
    // number that is no style, leaves the card's own choices.
    switch (static_cast<AttackStyle>(attack)) {
        case AttackStyle::CounterAttack: attackWith(5, 3, 4, 2); break;
        case AttackStyle::ThroughTheMiddle: attackWith(3, 3, 3, 2); break;
        case AttackStyle::WingPlay: attackWith(4, 1, 2, 1); break;
        case AttackStyle::LongBall: attackWith(5, 2, 4, 1); break;
        case AttackStyle::Balanced: break;
    }
    switch (static_cast<DefenseStyle>(defense)) {
        case DefenseStyle::ManMarking:
        case DefenseStyle::HighPress:
        case DefenseStyle::DeepBlock: digits[toInt(DefenseType)] = 2; break;
        case DefenseStyle::Zonal: digits[toInt(DefenseType)] = 1; break;
        case DefenseStyle::Balanced: break;
    }
}

void OzmLiveTeam::MakePersonalSetPiece(std::array<int, 6>& bySetPiece, int posX, int posY) {
    const auto assign = [&](FreeKickAtk freeKick, FreeKickDef againstFreeKick, CornerKickAtk corner,
                            CornerKickDef againstCorner, ThrowInAtk throwIn, ThrowInDef againstThrowIn) {
        // The engine's six entries have a fixed order: free kick, corner and throw-in, each with
        // attack before defence.
        bySetPiece = {toInt(freeKick),      toInt(againstFreeKick), toInt(corner),
                      toInt(againstCorner), toInt(throwIn),         toInt(againstThrowIn)};
    };
    const bool wing = posX == 0 || posX == kColumns - 1;
    const auto throwInAhead = wing ? ThrowInAtk::NearThrower : ThrowInAtk::ReadyAttack;
    // At a corner against the team, the left column covers the near post, the right column the far
    // post, and the centre marks. Only the two rearmost outfield rows use this.
    const auto post = !wing       ? CornerKickDef::Mark
                      : posX == 0 ? CornerKickDef::ClosePost
                                  : CornerKickDef::FarPost;

    switch (const auto row = static_cast<eFmtVertical>(posY)) {
        case eFmtVertical::FW:
            return assign(FreeKickAtk::ReadyAttack, FreeKickDef::HalfLine,
                          wing ? CornerKickAtk::ReadyAttack : CornerKickAtk::DisturbGK,
                          CornerKickDef::HalfLine, throwInAhead,
                          wing ? ThrowInDef::MarkPlayer : ThrowInDef::Defence);
        // Attacking and central midfield differ only when defending a corner: the former waits at
        // the halfway line, the latter marks.
        case eFmtVertical::AM:
        case eFmtVertical::MF:
            return assign(FreeKickAtk::ReadyAttack, FreeKickDef::Wall,
                          wing ? CornerKickAtk::LooseBall : CornerKickAtk::FarPost,
                          row == eFmtVertical::AM ? CornerKickDef::HalfLine : CornerKickDef::Mark,
                          throwInAhead, wing ? ThrowInDef::MarkPlayer : ThrowInDef::NearThrower);
        case eFmtVertical::DM:
            return assign(FreeKickAtk::FakeWall, FreeKickDef::Mark, CornerKickAtk::LooseBall, post,
                          ThrowInAtk::Defence, ThrowInDef::MarkPlayer);
        case eFmtVertical::DF:
            return assign(FreeKickAtk::Defence, FreeKickDef::Mark, CornerKickAtk::Defence, post,
                          ThrowInAtk::Defence, ThrowInDef::MarkPlayer);
        // The goalkeeper's row gets zeros throughout, which covers the substitutes too, since
        // cellOf() puts them there.
        default: bySetPiece = {};
    }
}

void OzmLiveTeam::instruct(OZM_TACTICS& tactics, int index, const CPlayer& card, eOzmFormation slot) {
    STRUCT_PLAYER_INSTRUCTION& player = tactics.krgPlayer.at(index);
    const STRUCT_POSITION cell = cellOf(slot);
    player.kPosition = cell;
    // The overlap target is one row ahead in the same column. A player in row 0 has nowhere
    // further to go and stays.
    player.kOverlap = {cell.byX, std::max(0, cell.byY - 1)};
    MakePersonalTactics(tactics.iAttackStyle, tactics.iDefenseStyle, card, player);
    MakePersonalSetPiece(player.byrgPersonalSetPiece, cell.byX, cell.byY);
}

int& OzmLiveTeam::holderOf(STRUCT_SET_PIECE& roles, eOzmRolePos role) {
    using Roles = STRUCT_SET_PIECE;
    // The order must match eOzmRolePos, which serves as the index. The result is a reference, so
    // callers can assign through it, and a role past the end throws.
    constexpr std::array kFields{
        &Roles::iCaptain,         &Roles::iTargeter,         &Roles::iPlayMaker,
        &Roles::iThrowerLeft,     &Roles::iThrowerRight,     &Roles::iFreeKickerLeft,
        &Roles::iFreeKickerRight, &Roles::iCornerKickerLeft, &Roles::iCornerKickerRight};
    return roles.*kFields.at(toInt(role));
}

}  // namespace ozm
