#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Color.hpp"
#include "platform/base/Geometry.hpp"

namespace ozm {

enum class TextAlign { Left, Centre, Right };

/// Chinese, Japanese and Korean share characters, which each of them draws in its own way.
enum class HanForms { Japanese, Chinese, Korean };

/// A stretch of valid UTF-8 in one colour: its own, or else the colour that the text is drawn in.
struct TextSpan {
    std::string text;
    std::optional<Color> color;

    bool operator==(const TextSpan&) const = default;
};

/// Everything that decides how a text looks, apart from its base colour. Lengths are screen units.
struct TextBlock {
    std::vector<TextSpan> spans;
    float size = 16;
    /// 400 is regular, 700 bold, 800 extra bold.
    int weight = 400;
    /// How the lines stand against each other.
    TextAlign align = TextAlign::Left;
    /// Lines wrap at this width, inside a word if they must; 0 never wraps.
    float width = 0;
    /// With a width, the last of this many lines ends in an ellipsis; 0 allows any number.
    int maxLines = 0;

    bool operator==(const TextBlock&) const = default;
};

/// A laid-out text. It never changes, so a renderer may cache its picture by identity.
class ShapedText {
public:
    virtual ~ShapedText() = default;

    /// The box of the lines: as wide as the widest, and a line high even for an empty text.
    virtual Vec2 size() const = 0;
    /// How far from the box's left edge the caret stands before that character of a one-line text.
    virtual float caretOffset(std::size_t character) const = 0;
    /// The caret position nearest to a distance from the box's left edge.
    virtual std::size_t characterAt(float offset) const = 0;
};

/// The scene service that lays out text. It needs no window.
class TextEngine {
public:
    virtual ~TextEngine() = default;

    virtual std::shared_ptr<const ShapedText> shape(const TextBlock& block) = 0;

    /// Holds for the texts that are shaped from now on.
    virtual void setHanForms(HanForms forms) = 0;
};

}  // namespace ozm
