/*
 * Turns request fields into form text or a JSON object, and lists of numbers into numbered fields.
 */
#include "server/requests/Fields.hpp"

#include <nlohmann/json.hpp>

namespace ozm {

std::string Field::text() const {
    const int* number = std::get_if<int>(&value);
    return number ? std::to_string(*number) : std::get<std::string>(value);
}

void appendNumbered(Fields& fields, std::string_view prefix, std::span<const int> numbers) {
    int position = 0;
    // With prefix PlayerID, the numbers 5 and 9 become PlayerID0 and PlayerID1.
    for (const int number : numbers)
        fields.emplace_back(std::string(prefix) + std::to_string(position++), number);
}

std::string toJson(const Fields& fields) {
    using Json = nlohmann::ordered_json;
    Json object = Json::object();
    for (const Field& field : fields) {
        // A repeated key overwrites the earlier value but keeps its place.
        std::visit([&](const auto& value) { object[field.key] = value; }, field.value);
    }
    constexpr int kCompact = -1;
    // Invalid UTF-8 is replaced, where the default handler would throw.
    return object.dump(kCompact, ' ', false, Json::error_handler_t::replace);
}

}  // namespace ozm
