#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/toolkit/drawing/Pictures.hpp"
#include "platform/toolkit/drawing/TextEngine.hpp"

namespace ozm {

/// A shaped text that can also be turned into pixels. Every text of PangoTextEngine is one.
class PaintableText : public ShapedText {
public:
    struct Pixels {
        Bitmap bitmap;
        /// Where the bitmap's top left corner lies, in pixels right of and below that of the text's box.
        Vec2 offset{};
    };

    virtual bool hasColouredSpans() const = 0;
    virtual Pixels rasterise(float pixelsPerUnit, Color color) const = 0;
};

/// Lays out text in Inter, and in Noto for the scripts that Inter lacks.
class PangoTextEngine : public TextEngine {
public:
    PangoTextEngine();
    ~PangoTextEngine() override;

    /// Equal blocks share one result for as long as they are asked for often.
    std::shared_ptr<const ShapedText> shape(const TextBlock& block) override;
    void setHanForms(HanForms forms) override;

private:
    struct Context;
    struct BlockHash {
        std::size_t operator()(const TextBlock& block) const;
    };
    using Cache = std::unordered_map<TextBlock, std::shared_ptr<const ShapedText>, BlockHash>;

    std::shared_ptr<const ShapedText> makeText(const TextBlock& block) const;

    std::unique_ptr<Context> m_context;
    HanForms m_hanForms = HanForms::Japanese;
    Cache m_recent;
    Cache m_older;
};

}  // namespace ozm
