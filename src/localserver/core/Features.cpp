/*
 * Keeps what the features register and calls it back for the server. The Dispatcher looks a
 * message up with `route`, and runs `visit` for the club before its handler. A second schema of
 * one name or a second handler for one message throws `std::logic_error`, while hooks, fillers and
 * bonus sources add up and run in the order of their registration.
 */
#include "localserver/core/Features.hpp"

#include <stdexcept>
#include <utility>

#include "localserver/core/Refusal.hpp"

namespace ozm::local {

void Features::schema(std::string feature, std::vector<std::string> steps) {
    for (const Schema& other : m_schemas) {
        if (other.feature == feature) throw std::logic_error("two schemas are named " + feature);
    }
    m_schemas.push_back({std::move(feature), std::move(steps)});
}

void Features::query(eOzmMessage message, Handler handler) {
    addRoute(message, {Kind::Query, std::move(handler)});
}

void Features::action(eOzmMessage message, Handler handler) {
    addRoute(message, {Kind::Action, std::move(handler)});
}

void Features::repeatableAction(eOzmMessage message, Handler handler) {
    addRoute(message, {Kind::RepeatableAction, std::move(handler)});
}

// Leaves `handler` empty; the Dispatcher takes a set `plainHandler` as the sign that no login key
// is needed.
void Features::plain(eOzmMessage message, PlainHandler handler) {
    addRoute(message, {.kind = Kind::Action, .plainHandler = std::move(handler)});
}

void Features::addRoute(eOzmMessage message, Route route) {
    if (!m_routes.emplace(message, std::move(route)).second) {
        throw std::logic_error(messageName(message) + " has two handlers");
    }
}

void Features::onStart(std::function<void(World&)> hook) {
    m_startHooks.push_back(std::move(hook));
}

void Features::onVisit(std::function<void(Club&)> hook) {
    m_visitHooks.push_back(std::move(hook));
}

void Features::onDeed(std::function<void(Club&, const Deed&)> hook) {
    m_deedHooks.push_back(std::move(hook));
}

void Features::buff(std::function<double(Club&, Buff)> source) {
    m_buffSources.push_back(std::move(source));
}

// Null when nobody handles the message. The pointer outlasts later registrations, as a map does
// not move its entries.
const Features::Route* Features::route(eOzmMessage message) const {
    const auto found = m_routes.find(message);
    return found == m_routes.end() ? nullptr : &found->second;
}

void Features::start(World& world) const {
    for (const auto& hook : m_startHooks) hook(world);
}

void Features::visit(Club& club) const {
    for (const auto& hook : m_visitHooks) hook(club);
}

void Features::report(Club& club, const Deed& deed) const {
    for (const auto& hook : m_deedHooks) hook(club, deed);
}

// Sources of 5 and 10 percent give 15; without any source the bonus is 0.
double Features::bonus(Club& club, Buff buff) const {
    double percent = 0;
    for (const auto& source : m_buffSources) percent += source(club, buff);
    return percent;
}

// Unlike a second handler, a second set of rules for a type replaces the first without an error.
void Features::competition(eOzmMatchType type, Competition rules) {
    m_competitions[type] = std::move(rules);
}

const Competition& Features::competition(eOzmMatchType type) const {
    require(m_competitions.contains(type));
    return m_competitions.at(type);
}

void Features::onPrizes(std::function<void(Club&, const Match&, Prizes&)> hook) {
    m_prizeHooks.push_back(std::move(hook));
}

void Features::offerPrizes(Club& club, const Match& match, Prizes& prizes) const {
    for (const auto& hook : m_prizeHooks) hook(club, match, prizes);
}

// The fillers cast `row` back unchecked, so it has to be the `Row<Column>` that belongs to `key`.
// `fillIn` and `filledIn` keep to this by taking the key from the same `recordForm`.
void Features::runFillers(std::string_view key, Club& club, void* row) const {
    const auto found = m_fillers.find(key);
    if (found == m_fillers.end()) return;
    for (const auto& filler : found->second) filler(club, row);
}

}  // namespace ozm::local
