#pragma once

#include <string>

#include "foundation/rules/Enums.hpp"
#include "live/broadcast/overlay/OzmHUDFollowTarget.hpp"
#include "platform/toolkit/layout/Prefab.hpp"
#include "platform/toolkit/widgets/Label.hpp"

namespace ozm {

/// The parent of every name tag. It moves the tags of players who stand close together apart.
class OzmHUDRoot : public Component {
public:
    Handle<Prefab> tagTemplate = part("tag");

    void setTagsClear(bool clear) { Widget::of(object())->setAlpha(clear ? 0 : 1); }

    /// After the camera has moved, places the tags over their players and has them give way from there.
    void lateUpdate() override;
};

/// The parts of one name tag.
class OzmHUDText : public Component {
public:
    Handle<Widget> m_sprBG = part("sprBG");
    Handle<Label> m_lblName = part("lblName");
    Handle<Widget> m_sprPos = part("sprPos");
    Handle<Label> m_lblRole = part("lblRole");
    Handle<Label> m_lblLevel = part("lblLevel");
    /// Its player has the ball.
    bool m_bFocus = false;
};

/// A model's name tag. Nothing but `InitialHUD` has any effect before the tag exists.
class OzmHUDDisplay : public OzmLiveObject {
public:
    /// The tag floats at `target`.
    OzmHUDDisplay(OzmLiveState& state, SceneObject& target) : OzmLiveObject(state), m_target(target) {}

    /// Creates the tag, once.
    void InitialHUD();
    void SetHUDText(const std::string& displayText, const std::string& level);
    bool GetHUDEnable() const { return m_text && m_text->isActive(); }
    void SetHUDEnable(bool bEnable);
    /// Only the captain, the striker and the playmaker have a badge.
    void SetRoleIcon(eOzmRolePos eRole);
    void SetPositionColor(eOzmPosition ePos);
    void SetFocusColor(bool bFocus, Color color);
    void SetPivotTarget(TagPivot type);

    OzmHUDText* tag() const { return m_text; }

private:
    Handle<SceneObject> m_target;
    Handle<OzmHUDText> m_text;
    Handle<OzmHUDFollowTarget> m_follower;
    TagPivot m_pivot = TagPivot::Target;
    /// The alpha of the background of a tag in focus.
    float m_clrBG = 1;
};

}  // namespace ozm
