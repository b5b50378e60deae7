/*
 * Runs the chat window: it checks and sends what the player writes, and shows the lines that
 * OzmCtrlChat has queued in OzmChattingManager. A typed text goes through OnClickChatSend, which
 * takes it for a whisper's target, a command or a line for sendLine; notices and lines then leave
 * through request. While the window is updated, each frame counts down the manner wait and empties
 * the queue into the list. A tap on a name asks for that club's profile, and the reply sets the
 * target that OnClickChatBlock needs.
 */
#include "social/chat/OzmCtrlPopupChatting.hpp"

#include <algorithm>

#include "foundation/rules/ChatRules.hpp"
#include "foundation/rules/TextChecks.hpp"
#include "platform/base/Utf8.hpp"
#include "platform/scene/Input.hpp"
#include "platform/toolkit/Markup.hpp"
#include "server/OzmClubManager.hpp"
#include "server/OzmWebServer.hpp"
#include "social/chat/ChatLines.hpp"
#include "social/chat/OzmChattingManager.hpp"
#include "social/chat/OzmCtrlItemChat.hpp"
#include "social/chat/OzmCtrlPopupClubInfo.hpp"
#include "social/chat/OzmCtrlPopupCutoff.hpp"
#include "ui/Controls.hpp"
#include "ui/Links.hpp"

