/*
 * Checks the ball's motion by where it ends up: sent at a computed speed it must arrive on time,
 * meet posts, bar and net, and go the same way through Course as by repeated calls of after. That
 * method returns the later ball and leaves its own unchanged, so one ball can be asked about
 * several moments.
 */
#include <gtest/gtest.h>

#include "starvane/world/Ball.hpp"
#include "starvane/world/Course.hpp"

namespace ozm::starvane {
namespace {

TEST(Ball, ArrivesWhereAndWhenItWasSent) {
    // This is 30 from the origin, by sides of 24 and 18, which is why the speeds below are worked
    // out for 30.
    const Vec target{24, 18};
    Ball rolled;
    rolled.roll(target, rollSpeed(30, 8));
    rolled = rolled.after(rollTime(30, rollSpeed(30, 8)));
    EXPECT_LT(distance(rolled.pos, target), 0.3f);
    EXPECT_NEAR(rolled.speed(), 8, 0.2f);

    Ball lofted;
    lofted.loft(target, 1.8f, loftSpeed(30, 1.6f));
    EXPECT_GT(lofted.after(0.8f).y, 3);
    EXPECT_LT(distance(lofted.after(1.6f).pos, target), 0.3f);
    EXPECT_NEAR(lofted.after(1.6f).y, 1.8f, 0.1f);

    const Ball resting = lofted.after(20);
    EXPECT_EQ(resting.speed(), 0);
    EXPECT_EQ(resting.y, kBallRadius);
}

TEST(Ball, MeetsTheFrameAndTheNetAtEitherEnd) {
    struct Case {
        const char* name;
        float z;
        float height;
        bool scores;
        bool comesBack;
    };
    const Case cases[]{{"inside the post", kPost - 0.4f, 1, true, false},
                       {"post", kPost, 1, false, true},
                       {"bar", 0, kGoalHeight, false, true},
                       {"wide", kPost + 0.4f, 1, false, false},
                       {"over", 0, kGoalHeight + 0.6f, false, false}};
    for (const float end : {-1.0f, 1.0f}) {
        for (const Case& shot : cases) {
            SCOPED_TRACE(shot.name);
            Ball ball{.pos = {end * kPenaltySpot.x, shot.z}};
            ball.loft({end * kGoalLine, shot.z}, shot.height, 30);
            ball = ball.after(3);
            EXPECT_EQ(ball.inNet, shot.scores);
            // A ball that scores ends behind the goal line too, so only a rebound off the post or
            // bar is in front of it by then.
            EXPECT_EQ(std::abs(ball.pos.x) < kGoalLine, shot.comesBack);
            EXPECT_TRUE(!shot.scores || std::abs(ball.pos.x) < kGoalLine + kGoalDepth);
        }
    }
}

TEST(Ball, ACourseIsTheWayThatTheBallGoesWhetherPartOfItWasKnownOrNot) {
    constexpr float kStep = 0.08f;
    Ball ball;
    ball.loft({30, 10}, 1, loftSpeed(30, 1.5f));
    Course course;
    course.follow(ball, kStep);
    course.ahead(Course::kLongest - 1);

    const Ball untouched = ball.after(kStep).after(kStep);
    Ball touched = untouched;
    touched.vel = {-4, 3};
    // The first lies two steps along the course already worked out. The second is at the same
    // place with another velocity, so place alone can't tell whether that course still holds. The
    // third goes back to the start.
    for (const Ball& looked : {untouched, touched, ball}) {
        course.follow(looked, kStep);
        Ball expected = looked;
        for (std::size_t step = 1; step < Course::kLongest; ++step) {
            SCOPED_TRACE(step);
            // Taken step by step because the floats are compared for exact equality, and one
            // longer step might round differently.
            expected = expected.after(kStep);
            const Ball& found = course.ahead(step);
            EXPECT_EQ(found.pos.x, expected.pos.x);
            EXPECT_EQ(found.pos.z, expected.pos.z);
            EXPECT_EQ(found.y, expected.y);
            EXPECT_EQ(found.vel.x, expected.vel.x);
            EXPECT_EQ(found.rise, expected.rise);
        }
    }
}

}  // namespace
}  // namespace ozm::starvane
