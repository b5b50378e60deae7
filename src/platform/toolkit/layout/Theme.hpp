#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/base/Color.hpp"
#include "platform/toolkit/layout/LayoutNode.hpp"

namespace ozm {

/// The named colours and styles of assets/theme.xml.
class Theme {
public:
    /// Takes in the <color> and <style> elements among the node's children, and removes them there.
    void absorb(LayoutNode& node);

    /// "accent", "C8F03C" or "C8F03C80", each with an optional opacity: "accent 40%".
    std::optional<Color> findColor(std::string_view text) const;
    /// The same for code; an unknown colour throws.
    Color color(std::string_view text) const;

    const LayoutNode* findStyle(std::string_view name) const;
    const LayoutNode& style(std::string_view name) const;
    /// Replaces the node's `style` attribute by what the style of its tag and the named styles set.
    void applyStyles(LayoutNode& node) const;

private:
    std::map<std::string, Color, std::less<>> m_colors;
    std::map<std::string, LayoutNode, std::less<>> m_styles;
};

}  // namespace ozm
