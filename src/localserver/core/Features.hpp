#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "localserver/core/Row.hpp"
#include "localserver/core/Schema.hpp"
#include "localserver/model/Competition.hpp"
#include "localserver/model/Deed.hpp"
#include "protocol/eOzmMessage.hpp"

namespace ozm::local {

class Club;
class World;
struct Call;
struct PlainCall;

/// What the features have told the server: their tables, their handlers, and where they want a say.
class Features {
public:
    using Handler = std::function<void(Call&)>;
    using PlainHandler = std::function<void(PlainCall&)>;

    enum class Kind { Query, Action, RepeatableAction };
    struct Route {
        Kind kind = Kind::Query;
        Handler handler;
        PlainHandler plainHandler;
    };

    /// See Schema. A column that names a club says `REFERENCES club ON DELETE CASCADE`.
    void schema(std::string feature, std::vector<std::string> steps);

    /// A message that only reads, or that does no harm when it is carried out twice.
    void query(eOzmMessage message, Handler handler);
    /// A message that changes something. When the very same request comes again as the log-in's next one,
    /// the client has missed the reply: it gets that reply, and the handler does not run.
    void action(eOzmMessage message, Handler handler);
    /// An action that a player may mean twice running. It is replayed only if its reply was never sent.
    void repeatableAction(eOzmMessage message, Handler handler);
    /// A message that is sent without a login key.
    void plain(eOzmMessage message, PlainHandler handler);

    /// Runs whenever the server starts, once all tables exist.
    void onStart(std::function<void(World&)> hook);
    /// Runs before each request of a logged-in club, and at its log-in: the place to settle what the clock
    /// has brought since. It should cost one look-up when there is nothing to do.
    void onVisit(std::function<void(Club&)> hook);
    /// Hears everything that a player's club does.
    void onDeed(std::function<void(Club&, const Deed&)> hook);
    /// A source of bonuses, in percent. All sources add up.
    void buff(std::function<double(Club&, Buff)> source);
    /// The rules of the live matches of one type.
    void competition(eOzmMatchType type, Competition rules);
    /// May exchange any of the rewards that were drawn for a win.
    void onPrizes(std::function<void(Club&, const Match&, Prizes&)> hook);

    /// Fills in the feature's own columns of a record that several features share: eOzmMSGClubInfo,
    /// eOzmMSGMyClubAlarm, eOzmMSGLastSeasonRankInfo and the four summaries of the home screen.
    template <class Column>
    void fillIn(std::function<void(Club&, Row<Column>&)> filler) {
        m_fillers[recordForm<Column>.key].push_back(
            [filler](Club& club, void* row) { filler(club, *static_cast<Row<Column>*>(row)); });
    }

    // What the server does with the above.

    const std::vector<Schema>& schemas() const { return m_schemas; }
    const Route* route(eOzmMessage message) const;
    void start(World& world) const;
    void visit(Club& club) const;
    void report(Club& club, const Deed& deed) const;
    double bonus(Club& club, Buff buff) const;
    /// A type of match that nobody runs is a bad request.
    const Competition& competition(eOzmMatchType type) const;
    void offerPrizes(Club& club, const Match& match, Prizes& prizes) const;

    template <class Column>
    Row<Column> filledIn(Club& club, Row<Column> row) const {
        runFillers(recordForm<Column>.key, club, &row);
        return row;
    }

private:
    void addRoute(eOzmMessage message, Route route);
    void runFillers(std::string_view key, Club& club, void* row) const;

    std::vector<Schema> m_schemas;
    std::map<eOzmMessage, Route> m_routes;
    std::vector<std::function<void(World&)>> m_startHooks;
    std::vector<std::function<void(Club&)>> m_visitHooks;
    std::vector<std::function<void(Club&, const Deed&)>> m_deedHooks;
    std::vector<std::function<double(Club&, Buff)>> m_buffSources;
    std::map<eOzmMatchType, Competition> m_competitions;
    std::vector<std::function<void(Club&, const Match&, Prizes&)>> m_prizeHooks;
    std::map<std::string_view, std::vector<std::function<void(Club&, void*)>>> m_fillers;
};

}  // namespace ozm::local
