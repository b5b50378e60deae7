#pragma once

#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace ozm {

/// One parameter of a request: a number (or a member of an enumeration), or a text.
struct Field {
    Field(std::string key, int number) : key(std::move(key)), value(number) {}
    Field(std::string key, std::string_view text) : key(std::move(key)), value(std::string(text)) {}
    template <class Enumeration>
    requires std::is_enum_v<Enumeration> Field(std::string key, Enumeration member)
        : Field(std::move(key), static_cast<int>(member)) {}

    /// The value as a form carries it.
    std::string text() const;

    std::string key;
    std::variant<int, std::string> value;
};

/// Parameters keep the order in which they are given.
using Fields = std::vector<Field>;

/// Appends one field for each number, named `prefix` + its position from 0.
void appendNumbered(Fields& fields, std::string_view prefix, std::span<const int> numbers);
/// The fields as one compact JSON object.
std::string toJson(const Fields& fields);

}  // namespace ozm
