/*
 * Draws a frame's quads with OpenGL, gathering neighbours of equal state into one call. paint
 * first turns both passes into m_vertices and m_batches through add, then uploads the vertices
 * together and draws the batches in order. A custom drawing has a batch to itself and may change
 * GL state, so resetState runs before the first batch and after each such drawing. Those batches
 * point at quads inside the passes, which must therefore stay in place during the call. The GL
 * context must be current from construction to destruction.
 */
#include "platform/render/flat/QuadPainter.hpp"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>
#include <stdexcept>

namespace ozm {
namespace {

constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 tint;
out vec2 uv;
out vec4 color;
void main() {
    gl_Position = vec4(position, 0.0, 1.0);
    uv = texel;
    color = tint;
})";

constexpr const char* kPlainShader = R"(#version 300 es
precision highp float;
in vec4 color;
out vec4 pixel;
void main() { pixel = color; })";

// The swizzle exchanges red and blue as they are sampled. Texel and tint are both premultiplied,
// so their product is premultiplied too, as the blend function expects.
constexpr const char* kTexturedShader = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 pixel;
void main() { pixel = texture(picture, uv).bgra * color; })";

// The values must match the locations in the vertex shader.
enum Attribute : GLuint { Position, Texel, Tint };

/// From this size on, plain colour is worth a call of its own that reads no texture.
constexpr float kLargePlainPixels = 40000;

GLuint linkProgram(const char* fragmentShader) {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair(GL_VERTEX_SHADER, kVertexShader), std::pair(GL_FRAGMENT_SHADER, fragmentShader)}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // An attached shader is only marked for deletion here and goes when the program does.
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    // A shader that failed to compile also makes the link fail, so this one check covers both.
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) throw std::runtime_error("The graphics driver cannot compile the game's shaders.");
    return program;
}

// A sampler object overrides the texture's own settings, so the same texture can be drawn with
// either filter.
GLuint makeSampler(GLint filter) {
    GLuint sampler = 0;
    glGenSamplers(1, &sampler);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, filter);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, filter);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return sampler;
}

std::array<std::uint8_t, 4> premultiplied(Color color) {
    const float alpha = std::clamp(color.a, 0.0f, 1.0f);
    // At an alpha of 0.5, full red becomes 128, and byte(1) gives the alpha itself.
    const auto byte = [&](float channel) {
        return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * alpha * 0xFF + 0.5f);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

void setEnabled(GLenum capability, bool isEnabled) {
    isEnabled ? glEnable(capability) : glDisable(capability);
}

void setScissor(const std::optional<Rect>& scissor) {
    setEnabled(GL_SCISSOR_TEST, scissor.has_value());
    if (!scissor) return;
    const Viewport box = toViewport(*scissor);
    // An empty intersection can have a negative size, which OpenGL rejects as an error, so it
    // becomes 0 and nothing is drawn.
    glScissor(box.x, box.y, std::max(box.width, 0), std::max(box.height, 0));
}

}  // namespace

QuadPainter::QuadPainter()
    : m_plainProgram(linkProgram(kPlainShader)),
      m_texturedProgram(linkProgram(kTexturedShader)),
      m_nearestSampler(makeSampler(GL_NEAREST)),
      m_linearSampler(makeSampler(GL_LINEAR)) {
    glGenVertexArrays(1, &m_vertexArray);
    glGenBuffers(1, &m_vertexBuffer);
    glBindVertexArray(m_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    const auto describe = [](Attribute attribute, int count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(attribute);
        // Anything but floats is normalised, so colour bytes from 0 to 255 reach the shader as 0
        // to 1.
        glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<void*>(offset));
    };
    describe(Position, 2, GL_FLOAT, offsetof(Vertex, position));
    describe(Texel, 2, GL_FLOAT, offsetof(Vertex, uv));
    describe(Tint, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

QuadPainter::~QuadPainter() {
    glDeleteBuffers(1, &m_vertexBuffer);
    glDeleteVertexArrays(1, &m_vertexArray);
    glDeleteSamplers(1, &m_linearSampler);
    glDeleteSamplers(1, &m_nearestSampler);
    glDeleteProgram(m_texturedProgram);
    glDeleteProgram(m_plainProgram);
}

int QuadPainter::paint(const QuadPasses& passes, PixelSize frame, const TextureRegion& white) {
    m_frame = frame;
    m_vertices.clear();
    m_batches.clear();
    for (const Quad& quad : passes.opaque) add(quad, false, white);
    for (const Quad& quad : passes.blended) add(quad, true, white);

    // glClear obeys the scissor and the colour mask, so both must be reset before it.
    resetState();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // The vertex array does not record this binding, and a custom drawing may have left another
    // buffer bound.
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_vertices.size() * sizeof(Vertex)),
                 m_vertices.data(), GL_STREAM_DRAW);
    for (const Batch& batch : m_batches) batch.custom ? drawCustom(*batch.custom) : draw(batch);
    return static_cast<int>(m_batches.size());
}

