#include "localserver/core/Reply.hpp"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace ozm::local {
namespace {

// A club's cards are some 17,000 cells, nearly all numbers. Building a JSON document of them would take
// longer than the rest of the request, so only texts go through the library.
void writeCell(std::string& out, const Value& cell) {
    if (const auto* number = std::get_if<std::int64_t>(&cell.content())) {
        const fmt::format_int digits(*number);
        out.append(1, '"').append(digits.data(), digits.size()).append(1, '"');
    } else {
        out += nlohmann::json(cell.text()).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
}

void writeArray(std::string& out, const auto& elements, auto writeElement) {
    out += '[';
    for (const auto& element : elements) {
        if (&element != elements.data()) out += ',';
        writeElement(out, element);
    }
    out += ']';
}

void writeRow(std::string& out, const std::vector<Value>& cells) {
    writeArray(out, cells, writeCell);
}

}  // namespace

std::string Reply::text(eOzmMessage message, int resultCode) const {
    std::string out = fmt::format(R"({{"Message":{},"ResultNumber":{},"Param":{})", static_cast<int>(message),
                                  resultCode, m_param);
    for (const auto& [key, record] : m_records) {
        out += fmt::format(R"(,"{}":)", key);
        if (record.isList) {
            writeArray(out, record.rows, writeRow);
        } else {
            writeRow(out, record.rows.front());
        }
    }
    out += '}';
    return out;
}

}  // namespace ozm::local
