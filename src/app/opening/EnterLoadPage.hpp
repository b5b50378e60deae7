#pragma once

#include <string>

#include "platform/toolkit/Widgets.hpp"

namespace ozm {

/// The second scene: it loads the game scene under a percentage and two bars.
class EnterLoadPage : public Component {
public:
    void start() override;
    void update() override;

private:
    Routine StartLoad(std::string strSceneName);

    /// Runs round and round, however far the load has come.
    Handle<ProgressBar> Script = part("sldActivity");
    Handle<ProgressBar> ScriptPercent = part("sldPercent");
    Handle<Label> textScript = part("lblPercent");
    bool IsLoadGame = false;
    float fTime = 0;
};

}  // namespace ozm
