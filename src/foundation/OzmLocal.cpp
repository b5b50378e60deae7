/*
 * Registers a component for language changes and draws it once.
 */
#include "foundation/OzmLocal.hpp"

#include "foundation/OzmDataManager.hpp"

namespace ozm {

void OzmLocal::awake() {
    OzmDataManager::AddLocalLabel(*this);
    UpdateLocal();
}

}  // namespace ozm
