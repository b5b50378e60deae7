/*
 * Plays fades and pop-ups when objects are shown. OzmWidget starts at alpha 0 and is faded in by
 * fixed steps, while the OzmEntrance classes hand the work to tweens. Their open() rewinds to the
 * starting look and starts a tween; close() rewinds without one, so closing is immediate.
 */
#include "ui/effects/Animations.hpp"

#include "platform/toolkit/layout/Attributes.hpp"
#include "ui/Fade.hpp"

namespace ozm {

void OzmWidget::onEnable() {
    Widget::of(object())->setAlpha(0);
}

void OzmWidget::fixedUpdate() {
    fadeInStep(object());
}

OzmEntrance::OzmEntrance(Attributes& attributes) {
    attributes.read("duration", m_timing.duration);
    attributes.read("startDelay", m_timing.delay);
    attributes.read("constrolActive", constrolActive);
    // Bound through the base class, but open() is virtual, so the message runs the derived
    // version.
    on("open", &OzmEntrance::open);
    on("close", &OzmEntrance::close);
}

void OzmEntrance::close() {
    rewind();
    if (constrolActive) setActive(false);
}

OzmAlphaAnimation::OzmAlphaAnimation(Attributes& attributes) : OzmEntrance(attributes) {
    m_timing.ease = Ease::In;
}

void OzmAlphaAnimation::open() {
    rewind();
    tweenAlpha(*Widget::of(object()), 1, m_timing);
}

void OzmAlphaAnimation::rewind() {
    // A tween still running would write over the alpha set below.
    scene().tweens().stop(object(), kAlphaChannel);
    Widget::of(object())->setAlpha(0);
}

OzmScaleAnimation::OzmScaleAnimation(Attributes& attributes) : OzmEntrance(attributes) {
    m_timing.ease = Ease::Pop;
    attributes.read("scaleTo", scaleTo);
}

void OzmScaleAnimation::open() {
    rewind();
    tweenScale(object(), {scaleTo, scaleTo, 1}, m_timing);
}

void OzmScaleAnimation::rewind() {
    scene().tweens().stop(object(), kScaleChannel);
    object().scale = {0, 0, 1};
}

void OzmScaleAnimaiton_Close::onClick() {
    if (auto* anim = object().getInParents<OzmScaleAnimation>()) anim->close();
}

}  // namespace ozm
