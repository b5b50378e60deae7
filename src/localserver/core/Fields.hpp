#pragma once

#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ozm::local {

using Form = std::map<std::string, std::string, std::less<>>;

/// What a request says. Reading a field that is missing, of another type or out of bounds refuses the
/// request.
class Fields {
public:
    Fields() = default;
    static Fields ofForm(const Form& form);
    static Fields ofJson(std::string_view text);

    bool has(std::string_view key) const { return m_fields.contains(key); }

    int integer(std::string_view key, int low = 0, int high = std::numeric_limits<int>::max()) const;
    bool flag(std::string_view key) const { return integer(key, 0, 1) == 1; }
    /// The fields `<prefix>0` to `<prefix><count - 1>`, none of them negative.
    std::vector<int> integers(std::string_view prefix, int count) const;

    template <class Enum>
    Enum choice(std::string_view key, Enum first, Enum last) const {
        return static_cast<Enum>(integer(key, static_cast<int>(first), static_cast<int>(last)));
    }

    /// Valid UTF-8 of at most that many characters, with no control character but the line break.
    std::string text(std::string_view key, std::size_t maxLength) const;

private:
    struct Field {
        std::optional<int> number;
        std::optional<std::string> text;
    };

    const Field& field(std::string_view key) const;

    std::map<std::string, Field, std::less<>> m_fields;
};

}  // namespace ozm::local
