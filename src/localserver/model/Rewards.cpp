/*
 * Turns a reward, an item id with a count, into changes to a club and collects in a Granted what
 * the client is to show. `grant` builds a Grant for one reward, which branches on the kind of
 * item: cards, equipment, packages or goods. `grantOrMail` does the same but mails what the club
 * has no room for. Packages lead back into `grantOrMail` or straight to the mail for each of their
 * contents, so a package within a package works too.
 */
#include "localserver/model/Rewards.hpp"

#include <limits>

#include "foundation/rules/ItemKinds.hpp"
#include "localserver/core/World.hpp"

namespace ozm::local {
namespace {

constexpr int kExpCardBaseId = 998;
constexpr int kJokerBaseId = 999;
// Bounds the loop in `unpack`, where a single bundle can already cost several grants or mails.
constexpr int kMostBoxesAtOnce = 100;

/// From G3 to G4, each grade G6 percent as likely as the one below.
int drawGrade(const sDataItem& item, Dice& dice) {
    constexpr int kWeightOfLowest = 1'000'000;
    std::vector weights{kWeightOfLowest};
    // With G3 = 2, G4 = 4 and G6 = 10 the weights are 1000000, 100000 and 10000, so grade 2 comes
    // up about 90 percent of the time. The large first weight keeps the integer division from
    // rounding small chances to 0 too early. If G4 is not above G3, the one weight left always
    // gives G3.
    for (int grade = item.G3; grade < item.G4; ++grade) weights.push_back(weights.back() * item.G6 / 100);
    return item.G3 + dice.weighted(weights);
}

// G5 is the position plus 1, so that 0 can mean that the item names none: G5 = 1 gives position 0.
std::optional<eOzmPosition> positionOf(const sDataItem& item) {
    if (item.G5 == 0) return std::nullopt;
    return static_cast<eOzmPosition>(item.G5 - 1);
}

std::vector<Reward> contentsOf(const sDataPackageItem& package) {
    std::vector<Reward> contents{{package.iItem1, package.iCount1},
                                 {package.iItem2, package.iCount2},
                                 {package.iItem3, package.iCount3},
                                 {package.iItem4, package.iCount4},
                                 {package.iItem5, package.iCount5}};
    // Unused places have item id 0. They must go before a box draws from the list, or the draw
    // could land on nothing.
    std::erase_if(contents, [](const Reward& reward) { return reward.itemId == 0; });
    return contents;
}

Row<eOzmMSGReceiveItem> receivedRow(const sDataItem& item, int count) {
    Row<eOzmMSGReceiveItem> row;
    row[eOzmMSGReceiveItem::ItemID] = item.iID;
    row[eOzmMSGReceiveItem::ItemType] = item.iType;
    row[eOzmMSGReceiveItem::Count] = count;
    return row;
}

/// One reward being given. Every kind checks before it changes anything, which grantOrMail relies on.
class Grant {
public:
    Grant(Club& club, const Reward& reward)
        : m_club(club),
          m_world(club.world()),
          m_reward(reward),
          m_item(m_world.tables.GetItem(reward.itemId)),
          m_amount(amountOf(m_item.G1)) {}

    // Moves the result out, so a Grant is good for one run, which the && qualifier makes visible
    // at the call.
    Granted run() && {
        if (isCard(m_item)) {
            giveCards();
        } else if (isEquipment(m_item)) {
            giveEquipment();
        } else if (m_item.iType == ItemType::Box || m_item.iType == ItemType::Bundle) {
            unpack();
        } else {
            giveGoods();
            m_granted.items.push_back(receivedRow(m_item, m_amount));
        }
        // Some items bring a currency on top of what they are. With G2 = 50 and a count of 3, the
        // club earns 150 more.
        if (const auto bonus = currencyNamed(m_item.szKeyDes2)) m_club.earn(*bonus, amountOf(m_item.G2));
        return std::move(m_granted);
    }

private:
    int amountOf(int each) const {
        // The product is taken in 64 bits so that an overflow is noticed: 3000 times 1000000 is
        // above the largest int and is refused. The constructor calls this for G1, so a bad count
        // is refused before anything is given.
        const std::int64_t amount = std::int64_t{each} * m_reward.count;
        require(m_reward.count > 0 && amount <= std::numeric_limits<int>::max());
        return static_cast<int>(amount);
    }

    // The item's own kind goes first, then the player that the reward names, then a draw among the
    // players of the item's position. Only the base id of `param` counts, since the grade is drawn
    // separately.
    int drawPlayer() {
        if (m_item.szKeyType == "expcard") return kExpCardBaseId;
        if (m_item.szKeyType == "jokercard") return kJokerBaseId;
        if (m_reward.param != 0) return OzmGlobal::GetBaseLicense(m_reward.param);
        return randomPlayer(m_world.tables, m_world.dice, positionOf(m_item));
    }

