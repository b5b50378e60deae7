/*
 * Checks text shaping in several scripts and the reading of icons, flags, SVG and PNG. Sizes are
 * compared with each other, such as a paragraph with an empty line, rather than with fixed numbers
 * that depend on the fonts. Pictures are compared pixel by pixel.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/base/Resources.hpp"
#include "platform/render/Frame.hpp"
#include "platform/render/PangoTextEngine.hpp"
#include "platform/render/PictureLibrary.hpp"

namespace ozm {
namespace {

TEST(TextEngine, LinesWrapAndStopAtTheirLimitInEveryScript) {
    PangoTextEngine engine;
    // The height of an empty line serves as the unit. Scripts that need other fonts must keep to
    // it, or lines would jump when languages mix.
    const float line = engine.shape({})->size().y;
    // The last two samples cover forced line breaks and bytes that are not UTF-8.
    for (const std::string words :
         {"Harbour Rovers ", "항구 축구단 ", "港湾足球俱乐部", "باشگاه فوتبال ", "a\n", "\xFF\xFE"}) {
        SCOPED_TRACE(words);
        const std::vector<TextSpan> spans(12, {words});
        EXPECT_GT(engine.shape({.spans = spans, .width = 90})->size().y, 3 * line);
        for (const int lines : {1, 2, 3}) {
            const Vec2 size = engine.shape({.spans = spans, .width = 90, .maxLines = lines})->size();
            EXPECT_LE(size.x, 90.1f);
            EXPECT_FLOAT_EQ(size.y, line * static_cast<float>(lines));
        }
    }
}

TEST(TextEngine, KoreanBreaksBetweenWordsAndNotWithinThem) {
    PangoTextEngine engine;
    const float firstWord = engine.shape({.spans = {{"승격합니다"}}})->size().x;
    // Exactly one syllable too narrow for the text shaped below. A break inside the word would
    // leave two of its syllables on the first line; instead the whole word moves down, and the
    // first word alone sets the width.
    const float allButOneSyllable = engine.shape({.spans = {{"승격합니다 모두"}}})->size().x;
    const Vec2 wrapped = engine.shape({.spans = {{"승격합니다 모두다"}}, .width = allButOneSyllable})->size();
    EXPECT_NEAR(wrapped.x, firstWord, 1);
    EXPECT_FLOAT_EQ(wrapped.y, 2 * engine.shape({})->size().y);
}

TEST(TextEngine, APersianTextReadsFromTheRightEvenWhenItBeginsInLatin) {
    PangoTextEngine engine;
    for (const std::string persian : {"GP کافی ندارید.", "Harbour Rovers حذف شد.", "گل"}) {
        const auto text = engine.shape({.spans = {{persian}}});
        // The caret before the first character stands at the right edge, also when that character
        // is Latin.
        EXPECT_NEAR(text->caretOffset(0), text->size().x, 0.5) << persian;
    }
    EXPECT_NEAR(engine.shape({.spans = {{"Harbour Rovers"}}})->caretOffset(0), 0, 0.5);
}

TEST(TextEngine, CaretPositionsCountCharactersInBothDirections) {
    PangoTextEngine engine;
    for (const std::string word : {"goal", "축구구단", "سبزه"}) {
        const auto text = engine.shape({.spans = {{word}}});
        // The words have four characters each, so 1 to 3 are the places inside them. Turning a
        // place into an offset and back must give the same number.
        for (const std::size_t caret : {1, 2, 3})
            EXPECT_EQ(text->characterAt(text->caretOffset(caret)), caret) << word;
        // A caret past the end is held at the end. The absolute value covers both directions, as
        // the end lies left of the beginning in Persian.
        EXPECT_NEAR(std::abs(text->caretOffset(99) - text->caretOffset(0)), text->size().x, 0.5) << word;
    }
}

TEST(TextEngine, ASharedCharacterIsDrawnInTheFormOfTheLanguage) {
    PangoTextEngine engine;
    const auto pixelsIn = [&](HanForms forms) {
        // Has to come before shaping, which picks the glyph.
        engine.setHanForms(forms);
        const auto text = engine.shape({.spans = {{"直"}}});
        return dynamic_cast<const PaintableText&>(*text).rasterise(1, kWhite).bitmap.pixels;
    };
    EXPECT_NE(pixelsIn(HanForms::Japanese), pixelsIn(HanForms::Chinese));
}

TEST(PictureLibrary, FindsIconsAndFlagsAndNothingElse) {
    PictureLibrary pictures;
    for (const char* name :
         {"icon/sports_soccer", "icon/3d_rotation", "icon/filter_1", "flag/KR", "flag/_wales"}) {
        EXPECT_TRUE(pictures.named(name)) << name;
    }
    // Besides unknown names, the list has an empty one and one that tries to climb out of the flag
    // folder.
    for (const char* name :
         {"", "icon/", "icon/x", "icon/no_such_icon", "icon/star_x", "flag/zzz", "flag/../country-4x3/kr"}) {
        EXPECT_FALSE(pictures.named(name)) << name;
    }
}

TEST(PictureLibrary, SvgIsSharedAndStretchedAndBrokenSvgIsRefused) {
    PictureLibrary pictures;
    const std::string svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 2"><path d="M0 0h2v2H0z" fill="red"/></svg>)";
    const PicturePtr picture = pictures.fromSvg(svg);
    ASSERT_TRUE(picture);
    // The same text gives the same object, not just an equal one.
    EXPECT_EQ(picture, pictures.fromSvg(svg));
    // The drawing is 4 by 2 with its left half red. Stretched to 2 by 2, a pixel covers 2 by 1
    // units, so the left column is red and the right one clear.
    EXPECT_EQ(picture->rasterise(2, 2).pixels, (std::vector<std::uint32_t>{0xFFFF0000, 0, 0xFFFF0000, 0}));
    EXPECT_FALSE(pictures.fromSvg("<svg"));

    const PicturePtr text = pictures.fromSvgText(svg);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->naturalSize(), picture->naturalSize());
    // At 5 pixels the red edge falls at 2.5, so the blended column has to agree as well.
    for (const int side : {2, 5})
        EXPECT_EQ(text->rasterise(side, side).pixels, picture->rasterise(side, side).pixels);
    EXPECT_FALSE(pictures.fromSvgText("<svg"));
}

TEST(PictureLibrary, DecodesPngWithinItsLimit) {
    // An opaque, a clear and a half transparent pixel, which must all come back bit for bit.
    const Bitmap original{3, 1, {0xFF102030, 0, 0x80800000}};
    const auto file = std::filesystem::temp_directory_path() / ("ozm-" + std::to_string(getpid()) + ".png");
    ASSERT_TRUE(savePng(original, file));
    const std::string png = *readFile(file);
    std::filesystem::remove(file);

    PictureLibrary pictures;
    ASSERT_TRUE(pictures.decode(png, 3));
    EXPECT_EQ(pictures.decode(png, 3)->rasterise(3, 1).pixels, original.pixels);
    // Three pixels wide: a limit of 3 still admits the picture, 2 does not.
    EXPECT_FALSE(pictures.decode(png, 2));
    // Thirty bytes end inside the PNG's header chunk, which takes 33 with the signature.
    EXPECT_FALSE(pictures.decode(png.substr(0, 30), 3));
    EXPECT_FALSE(pictures.decode("GIF89a", 3));
}

}  // namespace
}  // namespace ozm
