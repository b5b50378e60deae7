/*
 * Passes web and mail addresses to the opener given at construction, and flashes the window to get
 * attention.
 */
#include "platform/device/Application.hpp"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "platform/base/Strings.hpp"
#include "platform/base/Utils.hpp"

namespace ozm {
namespace {

bool isWebOrMail(const std::string& address) {
    // The prefixes are compared exactly, in lower case. A control character anywhere, such as a
    // line break, rules the address out.
    const bool hasControls = std::ranges::any_of(address, [](unsigned char c) { return std::iscntrl(c); });
    return !hasControls && (address.starts_with("http://") || address.starts_with("https://") ||
                            address.starts_with("mailto:"));
}

}  // namespace

bool Application::openAddress(const std::string& address) {
    // Spaces are encoded only after the check, so the opener receives an address without any.
    if (isWebOrMail(address)) return m_opener(replaceAll(address, " ", "%20"));

    Utils::LogWarning("Application", "Refused to open an address that is neither a web page nor a mail.");
    return false;
}

void Application::vibrate() {
    // Does nothing when no OpenGL context is current on this thread.
    if (SDL_Window* window = SDL_GL_GetCurrentWindow()) SDL_FlashWindow(window, SDL_FLASH_BRIEFLY);
}

bool openOnDesktop(const std::string& address) {
    return SDL_OpenURL(address.c_str()) == 0;
}

}  // namespace ozm
