#pragma once

#include <vector>

#include "platform/toolkit/widgets/Label.hpp"
#include "ui/OzmCtrl.hpp"
#include "ui/effects/OzmEffectUI.hpp"

namespace ozm {

/// A <reveal>: shows what the club has just received, one thing after another. Each climbs through the
/// grades under its wrapping before it shows itself, and then waits for a tap.
class Reveal : public OzmCtrl {
public:
    Reveal();

    void OnClickExit();
    void onEnable() override;
    void onDisable() override;

protected:
    void begin(int count, bool skip);
    /// The place of the present thing among all that are being revealed.
    int currentIndex() const { return m_count - m_nOpenCount; }

    /// Plays one effect for each grade up to this one, and then shows the content.
    Routine climbTo(int grade);
    /// What is still to be revealed is not counted yet.
    void showHolding(std::string_view textCategory, int held, int capacity);
    Routine inviteTap(float delay);

    /// Reveals the present thing.
    virtual Routine BeginEffectScene() = 0;
    /// A tap has dismissed the present thing.
    virtual void onDismissed() {}

    /// Short timings, and no opening.
    bool bSkipEffect = false;

private:
    void revealCurrent();
    void lightUp(int grade);

    Handle<SceneObject> m_sprCardRotate = part("wrapping");
    Handle<Label> m_lblStep = part("lblStep");
    Handle<SceneObject> m_aura = part("aura");
    std::vector<Handle<Widget>> m_tinted = parts("tinted");
    /// By grade less 1: what surrounds the revealed thing from that grade up.
    std::vector<Handle<SceneObject>> m_glories = parts("glory");
    Handle<SceneObject> m_trmContent = part("revealed");
    Handle<SceneObject> m_prize = part("prize");
    Handle<Label> m_lblCount = part("lblCount");
    Handle<SceneObject> m_trmSkipText = part("lblSkip");
    std::vector<Handle<OzmEffectUI>> effectGrade = parts("effectGrade");
    int m_count = 0;
    /// Reveals left, the present one included.
    int m_nOpenCount = 0;
};

}  // namespace ozm
