#pragma once

#include "harness/ClubJourney.hpp"

namespace ozm {

/// A journey that plays matches on the real engine, quickly, with sides so unequal that the outcome is
/// certain.
class MatchJourney : public ClubJourney {
protected:
    enum class Outcome { Win, Loss };

    explicit MatchJourney(ClubSetup setup = {});

    /// From the line-ups back to the screen that follows the match.
    void playMatch(Outcome outcome);

    /// The steps of `playMatch`: from the line-ups to the live screen, on to the result, and out of it.
    void startMatch(Outcome outcome);
    void runToFinalWhistle();
    void leaveResult();
    /// Picks a reward and leaves that screen.
    void takeReward();

    /// Makes one side of the match that is about to start far better than the other.
    void fixOutcome(Outcome outcome);
    /// Runs a match at many times its speed until the condition holds.
    void hurryUntil(const std::function<bool()>& condition);
    /// Makes a computer-run club the club's friend, and asks for a match against it, up to the line-ups.
    void arrangeFriendly();
};

}  // namespace ozm
