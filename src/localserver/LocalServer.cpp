/*
 * Runs the game server inside the program, with its database, world, dispatcher and HTTP server
 * held together in Running. Requests and direct edits both begin with takeTurn, which locks the
 * one mutex and sets the world's time, so they use the world one after the other. Direct edits
 * also wrap their change in a transaction.
 */
#include "localserver/LocalServer.hpp"

#include <fmt/core.h>

#include <ctime>
#include <mutex>

#include "foundation/tables/BuildSettings.hpp"
#include "localserver/core/Call.hpp"
#include "localserver/core/Dispatcher.hpp"
#include "localserver/core/HttpServer.hpp"

namespace ozm::local {

// Features.inc is expanded twice: here to declare an install function for each entry, and in
// installAll to call them in the order of the list.
#define OZM_FEATURE(name) void install##name(Features& features);
#include "localserver/Features.inc"
#undef OZM_FEATURE

namespace {

// The table holds exactly one row, which is why skip can update it without a WHERE.
constexpr const char* kClockTables =
    "CREATE TABLE clock (Skipped INT NOT NULL); INSERT INTO clock VALUES (0);";

void installAll(Features& features) {
    features.schema("clock", {kClockTables});
#define OZM_FEATURE(name) install##name(features);
#include "localserver/Features.inc"
#undef OZM_FEATURE
}

std::string databaseIn(const std::filesystem::path& folder) {
    if (folder.empty()) return ":memory:";
    std::error_code reportedOnOpening;
    // A failure is not reported here. It shows when the database is opened, and the constructor of
    // LocalServer puts it into words.
    std::filesystem::create_directories(folder, reportedOnOpening);
    return folder / "server.db";
}

}  // namespace
}  // namespace ozm::local

namespace ozm {

using namespace local;

struct LocalServer::Running {
    explicit Running(Options options)
        : clock(options.clock ? std::move(options.clock) : [] { return Time{std::time(nullptr)}; }),
          http(options.address, options.port),
          world(databaseIn(options.dataFolder)),
          dispatcher(world, BuildSettings::shared().cipherIV) {
        if (options.seed) world.dice.reseed(*options.seed);
        world.operators = std::move(options.operators);
        installAll(world.features);
        if (options.extraFeatures) options.extraFeatures(world.features);

        // The extra features are added before this, so their tables are created too. The clock
        // table must exist before it is read, and skipped must be known before edit sets the time.
        upgrade(world.db, world.features.schemas());
        skipped = world.db.value<Time>("SELECT Skipped FROM clock");
        edit([](World& started) { started.features.start(started); });
        // Listening starts last, so no request meets a world that is still being set up.
        http.start(dispatcher, [this] { return takeTurn(); });
    }

    // Members are destroyed in reverse order, the dispatcher and the world before http, so the
    // server has to stop while both still exist.
    ~Running() { http.stop(); }

    /// Waits until nobody else uses the world, and brings its time up to date.
    std::unique_lock<std::mutex> takeTurn() {
        std::unique_lock turn(mutex);
        // The time is set under the lock and holds for the whole turn. With the clock at 1000 and
        // 3600 skipped, now is 4600.
        world.now = clock() + skipped;
        return turn;
    }

    // A change that throws does not reach the commit. The mutex is not recursive, so a change must
    // not call edit again.
    void edit(const std::function<void(World&)>& change) {
        const auto turn = takeTurn();
        Transaction transaction(world.db, Durability::Crash);
        change(world);
        transaction.commit();
    }

    std::mutex mutex;
    std::function<Time()> clock;
    Time skipped = 0;
    HttpServer http;  // Before the world: a port in use must leave the database untouched.
    World world;
    Dispatcher dispatcher;
};

LocalServer::LocalServer(Options options) {
    // Copied first because the options are moved away before the error message needs the folder.
    const std::filesystem::path folder = options.dataFolder;
    try {
        m_running = std::make_unique<Running>(std::move(options));
    } catch (const DatabaseError& error) {
        throw std::runtime_error(
            fmt::format("Cannot use the database {}: {}", databaseIn(folder), error.what()));
    }
}

// Defined here because the unique_ptr can delete Running just where that type is complete.
LocalServer::~LocalServer() = default;

int LocalServer::port() const {
    return m_running->http.port();
}

std::string LocalServer::baseUrl() const {
    return m_running->http.baseUrl();
}

void LocalServer::skip(std::int64_t seconds) {
    edit([&](World& world) {
        world.db.run("UPDATE clock SET Skipped = Skipped + ?", seconds);
        // The member follows the row, so a failed update leaves it alone. World time moves on with
        // the next turn.
        m_running->skipped += seconds;
    });
}

void LocalServer::give(int clubId, int itemId, int count) {
    edit(clubId, [&](Club& club) { grant(club, {itemId, count}); });
}

void LocalServer::setLevel(int clubId, int level) {
    edit(clubId, [&](Club& club) {
        club.set(ClubColumn::Level, level);
        club.set(ClubColumn::Exp, 0);
        club.refill(Points::Match);
    });
}

std::string LocalServer::sql(const std::string& statement) {
    std::string firstCell;
    edit([&](World& world) { firstCell = world.db.value<std::string>(Sql::composed(statement)); });
    return firstCell;
}

void LocalServer::edit(int clubId, const std::function<void(Club&)>& change) {
    edit([&](World& world) {
        Club club = world.club(clubId);
        change(club);
        // The strength is brought up to date in the same transaction as the change it depends on.
        club.updateStrength();
    });
}

void LocalServer::edit(const std::function<void(World&)>& change) {
    m_running->edit(change);
}

}  // namespace ozm
