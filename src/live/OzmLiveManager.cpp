/*
 * Takes a match from the choice of the opponent to the clean-up after its result. BeginLiveMode()
 * builds both sides, passes them to the engine and sends the start request; MatchStart() then
 * opens the line-ups and makes the player models. SetEnableLive(true) creates the engine's match,
 * and from then on fixedUpdate() steps camera, ball and engine until the match is disabled. Both
 * sides are addressed by list position throughout, the user's squad first, and the broadcast and
 * its models are reused from match to match.
 */
#include "live/OzmLiveManager.hpp"

#include <numeric>

#include "foundation/OzmGlobal.hpp"
#include "live/AutoPlay.hpp"
#include "live/broadcast/OzmLiveState.hpp"
#include "live/broadcast/overlay/OzmHUDDisplay.hpp"
#include "live/broadcast/overlay/OzmLiveMinimap.hpp"
#include "live/broadcast/players/OzmLiveBall.hpp"
#include "live/broadcast/players/OzmLivePlayer.hpp"
#include "live/engine/OzmLiveMarshalling.hpp"
#include "live/sides/GeneratedTeams.hpp"
#include "platform/base/Utils.hpp"
#include "server/OzmClubManager.hpp"
#include "server/OzmWebServer.hpp"
#include "ui/OzmColorManager.hpp"
#include "ui/OzmPanelManager.hpp"
#include "ui/Texts.hpp"

