#pragma once

#include "development/equipment/PieceList.hpp"

namespace ozm {

/// The equipment that nobody wears.
class OzmPanelCabinet : public OzmPanel {
public:
    static constexpr eOzmPanel kId = eOzmPanel::Cabinet;

    OzmPanelCabinet();

    void OnUpdatePanel() override;
    void onDisable() override { m_pieces->clear(); }

    void SetList(const CCabinetList& pieces);
    void OnSuccessCombine(const CCabinetList& combined);
    /// Every piece, whichever tab is shown.
    CCabinetList pieces() const;

private:
    static constexpr int kAllCategories = 0;

    void OnClickTab(int category);
    void OnClickSelected(int id) { m_pieces->select(id); }
    void OnClickDetail(int id) { m_pieces->describe(id, object()); }
    void OnClickCombine(int id);
    void OnClickSellGradeType();
    void OnChangedUpdate(int change);
    void showCount();

    Handle<PieceList> m_pieces = part("pieces");
    Handle<Label> m_lblCount = part("lblCount");
    int m_iCurCategory = kAllCategories;
    /// No list has come since the screen opened.
    bool m_bUpdate = false;
    int m_tarrgetItemType = 0;
    int m_iCreatedItem = PieceList::kNone;
};

}  // namespace ozm
