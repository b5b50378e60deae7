#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Game.hpp"
#include "harness/Target.hpp"
#include "platform/render/Frame.hpp"

namespace ozm {

class LogRecord;
class Photographer;
class ScrollView;

struct DriverOptions {
    GameOptions game;
    PixelSize size{1280, 720};
    /// The calendar time of the first frame. From there it runs with the game's time.
    std::int64_t startTime = 0;
};

/// What a player could not have done or never got to see. Its text starts with the line that asked for it.
struct DriveFailure : std::runtime_error {
    DriveFailure(const std::string& report, std::string reason)
        : runtime_error(report), reason(std::move(reason)) {}

    std::string reason;
};

/// Plays the real game without a window, as fast as the machine can. Seconds are game time, which
/// stands still while a request is on its way. Whatever cannot be done throws DriveFailure.
class Driver {
public:
    using Place = std::source_location;
    /// How long a target or a condition may take to come about, unless told otherwise.
    static constexpr double kPatience = 10;

    explicit Driver(DriverOptions options);
    virtual ~Driver();

    /// Starts the game with the options as they are now. The first action does so by itself.
    void start();
    /// Closes the game, and its embedded server, and starts them again on the same data folder.
    void restart();

    void wait(double seconds);
    void waitFrames(int frames);
    void waitUntil(const std::function<bool()>& condition, double seconds = kPatience,
                   Place place = Place::current());
    /// Waits until `shows` holds, or no longer holds.
    void waitFor(const Target& target, double seconds = kPatience);
    void waitUntilGone(const Target& target, double seconds = kPatience);
    /// Moves the calendar on at once, for the game and for its embedded server.
    void skip(std::int64_t seconds);

    /// Waits until the target is in sight, at rest and not covered, clicks it, and lets the replies arrive.
    void tap(const Target& target);
    void doubleTap(const Target& target);
    void hold(const Target& target, double seconds);
    void hover(const Target& target);
    /// Lets go at rest, so that a list does not glide on.
    void drag(const Target& from, const Target& to);
    /// Drags by a distance in screen units, with y down, so that it is the same at any window size.
    void dragBy(const Target& from, Vec2 distance);
    /// Turns the wheel over a target; negative notches scroll towards the end.
    void wheel(const Target& over, float notches);
    /// Turns the wheel over the lists in sight until the target shows.
    void scrollTo(const Target& target);

    /// Types into the field that has the focus.
    void type(const std::string& text, Place place = Place::current());
    /// Taps a field and replaces what it holds.
    void fill(const Target& field, const std::string& text);
    void key(Key key);

    /// Whether the target, or a text that contains it, is in sight, even if under a popup.
    bool shows(const Target& target);
    /// Whether a tap would reach the target now.
    bool canTap(const Target& target);
    /// How many objects in sight the target names.
    int count(const Target& target);
    /// The part of the target that is in sight, in screen units.
    Rect rectOf(const Target& target);
    /// The texts in sight on and below the target, without markup, joined by " | ".
    std::string textOf(const Target& target);
    /// The object in sight that the target names; of several, the first that is not covered.
    SceneObject& find(const Target& target);
    /// Every text and tappable object in sight, with its path and its place.
    std::string dump();
    void savePicture(const std::filesystem::path& file);
    void resize(PixelSize size);

    Game& game();
    Scene& scene() { return game().stage().scene(); }
    LocalServer& server();
    /// The addresses that the game has asked the desktop to open.
    const std::vector<std::string>& openedAddresses() const { return m_openedAddresses; }
    /// The errors that were logged since the last call.
    std::vector<std::string> takeErrors();

    DriverOptions options;

protected:
    void stop();
    /// The newest lines of the log.
    std::string recentLog() const;
    bool isRunning() const { return m_game != nullptr; }
    /// Called just before the game's first frame, on every start.
    virtual void beforeFirstFrame() {}

private:
    struct Calendar;

    /// One frame. Says whether a request was on its way in it.
    bool step();
    void settle();
    bool stepUntil(const std::function<bool()>& condition, double seconds);
    void approach(const Target& target);
    Vec2 placeOf(const Target& target);
    void movePointer(Vec2 point);
    void pressFor(double seconds);
    void dragTo(const std::function<Vec2()>& findEnd);
    void turnWheel(float notches);
    bool scrollUntilShown(Handle<ScrollView> view, float notches, const Target& target);
    [[noreturn]] void fail(const std::string& reason, Place place);

    std::unique_ptr<LogRecord> m_log;
    std::unique_ptr<Calendar> m_calendar;
    /// Made for the first picture. It outlives the game, which may hold objects of its graphics context.
    std::unique_ptr<Photographer> m_photographer;
    std::vector<std::string> m_openedAddresses;
    std::unique_ptr<Game> m_game;
    Vec2 m_pointer{};
    Handle<SceneObject> m_lastTapped;
    double m_lastTapTime = 0;
};

}  // namespace ozm