namespace ozm {
namespace {

struct KindLook {
    const char* textKey;
    const char* icon;
    eOzmChatType type;
};
// The entries stand in the order of Kind's values: toInt(kind) indexes this table, the colours in
// OzmColorManager::m_ChatType and the choices of the popup list alike, so an entry can't be moved
// here alone.
constexpr KindLook kKinds[] = {{"general", "icon/forum", eOzmChatType::Normal},
                               {"assosiation", "icon/people", eOzmChatType::Association},
                               {"whisper", "icon/lock", eOzmChatType::Whisper}};

constexpr int kSecondsPerMinute = 60;
/// Beyond this scroll position the view follows the newest line.
constexpr float kNearTheEnd = 0.9f;
/// How far the tappable name reaches for each character up to its closing bracket.
constexpr float kNameWidthPerCharacter = 10.8f;
constexpr std::string_view kNoticeCommand = "/s ";

OzmClubManager& club() {
    return OzmClubManager::inst();
}

Color chosenColor() {
    // An index outside the table, such as 8 with its eight colours, falls back to the first
    // colour.
    const int index = club().GetChatColorIndex();
    return kChatColors[index >= 0 && index < std::ssize(kChatColors) ? index : 0];
}

}  // namespace

OzmCtrlPopupChatting::OzmCtrlPopupChatting() {
    using Self = OzmCtrlPopupChatting;
    on("OnClickChatSend", &Self::OnClickChatSend);
    on("OnDeselected", &Self::OnDeselected);
    on("OnClickChatType", &Self::OnClickChatType);
    on("SetChannel", &Self::SetChannel);
    on("OnClickResetWhisper", &Self::OnClickResetWhisper);
    on("OnClickColorTable", &Self::OnClickColorTable);
    on("OnClickEmiticon", &Self::OnClickEmiticon);
    on("OnClickOpenCafe", &Self::OnClickOpenCafe);
    on("OnClickCutout", &Self::OnClickCutout);
    on("OnClickNotice", &Self::OnClickNotice);
    on("OnClickChatBlock", &Self::OnClickChatBlock);
    m_inpChat->setLimit(kMaxTypedChatLength);
    club().whenClubChanges([this] { forget(); });
}

void OzmCtrlPopupChatting::onEnable() {
    OzmCtrlModal::onEnable();
    std::vector<std::string> kinds;
    for (const KindLook& kind : kKinds)
        kinds.push_back(colored(localText("label", kind.textKey), OzmColorManager::m_ChatType[kinds.size()]));
    m_popupListChatType->setItems(std::move(kinds));
    m_popupListChannel->select(club().GetChannelID() - 1);

    // No reply says who is an operator, and the server refuses everybody else.
    m_objAdmin->setActive(OzmDataManager::inst().bIsDeveloperRun);
    m_sprColor->setColor(chosenColor());
    m_inpChat->setFocus(true);
    // 0 means that no count is remembered, as after forget. Taking the present count as the start
    // lets UpdateControl notice only later drops.
    if (prevMP == 0) prevMP = club().GetMannerPoint();
    bSetDragAmount = true;
    hidePads();
}

void OzmCtrlPopupChatting::forget() {
    m_grdOutput->DeleteAllItem();
    m_inpChat->clear();
    m_szWhisperName.clear();
    prevMP = 0;
}

void OzmCtrlPopupChatting::UpdateControl() {
    const int points = club().GetMannerPoint();
    m_lblMannerPoint->setText(formatText("{0}P", points));
    // A drop from 100 to 90 shows the message and makes 90 the new mark. If bReported is set, it
    // is cleared instead and this one message is left out.
    if (points < prevMP) {
        prevMP = points;
        if (!std::exchange(bReported, false)) toast("receiveReport");
    }
    remain = static_cast<float>(club().GetMannerPointCool());
    cool = scene().time() + remain;
    updateChatType(m_iChatType);
}

void OzmCtrlPopupChatting::update() {
    OzmCtrlModal::update();
    if (remain > 0) countDownToManners();
    m_lblMannerCool->setActive(remain > 0);
    takeWaitingLines();
}

void OzmCtrlPopupChatting::countDownToManners() {
    remain = std::max(0.0f, cool - scene().time());
    const int seconds = static_cast<int>(remain);
    m_lblMannerCool->setText(
        formatText("{0}:{1:D2}", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute));
    // update stops calling this once the time is 0, so a single request goes out until
    // UpdateControl sets a new wait.
    if (remain == 0) OzmWebServer::inst().RequestUpdateMannerPoint();
}

void OzmCtrlPopupChatting::takeWaitingLines() {
    OzmChattingManager& store = OzmChattingManager::inst();
    if (store.GetPopupChatList().empty()) return;

    ScrollView& view = m_grdOutput->scrollView();
    // Must be decided before the lines go in, because they change the view's length.
    // bSetDragAmount is tested first and so is cleared each time; it makes the first batch after
    // opening scroll to the end.
    const bool follows = std::exchange(bSetDragAmount, false) || view.fits() || view.position() > kNearTheEnd;
    for (const sChat& line : store.GetPopupChatList()) InsertText(line.szText, line.cColor);
    store.RemoveAllPopupChatList();
    if (follows) view.setPosition(1);
}

void OzmCtrlPopupChatting::InsertText(const std::string& text, Color color) {
    m_grdOutput->gridEx().DeleteFirstItem(OzmGlobal::chattingLineMax);
    m_grdOutput->add<OzmCtrlItemChat>(nLineCount).SetOutput(nLineCount, text, color);
    ++nLineCount;
}

void OzmCtrlPopupChatting::OnClickChatType(Kind kind) {
    if (kind != m_iChatType) updateChatType(kind);
}

void OzmCtrlPopupChatting::updateChatType(Kind kind) {
    m_iChatType = kind;
    const Color color = OzmColorManager::m_ChatType[toInt(kind)];
    m_popupListChatType->select(toInt(kind));
    m_sprChatType->setSprite(kKinds[toInt(kind)].icon);
    m_sprChatType->setColor(color);

    const bool isWhisper = kind == Kind::Whisper;
    const bool hasTarget = isWhisper && !m_szWhisperName.empty();
    m_btnReset->setActive(hasTarget);
    // The hint differs while a whisper has no target, because OnClickChatSend then takes the typed
    // text for a name.
    Label& hint = m_inpChat->hint();
    hint.setText(hasTarget ? escapeMarkup(formatText("[{0}]: ", m_szWhisperName))
                           : localText("label", isWhisper ? "inputWhisper" : "chatInput"));
    hint.setColor(color.withAlpha(hint.color().a));
}

void OzmCtrlPopupChatting::SetWhisperName(const std::string& name) {
    m_szWhisperName = name;
    updateChatType(Kind::Whisper);
}

void OzmCtrlPopupChatting::SetChannel(int index) {
    if (index + 1 != club().GetChannelID()) ChangeChannel(index + 1);
}

void OzmCtrlPopupChatting::ChangeChannel(int channel) {
    club().SetChannelID(channel);
    // The ticker asks for the channel that is set when it polls, so an earlier poll brings the new
    // channel's lines sooner.
    OzmCtrlManager::IncreseChatTimer();
}

void OzmCtrlPopupChatting::hidePads() {
    m_ctrlChatColorTable->setActive(false);
    m_ctrlChatEmoticon->setActive(false);
}

void OzmCtrlPopupChatting::OnDeselected() {
    // A line left behind, such as one that was refused, would otherwise begin the next one.
    m_inpChat->clear();
    hidePads();
}

void OzmCtrlPopupChatting::OnClickColorTable() {
    m_ctrlChatColorTable->setActive(!m_ctrlChatColorTable->isSwitchedOn());
    m_ctrlChatEmoticon->setActive(false);
}

void OzmCtrlPopupChatting::OnClickEmiticon() {
    m_ctrlChatEmoticon->setActive(!m_ctrlChatEmoticon->isSwitchedOn());
    m_ctrlChatColorTable->setActive(false);
}

void OzmCtrlPopupChatting::ChangeChatColor(int index) {
    club().SetChatColorIndex(index);
    m_sprColor->setColor(chosenColor());
    OzmDataManager::inst().WriteOptionFile();
}

void OzmCtrlPopupChatting::EmoticonSend(const std::string& code) {
    m_inpChat->setText(m_inpChat->text() + code);
    OnClickChatSend();
}

void OzmCtrlPopupChatting::ForceSendWhisperByNoManner(const std::string& name, const std::string& text) {
    // This also switches the kind to whisper and leaves it there. It must come before the send,
    // which goes by the kind and name that are set at that moment.
    SetWhisperName(name);
    m_inpChat->setText(text);
    OnClickChatSend();
}

void OzmCtrlPopupChatting::OnClickChatSend() {
    if (club().GetClubLevel() < OzmGlobal::limitLvWorldChatting)
        return toast("limitLv", OzmGlobal::limitLvWorldChatting);
    const std::string text = OzmDataManager::inst().ChatFiltering(m_inpChat->text());
    if (!OzmGlobal::IsValidString(text, false)) return;

    // Comes before the test for a slash, so while a whisper has no target, even a command is taken
    // for a name.
    if (m_iChatType == Kind::Whisper && m_szWhisperName.empty()) {
        chooseWhisperTarget(text);
    } else if (text.starts_with('/')) {
        runCommand(text);
    } else if (!sendLine(text)) {
        return;
    }
    m_inpChat->clear();
    hidePads();
}

void OzmCtrlPopupChatting::chooseWhisperTarget(const std::string& name) {
    if (!OzmGlobal::equalsIgnoringCase(name, club().GetClubName())) SetWhisperName(name);
}

void OzmCtrlPopupChatting::runCommand(const std::string& text) {
    const std::vector<std::string> words = split(text, ' ');
    // On a Korean keyboard, the key of "s" gives the third.
    if (text.starts_with("/s") || text.starts_with("/S") || text.starts_with("/ㄴ")) {
        // Without a space there is no message to send. The cut counts characters, not bytes, so
        // the prefix is 3 long in the Korean spelling too, and "/s hello" sends "hello".
        if (words.size() > 1)
            request(eOzmChatType::Notice, 0, utf8::slice(text, kNoticeCommand.size(), kMaxChatLength));
    } else if (text.starts_with("/c") && words.size() == 2) {
        OzmDataManager::inst().SetCutout(words[1]);
    }
}

bool OzmCtrlPopupChatting::sendLine(const std::string& text) {
    // Must come before admit, which counts the line: one that is refused here adds nothing towards
    // a ban.
    if (m_iChatType == Kind::Association && club().GetAssociationID() == 0) {
        toast("chatNoAssociation");
        return false;
    }
    // The guard gives 10 points for a line less than 3 seconds after the last, and for the first
    // line too. Ten quick lines make 100 points, and the eleventh is refused with 180 seconds to
    // wait.
    if (const int seconds = m_floodGuard.admit(scene().time())) {
        toast(kBannedMessage, std::to_string(seconds) + localText("time", "sec"));
        return false;
    }
    // The emoticon goes in before the cut, so its length counts towards the limit. The colour goes
    // on after the cut, so its closing tag can't be lost and messageOf still finds both ends.
    const std::string line = utf8::slice(m_ctrlChatEmoticon->expand(text), 0, kMaxChatLength);
    request(kKinds[toInt(m_iChatType)].type, club().GetChatBadgeIndex(), colored(line, chosenColor()));
    return true;
}

// The whisper's name stays remembered under the other kinds, but it is sent only while the kind is
// whisper.
void OzmCtrlPopupChatting::request(eOzmChatType type, int badges, const std::string& message) {
    OzmWebServer::inst().RequestSendChat(club().GetChannelID(), type, club().GetClubName(),
                                         club().GetClubNation(), badges,
                                         m_iChatType == Kind::Whisper ? m_szWhisperName : "", message);
}

void OzmCtrlPopupChatting::OnSelectClub(const std::string& line, float lineLeft) {
    const std::u32string characters = utf8::decode(line);
    const std::size_t opening = characters.find(U'【');
    const std::size_t closing = characters.find(U'】');
    // Leaves if the name is missing or empty; an opening that isn't found is npos, the largest
    // value, and fails the test as well. In "【Ann】 hi" the brackets stand at 0 and 4, so the name
    // is the 3 characters from 1.
    if (closing == characters.npos || opening >= closing - 1) return;

    const float distance = scene().input().pointer().x - lineLeft;
    // With the closing bracket at 4, taps less than 43.2 to the right of the line's start count as
    // taps on the name.
    if (distance <= 0 || distance >= closing * kNameWidthPerCharacter) return;
    OzmWebServer::inst().RequestChatClubInfo(0, utf8::slice(line, opening + 1, closing - opening - 1));
}

void OzmCtrlPopupChatting::OnClubInfoSuccess(const CChatClubInfo& profile) {
    OzmCtrlManager::GetCtrl<OzmCtrlPopupClubInfo>().SetClubInfo(profile, false);
    m_targetId = profile.integer(eOzmMSGChatClubInfo::ID);
    // Escaped here because it is another club's text, which OnChatBlockSuccess shows again later.
    m_szTargetName = escapeMarkup(profile.text(eOzmMSGChatClubInfo::Name));
    m_lblTargetName->setText(m_szTargetName);
}

void OzmCtrlPopupChatting::OnClickOpenCafe() {
    OzmGlobal::GoCummunity();
}

void OzmCtrlPopupChatting::OnClickCutout() {
    OzmCtrlManager::GetCtrl<OzmCtrlPopupCutoff>().SetPopup();
}

void OzmCtrlPopupChatting::OnClickNotice() {
    m_inpChat->setText(kNoticeCommand);
    m_inpChat->setFocus(true);
}

void OzmCtrlPopupChatting::OnClickChatBlock(int hours) {
    if (m_targetId <= 0) return OzmCtrlManager::ActiveMessage("Target None");
    // Kept for the message in OnChatBlockSuccess, which is given no hours of its own.
    m_banHours = hours;
    OzmWebServer::inst().RequestChatBlock(m_targetId, hours);
}

void OzmCtrlPopupChatting::OnChatBlockSuccess() {
    OzmCtrlManager::ActiveMessage(formatText("{0} - Chat Block {1}H", m_szTargetName, m_banHours));
}

}  // namespace ozm
