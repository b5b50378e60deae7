#pragma once

#include "foundation/rules/Enums.hpp"

namespace ozm::local {

/// Something that a club has done. Whoever carries it out reports it with `Club::did`; missions and events
/// count it through `Features::onDeed`, and neither knows the other.
struct Deed {
    enum Kind {
        // Reported by the club itself.
        Arrived,          // the first request of a log-in
        Founded,          // the club has its starter deck and purse
        Attended,         // the first log-in of a day; subject: the daily count
        LevelReached,     // subject: the level
        Earned,           // subject: the Currency
        Paid,             // subject: the Currency
        CardGained,       // subject: the licence
        CardLevelGained,  // subject: the card's new level
        EquipmentGained,  // subject: the grade
        ItemGained,       // an inventory or event item; subject: its id
        Closing,          // the club is about to be deleted; a feature may still refuse

        // Reported by the features. The subject of a match's deeds is the match type.
        MatchPlayed,
        MatchWon,
        GoalsScored,
        CleanSheetKept,
        TournamentEntered,
        TournamentWon,
        ArcadeStageCleared,
        SquadSaved,
        CardGradedUp,  // an add-up, whether or not it reached the next grade
        CardsCombined,
        CardEnhanced,
        CardExpTransferred,
        CardExchanged,
        CardSold,
        CardRegistered,
        HeroUpgraded,
        SkillChanged,
        SocketEnhanced,
        TrainingCompleted,
        EquipmentWorn,
        EquipmentUpgradeTried,  // paid for, whether or not it raised the level
        EquipmentCombined,
        EquipmentSold,
        Bought,  // subject: the item id
        FacilityUpgraded,
        DailyMissionCompleted,
        FriendMade,
        TrophySent,
        AssociationAttended,
        AssociationDonated,
    };

    Kind kind;
    int count = 1;
    int subject = 0;
};

/// What a bonus can improve, whether it comes from an event, a booster or an association.
using Buff = eOzmBuffEventID;

}  // namespace ozm::local
