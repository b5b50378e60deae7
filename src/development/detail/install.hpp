#pragma once

namespace ozm {

/// Registers the detail view, the popups of its skills, camps and sockets, and their reply rows.
void installCardDetail();

}  // namespace ozm
