/*
 * Turns a mangled type name into a short readable one.
 */
#include "platform/base/TypeName.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace ozm {

std::string typeName(const std::type_info& type) {
    // __cxa_demangle allocates with malloc, so the result must go to free.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // Without a colon rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

}  // namespace ozm
