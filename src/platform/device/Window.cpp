/*
 * Opens an SDL window with an OpenGL ES 3 context, either on the desktop or offscreen. Video
 * starts SDL's video system first, and being the first member it is also shut down last, after the
 * context and the window. The constructor may open the window twice, because the sample count must
 * be chosen before creation but depends on what the first context reveals. The remaining methods
 * query or change the window that was kept.
 */
#include "platform/device/Window.hpp"

#include <SDL.h>

#include <cstdlib>
#include <stdexcept>
#include <string_view>

#ifdef __SANITIZE_ADDRESS__
// Keeps the graphics driver loaded. Once it is unloaded, its caches count as leaks of a module without a
// name.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
#endif

namespace ozm {
namespace {

constexpr int kGlesVersion = 3;
constexpr int kChannelBits = 8;
constexpr int kDepthBits = 24;
constexpr int kSamplesOnGpu = 4;
constexpr PixelSize kSmallestWindow{640, 360};

// SDL can start successfully on a driver that shows nothing, so success alone does not prove that
// the player will see a window.
bool hasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy";
}

// SDL reads these attributes when it creates a window and its context, so they must be set before
// both.
void requestFrameBuffer(int samples) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kGlesVersion);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, kChannelBits);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
}

}  // namespace

Window::Video::Video(WindowKind kind) {
    const bool isOffscreen = kind == WindowKind::Offscreen;
    if (isOffscreen) {
        // The override priority makes this win over a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!std::getenv("WAYLAND_DISPLAY")) {
        // Looking for Wayland in vain prints an error of its own.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");

    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        if (isOffscreen || hasDisplay()) return;
        // A constructor that throws gets no destructor call, so the video system is closed here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    throw std::runtime_error("There is no display to open the game's window on.");
}

Window::Video::~Video() {
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(WindowKind kind, PixelSize size, const std::string& title)
    : m_video(kind), m_window(nullptr, SDL_DestroyWindow), m_context(nullptr, SDL_GL_DeleteContext) {
    // The first try is without multisampling, and its context tells whether a GPU does the
    // drawing.
    bool isOpen = open(size, title, 0);
    // Multisampling nearly halves the frame rate without a GPU, and only a context can tell if there is one.
    if (isOpen && kind == WindowKind::Desktop && !isSoftwareRenderer()) {
        // This replaces the window just opened. If no multisampled frame buffer is to be had, the
        // plain one is opened again.
        isOpen = open(size, title, kSamplesOnGpu) || open(size, title, 0);
    }
    if (!isOpen) {
        throw std::runtime_error(std::string("The game needs OpenGL ES 3, which did not start: ") +
                                 SDL_GetError());
    }
    if (kind == WindowKind::Offscreen) return;

    SDL_SetWindowMinimumSize(m_window.get(), kSmallestWindow.width, kSmallestWindow.height);
    SDL_GL_SetSwapInterval(1);
    SDL_ShowWindow(m_window.get());
}

// Drops the context before the window it was made for, then builds both anew. The window starts
// hidden, so one that is soon replaced does not flash up on the screen.
bool Window::open(PixelSize size, const std::string& title, int samples) {
    m_context.reset();
    m_window.reset();
    requestFrameBuffer(samples);
    m_window.reset(SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (m_window) m_context.reset(SDL_GL_CreateContext(m_window.get()));
    return m_context != nullptr;
}

PixelSize Window::pixelSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(m_window.get(), &size.width, &size.height);
    return size;
}

PixelSize Window::pointSize() const {
    PixelSize size;
    SDL_GetWindowSize(m_window.get(), &size.width, &size.height);
    return size;
}

bool Window::isMinimised() const {
    return (SDL_GetWindowFlags(m_window.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

bool Window::isFullScreen() const {
    // SDL_WINDOW_FULLSCREEN_DESKTOP includes this bit, so the test also recognises the mode that
    // setFullScreen uses.
    return (SDL_GetWindowFlags(m_window.get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::setFullScreen(bool isFull) {
    // Without this, asking for full screen twice would store the full-screen size as the one to
    // return to.
    if (isFull == isFullScreen()) return;
    if (isFull) m_windowedSize = pointSize();
    SDL_SetWindowFullscreen(m_window.get(), isFull ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Without a window manager nobody gives the window its old size back.
    if (!isFull) SDL_SetWindowSize(m_window.get(), m_windowedSize.width, m_windowedSize.height);
}

void Window::setIcon(const Bitmap& icon) {
    constexpr int kPixelBytes = sizeof(icon.pixels[0]);
    // The surface borrows the icon's pixels, and SDL_SetWindowIcon makes its own copy, so surface
    // and icon may both go afterwards. A row of 32 pixels at 4 bytes each gives a pitch of 128.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(icon.pixels.data()), icon.width, icon.height, kPixelBytes * kChannelBits,
        icon.width * kPixelBytes, SDL_PIXELFORMAT_ARGB8888);
    SDL_SetWindowIcon(m_window.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::present() {
    SDL_GL_SwapWindow(m_window.get());
}

}  // namespace ozm
