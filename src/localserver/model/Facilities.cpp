/*
 * Looks up the row of the social table for the level of each facility and sums their iAddmoney.
 */
#include "localserver/model/Facilities.hpp"

#include "localserver/core/World.hpp"

namespace ozm::local {

int facilityProceeds(const Club& club) {
    int proceeds = 0;
    for (const FacilityColumns& facility : kFacilities)
        proceeds += club.world().tables.GetSocial(club.get(facility.level)).iAddmoney;
    return proceeds;
}

}  // namespace ozm::local
