#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace ozm::local {

template <class T>
concept Whole = std::is_integral_v<T> || std::is_enum_v<T>;

/// One cell: of a reply row, of a database result, or bound to a statement.
class Value {
public:
    using Content = std::variant<std::int64_t, double, std::string>;

    Value() = default;
    Value(Whole auto number) : m_content(static_cast<std::int64_t>(number)) {}
    Value(std::floating_point auto number) : m_content(static_cast<double>(number)) {}
    Value(std::string text) : m_content(std::move(text)) {}
    Value(std::string_view text) : m_content(std::string(text)) {}
    Value(const char* text) : m_content(std::string(text)) {}

    /// The value as a whole number, an enumeration, a real number or a text. A text that is no number is 0.
    template <class T>
    T as() const {
        if constexpr (Whole<T>) {
            return static_cast<T>(whole());
        } else if constexpr (std::floating_point<T>) {
            return static_cast<T>(real());
        } else {
            return text();
        }
    }

    int integer() const { return as<int>(); }
    std::string text() const;
    const Content& content() const { return m_content; }

private:
    std::int64_t whole() const;
    double real() const;

    Content m_content;
};

}  // namespace ozm::local
