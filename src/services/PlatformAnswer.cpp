/*
 * Flattens JSON text into string maps. The list parser turns each array entry back into text and
 * hands it to the object parser, so entries that are not objects are skipped.
 */
#include "services/PlatformAnswer.hpp"

#include <nlohmann/json.hpp>

namespace ozm {

std::optional<PlatformAnswer> parsePlatformAnswer(const std::string& json) {
    const auto object = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
    if (!object.is_object()) return std::nullopt;

    PlatformAnswer answer;
    for (const auto& [key, value] : object.items()) {
        // A string loses its quotes and anything else keeps its JSON spelling: 5 becomes "5" and
        // null becomes "null".
        answer[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return answer;
}

std::vector<PlatformAnswer> parsePlatformList(const std::string& json) {
    const auto array = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
    std::vector<PlatformAnswer> answers;
    if (!array.is_array()) return answers;

    for (const auto& entry : array) {
        if (const auto answer = parsePlatformAnswer(entry.dump())) answers.push_back(*answer);
    }
    return answers;
}

}  // namespace ozm
