#pragma once

#include "development/collection/OzmIllustratedManager.hpp"
#include "squad/card/Portrait.hpp"
#include "ui/Controls.hpp"

namespace ozm {

/// A footballer in the book. His face stays covered until the club has met him.
class OzmCtrlItemCollectionItem : public OzmCtrl {
public:
    void SetCollectionItem(const OzmIllustratedManager::Entry& entry, bool canRegister);

private:
    Handle<Label> m_lbName = part("lblName");
    Handle<SceneObject> m_sprEnable = part("sprEnable");
    Handle<Portrait> m_sprPicture = part("sprPicture");
    Handle<Sprite> m_sprNation = part("sprNation");
    Handle<Widget> m_sprUniform = part("sprUniform");
    std::vector<Handle<SceneObject>> m_sprProgress = parts("mark");
    Handle<SceneObject> m_objHide = part("cover");
    Handle<SceneObject> m_objVisible = part("figure");
};

/// One grade of the chosen footballer: its abilities once it is registered, and until then its reward.
class OzmCtrlItemCollectionRegister : public OzmCtrl {
public:
    void SetRegisterData(int baseID, int grade, bool isRegistered);

private:
    std::vector<Handle<Label>> m_lblAbilities = parts("lblContent");
    Handle<SceneObject> m_offer = part("offer");
    Handle<Label> m_lblTitle = part("lblReward");
    Handle<Button> m_btnRegister = part("btnRegister");
};

}  // namespace ozm
