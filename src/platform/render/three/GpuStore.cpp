/*
 * Builds a mesh or paints a texture when it is first needed, uploads it and reuses the upload
 * afterwards. The maps hold recipes weakly, so they keep none alive; sweeping drops entries whose
 * recipe has gone, and that deletes their OpenGL objects. An OpenGL context must therefore be
 * current for sweeping and destruction as well as for drawing.
 */
#include "platform/render/three/GpuStore.hpp"

#include <epoxy/gl.h>

#include <array>
#include <cstddef>

namespace ozm::three {

class GpuStore::GpuMesh {
public:
    explicit GpuMesh(const MeshData& data) : m_indexCount(static_cast<GLsizei>(data.indices.size())) {
        glGenVertexArrays(1, &m_array);
        glBindVertexArray(m_array);
        glGenBuffers(m_buffers.size(), m_buffers.data());
        glBindBuffer(GL_ARRAY_BUFFER, m_buffers[0]);
        glBufferData(GL_ARRAY_BUFFER, data.vertices.size() * sizeof(Vertex), data.vertices.data(),
                     GL_STATIC_DRAW);
        // The vertex array remembers this binding, and the attributes remember the vertex buffer
        // bound above, so drawing has to bind only the array.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_buffers[1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, m_indexCount * sizeof(std::uint16_t), data.indices.data(),
                     GL_STATIC_DRAW);
        // Locations and float counts match the inputs of the vertex shader. The joints go as one
        // vector of first, second and share.
        describe(0, 3, offsetof(Vertex, position));
        describe(1, 2, offsetof(Vertex, uv));
        describe(2, 4, offsetof(Vertex, color));
        describe(3, 3, offsetof(Vertex, joints));
        describe(4, 3, offsetof(Vertex, normal));
    }

    ~GpuMesh() {
        glDeleteVertexArrays(1, &m_array);
        glDeleteBuffers(m_buffers.size(), m_buffers.data());
    }

    void draw() const {
        glBindVertexArray(m_array);
        glDrawElements(GL_TRIANGLES, m_indexCount, GL_UNSIGNED_SHORT, nullptr);
    }

private:
    static void describe(GLuint location, GLint floats, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(offset));
    }

    GLsizei m_indexCount;
    GLuint m_array = 0;
    std::array<GLuint, 2> m_buffers{};
};

class GpuStore::GpuTexture {
public:
    GpuTexture(const Texture& texture, const Bitmap& bitmap) {
        glGenTextures(1, &m_name);
        bind();
        // Zero means that rows are as long as the bitmap is wide, whatever an earlier upload had
        // set.
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     bitmap.pixels.data());
        set(GL_TEXTURE_SWIZZLE_R, GL_BLUE);  // a bitmap's bytes begin with blue
        set(GL_TEXTURE_SWIZZLE_B, GL_RED);
        set(GL_TEXTURE_WRAP_S, texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        set(GL_TEXTURE_WRAP_T, texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        // Blending between two sizes would double the cost of every pixel.
        set(GL_TEXTURE_MIN_FILTER,
            texture.interpolated ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST);
        set(GL_TEXTURE_MAG_FILTER, texture.interpolated ? GL_LINEAR : GL_NEAREST);
        set(GL_TEXTURE_MAX_LEVEL, texture.halvings);
        // Comes after the pixels and the level limit, since it derives the smaller sizes from
        // level 0 and stops at that limit. A 64 x 64 picture can be halved six times, so a limit
        // of 16 changes nothing there.
        glGenerateMipmap(GL_TEXTURE_2D);
    }

    ~GpuTexture() { glDeleteTextures(1, &m_name); }

    void bind() const { glBindTexture(GL_TEXTURE_2D, m_name); }

private:
    static void set(GLenum parameter, GLint value) { glTexParameteri(GL_TEXTURE_2D, parameter, value); }

    GLuint m_name = 0;
};

// White leaves tint and vertex colours unchanged when the shader multiplies by it. The store
// itself holds this recipe, so sweeping never removes it.
GpuStore::GpuStore(Pictures& pictures)
    : m_pictures(pictures),
      m_white(makeTexture({.paint =
                               [](Pictures&) {
                                   return Bitmap{1, 1, {0xFFFFFFFF}};
                               },
                           .interpolated = false})) {}

GpuStore::~GpuStore() = default;

void GpuStore::bind(const TexturePtr& wanted) {
    const TexturePtr& texture = wanted ? wanted : m_white;
    auto& uploaded = m_textures[texture];
    // The lookup leaves an empty slot for a new recipe. Should painting throw, the slot stays
    // empty and the next call tries again.
    if (!uploaded) uploaded = std::make_unique<GpuTexture>(*texture, texture->paint(m_pictures));
    uploaded->bind();
}

void GpuStore::draw(const MeshPtr& mesh) {
    auto& uploaded = m_meshes[mesh];
    if (!uploaded) uploaded = std::make_unique<GpuMesh>(mesh->build());
    uploaded->draw();
}

void GpuStore::sweep() {
    const auto unused = [](const auto& entry) { return entry.first.expired(); };
    std::erase_if(m_meshes, unused);
    std::erase_if(m_textures, unused);
}

}  // namespace ozm::three
