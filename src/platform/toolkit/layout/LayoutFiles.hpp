#pragma once

#include <map>
#include <string>

#include "platform/toolkit/layout/Theme.hpp"

namespace ozm {

/// Reads layout files and works out their templates, includes, repeats and styles, once a file.
class LayoutFiles {
public:
    /// Reads assets/theme.xml and the shared styles and templates in assets/layouts/templates/.
    LayoutFiles();

    const Theme& theme() const { return m_theme; }
    /// The plain elements of assets/layouts/<name>.xml.
    const LayoutNode& get(const std::string& name);
    /// Offers a text under a name, in place of a file.
    void define(const std::string& name, std::string xml) { m_defined[name] = std::move(xml); }

private:
    using Templates = std::map<std::string, LayoutNode, std::less<>>;

    LayoutNode read(const std::string& name) const;
    void expand(LayoutNode node, const Templates& templates, std::vector<LayoutNode>& into, int depth);
    void expandInclude(LayoutNode node, const Templates& templates, std::vector<LayoutNode>& into, int depth);
    LayoutNode expandFile(LayoutNode root, int depth);

    Theme m_theme;
    Templates m_sharedTemplates;
    std::map<std::string, std::string> m_defined;
    std::map<std::string, LayoutNode> m_expanded;
};

}  // namespace ozm
