#include <array>

#include "foundation/OzmDataManager.hpp"
#include "harness/MatchJourney.hpp"
#include "localserver/association/Association.hpp"
#include "localserver/model/Club.hpp"
#include "platform/base/Format.hpp"

namespace ozm {
namespace {

/// A computer-run association with a full roll, five buildings and an introduction.
constexpr const char* kFullAssociation = "Floodlight Union";

class Languages : public MatchJourney, public testing::WithParamInterface<int> {
protected:
    eDataString language() const { return static_cast<eDataString>(GetParam()); }
    std::string code() const { return std::string(m_strLangList.at(GetParam()).code); }
    void shotOf(const std::string& screen) { shot(formatText("language-{0}-{1}", code(), screen)); }

    /// The game starts in the language, so that even the chat's first lines are in it.
    void prepareClub() override {
        OzmDataManager::SetCurrentLang(language());
        const int association = std::stoi(
            server().sql(formatText("SELECT ID FROM association WHERE Name = '{0}'", kFullAssociation)));
        server().edit(clubId(),
                      [&](local::Club& club) { local::Association(club.world(), association).admit(club); });
    }
};

// Mostly for the pictures, which show whether the words fit.
TEST_P(Languages, TheFullestScreensAreTranslated) {
    setLevel(30);
    EXPECT_EQ(shows("Missions"), language() == eDataString::ENG || language() == eDataString::FRA);

    using enum eOzmPanel;
    for (const eOzmPanel screen : {Squad, Player, MatchLumenLeague, Shop, Assosiation, Home}) {
        open(screen);
        wait(1);
        shotOf(std::string(nameOf(screen)));
    }

    open(Squad);
    for (const std::string view : {"Tactics", "SetPieces"}) {
        tap("btn" + view);
        shotOf(view);
        tap("btnDone");
    }

    // The club comes from Great Britain.
    const std::array<const char*, toInt(eDataString::Num)> kUnitedKingdom = {
        "영국",          "United Kingdom", "英国",        "イギリス",         "Reino Unido",
        "Britania Raya", "بریتانیا",       "Royaume-Uni", "Birleşik Krallık", "Regno Unito"};
    open(MatchLumenLeague);
    EXPECT_EQ(textOf(formatText("grid/{0}/lblNation", clubId())), kUnitedKingdom.at(GetParam()));

    // Each starter is a few points short of his next level, so that the result shows its level-up badge.
    server().edit(clubId(), [](local::Club& club) {
        for (local::Card card : club.squad()) {
            card.levelExp = 25;
            club.save(card);
        }
    });
    arrangeFriendly();
    shotOf("LivePrevious");
    startMatch(Outcome::Win);
    runToFinalWhistle();
    waitFor("btnScorer");
    shotOf("LiveResult");
    tap("btnNext");
    wait(1);
    shotOf("LiveResultPlayers");
}

INSTANTIATE_TEST_SUITE_P(All, Languages, testing::Range(0, toInt(eDataString::Num)));

}  // namespace
}  // namespace ozm
