// Thousands of development requests, legal and not, checked against what the game's previews promise.

#include <algorithm>
#include <map>
#include <set>

#include "foundation/rules/ExchangeAndCollection.hpp"
#include "foundation/rules/Growth.hpp"
#include "foundation/tables/GameTables.hpp"
#include "localserver/ServerTest.hpp"

namespace ozm::local {
namespace {

using enum eOzmMessage;
using namespace OzmGlobal;

constexpr int kSocketKey = toInt(eOzmInventory::Socket);
constexpr int kCharm = toInt(eOzmInventory::EquipUgrade);
constexpr int kShuffleLock = toInt(eOzmInventory::ShuffleLock);
// 7 fills three of the six places, so half of the draws give it and cards with the same base turn
// up often.
constexpr std::array kBaseIds{7, 7, 7, 8, 998, 999};  // with the EXP card and the joker

/// Type, wear slot, position, grade and level.
using PieceKind = std::array<int, 5>;

// The id is left out on purpose: a piece taken off a card gets an id that the forecast cannot
// know.
PieceKind kindOf(const Equipment& piece) {
    return {piece.type, piece.wearType, piece.posType, piece.grade, piece.level};
}

CardStanding standingOf(const Card& card) {
    return {card.grade(), card.enhance, card.level};
}

// Type 0 reads the worn pieces, 1 the skills and 2 the camps. A type or slot out of range throws,
// which fails the round when the server accepted such a request.
int socketOf(const Card& card, int type, int slot) {
    return std::array{card.worn.at(slot).socket, card.skills.at(slot).socket, card.camps.at(slot).socket}.at(
        type);
}

// Turns rows into text, one line per row, so that whole states compare with one ==. The rows are
// taken by value because reading their cells uses them up.
template <class Column>
std::string textOf(Rows<Column> rows) {
    std::string text;
    for (Row<Column>& row : rows) {
        for (const Value& cell : std::move(row).cells()) text += cell.text() + ",";
        text += "\n";
    }
    return text;
}

/// All that a club owns.
struct Holdings {
    // Copies everything out of the club, so a snapshot stays as it was while later requests change
    // the club.
    explicit Holdings(Club& club) {
        const std::vector<Card> owned = club.cards();
        for (const Card& card : owned) cards[card.id] = card;
        for (const Equipment& piece : club.cabinet()) cabinet[piece.id] = piece;
        purse = {{kItemSP, club.balance(Currency::SP)},
                 {kItemGP, club.balance(Currency::GP)},
                 {kItemHP, club.balance(Currency::HP)}};
        for (const int item : {kSocketKey, kCharm, kShuffleLock}) purse[item] = club.itemCount(item);
        freeCabinetSlots = club.freeCabinetSlots();
        // Takes in columns that the forecast does not follow, such as experience and skills. A
        // refused request is held to this text, so it may not touch those either.
        records = textOf(club.rowsOf(owned)) + textOf(rowsOf(club.cabinet())) +
                  club.world().db.value<std::string>("SELECT COUNT(*) FROM mail WHERE ClubID = ?", club.id());
    }

    // The part of a card that the forecast can work out. Experience, skills and sockets are not in
    // it.
    std::map<int, std::array<int, 3>> standings() const {
        std::map<int, std::array<int, 3>> byId;
        for (const auto& [id, card] : cards) byId[id] = {card.grade(), card.enhance, card.level};
        return byId;
    }

    /// Every piece with the id of its wearer, or 0 in the cabinet.
    std::multiset<std::pair<int, PieceKind>> pieces() const {
        // A multiset, because a club may well own several pieces of the same kind, and losing one
        // of two must show.
        std::multiset<std::pair<int, PieceKind>> all;
        for (const auto& [id, piece] : cabinet) all.emplace(0, kindOf(piece));
        for (const auto& [id, card] : cards) {
            for (int slot = 0; slot < kCardSlots; ++slot) {
                const Card::Worn& worn = card.worn[slot];
                // Grade 0 marks an empty slot.
                if (worn.grade > 0)
                    all.emplace(id, PieceKind{worn.type, slot, worn.posType, worn.grade, worn.level});
            }
        }
        return all;
    }

