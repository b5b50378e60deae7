// The exchange board: eight footballers, one of whom a card becomes by a trade.

#include <algorithm>

#include "foundation/rules/ExchangeAndCollection.hpp"
#include "foundation/rules/Formulas.hpp"
#include "localserver/core/Call.hpp"

namespace ozm::local {
namespace {

using OzmGlobal::kExchangeSlots;

// Keeps a board of footballers for each club and lets one card be traded for them, again and
// again, within a cycle. Every handler starts with boardOf, which loads the board and begins a new
// cycle if the old one is over, and ends with saveAndShow, which stores it and fills the reply.
// The first trade ties the cycle to its card and rules out shuffling and locking. Confirming,
// running out of time or losing the card ends the cycle.
constexpr int kBoardLifetime = 4 * kHour;

constexpr const char* kTables = R"(
    CREATE TABLE exchange (
        ClubID INTEGER PRIMARY KEY REFERENCES club ON DELETE CASCADE,
        Latest INT NOT NULL, CardID INT NOT NULL, Ends INT NOT NULL);
    CREATE TABLE exchange_slot (
        ClubID INT NOT NULL REFERENCES club ON DELETE CASCADE,
        Slot INT NOT NULL, Player INT NOT NULL, Locked INT NOT NULL, Traded INT NOT NULL,
        PRIMARY KEY (ClubID, Slot));
)";

// player is a base id without a grade; becomePlayer adds the grade of the traded card. The
// default, with player 0, is an emptied slot waiting for redraw.
struct Slot {
    int player = 0;
    bool isLocked = false;
    bool isTraded = false;
};

struct Board {
    int traded() const { return static_cast<int>(std::ranges::count_if(slots, &Slot::isTraded)); }
    int locked() const { return static_cast<int>(std::ranges::count_if(slots, &Slot::isLocked)); }

