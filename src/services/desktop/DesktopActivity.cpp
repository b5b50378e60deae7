/*
 * Carries out calls that arrive as a method name and a list of strings. Questions are answered
 * with a message that inNextFrame delivers to one of two bridge singletons, while addresses and
 * mails go to the Application service at once. A name that matches no branch does nothing and gets
 * no answer.
 */
#include "services/desktop/DesktopActivity.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "foundation/tables/BuildSettings.hpp"
#include "platform/device/Application.hpp"
#include "services/OzmAndroidManager.hpp"
#include "services/OzmKakaoManager.hpp"
#include "services/desktop/Identity.hpp"
#include "services/desktop/NextFrame.hpp"
#include "ui/Texts.hpp"

namespace ozm {
namespace {

constexpr const char* kNotLoggedInToKakao = R"({"Success": "1", "ErrorCode": "-501"})";

template <class Bridge>
void answer(std::string message, std::string text) {
    // Captures by value, because both strings must last until the next frame, after this call has
    // returned.
    inNextFrame([=] { Bridge::inst().receive(message, text); });
}

/// The "GB" of a locale such as "en_GB.UTF-8"; empty when the desktop names none.
std::string countryOfLocale() {
    // LC_ALL comes first, as it overrides LANG. A variable that is unset or has no underscore,
    // such as "C", falls through to the next.
    for (const char* variable : {"LC_ALL", "LANG"}) {
        const char* value = std::getenv(variable);
        const std::string_view locale = value ? value : "";
        const std::size_t separator = locale.find('_');
        if (separator == locale.npos) continue;
        const std::string_view country = locale.substr(separator + 1, 2);
        if (std::ranges::all_of(country, [](unsigned char letter) { return std::isalpha(letter); }))
            return std::string(country);
    }
    return {};
}

std::string percentEncoded(std::string_view text) {
    std::string encoded;
    for (const unsigned char byte : text) {
        // Escapes byte by byte, so a space becomes %20 and a line break %0A, and an & in the text
        // cannot end its field early.
        encoded +=
            std::isalnum(byte) ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
    }
    return encoded;
}

bool openAddress(const std::string& address) {
    const bool isOpen = Scene::current().service<Application>().openAddress(address);
    if (!isOpen) toast("cannotOpen");
    return isOpen;
}

bool composeMail(const std::string& recipient, const std::string& subject, const std::string& body) {
    return openAddress(fmt::format("mailto:{}?subject={}&body={}", recipient, percentEncoded(subject),
                                   percentEncoded(body)));
}

}  // namespace

void DesktopActivity::call(std::string_view method, const std::vector<std::string>& arguments) {
    if (method == "UUID") {
        answer<OzmAndroidManager>("AndroidUUID", keptUuid(kUuidFile));
    } else if (method == "PhoneInfo") {
        answer<OzmAndroidManager>(
            "AndroidPhoneInfo", R"({"DeviceID": "desktop", "NetworkCountry": ")" + countryOfLocale() + "\"}");
    } else if (method == "OpenWepSite" || method == "OpenActionView" || method == "OpenActionEdit") {
        openAddress(arguments.at(0));
    } else if (method == "OpenGMail") {
        // Arguments count by position, and at() throws std::out_of_range when the caller passes
        // too few.
        composeMail(arguments.at(0), arguments.at(1), arguments.at(2));
    } else if (method == "InviteKakaoLink") {
        // The recipient stays empty for the player to fill in. Argument 1 is the subject, and
        // argument 0 opens the body, above the store address.
        const bool isOpen =
            composeMail("", arguments.at(1), arguments.at(0) + "\n" + BuildSettings::shared().storeURL);
        // "0" says that the mail could be opened, not that it was sent.
        answer<OzmKakaoManager>("KakaoLink", isOpen ? "0" : "-1");
    } else if (method == "FriendsList") {
        answer<OzmKakaoManager>("KakaoFriendsList", kNotLoggedInToKakao);
    }
}

}  // namespace ozm
