/*
 * Turns table rows into the texts a player reads and checks the wording, from language fallback
 * and server refusals to numbers, times, rewards, typed names and chat. Most tests write their
 * tables, call start() and only then ask, since start() is what loads them; one test reads the
 * shared shipped tables instead. The current language is shared state behind static calls, so each
 * SetCurrentLang changes what the later lines of a test get.
 */
#include <climits>

#include "foundation/DataFixture.hpp"
#include "foundation/OzmGlobal.hpp"
#include "foundation/OzmLocal.hpp"
#include "foundation/ServerErrors.hpp"

namespace ozm {
namespace {

using namespace testing;
using namespace OzmGlobal;
using enum eDataString;
using Data = OzmDataManager;
using Texts = DataFixture;

TEST_F(Texts, FallBackToEnglishThenToNames) {
    // The cells after the key are Korean, English, one more language and then Japanese. Row go has
    // no Japanese and falls back to English, while blank has no text at all and gives an empty one
    // without an error.
    writeTable("String_TQRX",
               "label|ok|확인|OK||はい\nlabel|go|가자|Go\nlabel|blank\nmail|1||#gp\nmail|2||No. #1\n"
               "item|gp||GP");
    writeTable("String_Name", "player|2301|김|Kim\nplayer|9|Unknown|Unknown");
    start();

    Data::SetCurrentLang(JPN);
    EXPECT_EQ(Data::GetString("label", "ok"), "はい");
    EXPECT_EQ(Data::GetString("label", "go"), "Go");
    EXPECT_EQ(Data::GetString("label", "blank"), "");
    EXPECT_EQ(Data::GetString(KOR, "label", "ok"), "확인");
    // A player's name comes back in English here although Korean is asked for;
    // GetRealPlayerCardName below gives the Korean one.
    EXPECT_EQ(Data::GetString(KOR, "player", "2301"), "Kim");
    // A mail text that starts with # names an item text, so #gp becomes GP. In "No. #1" the sign
    // is not at the start, and the text stays as it is.
    EXPECT_EQ(Data::GetMailString("mail", "1"), "GP");
    EXPECT_EQ(Data::GetMailString("mail", "2"), "No. #1");
    Data::SetCurrentLang(KOR);
    // Card 52301 is looked up as player 2301, without its leading digit, and only when the card
    // brings no name of its own.
    EXPECT_EQ(GetRealPlayerCardName("", 52301), "김");
    EXPECT_EQ(GetRealPlayerCardName("Ace", 52301), "Ace");
    EXPECT_FALSE(Data::HasString("label", "none"));
    EXPECT_THAT(errors, IsEmpty());

    // The row for player 9 exists, but a name of Unknown counts as missing. GetStringName does not
    // find label/ok either, though GetString does, and both misses are reported.
    EXPECT_EQ(Data::GetString("player", 9), "_empty");
    EXPECT_EQ(Data::GetStringName("label", "ok"), "Unknown");
    EXPECT_THAT(errors, ElementsAre(HasSubstr("player/9"), HasSubstr("label/ok")));
}

TEST_F(Texts, AreRedrawnWheneverTheLanguageIsSet) {
    struct Counter : OzmLocal {
        void UpdateLocal() override { ++redraws; }
        int redraws = 0;
    };
    start();
    Counter& kept = scene->root().addChild("kept").add<Counter>();
    // These are destroyed before the language changes, so the calls below must reach only the
    // component that is still alive.
    for (int row = 0; row < 20; ++row) scene->root().addChild("row").add<Counter>().object().destroyNow();
    scene->step();

    Data::SetCurrentLang(ITA);
    Data::SetCurrentLang(ITA);
    // One redraw comes before the language calls and one with each of them, even though the second
    // sets the same language again.
    EXPECT_EQ(kept.redraws, 3);
}

TEST_F(Texts, ExplainServerRefusals) {
    const auto textOf = [](int id) {
        return Data::GetServerErrorMessage(static_cast<eOzmServerErrorMessage>(id));
    };
    writeTable("String_TQRX", "serverMsg|0||Error {0}\nserverMsg|47||No account");
    start();

    EXPECT_EQ(textOf(2000002), "No account");
    // 2000001 maps to message 46, which has no row, so the text of row 0 is used with 46 in place
    // of {0}.
    EXPECT_EQ(textOf(2000001), "Error 46");
    EXPECT_EQ(textOf(2000003), "");
    EXPECT_EQ(textOf(13000002), "") << "a quiet chat channel is not worth a toast";
    EXPECT_THAT(errors, IsEmpty());
}

TEST(ShippedTexts, ExplainEveryRefusalThatIsShown) {
    constexpr int kHighestCode = 1301;
    const StringTables& strings = GameTables::shared().strings;
// The included list is expanded into array elements, so a message added to it is tested here
// without further work.
#define OZM_MESSAGE(name, id) eOzmMessage::name,
    const eOzmMessage messages[] = {
#include "protocol/Messages.inc"
    };
#undef OZM_MESSAGE
    for (const eOzmMessage message : messages) {
        // Tries 1 to 10 and then the first code of each hundred: from 10 the step is 91, to 101,
        // and from there it is 100, up to 1301.
        for (int code = 1; code <= kHighestCode; code += code < 10 ? 1 : 101 - code % 100) {
            if (const std::optional<int> key = serverMessageOf(errorOf(message, code))) {
                EXPECT_THAT(strings.english("serverMsg", std::to_string(*key)), Not(AnyOf("", "_empty")))
                    << *key;
            }
        }
        // What the server could not take at all, such as a squad from a damaged preset file.
        if (isNotice(message)) continue;
        const std::optional<int> key = serverMessageOf(errorOf(message, kBadRequest));
        ASSERT_TRUE(key.has_value()) << messageName(message);
        const std::string rowKey = "serverMsg" + std::to_string(*key);
        ASSERT_TRUE(strings.m_mapString.contains(rowKey));
        // Each language needs its own text here, while the loop above is content with the English
        // one.
        EXPECT_THAT(strings.m_mapString[rowKey].szString, Each(Not(IsEmpty()))) << *key;
    }
}

TEST_F(Texts, NumbersFollowTheLanguage) {
    start();
    // The two separators vary independently: Chinese groups with a space but keeps the decimal
    // point, French has the space and a decimal comma.
    const std::tuple<eDataString, std::string, std::string> cases[] = {
        {ENG, "1,234,567", "1,234.5"}, {CHN, "1 234 567", "1 234.5"}, {FRA, "1 234 567", "1 234,5"},
        {ITA, "1.234.567", "1.234,5"}, {PTG, "1.234.567", "1.234,5"}, {KOR, "1,234,567", "1,234.5"},
    };
    for (const auto& [language, whole, real] : cases) {
        Data::SetCurrentLang(language);
        EXPECT_EQ(MakeNumFormat(1234567), whole);
        EXPECT_EQ(MakeNumFormat(1234.5f, 1), real);
    }
    Data::SetCurrentLang(FRA);
    EXPECT_EQ(MakeAmountFormat(8.5f), "8,5");
    Data::SetCurrentLang(ENG);
    EXPECT_EQ(MakeAmountFormat(8.5f), "8.5");
    EXPECT_EQ(MakeAmountFormat(12000), "12,000");
    EXPECT_EQ(MakeNumFormat(-999), "-999");
    // The positive of INT_MIN does not fit an int, so simply negating the number before grouping
    // its digits would overflow.
    EXPECT_EQ(MakeNumFormat(INT_MIN), "-2,147,483,648");
    // Asking for 0 decimals still gives one, and asking for 5 gives two. Rounding comes before
    // grouping, so -999.96 gains a thousands separator.
    EXPECT_EQ(MakeNumFormat(-999.96f, 0), "-1,000.0");
    EXPECT_EQ(MakeNumFormat(3.045f, 5), "3.05");
}

TEST_F(Texts, RemainingTimeShowsItsTwoLargestUnits) {
    writeTable("String_TQRX",
               "remainTime|day||{0}d{1}h\nremainTime|hour||{0}h{1}m\nremainTime|min||{0}m{1}s\n"
               "remainTime|sec||{0}s");
    start();
    scene->clock().time = 100;
    const std::pair<float, std::string> cases[] = {{90061, "1d1h"}, {3725, "1h2m"}, {125, "2m5s"},
                                                   {59.9f, "59s"},  {0.5f, "0s"},   {-3, "0s"}};
    for (const auto& [left, text] : cases) {
        // The end time is a variable because the call may change it: once the time has passed it
        // is set to 0, but with half a second left it is kept.
        float end = 100 + left;
        EXPECT_EQ(MakeRemainTimeFormat(end), text);
        EXPECT_EQ(end == 0, left < 0);
    }
}

TEST_F(Texts, RewardsAreWordedByTheirKind) {
    writeTable("String_TQRX", "item|n||Name\nitem|d||Detail");
    writeTable("Item",
               "1||21|sp|n|d\n2||21|card|n|d\n3||27|expcard|n|d\n4||27|socket|n|d\n5||1|box|n|none\n"
               "10000||1|card|n|d");
    start();
    // A count of 1 is left out. Items 2 and 10000 are both cards, but only the first shows its
    // detail. Item 5 has a detail key without a text, and that causes no error.
    const std::tuple<int, int, std::string> cases[] = {
        {1, 1, "Name"},   {1, 5000, "5,000 Name"}, {2, 2, "Name(Detail) 2"}, {3, 1, "Name(Detail)"},
        {4, 3, "Name 3"}, {5, 1, "Name"},          {10000, 1, "Name"},
    };
    for (const auto& [item, count, text] : cases) EXPECT_EQ(RewardItemString(item, count), text);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Texts, TypedNamesAndLinesAreChecked) {
    writeTable("String_TQRX", "clientMsg|1||character\nclientMsg|16||spacing");
    start();
    // " Réal" breaks both rules and gets the character reason, so the characters are judged before
    // the spacing.
    const std::pair<std::string, std::string> names[] = {
        {"Red Star FC", ""},  {"Red  Star", "spacing"}, {" Red", "spacing"},    {"Red ", "spacing"},
        {"A-B", "character"}, {"A,B", "character"},     {" Réal", "character"}, {"A\nB", "character"},
    };
    for (const auto& [name, reason] : names) {
        std::string error;
        EXPECT_EQ(IsValidString(name, true, &error), reason.empty()) << name;
        EXPECT_EQ(error, reason) << name;
    }

    EXPECT_FALSE(IsValidString("", false));
    EXPECT_TRUE(IsValidString(" well-played (Réal)", false));
    EXPECT_FALSE(IsValidString("{0}", false));
    // Only {0} raises a toast: the empty text is refused silently, and the names above handed
    // their reasons to the error argument instead.
    EXPECT_THAT(toasts, ElementsAre("character"));
}

TEST_F(Texts, WideCharactersCountTwiceAgainstALimit) {
    std::string kept;
    // Two wide characters take 4 of the 5, and a third would make 6, so the text is cut and the
    // call returns true. The next text fills its limit of 4 exactly and is added to what kept
    // already holds.
    EXPECT_TRUE(CutStringByLimitCount("가나다", 5, kept));
    EXPECT_FALSE(CutStringByLimitCount("a가b", 4, kept));
    EXPECT_EQ(kept, "가나a가b");
}

TEST_F(Texts, FilteredWordsAreMaskedWhateverTheirCase) {
    // Null reads as an empty word, which must not match anything. The shorter bad comes first and
    // is masked first, so Badger keeps its last three letters.
    writeTable("ChatFilter", "bad\nNull\nbadger\nдурак");
    const Data& data = start();
    EXPECT_EQ(data.ChatFiltering("So BAD, xbadx"), "So (*｀д´), x(*｀д´)x");
    EXPECT_EQ(data.ChatFiltering("Badger ДУРАК"), "(*｀д´)ger (*｀д´)");
    EXPECT_EQ(data.ChatFiltering("Good Game"), "Good Game");
}

}  // namespace
}  // namespace ozm
