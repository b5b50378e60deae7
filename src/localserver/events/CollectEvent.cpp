// Every week has a collect event. Wins bring its item from Monday to Saturday; Sunday is for the ranking's
// rewards.

#include <algorithm>
#include <cmath>

#include "foundation/rules/EventRules.hpp"
#include "foundation/tables/ItemLookup.hpp"
#include "localserver/core/Call.hpp"
#include "localserver/core/ServerTable.hpp"
#include "localserver/model/Competition.hpp"
#include "localserver/model/ComputerClubs.hpp"
#include "localserver/model/Mail.hpp"
#include "localserver/model/Rewards.hpp"
#include "platform/base/Enum.hpp"
#include "platform/base/Strings.hpp"
#include "protocol/columns/ItemColumns.hpp"

namespace ozm::local {
namespace {

constexpr std::array kEventItems{201, 202};
// Counted from the start of the week, which leaves the seventh day for claiming rewards.
constexpr int kRunningSeconds = 6 * kDay;
constexpr int kPercentOfWinsWithItems = 60;
constexpr int kFewestItems = 5;
constexpr int kMostItems = 15;

constexpr int kRankedClubs = 100;
constexpr int kComputerRivals = 120;
/// The best computer-run club's final count, and each next one's share of the one before.
constexpr double kBestRivalCount = 700;
// At the end of the event the best rival has 1 + 700, the next 1 + 673, and the last of the 120
// has 7.
constexpr double kRivalFalloff = 0.962;

constexpr const char* kTables = R"(
    CREATE TABLE event_score (
        ClubID INT NOT NULL REFERENCES club ON DELETE CASCADE,
        Season INT NOT NULL,
        Count INT NOT NULL,
        Rewarded INT NOT NULL DEFAULT 0,
        PRIMARY KEY (ClubID, Season));
)";

// An event is fully given by its season. The item and the end time are worked out from it, so past
// events can be rebuilt for late rewards.
struct Event {
    int season;

