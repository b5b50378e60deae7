#pragma once

#include "platform/render/three/Visual.hpp"

namespace ozm {

/// The football, spinning with its object, and its shadow.
class BallModel : public three::Visual {
public:
    BallModel();

    void show(three::FrameBuilder& frame) const override;

private:
    three::MeshPtr m_ball;
    three::TexturePtr m_panels;
    three::MeshPtr m_shadow;
    three::TexturePtr m_softSpot;
};

}  // namespace ozm
