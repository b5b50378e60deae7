#pragma once

namespace ozm {

/// The keys that the game knows. The last four stand for their Ctrl shortcuts.
enum class Key {
    Escape,
    Enter,
    Backspace,
    Delete,
    Left,
    Right,
    Home,
    End,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    SelectAll,
    Copy,
    Cut,
    Paste,
};

/// A held key repeats its `down` event.
struct KeyEvent {
    Key key;
    bool down = true;
    bool shift = false;
};

}  // namespace ozm
