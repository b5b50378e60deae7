/*
 * Edits the club's home, away and keeper sets in a working copy that is sent as one code on
 * applying. All changes to the copy go through choose, which keeps the number, the marked row and
 * the preview in step. Home and away taps pass through chooseOrSwap first, so that the two kits do
 * not end up with the same set.
 */
#include "club/looks/OzmCtrlPopupUniform.hpp"

#include "server/OzmClubManager.hpp"
#include "server/OzmWebServer.hpp"
#include "ui/Controls.hpp"
#include "widgets/looks/OzmUniformManager.hpp"

namespace ozm {
namespace {

constexpr int kHome = toInt(eUniformSets::Home);
constexpr int kAway = toInt(eUniformSets::Away);
constexpr int kKeeper = toInt(eUniformSets::GK);

}  // namespace

OzmCtrlPopupUniform::OzmCtrlPopupUniform() {
    on("OnClickTab", &OzmCtrlPopupUniform::OnClickTab);
    on("OnClickUniformSets1", &OzmCtrlPopupUniform::OnClickUniformSets1);
    on("OnClickUniformSets2", &OzmCtrlPopupUniform::OnClickUniformSets2);
    on("OnClickUniformSets3", &OzmCtrlPopupUniform::OnClickUniformSets3);
    on("OnClickRandom", &OzmCtrlPopupUniform::OnClickRandom);
    on("OnClickApply", &OzmCtrlPopupUniform::OnClickApply);
}

void OzmCtrlPopupUniform::SetPopup() {
    open();
    const UniformSets worn = uniformSetsOf(OzmClubManager::inst().GetTeamUniform());
    for (const int kind : {kHome, kAway, kKeeper}) {
        // The list is filled before choose, which marks the worn set among its rows.
        fillList(kind);
        choose(kind, worn[kind]);
    }
    m_tabs->select(kHome);
}

void OzmCtrlPopupUniform::OnClickTab(int kind) {
    for (const Handle<OzmCtrlList>& list : m_ctrlView) list->setActive(list.get() == m_ctrlView[kind].get());
}

void OzmCtrlPopupUniform::OnClickUniformSets1(int setId) {
    chooseOrSwap(kHome, kAway, setId);
}

void OzmCtrlPopupUniform::OnClickUniformSets2(int setId) {
    chooseOrSwap(kAway, kHome, setId);
}

// The keeper's set is not compared with the other two, so no swap takes place.
void OzmCtrlPopupUniform::OnClickUniformSets3(int setId) {
    choose(kKeeper, setId);
}

void OzmCtrlPopupUniform::OnClickRandom() {
    // The order matters: home is drawn first, and away then leaves out the set home has just
    // received. With home on 4, row 4 is removed from the away draw. The keeper draws from its
    // full list.
    for (const int kind : {kHome, kAway, kKeeper}) {
        auto rows = m_ctrlView[kind]->rows<OzmCheckboxOption>();
        if (kind == kAway)
            std::erase_if(rows,
                          [this](const OzmCheckboxOption* row) { return row->m_iID == m_iCurSet[kHome]; });
        // If no row is left to draw from, that kit keeps its current set.
        if (!rows.empty())
            choose(kind, rows[scene().random().range(0, static_cast<int>(rows.size()))]->m_iID);
    }
}

void OzmCtrlPopupUniform::OnClickApply() {
    OzmWebServer::inst().RequestChangeUniform(uniformCodeOf(m_iCurSet));
    close();
}

void OzmCtrlPopupUniform::fillList(int kind) {
    OzmCtrlList& list = *m_ctrlView[kind];
    list.DeleteAllItem();
    for (const sDataUniformSet& set : OzmUniformManager::GetSetsList(static_cast<eUniformSets>(kind), true)) {
        SceneObject& row = list.add(set.iIndex);
        Part(row, "ctrlUniform").as<OzmCtrlUniform>().SetUniform(set.iIndex);
        Part(row, "lblTitle").as<Label>().setText(OzmUniformManager::GetUniformTitle(set));
        Part(row, "lblSubTitle").as<Label>().setText(OzmUniformManager::GetUniformSubTitle(set));
    }
}

// The only place that writes m_iCurSet. Init moves the mark in the list, which is needed when the
// change came from a swap or a random draw and not from a tap on that list.
void OzmCtrlPopupUniform::choose(int kind, int setId) {
    m_iCurSet[kind] = setId;
    m_ctrlView[kind]->checkbox().Init(setId);
    m_ctrlPreivew[kind]->SetUniform(setId);
    playTween(m_ctrlPreivew[kind]->object(), "change");
}

void OzmCtrlPopupUniform::chooseOrSwap(int kind, int otherKind, int setId) {
    // With home on 3 and away on 5, choosing 5 for home gives away 3 and then home 5. The other
    // kit must go first, because the old set is lost once this one is overwritten.
    if (m_iCurSet[otherKind] == setId) choose(otherKind, m_iCurSet[kind]);
    choose(kind, setId);
}

}  // namespace ozm
