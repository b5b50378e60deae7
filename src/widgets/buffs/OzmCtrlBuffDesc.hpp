#pragma once

#include <string>

#include "platform/toolkit/widgets/Label.hpp"
#include "platform/toolkit/widgets/Sprite.hpp"
#include "ui/OzmCtrl.hpp"

namespace ozm {

/// A <buffBubble>: it names a running bonus for two seconds, then fades and hides itself.
class OzmCtrlBuffDesc : public OzmCtrl {
public:
    /// Bubble ids below this one are eOzmBuffEventID; those above are this plus an eOzmAssociationBuilding.
    static constexpr int kNewPlayer = 10000;

    /// The sprite of an event buff or of an association's buff, by bubble id.
    static std::string iconOf(int id);

    /// A parent, if one is given, gets "OnArrangeList" when the bubble appears.
    void SetEventBuff(int id, const std::string& description, float delay, SceneObject* parent = nullptr);
    void SetAssosiationBuff(int id, const std::string& description, int level, float delay,
                            SceneObject* parent = nullptr);
    /// Says that a new card can be registered in the collection book.
    void SetNewPlayerData(SceneObject* parent);

private:
    void show(const std::string& icon, std::string title, const std::string& description, float delay,
              SceneObject* parent);
    Routine StartVisible(float delay, Handle<SceneObject> parent);

    Handle<Sprite> m_sprIcon = part("sprIcon");
    Handle<Label> m_lblTitle = part("lblTitle");
    Handle<Label> m_lblDesc = part("lblDesc");
};

}  // namespace ozm
