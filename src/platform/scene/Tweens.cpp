/*
 * Runs timed changes of an object's values, each through an Apply function that receives the eased
 * progress. play() replaces what runs on the same object and channel, and advance() moves the
 * tweens on by the frame's time. Callbacks may start or stop tweens in the middle of that pass, so
 * ended ones are only flagged and leave the list when it is over.
 */
#include "platform/scene/Tweens.hpp"

#include <algorithm>
#include <cmath>

#include "platform/scene/Scene.hpp"

namespace ozm {
namespace {

constexpr float kPopOvershoot = 1.70158f;

float progressOf(const TweenTiming& timing, float elapsed) {
    const float running = elapsed - timing.delay;
    if (running < 0) return 0;
    // Also keeps a zero duration out of the division below; a repeating tween then rests at 1.
    if (timing.duration <= 0) return 1;

    const float rounds = running / timing.duration;
    switch (timing.repeat) {
        case Repeat::Loop: return std::fmod(rounds, 1.0f);
        // Rises and falls over two rounds: 0.25 gives 0.25, and 1.25 gives 0.75.
        case Repeat::PingPong: return 1 - std::abs(std::fmod(rounds, 2.0f) - 1);
        default: return std::min(rounds, 1.0f);
    }
}

// The field is part of the object, so the captured reference holds for as long as advance() finds
// the tween's handle filled.
void tweenField(SceneObject& object, Vec3& field, std::string_view channel, Vec3 goal, TweenTiming timing) {
    object.scene().tweens().play(object, channel, std::move(timing),
                                 [&field, origin = field, goal](float progress) {
                                     field = origin * (1 - progress) + goal * progress;
                                 });
}

}  // namespace

float eased(Ease ease, float progress) {
    const float rest = 1 - progress;
    switch (ease) {
        case Ease::In: return progress * progress;
        case Ease::Out: return 1 - rest * rest * rest;
        case Ease::InOut: return progress * progress * (3 - 2 * progress);
        // Half way this gives about 1.09, beyond the goal, and at 1 it is exactly 1.
        case Ease::Pop: return 1 - rest * rest * (rest - kPopOvershoot * progress);
        default: return progress;
    }
}

void Tweens::play(SceneObject& object, std::string_view channel, TweenTiming timing, Apply apply) {
    stop(object, channel);
    apply(0);
    m_tweens.push_back({object, std::string(channel), std::move(timing), std::move(apply)});
}

void Tweens::stop(const SceneObject& object, std::string_view channel) {
    for (Tween& tween : m_tweens) {
        if (tween.object == &object && tween.channel == channel) tween.ended = true;
    }
}

bool Tweens::isPlaying(const SceneObject& object, std::string_view channel) const {
    return std::ranges::any_of(m_tweens, [&](const Tween& tween) {
        return tween.object == &object && tween.channel == channel && !tween.ended;
    });
}

void Tweens::advance(float deltaTime) {
    // Tweens that an `onDone` starts have their first step in the next frame.
    std::size_t remaining = m_tweens.size();
    for (auto tween = m_tweens.begin(); remaining > 0; ++tween, --remaining) {
        if (!tween->ended && tween->object) advance(*tween, deltaTime);
    }
    // Tweens of destroyed objects go too, without a last apply or onDone.
    m_tweens.remove_if([](const Tween& tween) { return tween.ended || !tween.object; });
}

void Tweens::advance(Tween& tween, float deltaTime) {
    const bool playsOnce = tween.timing.repeat == Repeat::Once;
    if (!tween.object->isActive()) {
        tween.ended = true;
        // A hidden object gets its goal at once, or its starting value if the tween repeats;
        // onDone is not called.
        tween.apply(playsOnce ? 1 : 0);
        return;
    }
    tween.elapsed += deltaTime;
    const float progress = progressOf(tween.timing, tween.elapsed);
    tween.apply(eased(tween.timing.ease, progress));
    if (!playsOnce || progress < 1) return;

    // Set first, so that onDone finds the channel free and can play on it again.
    tween.ended = true;
    if (tween.timing.onDone) tween.timing.onDone();
}

void tweenPosition(SceneObject& object, Vec3 goal, TweenTiming timing) {
    tweenField(object, object.position, kPositionChannel, goal, std::move(timing));
}

void tweenScale(SceneObject& object, Vec3 goal, TweenTiming timing) {
    tweenField(object, object.scale, kScaleChannel, goal, std::move(timing));
}

void tweenRotation(SceneObject& object, Vec3 goal, TweenTiming timing) {
    tweenField(object, object.rotation, kRotationChannel, goal, std::move(timing));
}

}  // namespace ozm
