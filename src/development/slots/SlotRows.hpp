#pragma once

#include "development/slots/CardSlots.hpp"
#include "platform/toolkit/widgets/Label.hpp"
#include "ui/controls/OzmCtrlProgressIcon.hpp"

namespace ozm {

/// What a skill slot and a camp slot have in common: the "picture", the mark "empty" that takes its place,
/// and the pips of the "socket".
class SlotRow : public OzmCtrl {
protected:
    void showSlot(bool isFilled, const Socket& socket);

    Handle<Sprite> m_sprIcon = part("sprIcon");

private:
    Handle<SceneObject> m_picture = part("picture");
    Handle<SceneObject> m_trmDisable = object().find("empty");
    Handle<OzmCtrlProgressIcon> m_ctrlSokectIcon = part("socket");
};

/// A skill: its own picture on the badge of its type, and its level as a grade.
class OzmCtrlFieldItemSkill : public SlotRow {
public:
    void SetData(const SkillSlot& skill);

private:
    Handle<Sprite> m_sprSkill = part("sprSkill");
    Handle<Label> m_lblGrade = part("lblGrade");
};

/// A camp: its view and its flag, under an hourglass while the card is there.
class OzmCtrlFieldItemTraining : public SlotRow {
public:
    void SetData(const CampSlot& camp);

private:
    Handle<Sprite> m_sprCamp = part("sprCamp");
    Handle<SceneObject> m_running = part("running");
};

/// Draws the view of a camp and the flag of its nation.
void showCamp(int camp, Sprite& view, Sprite& flag);

}  // namespace ozm
