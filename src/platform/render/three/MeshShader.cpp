/*
 * Links the program that draws meshes, and feeds it light and the values of each draw. One source
 * serves both kinds: the joint count placed ahead of it decides whether the skinning code exists.
 * Light stays in a program between draws, so it is set apart from the values of a draw, and for
 * each shader object separately.
 */
#include "platform/render/three/MeshShader.hpp"

#include <epoxy/gl.h>
#include <fmt/format.h>

#include <array>
#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>
#include <string>

#include "platform/render/three/Skeleton.hpp"

namespace ozm::three {
namespace {

// Skinning mixes two joint matrices: a share of 0.25 takes three quarters of the first. Normals
// use w = 0, so joints turn but do not shift them. A lit face pointing up gets the sky colour, one
// pointing down the ground colour, a sideways one half of each. The rim brightens faces seen
// edge-on: with edge 1 and facing.y 0.6 it is 1 * 1.0 * 0.5 = 0.5. Multiplying by alpha comes
// last, so the colour leaves premultiplied.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec3 jointBlend;
layout(location = 4) in vec3 normal;
uniform mat4 toClip, toWorld;
uniform vec4 tint, texturePart;
uniform vec3 towardsLamp, towardsCamera, lamp, sky, ground;
uniform bool lit;
out vec2 texel;
out vec4 shade;
#if JOINTS > 0
uniform mat4x3 joints[JOINTS];
#endif

void main() {
    vec3 place = position;
    vec3 facing = normal;
#if JOINTS > 0
    mat4x3 skin = joints[int(jointBlend.x)] * (1.0 - jointBlend.z) + joints[int(jointBlend.y)] * jointBlend.z;
    place = skin * vec4(position, 1.0);
    facing = skin * vec4(normal, 0.0);
#endif
    gl_Position = toClip * vec4(place, 1.0);
    texel = texturePart.xy + uv * texturePart.zw;
    shade = color * tint;
    if (lit) {
        facing = normalize(mat3(toWorld) * facing);
        float edge = 1.0 - abs(dot(facing, towardsCamera));
        float rim = edge * edge * max(facing.y + 0.4, 0.0) * 0.5;
        shade.rgb *= mix(ground, sky, facing.y * 0.5 + 0.5) + lamp * (max(dot(facing, towardsLamp), 0.0) + rim);
    }
    shade.rgb *= shade.a;
})";

constexpr const char* kFragmentShader = R"(
precision highp float;
uniform sampler2D picture;
in vec2 texel;
in vec4 shade;
out vec4 pixel;

void main() { pixel = texture(picture, texel) * shade; })";

void attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint link(std::size_t joints) {
    // The version directive has to come before everything else, so the define follows it and the
    // source comes last.
    const std::string head = fmt::format("#version 300 es\n#define JOINTS {}\n", joints);
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, head + kVertexShader);
    attach(program, GL_FRAGMENT_SHADER, head + kFragmentShader);
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;

    std::array<char, 1024> log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    throw std::runtime_error(fmt::format("The graphics driver refuses the 3D shader: {}", log.data()));
}

}  // namespace

MeshShader::MeshShader(Kind kind) : m_program(link(kind == Kind::Skinned ? kMaxJoints : 0)) {}

MeshShader::~MeshShader() {
    glDeleteProgram(m_program);
}

int MeshShader::uniform(const char* name) const {
    // Gives -1 for a uniform that the linked program does not use, and OpenGL ignores values set
    // at -1.
    return glGetUniformLocation(m_program, name);
}

void MeshShader::setLight(const Lighting& lighting, Vec3 towardsCamera) const {
    const auto setColor = [&](const char* name, Color color) {
        glUniform3f(uniform(name), color.r, color.g, color.b);
    };
    glUseProgram(m_program);
    glUniform3fv(uniform("towardsLamp"), 1, glm::value_ptr(glm::normalize(lighting.towardsLamp)));
    // Unlike the lamp's direction, this one is passed on as it is, so it must already have length
    // one.
    glUniform3fv(uniform("towardsCamera"), 1, glm::value_ptr(towardsCamera));
    setColor("lamp", lighting.lamp);
    setColor("sky", lighting.sky);
    setColor("ground", lighting.ground);
}

void MeshShader::use(const MeshDraw& draw, const glm::mat4& worldToClip, Vec2 textureScale) const {
    const Material& material = draw.material;
    glUseProgram(m_program);
    glUniformMatrix4fv(m_toClip, 1, GL_FALSE, glm::value_ptr(worldToClip * draw.toWorld));
    glUniformMatrix4fv(m_toWorld, 1, GL_FALSE, glm::value_ptr(draw.toWorld));
    glUniform4f(m_tint, material.tint.r, material.tint.g, material.tint.b, material.tint.a);
    glUniform1i(m_lit, material.lit);
    glUniform4f(m_texturePart, material.textureOffset.x, material.textureOffset.y, textureScale.x,
                textureScale.y);
    if (draw.joints.empty()) return;

    // Copied into one block of 4x3 matrices, as the upload reads twelve floats for each. The
    // return above also ensures that there is a first matrix to point to.
    const std::vector<glm::mat4x3> joints(draw.joints.begin(), draw.joints.end());
    glUniformMatrix4x3fv(m_joints, joints.size(), GL_FALSE, glm::value_ptr(joints.front()));
}

}  // namespace ozm::three
