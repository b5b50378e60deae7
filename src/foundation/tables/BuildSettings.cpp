/*
 * Turns the JSON text of the configuration into a BuildSettings, or throws at the first setting it
 * cannot accept. shared() keeps one parsed result for the process, while parse() works on any text
 * given to it.
 */
#include "foundation/tables/BuildSettings.hpp"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/base/Resources.hpp"

namespace ozm {
namespace {

[[noreturn]] void refuse(const std::string& reason) {
    throw std::runtime_error("assets/config.json: " + reason);
}

// Only the type is checked, so an empty text passes.
std::string textOf(const nlohmann::json& settings, const std::string& key) {
    const auto found = settings.find(key);
    if (found == settings.end() || !found->is_string()) refuse('"' + key + "\" must be a text");
    return *found;
}

}  // namespace

const BuildSettings& BuildSettings::shared() {
    // A file that cannot be read becomes an empty text, which parse() refuses like broken JSON. If
    // that throws, the static stays unset and the next call tries again.
    static const BuildSettings settings = parse(Resources::read("config.json").value_or(""));
    return settings;
}

BuildSettings BuildSettings::parse(std::string_view json) {
    // With exceptions off, a syntax error yields a discarded value, which the object test below
    // catches too.
    const auto settings = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
    if (!settings.is_object()) refuse("it is missing, or is not a JSON object");
    const std::optional<CipherVector> vector = parseCipherVector(textOf(settings, "cipherIV"));
    if (!vector) refuse("\"cipherIV\" must be 32 hexadecimal digits");

    return {
        .version = textOf(settings, "version"),
        .globalURL = textOf(settings, "globalURL"),
        .kakaoURL = textOf(settings, "kakaoURL"),
        .qaExternalURL = textOf(settings, "qaExternalURL"),
        .qaInternalURL = textOf(settings, "qaInternalURL"),
        .cipherIV = *vector,
        .adUnitId = textOf(settings, "adUnitId"),
        .kakaoLinkTemplate = textOf(settings, "kakaoLinkTemplate"),
        .supportMail = textOf(settings, "supportMail"),
        .storeURL = textOf(settings, "storeURL"),
    };
}

}  // namespace ozm
