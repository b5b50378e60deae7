/*
 * Declares the window that shows another club and offers actions on it. SetClubInfo has to come
 * first, since it sets the target on which the click handlers, SetBadgeInfo and the report depend.
 * The answers to its requests come back later through SetBadgeInfo, OnReportAccepted and
 * OnReportRefused. The target changes with each profile, but the list of reported clubs is kept as
 * long as the window object lives.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/toolkit/Widgets.hpp"
#include "server/records/ClubRecords.hpp"
#include "server/records/MatchRecords.hpp"
#include "ui/OzmCtrlPopup.hpp"
#include "ui/eCtrl.hpp"
#include "widgets/looks/DownloadTextureEmblem.hpp"
#include "widgets/looks/OzmCtrlEmblem.hpp"

namespace ozm {

/// A club's public profile, and all that the player can do about that club.
class OzmCtrlPopupClubInfo : public OzmCtrlModal {
public:
    static constexpr eCtrl kId = eCtrl::PupupClubInfo;
    OzmCtrlPopupClubInfo();

    /// A profile that is opened for a whisper cannot be reported.
    void SetClubInfo(const CChatClubInfo& profile, bool isWhisper);
    // Ignores ranks whose club id differs from the target's.
    void SetBadgeInfo(const CLastSeasonRankInfo& ranks);
    // Reads the target and m_whispersReport as they stand when the answer arrives, not as they
    // were when the report was sent.
    void OnReportAccepted();
    void OnReportRefused();

    // Works out the state of the report button anew each time; enableActions sets the other
    // buttons once per profile.
    void update() override;

private:
    void OnClickBadgeInfo();
    void OnClickInvite();
    void OnClickWhisper();
    void OnClickCutout();
    void OnClickSendMail();
    void OnClickAssosiationInvitate();
    void OnClickAssosiationJoin();
    void OnClickFriendDel();
    void OnClickNoManner();
    void OnPopupOK();
    // Sends nothing if the target id is not positive or the manner points are below the minimum. A
    // confirmed report also whispers to the club once it is accepted.
    void NomanerReportOK(bool isConfirmed);

    void showAssociation(const CChatClubInfo& profile);
    void showCompetitions(const CChatClubInfo& profile);
    void enableActions();

    // The handles are bound to parts of the layout by name, so a renamed part has to be renamed
    // here as well.
    Handle<OzmCtrlEmblem> m_ctrlEmblem = part("emblem");
    Handle<Sprite> m_sprFlag = part("sprNation");
    Handle<Label> m_lblTargetName = part("lblName");
    Handle<Label> m_lblTargetLevel = part("lblLevel");
    Handle<Label> m_lblTargetNation = part("lblNation");
    Handle<Label> m_lblTargetIntroduce = part("lblIntroduce");
    Handle<Label> m_lblTargetTQLeague1 = part("league/lblValue");
    Handle<Label> m_lblTargetTQLeague2 = part("lblLeagueRank");
    Handle<Label> m_lblTargetWorldRaking = part("ranking/lblValue");
    Handle<Label> m_lblToursWon = part("tournaments/lblValue");

    Handle<SceneObject> m_trmAssoRoot = part("association");
    Handle<Label> m_lblTargetAssociation = part("lblAssociation");
    Handle<DownloadTextureEmblem> m_sprPicture = part("sprAssociation");

    Handle<SceneObject> m_trmBadge = part("btnBadge");
    Handle<Sprite> m_sprBadge = part("sprBadge");
    Handle<SceneObject> m_trmBadgeInfo = part("badgeInfo");
    Handle<Label> m_lblBadgeInfo = part("lblBadgeInfo");

    Handle<Button> m_btnInvite = part("btnAddFriend");
    Handle<Button> m_btnCutOff = part("btnBlock");
    Handle<Button> m_btnWhisper = part("btnWhisper");
    Handle<Button> m_btnNoManner = part("btnReport");
    Handle<Button> m_btnFriendDel = part("btnRemoveFriend");
    Handle<Button> m_btnSendMemo = part("btnMemo");
    Handle<Button> m_btnAssociationInvitate = part("btnInviteToAssociation");
    Handle<Button> m_btnAssociationJoin = part("btnJoinAssociation");
    Handle<SceneObject> m_reportNote = part("lblReportNote");

    // The name as the profile gave it, without escaping. Blocking, whispers and the association
    // invitation address the club by it.
    std::string m_szTargetName;
    int m_targetId = 0;
    // Zero stands for a club without an association, which can be invited to one but not joined.
    int m_nTargetAssociationID = 0;
    bool m_isMine = false;
    bool m_isWhisper = false;
    // The last ranks that SetBadgeInfo accepted, kept so that a click on the badge can list the
    // honours without another request.
    CLastSeasonRankInfo badgeInfoSave;

    /// A club's id for each report of it since the game started.
    std::vector<int> m_listReported;
    /// The report on its way was confirmed, so the club will be told of it.
    bool m_whispersReport = false;
};

}  // namespace ozm
