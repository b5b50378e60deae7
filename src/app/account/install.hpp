#pragma once

namespace ozm {

/// Registers log-in, club creation and the settings, with their popups and reply rows.
void installAccount();

}  // namespace ozm
