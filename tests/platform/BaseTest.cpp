/*
 * Pins down the exact output of the logging, colour, formatting and UTF-8 helpers, mostly for odd
 * input.
 */
#include <gmock/gmock.h>

#include "platform/base/Format.hpp"
#include "platform/base/Utf8.hpp"
#include "platform/base/Utils.hpp"

namespace ozm {
namespace {

TEST(Utils, LogsTaggedLines) {
    std::vector<std::string> lines;
    const LogCapture capture([&](LogLevel, const std::string& line) { lines.push_back(line); });
    Utils::Log("Ads", "loaded");
    Utils::LogWarning("", "x");
    EXPECT_THAT(lines, testing::ElementsAre(" [Ads] loaded", " [] x"));
}

TEST(Utils, ConvertsColours) {
    EXPECT_EQ(Utils::HexToColor("#FF0000"), (Color{1, 0, 0, 1}));
    EXPECT_EQ(Utils::ColorToHex(Utils::HexToColor("0x00FF0080")), "#00FF0080");
    // Three digits are not read as a short form; they give white like any unreadable text.
    EXPECT_EQ(Utils::HexToColor("abc"), kWhite);
    EXPECT_EQ(Utils::HexToColor("no colour"), kWhite);
    // Half of 255 is 127.5 and rounds up to 80 in hex, while -1 and 2 are clamped to 00 and FF.
    EXPECT_EQ(Utils::ColorTo6Digits({0.5f, -1, 2}), "8000FF");
}

TEST(Format, FillsPlaceholdersOnceAndLeavesOtherBraces) {
    EXPECT_EQ(formatText("{1}:{0:D2} {2:X2} {3:F1}", 5, "a", 255, 1.26f), "a:05 FF 1.3");
    EXPECT_EQ(formatText("{0} {1}", "{1}", "b"), "{1} b");
    EXPECT_EQ(formatText("{7} {x} {", 1), "{7} {x} {");
}

TEST(Utf8, CountsCharactersAndRepairsBadBytes) {
    EXPECT_EQ(utf8::length("aé한😀"), 4u);
    EXPECT_EQ(utf8::slice("aé한😀", 2), "한😀");
    // One replacement character stands for one bad byte: three for FF C0 80, two for the
    // unfinished E2 82.
    EXPECT_EQ(utf8::repaired("a\xFF\xC0\x80z\xE2\x82"), "a���z��");
}

}  // namespace
}  // namespace ozm
