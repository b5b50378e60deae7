/*
 * Turns a form or a JSON object into named fields that may hold a number, a text or both. Building
 * them tolerates values of the wrong kind; it is the reading through `integer` or `text` that
 * throws a Refusal naming the field.
 */
#include "localserver/core/Fields.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "localserver/core/Refusal.hpp"
#include "platform/base/Strings.hpp"
#include "platform/base/Utf8.hpp"

namespace ozm::local {
namespace {

// The byte is unsigned so that those of a multi-byte character, from 0x80 up, do not turn negative
// and pass for control characters.
bool isControl(unsigned char byte) {
    return (byte < ' ' && byte != '\n') || byte == '\x7F';
}

Refusal badField(std::string_view key, std::string_view fault) {
    return Refusal::badRequest(fmt::format("the field {} {}", key, fault));
}

}  // namespace

Fields Fields::ofForm(const Form& form) {
    Fields fields;
    // The text `12` can then be read as a number or as text, but `abc` only as text.
    for (const auto& [key, text] : form) fields.m_fields[key] = {parseInt(text), text};
    return fields;
}

Fields Fields::ofJson(std::string_view text) {
    // With exceptions off, broken JSON gives a discarded value, which is no object either.
    const auto object = nlohmann::json::parse(text, nullptr, false);
    if (!object.is_object()) throw badField("Data", "is no JSON object");

    Fields fields;
    for (const auto& [key, value] : object.items()) {
        Field& field = fields.m_fields[key];
        // A fraction, a boolean, null or a nested value leaves a field that `has` finds but that
        // neither `integer` nor `text` accepts.
        if (value.is_number_integer()) field.number = parseInt(value.dump());
        if (value.is_string()) field.text = value.get<std::string>();
    }
    return fields;
}

const Fields::Field& Fields::field(std::string_view key) const {
    const auto found = m_fields.find(key);
    if (found == m_fields.end()) throw badField(key, "is missing");
    return found->second;
}

int Fields::integer(std::string_view key, int low, int high) const {
    const std::optional<int>& number = field(key).number;
    if (!number) throw badField(key, "is no 32-bit integer");
    if (*number < low || *number > high) throw badField(key, "is out of bounds");
    return *number;
}

std::vector<int> Fields::integers(std::string_view prefix, int count) const {
    std::vector<int> numbers;
    // The prefix `Slot` with a count of 3 reads Slot0, Slot1 and Slot2, and the first bad one
    // refuses the request.
    for (int i = 0; i < count; ++i) numbers.push_back(integer(fmt::format("{}{}", prefix, i)));
    return numbers;
}

std::string Fields::text(std::string_view key, std::size_t maxLength) const {
    const std::optional<std::string>& text = field(key).text;
    if (!text || utf8::repaired(*text) != *text || std::ranges::any_of(*text, isControl)) {
        throw badField(key, "is no plain text");
    }
    if (utf8::length(*text) > maxLength) throw badField(key, "is too long");
    return *text;
}

}  // namespace ozm::local
