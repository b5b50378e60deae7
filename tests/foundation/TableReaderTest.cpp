/*
 * Follows table text on its way to the game's answers, from splitting lines and fields, through
 * loading whole tables, to the lookups made on them, and ends with the parsing of the build
 * settings. The fixture tests first write the small tables they need and then call loadTables, so
 * a table must be written before that call to count. What could not be used shows up in the
 * fixture's errors, while the loaded tables still answer.
 */
#include "foundation/DataFixture.hpp"
#include "foundation/tables/BuildSettings.hpp"
#include "foundation/tables/OzmCSV.hpp"

namespace ozm {
namespace {

using namespace testing;
using Lines = std::vector<std::vector<std::string>>;

// Sets the flag that drops the header, so the first line that is neither blank nor a note gives no
// row: "header" alone yields an empty list. FieldCount is asked again for each row because rows
// may differ in length.
Lines linesOf(const std::string& text, bool tabs = true) {
    OzmCSV reader(tabs);
    reader.openText(text, true);
    Lines lines;
    while (reader.ReadLine()) {
        lines.emplace_back();
        for (int field = 0; field < reader.FieldCount(); ++field)
            lines.back().push_back(reader.GetField(field));
    }
    return lines;
}

TEST(OzmCSV, SplitsLinesAndFields) {
    // A lone \r ends a line as \r\n does, and one slash does not make a note. Spaces go from the
    // front of a line but stay around later fields. A quoted tab does not split, a doubled quote
    // gives one, and an open quote stops at the end of its line. Null reads as empty, but null
    // stays text. A tab at the end closes the last field and opens no other, so "b\t" is one
    // field.
    const std::pair<std::string, Lines> cases[] = {
        {"header", {}},
        {"// note\n\n", {}},
        {"// note\n  \nheader\r\n  // note\r/a\r\n  b\t c \n", {{"/a"}, {"b", " c "}}},
        {"h\na\t\"b\"\"c\"d\tNull\tnull", {{"a", "b\"cd", "", "null"}}},
        {"h\n\"a\tb\"\tx\"y\t\"open\tto the end\nnext", {{"a\tb", "x\"y", "open\tto the end"}, {"next"}}},
        {"h\n\"\"\t\"\"\"\"\ttwo\\nlines", {{"", "\"", "two\nlines"}}},
        {"h\n\ta\t\t\nb\t", {{"", "a", ""}, {"b"}}},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(linesOf(text), lines) << text;
    // With tabs off, commas split the fields and a tab is only white space: the line holding one
    // tab is skipped, the tab before "a" is dropped, and the one inside "b\tc" stays.
    EXPECT_EQ(linesOf("h\n\t\n\t a,b\tc", false), (Lines{{"a", "b\tc"}}));
}

TEST(OzmCSV, ReadsWhatIsNoNumberAsZero) {
    OzmCSV reader(true);
    EXPECT_FALSE(reader.Open("NoSuchTable", true));
    ASSERT_TRUE(reader.openText("12abc\t 7 \t+3\t-4\t1.5\t2147483648\tNull", false));
    // A second text is refused while the first is open, and the reads below still get the first
    // text's values.
    EXPECT_FALSE(reader.openText("again", false));
    ASSERT_TRUE(reader.ReadLine());

    // Fields -1 and 7 lie just outside the seven fields and read as 0. A number must fill its
    // field apart from spaces, so 12abc gives 0 and not 12, and 2147483648, one more than an int
    // holds, gives 0 as well.
    std::vector<int> numbers;
    for (int field = -1; field <= 7; ++field) numbers.push_back(reader.GetFieldToInt(field));
    EXPECT_THAT(numbers, ElementsAre(0, 0, 7, 3, -4, 0, 0, 0, 0));
    EXPECT_EQ(reader.GetFieldToFloat(4), 1.5f);
}

using Tables = DataFixture;

TEST_F(Tables, ReportWhatTheyCannotUseAndLoadTheRest) {
    writeTable("Social", "2|20\n// note\nx|30\n2|40\n1|10\n");
    // Category and key are joined into one map key, so ab|cd and abc|d both become abcd. The row
    // in the second file is the one reported, and asking for abc and d finds the text of the
    // first.
    writeTable("String_TQRX/a", "ab|cd||first");
    writeTable("String_TQRX/b", "label|x||other\nabc|d||second");
    const GameTables tables = loadTables();

    EXPECT_THAT(errors,
                IsSupersetOf({HasSubstr("Social.txt:4: the key is not a number"),
                              HasSubstr("Social.txt:5: an earlier row"), HasSubstr("String_TQRX/b.txt:3"),
                              HasSubstr("Not Found File ... : Player")}));
    // Rows keep the order of the file, not of their keys: key 2 with 20 comes before key 1 with
    // 10.
    EXPECT_THAT(tables.m_mapSocial.rows(),
                ElementsAre(Field(&sDataSocial::iAddmoney, 20), Field(&sDataSocial::iAddmoney, 10)));
    EXPECT_EQ(tables.strings.english("abc", "d"), "first");
    EXPECT_EQ(tables.strings.english("label", "x"), "other");
    EXPECT_EQ(tables.GetPlayer(10001).iID, 0);
}

TEST_F(Tables, ReadACutRowAsZerosAndSayWhereItIs) {
    // Row 8 ends in a tab, so its eleventh cell is there but empty, and its price is 0 without an
    // error. Row 9 stops after GP with ten cells, so it is reported, yet the cells it has are
    // still read.
    writeFile("Item.txt",
              "// note\n"
              "ID\tNote\tType\tKeyType\tKeyName\tKeyDes1\tKeyDes2\tShopCategory\tShopIndex\tKeyPay\tPrice\n"
              "7\tbag\t21\tgp\tname\td1\t\t2\t3\tGP\t500\n"
              "8\tlast cell empty\t21\tgp\tname\td1\t\t2\t3\tGP\t\n"
              "9\tcut\t21\tgp\tname\td1\t\t2\t3\tGP\n");
    const GameTables tables = loadTables();

    EXPECT_THAT(errors, Contains(HasSubstr("Item.txt:5: the row has 10 of the header's 11 cells (9 cut)")));
    EXPECT_THAT(errors, Not(Contains(AnyOf(HasSubstr("Item.txt:3"), HasSubstr("Item.txt:4")))));
    EXPECT_EQ(std::tie(tables.GetItem(7).iPrice, tables.GetItem(8).iPrice, tables.GetItem(9).iPrice),
              std::tuple(500, 0, 0));
    EXPECT_EQ(tables.GetItem(9).iType, 21);
}

TEST_F(Tables, NamePlayersNationsAndPositionsByText) {
    // Brazil finds no nation, since row 3 has the Korean text 브라질 and is found by that. The Peru
    // rows have no Korean text and are found by the English one, where the first of the two, 5, is
    // taken.
    writeTable("String_TQRX", "nation|3|브라질|Brazil\nnation|5||Peru\nnation|7||Peru");
    std::string rows = "70|Hero|0|Brazil|9|180|75|24|df|1|2|3|4|5|6|7|8|2\n";
    for (char grade = '1'; grade <= '6'; ++grade) {
        rows += grade + std::string("0000|Ana|0|브라질|9|180|75|24|ST|1|2|3|4|5|6|7|8|1|30|101|2\n");
    }
    writeTable("Player", rows);
    writeTable("AMatch_Coach", "Peru|c|1|2|3|4|801901500|10|11|12|13|14|15|16|17|18|19|20");
    const GameTables tables = loadTables();

    const sDataPlayer& ana = tables.GetPlayer(60000);
    EXPECT_EQ(std::tie(ana.iNation, ana.iPosition, ana.iAge, ana.iLevel, ana.iCollectionRewardCount),
              std::tuple(3, 3, 24, 30, 2));
    EXPECT_THAT(ana.abilities(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    EXPECT_EQ(std::tie(tables.GetPlayer(70).iNation, tables.GetPlayer(70).iPosition), std::tuple(0, 0));
    // Seven rows were written, six of them for Ana with the ids 10000 to 60000, and they count as
    // one player.
    EXPECT_EQ(tables.GetPlayerCount(), 1);
    EXPECT_EQ(tables.GetAMatch_Coach(5).iPlayer.back(), 20);
}

TEST_F(Tables, SkipUnreadColumnsAndUnfoldGroups) {
    // The cells that say note or x belong to no field. Reading one of them as a value would shift
    // those after it, which is why the last cells of a row are checked.
    writeTable("Item", "7|note|21|gp|name|d1|Null|2|3|SP|500|note|note|1|2|3|4|5|6");
    writeTable("Cabinet", "1|2|x|3|4|x|x|x|x|x|x|x|12|13|14|15|16|17|18|19");
    writeTable("ClubLevel", "4|30|60|999|1200|8");
    writeTable("Reward_Event_Bingo", "9|first\n// note\n9|second");
    writeTable("Reward_LumenLeague", "1|low|10|100|mid|20|200\n2");
    writeTable("Reward_Infinity", "5|all|1st|a|b\n5|again");
    const GameTables tables = loadTables();

    const sDataItem& item = tables.GetItem(7);
    EXPECT_EQ(std::tie(item.iType, item.szKeyDes2, item.iPrice, item.G1, item.G6),
              std::tuple(21, "", 500, 1, 6));
    EXPECT_EQ(tables.GetCabinet(1).iGoalKeeper, 19);
    EXPECT_EQ(tables.GetClubLevel(4).iEXP, 1200);
    // Both rows start with 9 and both are kept, found by their place from 0 with the note not
    // counted.
    EXPECT_EQ(tables.m_mapEventBingo[1].szDesc, "second");
    // Each group of three cells puts its last into this list, and the groups that the row lacks
    // leave empty texts up to the fifth.
    EXPECT_THAT(tables.m_listLumenLeague[0].szKeyRewardSP, ElementsAre("100", "200", "", "", ""));
    EXPECT_EQ(tables.GetChallengeGroupReward(5).szKeyReward2[0], "b");
    EXPECT_EQ(tables.GetChallengeGroupReward(6).iGroup, 0);
}

TEST_F(Tables, AnswerTheLookupsThatAreMoreThanAKey) {
    writeTable("NationCode", "UK|Earth\nBR|Brazil");
    writeTable("PlayerLevel", "2|100|150");
    // The third row's key would be the fourth's if it were worked out in 32 bits.
    writeTable("Emblem", "1|7|symbol\n0|7|shield\n4294968|0|far\n0|704|near");
    writeTable("StarterDeck", "0|1|60001\n1|1|59999\n2|3|60002\n3|4|60003");
    writeTable("Reward_VIP", "0|0\n1|100\n2|300");
    const GameTables tables = loadTables();

    // An empty code gives the first row, br matches BR, and an unknown code gives a record with
    // the code UK and the name Unknown.
    EXPECT_EQ(tables.GetNationCode("").szName, "Earth");
    EXPECT_EQ(tables.GetNationCode("br").szName, "Brazil");
    EXPECT_THAT(tables.GetNationCode("ZZ"), FieldsAre("UK", "Unknown"));
    EXPECT_THAT(
        (std::array{tables.GetPlayerLevel(2, 1), tables.GetPlayerLevel(2, 2), tables.GetPlayerLevel(2, 3)}),
        ElementsAre(100, 150, 0));
    // The key is the first number times 1000 plus the second: 1 and 7 give 1007. For 4294968 and 0
    // it is 4294968000, which is 704 above 2 to the power of 32.
    EXPECT_EQ(tables.m_mapEmblem[1007].szSpriteName, "symbol");
    EXPECT_EQ(tables.GetEmblemData(0, 7).szSpriteName, "shield");
    EXPECT_EQ(tables.GetEmblemData(0, 704).szSpriteName, "near");
    // Rows 0 and 3 also name cards in the 60000s, so the card's id alone does not decide which
    // rows come back.
    EXPECT_THAT(tables.GetStarterAceCard(6), ElementsAre(Field(&sDataStarter::iID, 2)));
    EXPECT_EQ(tables.GetShopVIPPoint(99).iLevel, 0);
    // The level is the highest whose points are reached: 299 is past 100 but short of 300.
    EXPECT_EQ(tables.GetShopVIPPoint(299).iLevel, 1);
}

TEST(BuildSettings, NameTheSettingThatIsWrong) {
    const std::string shipped = *Resources::read("config.json");
    EXPECT_THAT(BuildSettings::parse(shipped).globalURL, EndsWith("/TQRX/"));

    // Each case spoils the shipped settings in one place, and the message has to name that place:
    // the text cut after 40 characters, a key renamed, and a value made one character longer.
    const std::pair<std::string, std::string> cases[] = {
        {shipped.substr(0, 40), "not a JSON object"},
        {replaceAll(shipped, "storeURL", "shop"), "storeURL"},
        {replaceAll(shipped, "\"cipherIV\": \"", "\"cipherIV\": \"0"), "cipherIV"},
    };
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { BuildSettings::parse(bad.first); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(bad.second)));
    }
}

}  // namespace
}  // namespace ozm
