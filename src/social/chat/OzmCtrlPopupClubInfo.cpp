/*
 * Shows one club's profile and turns each button press into a server request or a call on another
 * window. SetClubInfo fills the window from a profile and asks for last season's ranks, which come
 * back separately through SetBadgeInfo. The target's id, name and association are kept in members,
 * and the button handlers work on those, so they act on the club shown last. A report runs from
 * OnClickNoManner, by way of a confirmation if the club was reported often enough, to
 * NomanerReportOK, and ends in OnReportAccepted or OnReportRefused.
 */
#include "social/chat/OzmCtrlPopupClubInfo.hpp"

#include <algorithm>

#include "foundation/rules/ChatRules.hpp"
#include "platform/toolkit/Markup.hpp"
#include "server/OzmClubManager.hpp"
#include "server/OzmWebServer.hpp"
#include "social/association/AssociationTexts.hpp"
#include "social/chat/OzmCtrlPopupChatting.hpp"
#include "social/friends/OzmPanelFriend.hpp"
#include "social/memo/OzmCtrlPopupMemoSend.hpp"
#include "ui/Controls.hpp"
#include "widgets/Flags.hpp"

namespace ozm {
namespace {

using Column = eOzmMSGChatClubInfo;

/// Seconds since the game started.
constexpr float kFirstReportTime = 10 * 60;
// Accepted reports of one club that pass without a question. The first and second find 0 and 1
// earlier entries and go straight out; the third finds 2 and has to be confirmed.
constexpr int kReportsWithoutAsking = 2;

OzmClubManager& ownClub() {
    return OzmClubManager::inst();
}

OzmCtrlPopupChatting& chatWindow() {
    return OzmCtrlManager::GetCtrl<OzmCtrlPopupChatting>();
}

// Asked in update for the state of the button and again in NomanerReportOK before sending, because
// the points may change while the confirmation is open.
bool canAffordReport() {
    return ownClub().GetMannerPoint() >= OzmGlobal::reportMannerPointMin;
}

/// "1st place", "12th place", "23rd place".
std::string placeText(int place) {
    // Zero and negative places mean that the club has no rank.
    if (place <= 0) return localText("chat", "unranked");
    const int lastDigit = place % 10;
    // The tens digit decides: 12 and 112 both give 1 here and take the common ending, while 23
    // gives 2 and takes the ending of its last digit, "rank3".
    const bool isTeen = place % 100 / 10 == 1;
    const bool hasOwnEnding = !isTeen && lastDigit >= 1 && lastDigit <= 3;
    return formatText("{0}{1}", place,
                      localText("league", hasOwnEnding ? formatText("rank{0}", lastDigit) : "rank"));
}

}  // namespace

OzmCtrlPopupClubInfo::OzmCtrlPopupClubInfo() {
    using Self = OzmCtrlPopupClubInfo;
    on("OnClickBadgeInfo", &Self::OnClickBadgeInfo);
    on("OnClickInvite", &Self::OnClickInvite);
    on("OnClickWhisper", &Self::OnClickWhisper);
    on("OnClickCutout", &Self::OnClickCutout);
    on("OnClickSendMail", &Self::OnClickSendMail);
    on("OnClickAssosiationInvitate", &Self::OnClickAssosiationInvitate);
    on("OnClickAssosiationJoin", &Self::OnClickAssosiationJoin);
    on("OnClickFriendDel", &Self::OnClickFriendDel);
    on("OnClickNoManner", &Self::OnClickNoManner);
    // Sent by the confirmation that OnClickNoManner opens with this object as its receiver.
    on("OnPopupOK", &Self::OnPopupOK);
}

// The id must be stored before the ranks are requested, since SetBadgeInfo compares the answer
// with it. The association must be shown before enableActions, which reads the association id.
void OzmCtrlPopupClubInfo::SetClubInfo(const CChatClubInfo& profile, bool isWhisper) {
    open();
    m_isWhisper = isWhisper;
    m_szTargetName = profile.text(Column::Name);
    m_targetId = profile.integer(Column::ID);
    // Ownership is decided by name, not by id. It switches off nearly every action in the window.
    m_isMine = m_szTargetName == ownClub().GetClubName();

    const std::string nation = OzmGlobal::ParseClubNation(profile.text(Column::Nation));
    const std::string& introduction = profile.text(Column::ClubIntroduce);
    m_lblTargetName->setText(m_szTargetName);
    m_lblTargetLevel->setText(levelText(profile.integer(Column::Level)));
    m_lblTargetNation->setText(nameOfCountry(nation));
    m_sprFlag->setSprite(flagOfCountry(nation));
    m_lblTargetIntroduce->setText(introduction.empty() ? localText("chat", "noIntroduction") : introduction);
    m_ctrlEmblem->SetEmblem(profile.integer(Column::Emblem));
    showAssociation(profile);
    showCompetitions(profile);
    enableActions();

    // The badge and its list stay hidden until the ranks of this club arrive. Until then
    // badgeInfoSave may still hold those of the club shown before.
    m_trmBadge->setActive(false);
    m_trmBadgeInfo->setActive(false);
    OzmWebServer::inst().RequestLastSeasonRankInfo(m_targetId);
}

void OzmCtrlPopupClubInfo::showAssociation(const CChatClubInfo& profile) {
    m_nTargetAssociationID = profile.integer(Column::AssociationID);
    // A club without an association leaves the label and the picture with their earlier content
    // and only switches the root off.
    m_trmAssoRoot->setActive(m_nTargetAssociationID != 0);
    if (m_nTargetAssociationID == 0) return;
    m_lblTargetAssociation->setText(profile.text(Column::AssociationName));
    m_sprPicture->SetTexture(emblemAddress(profile.text(Column::AssociationEmblem)));
}

void OzmCtrlPopupClubInfo::showCompetitions(const CChatClubInfo& profile) {
    const auto rank = [&](Column column) { return placeText(profile.integer(column)); };
    const int league = profile.integer(Column::LumenLeagueLeagueID);
    const int group = profile.integer(Column::LumenLeagueGroupID);
    // Both numbers must be above zero. League 3 with group 0 shows the league's name alone and an
    // empty rank; league 3 with group 5 adds the group in brackets and the rank.
    const bool isPlaced = league > 0 && group > 0;
    const std::string name = localText("leaguename", league);

    m_lblTargetTQLeague1->setText(
        isPlaced ? formatText("{0}({1})", name, localText("tqleague", "group", group)) : name);
    m_lblTargetTQLeague2->setText(isPlaced ? rank(Column::LumenLeagueRank) : "");
    m_lblTargetWorldRaking->setText(
        formatText("{0}({1}P)", rank(Column::WorldRankingRank), profile.integer(Column::WorldRankingPoint)));
    // Wins of both tournament sizes count together: 2 and 1 give 3.
    m_lblToursWon->setText(localText(
        "label", "timesWon",
        profile.integer(Column::Tournament512WinCount) + profile.integer(Column::Tournament1024WinCount)));
}

// Depends on m_isMine, m_szTargetName and m_nTargetAssociationID, so it has to run after these are
// set. The report button is left to update.
void OzmCtrlPopupClubInfo::enableActions() {
    for (const Handle<Button>& button : {m_btnInvite, m_btnCutOff, m_btnWhisper, m_btnSendMemo})
        button->setEnabled(!m_isMine);
    // Removal is carried out by the friend screen, as OnClickFriendDel shows, so it is offered
    // only while that screen is the current panel.
    m_btnFriendDel->setEnabled(!m_isMine && OzmPanelManager::GetCurPanel() == eOzmPanel::Friend);
    m_btnAssociationInvitate->setEnabled(!m_isMine && m_nTargetAssociationID == 0);
    // Joining needs a player without an association and a target with one. The player's level is
    // not looked at here; OnClickAssosiationJoin answers a low level with a toast.
    m_btnAssociationJoin->setEnabled(!m_isMine && ownClub().GetAssociationID() == 0 &&
                                     m_nTargetAssociationID > 0);

    // The list of blocked clubs holds names, so the lookup goes by name and not by id.
    const bool isBlocked = std::ranges::count(OzmDataManager::inst().cutouts(), m_szTargetName) > 0;
    m_btnCutOff->setText(localText("chat", isBlocked ? "unblock" : "block"));
}

void OzmCtrlPopupClubInfo::update() {
    OzmCtrlModal::update();
    // Checked on each update because the time limit can pass, and the manner points can change,
    // while the window is open. At 599 seconds the button is still off, at 600 it may come on.
    const bool mayReport = canAffordReport() && scene().time() >= kFirstReportTime;
    m_btnNoManner->setEnabled(mayReport && !m_isMine && !m_isWhisper);
    // The note appears for missing points or too little time. A profile opened for a whisper
    // disables the button but does not bring up the note by itself.
    m_reportNote->setActive(!mayReport && !m_isMine);
}

void OzmCtrlPopupClubInfo::SetBadgeInfo(const CLastSeasonRankInfo& ranks) {
    // An answer can arrive after the window has moved on to another club. Without this test that
    // club would get the badge of the previous one.
    if (ranks.integer(eOzmMSGLastSeasonRankInfo::ClubID) != m_targetId) return;
    badgeInfoSave = ranks;
    // The number of badges also picks the picture, so 2 shows chat/Icon_Badge2, and 0 hides the
    // badge.
    const int badges = OzmClubManager::IsValidBadge(ranks);
    m_trmBadge->setActive(badges > 0);
    if (badges > 0) m_sprBadge->setSprite(formatText("chat/Icon_Badge{0}", badges));
}

void OzmCtrlPopupClubInfo::OnClickBadgeInfo() {
    using enum eOzmMSGLastSeasonRankInfo;
    std::vector<std::string> honours;
    // The number advances for unmet rules too, because it names the text that belongs to a rule's
    // position. If only the first and third rules are met, the list reads badge1 and badge3.
    for (int number = 1; const BadgeRule& rule : kBadgeRules) {
        // The list names a place within a challenge area, where the count asks for one among all.
        const int rank =
            badgeInfoSave.integer(rule.column == ChallengeTotalRank ? ChallengeRank : rule.column);
        if (rule.isMetBy(rank)) honours.push_back(localText("label", formatText("badge{0}", number)));
        ++number;
    }
    m_lblBadgeInfo->setText(join(honours, "\n"));
    // A second click closes the list again.
    m_trmBadgeInfo->setActive(!m_trmBadgeInfo->isSwitchedOn());
}

void OzmCtrlPopupClubInfo::OnClickInvite() {
    OzmPanelFriend::askFriendship(m_targetId);
}

void OzmCtrlPopupClubInfo::OnClickWhisper() {
    close();
    chatWindow().open();
    chatWindow().SetWhisperName(m_szTargetName);
}

void OzmCtrlPopupClubInfo::OnClickCutout() {
    // The same call is made whether the button reads block or unblock. Closing the window means
    // that its label need not be refreshed; the next SetClubInfo works it out anew.
    OzmDataManager::inst().SetCutout(m_szTargetName);
    close();
}

void OzmCtrlPopupClubInfo::OnClickSendMail() {
    OzmCtrlManager::GetCtrl<OzmCtrlPopupMemoSend>().SetPopup(m_targetId, m_szTargetName);
}

void OzmCtrlPopupClubInfo::OnClickAssosiationInvitate() {
    OzmWebServer::inst().RequestAssociationInvite(m_szTargetName);
}

void OzmCtrlPopupClubInfo::OnClickAssosiationJoin() {
    if (ownClub().GetClubLevel() < OzmGlobal::associationJoinLevel)
        return toast("limitLv", OzmGlobal::associationJoinLevel);
    OzmWebServer::inst().RequestAssociationJoin(m_nTargetAssociationID);
}

void OzmCtrlPopupClubInfo::OnClickFriendDel() {
    // The friend screen asks for confirmation and sends the request itself. If it is no longer
    // enabled, the click only closes this window.
    if (auto* friends = OzmPanelManager::GetEnablePanel<OzmPanelFriend>())
        friends->OnClickFriendDel(m_targetId, m_szTargetName);
    close();
}

void OzmCtrlPopupClubInfo::OnClickNoManner() {
    if (std::ranges::count(m_listReported, m_targetId) < kReportsWithoutAsking) return NomanerReportOK(false);
    OzmCtrlManager::ActivePopup(0, &object(), ePopupType::Confirm, localText("popupMsg", "reportCaution"));
}

void OzmCtrlPopupClubInfo::OnPopupOK() {
    NomanerReportOK(true);
}

void OzmCtrlPopupClubInfo::NomanerReportOK(bool isConfirmed) {
    if (m_targetId <= 0 || !canAffordReport()) return;
    // Kept until the answer comes, because OnReportAccepted has no parameter that says whether
    // this report was confirmed.
    m_whispersReport = isConfirmed;
    // Set before the request goes out, so that the chat window already knows the reason when the
    // manner points fall.
    chatWindow().bReported = true;
    OzmWebServer::inst().RequestNoMannerReport(m_targetId);
}

void OzmCtrlPopupClubInfo::OnReportAccepted() {
    // Only accepted reports are counted, so a refused one does not bring the confirmation closer.
    m_listReported.push_back(m_targetId);
    // The toast takes the name with its markup escaped, while the whisper needs the plain name to
    // address the club.
    toast("sendReport", escapeMarkup(m_szTargetName));
    if (m_whispersReport)
        chatWindow().ForceSendWhisperByNoManner(m_szTargetName,
                                                localText("clientMsg", "sendReport", m_szTargetName));
}

void OzmCtrlPopupClubInfo::OnReportRefused() {
    // Takes back the mark set by NomanerReportOK, so that a later fall of the points is not taken
    // for the price of this report.
    chatWindow().bReported = false;
}

}  // namespace ozm
