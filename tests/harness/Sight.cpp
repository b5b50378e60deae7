/*
 * Takes the canvas's list of shown widgets, keeps those in sight, and answers questions about
 * them: which ones match a target, where a tap would reach one, and what stops it. Lookups by name
 * and text yield candidates, `covers` and `isDisabled` judge them, and `aimAt` picks the most
 * direct route. Much rests on the order of `m_seen`, where a higher address means drawn later. The
 * `Seen` pointers that are handed out point into that vector, so they last no longer than the
 * `Sight`.
 */
#include "harness/Sight.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <limits>

#include "platform/base/Strings.hpp"
#include "platform/base/Utf8.hpp"
#include "platform/toolkit/Canvas.hpp"
#include "platform/toolkit/widgets/Button.hpp"
#include "platform/toolkit/widgets/Label.hpp"
#include "platform/toolkit/widgets/ScrollView.hpp"
#include "platform/toolkit/widgets/TextInput.hpp"

namespace ozm {
namespace {

/// Ranks a disabled button behind every enabled one, and before a title that says the same.
constexpr int kDetour = 100;

/// The middle first, then the middles of the four quarters.
std::array<Vec2, 5> pointsOn(const Rect& rect) {
    const Vec2 centre = rect.centre();
    // For a rectangle of 80 by 40 the step is (20, 10), so the other four points lie 20 to the
    // side of the centre and 10 above or below it.
    const Vec2 step = rect.size() / 4.0f;
    const Vec2 across(step.x, -step.y);
    return {centre, centre - across, centre + step, centre - step, centre + across};
}

/// The number of steps through the tree from one object to another.
int stepsBetween(const SceneObject& from, const SceneObject& to) {
    // Climbs from `to` while `from` is above it, and otherwise from `from`, so the count runs
    // through their nearest common ancestor: 1 to a parent, 2 to a sibling. Both must be in one
    // tree.
    if (&from == &to) return 0;
    return 1 + (from.contains(to) ? stepsBetween(from, *to.parent()) : stepsBetween(*from.parent(), to));
}

/// How indirect it is to tap the target by way of the receiver.
int detourOf(const SceneObject& target, const SceneObject& receiver) {
    // A receiver that is neither the target nor a button costs 100 more: a label directly on its
    // button scores 1, a title directly on a plain panel 101.
    const bool isMeant = &target == &receiver || receiver.get<Button>();
    return stepsBetween(target, receiver) + (isMeant ? 0 : kDetour);
}

/// "row[2]" is the name "row" and the index 2.
std::pair<std::string, std::optional<int>> parseStep(const std::string& step) {
    const std::size_t bracket = step.rfind('[');
    if (bracket == std::string::npos || !step.ends_with(']')) return {step, std::nullopt};
    // In "row[2]" the bracket is at 3 and the size is 6, so one character is read from position 4.
    // Brackets that hold no number stay part of the name.
    const auto index = parseInt(step.substr(bracket + 1, step.size() - bracket - 2));
    return {index ? step.substr(0, bracket) : step, index};
}

/// An element without a name is called after its tag, which tells a reader nothing.
bool isMereContainer(const SceneObject& object) {
    constexpr std::array<std::string_view, 6> kTags{"box", "row", "column", "panel", "grid", "scroll"};
    return std::ranges::count(kTags, object.name()) > 0;
}

bool isInSight(const Canvas::Shown& item) {
    // A transparent blocker stays in the list, so that `covers` can tell whether it was drawn
    // before or after a target.
    if (item.appearance.alpha <= 0 && !item.widget->blocker) return false;
    if (!item.area.empty()) return true;
    // An empty label or list has no size, and is there all the same.
    const Vec2 size = item.widget->size();
    return (size.x == 0 || size.y == 0) && item.appearance.clip.contains(item.appearance.centre);
}

std::string textShownBy(Widget& widget) {
    if (const auto* label = dynamic_cast<Label*>(&widget)) return label->plainText();
    const auto* input = dynamic_cast<TextInput*>(&widget);
    if (!input) return "";
    // One star for each character, not for each byte.
    return input->isPassword() ? std::string(utf8::length(input->text()), '*') : input->text();
}

}  // namespace

std::string nameOf(const Target& target) {
    if (const auto* name = std::get_if<std::string>(&target.what)) return '"' + *name + '"';
    if (const auto* pixel = std::get_if<Vec2>(&target.what)) return fmt::format("{},{}", pixel->x, pixel->y);
    const SceneObject* object = std::get<Handle<SceneObject>>(target.what);
    return object ? object->path() : "a destroyed object";
}

Sight::Sight(Scene& scene) : m_scene(scene) {
    for (const Canvas::Shown& item : scene.service<Canvas>().shown()) {
        if (!isInSight(item)) continue;
        Widget& widget = *item.widget;
        const bool isOff = dynamic_cast<Button*>(&widget) && !static_cast<Button&>(widget).isEnabled();
        m_seen.push_back({&widget.object(), item.area, textShownBy(widget), widget.takesPointer(), isOff});
    }
}

SceneObject* Sight::hit(Vec2 point) const {
    return m_scene.service<Canvas>().hit(point);
}

std::vector<Aim> Sight::controls() const {
    std::vector<Aim> found;
    for (const Seen& item : m_seen) {
        if (!item.takesTaps) continue;
        const auto points = pointsOn(item.rect);
        // The hit must be the object itself: a control whose five points all go to others, even to
        // its own children, is left out.
        const auto open = std::ranges::find(points, item.object, [this](Vec2 point) { return hit(point); });
        if (open != points.end()) found.push_back({*open, item.object});
    }
    return found;
}

std::vector<Aim> Sight::scrollViews() const {
    std::vector<Aim> views;
    for (const Seen& item : m_seen) {
        if (!item.object->get<ScrollView>()) continue;
        // What lies under the centre must belong to the view, or else something covers it there.
        SceneObject* under = hit(item.rect.centre());
        if (under && item.object->contains(*under)) views.push_back({item.rect.centre(), item.object});
    }
    return views;
}

std::vector<const Seen*> Sight::matches(const Target& target) const {
    if (const auto* object = std::get_if<Handle<SceneObject>>(&target.what)) {
        const Seen* match = seen(*object);
        return match ? std::vector{match} : std::vector<const Seen*>();
    }
    const auto* name = std::get_if<std::string>(&target.what);
    // A pixel names no object, so it has no matches.
    if (!name || name->empty()) return {};

    // Named objects come first and whole texts after them, and an object found both ways is listed
    // once. Partial texts count only when both come up empty: "Buy" finds the label "Buy" and
    // ignores "Buy all", unless there is no plain "Buy".
    std::vector<const Seen*> found = named(*name);
    for (const Seen* label : withText(*name, true)) {
        if (std::ranges::count(found, label) == 0) found.push_back(label);
    }
    return found.empty() ? withText(*name, false) : found;
}

std::vector<const Seen*> Sight::named(const std::string& path) const {
    std::vector<const Seen*> found;
    // Each step narrows the scopes. For "Coupon/btnApply" the root first finds the Coupon objects
    // in sight, and these become the scopes in which btnApply is sought, at any depth.
    std::vector<const SceneObject*> scopes{&m_scene.root()};
    for (const std::string& step : split(path, '/')) {
        const auto [name, index] = parseStep(step);
        found.clear();
        for (const Seen& candidate : m_seen) {
            const auto isAbove = [&](const SceneObject* scope) {
                return scope->contains(*candidate.object->parent());
            };
            if (candidate.object->name() == name && std::ranges::any_of(scopes, isAbove))
                found.push_back(&candidate);
        }
        // The index counts this step's finds only, and one out of range leaves the whole path
        // without a match.
        if (index && (*index < 0 || *index >= std::ssize(found))) return {};
        if (index) found = {found[*index]};
        scopes.clear();
        for (const Seen* match : found) scopes.push_back(match->object);
    }
    return found;
}

std::vector<const Seen*> Sight::withText(const std::string& text, bool isWhole) const {
    std::vector<const Seen*> found;
    for (const Seen& candidate : m_seen) {
        if (isWhole ? candidate.text == text : candidate.text.find(text) != std::string::npos)
            found.push_back(&candidate);
    }
    return found;
}

const Seen* Sight::seen(const SceneObject* object) const {
    const auto found = std::ranges::find(m_seen, object, &Seen::object);
    return found == m_seen.end() ? nullptr : &*found;
}

const Seen* Sight::best(const Target& target) const {
    const std::vector<const Seen*> found = matches(target);
    // Only the centre is tried here, while `aimAt` tries five points.
    const auto open = std::ranges::find_if(
        found, [&](const Seen* match) { return !covers(hit(match->rect.centre()), *match); });
    if (open != found.end()) return *open;
    return found.empty() ? nullptr : found.back();
}

/// A collider that is drawn before the target, such as the row that a text stands on, does not cover it.
bool Sight::covers(const SceneObject* receiver, const Seen& target) const {
    // Relatives do not cover each other, so a hit on a child of the target, or on the button that
    // holds a label, counts as free.
    if (!receiver || target.object->contains(*receiver) || receiver->contains(*target.object)) return false;
    // A receiver that is not in the list counts as a cover; otherwise the one drawn later covers
    // the earlier.
    const Seen* other = seen(receiver);
    return !other || other > &target;
}

bool Sight::isDisabled(const Seen& target) const {
    // The nearest control decides, from the target upwards: a label on a disabled button is
    // disabled, and one on an enabled button is not, whatever stands above that button.
    for (const SceneObject* object = target.object; object; object = object->parent()) {
        if (const Seen* step = seen(object); step && (step->isDisabled || step->takesTaps))
            return step->isDisabled;
    }
    return false;
}

std::optional<Aim> Sight::aimAt(const Target& target) const {
    std::optional<Aim> aim;
    int leastDetour = std::numeric_limits<int>::max();
    for (const Seen* match : matches(target)) {
        const bool isOff = isDisabled(*match);
        for (const Vec2 point : pointsOn(match->rect)) {
            SceneObject* receiver = hit(point);
            // An enabled target needs a receiver, but a disabled one may go without, so that it
            // still competes below.
            if (covers(receiver, *match) || (!receiver && !isOff)) continue;
            // A disabled match costs exactly 100, and clears the aim when it wins. Say "Start" is
            // on an enabled button (0), a disabled one (100) and a title on a panel (101): the
            // enabled button wins. Without it the result is no aim, instead of a tap on the panel.
            const int detour = isOff ? kDetour : detourOf(*match->object, *receiver);
            // A tie keeps the earlier match and point, so the centre is preferred.
            if (detour >= leastDetour) continue;
            leastDetour = detour;
            aim = isOff ? std::nullopt : std::optional(Aim{point, receiver});
        }
    }
    return aim;
}

std::string Sight::obstacleTo(const Target& target) const {
    // The first obstacle found is the one reported, so the order of the tests matters: sight, then
    // cover at the centre, then whether an aim exists now. Only a target with no aim gets as far
    // as the last line.
    const Seen* match = best(target);
    if (!match) return nameOf(target) + " is not in sight";

    const SceneObject* receiver = hit(match->rect.centre());
    if (covers(receiver, *match)) return nameOf(target) + " is covered by " + pathOf(*receiver);
    if (aimAt(target)) return nameOf(target) + " does not come to rest";
    return nameOf(target) + (receiver || isDisabled(*match) ? " is disabled" : " takes no taps");
}

std::string Sight::textOn(const SceneObject& object) const {
    std::vector<std::string> texts;
    for (const Seen& label : m_seen) {
        if (!label.text.empty() && object.contains(*label.object)) texts.push_back(label.text);
    }
    return join(texts, " | ");
}

/// A path that `named` leads back from to this one object.
std::string Sight::pathOf(const SceneObject& object) const {
    // `named` searches only what is in sight, so a parent that is not would break the path; it is
    // skipped, as is one named after a mere tag.
    const SceneObject* above = object.parent();
    while (above && (!seen(above) || isMereContainer(*above))) above = above->parent();

    const std::string path = above ? pathOf(*above) + '/' + object.name() : object.name();
    // The index is the place in the same list that `named` would pick from, so "list/row[1]" leads
    // back to the second row.
    const std::vector<const Seen*> namesakes = named(path);
    if (namesakes.size() <= 1) return path;
    return fmt::format("{}[{}]", path,
                       std::ranges::find(namesakes, &object, &Seen::object) - namesakes.begin());
}

std::string Sight::describe(PixelSize frame) const {
    std::string lines;
    for (const Seen& item : m_seen) {
        const bool isControl = item.takesTaps || item.isDisabled;
        if (item.text.empty() && !isControl) continue;

        const Vec2 pixel = pixelOf(item.rect.centre(), frame);
        lines += fmt::format("{:<4} {:>4.0f},{:<4.0f} {}", isControl ? "tap" : "text", pixel.x, pixel.y,
                             pathOf(*item.object));
        // Escaped line breaks keep each object on one line.
        if (!item.text.empty()) lines += " \"" + replaceAll(item.text, "\n", "\\n") + '"';
        if (item.isDisabled) lines += " (disabled)";
        if (covers(hit(item.rect.centre()), item)) lines += " (covered)";
        lines += '\n';
    }
    return lines;
}

}  // namespace ozm
