#pragma once

// Everything that a screen binds from its layout.

#include "platform/toolkit/NamedTween.hpp"
#include "platform/toolkit/Widget.hpp"
#include "platform/toolkit/layout/Prefab.hpp"
#include "platform/toolkit/widgets/Button.hpp"
#include "platform/toolkit/widgets/Draggable.hpp"
#include "platform/toolkit/widgets/DropDown.hpp"
#include "platform/toolkit/widgets/Grid.hpp"
#include "platform/toolkit/widgets/Label.hpp"
#include "platform/toolkit/widgets/ProgressBar.hpp"
#include "platform/toolkit/widgets/ScrollView.hpp"
#include "platform/toolkit/widgets/Slider.hpp"
#include "platform/toolkit/widgets/Sprite.hpp"
#include "platform/toolkit/widgets/TextInput.hpp"
#include "platform/toolkit/widgets/Toggle.hpp"
