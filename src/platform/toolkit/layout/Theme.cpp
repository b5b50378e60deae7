/*
 * Collects named colours and styles from layout nodes and resolves them for other nodes. absorb()
 * fills both maps in document order, and resolves each entry against those taken in before it.
 * Lookups by find return an empty result for an unknown name, while color() and style() throw.
 */
#include "platform/toolkit/layout/Theme.hpp"

#include <algorithm>
#include <cctype>

#include "platform/base/Strings.hpp"
#include "platform/base/Utils.hpp"

namespace ozm {
namespace {

bool isHexColor(std::string_view text) {
    return (text.size() == 6 || text.size() == 8) &&
           std::ranges::all_of(text, [](unsigned char c) { return std::isxdigit(c) != 0; });
}

}  // namespace

void Theme::absorb(LayoutNode& node) {
    std::vector<LayoutNode> others;
    for (LayoutNode& child : node.children) {
        if (child.tag == "color") {
            // The value may itself name an earlier colour, as in "accent 40%"; a later one is not
            // known yet.
            const std::optional<Color> value = findColor(child.takeRequired("value"));
            if (!value) child.fail("this is no colour");
            if (!m_colors.emplace(child.takeRequired("name"), *value).second)
                child.fail("this colour exists already");
        } else if (child.tag == "style") {
            const std::string name = child.takeRequired("name");
            // The name is taken off before this, so it does not spread to the nodes that use the
            // style. A style is stored with the styles it names already merged in, so those must
            // come earlier.
            applyStyles(child);
            if (!m_styles.emplace(name, child).second) child.fail("the style " + name + " exists already");
        } else {
            others.push_back(std::move(child));
        }
    }
    node.children = std::move(others);
}

std::optional<Color> Theme::findColor(std::string_view text) const {
    // For "accent 40%" the blank is at 6 and the size is 10, so the base is "accent" and the
    // number is the 10 - 6 - 2 = 2 characters "40". The base ends at the first blank, so the
    // recursion goes one step deep.
    if (const std::size_t blank = text.find(' '); blank != text.npos && text.ends_with('%')) {
        const std::optional<Color> base = findColor(text.substr(0, blank));
        const std::optional<float> percent = parseFloat(text.substr(blank + 1, text.size() - blank - 2));
        return base && percent ? std::optional(base->faded(*percent / 100)) : std::nullopt;
    }
    // Names go before hex digits, so a colour named "facade" is found by its name.
    if (const auto named = m_colors.find(text); named != m_colors.end()) return named->second;
    return isHexColor(text) ? std::optional(Utils::HexToColor(text)) : std::nullopt;
}

Color Theme::color(std::string_view text) const {
    const std::optional<Color> found = findColor(text);
    if (!found) throw std::runtime_error("the theme has no colour " + std::string(text));
    return *found;
}

const LayoutNode* Theme::findStyle(std::string_view name) const {
    const auto match = m_styles.find(name);
    return match == m_styles.end() ? nullptr : &match->second;
}

const LayoutNode& Theme::style(std::string_view name) const {
    const LayoutNode* found = findStyle(name);
    if (!found) throw std::runtime_error("the theme has no style " + std::string(name));
    return *found;
}

// Later layers win: the style of the tag, then the named styles from left to right, then the
// node's own attributes. Each layer goes through overlay(), so a `size` in one also drops the
// width and height of those below.
void Theme::applyStyles(LayoutNode& node) const {
    LayoutNode styled;
    if (const LayoutNode* ofTag = findStyle(node.tag)) styled.overlay(*ofTag);
    for (const std::string& name : split(node.take("style").value_or(""), ' ')) {
        if (name.empty()) continue;
        if (!findStyle(name)) node.fail("the theme has no style " + name);
        styled.overlay(style(name));
    }
    styled.overlay(node);
    node.attributes = std::move(styled.attributes);
}

}  // namespace ozm