    std::array<Slot, kExchangeSlots> slots;
    /// The slot of the latest trade, from 1.
    int latest = 0;
    /// The card that has been traded in this cycle.
    int cardId = 0;
    // The default of 0 lies in the past, so a club without a stored board gets its first cycle in
    // boardOf.
    Time ends = 0;
};

/// Draws anew for every slot that is not locked. Nobody is on the board twice.
void redraw(Call& call, Board& board, std::optional<int> unwanted = {}) {
    for (Slot& slot : board.slots) {
        if (slot.isLocked) continue;
        int player = 0;
        // Slots still to be drawn keep their old footballers meanwhile, so a slot gets neither its
        // own old one nor one of theirs. The loop ends only if the pool has someone who is not on
        // the board. An empty unwanted matches nobody.
        do {
            player = randomPlayer(call.tables, call.dice);
        } while (player == unwanted || std::ranges::count(board.slots, player, &Slot::player) > 0);
        slot.player = player;
    }
}

/// A lock lasts until its footballer has been traded for.
void beginCycle(Call& call, Board& board) {
    for (Slot& slot : board.slots) {
        // Clears the lock together with the footballer; locks on untraded slots live on into the
        // new cycle.
        if (slot.isTraded) slot = {};
    }
    // Only the slots are carried over. latest and cardId fall back to 0, which frees the board for
    // another card.
    board = {.slots = board.slots, .ends = call.now + kBoardLifetime};
    redraw(call, board);
}

Board boardOf(Call& call) {
    Board board;
    const int club = call.club.id();
    if (const auto stored = call.db.first<int, int, Time>(
            "SELECT Latest, CardID, Ends FROM exchange WHERE ClubID = ?", club)) {
        std::tie(board.latest, board.cardId, board.ends) = *stored;
    }
    for (const auto& [place, player, locked, traded] : call.db.all<int, int, int, int>(
             "SELECT Slot, Player, Locked, Traded FROM exchange_slot WHERE ClubID = ?", club)) {
        // at() throws on a stored slot number beyond the board.
        board.slots.at(place) = {player, locked != 0, traded != 0};
    }
    // Giving up the traded card ends its cycle too.
    const bool isCardGone =
        board.cardId != 0 && std::ranges::count(call.club.cards(), board.cardId, &Card::id) == 0;
    // The new cycle exists in memory until saveAndShow runs, so a request refused in between does
    // not store it.
    if (board.ends <= call.now || isCardGone) beginCycle(call, board);
    return board;
}

void saveAndShow(Call& call, const Board& board) {
    using enum eOzmMSGExchangeInfo;
    // Each slot has the same run of columns, so the gap between the first two players is the step:
    // with a step of 3, the slot at place 2 starts 6 columns after Player1.
    constexpr int kColumnsPerSlot = toInt(Player2) - toInt(Player1);

    Row<eOzmMSGExchangeInfo> row;
    call.db.run("REPLACE INTO exchange VALUES (?, ?, ?, ?)", call.club.id(), board.latest, board.cardId,
                board.ends);
    for (int place = 0; place < kExchangeSlots; ++place) {
        const Slot& slot = board.slots[place];
        call.db.run("REPLACE INTO exchange_slot VALUES (?, ?, ?, ?, ?)", call.club.id(), place, slot.player,
                    int{slot.isLocked}, int{slot.isTraded});
        row[columnAfter(Player1, place * kColumnsPerSlot)] = slot.player;
        row[columnAfter(ShuffleLock1, place * kColumnsPerSlot)] = int{slot.isLocked};
        row[columnAfter(Exchange1, place * kColumnsPerSlot)] = int{slot.isTraded};
    }
    row[Select] = board.latest;
    row[ExchangePlayerID] = board.cardId;
    // The game gets the seconds left, while the table keeps the point in time.
    row[RefreshTime] = static_cast<int>(board.ends - call.now);
    call.reply.set(row);
}

void show(Call& call) {
    saveAndShow(call, boardOf(call));
}

/// The card keeps its grade, levels and sockets; the rest belonged to the footballer who leaves.
void becomePlayer(Call& call, Card& card, int baseId) {
    // A plain card of the new footballer at the same grade supplies the licence, position and
    // private tactics.
    const Card fresh = plainCard(call.tables, OzmGlobal::makeLicense(card.grade(), baseId));
    card.license = fresh.license;
    card.position = fresh.position;
    card.name.clear();
    card.privateTactics = fresh.privateTactics;
    card.leagueTotal = card.leagueSeason = card.rankingTotal = card.rankingSeason = {};
    // Assigning a value with just the socket resets everything else in the camp; the skills are
    // treated the same way.
    for (Card::Camp& camp : card.camps) camp = {.socket = camp.socket};
    for (Card::Skill& skill : card.skills) skill = {.socket = skill.socket};
    // Comes last, as it needs the new licence and the emptied skills.
    learnSkills(call.tables, call.dice, card);
}

void trade(Call& call) {
    Board board = boardOf(call);
    Card card = call.club.card(call.data.integer("PlayerID"));
    // Also guarantees that the draw below has at least one slot with a weight above 0.
    require(board.traded() < kExchangeSlots, Error::Exchange_AlreadyMaxExchange);
    require(card.isPlayer() && card.isReserve() && !card.locked && !card.wearsEquipment());
    // The first trade of a cycle accepts any suitable card, later ones only that same card.
    require(board.cardId == 0 || board.cardId == card.id);
    // The price depends on the card's grade and on the trades already made, so it is worked out
    // before this trade is marked.
    call.club.pay(Currency::GP, OzmGlobal::exchangePrice(card.grade(), board.traded()),
                  Error::Exchange_IsNotEnoughSP);

    // The club does not choose: traded slots weigh 0 and the others 1, so with three of eight
    // traded each of the other five has a chance of one in five.
    const int place = call.dice.weighted(board.slots, [](const Slot& slot) { return slot.isTraded ? 0 : 1; });
    board.slots[place].isTraded = true;
    // Counted from 1, so that 0 can stand for no trade yet.
    board.latest = place + 1;
    board.cardId = card.id;
    becomePlayer(call, card, board.slots[place].player);
    // The card keeps its id while its footballer changes, which is why cardId still finds it at
    // the next trade.
    call.club.save(card);
    call.club.did({Deed::CardExchanged});
    call.reply.set(call.club.rowsOf({card}));
    saveAndShow(call, board);
}

void confirm(Call& call) {
    Board board = boardOf(call);
    // Without a trade there is nothing to confirm, and the board stays as it is.
    if (board.traded() > 0) beginCycle(call, board);
    saveAndShow(call, board);
}

void shuffle(Call& call) {
    Board board = boardOf(call);
    // After a trade the board is fixed until the cycle ends, so nobody can swap the remaining
    // footballers for better ones.
    require(board.traded() == 0);
    call.club.pay(Currency::SP, OzmGlobal::kShuffleSP, Error::ExchangePlayerShuffle_IsNotEnoughSP);
    // The footballer named in the request cannot come up in any slot drawn now; locked slots are
    // not touched.
    redraw(call, board, call.data.integer("BaseLicense"));
    saveAndShow(call, board);
}

void lock(Call& call) {
    Board board = boardOf(call);
    Slot& slot = board.slots[call.data.integer("Index", 0, kExchangeSlots - 1)];
    const bool locks = call.data.integer("Lock", 0, 1) == 1;
    // A request that would change nothing is refused, so no lock item is spent on a slot that is
    // already locked.
    require(board.traded() == 0 && slot.isLocked != locks);
    if (locks) {
        // The limit counts locks carried over from earlier cycles as well.
        require(board.locked() < OzmGlobal::kMostShuffleLocks,
                Error::ExchangeShuffleLock_AlreadyShuffleLockMaxCount);
        // Locking uses up an item; unlocking is free and gives none back.
        call.club.useItem(toInt(eOzmInventory::ShuffleLock));
    }
    slot.isLocked = locks;
    saveAndShow(call, board);
}

}  // namespace

void installExchange(Features& features) {
    features.schema("exchange", {kTables});
    features.query(eOzmMessage::ExchangeInfo, show);
    features.action(eOzmMessage::Exchange, trade);
    features.action(eOzmMessage::ExchangeConfirmation, confirm);
    features.action(eOzmMessage::ExchangePlayerShuffle, shuffle);
    features.action(eOzmMessage::ExchangeShuffleLock, lock);
}

}  // namespace ozm::local
