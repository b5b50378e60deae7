/*
 * Runs buffs that are tied to a day of the week and read from a server table. One filter on the
 * weekday feeds both the list sent to the game and the bonus used in the rules, so the two agree
 * on what is running.
 */
#include "localserver/core/Call.hpp"
#include "localserver/core/ServerTable.hpp"
#include "platform/base/Enum.hpp"
#include "protocol/columns/ItemColumns.hpp"

namespace ozm::local {
namespace {

struct BuffEvent {
    int weekday = 0;
    int buff = 0;
    int percent = 0;
};

std::vector<BuffEvent> runningAt(Time now) {
    // The table is read on first use and kept, so later edits to it need a restart.
    static const auto week = readServerTable<BuffEvent>("BuffEvents", [](const OzmCSV& row) {
        return BuffEvent{row.GetFieldToInt(0), row.GetFieldToInt(1), row.GetFieldToInt(2)};
    });
    std::vector<BuffEvent> running = week;
    std::erase_if(running,
                  [&](const BuffEvent& event) { return event.weekday != Calendar::dayOfSeason(now); });
    return running;
}

void list(Call& call) {
    const int secondsLeft = secondsUntil(Calendar::startOfDay(Calendar::day(call.now) + 1), call.now);
    Rows<eOzmMSGBuffEventInfo> rows;
    for (const BuffEvent& event : runningAt(call.now))
        rows.emplace_back(event.buff, secondsLeft, event.percent);
    call.reply.set(std::move(rows));
}

double bonus(Club& club, Buff buff) {
    for (const BuffEvent& event : runningAt(club.world().now)) {
        // If two events of a day have the same buff, the first in the table counts and they do not
        // add up.
        if (event.buff == toInt(buff)) return event.percent;
    }
    return 0;
}

}  // namespace

void installBuffEvents(Features& features) {
    features.query(eOzmMessage::BuffEventList, list);
    features.buff(bonus);
}

}  // namespace ozm::local
