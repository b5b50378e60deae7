#pragma once

namespace ozm {

inline constexpr int kMaxMemoLength = 200;

}  // namespace ozm
