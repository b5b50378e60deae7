/*
 * Shows and hides popups together with their tap blockers, and has the fading kind start at alpha
 * 0.
 */
#include "ui/OzmCtrlPopup.hpp"

#include "ui/Fade.hpp"
#include "ui/OzmCtrlManager.hpp"

namespace ozm {

OzmCtrlModal::OzmCtrlModal() {
    on("OnClickExit", &OzmCtrlModal::OnClickExit);
}

void OzmCtrlModal::open() {
    object().moveToFront();
    OzmCtrlManager::SetCollider(object());
    setActive(true);
}

void OzmCtrlModal::close() {
    setActive(false);
    OzmCtrlManager::ReleaseCollider(object());
}

void OzmCtrlModal::onEnable() {
    OzmCtrl::onEnable();
    object().moveToFront();
}

void OzmCtrlPopup::onEnable() {
    OzmCtrlModal::onEnable();
    // Every showing starts again from 0, which gives fixedUpdate a fade to run.
    Widget::of(object())->setAlpha(0);
}

void OzmCtrlPopup::fixedUpdate() {
    fadeInStep(object());
}

}  // namespace ozm