    std::map<int, Card> cards;
    std::map<int, Equipment> cabinet;
    /// By item id.
    std::map<int, int> purse;
    int freeCabinetSlots = 0;
    /// Every column of every card and piece, and the size of the mailbox.
    std::string records;
};

/// What a request may name. Each message takes the few that it needs.
struct Choice {
    int card = 0;
    int otherCard = 0;
    int piece = 0;
    int otherPiece = 0;
    int slot = 0;
    int socketType = 0;
    int grade = 0;
    int camp = 0;
    int baseId = 0;
    int boardSlot = 0;
    bool flag = false;
};

// Builds one request for each of the 27 messages from the same choice, and the caller sends one of
// them. The keys also serve as the list of messages that must have been accepted by the end of the
// test. A message added here needs a branch in Forecast if it changes cards, pieces or purse,
// since without one it is expected to change none of them.
std::map<eOzmMessage, Data> requestsFor(const Choice& choice) {
    const std::pair<std::string, Value> card{"PlayerID", choice.card};
    const std::pair<std::string, Value> target{"TargetPlayerID", choice.card};
    const std::pair<std::string, Value> charm{"UseEquipUpgrade", choice.flag};
    const Data socket{card, {"SocketType", choice.socketType}, {"SocketIndex", choice.slot}};
    return {
        {Addup, {target, {"AddupCount", 1}, {"AddupPlayerID0", choice.otherCard}}},
        {ExpTransfer, {target, {"ExpTransferCount", 1}, {"ExpTransferPlayerID0", choice.otherCard}}},
        {Enhance, {target, {"EnhancePlayerID", choice.otherCard}}},
        {Combine, {{"PlayerID1", choice.card}, {"PlayerID2", choice.otherCard}}},
        {HeroUpgrade, {card}},
        {SellPlayerCard, {card}},
        {LockPlayerCard, {card, {"Locking", choice.flag}}},
        {ChangePlayerSkill, {card, {"ChangeSkillSlot", choice.slot}}},
        {SocketExpansion, socket},
        {SocketEnhance, socket},
        {SocketRemove, socket},
        {TrainingCamp, {card, {"TrainingCamp", choice.camp}, {"TrainingCampSlot", choice.slot}}},
        {TrainingCampComplete, {card}},
        {TrainingCampEarlyComplete, {card}},
        {TrainingCampCancel, {card}},
        {WearEquipment, {card, {"CabinetID", choice.piece}, {"CabinetSlot", choice.slot}}},
        {DetachEquipment, {card, {"CabinetSlot", choice.slot}}},
        {UpgradeEquipment, {{"UpgradeCabinetID", choice.piece}, charm}},
        {PlayerUpgradeEquipment, {card, {"UpgradeEquipmentWearType", choice.slot}, charm}},
        {CombineEquipment, {{"CabinetID1", choice.piece}, {"CabinetID2", choice.otherPiece}}},
        {SellEquipment, {{"SellCabinetID", choice.piece}}},
        {SellEquipmentGrade, {{"GradeType", choice.grade}}},
        {Exchange, {card}},
        {ExchangeConfirmation, {}},
        {ExchangePlayerShuffle, {{"BaseLicense", choice.baseId}}},
        {ExchangeShuffleLock, {{"Index", choice.boardSlot}, {"Lock", choice.flag}}},
        {CollectionPlayerRegister, {card, {"PlayerLicenseBaseID", choice.baseId}}},
    };
}

/// Works out what an accepted request must have left, from the reply only where luck decides. It throws
/// when the request named something that the club did not have.
struct Forecast {
    // A message has a branch in one of the four at most, and the others pass it by. Those with no
    // branch, such as LockPlayerCard or TrainingCampCancel, are thereby expected to leave
    // standings, pieces and purse as they were.
    void follow() {
        followGrowth();
        followSlots();
        followEquipment();
        followExchange();
    }

    Card& card() { return expected.cards.at(choice.card); }
    Equipment& piece() { return expected.cabinet.at(choice.piece); }
    void pay(int item, int amount) { expected.purse.at(item) -= amount; }
    void earn(int item, int amount) { expected.purse.at(item) += amount; }

