#pragma once

#include "development/growth/eGrowthMode.hpp"
#include "server/records/ClubRecords.hpp"
#include "ui/OzmPanel.hpp"
#include "ui/eOzmPanel.hpp"

namespace ozm {

class Button;
class GrowthView;
class Label;
class OzmCtrlCard;
class OzmCtrlPlayerList;
class OzmCtrlPopupAddup;
class OzmCtrlPopupCombine;
class OzmCtrlPopupEnhance;
class OzmCtrlPopupExpAdd;

/// The club's cards beside the details of one of them, the target. In a growth mode the list offers the
/// materials that the mode can use on the target.
class OzmPanelPlayer : public OzmPanel {
public:
    static constexpr eOzmPanel kId = eOzmPanel::Player;
    using eMode = eGrowthMode;

    OzmPanelPlayer();

    /// The club's record of the target; null while the club has no such card.
    static const CPlayer* GetTargetCard();
    /// The card is selected when the list is next redrawn. With 0 that is the first card.
    static void SetTargetCard(int playerID);

    void SetMode(eMode mode);
    /// Shows the rows of the cards that the growth mode can still take.
    void showMaterials();
    bool offersMaterial() const;
    void OnSellCurrentPlayer();
    /// Leaves a growth mode. False in the base mode.
    bool OnClickExit();

    void onEnable() override;
    void OnUpdateCard() override;
    void OnUpdatePanel() override;
    bool interceptBack() override { return OnClickExit(); }
    int tutorialMode() const override { return static_cast<int>(m_curMode); }

    Handle<OzmCtrlPopupAddup> m_ctrlPopupAddup;
    Handle<OzmCtrlPopupEnhance> m_ctrlPopupEnhance;
    Handle<OzmCtrlPopupCombine> m_ctrlPopupCombine;
    Handle<OzmCtrlPopupExpAdd> m_ctrlPopupExpAdd;

private:
    struct Growth {
        eMode mode;
        Handle<GrowthView> view;
        Handle<Button> button;
    };

    /// Null in the base mode.
    GrowthView* currentView() const;
    void OnClickCard();
    void OnClickHelp();
    void chooseTarget(OzmCtrlCard& card);
    void UpdateTarget();
    void UpdateControls();

    eMode m_curMode = eMode::Base;
    int m_targetID = 0;
    bool m_isTargetInPreset = false;

    std::vector<Growth> m_growths;
    Handle<OzmCtrlPlayerList> m_playerList;
    Handle<Label> m_lblNoCards;
    Handle<SceneObject> m_baseView = part("baseView");
    Handle<SceneObject> m_ctrlPopupDetail = part("detail");
    Handle<SceneObject> m_noTarget = part("noTarget");
};

}  // namespace ozm
