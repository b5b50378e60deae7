#pragma once

#include "localserver/model/Club.hpp"

namespace ozm::local {

/// Has the club's game fetch its record after its next chat poll: for a change that another club made.
void announceChangeTo(const Club& club);

}  // namespace ozm::local