    // Checks that the card was free to be used up, then removes it. Callers look up the target
    // only afterwards, so a request that named one card as both target and material throws there
    // and fails the round.
    Card consume(int id) {
        const Card material = expected.cards.at(id);
        EXPECT_TRUE(material.isReserve() && !material.locked && !material.wearsEquipment());
        expected.cards.erase(id);
        return material;
    }

    // The grade is part of the license, so a new grade means a new license with the same base.
    void become(const CardStanding& standing) {
        card().license = makeLicense(standing.grade, card().baseId());
        card().enhance = standing.enhance;
        card().level = standing.level;
    }

    void followGrowth() {
        if (reply.message == Addup) {
            const CardStanding material = standingOf(consume(choice.otherCard));
            pay(kItemSP, addupPrice(material));
            // The event's bonus applies to what the material gives, not to what the card had
            // gathered before.
            const int exp = isAddupEvent ? withAddupEvent(addupExp(material)) : addupExp(material);
            // Experience left over is not written back, as standings() does not compare it and the
            // next round starts from a new snapshot.
            const int grade = gradeAfterAddup(card().grade(), card().gradeExp + exp).reached;
            if (grade > card().grade())
                become({grade, card().enhance, levelAfterGradeUp(card().level, grade)});
        } else if (reply.message == ExpTransfer) {
            const int grade = consume(choice.otherCard).grade();
            // Price and experience both go by the grade of the card given up, not by that of the
            // target.
            pay(kItemSP, m_transferSP[grade]);
            card().level = CalcExpectedLevel(GameTables::shared(), card().type, card().level,
                                             card().maxLevel(), card().levelExp + m_transferExp[grade])
                               .reached;
        } else if (reply.message == Enhance) {
            pay(kItemSP, m_enhanceSP[consume(choice.otherCard).grade()]);
            ++card().enhance;
        } else if (reply.message == Combine) {
            const int grade = consume(choice.card).grade();
            EXPECT_EQ(consume(choice.otherCard).grade(), grade);
            pay(kItemSP, m_combineSP[grade]);
            // Luck may keep the grade or raise it by one. The clamp lets the reply choose between
            // these two only: from grade 2, a reply of 4 becomes 3 here and then differs from the
            // card that the club really got.
            const int drawn = std::clamp(reply.integer(eOzmMSGPlayer::Grade), grade, grade + 1);
            // Base 0 will do, because the base is not compared. Level and enhancement stay at the
            // defaults of a new card.
            expected.cards[reply.integer(eOzmMSGPlayer::ID)].license = makeLicense(drawn, 0);
        } else if (reply.message == HeroUpgrade) {
            // The price has to be read before become() changes the grade.
            pay(kItemSP, m_heroUpgradeSP[card().grade()]);
            // value() throws when the card had no upgrade open to it, so an upgrade accepted
            // without cause fails the round.
            become(heroUpgradeOf(card().type, standingOf(card())).value());
        } else if (reply.message == SellPlayerCard) {
            earn(kItemSP, m_playerSellSP[consume(choice.card).grade()]);
        }
    }

    void followSlots() {
        if (reply.message == ChangePlayerSkill) {
            pay(kItemGP, m_changeSkillGP);
        } else if (reply.message == SocketExpansion) {
            // Sockets are not part of the comparison afterwards, so the rule is checked here on
            // the card as it was before the request.
            EXPECT_EQ(socketOf(card(), choice.socketType, choice.slot), kNoSocket);
            pay(kSocketKey, 1);
        } else if (reply.message == SocketEnhance) {
            // The price is that of the next level: a socket at 2 pays entry 3. Past the last entry
            // at() throws, so an enhancement beyond the table is caught.
            pay(kItemSP, m_socketEnchanceSP.at(socketOf(card(), choice.socketType, choice.slot) + 1));
        } else if (reply.message == SocketRemove) {
            EXPECT_NE(socketOf(card(), choice.socketType, choice.slot), kNoSocket);
            earn(kItemHP, m_removeReturnHP);
        } else if (reply.message == TrainingCamp) {
            pay(kItemSP, GameTables::shared().GetTraingCamp(choice.camp).iPrice);
            // A slot that already holds a camp costs GP for the change, on top of the SP for the
            // new camp.
            if (card().camps.at(choice.slot).id != 0) pay(kItemGP, m_changeTrainingGP);
        } else if (reply.message == TrainingCampEarlyComplete) {
            // One second less than what remains, never below 0, and then only whole hours count.
            // With 7200 seconds left, 7199 are shown and 1 hour is charged; with 7201 left it is 2
            // hours.
            const int secondsShown = std::max(0, secondsUntil(card().trainingEnds, now) - 1);
            pay(kItemGP, trainingImmediatePrice(secondsShown / kHour));
        }
    }

