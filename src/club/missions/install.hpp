#pragma once

namespace ozm {

void installMissions();

}  // namespace ozm
