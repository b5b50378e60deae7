/*
 * Translates between message ids, their names and the names of the scripts that answer them. One
 * table serves both directions, and it is generated from the same Messages.inc as the enum, so an
 * entry added there needs no change here.
 */
#include "protocol/eOzmMessage.hpp"

#include <algorithm>

namespace ozm {
namespace {

constexpr std::string_view kScriptSuffix = ".php";

struct NamedMessage {
    std::string_view name;
    eOzmMessage message;
};

constexpr NamedMessage kMessages[] = {
#define OZM_MESSAGE(name, id) {#name, eOzmMessage::name},
#include "protocol/Messages.inc"
#undef OZM_MESSAGE
};

}  // namespace

std::string messageName(eOzmMessage message) {
    const auto found = std::ranges::find(kMessages, message, &NamedMessage::message);
    if (found == std::end(kMessages)) return std::to_string(static_cast<int>(message));
    return std::string(found->name);
}

std::string scriptName(eOzmMessage message) {
    return messageName(message).append(kScriptSuffix);
}

std::optional<eOzmMessage> messageOfScript(std::string_view script) {
    if (!script.ends_with(kScriptSuffix)) return std::nullopt;
    script.remove_suffix(kScriptSuffix.size());
    const auto found = std::ranges::find(kMessages, script, &NamedMessage::name);
    // Notices have rows in the table too, but they are never requests, so a script name built from
    // a notice's name gives none.
    if (found == std::end(kMessages) || isNotice(found->message)) return std::nullopt;
    return found->message;
}

}  // namespace ozm
