/*
 * Runs the page of the collection book: a filtered list of footballers, the details of the chosen
 * one and a queue of registrations. A redraw waits for the manager's check and then builds the
 * list from its entries, while the details have a request of their own and are filled in by its
 * reply. Registrations go out one at a time: each success updates the manager, drops the head of
 * m_waiting and sends the next, and a refusal drops the whole queue. Once the queue is empty, an
 * active page is drawn afresh.
 */
#include "development/collection/OzmCtrlIllustrated.hpp"

#include "foundation/OzmDataManager.hpp"
#include "foundation/rules/ExchangeAndCollection.hpp"
#include "server/OzmWebServer.hpp"
#include "squad/card/CardLooks.hpp"

namespace ozm {
namespace {

constexpr int kPositions = 4;
constexpr std::string_view kDrawing = "drawBook";

OzmIllustratedManager& book() {
    return OzmIllustratedManager::inst();
}

const sDataPlayer& footballer(int baseID) {
    return OzmDataManager::inst().GetPlayer(OzmGlobal::makeLicense(1, baseID));
}

}  // namespace

OzmCtrlIllustrated::OzmCtrlIllustrated() {
    on("OnChangeSort1", &OzmCtrlIllustrated::OnChangeSort1);
    on("OnClickCard", &OzmCtrlIllustrated::OnClickCard);
    on("OnClickRegister", &OzmCtrlIllustrated::OnClickRegister);
    on("OnClickAutoRegister", &OzmCtrlIllustrated::OnClickAutoRegister);
}

void OzmCtrlIllustrated::onEnable() {
    OzmCtrl::onEnable();
    m_filters->show(kRegistrable);
    OnChangeSort1(kRegistrable);
}

void OzmCtrlIllustrated::onDisable() {
    m_ctrlView->DeleteAllItem();
    // The head has been sent, and its reply will still need it; the rest is given up.
    if (m_waiting.size() > 1) m_waiting.resize(1);
}

void OzmCtrlIllustrated::OnChangeSort1(int filter) {
    m_sortPos = filter;
    m_curlicenseBaseID = kNone;
    m_ctrlView->DeleteAllItem();
    redraw();
}

void OzmCtrlIllustrated::redraw() {
    // An earlier drawBook may still be waiting for the check, and two of them must not fill the
    // same list.
    stopRoutine(kDrawing);
    startRoutine(kDrawing, drawBook());
}

Routine OzmCtrlIllustrated::drawBook() {
    m_detailRoot->setActive(m_curlicenseBaseID != kNone);
    m_noDetail->setActive(m_curlicenseBaseID == kNone);
    co_await book().CheckCurrentEnable();

    int registrable = 0;
    int all = 0;
    // The rows are hidden only after the wait, so after a registration the old list stays visible
    // until the new one can be drawn.
    m_ctrlView->hideAll();
    for (const OzmIllustratedManager::Entry& entry : book().entries()) {
        // Positions count the other way from the filters: filter 1 (ST) wants position 4 - 1 = 3,
        // and filter 4 (GK) wants 0.
        if (m_sortPos != kRegistrable && footballer(entry.baseID).iPosition != kPositions - m_sortPos)
            continue;
        const bool canRegister = book().canRegister(entry);
        ++all;
        registrable += canRegister ? 1 : 0;
        if (canRegister || m_sortPos != kRegistrable)
            m_ctrlView->showOrAdd<OzmCtrlItemCollectionItem>(entry.baseID)
                .SetCollectionItem(entry, canRegister);
    }
    m_lblCount->setText(formatText("{0}/{1}", registrable, all));
    // This flag covers the whole book, as OnClickAutoRegister does, whatever the filter.
    m_btnAllRegister->setEnabled(book().m_bEnable);
}

void OzmCtrlIllustrated::OnClickCard(int baseID) {
    if (std::exchange(m_curlicenseBaseID, baseID) != baseID)
        OzmWebServer::inst().RequestCollectionPlayerList(baseID);
}

void OzmCtrlIllustrated::OnSetCollectionPlayerList(const CCollectionPlayer& player) {
    using Column = CCollectionPlayer::Column;
    // After quick clicks on 7 and then 9, the reply for 7 arrives while 9 is chosen, and is
    // ignored.
    if (player.integer(Column::PlayerLicenseBaseID) != m_curlicenseBaseID) return;
    const sDataPlayer& facts = footballer(m_curlicenseBaseID);
    const auto position = static_cast<eOzmPosition>(facts.iPosition);
    m_detailRoot->setActive(true);
    m_noDetail->setActive(false);
    m_lblName->setText(localText("player", m_curlicenseBaseID));
    m_lblFacts->setText(localText("collection", "facts", positionName(position),
                                  localText("nation", facts.iNation), facts.iNo, facts.iHeight, facts.iWeight,
                                  facts.iAge));
    m_lblGuarding->setText(localText("collection", position == eOzmPosition::GK ? "goalkeeping" : "defence"));

    int registered = 0;
    for (int grade = 1; grade <= OzmGlobal::iMaxPlayerGrade; ++grade) {
        const bool isRegistered = player.integer(columnAfter(Column::PlayerRegister1, grade - 1)) == 1;
        registered += isRegistered ? 1 : 0;
        m_grades.at(grade - 1)->SetRegisterData(m_curlicenseBaseID, grade, isRegistered);
    }
    // A bonus is shown until it is reached: if it takes 3 grades, 2 registered still show it and 3
    // blank its label.
    for (int place = 0; const auto& bonus : OzmGlobal::kCollectionBonuses) {
        m_lblBonuses.at(place++)->setText(
            registered < bonus.grades ? localText("collection", "bonus", bonus.grades, bonus.honour) : "");
    }
}

void OzmCtrlIllustrated::OnClickRegister(int grade) {
    if (!m_waiting.empty()) return;
    m_waiting.push_back({m_curlicenseBaseID, grade});
    registerNext();
}

void OzmCtrlIllustrated::OnClickAutoRegister() {
    if (!m_waiting.empty()) return;
    for (const OzmIllustratedManager::Entry& entry : book().entries()) {
        for (int grade = 1; grade <= OzmGlobal::iMaxPlayerGrade; ++grade) {
            if (book().canRegister(entry, grade)) m_waiting.push_back({entry.baseID, grade});
        }
    }
    registerNext();
}

void OzmCtrlIllustrated::registerNext() {
    OzmWebServer& server = OzmWebServer::inst();
    if (!m_waiting.empty()) {
        const auto [baseID, grade] = m_waiting.front();
        return server.RequestCollectionPlayerRegister(book().ownedCard(baseID, grade), baseID);
    }
    // A hidden page needs no refresh, because onEnable redraws it.
    if (!isActive()) return;
    redraw();
    if (m_curlicenseBaseID != kNone) server.RequestCollectionPlayerList(m_curlicenseBaseID);
}

void OzmCtrlIllustrated::OnSetCollectionPlayerRegister(int reward) {
    if (m_waiting.empty()) return;
    // The reply carries only the reward, so the head of the queue tells what was registered. It
    // has to be read before it is erased.
    book().ChangeProgress(m_waiting.front().baseID, m_waiting.front().grade);
    m_waiting.erase(m_waiting.begin());
    if (reward > 0) toast("receiveMail");
    registerNext();
}

void OzmCtrlIllustrated::OnRegisterRefused() {
    m_waiting.clear();
    registerNext();
}

}  // namespace ozm
