/*
 * Plays a game frame by frame: actions find their target through `Sight`, post input to the scene
 * and run frames until the game has reacted. `step` is the single place where a frame runs, and
 * `stepUntil` and `settle` decide how many are needed. Access to the game goes through `game()`,
 * which starts it if necessary and makes its scene current, so several drivers can take turns. The
 * calendar and the log belong to the driver and carry on over a restart. What a player could not
 * do ends in `fail`.
 */
#include "harness/Driver.hpp"

#include <fmt/core.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <glm/geometric.hpp>
#include <utility>

#include "harness/LogRecord.hpp"
#include "harness/Photographer.hpp"
#include "harness/Sight.hpp"
#include "localserver/LocalServer.hpp"
#include "platform/scene/Input.hpp"
#include "platform/toolkit/widgets/ScrollView.hpp"
#include "ui/OzmCtrlManager.hpp"
#include "ui/OzmPanelManager.hpp"

namespace ozm {
namespace {

/// Real time. A request that takes longer is left on its way while the game goes on.
constexpr std::chrono::seconds kRequestPatience(60);
/// A reply is dispatched, and may ask for the next, within this many frames.
constexpr int kQuietFrames = 3;
// Bounds `settle` for a game that keeps sending requests. Reaching the limit is not an error.
constexpr int kMostSettlingFrames = 120;
/// Two taps on one object closer together than this would be a double click.
constexpr double kPauseBetweenTaps = 0.4;
/// Screen units a frame.
constexpr float kRestingSpeed = 0.75f;
// The pointer travels in equal steps, one a frame, so the game sees a movement and not a jump.
constexpr int kDragFrames = 8;
constexpr double kRestBeforeDrop = 0.3;
// Time for a list to come to rest after a turn of the wheel, so that `scrollUntilShown` compares
// settled positions.
constexpr double kGlideSeconds = 1.2;

/// A line for the screen and one for each open popup, once the game has got that far.
std::string describeScreenAndPopups(const Scene& scene) {
    if (scene.findAll<OzmCtrlManager>().empty()) return {};
    std::string lines = fmt::format("screen {}\n", nameOf(OzmPanelManager::GetCurPanel()));
    // Relies on the popups standing from `PopupMsg` up to `Num` in `eCtrl`. Controls with a lower
    // id are not listed.
    for (int id = toInt(eCtrl::PopupMsg); id < toInt(eCtrl::Num); ++id) {
        const auto popup = static_cast<eCtrl>(id);
        if (OzmCtrlManager::isShown(popup)) lines += fmt::format("popup {}\n", nameOf(popup));
    }
    return lines;
}

}  // namespace

/// The server's threads read it while the game runs.
struct Driver::Calendar {
    std::atomic<std::int64_t> frames = 0;
    std::int64_t skipped = 0;

