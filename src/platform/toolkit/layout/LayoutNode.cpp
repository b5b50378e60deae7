/*
 * Turns layout XML into a tree of LayoutNode values and edits their attributes. parse() loads the
 * text with pugixml and convert() copies it element by element, so the tree needs neither the
 * document nor the text afterwards. The editing methods build on take(), which keeps each
 * attribute name unique within a node.
 */
#include "platform/toolkit/layout/LayoutNode.hpp"

#include <algorithm>
#include <pugixml.hpp>

namespace ozm {
namespace {

struct Source {
    const std::string& xml;
    const std::string& file;

    std::string where(std::ptrdiff_t offset) const {
        const auto end = xml.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(xml));
        return file + ":" + std::to_string(std::count(xml.begin(), end, '\n') + 1);
    }
};

/// Stops at a depth that no layout reaches, before the stack runs out.
LayoutNode convert(const pugi::xml_node& element, const Source& source, int depth) {
    LayoutNode node{element.name(), source.where(element.offset_debug())};
    // Text nodes turn up among the children as well; they have no name, so the type tells them
    // apart.
    if (element.type() != pugi::node_element) node.fail("text belongs in an attribute");
    if (depth > kMostLayoutNesting) node.fail("the elements are nested too deeply");
    for (const pugi::xml_attribute& attribute : element.attributes())
        node.set(attribute.name(), attribute.value());
    for (const pugi::xml_node& child : element.children())
        node.children.push_back(convert(child, source, depth + 1));
    return node;
}

}  // namespace

LayoutNode LayoutNode::parse(const std::string& xml, const std::string& file) {
    const Source source{xml, file};
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    if (!result) throw LayoutError(source.where(result.offset), result.description());
    return convert(document.document_element(), source, 0);
}

const std::string* LayoutNode::find(std::string_view name) const {
    const auto match = std::ranges::find(attributes, name, &Attribute::name);
    return match == attributes.end() ? nullptr : &match->value;
}

// Taking the old value first makes the last of several equal names win, and moves the attribute to
// the end.
void LayoutNode::set(const std::string& name, std::string value) {
    take(name);
    attributes.push_back({name, std::move(value)});
}

std::optional<std::string> LayoutNode::take(std::string_view name) {
    const auto match = std::ranges::find(attributes, name, &Attribute::name);
    if (match == attributes.end()) return std::nullopt;
    std::string value = std::move(match->value);
    attributes.erase(match);
    return value;
}

std::string LayoutNode::takeRequired(std::string_view name) {
    std::optional<std::string> value = take(name);
    if (!value) fail("<" + tag + "> needs the attribute " + std::string(name));
    return *value;
}

void LayoutNode::overlay(const LayoutNode& other) {
    // What is shorthand for, or belongs to, the overlaid attribute must not shine through.
    if (other.find("size")) {
        // These go before the copying below, so a width that `other` sets beside its size is kept.
        take("width");
        take("height");
    }
    if (other.find("fill")) take("fillBottom");
    for (const Attribute& attribute : other.attributes) set(attribute.name, attribute.value);
}

}  // namespace ozm
