/*
 * Leads the player through founding a club, page by page: a name that the server has checked, a
 * starter deck, and whether to play the tutorial. The Next button is disabled until the server
 * says that the name is free, and an edit of the name disables it again. Both answers to the
 * tutorial question end in createClub, which sends the name in the field with the chosen deck.
 */
#include "app/account/OzmPanelCreateClub.hpp"

#include <algorithm>

#include "foundation/OzmGlobal.hpp"
#include "platform/base/Utils.hpp"
#include "platform/toolkit/Markup.hpp"
#include "protocol/eOzmServerErrorMessage.hpp"
#include "server/OzmClubManager.hpp"
#include "server/OzmWebServer.hpp"
#include "squad/card/OzmCardManager.hpp"
#include "squad/card/OzmCtrlCard.hpp"
#include "tutorial/OzmTutorialManager.hpp"
#include "ui/Controls.hpp"

namespace ozm {
namespace {

constexpr std::string_view kLogTag = "OzmPanelCreateClub";
constexpr int kPageMarkerGroup = 13;
constexpr int kFirstDeck = 1;
constexpr int kAceGrade = 5;
constexpr float kCardScale = 0.7f;
constexpr int kBadWordMessage = 1;

}  // namespace

OzmPanelCreateClub::OzmPanelCreateClub() {
    m_BGM = eOzmBGM::LOGIN;
    on("OnChangeName", &OzmPanelCreateClub::OnChangeName);
    on("OnClickCheckDuplicate", &OzmPanelCreateClub::OnClickCheckDuplicate);
    on("OnClickNext", &OzmPanelCreateClub::OnClickNext);
    on("OnClickPrevious", &OzmPanelCreateClub::OnClickPrevious);
    on("OnClickSet", &OzmPanelCreateClub::OnClickSet);
    on("OnClickCheckOK", &OzmPanelCreateClub::OnClickCheckOK);
    on("OnClickCheckNO", &OzmPanelCreateClub::OnClickCheckNO);
}

void OzmPanelCreateClub::onEnable() {
    OzmPanel::onEnable();
    m_inpClubName->clear();
    OnChangeName();
    // Zero stands for no deck chosen. It makes showPage pick the first deck and lay out the cards
    // again on this visit.
    m_nStarterDeckSet = 0;
    showPage(Name);
}

void OzmPanelCreateClub::onDisable() {
    for (const Handle<SceneObject>& place : m_trmCardPos) {
        // Takes away the card that showAceCards put on this place, since the next visit creates
        // new ones and they would pile up.
        if (place && place->childCount() > 0) place->childAt(0).destroyNow();
    }
}

void OzmPanelCreateClub::showPage(int page) {
    m_curPage = page;
    for (int index = 0; index < std::ssize(m_trmPage); ++index) m_trmPage[index]->setActive(index == page);
    // Markers count from 1: Name gives 0 + 1 = 1 and Tutorial gives 2 + 1 = 3. SkipTutorial is
    // capped, so it shares marker 3 with Tutorial.
    SetToggle(kPageMarkerGroup, std::min<int>(page, Tutorial) + 1);
    m_btnNext->setActive(page < Tutorial);
    m_btnPrevious->setActive(page > Name);

    if (page == Name) m_inpClubName->setFocus(true);
    // Runs once a visit. OnClickSet leaves the deck at 1, so coming back to this page keeps the
    // player's choice and does not create a second set of cards.
    if (page == Deck && m_nStarterDeckSet == 0) {
        m_decks.front()->setOn(true);
        OnClickSet(kFirstDeck);
        showAceCards();
    }
}

void OzmPanelCreateClub::showAceCards() {
    const OzmClubManager& club = OzmClubManager::inst();
    const std::vector<sDataStarter> aces = OzmDataManager::inst().GetStarterAceCard(kAceGrade);
    // Stops at the shorter of the two lists: five aces on three places fill three, and two aces
    // leave the third place empty.
    for (std::size_t place = 0; place < std::min(aces.size(), m_trmCardPos.size()); ++place) {
        const int license = aces[place].iLicense;
        CPlayer ace;
        ace.SetPlayerData(club.GetMyClubID(), club.GetClubName(),
                          OzmGlobal::GetRealPlayerCardName("", license), license,
                          OzmGlobal::gradeOfLicense(license), toInt(eOzmCardType::Normal));

        OzmCtrlCard& card =
            OzmCardManager::inst().m_pfCardDetail->instantiate<OzmCtrlCard>(*m_trmCardPos[place]);
        card.SetPlayerData(eDisplayCardType::Detail, ace);
        card.object().scale = {kCardScale, kCardScale, 1};
        require<Widget>(card.object()).collider = false;  // A tap on a card chooses its deck.
    }
}

// Forgets the last check and its message, so the name has to be checked again. It also serves as
// the reset in onEnable and at the start of each check.
void OzmPanelCreateClub::OnChangeName() {
    m_checkedName.clear();
    m_lblMessage->clear();
    m_btnNext->setEnabled(false);

    const std::string name = m_inpClubName->text();
    for (const Handle<Label>& label : m_lblNames) {
        // Escaped because a label reads markup, and a typed tag would otherwise change how the
        // name looks. The field keeps the text as typed, and that is what goes to the server.
        label->setText(name.empty() ? localText("createClub", "unnamed") : escapeMarkup(name));
    }
}

// The local tests come first, in the order empty, invalid, bad word, and only a name that passes
// all three costs a request.
void OzmPanelCreateClub::OnClickCheckDuplicate() {
    OnChangeName();
    const std::string name = m_inpClubName->text();
    if (name.empty()) return showMessage(localText("createClub", "emptyName"), OzmColorManager::Rejected);
    if (std::string reason; !OzmGlobal::IsValidString(name, true, &reason)) return ReceiveMessage(reason);

    const std::string filtered = OzmDataManager::inst().ChatFiltering(name);
    // A difference means that the filter changed something. The player gets the filtered name in
    // the field and must press the check again, as nothing has been sent.
    if (filtered != name) {
        m_inpClubName->setText(filtered);
        return ReceiveMessage(OzmDataManager::GetClientMessage(kBadWordMessage));
    }
    // Has to be set before the answer comes, because OnSuccessDuplicateClubName drops an answer
    // while this is empty.
    m_checkedName = name;
    OzmWebServer::inst().RequestDuplicateClubName(name);
}

void OzmPanelCreateClub::OnSuccessDuplicateClubName(bool isFree) {
    using enum eOzmServerErrorMessage;
    if (m_checkedName.empty()) return;  // The name was edited while the question was on its way.
    m_btnNext->setEnabled(isFree);
    showMessage(OzmDataManager::GetServerErrorMessage(isFree ? DuplicateClubName_AvailableClubName
                                                             : DuplicateClubName_AlreadyExist),
                isFree ? OzmColorManager::Accepted : OzmColorManager::Rejected);
}

void OzmPanelCreateClub::ReceiveMessage(const std::string& text) {
    showMessage(text, OzmColorManager::Rejected);
}

void OzmPanelCreateClub::showMessage(const std::string& text, OzmColorManager::Message kind) {
    m_lblMessage->setText(text);
    m_lblMessage->setColor(OzmColorManager::m_Message[kind]);
}

void OzmPanelCreateClub::OnClickSet(int set) {
    Utils::Log(kLogTag, formatText("m_nStarterDeckSet: {0}", set));
    m_nStarterDeckSet = set;
}

void OzmPanelCreateClub::OnClickCheckOK() {
    // The two answers differ only in the tutorial progress they leave behind. This one sets every
    // stage back to 0 and saves that before the club is requested.
    OzmDataManager::inst().StageClear.fill(0);
    OzmDataManager::inst().WritTutorialFile();
    createClub();
}

void OzmPanelCreateClub::OnClickCheckNO() {
    OzmTutorialManager::inst().MarkAllClear();
    createClub();
}

void OzmPanelCreateClub::createClub() {
    // On the usual path neither guard stops anything: the deck page has chosen at least the first
    // deck, and Next needed a name that was not empty.
    if (m_nStarterDeckSet == 0) return Utils::Log(kLogTag, "No Select Starter Deck");
    if (m_inpClubName->text().empty()) return Utils::Log(kLogTag, "ClubName is null");
    OzmWebServer::inst().RequestCreateClub(m_inpClubName->text(), m_nStarterDeckSet);
}

}  // namespace ozm
