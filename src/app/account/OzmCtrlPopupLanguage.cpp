/*
 * Fills the language list, remembers the row that was tapped and saves the choice when it is
 * applied. A tap only stores a number; applying makes it the current language, writes the option
 * file, closes the popup and asks for the panel to be updated.
 */
#include "app/account/OzmCtrlPopupLanguage.hpp"

#include "ui/Controls.hpp"

namespace ozm {

OzmCtrlPopupLanguage::OzmCtrlPopupLanguage() {
    on("OnClickLanguage", &OzmCtrlPopupLanguage::OnClickLanguage);
    on("OnClickApply", &OzmCtrlPopupLanguage::OnClickApply);
}

void OzmCtrlPopupLanguage::UpdateControl() {
    // The first start goes no further without a choice.
    m_btnClose->setActive(m_bChanged || !OzmPanelManager::IsVaildPanel(eOzmPanel::Login));
    // OnClickLanguage enables it again. The stored selection is not reset here, only the button.
    m_btnSelect->setEnabled(false);

    const int current = toInt(OzmDataManager::GetCurrentLang());
    m_ctrlView->DeleteAllItem();
    // The current language goes first and the loop skips it: with 2 as the current one, the order
    // is 2, 0, 1, 3 and so on, less the languages that are not shown.
    addRow(current);
    for (int language = 0; language < std::ssize(m_strLangList); ++language) {
        if (language != current) addRow(language);
    }
    m_ctrlView->select(current);
}

void OzmCtrlPopupLanguage::addRow(int language) {
    if (!m_strLangList[language].shown) return;
    SceneObject& row = m_ctrlView->add(language);
    Part(row, "sprFlag").as<Sprite>().setSprite(localText("flag", m_strLangList[language].flagSprite));
    Part(row, "lblTitle")
        .as<Label>()
        .setText(OzmDataManager::GetString(static_cast<eDataString>(language), "language", "Title"));
}

void OzmCtrlPopupLanguage::OnClickLanguage(int language) {
    m_iSelectedNation = language;
    m_btnSelect->setEnabled(true);
}

void OzmCtrlPopupLanguage::OnClickApply() {
    if (m_iSelectedNation < 0) return;
    OzmDataManager::SetCurrentLang(static_cast<eDataString>(m_iSelectedNation));
    OzmDataManager::inst().WriteOptionFile();
    // This never goes back to false. OzmPanelLogin::BeginStep waits for it and reopens a hidden
    // popup until it is set.
    m_bChanged = true;
    close();
    OzmPanelManager::ReserveUpdatePanel();
}

}  // namespace ozm
