#include "foundation/OzmDataManager.hpp"
#include "harness/ClubJourney.hpp"
#include "platform/base/Format.hpp"

namespace ozm {
namespace {

class Languages : public ClubJourney, public testing::WithParamInterface<int> {};

// Mostly for the pictures, which show whether the words fit.
TEST_P(Languages, TheFullestScreensAreTranslated) {
    const auto language = static_cast<eDataString>(GetParam());
    const std::string code(m_strLangList.at(GetParam()).code);
    setLevel(30);
    OzmDataManager::SetCurrentLang(language);
    EXPECT_EQ(shows("Missions"), language == eDataString::ENG || language == eDataString::FRA);

    using enum eOzmPanel;
    for (int place = 1; const eOzmPanel screen : {Player, MatchLumenLeague, Shop, Home}) {
        open(screen);
        wait(1);
        shot(formatText("language-{0}-{1}", code, place++));
    }
}

INSTANTIATE_TEST_SUITE_P(All, Languages, testing::Range(0, toInt(eDataString::Num)));

}  // namespace
}  // namespace ozm
