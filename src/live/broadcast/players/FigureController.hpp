#pragma once

#include <span>
#include <string_view>

#include "live/broadcast/figure/Figure.hpp"
#include "platform/scene/Animator.hpp"

namespace ozm {

/// A looping movement at a pace of its own.
struct MovementClip {
    std::string_view name;
    Vec2 velocity{};
    bool dribbling = false;
};

/// Turns the parameters of a model's animator into the motion of its figure, and sends the model the events
/// of its actions ("OnEventKickEnd" and so on).
class FigureController : public Component {
public:
    explicit FigureController(figure::Figure& figure);

    Animator& animator() const { return *m_animator; }

    /// One fixed step under the animator's parameters. `ball` is in the world.
    void step(Vec3 ball, float lookWeight);

    static std::span<const MovementClip> clips();
    /// One fixed step of fading into a clip, whatever the parameters are.
    void crossFade(const MovementClip& clip);

private:
    float advanceClock();
    void followGround(float seconds);
    void takeStance(float seconds);
    void celebrate(float seconds);
    void act(Vec3 ball, float seconds);
    figure::Action askedAction() const;
    void sendEvents(const figure::Action& before, const figure::Action& now);
    Vec3 toFigure(Vec3 worldOffset) const;

    Handle<figure::Figure> m_figure;
    Handle<Animator> m_animator;
    figure::Motion& m_motion;
    Vec3 m_lastPosition{};
    float m_lastHeading = 0;
    bool m_isScorer = false;
};

}  // namespace ozm
