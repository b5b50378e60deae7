#pragma once

// Everything that the source file of a screen or popup commonly uses.

#include "foundation/OzmGlobal.hpp"
#include "platform/toolkit/Widgets.hpp"
#include "ui/OzmColorManager.hpp"
#include "ui/OzmCtrlManager.hpp"
#include "ui/OzmCtrlPopup.hpp"
#include "ui/OzmPanelManager.hpp"
#include "ui/Texts.hpp"
#include "ui/controls/OzmButtonMessage.hpp"
#include "ui/controls/OzmCtrlBackButton.hpp"
#include "ui/controls/OzmCtrlChangeSlider.hpp"
#include "ui/controls/OzmCtrlDragable.hpp"
#include "ui/controls/OzmCtrlPage.hpp"
#include "ui/controls/OzmCtrlPrice.hpp"
#include "ui/controls/OzmCtrlProgressIcon.hpp"
#include "ui/controls/OzmCtrlTabButton.hpp"
#include "ui/controls/OzmCtrlTacticsButton.hpp"
#include "ui/controls/OzmTabRow.hpp"
#include "ui/lists/OzmCheckbox.hpp"
#include "ui/lists/OzmCtrlList.hpp"
#include "ui/lists/OzmGridController.hpp"