namespace ozm {
namespace {

using Card = eOzmMSGPlayer;
using Club = eOzmMSGClubInfo;
using Engine = OzmLiveMarshalling;

constexpr std::string_view kLogTag = "OzmLiveManager";
/// In percent: the engine runs this much faster than the game speed says.
constexpr int iAnimBaseSpeed = 120;

}  // namespace

void cLiveInfoSaved::Initialize() {
    const OzmClubManager& club = OzmClubManager::inst();
    // Every list position starts with its own number, 0 to 35, which undoes the substitutions of
    // the match before.
    std::iota(allPlayerIndex.begin(), allPlayerIndex.end(), 0);
    listMyPlayer = club.GetSquadPlayerList();
    // The role holders are read from consecutive columns starting at Captain, so m_MyRoleID and
    // those columns must keep the same order.
    for (int role = 0; int& holder : m_MyRoleID)
        holder = club.m_cMyClubInfo.integer(columnAfter(Club::Captain, role++));
}

OzmLiveManager::OzmLiveManager() {
    // The sides are looked up at each call, so the answer follows the opponent of the present
    // match.
    roleOf = [this](int team, int playerID) {
        return static_cast<eOzmRolePos>(OzmClubManager::GetPlayerRollPos(sides()[team].club, playerID));
    };
}

OzmLiveManager::~OzmLiveManager() {
    if (m_bEnableMatch) Engine::Interface_DestroyFootballGame();
}

// Built on first use and left inactive; SetEnableLive() shows it. Code that must not build a
// broadcast tests m_LiveRoot instead.
OzmLiveState& OzmLiveManager::liveRoot() {
    if (!m_LiveRoot) m_LiveRoot = object().addChild("LiveRoot", false).add<OzmLiveState>(*this);
    return *m_LiveRoot;
}

// The order is fixed: index 0 is the user's side and index 1 the opponent's, as in the list
// positions.
LiveSides OzmLiveManager::sides() const {
    const OzmLiveTeam::OpponentTeam& opponent = OzmLiveTeam::inst().m_OpponentTeam;
    return {{{OzmClubManager::inst().m_cMyClubInfo, m_cLiveInfo.listMyPlayer},
             {opponent.cClubInfo, opponent.listPlayer}}};
}

void OzmLiveManager::BeginLiveMode(eOzmMatchType eMode, const CMatchAddStatsList& cAddStatsList,
                                   const CClubInfo& cClubInfo, const CPlayerList& cPlayerList) {
    try {
        if (SetLiveMode(eMode, cAddStatsList, cClubInfo, cPlayerList)) {
            // Success leaves here. Both failures, a short squad and a missing engine, fall through
            // to the end, where auto-play is switched off so that it does not go on after a match
            // that never began.
            return OzmWebServer::inst().RequestMatchStart(eMode, cClubInfo.integer(Club::ID));
        }
        toast("sideIncomplete");
    } catch (const EngineMissing& missing) {
        Utils::LogError(kLogTag, missing.what());
        toast("engineMissing");
    }
    AutoPlay::SetAutoEnable(false);
}

bool OzmLiveManager::SetLiveMode(eOzmMatchType mode, const CMatchAddStatsList& cAddStatsList,
                                 const CClubInfo& cClubInfo, const CPlayerList& cPlayerList) {
    m_cLiveInfo.Initialize();
    OzmLiveTeam& teams = OzmLiveTeam::inst();
    teams.m_myCondition = OzmClubManager::inst().GetClubConditionPoint();

    OzmLiveTeam::OpponentTeam& opponent = teams.m_OpponentTeam;
    opponent.cClubInfo = cClubInfo;
    opponent.eMatchType = mode;
    opponent.cAddStatsList = cAddStatsList;
    opponent.iClubID = cClubInfo.integer(Club::ID);
    opponent.iLevel = cClubInfo.integer(Club::Level);
    opponent.iCondition = cClubInfo.integer(Club::ConditionPoint);
    opponent.iEmblem = cClubInfo.integer(Club::TeamEmblem);
    opponent.szName = cClubInfo.text(Club::Name);
    opponent.listPlayer = opponent.isGenerated()
                              ? generatedCards(OzmDataManager::inst(), mode, cClubInfo,
                                               opponent.isAMatchEvent, OzmClubManager::inst().GetClubLevel())
                              : std::vector(cPlayerList.begin(), cPlayerList.end());

    for (std::vector<CPlayer>* cards : {&m_cLiveInfo.listMyPlayer, &opponent.listPlayer}) {
        // A side needs a full squad of 18: 17 cards end the attempt, while 20 are cut to the first
        // 18. The fixed size is what lets a list position be split into side and card by division.
        if (cards->size() < starvane::kSquadSize) return false;
        cards->resize(starvane::kSquadSize);
    }
    // UpdateTeamData() sends what m_pkTeamData holds, so the teams have to be made before it runs.
    teams.MakeTeam(sides(), mode, opponent.iLevel);
    UpdateTeamData();
    return true;
}

void OzmLiveManager::UpdateTeamData() {
    // The engine's side number is the team's place in m_pkTeamData.
    for (int side = 0; const STRUCT_TEAM& team : OzmLiveTeam::inst().m_pkTeamData) {
        Engine::Interface_SetClubData(side, team.kClub);
        Engine::Interface_SetArticlesData(side, team.kTactics);
        for (const OZM_PLAYER& player : team.krgPlayerList) Engine::Interface_SetPRData(side, player);
        ++side;
    }
}

void OzmLiveManager::SetTataicsData(int team, const OZM_TACTICS& kTactics) {
    Engine::Interface_ArticlesDataChange(team, kTactics);
}

void OzmLiveManager::MatchStart() {
    OzmPanelManager::SetCurPanel(eOzmPanel::LivePrevious);
    CreatePlayerModels();
}

// Tops the list up to iPlayerAll, so a later match finds it full and adds nothing. The size before
// each addition serves as the new model's index.
void OzmLiveManager::CreatePlayerModels() {
    auto& models = m_cLiveInfo.allPlayerModel;
    while (models.size() < OzmGlobal::iPlayerAll)
        models.emplace_back(liveRoot().addPlayerModel(static_cast<int>(models.size())));
}

// Gives every model the card at its list position. Position 20, for example, is side 20 / 18 = 1
// and card 20 % 18 = 2, the opponent's third card. As the models outlive a match, this has to run
// again for each one.
void OzmLiveManager::SetPlayerCustume() {
    for (int index = 0; OzmLivePlayer * model : m_cLiveInfo.allPlayerModel) {
        const int side = index / starvane::kSquadSize;
        const CPlayer& card = sides()[side].cards[index % starvane::kSquadSize];
        const int license = card.integer(Card::License);
        const auto position = card.as<eOzmPosition>(Card::Position);
        // The index moves on here, so side and card must be worked out above this line.
        model->m_iIndex = index++;
        model->m_iPlayerID = card.integer(Card::ID);
        // The slots come in pairs, own before opponent, so adding the side picks the right one:
        // the opponent's keeper gets OwnKeeper + 1, which is OpponentKeeper.
        model->SetCustume(
            {.szName = OzmGlobal::GetRealPlayerCardName(card.text(Card::Name), license),
             .szLevel = card.text(Card::Level),
             .ePos = position,
             .licenseID = license,
             .height = card.integer(Card::Height),
             .weight = card.integer(Card::Weight),
             .iUniformSet = m_iUniformSets[(position == eOzmPosition::GK ? OwnKeeper : OwnOutfield) + side]});
    }
    liveRoot().setCrowdColors(shirtColor(kUserSide), shirtColor(kOpponentSide));
}

// The outfield shirt stands for the side; the keeper's set plays no part. The colour is found in
// three steps: uniform set, upper part, colour index.
Color OzmLiveManager::shirtColor(int side) const {
    const GameTables& tables = OzmDataManager::inst();
    const int shirt =
        tables.GetUniformSet(m_iUniformSets[OwnOutfield + side]).iPartsIndex[toInt(eUniformPart::Upper)];
    return OzmColorManager::GetUniformColor(tables.GetUniformParts(shirt).iColorIndex);
}

void OzmLiveManager::SetEnableLive(bool bEnable) {
    if (bEnable) {
        // Only now is the picture worth drawing: until here the line-ups cover it.
        OzmLiveState& root = liveRoot();
        root.setActive(true);
        root.EnableCamera(true);
        root.InitCamera();
        root.iHomeAddvantage = 0;
        Engine::Interface_CreateFootballGame();
        applyVolumeSetting();
        SetPlayerCustume();
        Utils::Log(kLogTag, "CreateMatch");
    } else if (m_bEnableMatch) {
        Engine::Interface_DestroyFootballGame();
        Utils::Log(kLogTag, "DestroyMatch");
    }
    // Set last, after the engine's match exists, because fixedUpdate() and the broadcast's
    // update() take this flag as leave to use the engine. The game speed returns to 1 on either
    // change.
    m_bEnableMatch = bEnable;
    m_fGameSpeed = 1;
}

void OzmLiveManager::EndLiveMode() {
    SetEnableLive(false);
    for (OzmLivePlayer* model : m_cLiveInfo.allPlayerModel) model->GetHUD().SetHUDEnable(false);
    // The handle is tested directly, since liveRoot() would build a whole broadcast only to hide
    // it.
    if (m_LiveRoot) {
        m_LiveRoot->EnableCamera(false);
        m_LiveRoot->DisableSound();
        m_LiveRoot->setActive(false);
    }
    OzmDataManager::inst().WriteOptionFile();
}

// `bEnable` is only a request. A changed lock, setting or camera shows its effect at the next
// call, as nothing here watches them.
void OzmLiveManager::SetMinimapEnable(bool bEnable) {
    const sOptions& options = OzmDataManager::inst().options;
    if (!mMinimap) return;
    mMinimap->SetVisible(bEnable && options.m_bMinimap && !bLockMinimap &&
                         options.m_curCameraType != eLiveCamMode::Top);
}

void OzmLiveManager::applyVolumeSetting() {
    const sOptions& options = OzmDataManager::inst().options;
    // The two settings multiply: 0.5 for the match and 0.8 for effects give 0.4.
    SetAudioVolume(options.m_fVolumeLiveEffect * options.m_fVolumeEffect);
}

void OzmLiveManager::fixedUpdate() {
    if (!m_bEnableMatch) return;
    // m_LiveRoot is used without a test because SetEnableLive(true) builds it before it sets the
    // flag.
    m_LiveRoot->UpdateCamera();
    m_LiveRoot->m_Ball->UpdateBall();
    // At game speed 1 this gives 1 * 120 * 0.01 = 1.2, so one real second advances the engine by
    // 1.2 seconds.
    m_fAnimSpeed = m_fGameSpeed * iAnimBaseSpeed * 0.01f;
    Engine::Interface_UpdateFootballGame(kFixedStep * m_fAnimSpeed);
}

}  // namespace ozm
