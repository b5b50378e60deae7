/*
 * Packs tiles in rows on an off-screen colour and depth target, whose colour can then be sampled
 * as a texture. Tiles must be freed and reserved before drawing begins, because the scissor box
 * set for the clear spans just the area reserved by then.
 */
#include "platform/render/three/ActorSheet.hpp"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

namespace ozm::three {

ActorSheet::ActorSheet() {
    glGenTextures(1, &m_color);
    bindTexture();
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, kSize, kSize);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glGenRenderbuffers(1, &m_depth);
    glBindRenderbuffer(GL_RENDERBUFFER, m_depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, kSize, kSize);
    glGenFramebuffers(1, &m_frameBuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_frameBuffer);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_color, 0);
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_depth);
}

ActorSheet::~ActorSheet() {
    glDeleteFramebuffers(1, &m_frameBuffer);
    glDeleteRenderbuffers(1, &m_depth);
    glDeleteTextures(1, &m_color);
}

void ActorSheet::freeTiles() {
    m_row = {};
    m_usedWidth = 0;
}

float ActorSheet::magnificationFor(int width, int height) {
    // Counts at least one pixel, so that an empty actor does not divide by zero. 512 x 256 gives
    // the root of 4, thus 2; 1024 x 512 gives 1, and anything larger stays at 1.
    const auto pixels = static_cast<float>(std::max(width * height, 1));
    return std::clamp(std::sqrt(kMostTilePixels / pixels), 1.0f, kMostMagnification);
}

std::optional<Viewport> ActorSheet::reserve(int width, int height) {
    const float magnification = magnificationFor(width, height);
    width = static_cast<int>(std::ceil(static_cast<float>(width) * magnification));
    height = static_cast<int>(std::ceil(static_cast<float>(height) * magnification));
    // A tile that overruns the row starts a new one past the tallest tile so far. m_row changes
    // only once the tile is known to fit, so after a refusal a smaller one may still find room.
    const Viewport row = m_row.width + width <= kSize ? m_row : Viewport{0, m_row.y + m_row.height, 0, 0};
    if (width > kSize || row.y + height > kSize) return std::nullopt;

    m_row = {0, row.y, row.width + width, std::max(row.height, height)};
    m_usedWidth = std::max(m_usedWidth, m_row.width);
    return Viewport{row.width, row.y, width, height};
}

void ActorSheet::beginDrawing() const {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_frameBuffer);
    glScissor(0, 0, m_usedWidth, m_row.y + m_row.height);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void ActorSheet::bindTexture() const {
    glBindTexture(GL_TEXTURE_2D, m_color);
}

}  // namespace ozm::three
