/*
 * Raises the logic error for dereferencing a Handle that reads as null.
 */
#include "platform/scene/Handle.hpp"

#include <stdexcept>

namespace ozm {

void throwEmptyHandle() {
    throw std::logic_error("a handle was used that is empty or whose target is destroyed");
}

}  // namespace ozm
