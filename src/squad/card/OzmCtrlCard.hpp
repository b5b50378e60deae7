#pragma once

#include "foundation/rules/Enums.hpp"
#include "platform/toolkit/widgets/Label.hpp"
#include "server/records/ClubRecords.hpp"
#include "squad/card/Portrait.hpp"
#include "ui/OzmCtrl.hpp"

namespace ozm {

class OzmCheckbox;

enum class eDisplayCardType { None, List, Slot, Detail, Num };
enum class eVirtualCardType { Normal, Addup, HeroUpgrade, Num };

/// A player card, wherever one is drawn. Its three forms are the layouts squad/CardRow, squad/CardSlot and
/// squad/CardDetail, which a layout includes or code builds from the card manager's prefabs.
///
/// It sends its owner "OnClickCard", and from its buttons "OnClickDetailView" and "OnClickSwap". A slot card
/// whose owner handles "OnSwapCard" can be dragged: see OzmCardManager::DropCard.
class OzmCtrlCard : public OzmCtrl {
public:
    OzmCtrlCard();

    void SetPlayerData(eDisplayCardType form, const CPlayer& record);
    /// Binds the card to an entry of the club's player list and to its owner. With a check root (a list or a
    /// field) it becomes an option of that root's radio group, with the index as its id.
    void SetPlayerData(eDisplayCardType form, int index, SceneObject& owner, Component* checkRoot = nullptr);
    /// Shows an entry of the club's player list. An index outside the list does nothing.
    void CopyPlayerData(eDisplayCardType form, int index);
    /// Previews the card after some growth. A 0 keeps the card's own value.
    void SetVirtualPlayer(int grade, int reinforce, int level, eVirtualCardType kind);
    void SetButtonTarget(SceneObject& owner) { m_owner = owner; }
    SceneObject* owner() const { return m_owner; }

    int GetID() const { return m_iID; }
    int GetIndex() const { return m_iIdx; }
    int GetGrade() const { return m_iGrade; }
    int GetLicense() const { return m_iLicense; }
    int GetLevel() const { return m_iLevel; }
    int GetReinforce() const { return m_iReinforce; }
    /// As the player typed it: escape it before it goes into a text with markup.
    const std::string& GetName() const { return m_szItemName; }
    eOzmPosition GetPosition() const { return m_ePosition; }
    eOzmCardType GetCardType() const { return m_eCardType; }
    eDisplayCardType GetDisCardType() const { return m_eDisCardType; }
    /// The slot that the server knows.
    eOzmFormation GetFixedFormation() const { return m_eFormation; }
    /// The slot in the squad that is being edited.
    eOzmFormation GetFormation() const;
    eOzmRolePos GetRollPosition() const { return m_myRollPos; }
    /// Also redraws the role's mark.
    void SetRollPosition(eOzmRolePos role);

    bool IsMaxLevel() const { return m_iLevel == m_iMaxLevel; }
    bool IsLock() const { return m_iLock != 0; }
    /// Not an EXP card or a joker.
    bool isFootballer() const { return m_eFormation <= eOzmFormation::Reserve; }
    bool IsLineup() const { return m_eFormation < eOzmFormation::Reserve || m_bSubLineup; }
    void Clear() { m_iID = -1; }
    void SetForceID(int id) { m_iID = id; }

    void SetParent(SceneObject& parent);
    /// The two cards change places, on the screen and in the card manager's slot list.
    void SwapParent(OzmCtrlCard& other);
    /// Shows or hides the detail button. Losing the focus also hides the check mark.
    void Focus(bool focused);
    void showSwapButton(bool shown);
    /// The marker of a substitution in a match.
    void SetChanged(bool changed, bool out);
    bool GetChanged() const { return m_trmChanged && m_trmChanged->isSwitchedOn(); }
    void PlayAnimation();

    /// Becomes the selection of its radio group, without telling its owner.
    void select();
    /// The card that is selected in a radio group, if there is one.
    static OzmCtrlCard* selectedIn(const OzmCheckbox& group);

    void onEnable() override;
    void onClick() override;
    void onPress(bool pressed) override;
    void onDrag(Vec2 delta) override;

    eDisplayCardType m_eDisCardType = eDisplayCardType::List;
    eOzmFormation m_eFormation = eOzmFormation::Reserve;
    /// The card is in the squad of some preset. Raise it before filling the card.
    bool m_bSubLineup = false;
    eOzmPosition m_ePosition = eOzmPosition::GK;
    eOzmCardType m_eCardType = eOzmCardType::Normal;
    /// The scene's time at which the training camp ends; 0 once it has.
    float m_fTrainingRemainTime = 0;
    int m_iGrade = -1;
    int m_iID = -1;
    int m_iIdx = -1;
    int m_iLicense = -1;
    int m_iLevel = -1;
    int m_iMaxLevel = -1;
    int m_iReinforce = 0;
    int m_iLock = 0;
    eOzmRolePos m_myRollPos = eOzmRolePos::None;
    /// The record that was last shown.
    CPlayer temp;

    Portrait& portrait() const { return *m_sprPicture; }
    const Sprite& nation() const { return *m_sprNation; }

    // A part that a form lacks is null.
    Handle<Label> m_lblPosition;
    Handle<Label> m_lblLevel = part("lblLevel");

private:
    template <class T>
    T* optionalPart(std::string_view name) const;

    void read(const CPlayer& record);
    bool isDraggable() const;
    void drawName();
    void drawFigure();
    void drawGrade();
    void drawLevel(int level);
    void drawState();
    Routine countDownTraining();

    void tellOwner(std::string_view message);
    void OnClickDetail() { tellOwner("OnClickDetailView"); }
    void OnClickSwap();
    void OnClickTrainingComplete();
    void ForceSelect();

    Handle<SceneObject> m_owner;

    Handle<Label> m_lblName = part("lblName");
    Handle<Label> m_lblReinforce = part("lblReinforce");
    Handle<Portrait> m_sprPicture = part("sprPicture");
    Handle<Sprite> m_sprNation = part("sprNation");
    Handle<Sprite> m_sprUniform = part("sprUniform");
    Handle<Sprite> m_sprUniformCover = part("sprUniformCover");
    Handle<Sprite> m_sprMark = part("sprMark");
    Handle<Sprite> m_sprMarkFront = part("sprMarkFront");
    Handle<Widget> m_sprBack = part("sprBack");
    Handle<SceneObject> m_sprLock = part("sprLock");

    Handle<Label> m_lblState;
    Handle<Label> m_lblGrade;
    Handle<Widget> m_sprState;
    Handle<Widget> m_sprSkin1;
    Handle<Widget> m_sprSkin2;
    Handle<Sprite> m_sprCaptine;
    Handle<SceneObject> m_sprBack2 = object().find("sprBack2");
    Handle<SceneObject> m_trmHero = object().find("Hero");
    Handle<SceneObject> m_trmGrade = object().find("grade");
    Handle<SceneObject> m_trmRays = object().find("lightDeco0");
    Handle<SceneObject> m_trmSparkles = object().find("lightDeco1");
    Handle<SceneObject> m_trmChanged = object().find("changed");
    Handle<SceneObject> m_btnDetail = object().find("btnDetail");
    Handle<SceneObject> m_btnSwap = object().find("btnSwap");
    Handle<SceneObject> m_btnTrainingComplete = object().find("btnTrainingComplete");
};

}  // namespace ozm