void QuadPainter::add(const Quad& quad, bool blends, const TextureRegion& white) {
    if (quad.custom) return m_batches.push_back({.custom = &quad});

    // A small plain quad borrows the white texel, so it can join the batch of its neighbours from
    // the same texture: 100 by 100 does, 200 by 200 does not. Opaque quads arrive sorted by
    // texture, so their plain ones are already together.
    const bool isSmallAndPlain = blends && quad.source.texture == kNoTexture &&
                                 quad.area.width() * quad.area.height() < kLargePlainPixels;
    const TextureRegion& source = isSmallAndPlain ? white : quad.source;
    State state{source.texture, blends};
    // The scissor is part of the state, so it is set only where the clip really cuts, or it would
    // split batches for nothing.
    if (!quad.canBeCropped() && quad.bounds().intersection(quad.clip) != quad.bounds())
        state.scissor = quad.clip;

    if (m_batches.empty() || m_batches.back().custom || m_batches.back().state != state) {
        m_batches.push_back({.state = state, .firstVertex = static_cast<int>(m_vertices.size())});
    }
    addVertices(quad, source.uv);
    Batch& batch = m_batches.back();
    // One quad that needs filtering turns it on for the whole batch. The others look the same,
    // because their texels fall on pixel centres, where linear filtering mixes nothing in.
    batch.needsFiltering |= quad.needsFiltering;
    batch.vertexCount = static_cast<int>(m_vertices.size()) - batch.firstVertex;
}

void QuadPainter::addVertices(const Quad& quad, const Rect& uv) {
    const Vec2 halfFrame = Vec2(m_frame.width, m_frame.height) / 2.0f;
    // Pixels become the range from -1 to 1: in a frame 1920 wide, x = 1440 gives 1440 / 960 - 1 =
    // 0.5.
    const auto at = [&](float x, float y) { return quad.placed({x, y}) / halfFrame - 1.0f; };
    const auto bottom = premultiplied(quad.bottom);
    const auto top = premultiplied(quad.top);
    const Rect& area = quad.area;

    const Vertex bottomLeft{at(area.min.x, area.min.y), uv.min, bottom};
    const Vertex bottomRight{at(area.max.x, area.min.y), {uv.max.x, uv.min.y}, bottom};
    const Vertex topLeft{at(area.min.x, area.max.y), {uv.min.x, uv.max.y}, top};
    const Vertex topRight{at(area.max.x, area.max.y), uv.max, top};
    m_vertices.insert(m_vertices.end(), {bottomLeft, bottomRight, topLeft, topLeft, bottomRight, topRight});
}

// Program, texture, sampler, blending and scissor are not restored here, since draw sets them for
// each batch.
void QuadPainter::resetState() const {
    glViewport(0, 0, m_frame.width, m_frame.height);
    for (const GLenum capability :
         {GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST, GL_STENCIL_TEST, GL_DITHER}) {
        glDisable(capability);
    }
    glColorMask(true, true, true, true);
    glBlendEquation(GL_FUNC_ADD);
    // The source counts in full because its colour is already multiplied by its alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(m_vertexArray);
}

void QuadPainter::draw(const Batch& batch) const {
    glUseProgram(batch.state.texture == kNoTexture ? m_plainProgram : m_texturedProgram);
    glBindTexture(GL_TEXTURE_2D, batch.state.texture);
    glBindSampler(0, batch.needsFiltering ? m_linearSampler : m_nearestSampler);
    setEnabled(GL_BLEND, batch.state.blends);
    setScissor(batch.state.scissor);
    glDrawArrays(GL_TRIANGLES, batch.firstVertex, batch.vertexCount);
}

void QuadPainter::drawCustom(const Quad& quad) const {
    // The viewport spans the whole area and only the scissor follows the clip, so a partly hidden
    // drawing is cut off rather than squeezed.
    const Viewport viewport = toViewport(quad.area);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    setScissor(quad.area.intersection(quad.clip));
    glDisable(GL_BLEND);
    // The depth mask also governs clearing, so a drawing could not clear its depth buffer without
    // this.
    glDepthMask(true);
    glBindSampler(0, 0);
    // With the vertex array unbound, the drawing cannot alter its attributes by accident;
    // resetState binds it again.
    glBindVertexArray(0);
    quad.custom->draw(viewport);
    resetState();
}

}  // namespace ozm
