// A facility's upgrade is paid for, runs by the clock, and counts once it is collected.

#include "localserver/core/Call.hpp"
#include "localserver/model/Facilities.hpp"

namespace ozm::local {
namespace {

// The two ends of the range also bound the index that columnsOf works out from the result.
eOzmClubSocial requestedFacility(const Call& call) {
    return call.data.choice("SocialType", eOzmClubSocial::Sponser, eOzmClubSocial::Staff);
}

// The enum counts from 1 and the table from 0, so value 1 reads entry 0. A value of 0 would read
// before the table.
const FacilityColumns& columnsOf(eOzmClubSocial facility) {
    return kFacilities[toInt(facility) - 1];
}

// An upgrade's state lies in two columns: flag 0 means none, flag 1 with time left means running,
// and flag 1 with the timer at 0 means waiting to be collected.
void upgradeSocial(Call& call) {
    Club& club = call.club;
    const FacilityColumns& facility = columnsOf(requestedFacility(call));
    require(club.secondsLeft(facility.timer) == 0, Error::UpgradeSocial_UpgradeProcessState);
    require(club.get(facility.success) == 0, Error::UpgradeSocial_UpgradeCompleteState);
    const sDataSocial& next = call.tables.GetSocial(club.get(facility.level) + 1);
    require(next.iLevel > 0 && next.iLevel <= call.tables.GetClubLevel(club.level()).iSocialLevelLimit);

    club.pay(Currency::SP, next.iCommission, Error::UpgradeSocial_IsNotEnoughSP);
    club.startTimer(facility.timer, next.iSecond);
    // The flag goes up at the start, because upgradeSocialComplete refuses a facility without it
    // even when no time is left.
    club.set(facility.success, 1);
}

void upgradeSocialComplete(Call& call) {
    Club& club = call.club;
    const eOzmClubSocial which = requestedFacility(call);
    const FacilityColumns& facility = columnsOf(which);
    require(club.get(facility.success) == 1, Error::UpgradeSocialComplete_IsNotUpgradeProcessState);
    require(club.secondsLeft(facility.timer) == 0, Error::UpgradeSocialComplete_IsNotUpgradeCompleteState);

    // With the flag down, a second request to collect fails at the first check, so one payment
    // raises the level once.
    club.set(facility.success, 0);
    club.increase(facility.level);
    club.did({Deed::FacilityUpgraded, 1, toInt(which)});
}

/// To the client the flag means "ready to collect".
void lowerFlagsOfRunningUpgrades(Club& club, Row<ClubColumn>& info) {
    // Only the outgoing row changes. The stored flag must stay 1, or the upgrade could not be
    // collected later.
    for (const FacilityColumns& facility : kFacilities) {
        if (club.secondsLeft(facility.timer) > 0) info[facility.success] = 0;
    }
}

}  // namespace

void installFacilityUpgrades(Features& features) {
    features.fillIn<ClubColumn>(lowerFlagsOfRunningUpgrades);
    features.action(eOzmMessage::UpgradeSocial, upgradeSocial);
    features.action(eOzmMessage::UpgradeSocialComplete, upgradeSocialComplete);
}

}  // namespace ozm::local
