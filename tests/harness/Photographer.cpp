/*
 * Renders draw lists into an offscreen framebuffer and reads the pixels back, keeping its buffers
 * while the size stays the same.
 */
#include "harness/Photographer.hpp"

#include <epoxy/gl.h>

namespace ozm {

Photographer::Photographer() : m_window(WindowKind::Offscreen, {1, 1}) {
    glGenFramebuffers(1, &m_frameBuffer);
    glGenRenderbuffers(1, &m_colorBuffer);
    glGenRenderbuffers(1, &m_depthBuffer);
}

Bitmap Photographer::picture(const DrawList& items, PixelSize size) {
    // Binding comes first, as `makeFrameBuffer` attaches its buffers to whichever framebuffer is
    // bound.
    glBindFramebuffer(GL_FRAMEBUFFER, m_frameBuffer);
    if (size != m_size) makeFrameBuffer(size);
    m_renderer.draw(items, size);
    return readFrame(size);
}

void Photographer::makeFrameBuffer(PixelSize size) {
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        // New storage replaces the old under the same buffer name, so a change of size creates no
        // further buffers.
        glRenderbufferStorage(GL_RENDERBUFFER, format, size.width, size.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(m_colorBuffer, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(m_depthBuffer, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    m_size = size;
}

}  // namespace ozm
