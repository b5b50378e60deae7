/*
 * Leads the player through a chain of message boxes to the request for an opponent. The stored
 * cost and request are shared by the steps and must last until the final answer; a new ask
 * replaces them. Answers come back to OnPopupOK or OnPopupCancel with the Question that was asked
 * as their handle, which picks the next step.
 */
#include "competitions/hub/KickOff.hpp"

#include "competitions/hub/OzmCtrlPopupCheckMacro.hpp"
#include "server/OzmClubManager.hpp"
#include "server/OzmWebServer.hpp"
#include "ui/Texts.hpp"

namespace ozm {
namespace {

std::string offerOf(std::string_view coloredFormat, std::string_view item) {
    return localText("popupMsg", "usingItem", formatText(coloredFormat, localText("item", item)));
}

}  // namespace

KickOff::KickOff() {
    on("OnPopupOK", &KickOff::OnPopupOK);
    on("OnPopupCancel", &KickOff::OnPopupCancel);
}

void KickOff::ask(MatchCost cost, Request requestOpponent) {
    KickOff& self = inst();
    self.m_cost = cost;
    self.m_requestOpponent = std::move(requestOpponent);
    OzmCtrlManager::ActivePopup(Start, &self.object(), ePopupType::KickOff,
                                localText("popupMsg", "startMatch", cost.matchPoints, cost.conditionPoints));
}

// Both parameters are taken by value because the coroutine outlives the call that made it. It
// looks at the flag once a frame until OnClickNumberPad of the popup clears it, and only then
// asks.
Routine KickOff::CheckMacroAndStart(MatchCost cost, Request requestOpponent) {
    OzmDataManager& data = OzmDataManager::inst();
    if (data.CheckingMacro()) {
        OzmCtrlManager::GetCtrl<OzmCtrlPopupCheckMacro>().SetPopup();
        while (data.m_bMacroChecking) co_await nextFrame();
    }
    ask(cost, std::move(requestOpponent));
}

void KickOff::offerShop() {
    OzmCtrlManager::ActivePopup(PopupHandle::NotEnoughItem, nullptr, ePopupType::Confirm,
                                localText("popupMsg", "notEnoughMP"));
}

void KickOff::OnPopupOK(int handle) {
    switch (static_cast<Question>(handle)) {
        case Start: return testPoints();
        // Accepting an item only sends its request; m_requestOpponent is not called on this path.
        case UseMatchPointItem: return OzmWebServer::inst().RequestUsingMatchPoints();
        case UseConditionItem: return OzmWebServer::inst().RequestUsingConditions();
        case PlayTired: return m_requestOpponent();
    }
}

// Refusing the condition item still leaves the choice to play tired. Refusing another question
// ends the sequence.
void KickOff::OnPopupCancel(int handle) {
    if (handle == UseConditionItem) askToPlayTired();
}

// Match points come first, since a lack of them stops the match, while a lack of condition can be
// accepted through PlayTired. Having exactly the cost is enough: 10 points pass a cost of 10, and
// 9 lead to the item or, without one, to the shop.
void KickOff::testPoints() {
    const OzmClubManager& club = OzmClubManager::inst();
    if (club.GetClubMatchPoint() < m_cost.matchPoints) {
        if (club.GetClubMatchPointCount() <= 0) return offerShop();
        return confirm(UseMatchPointItem, offerOf("[30b7e3]{0}[-]", "40005"));
    }
    if (club.GetClubConditionPoint() < m_cost.conditionPoints) {
        if (club.GetClubConditionPointCount() <= 0) return askToPlayTired();
        return confirm(UseConditionItem, offerOf("[b3e330]{0}[-]", "40006"));
    }
    m_requestOpponent();
}

void KickOff::confirm(Question question, const std::string& text) {
    OzmCtrlManager::ActivePopup(question, &object(), ePopupType::Confirm, text);
}

void KickOff::askToPlayTired() {
    confirm(PlayTired, localText("popupMsg", "notEnoughCP"));
}

}  // namespace ozm
