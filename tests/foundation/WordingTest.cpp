// The words that the translations settled on, and the ones that they gave up because they misled.

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

#include "foundation/tables/GameTables.hpp"
#include "platform/base/Enum.hpp"

namespace ozm {
namespace {

using enum eDataString;
using testing::HasSubstr;

// Gives an empty text for a missing row, so the caller's check fails with the row's name. The
// empty text is static because a reference to it is returned.
const std::string& textOf(const std::string& category, const std::string& key, eDataString language) {
    static const std::string kNone;
    const auto& texts = GameTables::shared().strings.m_mapString;
    const std::string entry = category + key;
    return texts.contains(entry) ? texts[entry].szString[toInt(language)] : kNone;
}

TEST(Wording, NamesEachThingWithTheWordThatItsPlayersUse) {
    struct Wording {
        eDataString language;
        const char* category;
        const char* key;
        const char* word;
    };
    // Rows are found by category and key joined, such as panel2. The same key can need different
    // words in different categories, as the Japanese upgrade and enhance rows under growth do for
    // different keys.
    const std::vector<Wording> expected = {
        // Home is a screen, not a home ground.
        {CHN, "panel", "2", "主页"},
        {PTG, "panel", "2", "Início"},
        {ITA, "panel", "2", "Home"},
        {IDN, "panel", "2", "Beranda"},
        {IRI, "panel", "2", "خانه"},
        {FRA, "panel", "2", "Accueil"},
        {TUR, "panel", "2", "Ana ekran"},
        // The home kit still belongs to a home ground.
        {FRA, "club", "home", "Domicile"},
        {KOR, "match", "quickView", "빠른 보기"},
        {KOR, "match", "cameraTop", "탑뷰"},
        {KOR, "msg", "coution", "정말 진행할까요?"},
        {CHN, "panel", "7", "比赛"},
        {CHN, "skill", "safeHands", "稳健接球"},
        {JPN, "detail", "OffsideTrap", "オフサイドトラップ"},
        {JPN, "skill", "powerHeader", "パワーヘッダー"},
        {JPN, "detail", "upgrade", "アップグレード"},
        {JPN, "cabinet", "upgrade", "アップグレード"},
        {JPN, "social", "upgrade", "アップグレード"},
        {JPN, "growth", "upgrade", "アップグレード"},
        {JPN, "growth", "enhance", "強化"},
        {PTG, "match", "assistBy", "ASSISTÊNCIA"},
        {PTG, "match", "levelUp", "SUBIU DE NÍVEL!"},
        {PTG, "login", "guest", "convidado"},
        {PTG, "player", "state1", "Banco"},
        {PTG, "player", "state2", "Reserva"},
        {IDN, "option", "game", "Permainan"},
        {IRI, "player", "state1", "نیمکت"},
        {IRI, "player", "state2", "خارج از لیست"},
        {IRI, "squad", "save", "ذخیره"},
        {FRA, "match", "assistBy", "PASSE DÉCISIVE"},
        {FRA, "arcade", "auto", "Mode auto"},
        {FRA, "panel", "4", "Effectif"},
        {TUR, "label", "release", "Serbest bırak"},
        {ITA, "player", "state1", "Panchina"},
        {ITA, "player", "state2", "Tribuna"},
        {ITA, "match", "levelUp", "SALITO DI LIVELLO!"},
        {ITA, "leaguename", "7", "Lega delle Leggende"},
    };
    for (const auto& [language, category, key, word] : expected) {
        // Looks for the word anywhere in the text, so the rest of the sentence can be reworded
        // freely. The category and key are printed because the text alone would not tell which row
        // failed.
        EXPECT_THAT(textOf(category, key, language), HasSubstr(word)) << category << "/" << key;
    }
}

TEST(Wording, LeavesNoTraceOfTheWordsThatMisled) {
    struct Given {
        eDataString language;
        const char* word;
    };
    // These are matched as plain parts of a text, with case and spaces counting. "uplente" lacks
    // its first letter so that it catches both Suplente and suplente, and the space in " game" and
    // "Game " keeps the match at one edge of a word.
    const std::vector<Given> givenUp = {
        {KOR, "빨리 보기"},   {KOR, "확실한가요"}, {JPN, "進化"},          {JPN, "オフサイド罠"},
        {PTG, "visitante"},   {PTG, "uplente"},    {IDN, " game"},         {IDN, "Game "},
        {IRI, "رزرو"},        {FRA, "Jeu auto"},   {ITA, "Riserva"},       {ITA, "riserve"},
        {ITA, "una riserva"}, {ITA, "LIVELLO +"},  {ITA, "Lega Leggende"}, {KOR, "상공"},
        {CHN, "稳健手型"},    {PTG, "SUBIU!"},
    };
    for (const sDataString& row : GameTables::shared().strings.m_mapString.rows()) {
        for (const auto& [language, word] : givenUp) {
            // Each word is sought only in its own language's column, so the same letters may stand
            // in another language.
            const std::string& text = row.szString[toInt(language)];
            // Game Center is a name and would match "Game ". A text that has it at the start or
            // after a space is passed over for all the words, not just that one.
            if (text.starts_with("Game Center") || text.find(" Game Center") != std::string::npos) continue;
            EXPECT_THAT(text, testing::Not(HasSubstr(word))) << row.szCategory << "/" << row.szKey;
        }
    }
}

TEST(Wording, NamesAClubsCountryAsItsNationalTeam) {
    const auto& rows = GameTables::shared().strings.m_mapString.rows();
    // Nations are found by their English text, and where two share it the later row is kept. The
    // pointers lead into the shared table, whose rows are not changed while this test runs.
    std::map<std::string, const sDataString*> nations;
    for (const sDataString& row : rows) {
        if (row.szCategory == "nation") nations[row.szString[toInt(ENG)]] = &row;
    }
    int named = 0;
    for (const sDataString& row : rows) {
        // A country without a nation of the same English text is passed over, since there is
        // nothing to compare it with.
        if (row.szCategory != "country" || !nations.contains(row.szString[toInt(ENG)])) continue;
        // Compares the texts of all languages at once, so a difference in a single translation
        // fails.
        EXPECT_EQ(row.szString, nations[row.szString[toInt(ENG)]]->szString) << row.szKey;
        ++named;
    }
    // Without this, a change that left no country matching a nation would let the test pass with
    // nothing compared.
    EXPECT_GT(named, 0);
}

}  // namespace
}  // namespace ozm
