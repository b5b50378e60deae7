#pragma once

#include <string>
#include <typeinfo>

namespace ozm {

/// The name of a class as it is written, without namespaces.
std::string typeName(const std::type_info& type);

}  // namespace ozm
