#pragma once

#include <array>
#include <vector>

#include "foundation/files/SquadPresets.hpp"
#include "squad/card/OzmCtrlPlayerList.hpp"
#include "squad/pitch/OzmCtrlSquad.hpp"
#include "ui/OzmPanel.hpp"
#include "ui/eOzmPanel.hpp"

namespace ozm {

/// The squad screen. Every change goes to the preset that is being edited; the server only hears of a save.
/// The tactics and set-piece views are in OzmPanelSquadViews.cpp.
class OzmPanelSquad : public OzmPanel {
public:
    static constexpr eOzmPanel kId = eOzmPanel::Squad;
    enum class eMode { Base, Tactice, Setpiece };

    OzmPanelSquad();

    /// Shows the preset that has just become the edited one.
    void OnUpdateSquad();

    void onEnable() override;
    void onDisable() override;
    void OnUpdateCard() override;
    void OnUpdatePanel() override;
    bool interceptBack() override;
    int tutorialMode() const override { return toInt(m_curMode); }

private:
    using Roles = decltype(sDataSquadItem::m_mRole);

    /// How a sub-view is left.
    enum class Edits { Discard, Commit };
    /// What the tutorial has already been told of.
    enum class Lesson { None, Changed, Saved };

    static SquadPresets& presets();
    static eOzmRolePos GetRollPos(int cardId, const Roles& holders);

    void fillPitch();
    /// Shows an entry of the club's player list on a slot, in the card that is there if it is the same one.
    void putCard(OzmCtrlField& field, int slot, int index, const Roles& holders);
    void UpdateRollPosition();
    void UpdateButtonControls();
    void clearSelection();
    void closeDetailView();

    void OnClickCard();
    void OnClickDetailView();
    void OnClickSwap();
    void OnSwapCard();
    void OnMoveField();
    void substitute();
    void ChangeRollPos(const OzmCtrlCard& source, const OzmCtrlCard& destination);
    void storeSlot(const OzmCtrlCard& card);

    void OnClickSquadSelect();
    void OnClickAutoSquad();
    Routine StartAutoSquad();
    /// False when the squad is not complete, and so was not sent.
    bool OnClickSaveSquadAll();
    void OnPopupOK(int handle);
    void OnPopupCancel(int handle);

    void showView(eMode mode);
    void OnClickTactics();
    void OnClickStrategyAttack(int choice) { chooseInstruction(eTeamInstruction::Attack, choice); }
    void OnClickStrategyDefense(int choice) { chooseInstruction(eTeamInstruction::Defense, choice); }
    void chooseInstruction(eTeamInstruction kind, int choice);
    void OnClickSetPieces();
    void fillSetPieceFields();
    void OnMoveSetPiecesField();
    void OnClickEditComplete(Edits edits);

    eMode m_curMode = eMode::Base;
    /// The sub-views' working copies, which reach the preset when a view is completed.
    decltype(sDataSquadItem::m_mTactics) m_tempTactics{};
    Roles m_tempRoleID{};
    Lesson tutorialStep = Lesson::None;

    Handle<OzmCtrlSquad> m_squad = require<OzmCtrlSquad>(object());
    Handle<OzmCtrlField> m_pitch = m_squad->m_ctrlField;
    Handle<OzmCtrlPlayerList> m_playerList = part("playerList");
    Handle<SceneObject> m_bench = part("bench");
    Handle<SceneObject> m_btnMain = part("btnMain");
    Handle<SceneObject> m_btnSquad = part("btnSquad");
    Handle<Button> m_btnSave = part("btnSave");
    Handle<Label> m_lblCurSet = part("lblCurSet");
    Handle<SceneObject> m_trmAutoSquadNotics = part("autoSquadNotice");

    Handle<SceneObject> m_subTactics = part("subTactics");
    std::vector<Handle<SceneObject>> m_trmTacticsArrowsOffen = parts("arrowsAttack");
    std::vector<Handle<SceneObject>> m_trmTacticsArrowsDefen = parts("arrowsDefense");
    Handle<Label> m_lblAttackNote = part("lblAttackNote");
    Handle<Label> m_lblDefenseNote = part("lblDefenseNote");

    Handle<SceneObject> m_subSetPieces = part("subSetPieces");
    Handle<OzmCtrlField> m_ctrlSetPiecesSrcField = part("starterField");
    Handle<OzmCtrlField> m_ctrlSetPiecesDestField = part("roleField");
    Handle<OzmCtrlFieldItem> m_ctrlTrash = part("trash");
};

}  // namespace ozm