    // The reference points into the expected card or piece, so raising it here changes what is
    // compared later. SP and the charm are spent whether or not the upgrade succeeds. A param of 0
    // in the reply means success, and otherwise the level has to stay.
    void upgrade(int& level) {
        pay(kItemSP, m_cabinetUpgradeSP.at(level + 1));
        if (choice.flag) pay(kCharm, 1);
        if (reply.param == 0) ++level;
        EXPECT_LE(level, iMaxEquipLevel);
        EXPECT_EQ(reply.integer(eOzmMSGCabinet::Level), level);
    }

    // A piece that is not in the cabinet throws. Since the piece is removed at once, combining one
    // with itself fails at the second call.
    Equipment take(int id) {
        const Equipment taken = expected.cabinet.at(id);
        expected.cabinet.erase(id);
        return taken;
    }

    void combinePieces() {
        using Column = eOzmMSGCabinet;
        const Equipment first = take(choice.piece);
        const Equipment second = take(choice.otherPiece);
        EXPECT_TRUE(first.type == second.type && first.grade == second.grade);
        pay(kItemSP, m_itemCombineSP[first.grade]);

        // Wear slot and position are left to luck, so they come from the reply. The level starts
        // at 0 unless a branch below sets it.
        Equipment result{.type = first.type,
                         .wearType = reply.integer(Column::WearType),
                         .posType = reply.integer(Column::PosType),
                         .grade = first.grade};
        // Two pieces at the top level try for a better type and keep their grade. If the type
        // stays, the result keeps the top level; if it rises, the level starts again at 0.
        if (first.level == iMaxEquipLevel && second.level == iMaxEquipLevel) {
            result.type = std::clamp(reply.integer(Column::Type), first.type, toInt(eOzmCabinetType::Rare));
            if (result.type == first.type) result.level = iMaxEquipLevel;
        } else if (first.grade < iMaxEquipGrade) {
            // Other pairs try for the next grade instead, and here too the clamp allows one step
            // at most. Pairs of the highest grade skip this and give that grade again at level 0.
            result.grade = std::clamp(reply.integer(Column::Grade), first.grade, first.grade + 1);
        }
        expected.cabinet[reply.integer(Column::ID)] = result;
    }

    void followEquipment() {
        if (reply.message == WearEquipment) {
            // The new piece leaves the cabinet before the old one returns to it, so a swap needs
            // no free slot. Detaching puts a piece in without taking one out and does need one.
            const Equipment worn = take(choice.piece);
            EXPECT_EQ(worn.wearType, choice.slot);
            if (card().worn.at(choice.slot).grade > 0) takeOff();
            card().worn.at(choice.slot) = {worn.type, worn.posType, worn.grade, worn.level};
        } else if (reply.message == DetachEquipment) {
            EXPECT_GT(expected.freeCabinetSlots, 0);
            takeOff();
        } else if (reply.message == UpgradeEquipment) {
            upgrade(piece().level);
        } else if (reply.message == PlayerUpgradeEquipment) {
            upgrade(card().worn.at(choice.slot).level);
        } else if (reply.message == CombineEquipment) {
            combinePieces();
        } else if (reply.message == SellEquipment) {
            earn(kItemSP, m_cabinetSellSP[take(choice.piece).grade]);
        } else if (reply.message == SellEquipmentGrade) {
            // Loops over a copy, because take() erases from the cabinet itself and would
            // invalidate the iterator.
            for (const auto& [id, stored] : std::map(expected.cabinet)) {
                // The chosen grade is itself included, and pieces of a better type are left alone
                // whatever their grade.
                if (stored.type == toInt(eOzmCabinetType::Normal) && stored.grade <= choice.grade)
                    earn(kItemSP, m_cabinetSellSP[take(id).grade]);
            }
        }
    }

