#pragma once

#include <map>
#include <memory>

#include "platform/render/three/Material.hpp"
#include "platform/render/three/Mesh.hpp"

namespace ozm::three {

/// Meshes and textures as OpenGL holds them. Each is uploaded on first use and kept while its recipe lives.
class GpuStore {
public:
    explicit GpuStore(Pictures& pictures);
    ~GpuStore();

    /// Binds the texture, or a white one for none.
    void bind(const TexturePtr& texture);
    void draw(const MeshPtr& mesh);
    /// Frees what nobody can draw any more.
    void sweep();

private:
    class GpuMesh;
    class GpuTexture;
    template <class Recipe, class Uploaded>
    using Uploads = std::map<std::weak_ptr<const Recipe>, std::unique_ptr<Uploaded>, std::owner_less<>>;

    Pictures& m_pictures;
    TexturePtr m_white;
    Uploads<Mesh, GpuMesh> m_meshes;
    Uploads<Texture, GpuTexture> m_textures;
};

}  // namespace ozm::three
