#pragma once

#include "platform/toolkit/Widgets.hpp"
#include "server/records/SocialRecords.hpp"
#include "ui/OzmCtrlPopup.hpp"
#include "ui/eCtrl.hpp"
#include "ui/lists/OzmCtrlList.hpp"

namespace ozm {

class OzmCtrlItemMemo : public OzmCtrl {
public:
    void SetMemoData(const CMemo& memo);

private:
    Handle<Label> m_lblContent1 = part("lblTime");
    Handle<Label> m_lblContent2 = part("lblSender");
};

/// The inbox of memos.
class OzmCtrlPopupMemo : public OzmCtrlModal {
public:
    static constexpr eCtrl kId = eCtrl::PopupMemoList;
    OzmCtrlPopupMemo();

    /// Asks for the memos. The inbox opens when they arrive.
    void SetPopup();
    void SetList(const CMemoList& memos);
    void SetCurrentMemo(const CMemoDetail& memo);
    /// Shows the row again whose deletion the server has refused.
    void OnDeleteRefused();

    void onDisable() override { m_ctrlView->DeleteAllItem(); }

private:
    void OnClickMemoGet(int idx);
    void OnClickMemoDel(int idx);
    void OnClickReply();
    void OnClickSend();
    void showMemo(bool isOpen);

    Handle<OzmCtrlList> m_ctrlView = part("memos");
    Handle<SceneObject> m_letter = part("letter");
    Handle<SceneObject> m_noLetter = part("noLetter");
    Handle<Button> m_Reply = part("btnReply");
    Handle<Label> m_lblFrom = part("lblFrom");
    Handle<Label> m_lblContent = part("lblContent");
    CMemoDetail m_curMemoDetail;
    int m_deletedId = 0;
};

}  // namespace ozm
