/*
 * Pages through the player's Kakao friends and sends them invitations. Each page is a fresh
 * request to the platform: GetKakaoFriendsList raises the loading overlay, and SetList lowers it
 * and replaces the rows with the answer. A row keeps the id of its person and asks for
 * confirmation before it sends the invitation.
 */
#include "social/friends/FriendInvitePage.hpp"

#include "platform/base/Strings.hpp"
#include "platform/toolkit/Markup.hpp"
#include "server/OzmClubManager.hpp"
#include "server/OzmCtrlLoading.hpp"
#include "services/OzmKakaoManager.hpp"
#include "ui/Texts.hpp"

namespace ozm {
namespace {

// Also the divisor for the last page in SetList, so that the requested offsets and the pager
// agree.
constexpr int kPeoplePerPage = 50;
constexpr int kInvitableFriends = 0;

}  // namespace

OzmCtrlItemKakaoFriend::OzmCtrlItemKakaoFriend() {
    on("OnClickKakaoInvite", &OzmCtrlItemKakaoFriend::OnClickKakaoInvite);
    on("OnPopupOK", &OzmCtrlItemKakaoFriend::OnPopupOK);
}

void OzmCtrlItemKakaoFriend::SetData(PlatformAnswer person) {
    m_strUserUUID = person["UserUUID"];
    m_lblContent->setText(escapeMarkup(person["Nickname"]));
    m_sprPicture->SetTexture(person["ThumbnailImage"]);
    // The line with the platform's id is filled in for each person but shows only in a develop
    // build.
    m_lblContentTest->setActive(OzmDataManager::inst().Build_IsDevelopMode);
    m_lblContentTest->setText(formatText("strUserUUID: {0}, OS: {1}, Allowed : {2}", m_strUserUUID,
                                         person["TalkOs"], person["AllowedMsg"]));
}

void OzmCtrlItemKakaoFriend::OnClickKakaoInvite() {
    OzmCtrlManager::ActivePopup(0, &object(), ePopupType::Confirm,
                                localText("popupMsg", "kakaoInvite", m_lblContent->text()));
}

void OzmCtrlItemKakaoFriend::OnPopupOK() {
    // Without an id there is nobody to address, and the button stays usable.
    if (m_strUserUUID.empty()) return;
    OzmKakaoManager::inst().InviteMessage(m_strUserUUID);
    // The button changes as soon as the message is handed over, without waiting for a result,
    // which keeps the row from inviting twice.
    m_btnJoin->label().setTextKey("label/kakaoInviteComplete");
    m_btnJoin->setEnabled(false);
}

FriendInvitePage::FriendInvitePage() {
    on("OnClickFriendInvitation", [](const MessageValue&) { OzmKakaoManager::inst().InviteKakaoLink(); });
    on("OnClickPageDown", [this](const MessageValue&) { turnTo(currentPage - 1); });
    on("OnClickPageUp", [this](const MessageValue&) { turnTo(currentPage + 1); });
}

void FriendInvitePage::begin() {
    // The pager starts at 0 of 0, so turnTo refuses both directions until an answer brings the
    // total.
    currentPage = maxPage = 0;
    m_ctrlViewKakao->DeleteAllItem();
    m_ctrlPage->SetPage(currentPage, maxPage);
    GetKakaoFriendsList();
}

void FriendInvitePage::turnTo(int page) {
    // Pages count from 0 and maxPage is itself a valid page.
    if (page < 0 || page > maxPage) return;
    currentPage = page;
    GetKakaoFriendsList();
}

void FriendInvitePage::GetKakaoFriendsList() {
    // The bridge always answers. On a failure it closes the overlay itself.
    OzmCtrlManager::GetCtrl<OzmCtrlLoading>().LoadingOpenForce();
    // The second argument is the offset of the first person: page 2 starts at 100.
    OzmKakaoManager::inst().FriendsList(kInvitableFriends, currentPage * kPeoplePerPage, kPeoplePerPage);
}

void FriendInvitePage::SetList(const std::string& json) {
    OzmCtrlManager::GetCtrl<OzmCtrlLoading>().LoadingCloseForce();
    // An unreadable answer becomes an empty one, which leaves one empty page instead of old rows.
    PlatformAnswer answer = parsePlatformAnswer(json).value_or(PlatformAnswer());
    // The index of the last page, not the number of pages. A total of 50 gives 49 / 50 = 0, and 51
    // gives 1. The lower bound of 1 makes a total of 0 give 0 as well.
    maxPage = (std::max(parseInt(answer["FriendsTotalCount"]).value_or(0), 1) - 1) / kPeoplePerPage;
    m_ctrlPage->SetPage(currentPage, maxPage);

    m_ctrlViewKakao->DeleteAllItem();
    for (int row = 0; const PlatformAnswer& person : parsePlatformList(answer["FriendsList"])) {
        m_ctrlViewKakao->add<OzmCtrlItemKakaoFriend>(row++).SetData(person);
    }
}

void FriendInvitePage::showInvitationCount() {
    m_lblInviteCount->setText(
        formatText("({0})", localText("friend", "invite", OzmClubManager::inst().GetFriendInvite())));
}

}  // namespace ozm