    // Whole seconds only, rounded down. If a frame were 1/60 s, 119 frames would count as 1 second
    // and 120 as 2.
    std::int64_t secondsPlayed() const { return frames / std::lround(1 / kFrameTime); }
};

Driver::Driver(DriverOptions options)
    : options(std::move(options)),
      m_log(std::make_unique<LogRecord>()),
      m_calendar(std::make_unique<Calendar>()) {}

Driver::~Driver() = default;

void Driver::start() {
    if (m_game) return;
    // The game gets a copy, so a later change to `options.game` takes effect at the next start.
    GameOptions gameOptions = options.game;
    // The server adds the time that was skipped by itself, because it keeps that in its database.
    gameOptions.serverClock = [this] { return options.startTime + m_calendar->secondsPlayed(); };
    const auto remember = [this](const std::string& address) {
        m_openedAddresses.push_back(address);
        return true;
    };
    m_game = std::make_unique<Game>(gameOptions, Surroundings{.opener = remember});
    // Adds the skipped time, which `serverClock` leaves out because the server adds its own.
    // Without this the two calendars would drift apart after `skip`.
    scene().clock().wallTime = [this, clock = gameOptions.serverClock] {
        return clock() + m_calendar->skipped;
    };
    scene().setWindowSize(options.size.width, options.size.height);
    // `m_game` is already set, so an override may call `server()`: the nested `start` returns at
    // once and does not begin a second game.
    beforeFirstFrame();
    settle();
}

void Driver::stop() {
    m_game.reset();
}

void Driver::restart() {
    stop();
    start();
}

Game& Driver::game() {
    start();
    // A test may play several games by turns.
    m_game->stage().scene().makeCurrent();
    return *m_game;
}

LocalServer& Driver::server() {
    if (!game().server()) throw std::runtime_error("the game is not on its embedded server");
    return *game().server();
}

void Driver::skip(std::int64_t seconds) {
    // Goes first because it throws when there is no embedded server, and the driver's calendar is
    // then left unchanged.
    server().skip(seconds);
    m_calendar->skipped += seconds;
}

bool Driver::step() {
    Stage& stage = game().stage();
    ++m_calendar->frames;
    stage.step();
    // Asked before `finishAll`, which waits for the requests and would hide that there had been
    // any.
    const bool isAsking = stage.http().isBusy();
    stage.http().finishAll(kRequestPatience);
    return isAsking;
}

void Driver::settle() {
    // A frame with a request starts the count again. If only the second frame has one, frames
    // three to five are the quiet ones and the loop ends after five.
    for (int quiet = 0, frame = 0; quiet < kQuietFrames && frame < kMostSettlingFrames; ++frame) {
        quiet = step() ? 0 : quiet + 1;
    }
}

bool Driver::stepUntil(const std::function<bool()>& condition, double seconds) {
    // Starts the game and makes its scene current before the condition is first evaluated, since
    // conditions may read the game's singletons.
    game();
    // The condition is checked before each frame and once after the last. Two frames allow three
    // checks, and a time of zero or less still allows one check without running a frame.
    for (long frames = std::lround(seconds / kFrameTime); !condition(); --frames) {
        if (frames <= 0) return false;
        step();
    }
    return true;
}

void Driver::wait(double seconds) {
    stepUntil([] { return false; }, seconds);
}

void Driver::waitFrames(int frames) {
    for (int frame = 0; frame < frames; ++frame) step();
}

void Driver::waitUntil(const std::function<bool()>& condition, double seconds, Place place) {
    if (!stepUntil(condition, seconds))
        fail(fmt::format("the condition did not hold within {} s", seconds), place);
}

void Driver::waitFor(const Target& target, double seconds) {
    if (stepUntil([&] { return shows(target); }, seconds)) return;
    fail(fmt::format("{} did not show within {} s", nameOf(target), seconds), target.place);
}

void Driver::waitUntilGone(const Target& target, double seconds) {
    if (stepUntil([&] { return !shows(target); }, seconds)) return;
    fail(fmt::format("{} still shows after {} s", nameOf(target), seconds), target.place);
}

/// Brings the pointer onto the target, once a tap would reach it at the same place in two frames running.
void Driver::approach(const Target& target) {
    // A pixel is taken as it is, without waiting for anything there to come to rest or be
    // uncovered.
    if (std::holds_alternative<Vec2>(target.what)) return movePointer(placeOf(target));

    std::optional<Aim> aim;
    const auto isAtRest = [&] {
        // Keeps the aim of the previous check in `before`. The first check has none, so at least
        // one frame passes. Aims at heights 100, 104 and 104.5 on one receiver fail at the second,
        // which moved 4 units, and pass at the third, which moved 0.5.
        const std::optional<Aim> before = std::exchange(aim, Sight(scene()).aimAt(target));
        return aim && before && aim->receiver == before->receiver &&
               glm::distance(aim->point, before->point) < kRestingSpeed;
    };
    if (!stepUntil(isAtRest, kPatience)) fail(Sight(scene()).obstacleTo(target), target.place);
    movePointer(aim->point);
}

Vec2 Driver::placeOf(const Target& target) {
    if (const Vec2* pixel = std::get_if<Vec2>(&target.what)) {
        const Rect picture{{0, 0}, {options.size.width, options.size.height}};
        if (!picture.contains(*pixel)) fail(nameOf(target) + " is outside the picture", target.place);
        return screenPointOf(*pixel, options.size);
    }
    // Guarantees a match for the next line, which dereferences it unchecked. The target need only
    // be in sight, not tappable, which is what a place to drop on requires.
    waitFor(target);
    return Sight(scene()).best(target)->rect.centre();
}

void Driver::movePointer(Vec2 point) {
    m_pointer = point;
    scene().input().post(PointerMoved{point});
}

// Press and release each get a frame of their own. With zero seconds the release follows in the
// very next frame.
void Driver::pressFor(double seconds) {
    scene().input().post(PointerButton{true});
    step();
    wait(seconds);
    scene().input().post(PointerButton{false});
    step();
}

void Driver::hold(const Target& target, double seconds) {
    approach(target);
    // The first test keeps an empty handle from matching a hit on nothing.
    if (m_lastTapped && m_lastTapped == Sight(scene()).hit(m_pointer)) {
        // Waits out what is left of the pause: after a tap at 10.0, a call at 10.1 waits 0.3 s.
        // Once the pause is over the value is negative and no frame runs. The target may have
        // moved meanwhile, hence the second `approach`.
        wait(m_lastTapTime + kPauseBetweenTaps - scene().clock().time);
        approach(target);
    }
    pressFor(seconds);
    m_lastTapped = scene().input().pressedObject();
    m_lastTapTime = scene().clock().time;
    settle();
}

void Driver::tap(const Target& target) {
    hold(target, 0);
}

void Driver::doubleTap(const Target& target) {
    // Keeps an earlier tap from counting as the first half of this double click.
    wait(kPauseBetweenTaps);
    approach(target);
    pressFor(0);
    pressFor(0);
    settle();
}

void Driver::hover(const Target& target) {
    movePointer(placeOf(target));
    settle();
}

void Driver::drag(const Target& from, const Target& to) {
    approach(from);
    dragTo([&] { return placeOf(to); });
}

void Driver::dragBy(const Target& from, Vec2 distance) {
    approach(from);
    // `distance` has y down and the screen has y up, so (0, 100) ends 100 units lower, at y - 100.
    dragTo([&] { return m_pointer + Vec2(distance.x, -distance.y); });
}

/// The end is looked up after the press, because places to drop on may show only then.
void Driver::dragTo(const std::function<Vec2()>& findEnd) {
    scene().input().post(PointerButton{true});
    step();
    // Kept apart because `movePointer` overwrites `m_pointer`, while each step is measured from
    // where the press was. Frame 4 of 8 is halfway, and frame 8 is exactly the end.
    const Vec2 start = m_pointer;
    try {
        const Vec2 end = findEnd();
        for (int frame = 1; frame <= kDragFrames; ++frame) {
            movePointer(start + (end - start) * (static_cast<float>(frame) / kDragFrames));
            step();
        }
    } catch (const DriveFailure&) {
        // Let go off the screen, where it is neither a click nor a drop.
        movePointer(scene().screenSize());
        // Without this the button would stay down for whatever the caller does after catching the
        // failure.
        scene().input().post(PointerButton{false});
        throw;
    }
    wait(kRestBeforeDrop);
    scene().input().post(PointerButton{false});
    settle();
}

void Driver::wheel(const Target& over, float notches) {
    movePointer(placeOf(over));
    turnWheel(notches);
}

void Driver::turnWheel(float notches) {
    scene().input().post(WheelTurned{notches});
    wait(kGlideSeconds);
}

void Driver::scrollTo(const Target& target) {
    if (shows(target)) return;
    for (const Aim& view : Sight(scene()).scrollViews()) {
        movePointer(view.point);
        // A negative turn goes towards the end. If the target does not turn up there, the second
        // pass searches all the way back to the start.
        for (const float notches : {-1.0f, 1.0f}) {
            if (scrollUntilShown(require<ScrollView>(*view.receiver), notches, target)) return;
        }
    }
    fail(nameOf(target) + " is in none of the lists in sight", target.place);
}

bool Driver::scrollUntilShown(Handle<ScrollView> view, float notches, const Target& target) {
    // Stops when a turn has left the position unchanged, or when the view is gone. The initial -1
    // lets the first turn happen. Positions 0, 0.5, 1 and 1 mean three turns, the last of which
    // shows that the end was reached.
    for (float before = -1; view && std::exchange(before, view->position()) != view->position();) {
        turnWheel(notches);
        if (shows(target)) return true;
    }
    return false;
}

void Driver::type(const std::string& text, Place place) {
    if (!scene().input().focus()) fail("no text field has the focus", place);
    scene().input().post(TextTyped{text});
    settle();
}

void Driver::fill(const Target& field, const std::string& text) {
    tap(field);
    // Selecting everything and deleting it empties the field, so the new text does not join the
    // old.
    key(Key::SelectAll);
    key(Key::Backspace);
    type(text, field.place);
}

void Driver::key(Key key) {
    scene().input().post(KeyEvent{key, true});
    step();
    scene().input().post(KeyEvent{key, false});
    settle();
}

bool Driver::shows(const Target& target) {
    return count(target) > 0;
}

bool Driver::canTap(const Target& target) {
    return Sight(scene()).aimAt(target).has_value();
}

int Driver::count(const Target& target) {
    return static_cast<int>(Sight(scene()).matches(target).size());
}

Rect Driver::rectOf(const Target& target) {
    waitFor(target);
    return Sight(scene()).best(target)->rect;
}

std::string Driver::textOf(const Target& target) {
    const SceneObject& object = find(target);
    return Sight(scene()).textOn(object);
}

SceneObject& Driver::find(const Target& target) {
    waitFor(target);
    // The reference is good only while the object lives. Any later frame may destroy it, so look
    // it up again after an action.
    return *Sight(scene()).best(target)->object;
}

std::string Driver::dump() {
    return describeScreenAndPopups(scene()) + Sight(scene()).describe(options.size);
}

void Driver::savePicture(const std::filesystem::path& file) {
    if (!m_photographer) m_photographer = std::make_unique<Photographer>();
    const Bitmap picture = m_photographer->picture(game().stage().drawList(), options.size);
    if (!savePng(picture, file)) throw std::runtime_error("cannot write " + file.string());
}

void Driver::resize(PixelSize size) {
    // Pixel targets, pictures and the next start read the size from `options`, so it must change
    // together with the window.
    options.size = size;
    scene().setWindowSize(size.width, size.height);
    settle();
}

std::vector<std::string> Driver::takeErrors() {
    return m_log->takeErrors();
}

std::string Driver::recentLog() const {
    return m_log->recentLines();
}

// The full report names the file without its folders, as in "ShopTest.cpp:12: ...", while `reason`
// leaves the place out.
void Driver::fail(const std::string& reason, Place place) {
    const std::string file = std::filesystem::path(place.file_name()).filename();
    throw DriveFailure(fmt::format("{}:{}: {}", file, place.line(), reason), reason);
}

}  // namespace ozm
