#pragma once

#include <gmock/gmock.h>

#include "harness/Driver.hpp"
#include "ui/eCtrl.hpp"
#include "ui/eOzmPanel.hpp"

namespace ozm {

/// A test that plays the game by taps, in a data folder of its own, with fixed luck and a fixed calendar.
/// It fails when an error is logged. A failed journey lists the screen and leaves a picture in
/// build/shots/failed/.
class Journey : public testing::Test, public Driver {
protected:
    /// Wednesday 4 March 2026, 12:00 UTC.
    static constexpr std::int64_t kStartTime = 1772625600;

    Journey();
    ~Journey() override;

    /// Lets short animations end, then writes build/shots/<name>.png.
    void shot(const std::string& name);
    void shot(eOzmPanel panel) { shot("panel-" + std::string(nameOf(panel))); }
    void shot(eCtrl ctrl) { shot("ctrl-" + std::string(nameOf(ctrl))); }

private:
    void reportFailure();
};

}  // namespace ozm
