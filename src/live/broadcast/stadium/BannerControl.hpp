#pragma once

#include "platform/render/three/Visual.hpp"

namespace ozm {

/// Scrolls an advertising board through the four panels that its texture holds one above the other.
class BannerControl : public Component {
public:
    /// Seconds that a panel stays.
    float stayTime = 0;
    /// Seconds before the first count, so that the boards do not all turn at once.
    float waitPeriod = 0;

    void start() override;
    void onEnable() override;

private:
    Routine count();
    Routine scroll();
    void setOffset(float offset);

    Handle<three::MeshRenderer> m_board = object().get<three::MeshRenderer>();
    float m_currentTime = 0;
    int m_currentPart = 1;
    float m_currentOffset = 0;
};

}  // namespace ozm
