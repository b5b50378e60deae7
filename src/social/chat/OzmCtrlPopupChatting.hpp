#pragma once

#include <string>

#include "foundation/rules/Enums.hpp"
#include "server/records/ClubRecords.hpp"
#include "social/chat/ChatPads.hpp"
#include "social/chat/FloodGuard.hpp"
#include "ui/OzmCtrlPopup.hpp"
#include "ui/eCtrl.hpp"
#include "ui/lists/OzmCtrlList.hpp"

namespace ozm {

/// The chat window. A line that is sent shows only when the ticker's next poll brings it back.
class OzmCtrlPopupChatting : public OzmCtrlModal {
public:
    static constexpr eCtrl kId = eCtrl::PopupChatting;
    /// The client message that says how long the player may not write.
    static constexpr int kBannedMessage = 47;
    /// The entries of the selector.
    enum class Kind { General, Association, Whisper };

    OzmCtrlPopupChatting();

    void SetWhisperName(const std::string& name);
    void ChangeChatColor(int index);
    void EmoticonSend(const std::string& code);
    void ForceSendWhisperByNoManner(const std::string& name, const std::string& text);
    /// Opens the profile of the club that a line names, if the pointer is on that name.
    void OnSelectClub(const std::string& line, float lineLeft);
    void OnClubInfoSuccess(const CChatClubInfo& profile);
    void OnChatBlockSuccess();

    void onEnable() override;
    void update() override;
    void UpdateControl() override;

    /// The next fall of the manner points is the price of the player's own report.
    bool bReported = false;

private:
    void OnClickChatSend();
    /// The line's field has lost the focus: it clears, and the pads close.
    void OnDeselected();
    void OnClickChatType(Kind kind);
    void SetChannel(int index);
    void OnClickResetWhisper() { SetWhisperName(""); }
    void OnClickColorTable();
    void OnClickEmiticon();
    void OnClickOpenCafe();
    void OnClickCutout();
    void OnClickNotice();
    void OnClickChatBlock(int hours);

    void updateChatType(Kind kind);
    void ChangeChannel(int channel);
    void chooseWhisperTarget(const std::string& name);
    void runCommand(const std::string& text);
    /// Says whether the line went out.
    bool sendLine(const std::string& text);
    void request(eOzmChatType type, int badges, const std::string& message);
    void countDownToManners();
    void takeWaitingLines();
    void InsertText(const std::string& text, Color color);
    void hidePads();
    /// Drops what the last club has read and written.
    void forget();

    Handle<TextInput> m_inpChat = part("inpChat");
    Handle<OzmCtrlList> m_grdOutput = part("chatLines");
    Handle<OzmCtrlChatColorTable> m_ctrlChatColorTable = part("colorPad");
    Handle<OzmCtrlChatEmoticon> m_ctrlChatEmoticon = part("emoticonPad");
    Handle<DropDown> m_popupListChannel = part("channels");
    Handle<DropDown> m_popupListChatType = part("kinds");
    Handle<Sprite> m_sprChatType = part("sprChatType");
    Handle<Button> m_btnReset = part("btnReset");
    Handle<Widget> m_sprColor = part("sprColor");
    Handle<SceneObject> m_objAdmin = part("admin");
    Handle<Label> m_lblTargetName = part("lblTargetName");
    Handle<Label> m_lblMannerPoint = part("lblMannerPoint");
    Handle<Label> m_lblMannerCool = part("lblMannerCool");

    Kind m_iChatType = Kind::General;
    std::string m_szWhisperName;
    FloodGuard m_floodGuard;

    /// The club last opened from a line, and the hours of the ban that was last asked for it.
    int m_targetId = 0;
    std::string m_szTargetName;
    int m_banHours = 0;

    /// When the manner points next recover, and the seconds until then.
    float cool = 0;
    float remain = 0;
    /// The lowest manner points seen.
    int prevMP = 0;
    /// The next lines scroll the view to its end, wherever it stands.
    bool bSetDragAmount = false;
    int nLineCount = 0;
};

}  // namespace ozm
