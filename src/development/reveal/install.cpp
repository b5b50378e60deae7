/*
 * Registers the spark widget, the classes of the equipment field item and the popups that reveal
 * cards, equipment and event boxes, the popups under one shared path, so this has to run before
 * any of them is asked for.
 */
#include "development/reveal/install.hpp"

#include "development/OzmCtrlFieldItemEquip.hpp"
#include "development/reveal/OzmCtrlPopupCardGet.hpp"
#include "development/reveal/OzmCtrlPopupEquipGet.hpp"
#include "development/reveal/OzmCtrlPopupEventBox.hpp"
#include "development/reveal/Sparks.hpp"
#include "ui/OzmCtrlManager.hpp"

namespace ozm {

void installReveals() {
    Layouts::current().registerWidget<Sparks>("sparks");
    Layouts::current().registerClasses<OzmCtrlFieldItemEquip>();
    OzmCtrlManager::inst().add<OzmCtrlPopupCardGet>("development/reveal");
    OzmCtrlManager::inst().add<OzmCtrlPopupEquipGet>("development/reveal");
    OzmCtrlManager::inst().add<OzmCtrlPopupEventBox>("development/reveal");
}

}  // namespace ozm
