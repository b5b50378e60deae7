#pragma once

namespace ozm {

/// Depth, bottom up. A widget with a layer is drawn there with all below it, outside its parents' clipping.
enum class Layer {
    Background,
    World,
    Screen,
    Bars,
    Popups,
    Menus,
    Dragged,
    Reveals,
    Tutorial,
    Loading,
    MessageBox,
    Toasts,
    Pointer,
    Count,
};

}  // namespace ozm
