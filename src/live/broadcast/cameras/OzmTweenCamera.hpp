#pragma once

#include <optional>

#include "live/broadcast/cameras/PathFlier.hpp"

namespace ozm {

enum class eTweenCameraworks { Init, Intro, Home_GoalKick, Away_GoalKick, Around, Num };

/// A camera that is shown only while it is on a flight.
class OzmTweenCamera : public PathFlier {
public:
    /// Asking again for the path that is being flown does not restart it.
    void StartSelected(eTweenCameraworks index);
    void StopSelected();
    /// Flies the `Init` path without selecting it.
    void InitSelected();
    std::optional<eTweenCameraworks> selected() const { return m_prePathIndex; }

    void awake() override { actor->setActive(false); }

private:
    void fly(std::size_t path) override;
    bool isSelective() const { return nextPathMethod == NextPathMethod::StartSelected; }

    std::optional<eTweenCameraworks> m_prePathIndex;
};

}  // namespace ozm
