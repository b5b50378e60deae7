#pragma once

#include <string>

#include "platform/toolkit/Widgets.hpp"
#include "services/PlatformAnswer.hpp"
#include "ui/controls/OzmCtrlPage.hpp"
#include "ui/lists/OzmCtrlList.hpp"
#include "widgets/looks/DownloadTextureEmblem.hpp"

namespace ozm {

/// A person whom the Kakao platform knows as the player's friend.
class OzmCtrlItemKakaoFriend : public OzmCtrl {
public:
    OzmCtrlItemKakaoFriend();

    void SetData(PlatformAnswer person);

private:
    void OnClickKakaoInvite();
    void OnPopupOK();

    Handle<DownloadTextureEmblem> m_sprPicture = part("sprPicture");
    Handle<Label> m_lblContent = part("lblContent");
    Handle<Label> m_lblContentTest = part("lblContentTest");
    Handle<Button> m_btnJoin = part("btnJoin");
    std::string m_strUserUUID;
};

/// The friend screen's page for inviting people into the game.
class FriendInvitePage : public Component {
public:
    FriendInvitePage();

    /// Asks the platform for the first page of its list.
    void begin();
    void SetList(const std::string& json);
    void showInvitationCount();

private:
    void turnTo(int page);
    void GetKakaoFriendsList();

    Handle<OzmCtrlList> m_ctrlViewKakao = part("people");
    Handle<OzmCtrlPage> m_ctrlPage = part("pager");
    Handle<Label> m_lblInviteCount = part("lblInviteCount");
    int currentPage = 0;
    int maxPage = 0;
};

}  // namespace ozm
