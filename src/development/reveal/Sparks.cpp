/*
 * Draws a shower of sprite copies whose paths are pure functions of time. Enabling rolls the
 * random traits of each spark once and notes the start time. Each draw then works out age, place,
 * opacity and size from the clock, so no spark is moved from frame to frame.
 */
#include "development/reveal/Sparks.hpp"

#include <cmath>
#include <numbers>

#include "platform/toolkit/Painter.hpp"
#include "platform/toolkit/layout/Attributes.hpp"

namespace ozm {
namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
constexpr float kSmallest = 12;
constexpr float kLargest = 44;
constexpr float kShortestThrow = 0.35f;
/// How far a spark has fallen when it dies, as a share of the way from the centre to the edge.
constexpr float kFall = 0.3f;
constexpr float kTwinklesPerLife = 4;
constexpr float kTwinkleDepth = 0.25f;

}  // namespace

void Sparks::configure(Attributes& attributes) {
    Sprite::configure(attributes);
    attributes.read("count", m_count);
    attributes.read("duration", m_duration);
    attributes.read("endless", m_endless);
}

void Sparks::onEnable() {
    Random& random = scene().random();
    m_startTime = scene().clock().time;
    m_sparks.resize(m_count);
    for (Spark& spark : m_sparks) {
        const float angle = random.range(0.0f, kFullTurn);
        // The factor keeps a heading at least 0.35 long, so no burst spark hangs at the centre.
        spark.heading = Vec2(std::cos(angle), std::sin(angle)) * random.range(kShortestThrow, 1.0f);
        spark.size = random.range(kSmallest, kLargest);
        spark.phase = random.range(0.0f, 1.0f);
    }
}

Vec2 Sparks::placeOf(const Spark& spark, float age) const {
    const Vec2 reach = bounds().size() / 2.0f;
    // Age 0 gives -1 and age 1 gives +1, so a spark crosses the full height in the column set by
    // heading.x.
    if (m_endless) return Vec2(spark.heading.x, 2 * age - 1) * reach;
    return (spark.heading * eased(Ease::Out, age) - Vec2(0, kFall * age * age)) * reach;
}

void Sparks::draw(const Painter& painter) {
    const float lives = static_cast<float>(scene().clock().time - m_startTime) / m_duration;
    if (lives >= 1 && !m_endless) return;

    for (const Spark& spark : m_sparks) {
        const float age = m_endless ? std::fmod(lives + spark.phase, 1.0f) : lives;
        // The half sine is 0 at both ends, which hides the jump when fmod wraps an endless spark
        // from 1 back to 0. A burst starts opaque and reaches 0 at age 1.
        const float alpha = m_endless ? std::sin(age * kFullTurn / 2) : 1 - age * age;
        const float twinkle =
            1 + kTwinkleDepth * std::sin((age * kTwinklesPerLife + spark.phase) * kFullTurn);
        const Color tint = color().mixed(kWhite, spark.phase * spark.phase).faded(alpha);
        painter.picture(Rect::around(placeOf(spark, age), Vec2(spark.size * twinkle)),
                        {picture(), tint, Vec2(kLargest)});
    }
}

}  // namespace ozm
