#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ozm {

/// A fault in a layout file or the theme. Its text begins with the file and the line.
class LayoutError : public std::runtime_error {
public:
    LayoutError(const std::string& where, const std::string& fault)
        : std::runtime_error(where + ": " + fault) {}
};

/// Deeper than any real layout, in elements and the templates that they use.
inline constexpr int kMostLayoutNesting = 100;

/// An element of a layout file.
struct LayoutNode {
    struct Attribute {
        std::string name;
        std::string value;
    };

    std::string tag;
    /// "file:line"
    std::string where;
    std::vector<Attribute> attributes;
    std::vector<LayoutNode> children;

    /// Reads XML; `file` names it in errors.
    static LayoutNode parse(const std::string& xml, const std::string& file);

    const std::string* find(std::string_view name) const;
    void set(const std::string& name, std::string value);
    /// Removes the attribute and yields its value.
    std::optional<std::string> take(std::string_view name);
    /// The same for an attribute that must be there.
    std::string takeRequired(std::string_view name);
    /// Sets every attribute that `other` has.
    void overlay(const LayoutNode& other);

    [[noreturn]] void fail(const std::string& fault) const { throw LayoutError(where, fault); }
};

}  // namespace ozm
