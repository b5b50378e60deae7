/*
 * Fills one row of the friend screen from a club's record. The friendship state in that record
 * picks the text of the state line and decides which buttons show, so one kind of row serves
 * friends, requests and suggestions alike. SetData writes the whole row and can be called again to
 * refresh it.
 */
#include "social/friends/OzmCtrlItemFriend.hpp"

#include "foundation/OzmGlobal.hpp"
#include "platform/toolkit/Markup.hpp"
#include "social/LastSeen.hpp"
#include "ui/Texts.hpp"
#include "widgets/Flags.hpp"

namespace ozm {
namespace {

using enum eOzmMSGFriend;

// A friend shows the results against that club, a sent request a coloured label, and a received
// one its time. Other states leave the line empty.
std::string stateText(const CFriend& club) {
    switch (club.as<eOzmFriendState>(State)) {
        case eOzmFriendState::Complete:
            return localText("league", "result", club.integer(Win), club.integer(Draw), club.integer(Lose));
        case eOzmFriendState::Request: return formatText("[ee1c3a]{0}[-]", localText("friend", "request"));
        case eOzmFriendState::Receive: return club.text(RequestTime);
        default: return "";
    }
}

}  // namespace

void OzmCtrlItemFriend::SetData(const CFriend& club) {
    m_clubId = club.integer(ClubID);
    // Stored as received; only the label gets the escaped form.
    m_szItemName = club.text(ClubName);
    m_ctrlEmblem->SetEmblem(club.integer(Emblem));
    m_lblClubName->setText(escapeMarkup(m_szItemName));
    m_lblNation->setText(nameOfCountry(OzmGlobal::ParseClubNation(club.text(ClubNation))));
    m_lblClubLevel->setText(levelText(club.integer(ClubLevel)));
    m_lblClubDesc->setText(escapeMarkup(club.text(ClubIntroduce)));
    m_lblLastConn->setText(lastSeenText(club.integer(ConnectTime)));
    m_lblState->setText(stateText(club));

    const auto state = club.as<eOzmFriendState>(State);
    m_btnAdd->setActive(state == eOzmFriendState::None);
    m_btnCancel->setActive(state == eOzmFriendState::Request);
    m_btnAccept->setActive(state == eOzmFriendState::Receive);
    m_btnReject->setActive(state == eOzmFriendState::Receive);
    m_btnTrophy->setActive(state == eOzmFriendState::Complete);
    // The button shows for each friend but can be pressed only while the record's Trophy is 1,
    // which is also what canTakeGift reads.
    m_btnTrophy->setEnabled(club.integer(Trophy) == 1);
    m_btnMatch->setActive(state == eOzmFriendState::Complete);
    // A Match of 1 is a first match; other values show the label that isReMatch reads.
    m_lblReMatch->setActive(club.integer(Match) != 1);
}

}  // namespace ozm
