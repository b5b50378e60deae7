#pragma once

namespace ozm {

/// Registers the club screen, its popups and editors, and their reply rows.
void installClubProfile();

}  // namespace ozm
