#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/columns/RecordForm.hpp"
#include "protocol/eOzmServerErrorMessage.hpp"

namespace ozm {

/// A reply lacks something that its message must bring.
struct BadReply : std::out_of_range {
    using std::out_of_range::out_of_range;
};

/// An answer of the game server: the envelope, and the records under their keys.
class Reply {
public:
    /// None unless the body, from its first "{" on, is a JSON object with a message id.
    static std::optional<Reply> parse(std::string_view body);

    eOzmMessage message() const { return m_message; }
    /// "ResultNumber": 0 is success, a positive code a refusal, a negative one a failure of the server.
    int code() const { return number("ResultNumber"); }
    /// "Param", whose meaning depends on the message.
    int param() const { return number("Param"); }
    /// Throws BadReply unless both of these are there.
    void checkEnvelope() const {
        code();
        param();
    }
    eOzmServerErrorMessage error() const { return errorOf(message(), code()); }
    /// The same reply with the code of a failure of the server, which is what a reply that lacks what its
    /// message must bring amounts to.
    Reply asServerFault() const;

    /// Builds a record, a list, or (given the row type of a list) the list's first row. Throws BadReply when
    /// that is missing or short, except that a std::optional of one of these is none when it is missing.
    template <class T>
    T read() const {
        if constexpr (requires(T optional) { optional.has_value(); }) {
            return has<typename T::value_type>() ? T(read<typename T::value_type>()) : std::nullopt;
        } else if constexpr (requires { typename T::Column; }) {
            return T(firstRow(recordForm<typename T::Column>, columnCount<typename T::Column>));
        } else {
            using Row = typename T::value_type;
            const Rows& all = rows(recordForm<typename Row::Column>, columnCount<typename Row::Column>);
            return T(std::vector<Row>(all.begin(), all.end()));
        }
    }

private:
    class Parser;
    using Rows = std::vector<std::vector<std::string>>;

    /// What lies under one key: a plain value, an array of values (one row), or an array of rows.
    struct Entry {
        enum class Shape { Value, Empty, Row, List, Other };
        Shape shape = Shape::Value;
        std::string value;
        Rows rows;
    };

    template <class T>
    bool has() const {
        if constexpr (requires { typename T::Column; }) {
            const Entry* entry = find(recordForm<typename T::Column>.key);
            return entry && entry->shape != Entry::Shape::Empty;
        } else {
            return find(recordForm<typename T::value_type::Column>.key) != nullptr;
        }
    }

    const Entry* find(std::string_view key) const;
    int number(std::string_view key) const;
    const Rows& rows(RecordForm form, std::size_t columns) const;
    const std::vector<std::string>& firstRow(RecordForm form, std::size_t columns) const;

    eOzmMessage m_message{};
    std::map<std::string, Entry, std::less<>> m_entries;
};

}  // namespace ozm
