#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Color.hpp"
#include "platform/toolkit/Action.hpp"
#include "platform/toolkit/Layer.hpp"
#include "platform/toolkit/Placement.hpp"
#include "platform/toolkit/layout/LayoutNode.hpp"

namespace ozm {

class Theme;

/// Reads the attributes of one element as typed values. A class whose constructor takes `Attributes&`
/// can be given settings in its layout. An attribute that nobody reads is a fault.
class Attributes {
public:
    Attributes(const LayoutNode& node, const Theme& theme);

    /// Sets the field if the attribute is there, and says whether it was.
    template <class T>
    bool read(std::string_view name, T& field) {
        const std::string* text = take(name);
        if (text && !parse(*text, field)) failValue(name, *text);
        return text != nullptr;
    }

    template <class T>
    T get(std::string_view name, T fallback = {}) {
        read(name, fallback);
        return fallback;
    }

    template <class T>
    using Choices = std::initializer_list<std::pair<std::string_view, T>>;

    /// Reads one of several words.
    template <class T>
    bool read(std::string_view name, T& field, Choices<std::type_identity_t<T>> choices) {
        const std::string* text = take(name);
        if (text && !choose(*text, field, choices)) failValue(name, *text);
        return text != nullptr;
    }

    /// The messages that were read as actions; the loader checks that each has a receiver.
    const std::vector<std::string>& messages() const { return m_messages; }
    void requireAllRead() const;
    [[noreturn]] void fail(const std::string& fault) const { m_node.fail(fault); }

private:
    const std::string* take(std::string_view name);
    [[noreturn]] void failValue(std::string_view name, const std::string& text) const;

    template <class T>
    static bool choose(std::string_view text, T& field, Choices<std::type_identity_t<T>> choices) {
        for (const auto& [word, value] : choices) {
            if (word != text) continue;
            field = value;
            return true;
        }
        return false;
    }

    template <class T>
    bool parse(const std::string& text, std::optional<T>& field) {
        return parse(text, field.emplace());
    }
    bool parse(const std::string& text, std::string& field);
    /// Separated by blanks.
    bool parse(const std::string& text, std::vector<std::string>& field);
    bool parse(const std::string& text, bool& field);
    bool parse(const std::string& text, int& field);
    bool parse(const std::string& text, float& field);
    /// "x y", or one number for both.
    bool parse(const std::string& text, Vec2& field);
    bool parse(const std::string& text, Color& field);
    bool parse(const std::string& text, Length& field);
    /// "all", "vertical horizontal" or "top right bottom left".
    bool parse(const std::string& text, Edges& field);
    bool parse(const std::string& text, Anchor& field);
    bool parse(const std::string& text, Align& field);
    bool parse(const std::string& text, Justify& field);
    bool parse(const std::string& text, Flow& field);
    bool parse(const std::string& text, Layer& field);
    bool parse(const std::string& text, Action& field);

    const LayoutNode& m_node;
    const Theme& m_theme;
    std::vector<bool> m_read;
    std::vector<std::string> m_messages;
};

}  // namespace ozm
