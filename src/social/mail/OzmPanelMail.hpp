#pragma once

#include <vector>

#include "server/records/ItemRecords.hpp"
#include "social/mail/OzmCtrlItemMail.hpp"
#include "ui/OzmPanel.hpp"
#include "ui/controls/OzmTabRow.hpp"
#include "ui/eOzmPanel.hpp"
#include "ui/lists/OzmCtrlList.hpp"

namespace ozm {

/// The mailbox, where rewards and the letters of associations arrive.
class OzmPanelMail : public OzmPanel {
public:
    static constexpr eOzmPanel kId = eOzmPanel::Mail;
    OzmPanelMail();

    void SetList(const CMailList& mails);
    /// The answer about the mail that was to be received, or else deleted.
    void OnSuccessMail(int result, bool received, const CReceiveItemList& items);

    void OnUpdatePanel() override;
    void onDisable() override;

private:
    /// Between these two are the categories of the rows.
    enum Tab { All, Memos = 4 };

    void OnClickTab(int tab);
    void OnClickMemo();
    void OnClickRefresh();
    void OnClickListOrder();
    /// Whether a request was sent.
    bool OnClickMailGet(int idx);
    void OnClickMailDel(int idx);
    void OnClickGetAll();
    void OnPopupOK(int handle);
    void OnPopupCancel() { bIsDelete = false; }

    Routine OnGetAll();
    void UpdateControls(bool once);
    void showTab();
    void showOrder();
    void openLetter(const OzmCtrlItemMail& letter);
    void present(const OzmCtrlItemMail& mail, const CReceiveItem& item);

    Handle<OzmTabRow> m_tabs = part("tabs");
    Handle<OzmCtrlList> m_ctrlView = part("mails");
    Handle<SceneObject> m_memoPage = part("memoPage");
    Handle<Label> m_lblCount = part("lblCount");
    Handle<Button> m_btnGetAll = part("btnGetAll");
    std::vector<Handle<SceneObject>> m_btnOrder = parts("btnOrder");
    Handle<SceneObject> m_newMemo = part("newMemo");
    /// The mail buttons, then the memo buttons.
    std::vector<Handle<SceneObject>> m_BottomMenu = parts("menu");
    int m_iCurCategory = All;
    /// The open question came from a delete button.
    bool bIsDelete = false;
    /// All goods are being received, one after the other.
    bool m_bLockControls = false;
};

}  // namespace ozm
