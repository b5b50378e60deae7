#pragma once

#include <functional>
#include <list>
#include <string>
#include <string_view>

#include "platform/scene/SceneObject.hpp"

namespace ozm {

/// `Pop` overshoots its goal and settles.
enum class Ease { Linear, In, Out, InOut, Pop };
enum class Repeat { Once, Loop, PingPong };

/// Shapes a progress from 0 to 1.
float eased(Ease ease, float progress);

struct TweenTiming {
    float duration = 0.2f;
    float delay = 0;
    Ease ease = Ease::Out;
    Repeat repeat = Repeat::Once;
    std::function<void()> onDone;
};

/// The running tweens of a scene. An object has one on each channel; hiding it ends them at their goals.
class Tweens {
public:
    using Apply = std::function<void(float progress)>;

    /// Applies progress 0 at once, and the eased progress in every frame until the tween ends.
    void play(SceneObject& object, std::string_view channel, TweenTiming timing, Apply apply);
    /// Leaves the value where it is.
    void stop(const SceneObject& object, std::string_view channel);
    bool isPlaying(const SceneObject& object, std::string_view channel) const;
    void advance(float deltaTime);

private:
    struct Tween {
        Handle<SceneObject> object;
        std::string channel;
        TweenTiming timing;
        Apply apply;
        float elapsed = 0;
        bool ended = false;
    };

    static void advance(Tween& tween, float deltaTime);

    std::list<Tween> m_tweens;
};

inline constexpr std::string_view kPositionChannel = "position";
inline constexpr std::string_view kScaleChannel = "scale";
inline constexpr std::string_view kRotationChannel = "rotation";

/// Each runs from the object's present value.
void tweenPosition(SceneObject& object, Vec3 goal, TweenTiming timing = {});
void tweenScale(SceneObject& object, Vec3 goal, TweenTiming timing = {});
void tweenRotation(SceneObject& object, Vec3 goal, TweenTiming timing = {});

}  // namespace ozm
