#pragma once

#include <glm/mat4x4.hpp>

#include "platform/render/three/WorldRenderer.hpp"

namespace ozm::three {

/// The one shader of the 3D world, compiled for rigid or for skinned meshes.
class MeshShader {
public:
    enum class Kind { Rigid, Skinned };

    explicit MeshShader(Kind kind);
    ~MeshShader();
    MeshShader(const MeshShader&) = delete;
    MeshShader& operator=(const MeshShader&) = delete;

    void setLight(const Lighting& lighting, Vec3 towardsCamera) const;
    /// Makes the shader current and sets all that differs from mesh to mesh.
    void use(const MeshDraw& draw, const glm::mat4& worldToClip, Vec2 textureScale = {1, 1}) const;

private:
    int uniform(const char* name) const;

    unsigned m_program;
    int m_toClip = uniform("toClip");
    int m_toWorld = uniform("toWorld");
    int m_joints = uniform("joints");
    int m_tint = uniform("tint");
    int m_lit = uniform("lit");
    int m_texturePart = uniform("texturePart");
};

}  // namespace ozm::three