    void takeOff() {
        const Card::Worn worn = std::exchange(card().worn.at(choice.slot), {});
        // The new id is unknown, so 0 stands in for it. That is enough because pieces are compared
        // without ids and no request takes off more than one.
        expected.cabinet[0] = {0, worn.type, choice.slot, worn.posType, worn.grade, worn.level};
    }

    void followExchange() {
        using Column = eOzmMSGExchangeInfo;
        // The board repeats the same group of columns for each slot, so the distance between two
        // neighbouring slots leads from the first slot's column to that of any other.
        constexpr int kColumnsPerSlot = toInt(Column::Player2) - toInt(Column::Player1);
        const auto onBoard = [&](Column ofFirstSlot, int slot) {
            return board.integer(columnAfter(ofFirstSlot, kColumnsPerSlot * slot));
        };

        if (reply.message == Exchange) {
            int trades = 0;
            // Adds up the slots already traded, since the price depends on how many there were
            // before this one.
            for (int slot = 0; slot < kExchangeSlots; ++slot) trades += onBoard(Column::Exchange1, slot);
            const Card given = consume(choice.card);
            pay(kItemGP, exchangePrice(given.grade(), trades));

            // The reply counts slots from 1, the board from 0.
            const int drawn = reply.integer(Column::Select) - 1;
            EXPECT_EQ(onBoard(Column::Exchange1, drawn), 0);
            EXPECT_EQ(reply.integer(eOzmMSGPlayer::License),
                      makeLicense(given.grade(), onBoard(Column::Player1, drawn)));
            // The card comes back under its old id with the same grade, enhancement and level.
            // Only its base is new, and the license check above covers that.
            expected.cards[given.id] = given;
        } else if (reply.message == ExchangePlayerShuffle) {
            pay(kItemSP, kShuffleSP);
        } else if (reply.message == ExchangeShuffleLock && choice.flag) {
            // Setting a lock uses up an item. Releasing one is free.
            pay(kShuffleLock, 1);
        }
    }

    // Starts as a copy of the snapshot from before the request and is changed step by step into
    // the expected outcome.
    Holdings expected;
    const Choice& choice;
    const Received& reply;
    /// The exchange board before the request.
    const Received& board;
    Time now;
    bool isAddupEvent;
};

class RandomDevelopment : public ServerTest {
protected:
    RandomDevelopment() {
        // Gives the rival a card and a piece with real ids, so that requests can name things that
        // exist but belong to another club.
        server.edit(rival.clubId, [&](Club& club) {
            rivalCard = club.add(randomCard(club)).id;
            rivalPiece = club.add(randomPiece()).id;
        });
    }

    Holdings holdingsOf(int clubId) {
        std::optional<Holdings> holdings;
        // The club can be reached only inside the callback, and Holdings has no default
        // constructor, hence the optional.
        server.edit(clubId, [&](Club& club) { holdings.emplace(club); });
        return *holdings;
    }

    Card randomCard(Club& club) {
        const GameTables& tables = club.world().tables;
        if (dice.chance(20)) {
            // A hero that already has the enhancement and level for its first upgrade, so that
            // HeroUpgrade has something to accept.
            Card hero = newCard(tables, dice, makeLicense(4, kBaseIds[0]), true);
            hero.enhance = m_heroUpgradeEnhanceCount[0];
            hero.level = heroUpgradeLevel(hero.grade(), hero.enhance);
            return hero;
        }
        Card card = newCard(tables, dice, makeLicense(dice.between(1, 2), dice.pick(kBaseIds)));
        // The EXP card and the joker are not players, so the wear, experience and camp below do
        // not apply to them.
        if (!card.isPlayer()) return card;

        // Chance alone would seldom get a card this far.
        if (dice.chance(30)) card.gradeExp = m_gradeExp[card.grade()] - 1;
        if (dice.chance(30)) {
            // A piece in all the slots gives DetachEquipment and PlayerUpgradeEquipment something
            // to work on, and makes the card unfit as material.
            for (Card::Worn& worn : card.worn)
                worn = {.type = 1, .grade = 1, .level = randomPiece().level, .socket = 0};
        }
        if (dice.chance(20)) {
            card.slot = eOzmFormation::TrainingCamp;
            card.camps[0].id = toInt(eOzmTrainingCamp::Spain);
            // The end lies up to a day before or after now, so both the finished and the
            // unfinished case occur.
            card.trainingEnds = club.world().now + dice.between(-kDay, kDay);
        }
        return card;
    }

