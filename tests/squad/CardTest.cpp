/*
 * Checks what a player card shows in its detail, slot and list forms. recordOf() makes a record,
 * show() puts a card for it into an album laid out for this test, and the checks read the card's
 * text back. The album also fills the screen with a spread of grades and kinds for one picture. A
 * card can be filled again or given a preview after it is made, and the later checks rely on that.
 */
#include "foundation/rules/Formulas.hpp"
#include "harness/Journey.hpp"
#include "platform/toolkit/layout/Layouts.hpp"
#include "squad/card/OzmCardManager.hpp"
#include "squad/card/OzmCtrlCard.hpp"

namespace ozm {
namespace {

using enum eDisplayCardType;
using Column = eOzmMSGPlayer;
using testing::HasSubstr;

// The names of the three grids are what show() looks up, one for each form of card.
constexpr const char* kAlbum = R"(
<row layer="toasts" fill="ground" padding="14" gap="14">
  <column width="fill" gap="14">
    <grid name="large" columns="3" cellHeight="356"/>
    <grid name="small" columns="9" cellHeight="84" gap="12"/>
  </column>
  <grid name="rows" width="360" columns="1" cellHeight="76" gap="8"/>
</row>)";

// The grade also sets the level, at nine per grade: grade 6 gives level 54. Records are in reserve
// unless a slot is named.
CPlayer recordOf(int grade, int baseId, eOzmCardType type = eOzmCardType::Normal,
                 eOzmFormation slot = eOzmFormation::Reserve) {
    CPlayer record;
    record.SetPlayerData(1, "", "", OzmGlobal::makeLicense(grade, baseId), grade, toInt(type));
    record.set(Column::Formation, toInt(slot));
    record.set(Column::Level, grade * 9);
    return record;
}

class Card : public Journey {
protected:
    // The layout has to be defined under its name before it can be instantiated by that name.
    void beforeFirstFrame() override {
        Layouts::current().files().define("Album", kAlbum);
        m_album = Layouts::current().instantiate("Album", scene().root());
    }

    // Picks both the prefab and the grid by form; whatever is neither List nor Slot is treated as
    // a detail card. The card is placed in its grid before it is filled.
    OzmCtrlCard& show(eDisplayCardType form, const CPlayer& record) {
        const OzmCardManager& manager = OzmCardManager::inst();
        const Prefab& prefab = *(form == List   ? manager.m_pfCardList
                                 : form == Slot ? manager.m_pfCardSlot
                                                : manager.m_pfCardDetail);
        auto& card = prefab.instantiate<OzmCtrlCard>(*m_album->find(form == List   ? "rows"
                                                                    : form == Slot ? "small"
                                                                                   : "large"));
        card.SetPlayerData(form, record);
        return card;
    }

    // Replaces the base's SetUp() without calling it: one frame is enough here.
    void SetUp() override { waitFrames(1); }

private:
    Handle<SceneObject> m_album;
};

TEST_F(Card, ShowsEveryKindInItsThreeForms) {
    CPlayer hero = recordOf(6, 4, eOzmCardType::Hero);
    hero.set(Column::Enhance, 12);
    hero.set(Column::Locking, 1);
    CPlayer renamed = recordOf(2, 7, eOzmCardType::Normal, eOzmFormation::Sub0);
    renamed.set(Column::Name, "[FF0000]Red Baron");
    const CPlayer exp = recordOf(3, 998, eOzmCardType::Exp, eOzmFormation::EXPCard);
    const CPlayer joker = recordOf(4, 999, eOzmCardType::Jorker, eOzmFormation::JokerCard);
    CPlayer stranger = recordOf(1, 0);
    // Replaces the license that recordOf() worked out, and the record brings its own name.
    stranger.set(Column::License, 19000);
    stranger.set(Column::Name, "Trialist");

    for (const CPlayer& record : {hero, recordOf(5, 5), recordOf(2, 1)}) show(Detail, record);
    for (const CPlayer& record : {hero, exp, joker, stranger}) show(Slot, record);
    // Twenty-three cards that run through all six grades: base id 20 gives 20 % 6 + 1 = 3.
    for (int baseId = 20; baseId < 43; ++baseId) show(Slot, recordOf(baseId % 6 + 1, baseId));
    // The 12 is the enhancement set above, and the level is 6 × 9 = 54.
    EXPECT_EQ(textOf(show(List, hero)), "12 | Orlando Altieri | MF | Lv.54 | ★★★★★★ | Reserve");
    EXPECT_THAT(textOf(show(List, renamed)), HasSubstr("Red Baron | MF | Lv.18 | ★★ | Substitute"));
    // Material cards end with their stars and use, with no level in between.
    EXPECT_THAT(textOf(show(List, exp)), testing::EndsWith("Card | ★★★ | Material"));
    show(List, joker);

    OzmCtrlCard& kept = show(List, recordOf(3, 2));
    kept.m_bSubLineup = true;
    // The card has to be filled again for the flag to show. The record itself is in reserve, so
    // the starred text comes from the flag alone.
    kept.SetPlayerData(List, recordOf(3, 2));
    EXPECT_THAT(textOf(kept), HasSubstr("*Substitute"));

    CPlayer trainee = recordOf(4, 3, eOzmCardType::Normal, eOzmFormation::TrainingCamp);
    // Three seconds of training are left. The card counts them down by itself: the text changes
    // and the button appears without the card being filled again.
    trainee.set(Column::TrainingCampCool, 3);
    OzmCtrlCard& training = show(List, trainee);
    EXPECT_THAT(textOf(training), HasSubstr("Training"));
    EXPECT_FALSE(shows("btnTrainingComplete"));
    wait(3);
    EXPECT_THAT(textOf(training), HasSubstr("Trained"));
    EXPECT_TRUE(shows("btnTrainingComplete"));
    shot("cards");
}

TEST_F(Card, PreviewsItsGrowth) {
    OzmCtrlCard& card = show(Detail, recordOf(4, 4));
    // The record has level 4 × 9 = 36, so the levels below come from the preview. Each call
    // replaces the preview before it.
    card.SetVirtualPlayer(3, 0, 0, eVirtualCardType::Addup);
    EXPECT_EQ(card.m_lblLevel->plainText(), "Lv.30");
    card.SetVirtualPlayer(5, 7, 0, eVirtualCardType::HeroUpgrade);
    EXPECT_EQ(card.m_lblLevel->plainText(), "Lv.107");
    card.SetVirtualPlayer(6, 0, 0, eVirtualCardType::HeroUpgrade);
    EXPECT_EQ(card.m_lblLevel->plainText(), "Lv.127");
}

}  // namespace
}  // namespace ozm
