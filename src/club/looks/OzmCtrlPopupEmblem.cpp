/*
 * Edits a working copy of the club's emblem, held as one chosen index for each layer. Opening
 * splits the current emblem into these parts, and taps and random picks change them, each followed
 * by a new preview. The club's own emblem is not touched here: applying packs the parts into a
 * code and sends it, and closing without applying drops the choice.
 */
#include "club/looks/OzmCtrlPopupEmblem.hpp"

#include "server/OzmClubManager.hpp"
#include "server/OzmWebServer.hpp"
#include "ui/Controls.hpp"
#include "widgets/looks/OzmEmblemManager.hpp"

namespace ozm {

OzmCtrlPopupEmblem::OzmCtrlPopupEmblem() {
    on("OnClickTab", &OzmCtrlPopupEmblem::OnClickTab);
    on("OnClickRandom", &OzmCtrlPopupEmblem::OnClickRandom);
    on("OnClickApply", &OzmCtrlPopupEmblem::OnClickApply);
    // Message names count from 1 and kinds from 0, so OnClickEmblemPart1 chooses for kind 0. The
    // kind is captured by value because the handler outlives the loop.
    for (int kind = 0; kind < std::ssize(m_iCurPart); ++kind) {
        on(formatText("OnClickEmblemPart{0}", kind + 1),
           [this, kind](const MessageValue& index) { choose(kind, std::get<int>(index)); });
    }
}

void OzmCtrlPopupEmblem::SetPopup() {
    open();
    // The parts come first because fillList marks the chosen row from them, and the lists must be
    // filled before preview can draw their icons.
    m_iCurPart = emblemPartsOf(OzmClubManager::inst().GetTeamEmblem());
    for (int kind = 0; kind < std::ssize(m_iCurPart); ++kind) fillList(kind);
    m_tabs->select(toInt(eEmblemPart::BG));
    preview();
}

void OzmCtrlPopupEmblem::OnClickTab(int kind) {
    for (const Handle<OzmCtrlList>& list : m_ctrlView) list->setActive(list.get() == m_ctrlView[kind].get());
}

void OzmCtrlPopupEmblem::OnClickRandom() {
    for (int kind = 0; kind < std::ssize(m_iCurPart); ++kind) {
        // The first row is the plain one, which luck never picks.
        const auto rows = m_ctrlView[kind]->rows<OzmCheckboxOption>();
        // With only the plain row, or none, there is nothing to draw from and the layer keeps its
        // part.
        if (rows.size() < 2) continue;
        // With 5 rows the draw is from positions 1 to 4. The row's id is stored, not its position.
        m_iCurPart[kind] = rows[scene().random().range(1, static_cast<int>(rows.size()))]->m_iID;
        m_ctrlView[kind]->checkbox().Init(m_iCurPart[kind]);
    }
    preview();
}

void OzmCtrlPopupEmblem::OnClickApply() {
    OzmWebServer::inst().RequestChangeEmblem(emblemCodeOf(m_iCurPart));
    // Closes at once, without waiting for the server's answer.
    close();
}

void OzmCtrlPopupEmblem::fillList(int kind) {
    OzmCtrlList& list = *m_ctrlView[kind];
    list.DeleteAllItem();
    for (const sDataEmblem& data : OzmEmblemManager::GetPartList(static_cast<eEmblemPart>(kind), true)) {
        Part(list.add(data.iIndex), "lblTitle").as<Label>().setText(OzmEmblemManager::GetEmblemTitle(data));
    }
    // Comes after the rows are added, so that the chosen one exists to be marked.
    list.checkbox().Init(m_iCurPart[kind]);
}

void OzmCtrlPopupEmblem::choose(int kind, int index) {
    m_iCurPart[kind] = index;
    preview();
}

/// Each row shows its part together with the three other parts that are chosen.
void OzmCtrlPopupEmblem::preview() {
    m_ctrlPreivew->SetEmblem(emblemCodeOf(m_iCurPart));
    playTween(m_ctrlPreivew->object(), "change");
    // Every list is redrawn after any change, since each icon also contains the parts chosen in
    // the other lists.
    for (int kind = 0; kind < std::ssize(m_iCurPart); ++kind) {
        for (OzmCheckboxOption* row : m_ctrlView[kind]->rows<OzmCheckboxOption>()) {
            // A copy, so that trying a row does not alter the choice. With 3, 1, 4, 2 chosen, row
            // 7 of the second list is drawn as 3, 7, 4, 2.
            EmblemParts parts = m_iCurPart;
            parts[kind] = row->m_iID;
            Part(row->object(), "sprIcon").as<OzmCtrlEmblem>().SetEmblem(emblemCodeOf(parts));
        }
    }
}

}  // namespace ozm
