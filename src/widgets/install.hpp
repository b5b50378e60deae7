#pragma once

namespace ozm {

/// Registers the classes behind assets/layouts/templates/widgets.xml, and the buff overlay.
void installWidgets();

}  // namespace ozm
