#pragma once

#include <vector>

#include "platform/toolkit/widgets/Sprite.hpp"
#include "ui/OzmCtrl.hpp"

namespace ozm {

/// A row of <pips>, which fill one after another with a small pop.
class OzmCtrlProgressIcon : public OzmCtrl {
public:
    /// Shows `max` pips, the first `current` of them filled. A `current` of -1 shows none.
    void SetProgress(int max, int current);

    void onDisable() override;

private:
    Routine fillPips();

    std::vector<Handle<Sprite>> m_sprProgressBack = parts("sprProgressBack");
    std::vector<Handle<Sprite>> m_sprProgress = parts("sprProgress");
};

}  // namespace ozm
