/*
 * Carries SDL's events to the scene's input and the scene's editing state back to SDL. deliver
 * empties the event queue, turns positions and keys into the scene's own terms and then reports
 * the window's size. followFocus goes the other way, switching text input on or off and telling
 * SDL where the edited text is. Keys and typed text travel separately: letters arrive as text
 * events, and as keys only for shortcuts with Ctrl.
 */
#include "platform/device/WindowEvents.hpp"

#include <SDL.h>

#include <optional>

#include "platform/scene/Input.hpp"

namespace ozm {
namespace {

std::optional<Key> shortcutOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_a: return Key::SelectAll;
        case SDLK_c: return Key::Copy;
        case SDLK_x: return Key::Cut;
        case SDLK_v: return Key::Paste;
        default: return std::nullopt;
    }
}

std::optional<Key> keyOf(const SDL_Keysym& symbol) {
    if (symbol.sym >= SDLK_F1 && symbol.sym <= SDLK_F12) {
        // Relies on Key listing F1 to F12 in sequence, as SDL does: F3 is two past SDLK_F1, so it
        // becomes two past Key::F1.
        return static_cast<Key>(static_cast<int>(Key::F1) + symbol.sym - SDLK_F1);
    }
    switch (symbol.sym) {
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        default: return (symbol.mod & KMOD_CTRL) != 0 ? shortcutOf(symbol.sym) : std::nullopt;
    }
}

void postKey(const SDL_KeyboardEvent& event, Input& input) {
    const std::optional<Key> key = keyOf(event.keysym);
    // Only editing repeats: a held Escape must not run back through every screen.
    if (!key || (event.repeat != 0 && (!input.focus() || *key == Key::Enter))) return;
    input.post(KeyEvent{*key, event.state == SDL_PRESSED, (event.keysym.mod & KMOD_SHIFT) != 0});
}

/// Alt+Enter switches between the window and full screen, as on any desktop game; the game never hears it.
bool isFullScreenSwitch(const SDL_KeyboardEvent& event) {
    const SDL_Keycode code = event.keysym.sym;
    return (code == SDLK_RETURN || code == SDLK_KP_ENTER) && (event.keysym.mod & KMOD_ALT) != 0;
}

std::string readClipboard() {
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

}  // namespace

WindowEvents::WindowEvents(Window& window, Scene& scene) : m_window(window), m_scene(scene) {
    scene.input().readClipboard = readClipboard;
    scene.input().writeClipboard = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); };
}

bool WindowEvents::deliver() {
    Input& input = m_scene.input();
    bool isExposed = false;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        switch (event.type) {
            case SDL_QUIT: m_scene.requestQuit(); break;
            // Gathers over the whole queue, so a later window event cannot wipe out an earlier
            // exposure. The caller must then redraw even an unchanged scene.
            case SDL_WINDOWEVENT: isExposed |= event.window.event == SDL_WINDOWEVENT_EXPOSED; break;
            case SDL_MOUSEMOTION:
                input.post(PointerMoved{toScreenUnits(event.motion.x, event.motion.y)});
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) break;
                // Moves the pointer first, so that the press or release counts at its own position
                // and not at that of the last motion.
                input.post(PointerMoved{toScreenUnits(event.button.x, event.button.y)});
                input.post(PointerButton{event.button.state == SDL_PRESSED});
                break;
            // Folds both wheel axes into one: a step up gives 1, and a step to the right gives -1,
            // like a step down.
            case SDL_MOUSEWHEEL: input.post(WheelTurned{event.wheel.preciseY - event.wheel.preciseX}); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // The release of Enter is swallowed as well while Alt is held, and repeats do not
                // switch again.
                if (!isFullScreenSwitch(event.key)) {
                    postKey(event.key, input);
                } else if (event.key.state == SDL_PRESSED && event.key.repeat == 0) {
                    m_window.setFullScreen(!m_window.isFullScreen());
                }
                break;
            case SDL_TEXTINPUT: input.post(TextTyped{event.text.text}); break;
            case SDL_TEXTEDITING: input.post(TextComposed{event.edit.text}); break;
            default: break;
        }
    }
    // Read on each call instead of from resize events, so the scene has the current size from the
    // first frame on.
    const PixelSize size = m_window.pixelSize();
    m_scene.setWindowSize(size.width, size.height);
    return isExposed;
}

void WindowEvents::followFocus() {
    const Input& input = m_scene.input();
    const bool isEditing = input.focus() != nullptr;
    if (isEditing && input.textArea != m_textArea) {
        m_textArea = input.textArea;
        const PixelSize points = m_window.pointSize();
        // SDL wants the top left corner in points, and here that is the smallest x with the
        // largest y.
        const glm::ivec2 corner = pixelOf({m_textArea.min.x, m_textArea.max.y}, points);
        const glm::ivec2 size = m_textArea.size() * pixelsPerUnit(points);
        const SDL_Rect area{corner.x, corner.y, size.x, size.y};
        SDL_SetTextInputRect(&area);
    }
    // Calls SDL only when its state differs from the scene's, not in every frame.
    if (isEditing != (SDL_IsTextInputActive() == SDL_TRUE))
        isEditing ? SDL_StartTextInput() : SDL_StopTextInput();
}

Vec2 WindowEvents::toScreenUnits(int x, int y) const {
    // SDL reports the mouse in points, so the frame buffer's size would give wrong positions on a
    // dense display.
    return screenPointOf({x, y}, m_window.pointSize());
}

}  // namespace ozm