    // The values lean towards the edges: levels just below and at the top make last upgrades and
    // pairs of full pieces frequent, and few grades and types make matching pairs likely.
    Equipment randomPiece() {
        return {.type = dice.between(1, 2),
                .wearType = dice.between(0, kCardSlots - 1),
                .posType = dice.between(0, toInt(eOzmPosition::ST)),
                .grade = dice.pick(std::array{1, 1, iMaxEquipGrade}),
                .level = dice.pick(std::array{0, 4, iMaxEquipLevel - 1, iMaxEquipLevel})};
    }

    /// Keeps a few fresh cards and pieces at hand, and makes the club now rich and now poor, its cabinet now
    /// roomy and now full.
    void restock(Club& club) {
        constexpr int kReserves = 8;
        std::vector<Card> cards = club.cards();
        // By id, the oldest cards come first. The squad fills the first iSquadPlayer places, so
        // the index below removes the oldest reserve and no squad player.
        std::ranges::sort(cards, {}, &Card::id);
        if (dice.chance(20)) {
            club.remove(cards.at(iSquadPlayer));
            club.add(randomCard(club));
        }
        // Counts the list as it was read before the exchange above, which is still right because
        // one card went and one came.
        for (int count = std::ssize(cards); count < iSquadPlayer + kReserves; ++count)
            club.add(randomCard(club));
        while (club.cabinet().size() < 6) club.add(randomPiece());
        if (dice.chance(0.3)) {
            while (club.freeCabinetSlots() > 0) club.add(randomPiece());
        }
        if (dice.chance(2)) {
            // Pays out the whole balance, so that prices are refused for a while until a later
            // round fills the purse again.
            for (const Currency currency : {Currency::SP, Currency::GP})
                club.pay(currency, club.balance(currency));
        } else if (dice.chance(8)) {
            club.earn(Currency::SP, 600'000);
            club.earn(Currency::GP, 100);
            club.addItem(dice.pick(std::array{kSocketKey, kSocketKey, kCharm, kShuffleLock}), 2);
        }
    }

    /// Mostly one of the newest few, which keeps the squad out; else any, the rival's or nobody's.
    int pickId(const auto& owned, int rivals) {
        const int count = static_cast<int>(owned.size());
        if (dice.chance(6)) return dice.pick(std::array{rivals, rivals, 0, -1, 99'999'999});
        // The map is ordered by id, so counting back from its end gives the newest. It must not be
        // empty, which restock() ensures before each choice.
        return std::prev(owned.end(), dice.between(1, dice.chance(90) ? std::min(count, 8) : count))->first;
    }

    int mostlyBetween(int low, int high) {
        // A miss lands just outside the range, where an off-by-one in a check would show: for
        // slots that is -1 or kCardSlots.
        return dice.chance(94) ? dice.between(low, high) : dice.pick(std::array{low - 1, high + 1});
    }

    Choice choose(const Holdings& holdings) {
        const int card = pickId(holdings.cards, rivalCard);
        // Without this bias the base would seldom fit the card, and CollectionPlayerRegister would
        // hardly ever be accepted. The card may be the rival's or nobody's, so it is looked up
        // before its base is read.
        const bool namesItsPlayer = holdings.cards.contains(card) && dice.chance(80);
        return {.card = card,
                .otherCard = pickId(holdings.cards, rivalCard),
                .piece = pickId(holdings.cabinet, rivalPiece),
                .otherPiece = pickId(holdings.cabinet, rivalPiece),
                .slot = mostlyBetween(0, kCardSlots - 1),
                .socketType = mostlyBetween(0, toInt(eOzmSocketType::Training)),
                .grade = mostlyBetween(1, iMaxEquipGrade),
                .camp = mostlyBetween(toInt(eOzmTrainingCamp::Spain), toInt(eOzmTrainingCamp::Italy)),
                .baseId = namesItsPlayer ? holdings.cards.at(card).baseId() : dice.pick(kBaseIds),
                .boardSlot = mostlyBetween(0, kExchangeSlots - 1),
                .flag = dice.chance(35)};
    }

    // Plays one round: stock up, take a snapshot, send one random request, take another snapshot
    // and compare. Clock and stock must change before the first snapshot, or their effects would
    // be blamed on the request.
    void playOneRequest() {
        if (dice.chance(3)) server.skip(dice.between(kMinute, 6 * kHour));
        // The time and the event bonus are read after the clock has moved, since the forecast has
        // to reckon with what the server sees.
        const auto [now, isAddupEvent] = withClub([&](Club& club) {
            restock(club);
            return std::pair(club.world().now, club.bonus(Buff::PlayerAddup) > 0);
        });
        // Asked before the snapshot, so anything that reading the board changes is already part of
        // it.
        const Received board = player.send(ExchangeInfo);
        const Holdings before = holdingsOf(player.clubId);
        const Choice choice = choose(before);
        const auto requests = requestsFor(choice);
        const auto& [message, data] = *std::next(requests.begin(), dice.between(0, std::ssize(requests) - 1));
        SCOPED_TRACE(testing::Message() << "message " << toInt(message));

        const Received reply = player.send(message, data);
        const Holdings after = holdingsOf(player.clubId);
        ASSERT_GE(reply.code, kOk);
        if (reply != kOk) {
            // A refused request must leave no trace in cards, pieces, mail, purse or board.
            ASSERT_EQ(after.records, before.records);
            ASSERT_EQ(after.purse, before.purse);
            ASSERT_EQ(textOf(player.send(ExchangeInfo).rows<eOzmMSGExchangeInfo>()),
                      textOf(board.rows<eOzmMSGExchangeInfo>()));
            return;
        }

        accepted.insert(message);
        Forecast forecast{before, choice, reply, board, now, isAddupEvent};
        // An exception here means that the server accepted a request for something the club did
        // not have.
        ASSERT_NO_THROW(forecast.follow());
        ASSERT_EQ(after.standings(), forecast.expected.standings());
        ASSERT_EQ(after.pieces(), forecast.expected.pieces());
        ASSERT_EQ(after.purse, forecast.expected.purse);
        // Equal purses are not enough: the forecast subtracts without looking, so both sides could
        // agree on a debt.
        ASSERT_THAT(after.purse, testing::Each(testing::Pair(testing::_, testing::Ge(0))));
    }

    // A fixed seed, so the test's own draws come out the same from run to run. It is declared
    // before the other members and ready when the constructor makes the rival's things.
    Dice dice{9};
    WireClient rival = join("Rivals");
    int rivalCard = 0;
    int rivalPiece = 0;
    std::set<eOzmMessage> accepted;
};

TEST_F(RandomDevelopment, EveryRequestEndsAsPreviewedOrChangesNothing) {
    const Holdings rivals = holdingsOf(rival.clubId);
    // A failed ASSERT leaves only playOneRequest(), so the loop itself looks for failures and
    // stops at the first bad round. With 27 messages, 4000 rounds try each about 148 times.
    for (int round = 0; round < 4000 && !HasFailure(); ++round) playOneRequest();

    // A message that was refused in all the rounds would have had its forecast checked not once,
    // so the test fails for it.
    for (const auto& [message, data] : requestsFor({}))
        EXPECT_TRUE(accepted.contains(message)) << "never accepted: " << toInt(message);
    // The rival's ids were named time and again, yet none of its cards, pieces or mail may have
    // changed.
    EXPECT_EQ(holdingsOf(rival.clubId).records, rivals.records);
}

}  // namespace
}  // namespace ozm::local