    void giveCards() {
        // Room for all the cards is required before the first is added, so the reward is given
        // whole or not at all.
        require(m_club.freeCardSlots() >= m_amount, GrantError::PlayerCardFull);
        for (int i = 0; i < m_amount; ++i) {
            const int grade = drawGrade(m_item, m_world.dice);
            const int license = OzmGlobal::makeLicense(grade, drawPlayer());
            const Card card =
                m_club.add(newCard(m_world.tables, m_world.dice, license, m_item.szKeyType == "herocard"));

            // Item id 0 asks the client for the reveal, which only players have.
            m_granted.items.emplace_back(card.isPlayer() ? 0 : m_item.iID, m_item.iType, license, grade, 0, 0,
                                         0, 1, card.type);
            m_granted.cards.push_back(card);
            m_club.did({Deed::CardGained, 1, license});
        }
    }

    eOzmCabinetType equipmentType() const {
        if (m_item.szKeyType == "rareequip") return eOzmCabinetType::Rare;
        return m_item.szKeyType == "magicequip" ? eOzmCabinetType::Magic : eOzmCabinetType::Normal;
    }

    void giveEquipment() {
        require(m_club.freeCabinetSlots() >= m_amount, GrantError::CabinetFull);
        Dice& dice = m_world.dice;
        for (int i = 0; i < m_amount; ++i) {
            const std::optional<eOzmPosition> position = positionOf(m_item);
            // The values in braces are worked out from left to right, so the dice are thrown in a
            // fixed order: wear type, position if the item names none, then grade.
            const Equipment piece = m_club.add(
                Equipment{.type = toInt(equipmentType()),
                          .wearType = dice.between(0, toInt(eOzmWearType::Shoes)),
                          .posType = position ? toInt(*position) : dice.between(0, toInt(eOzmPosition::ST)),
                          .grade = drawGrade(m_item, dice)});

            m_granted.items.emplace_back(0, m_item.iType, 0, piece.grade, piece.type, piece.wearType,
                                         piece.posType, 1, 0);
            m_granted.equipment.push_back(piece);
            m_club.did({Deed::EquipmentGained, 1, piece.grade});
        }
        m_club.raise(Alarm::Cabinet);
    }

    // Each box gives one of its contents, each bundle all of them: two bundles of three contents
    // make six calls of `giveUnpacked`. Contents that do not fit are mailed, so a full club can
    // still open a package.
    void unpack() {
        require(m_amount <= kMostBoxesAtOnce);
        const std::vector<Reward> contents = contentsOf(m_world.tables.GetPackageItem(m_item.iID));
        for (int i = 0; i < m_amount; ++i) {
            if (m_item.iType == ItemType::Box) {
                giveUnpacked(m_world.dice.pick(contents), MailTitle::Box);
            } else {
                for (const Reward& content : contents) giveUnpacked(content, MailTitle::Shop);
            }
        }
    }

    void giveUnpacked(const Reward& content, MailTitle title) {
        const sDataItem& item = m_world.tables.GetItem(content.itemId);
        // Cards and equipment from a package go by mail even if the club has room.
        if (takesASlot(item)) {
            sendMail(m_club, {title, content.itemId, content.count});
        } else {
            grantOrMail(m_club, content, title);
        }
        // The result of `grantOrMail` is dropped, and the content is reported here by its own id
        // and count. A box within a bundle therefore shows as a box and not as what came out of
        // it.
        m_granted.items.push_back(receivedRow(item, content.count));
    }

    // The first kind that matches ends the method.
    void giveGoods() {
        using enum eOzmMSGClubInfo;
        const std::string& kind = m_item.szKeyType;
        if (const auto currency = currencyNamed(kind)) return m_club.earn(*currency, m_amount);
        if (m_item.iType == ItemType::EventItem) return m_club.addItem(m_item.iID, m_amount);
        if (m_item.iType == ItemType::Inventory) return stockInventory();
        if (kind == "MP")
            return addUpTo(MatchPointCount, m_amount, kMostRecoveryItems, GrantError::AlreadyMatchPointMax);
        if (kind == "CP") {
            return addUpTo(ConditionPointCount, m_amount, kMostRecoveryItems,
                           GrantError::AlreadyCondtionPointMax);
        }
        // The two expansions go by the reward's count and leave G1 out, unlike the recovery items
        // above.
        if (kind == "SlotExtent") {
            return addUpTo(ExpansionPlayerCardCount, m_reward.count, kMostCardExpansions,
                           GrantError::CannotExpansionPlayerCard);
        }
        if (kind == "CabientExtent") {
            return addUpTo(ExpansionCabinetCount, m_reward.count, kMostCabinetExpansions,
                           GrantError::CannotExpansionCabinet);
        }
        if (kind == "AddExp") return startBooster(AddExpItem, AddExpCool, GrantError::AddExpStillTimeRemain);
        if (kind == "QuickView")
            return startBooster(QuickViewItem, QuickViewCool, GrantError::QuickViewStillTimeRemain);
        if (kind == "AdsPass") return extendAdvertPass();
        if (kind == "ChangeClubName") return allowRename();
        // `grantOrMail` passes a bad request on, so an item that nothing here can grant does not
        // end up in the mail.
        throw Refusal::badRequest("that item cannot be granted");
    }

