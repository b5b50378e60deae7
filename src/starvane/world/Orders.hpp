#pragma once

#include "starvane/Starvane.hpp"

namespace ozm::starvane {

enum class CrossFrom { Byline = 1, Deep, Either };
enum class CrossTo { NearPost = 1, FarPost, Centre, BestPlaced };

/// A place in the formation.
struct Station {
    float advance = 0;  ///< 0 in the back line, 1 in the front line
    float lane = 0;     ///< metres to the left of the middle, with the side spread out to attack
};

/// What a player has been told: his own instructions and his side's two styles, folded into plain numbers.
/// A liking is a factor on how good an option looks to him, 1 for a player with the usual instructions.
struct Orders {
    eFmtVertical row = eFmtVertical::MF;
    bool onWing = false;
    Station station;
    Station overlapStation;

    float attackPush = 0;  ///< metres
    float attackWidth = 1;
    float dribbleLiking = 1;
    float throughBallLiking = 1;
    float crossLiking = 1;
    float leftLiking = 1;
    float centreLiking = 1;
    float rightLiking = 1;
    float directness = 0;  ///< below 0 he likes short passes, above 0 long ones
    float longBallError = 1;
    float overlapRate = 1;
    bool counters = false;
    CrossFrom crossFrom = CrossFrom::Either;
    CrossTo crossTo = CrossTo::BestPlaced;

    float defencePush = 0;  ///< metres
    float defenceWidth = 1;
    float urgency = 0;     ///< -1 stands off, 1 closes down at a sprint
    float pressRange = 0;  ///< how many metres he leaves his place to press
    float manMarking = 0;  ///< 0 keeps his zone, 1 follows his man
    float markingGap = 1;
    float aggression = 1;
    bool holdsLine = false;
    float lateness = 0;  ///< seconds more to react to a pass, for one whose weight is on his front foot
    float workRate = 1;  ///< how fast all this tires him

    FreeKickAtk freeKickAttack{};
    FreeKickDef freeKickDefence{};
    CornerKickAtk cornerAttack{};
    CornerKickDef cornerDefence{};
    ThrowInAtk throwInAttack{};
    ThrowInDef throwInDefence{};
};

/// The orders of a starter. Values out of range are read as the nearest valid one, and a 0 digit as the usual
/// one.
Orders readOrders(const OZM_TACTICS& tactics, int slot);

}  // namespace ozm::starvane
