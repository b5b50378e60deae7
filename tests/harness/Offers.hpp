#pragma once

// What the game's screens offer a player, read from the server's replies as those screens read them, so that
// a scripted player presses only what a real one could.

#include <vector>

#include "foundation/rules/Enums.hpp"
#include "wireclient/WireClient.hpp"

namespace ozm {

/// The shop's button for a good with a cool-down or a daily limit, of a ShopList reply: it waits out the
/// count-down, and reads "purchased" once the day's limit is bought.
bool isOnOffer(const local::Received& shopList, int good);

/// A facility's two buttons on the club screen, of a club record.
struct FacilityButtons {
    /// Its upgrade has run its time.
    bool collect = false;
    /// Nothing runs, the club's level allows another, and the SP pay for it.
    bool upgrade = false;
};
FacilityButtons facilityButtons(const local::Received& clubInfo, eOzmClubSocial facility);

/// The question before every match, of a club record: a match that costs more match points than the club has
/// is not asked for, and a recovery item is offered instead if the club holds one.
bool hasMatchPointsFor(const local::Received& clubInfo, int matchPoints);
bool holdsADrink(const local::Received& clubInfo);

/// The first daily mission, of a MissionDailyList reply, whose reward button is lit; 0 for none.
int firstClaimableDaily(const local::Received& dailyList);
/// The achievements whose rewards may be taken one after the other, of a MissionList reply: each chain shows
/// its next, whose button is lit once the chain's count reaches it.
std::vector<int> claimableAchievements(const local::Received& chains);
/// The missions of an arcade stage, of an ArcadeMissionList reply, that are met and not yet rewarded.
std::vector<int> claimableArcadeMissions(const local::Received& missions, int tab);

}  // namespace ozm
