#pragma once

#include <array>
#include <memory>

#include "live/broadcast/figure/Appearance.hpp"
#include "live/broadcast/figure/Motion.hpp"
#include "platform/render/three/Skeleton.hpp"
#include "platform/render/three/Visual.hpp"

namespace ozm::figure {

/// The meshes and textures that all figures share.
struct SharedParts {
    SharedParts();

    /// By hair style, then by detail.
    std::vector<std::array<three::MeshPtr, 2>> bodies;
    three::MeshPtr shadow;
    three::TexturePtr softSpot;
};

/// A footballer and his shadow, posed by his `motion`.
class Figure : public three::Visual {
public:
    explicit Figure(std::shared_ptr<const SharedParts> parts) : m_parts(std::move(parts)) {}

    Motion motion;
    /// How many seconds of animation one fixed step brings.
    float stepLength = 0;

    void dress(const Appearance& appearance);
    const Appearance& appearance() const { return m_appearance; }
    three::Skeleton skeleton(float ago = 0) const;
    /// The point between his hands, in his own space.
    Vec3 grip() const;

    void show(three::FrameBuilder& frame) const override;

private:
    std::shared_ptr<const SharedParts> m_parts;
    Appearance m_appearance;
    three::TexturePtr m_texture;
};

}  // namespace ozm::figure
