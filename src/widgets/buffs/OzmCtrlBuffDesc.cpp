/*
 * Fills a bubble with an icon, a title and a description, and runs its short life as a routine.
 * The three setters differ in the texts and icon they prepare, and all end in show, which starts
 * StartVisible afresh. The routine waits unseen, appears with a sound, tells the parent, stays,
 * fades and switches the bubble off.
 */
#include "widgets/buffs/OzmCtrlBuffDesc.hpp"

#include "foundation/OzmGlobal.hpp"
#include "foundation/rules/Constants.hpp"
#include "platform/toolkit/NamedTween.hpp"
#include "ui/Texts.hpp"
#include "ui/audio/OzmAudioManager.hpp"

namespace ozm {
namespace {

constexpr float kNewPlayerDelay = 0.5f;
constexpr float kShownSeconds = 2;
constexpr int kFadeFrames = 5;

}  // namespace

// Id 10003 gives "items/Icon_Buff3" and id 7 gives "items/Icon_Item_BuffEvent7". The new-player
// bubble names its icon itself, since 10000 would take the second form.
std::string OzmCtrlBuffDesc::iconOf(int id) {
    return id > kNewPlayer ? formatText("items/Icon_Buff{0}", id - kNewPlayer)
                           : formatText("items/Icon_Item_BuffEvent{0}", id);
}

void OzmCtrlBuffDesc::SetEventBuff(int id, const std::string& description, float delay, SceneObject* parent) {
    show(iconOf(id), localText("buffEvent", id), description, delay, parent);
}

void OzmCtrlBuffDesc::SetAssosiationBuff(int id, const std::string& description, int level, float delay,
                                         SceneObject* parent) {
    const int building = id - kNewPlayer;
    // Buildings count from 1 and the table from 0, so id 10003 reads entry 2. The benefit grows
    // evenly with the level: 0.5 per level makes 2 at level 4.
    const float benefit = OzmGlobal::m_assosiationUpgrade.at(building - 1) * static_cast<float>(level);
    show(iconOf(id),
         localText("label", formatText("assBuff{0}Benefit", building), OzmGlobal::MakeAmountFormat(benefit)),
         description, delay, parent);
}

void OzmCtrlBuffDesc::SetNewPlayerData(SceneObject* parent) {
    const std::string title =
        formatText("{0}!\n{1}", localText("notices", "newRegister1"), localText("notices", "goClubmanager"));
    show("items/Icon_Item_card", title, "", kNewPlayerDelay, parent);
}

void OzmCtrlBuffDesc::show(const std::string& icon, std::string title, const std::string& description,
                           float delay, SceneObject* parent) {
    m_sprIcon->setSprite(icon);
    m_lblTitle->setText(std::move(title));
    m_lblDesc->setText(description);
    m_lblDesc->setActive(!description.empty());
    setActive(true);
    // An earlier run would otherwise go on and hide the bubble in the middle of the new one.
    stopAllRoutines();
    startRoutine(StartVisible(delay, parent));
}

Routine OzmCtrlBuffDesc::StartVisible(float delay, Handle<SceneObject> parent) {
    Widget& bubble = require<Widget>(object());
    // The bubble waits transparent but switched on. The overlay hides itself when none of its rows
    // is switched on, so a waiting bubble must count as one.
    bubble.setAlpha(0);
    if (delay > 0) co_await seconds(delay);

    bubble.setAlpha(1);
    playTween(object(), "appear");
    OzmAudioManager::inst().PlayAudioClip(eOzmAudioClip::Button3);
    // The parent may be null. It hears of the bubble only now, after the delay, so that it comes
    // to the front at the moment there is something to see.
    if (parent) parent->send("OnArrangeList");
    co_await seconds(kShownSeconds);

    // The alpha goes 0.8, 0.6, 0.4, 0.2, 0, one step a frame, so the length of the fade depends on
    // the frame rate.
    for (int framesLeft = kFadeFrames - 1; framesLeft >= 0; --framesLeft) {
        bubble.setAlpha(static_cast<float>(framesLeft) / kFadeFrames);
        co_await nextFrame();
    }
    setActive(false);
}

}  // namespace ozm
