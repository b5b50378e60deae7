/*
 * Fills two lists from the same manual records. UpdateControl rebuilds the titles and selects the
 * remembered one as a tap would; OnClickTitle rebuilds the lines that belong to a title's
 * category. Texts are read in the current language at each rebuild.
 */
#include "ui/popups/OzmCtrlPopupManual.hpp"

#include "foundation/OzmDataManager.hpp"
#include "platform/toolkit/widgets/Label.hpp"
#include "ui/lists/OzmGridController.hpp"

namespace ozm {
namespace {

// The values are compared with a record's iTitle, so their order matters.
enum Kind { TextLine, Title, Subtitle };

constexpr int nLineMAX = 30;
/// A title and its lines have categories that agree above this.
constexpr int kCategoriesPerTitle = 10000;

const std::string& textOf(const sDataManual& record) {
    return record.szString[toInt(OzmDataManager::GetCurrentLang())];
}

}  // namespace

OzmCtrlPopupManual::OzmCtrlPopupManual() {
    on("OnClickTitle", &OzmCtrlPopupManual::OnClickTitle);
}

void OzmCtrlPopupManual::SetPopup(int category) {
    m_curTitleindex = category;
    open();
}

void OzmCtrlPopupManual::UpdateControl() {
    m_ctrlViewTitle->DeleteAllItem();
    for (const sDataManual& record : OzmDataManager::inst().m_mapManual) {
        if (record.iTitle == TextLine) continue;
        const Prefab& prefab = record.iTitle == Subtitle ? *m_ctrlPrefabTitleSub : *m_ctrlPrefabTitleRoot;
        Part(m_ctrlViewTitle->add(record.iCategory, prefab), "lblTitle").as<Label>().setText(textOf(record));
    }
    // The title rows are new objects, so their group sees a change and sends its message even if
    // the id is the same as last time.
    m_ctrlViewTitle->select(m_curTitleindex);
    OzmGridController::ArrangeAndPositioningGrid(*m_ctrlViewTitle,
                                                 m_ctrlViewTitle->GetListItem(m_curTitleindex));
}

void OzmCtrlPopupManual::OnClickTitle(int category) {
    m_ctrlViewContent->DeleteAllItem();
    int lines = 0;
    for (const sDataManual& record : OzmDataManager::inst().m_mapManual) {
        // Categories 20001 and 20350 both divide to 2 and belong together; 30001 gives 3.
        const bool belongs = record.iCategory / kCategoriesPerTitle == category / kCategoriesPerTitle;
        // Once 30 lines are added, the remaining records are skipped.
        if (record.iTitle != TextLine || !belongs || lines == nLineMAX) continue;
        const std::string& text = textOf(record);
        const bool isNote = text.find("※") != std::string::npos;
        // The tags enclose the whole line, wherever the mark stands in it. The line's index serves
        // as its row id.
        m_ctrlViewContent->add<Label>(lines++).setText(isNote ? "[00FFFF]" + text + "[-]" : text);
    }
}

}  // namespace ozm
