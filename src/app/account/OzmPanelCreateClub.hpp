#pragma once

#include <string>
#include <vector>

#include "platform/toolkit/Widgets.hpp"
#include "ui/OzmColorManager.hpp"
#include "ui/OzmPanel.hpp"
#include "ui/eOzmPanel.hpp"

namespace ozm {

/// Founds a club: its name, its first squad, and whether to play the tutorial.
class OzmPanelCreateClub : public OzmPanel {
public:
    static constexpr eOzmPanel kId = eOzmPanel::CreateClub;

    OzmPanelCreateClub();

    /// The server's word on the name that was checked.
    void OnSuccessDuplicateClubName(bool isFree);
    /// The server has refused the check.
    void ReceiveMessage(const std::string& text);

    void onEnable() override;
    void onDisable() override;

private:
    enum Page { Name, Deck, Tutorial, SkipTutorial };

    void showPage(int page);
    void showAceCards();
    void showMessage(const std::string& text, OzmColorManager::Message kind);

    void OnChangeName();
    void OnClickCheckDuplicate();
    void OnClickNext() { showPage(m_curPage + 1); }
    void OnClickPrevious() { showPage(m_curPage - 1); }
    void OnClickSet(int set);
    void OnClickCheckOK();
    void OnClickCheckNO();
    void createClub();

    Handle<TextInput> m_inpClubName = part("inpClubName");
    std::vector<Handle<SceneObject>> m_trmCardPos = parts("cardPos");
    std::vector<Handle<SceneObject>> m_trmPage = parts("page");
    std::vector<Handle<Toggle>> m_decks = parts("deck");
    std::vector<Handle<Label>> m_lblNames = parts("lblClubName");
    Handle<Button> m_btnNext = part("btnNext");
    Handle<Button> m_btnPrevious = part("btnPrevious");
    Handle<Label> m_lblMessage = part("lblMessage");
    /// The name that the server was last asked about, until the player edits it.
    std::string m_checkedName;
    int m_nStarterDeckSet = 0;
    int m_curPage = Name;
};

}  // namespace ozm
