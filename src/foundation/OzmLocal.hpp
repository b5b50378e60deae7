#pragma once

#include "platform/scene/Component.hpp"

namespace ozm {

/// The base of the components that show something in the current language.
class OzmLocal : public Component {
public:
    /// Called at wake-up, and again whenever the language is set.
    virtual void UpdateLocal() = 0;

    void awake() override;
};

}  // namespace ozm
