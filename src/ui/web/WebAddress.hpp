#pragma once

#include <string>
#include <string_view>

namespace ozm {

/// Whether the address is http or https, the only kinds that the web view loads.
bool isWebAddress(std::string_view address);
/// Where a link on the page at `base` leads.
std::string resolveAddress(const std::string& base, const std::string& link);

}  // namespace ozm
