/*
 * Turns a server's JSON answer into entries of text under their keys and hands them out with
 * checks. Reply::parse runs the Parser, which tracks its nesting depth to tell a plain value from
 * one row or a list of rows, and then requires a message id. Numbers and record shapes are checked
 * only when asked for, by number, rows and firstRow, which throw BadReply; so a parsed reply may
 * still lack what its message needs.
 */
#include "server/Reply.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/base/Strings.hpp"

namespace ozm {
namespace {

/// A failure of the server that the client has found in the reply itself.
constexpr int kDamagedReplyCode = -1;

}  // namespace

/// Takes the values straight from the JSON reader: a club's cards are too many to build a tree of first.
class Reply::Parser final : public nlohmann::json::json_sax_t {
public:
    explicit Parser(Reply& reply) : m_reply(reply) {}

    bool null() override { return add(""); }
    bool boolean(bool value) override { return add(value ? "true" : "false"); }
    bool number_integer(number_integer_t value) override { return add(std::to_string(value)); }
    bool number_unsigned(number_unsigned_t value) override { return add(std::to_string(value)); }
    // Keeps the number as it was written, so 1.50 stays "1.50" and nothing is lost to rounding.
    bool number_float(number_float_t, const std::string& text) override { return add(text); }
    bool string(std::string& text) override { return add(text); }
    bool binary(binary_t&) override { return false; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override {
        return false;
    }

    bool key(std::string& name) override {
        // Only names in the outermost object become entries. A repeated name starts afresh, so the
        // last one wins. The pointer stays good because a std::map does not move its elements.
        if (m_depth == kEnvelope) m_entry = &(m_reply.m_entries[name] = {});
        return true;
    }

    bool start_object(std::size_t) override {
        if (++m_depth > kEnvelope) m_entry->shape = Shape::Other;
        return true;
    }

    bool start_array(std::size_t) override {
        ++m_depth;
        if (m_depth == kEntry) {
            // Provisional: [] stays Empty, the first value makes it a Row, as in [1,2], and the
            // first inner array makes it a List, as in [[1,2],[3,4]].
            m_entry->shape = Shape::Empty;
        } else if (m_depth == kRow && becomes(Shape::List)) {
            // The new row is added before front() is read, so the first row finds itself there and
            // reserves nothing; later rows reserve the first one's length.
            m_entry->rows.emplace_back().reserve(m_entry->rows.front().size());
        } else {
            m_entry->shape = Shape::Other;
        }
        return true;
    }

    bool end_object() override { return leave(); }
    bool end_array() override { return leave(); }

private:
    using Shape = Entry::Shape;
    enum Depth { kEnvelope = 1, kEntry, kRow };

    bool leave() {
        --m_depth;
        return true;
    }

    /// An array's first element settles its shape; one that then mixes values and rows is no record.
    bool becomes(Shape shape) {
        const bool fits = m_entry->shape == Shape::Empty || m_entry->shape == shape;
        // Other matches neither Row nor List, so once an entry is marked so it stays so, and add
        // drops its further values.
        m_entry->shape = fits ? shape : Shape::Other;
        return fits;
    }

    bool add(std::string text) {
        if (m_depth == kEnvelope) {
            m_entry->value = std::move(text);
        } else if (becomes(m_depth == kEntry ? Shape::Row : Shape::List)) {
            // Values straight in the entry's array share one row, opened here by the first of
            // them. In a list start_array has already opened the row.
            if (m_entry->rows.empty()) m_entry->rows.emplace_back();
            m_entry->rows.back().push_back(std::move(text));
        }
        return true;
    }

    Reply& m_reply;
    Entry* m_entry = nullptr;
    int m_depth = 0;
};

std::optional<Reply> Reply::parse(std::string_view body) {
    // Whatever the server prints before the first brace is skipped; text after the object still
    // makes the parse fail.
    const std::size_t start = body.find('{');
    if (start == std::string_view::npos) return std::nullopt;

    Reply reply;
    Parser parser(reply);
    if (!nlohmann::json::sax_parse(body.substr(start), &parser)) return std::nullopt;

    const Entry* message = reply.find("Message");
    const std::optional<int> id = message ? parseInt(message->value) : std::nullopt;
    if (!id) return std::nullopt;
    reply.m_message = static_cast<eOzmMessage>(*id);
    return reply;
}

Reply Reply::asServerFault() const {
    Reply fault = *this;
    // Only the code changes, so the message and "Param" still lead to the same handling. The entry
    // is created if the reply had none.
    fault.m_entries["ResultNumber"].value = std::to_string(kDamagedReplyCode);
    return fault;
}

const Reply::Entry* Reply::find(std::string_view key) const {
    const auto found = m_entries.find(key);
    return found == m_entries.end() ? nullptr : &found->second;
}

int Reply::number(std::string_view key) const {
    const Entry* entry = find(key);
    const std::optional<int> value = entry ? parseInt(entry->value) : std::nullopt;
    if (!value) throw BadReply(fmt::format("no number under \"{}\"", key));
    return *value;
}

const Reply::Rows& Reply::rows(RecordForm form, std::size_t columns) const {
    const Entry* entry = find(form.key);
    const Entry::Shape expected = form.isList ? Entry::Shape::List : Entry::Shape::Row;
    // An empty array fits either form, since [] does not show whether values or rows were meant.
    if (!entry || (entry->shape != expected && entry->shape != Entry::Shape::Empty)) {
        throw BadReply(fmt::format("no record under \"{}\"", form.key));
    }
    if (std::ranges::any_of(entry->rows, [&](const auto& row) { return row.size() < columns; })) {
        throw BadReply(fmt::format("a row under \"{}\" has fewer than {} values", form.key, columns));
    }
    return entry->rows;
}

const std::vector<std::string>& Reply::firstRow(RecordForm form, std::size_t columns) const {
    const Rows& all = rows(form, columns);
    // rows() lets an empty array through, so it has to be refused here before front() is called on
    // it.
    if (all.empty()) throw BadReply(fmt::format("no row under \"{}\"", form.key));
    return all.front();
}

}  // namespace ozm
