#pragma once

#include <optional>

#include "app/home/Menus.hpp"
#include "app/home/OzmCtrlHomeListItem.hpp"
#include "app/home/OzmCtrlLevel.hpp"
#include "app/home/Showcase.hpp"
#include "app/home/Summaries.hpp"
#include "server/records/ItemRecords.hpp"
#include "ui/OzmPanel.hpp"
#include "ui/eOzmPanel.hpp"

namespace ozm {

/// The screen that the player comes back to. On each visit it asks for the club's news, shows the popups that
/// are due one after the other, and then keeps its badges up to date.
class OzmPanelHome : public OzmPanel {
public:
    static constexpr eOzmPanel kId = eOzmPanel::Home;

    OzmPanelHome();

    void EnableControl(bool enable) override;
    void OnUpdatePanel() override;

    // Replies
    void SetMatchInfo(const CHomeLumenLeagueInfo& league, const CHomeWorldRankingInfo& ranking,
                      const CHomeChallengeInfo& challenge, const CHomeTournamentInfoList& tournaments);
    void UpdateAlarm(const CMyClubAlarm& alarms);
    void UpdateEventMatchCool(const CEventMatchCool& events);
    void OnAdsList(const CAdvertisementList& adverts);
    OzmCtrlHomeListItem& sideLists() const { return *m_ctrlHomeItemList; }

    /// The results of ended seasons that the player has yet to see.
    std::optional<CLumenLeagueNewSeason> cNewTQSeason;
    std::optional<CWorldRankingNewSeason> cNewSeason;
    std::optional<CChallengeNewSeason> cNewInfinitySeason;
    /// Whether a rewarded advert may be watched now, as of the last advert list.
    bool m_bShowADs = false;

private:
    enum class Summary { League, WorldRanking, Challenge, Tournament };

    void OnClickMatchInfo(Summary summary);
    void OnClickShuffle();
    void OnClickBGM();
    void OnClickOpenCafe();
    void OnClickKakaoInvite();
    void OnPopupOK(int handle);
    void OnPopupCancel(int handle);

    void requestNews();
    void forgetClub();

    Routine BeginPopupCheck();
    Routine showOpeningPopups();
    Routine askForReview();
    Routine requestWhatIsMissing();
    void showNotices();
    Routine showCollectionNotice();
    Routine pollAlarms();

    Handle<OzmCtrlLevel> m_ctrlLevel = part("level");
    Handle<Showcase> m_showcase = part("showcase");
    Handle<OzmCtrlContextMenu> m_ctrlContext = part("shortcuts");
    Handle<OzmCtrlDisplayTQLeagueInfo> m_ctrlTQLeague = part("league");
    Handle<OzmCtrlDisplayWorldRankingInfo> m_ctrlRanking = part("ranking");
    Handle<OzmCtrlDisplayInfinityInfo> m_ctrlInfinity = part("challenge");
    Handle<OzmCtrlDisplayTournamentInfo> m_ctrlTournament = part("tournament");
    Handle<OzmCtrlHomeListItem> m_ctrlHomeItemList = part("sideLists");
    Handle<SceneObject> m_trmMatchEventEmblem = part("matchEvent");

    /// Seconds since the alarms were last asked for.
    float m_lastUpdate = 0;
    bool m_bReviewAlarm = false;
    /// The next alarm reply starts the popups over.
    bool bFirstUpdate = false;
    /// What is fetched only once for a club is still to fetch.
    bool m_bOnetime = true;
};

}  // namespace ozm