    void stockInventory() {
        // The item granted is not the one stocked: its G3 names the inventory item, whose G4 is
        // the most that a club may hold, with 0 for no limit. At a limit of 10 with 8 held, 2 more
        // are taken and 3 are refused.
        const int inventoryId = m_item.G3;
        const int limit = m_world.tables.GetItem(inventoryId).G4;
        require(limit == 0 || m_amount <= limit - m_club.itemCount(inventoryId),
                GrantError::AutoMatchCountLimit);
        m_club.addItem(inventoryId, m_amount);
    }

    void addUpTo(ClubColumn column, int amount, int most, GrantError otherwise) {
        // Nothing is topped up in part: an amount that would pass the limit is refused whole.
        // Subtracting on the right avoids a sum that could overflow.
        require(amount <= most - m_club.get(column), otherwise);
        m_club.increase(column, amount);
    }

    void startBooster(ClubColumn item, ClubColumn timer, GrantError whileRunning) {
        // A running booster is neither replaced nor prolonged. Through `grantOrMail` the new one
        // waits in the mail instead.
        require(m_club.secondsLeft(timer) == 0, whileRunning);
        m_club.startTimer(timer, amountOf(m_item.G1 * kDay));
        // The id is kept because the booster's strength is looked up from it later.
        m_club.set(item, m_item.iID);
    }

    void extendAdvertPass() {
        // Unlike a booster, a pass adds to the time that is left: 5 days left and 30 bought end 35
        // days from now. The column holds the end time itself.
        const Time end =
            m_world.now + m_club.secondsLeft(ClubColumn::SubscriptionCool) + amountOf(m_item.G1 * kDay);
        m_club.set(ClubColumn::SubscriptionCool, end);
    }

    void allowRename() {
        // A value of 1 means that a rename is already waiting, and a club can hold only one.
        require(m_club.get(ClubColumn::ChangeClubName) != 1, GrantError::AlreadyExistChangeClubName);
        m_club.set(ClubColumn::ChangeClubName, 1);
    }

    Club& m_club;
    World& m_world;
    const Reward m_reward;
    const sDataItem& m_item;
    // Must stay below m_reward and m_item, since members are initialised in the order of their
    // declaration and `amountOf` needs both.
    const int m_amount;
    Granted m_granted;
};

}  // namespace

Granted grant(Club& club, const Reward& reward) {
    return Grant(club, reward).run();
}

Granted grantOrMail(Club& club, const Reward& reward, MailTitle title) {
    try {
        return grant(club, reward);
    } catch (const Refusal& refusal) {
        // A bad request would fail again when the mail is opened, so it goes to the caller. Other
        // refusals, such as a lack of room, may pass with time. Mailing after them is right only
        // because a refused grant has changed nothing; otherwise the club would get part of the
        // reward twice.
        if (refusal.code() == kBadRequest) throw;
    }
    sendMail(club, {title, reward.itemId, reward.count, reward.param});
    // Shows the count of unopened items, not what they hold: for 2 items with G1 = 100 it says 2,
    // where a direct grant of goods reports 200.
    return {.items = {receivedRow(club.world().tables.GetItem(reward.itemId), reward.count)}};
}

// `sendMail` splits a reward by this test, and `giveUnpacked` uses it to choose the mail.
bool takesASlot(const sDataItem& item) {
    return isCard(item) || isEquipment(item);
}

// The match is exact and heeds case. An empty result is no error: `giveGoods` then goes on to the
// other kinds.
std::optional<Currency> currencyNamed(std::string_view keyword) {
    if (keyword == "GP") return Currency::GP;
    if (keyword == "SP") return Currency::SP;
    if (keyword == "TP") return Currency::TP;
    if (keyword == "HP") return Currency::HP;
    return std::nullopt;
}

}  // namespace ozm::local
