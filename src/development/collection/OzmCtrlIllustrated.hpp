#pragma once

#include "development/collection/CollectionRows.hpp"

namespace ozm {

/// The collection book, a page of the club screen.
class OzmCtrlIllustrated : public OzmCtrl {
public:
    OzmCtrlIllustrated();

    void OnSetCollectionPlayerList(const CCollectionPlayer& player);
    void OnSetCollectionPlayerRegister(int reward);
    void OnRegisterRefused();

    void onEnable() override;
    void onDisable() override;

private:
    static constexpr int kRegistrable = 0;
    static constexpr int kNone = -1;

    struct Registration {
        int baseID;
        int grade;
    };

    /// After the registrable come ST, MF, DF and GK.
    void OnChangeSort1(int filter);
    Routine drawBook();
    void OnClickCard(int baseID);
    void OnClickRegister(int grade);
    void OnClickAutoRegister();
    void registerNext();
    void redraw();

    Handle<OzmCtrlList> m_ctrlView = part("players");
    Handle<OzmTabRow> m_filters = part("filters");
    Handle<Label> m_lblCount = part("lblCount");
    Handle<Button> m_btnAllRegister = part("btnAllRegister");
    Handle<SceneObject> m_detailRoot = part("detail");
    Handle<SceneObject> m_noDetail = part("noDetail");
    Handle<Label> m_lblName = part("lblChosen");
    Handle<Label> m_lblFacts = part("lblFacts");
    Handle<Label> m_lblGuarding = part("lblGuarding");
    std::vector<Handle<OzmCtrlItemCollectionRegister>> m_grades = parts("gradeRow");
    std::vector<Handle<Label>> m_lblBonuses = parts("lblBonus");

    int m_sortPos = kRegistrable;
    int m_curlicenseBaseID = kNone;
    /// The first has been sent, and the others follow one by one.
    std::vector<Registration> m_waiting;
};

}  // namespace ozm