    static Event at(Time now) { return {Calendar::season(now)}; }
    // The items take turns by week: even seasons have 201, odd ones 202.
    int itemId() const { return kEventItems[season % kEventItems.size()]; }
    Time end() const { return Calendar::startOfSeason(season) + kRunningSeconds; }
    bool isRunning(Time now) const { return now < end(); }
};

struct Standing {
    int clubId;
    int count;
};

// Merges the stored counts of clubs with computed ones for computer-run rivals, best first. The
// rivals' counts are not stored; they follow from the season and the time.
std::vector<Standing> standings(World& world, Event event) {
    std::vector<Standing> table;
    for (const auto& [club, count] : world.db.all<int, int>(
             "SELECT ClubID, Count FROM event_score WHERE Season = ? ORDER BY ClubID", event.season)) {
        table.push_back({club, count});
    }
    // Grows from 0 at the start of the event to 1 at its end, so the rivals seem to collect all
    // week. Halfway through, the best one has 1 + 350.
    const double elapsed = 1 - static_cast<double>(secondsUntil(event.end(), world.now)) / kRunningSeconds;
    constexpr int kSpacing = kComputerClubs / kComputerRivals;
    for (int rival = 0; rival < kComputerRivals; ++rival) {
        // Each rival has its own stretch of kSpacing IDs, so no two can be the same club. The
        // season shifts the pick within the stretch, which brings other rivals the next week.
        const int club = kComputerClubs - rival * kSpacing - event.season % kSpacing;
        table.push_back(
            {club, 1 + static_cast<int>(kBestRivalCount * std::pow(kRivalFalloff, rival) * elapsed)});
    }
    // Clubs with stored counts were added first and the sort is stable, so they stand ahead of
    // rivals with an equal count, and among themselves the lower ID leads.
    std::ranges::stable_sort(table, std::greater(), &Standing::count);
    return table;
}

// Works out the club's final place, marks the event as rewarded and mails the benefits. The club
// needs a row in event_score for this event; both callers see to that.
void payRank(Club& club, Event event) {
    World& world = club.world();
    const std::vector<Standing> table = standings(world, event);
    const int rank = 1 + std::ranges::find(table, club.id(), &Standing::clubId) - table.begin();

    // A band's text begins with its best rank: "4-10", "101+".
    const sDataEvent_Reward* reached = nullptr;
    for (const sDataEvent_Reward& band : world.tables.m_mapEvent) {
        // std::atoi stops at the first character that is not a digit, so "4-10" reads as 4. The
        // last band that starts at or before the rank wins, so the bands must be sorted by rank:
        // rank 7 passes "4-10" and stops short of "11-20".
        if (std::atoi(band.szRank.c_str()) <= rank) reached = &band;
    }
    // Set even if no band is reached, so that the event is not looked at again on each visit.
    world.db.run("UPDATE event_score SET Rewarded = 1 WHERE ClubID = ? AND Season = ?", club.id(),
                 event.season);
    if (!reached) return;
    sendMail(club, {.title = MailTitle::Event,
                    .itemId = itemOfKind(world.tables, "card", reached->szKeyBenefit1),
                    .count = reached->iKeyBenefit1});
    // The second benefit is paid as GP if its text is a number, and is otherwise left out.
    if (const std::optional<int> gp = parseInt(reached->szKeyBenefit2))
        sendMail(club, {.title = MailTitle::Event, .itemId = kItemGP, .count = *gp});
}

/// A club that was away on the Sunday still gets its reward.
void payMissedRanks(Club& club) {
    World& world = club.world();
    // Past weeks only. The present week's reward is left to claimRank.
    for (const int season :
         world.db.column("SELECT Season FROM event_score WHERE ClubID = ? AND Season < ? AND NOT Rewarded",
                         club.id(), Calendar::season(world.now))) {
        payRank(club, {season});
    }
}

void offerItems(Club& club, const Match&, Prizes& prizes) {
    World& world = club.world();
    const Event event = Event::at(world.now);
    if (!event.isRunning(world.now) || !world.dice.chance(kPercentOfWinsWithItems)) return;
    // The items take the place of one of the prizes, picked at random, so the number of prizes
    // stays the same. The list must not be empty.
    prizes[world.dice.between(0, prizes.size() - 1)] = {event.itemId(),
                                                        world.dice.between(kFewestItems, kMostItems)};
}

void countItems(Club& club, const Deed& deed) {
    World& world = club.world();
    const Event event = Event::at(world.now);
    // Counts items as they are gained, not as they are held, so exchanging them does not cost a
    // club its place in the ranking.
    if (deed.kind != Deed::ItemGained || deed.subject != event.itemId() || !event.isRunning(world.now))
        return;
    world.db.run(
        "INSERT INTO event_score (ClubID, Season, Count) VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET Count "
        "= Count + ?3",
        club.id(), event.season, deed.count);
}

// Refuses a request that names another week's item, such as one sent from a screen left open over
// the change of week.
Event namedEvent(const Call& call) {
    const Event event = Event::at(call.now);
    require(call.data.integer("EventID") == event.itemId());
    return event;
}

void list(Call& call) {
    const Event event = Event::at(call.now);
    // A club that has not gained the item this week has no row and shows 0 and not rewarded.
    const auto [count, rewarded] =
        call.db
            .first<int, int>("SELECT Count, Rewarded FROM event_score WHERE ClubID = ? AND Season = ?",
                             call.club.id(), event.season)
            .value_or(std::tuple(0, 0));
    call.reply.set(Row<eOzmMSGEvent>(event.itemId(),
                                     event.isRunning(call.now) ? EventPhase::Running : EventPhase::Ended,
                                     secondsUntil(event.end(), call.now),
                                     secondsUntil(Calendar::startOfSeason(event.season + 1), call.now),
                                     call.club.itemCount(event.itemId()), count, rewarded));
}

Reward drawReward(Dice& dice) {
    struct Chance {
        Reward reward;
        int weight = 0;
    };
    static const auto chances = readServerTable<Chance>("EventExchange", [](const OzmCSV& row) {
        return Chance{{row.GetFieldToInt(0), row.GetFieldToInt(1)}, row.GetFieldToInt(2)};
    });
    // Weights are relative to their sum: with weights 1 and 3, the second reward comes up three
    // times in four.
    return chances[dice.weighted(chances, &Chance::weight)].reward;
}

void exchange(Call& call) {
    const int itemId = namedEvent(call).itemId();
    const eEventExchange kind =
        call.data.choice("ExchangeType", eEventExchange::Random, eEventExchange::GP100);
    const int price = kEventExchangePrice[toInt(kind)];
    require(call.club.itemCount(itemId) >= price, Error::EventItemExchange_IsNotEnoughEventItem);

    call.club.useItem(itemId, price);
    // The draw is paid for, so a prize that the club cannot hold now waits in the mailbox rather than being
    // refused and drawn again.
    const Reward reward =
        kind == eEventExchange::GP100 ? Reward{kItemGP, kEventExchangeGP} : drawReward(call.dice);
    call.reply.set(grantOrMail(call.club, reward, MailTitle::Event).items);
    // Sends the event again, because the number of items held has just changed.
    list(call);
}

void ranking(Call& call) {
    Rows<eOzmMSGEventRanker> rows;
    for (int rank = 0; const Standing& standing : standings(call.world, namedEvent(call))) {
        // The rank moves on for skipped clubs too, so the caller's own line shows its true place
        // below the top 100. Equal counts get different ranks, as they do in payRank.
        if (++rank > kRankedClubs && standing.clubId != call.club.id()) continue;
        const Club club = call.world.club(standing.clubId);
        rows.emplace_back(rank, standing.count, club.id(), club.name(), club.text(ClubColumn::Nation),
                          club.level(), club.get(ClubColumn::TeamEmblem));
    }
    call.reply.set(std::move(rows));
}

void claimRank(Call& call) {
    const Event event = namedEvent(call);
    // Places are final only when the event has ended. From the next week on, payMissedRanks pays
    // what was not claimed.
    require(!event.isRunning(call.now));
    require(call.db.exists("SELECT 1 FROM event_score WHERE ClubID = ? AND Season = ? AND NOT Rewarded",
                           call.club.id(), event.season));
    payRank(call.club, event);
}

}  // namespace

void installCollectEvent(Features& features) {
    using enum eOzmMessage;
    features.schema("collectEvent", {kTables});
    features.query(EventItemList, list);
    features.repeatableAction(EventItemExchange, exchange);
    features.query(EventItemRankList, ranking);
    features.action(EventItemRankReward, claimRank);
    features.onPrizes(offerItems);
    features.onDeed(countItems);
    features.onVisit(payMissedRanks);
}

}  // namespace ozm::local
