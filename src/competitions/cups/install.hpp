#pragma once

namespace ozm {

/// National-team matches, the challenge map and the tournaments.
void installCups();

}  // namespace ozm
