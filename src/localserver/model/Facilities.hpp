#pragma once

#include "localserver/model/Club.hpp"

namespace ozm::local {

/// Where the club record keeps a facility.
struct FacilityColumns {
    ClubColumn level;
    ClubColumn timer;
    /// Stored as 1 from the start of an upgrade until it is collected.
    ClubColumn success;
};

/// By eOzmClubSocial less 1.
inline constexpr FacilityColumns kFacilities[] = {
    {ClubColumn::SocialSponser, ClubColumn::SocialSponserCool, ClubColumn::SocialSponserSuccess},
    {ClubColumn::SocialStadium, ClubColumn::SocialStadiumCool, ClubColumn::SocialStadiumSuccess},
    {ClubColumn::SocialStaff, ClubColumn::SocialStaffCool, ClubColumn::SocialStaffSuccess},
};

/// The SP that the three facilities together add to a match reward that is SP.
int facilityProceeds(const Club& club);

}  // namespace ozm::local
