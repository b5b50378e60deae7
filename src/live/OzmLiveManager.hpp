#pragma once

#include <array>
#include <optional>
#include <vector>

#include "live/broadcast/LiveControls.hpp"
#include "live/sides/OzmLiveTeam.hpp"
#include "platform/base/Color.hpp"

namespace ozm {

class OzmLivePlayer;
class OzmLiveState;

/// Who takes part in the match. List positions 0 to 17 are the user's and 18 to 35 the opponent's.
struct cLiveInfoSaved {
    /// Readies it for a match of the user's present squad. The models stay.
    void Initialize();
    /// A substitution: the two list positions exchange their engine numbers.
    void SwapPlayer(int src, int dest) { std::swap(allPlayerIndex.at(src), allPlayerIndex.at(dest)); }

    std::vector<Handle<OzmLivePlayer>> allPlayerModel;
    /// The engine's player number of each list position.
    std::array<int, starvane::kTeams * starvane::kSquadSize> allPlayerIndex{};
    /// The user's cards as they went into the match.
    std::vector<CPlayer> listMyPlayer;
    /// The ids of the user's role holders, by eOzmRolePos.
    std::array<int, toInt(eOzmRolePos::Num)> m_MyRoleID{};
};

/// Runs a match, from the moment that its opponent is known to the end of its result. The camera, quick
/// view, minimap and vibration settings are among the saved options.
class OzmLiveManager : public Singleton<OzmLiveManager>, public LiveControls {
public:
    /// The entries of `m_iUniformSets`.
    enum UniformSlot { OwnOutfield, OpponentOutfield, OwnKeeper, OpponentKeeper, UniformSlots };

    OzmLiveManager();
    ~OzmLiveManager() override;

    /// Builds both sides and asks the server to start the match. A generated opponent needs no cards.
    /// It notes the club's condition points itself; `isAI` and `isAMatchEvent` are the caller's to set.
    void BeginLiveMode(eOzmMatchType eMode, const CMatchAddStatsList& cAddStatsList,
                       const CClubInfo& cClubInfo, const CPlayerList& cPlayerList = {});
    /// The server has accepted the match: opens the line-ups.
    void MatchStart();
    /// Creates or destroys the engine's match.
    void SetEnableLive(bool bEnable);
    void EndLiveMode();

    /// Both clubs with the cards of this match.
    LiveSides sides() const;
    Color shirtColor(int side) const;
    /// Hands both sides to the engine, for the next match that it creates.
    void UpdateTeamData();
    void SetTataicsData(int team, const OZM_TACTICS& kTactics);

    /// The setting, the lock and the top camera each keep it hidden.
    void SetMinimapEnable(bool bEnable);
    void SetMinimapLock(bool bLock) { bLockMinimap = bLock; }
    /// Gives the match's sounds the volume of the settings.
    void applyVolumeSetting();

    /// The broadcast. It is built for the first match, and kept.
    OzmLiveState& liveRoot();

    void fixedUpdate() override;

    cLiveInfoSaved m_cLiveInfo;
    std::array<int, UniformSlots> m_iUniformSets{};
    /// The last result that the server confirmed, with its rewards.
    std::optional<CMatchResultList> cMatchResultList;

private:
    /// False when a side has too few cards.
    bool SetLiveMode(eOzmMatchType mode, const CMatchAddStatsList& cAddStatsList, const CClubInfo& cClubInfo,
                     const CPlayerList& cPlayerList);
    void CreatePlayerModels();
    void SetPlayerCustume();

    Handle<OzmLiveState> m_LiveRoot;
    bool bLockMinimap = false;
};

}  // namespace ozm
