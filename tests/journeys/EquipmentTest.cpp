/*
 * Follows equipment and cards through what a club can do with them: upgrade, combine, sell, wear,
 * shuffle, trade and register. prepareClub builds the same known belongings before each test, and
 * the tests refer to them by m_starId and m_pieces. Actions go through the screen, while star(),
 * cabinet() and balance() read the result from the server's own club. Costs are checked as
 * differences from a balance noted just before.
 */
#include "foundation/OzmGlobal.hpp"
#include "harness/ClubJourney.hpp"
#include "localserver/core/Call.hpp"
#include "ui/OzmCtrlManager.hpp"

namespace ozm {
namespace {

using local::Currency;
using testing::HasSubstr;

/// A rich club with a reserve striker of grade SS as its first card, and ten pieces in its cabinet.
class Belongings : public ClubJourney {
protected:
    void prepareClub() override {
        server().edit(clubId(), [this](local::Club& club) {
            // The ID is kept because later tests look the card up again after its contents have
            // changed.
            m_starId = club.add(local::newCard(club.world().tables, club.world().dice, 60000)).id;
            for (const local::Equipment& piece : club.cabinet()) club.remove(piece);
            // Two pieces in a row share a grade, from 1 to 5, and four in a row share a type.
            // Piece 6, for example, has type 2, wearType 0, posType 1 and grade 4. The index in
            // m_pieces is the i used here.
            for (int i = 0; i < 10; ++i) {
                const local::Equipment piece{
                    .type = 1 + i / 4, .wearType = i % 3, .posType = 3 - i % 4, .grade = 1 + i / 2};
                m_pieces.push_back(std::to_string(club.add(piece).id));
            }
            club.earn(Currency::SP, 500'000);
            club.earn(Currency::GP, 1000);
            // Two upgrade items allow two attempts, and the single lock can hold one slot of the
            // board.
            club.addItem(toInt(eOzmInventory::EquipUgrade), 2);
            club.addItem(toInt(eOzmInventory::ShuffleLock), 1);
        });
    }

    local::Card star() {
        return saved([this](local::Club& club) { return club.card(m_starId); });
    }
    std::vector<local::Equipment> cabinet() {
        return saved([](local::Club& club) { return club.cabinet(); });
    }
    int balance(Currency currency) {
        return saved([=](local::Club& club) { return club.balance(currency); });
    }
    // The pause gives the server's answer time to arrive before the caller reads the club.
    void confirm(const Target& button) {
        tap(button);
        tap("btnYes");
        wait(1);
    }

    int m_starId = 0;
    std::vector<std::string> m_pieces;
};

TEST_F(Belongings, CabinetPiecesAreUpgradedCombinedAndSold) {
    tap("btnCabinet");
    wait(1);
    shot("panel-Cabinet");
    const int before = balance(Currency::SP);

    tap(m_pieces[0] + "/btnDetail");
    tap("useItem");
    shot("ctrl-PopupItemDesc");
    tap("btnUpgrade");
    // Long enough for the picture to catch the upgrade still playing. Tapping lblSkip then ends
    // it.
    wait(2.2f);
    shot("ctrl-PopupEquipUpgrade");
    tap("lblSkip");
    // One of the two upgrade items has been used, along with 3,000 SP.
    EXPECT_EQ(textOf("lblItemCount"), "1");
    EXPECT_THAT(textOf("item/lblTitle"), HasSubstr("+1"));
    EXPECT_EQ(balance(Currency::SP), before - 3000);
    confirm("btnSell");
    EXPECT_EQ(cabinet().size(), 9u);

    // Pieces 2 and 3 have the same type and grade. Combining takes both and gives one back, so
    // nine become eight.
    tap(m_pieces[2] + "/btnCombineWith");
    tap("OzmCtrlPopupItemCombine/" + m_pieces[3]);
    shot("ctrl-PopupItemCombine");
    confirm("btnCombine");
    tap("lblSkip");
    EXPECT_EQ(cabinet().size(), 8u);

    tap("btnSellByGrade");
    tap("grades/btnTab5");
    shot("ctrl-PopupCabinetSell");
    // The popup worked out its sum before this piece existed, so its own figure and the server's
    // now differ.
    editClub([](local::Club& club) { club.add(local::Equipment{.grade = 4}); });  // after the popup counted
    const int unsold = balance(Currency::SP);
    tap("btnSell");
    tap("btnYes");
    const int proceeds = balance(Currency::SP) - unsold;
    EXPECT_TRUE(shows(OzmGlobal::MakeNumFormat(proceeds) + "SP")) << "the server's count of the proceeds";
    wait(1);
    // Pieces 4 to 9 have type 2 or 3 and make up the six. The other two and the late one have been
    // sold.
    EXPECT_THAT(textOf("lblCount"), testing::StartsWith("6/")) << "magic and rare pieces stay";
}

TEST_F(Belongings, ACardWearsUpgradesAndGivesBackAPiece) {
    open(eOzmPanel::Player);
    tap("equip0/empty");
    tap("OzmCtrlPopupCabinet/" + m_pieces[6]);
    shot("ctrl-PopupCabinet");
    tap("btnSelect");
    wait(1);
    // Piece 6 goes to place 0 and is known by its grade, 1 + 6 / 2 = 4.
    EXPECT_EQ(star().worn[0].grade, 4);

    tap("equip0/picture");
    tap("OzmCtrlPopupItemDesc/btnUpgrade");
    tap("lblSkip");
    shot("ctrl-PopupItemDesc-worn");
    EXPECT_THAT(textOf("OzmCtrlPopupItemDesc/item/lblTitle"), HasSubstr("+1"));
    tap("btnChange");
    wait(1);
    EXPECT_FALSE(star().wearsEquipment());
    // The pieces were created at level 0, so exactly one at level 1 proves that the worn piece
    // came back with its upgrade.
    EXPECT_EQ(std::ranges::count(cabinet(), 1, &local::Equipment::level), 1);
}

TEST_F(Belongings, TheBoardIsShuffledAndACardTraded) {
    tap("btnShuffle");
    // The lock is confirmed before the shuffle. Slot 2 must then keep its piece while slot 3
    // changes.
    confirm("Slot2/Lockable");
    const std::string locked = textOf("Slot2/lblName");
    const std::string other = textOf("Slot3/lblName");
    tap("OzmCtrlPopupShuffle/btnShuffle");
    wait(1);
    shot("ctrl-PopupShuffle");
    EXPECT_EQ(textOf("Slot2/lblName"), locked);
    EXPECT_NE(textOf("Slot3/lblName"), other);
    tap("btnClose");

    const int before = balance(Currency::GP);
    open(eOzmPanel::Player);
    tap("btnExchange");
    confirm("btnTrade");
    // The traded licence is already on the server, although the popup is closed without
    // confirming.
    const int first = star().license;
    tap("btnClose");
    tap("btnExchange");
    // The cycle is still open after the popup was closed, so the state line is filled and the
    // second trade costs 250 and not 300.
    EXPECT_NE(textOf("OzmCtrlPopupExchange/lblState"), "");
    confirm("btnTrade");
    shot("ctrl-PopupExchange");
    confirm("btnConfirm");
    EXPECT_FALSE(OzmCtrlManager::isShown(eCtrl::PopupExchange));
    EXPECT_NE(star().license, first);
    // A trade changes who the card is but keeps its grade.
    EXPECT_EQ(star().grade(), 6);
    EXPECT_EQ(balance(Currency::GP), before - 300 - 250);
}

TEST_F(Belongings, SellingATradedCardEndsItsCycleAndItsDiscount) {
    // With a second card in the club, the exchange has something to offer once the first is sold.
    editClub(
        [](local::Club& club) { club.add(local::newCard(club.world().tables, club.world().dice, 60001)); });
    open(eOzmPanel::Player);
    tap("btnExchange");
    confirm("btnTrade");
    EXPECT_EQ(textOf("lblTradePrice"), "250");
    tap("btnClose");
    confirm("btnRelease");

    tap("btnExchange");
    wait(1);
    // The discount belonged to the sold card's cycle. The remaining card starts at the full 300
    // and has no trade to confirm.
    EXPECT_EQ(textOf("lblTradePrice"), "300");
    EXPECT_FALSE(canTap("btnConfirm"));
}

TEST_F(Belongings, HomeOpensTheExchangeOnTheFirstCard) {
    tap("btnExchange");
    wait(2);
    EXPECT_TRUE(canTap("btnTrade"));
    tap("btnClose");
    EXPECT_TRUE(canTap("btnLock")) << "the player screen is behind it";
}

TEST_F(Belongings, AFailedUpgradeIsPaidForAndMayBeTriedAgain) {
    editClub([this](local::Club& club) {
        local::Equipment piece = club.equipment(std::stoi(m_pieces[0]));
        piece.level = 9;
        piece.levelFail = -100;  // takes away all chance
        // The piece is a copy, so the changes reach the club through this call. They are made
        // before the cabinet is opened, so that it shows level 9.
        club.save(piece);
    });
    tap("btnCabinet");
    tap(m_pieces[0] + "/btnDetail");
    const int before = balance(Currency::SP);
    // The second round taps btnUpgrade in the same popup, which must be usable again after the
    // failure.
    for (int attempt = 0; attempt < 2; ++attempt) {
        tap("btnUpgrade");
        wait(2.5f);
        shot("ctrl-PopupEquipUpgrade-failed");
        tap("lblSkip");
    }
    EXPECT_THAT(textOf("item/lblTitle"), HasSubstr("+9"));
    // The two failures cost 250,000 SP each, just the 500,000 that prepareClub added.
    EXPECT_EQ(balance(Currency::SP), before - 2 * 250'000);
}

TEST_F(Belongings, TheBookRegistersOneCardAndThenAll) {
    tap("btnCollection");
    tap("players/0");
    wait(1);
    shot("panel-ClubManage-collection");
    tap("gradeRow6/btnRegister");
    wait(1);
    // An unregistered grade shows "?" in its row, and registering the SS card replaces it.
    EXPECT_NE(textOf("gradeRow6/lblContent"), "?");

    tap("btnAllRegister");
    wait(5);
    // Nothing may be left to register.
    EXPECT_THAT(textOf("page3/lblCount"), testing::StartsWith("0/"));
    tap("filters/btnTab2");
    wait(2);
    shot("panel-ClubManage-collection-strikers");
}

}  // namespace
}  // namespace ozm
