#pragma once

#include "foundation/rules/Enums.hpp"
#include "platform/toolkit/layout/Prefab.hpp"
#include "ui/OzmCtrl.hpp"
#include "ui/eCtrl.hpp"

namespace ozm {

class OzmCtrlBuffDesc;

/// The scene service through which the overlay asks the collection book, which lives in a higher folder.
class CollectionCheck {
public:
    virtual ~CollectionCheck() = default;

    /// Looks for cards that can be registered. It may take several frames.
    virtual Routine run() = 0;
    virtual bool foundNewPlayer() const = 0;
};

/// Stacks the bubbles of running buffs over a screen, and hides itself when the last has faded.
/// The caller checks that a buff is running.
class OzmCtrlPopupBuffDisplay : public OzmCtrl {
public:
    static constexpr eCtrl kId = eCtrl::PopupBuffDisplay;

    OzmCtrlPopupBuffDisplay();

    void SetPopupEventBuff(eOzmBuffEventID buff, float delay);
    /// The id is 10000 plus an eOzmAssociationBuilding.
    void SetPopupAssosiationBuff(int id, int level, float delay);
    void SetPopupNewPlayer();
    /// Shows the new-player bubble if the collection book has a card to register.
    void CheckNewPlayer();
    void OnSetDisableAll();
    /// Brings the bubbles in front of whatever has opened since.
    void OnArrangeList() { object().moveToFront(); }

    void update() override;

private:
    OzmCtrlBuffDesc& bubble(int id);
    Routine BeginPlayerCheck();

    Handle<SceneObject> m_ctrlView = part("bubbles");
    Handle<Prefab> m_Pref = part("bubble");
};

}  // namespace ozm
