/*
 * Turns the text of an element's attributes into typed fields, and finds attributes that nothing
 * asked for. The read templates fetch a text through take, which ticks it off in m_read, and then
 * call the parse overload for the field's type. A parse that returns false ends in failValue,
 * which reports both the text and the attribute's name. requireAllRead belongs after the last
 * read, since whatever is still unticked by then counts as a fault.
 */
#include "platform/toolkit/layout/Attributes.hpp"

#include "platform/base/Format.hpp"
#include "platform/base/Strings.hpp"
#include "platform/toolkit/layout/Theme.hpp"

namespace ozm {
namespace {

// An empty value leaves the field untouched and yields false, which the parse overloads pass on as
// a refusal.
template <class T>
bool assign(T& field, const std::optional<T>& value) {
    if (value) field = *value;
    return value.has_value();
}

/// Empty when one of the words is no number.
std::vector<float> numbers(const std::string& text) {
    std::vector<float> values;
    for (const std::string& word : split(text, ' ')) {
        // emplace_back adds a 0 that assign then overwrites. One bad word discards the whole list,
        // so "4 x" gives an empty list and not {4}.
        if (!assign(values.emplace_back(), parseFloat(word))) return {};
    }
    return values;
}

}  // namespace

// Keeps references to both arguments, so they must outlive this object. m_read holds one flag per
// attribute by position, so the node's attributes must not be added to, removed or reordered
// meanwhile.
Attributes::Attributes(const LayoutNode& node, const Theme& theme)
    : m_node(node), m_theme(theme), m_read(node.attributes.size()) {}

void Attributes::requireAllRead() const {
    for (std::size_t i = 0; i < m_read.size(); ++i) {
        if (!m_read[i]) fail(formatText("<{0}> has no attribute {1}", m_node.tag, m_node.attributes[i].name));
    }
}

// Returns a pointer into the node, or null if the attribute is absent. Only the first of two
// attributes with the same name is ticked, so requireAllRead reports the second.
const std::string* Attributes::take(std::string_view name) {
    for (std::size_t i = 0; i < m_read.size(); ++i) {
        if (m_node.attributes[i].name != name) continue;
        m_read[i] = true;
        return &m_node.attributes[i].value;
    }
    return nullptr;
}

void Attributes::failValue(std::string_view name, const std::string& text) const {
    fail(formatText("\"{0}\" is no value for {1}", text, name));
}

bool Attributes::parse(const std::string& text, std::string& field) {
    field = text;
    return true;
}

bool Attributes::parse(const std::string& text, std::vector<std::string>& field) {
    field = split(text, ' ');
    // Empty words go, so that surplus blanks do not add entries.
    std::erase(field, "");
    return true;
}

bool Attributes::parse(const std::string& text, bool& field) {
    return choose(text, field, {{"true", true}, {"false", false}});
}

bool Attributes::parse(const std::string& text, int& field) {
    return assign(field, parseInt(text));
}

bool Attributes::parse(const std::string& text, float& field) {
    return assign(field, parseFloat(text));
}

bool Attributes::parse(const std::string& text, Vec2& field) {
    const std::vector<float> values = numbers(text);
    if (values.empty() || values.size() > 2) return false;
    // With one number, front and back are the same element: "4" gives {4, 4}, and "4 8" gives {4,
    // 8}.
    field = {values.front(), values.back()};
    return true;
}

bool Attributes::parse(const std::string& text, Color& field) {
    return assign(field, m_theme.findColor(text));
}

bool Attributes::parse(const std::string& text, Length& field) {
    using enum Length::Kind;
    // choose sets only the kind, so this reset keeps an earlier value from staying beside the new
    // kind.
    field = {};
    if (choose(text, field.kind, {{"auto", Auto}, {"fit", Fit}, {"fill", Fill}})) return true;

    const bool isShare = text.ends_with('%');
    // "50%" loses its sign and becomes a Share of 0.5, while "50" becomes 50 units.
    const std::optional<float> number = parseFloat(isShare ? text.substr(0, text.size() - 1) : text);
    if (number) field = isShare ? Length{Share, *number / 100} : Length::units(*number);
    return number.has_value();
}

bool Attributes::parse(const std::string& text, Edges& field) {
    const std::vector<float> values = numbers(text);
    // "8" gives 8 on each side; "4 8" gives 4 above and below, and 8 left and right. Three numbers
    // are refused.
    switch (values.size()) {
        case 1:
        case 2: field = {values.front(), values.back(), values.front(), values.back()}; return true;
        case 4: field = {values[0], values[1], values[2], values[3]}; return true;
        default: return false;
    }
}

// Each pair holds the horizontal alignment first and the vertical one second, so "top" is centred
// across and starts at the top.
bool Attributes::parse(const std::string& text, Anchor& field) {
    using enum Align;
    return choose(text, field,
                  {
                      {"top-left", {Start, Start}},
                      {"top", {Centre, Start}},
                      {"top-right", {End, Start}},
                      {"left", {Start, Centre}},
                      {"center", {Centre, Centre}},
                      {"right", {End, Centre}},
                      {"bottom-left", {Start, End}},
                      {"bottom", {Centre, End}},
                      {"bottom-right", {End, End}},
                      {"fill", {Stretch, Stretch}},
                  });
}

// One type serves both axes, so "start", "left" and "top" give the same value, whichever axis the
// field is for.
bool Attributes::parse(const std::string& text, Align& field) {
    using enum Align;
    return choose(text, field,
                  {{"start", Start},
                   {"left", Start},
                   {"top", Start},
                   {"center", Centre},
                   {"end", End},
                   {"right", End},
                   {"bottom", End},
                   {"stretch", Stretch}});
}

bool Attributes::parse(const std::string& text, Justify& field) {
    using enum Justify;
    return choose(text, field, {{"start", Start}, {"center", Centre}, {"end", End}, {"between", Between}});
}

bool Attributes::parse(const std::string& text, Flow& field) {
    return choose(text, field, {{"stack", Flow::Stack}, {"row", Flow::Row}, {"column", Flow::Column}});
}

bool Attributes::parse(const std::string& text, Layer& field) {
    using enum Layer;
    return choose(text, field,
                  {{"background", Background},
                   {"world", World},
                   {"screen", Screen},
                   {"bars", Bars},
                   {"popups", Popups},
                   {"menus", Menus},
                   {"dragged", Dragged},
                   {"reveals", Reveals},
                   {"tutorial", Tutorial},
                   {"loading", Loading},
                   {"messageBox", MessageBox},
                   {"toasts", Toasts},
                   {"pointer", Pointer}});
}

bool Attributes::parse(const std::string& text, Action& field) {
    // Any text is accepted here. The copy in m_messages is what messages() hands out later, in the
    // order of reading and with repeats.
    field.message = m_messages.emplace_back(text);
    return true;
}

}  // namespace ozm
