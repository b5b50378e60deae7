#pragma once

#include <optional>

#include "platform/render/three/WorldRenderer.hpp"
#include "platform/scene/Component.hpp"

namespace ozm::three {

class Camera;

/// An upright box in a mesh's own space.
struct Bounds {
    Vec3 min{};
    Vec3 max{};
};

/// Gathers what a camera sees.
class FrameBuilder {
public:
    FrameBuilder(const Camera& camera, float aspect, const Lighting& lighting);

    /// The share of the picture's height that a ball of that radius takes up; 0 when it is out of sight.
    float apparentSize(Vec3 centre, float radius) const;
    /// With `bounds`, a mesh out of sight is dropped. Actors and glass need them, to be put in order.
    void add(MeshDraw draw, const std::optional<Bounds>& bounds = {});
    WorldFrame finish() { return std::move(m_frame); }

private:
    WorldFrame m_frame;
    /// Clip units that one metre across, and one metre up, take at distance 1.
    Vec2 m_magnification;
};

/// Anything that shows in the 3D world. It is asked only when a frame is really drawn.
class Visual : public Component {
public:
    virtual void show(FrameBuilder& frame) const = 0;
};

/// One rigid mesh at its object's place.
class MeshRenderer : public Visual {
public:
    MeshRenderer(MeshPtr shownMesh, Material shownMaterial, std::optional<Bounds> meshBounds = {});

    MeshPtr mesh;
    Material material;
    std::optional<Bounds> bounds;

    void show(FrameBuilder& frame) const override;
};

/// The root of a 3D world: the cameras and visuals on its object and below it.
class World : public Component {
public:
    Lighting lighting;

    /// The camera whose picture is shown, if any is active.
    Camera* camera() const;
    std::optional<WorldFrame> film(float aspect) const;
};

}  // namespace ozm::three
