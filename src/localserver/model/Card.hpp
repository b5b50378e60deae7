#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "foundation/rules/Formulas.hpp"
#include "localserver/core/Calendar.hpp"
#include "localserver/core/Row.hpp"
#include "protocol/columns/ClubColumns.hpp"

namespace ozm::local {

class Dice;

/// The level of a socket that has not been opened.
inline constexpr int kNoSocket = -1;
/// A card has this many slots for equipment, as many for skills and as many for training camps.
inline constexpr int kCardSlots = 3;

/// A player card. Abilities, grade and level limit follow from the fields, so they are never out of date.
struct Card {
    struct Worn {
        int type = 0;
        int posType = 0;
        int grade = 0;  // 0: nothing is worn
        int level = 0;
        int levelFail = 0;
        int socket = kNoSocket;
    };
    struct Skill {
        int id = 0;  // 0: none
        int level = 0;
        int socket = kNoSocket;
    };
    struct Camp {
        int id = 0;  // 0: none
        int gain = 0;
        int penalty = 0;
        int socket = kNoSocket;
    };
    struct Tally {
        int matches = 0;
        int goals = 0;
        int assists = 0;
    };

    int id = 0;
    int license = 0;
    eOzmCardType type = eOzmCardType::Normal;
    eOzmPosition position = eOzmPosition::GK;
    int gradeExp = 0;
    std::string name;  // empty: the player's own
    int level = 1;
    int levelExp = 0;
    int enhance = 0;
    eOzmFormation slot = eOzmFormation::Reserve;
    std::string privateTactics = "332522345233121321";
    Time trainingEnds = 0;
    bool locked = false;
    std::array<Worn, kCardSlots> worn;  // by wear type
    std::array<Skill, kCardSlots> skills;
    std::array<Camp, kCardSlots> camps;
    Tally leagueTotal;
    Tally leagueSeason;
    Tally rankingTotal;
    Tally rankingSeason;

    int grade() const { return OzmGlobal::gradeOfLicense(license); }
    int baseId() const { return OzmGlobal::GetBaseLicense(license); }
    /// Not an EXP card or a joker.
    bool isPlayer() const { return type == eOzmCardType::Normal || type == eOzmCardType::Hero; }
    /// Neither in the squad nor at a camp, so EXP cards and jokers are reserves too.
    bool isReserve() const { return slot >= eOzmFormation::Reserve; }
    bool wearsEquipment() const;
    /// Each enhancement adds ten levels to a normal card's limit, and one to a hero's.
    int maxLevel() const;

    /// With the growth of the level, as replies carry them.
    Abilities baseAbilities(const GameTables& tables) const;
    /// With equipment, skills and camps too.
    Abilities abilities(const GameTables& tables) const;
    /// The average of the seven abilities that the position uses.
    float rating(const GameTables& tables) const;
    Row<eOzmMSGPlayer> row(const GameTables& tables, int clubId, const std::string& clubName, Time now) const;
};

/// The average rating of the starters among the cards.
int strengthOf(const GameTables& tables, const std::vector<Card>& squad);

/// A card at level 1 that no club owns yet, without skills. A licence of no card is a bad request.
Card plainCard(const GameTables& tables, int license, bool hero = false);
/// The same with the skills of its grade: what a player receives.
Card newCard(const GameTables& tables, Dice& dice, int license, bool hero = false);
/// The base id of any real player, or of any who plays in that position.
int randomPlayer(const GameTables& tables, Dice& dice, std::optional<eOzmPosition> position = {});

/// Fills the empty skill slots that the grade has: one from D, two from B, three from S.
void learnSkills(const GameTables& tables, Dice& dice, Card& card);
/// Puts a skill that suits the card, and that it does not have, in the slot. The socket stays.
void rollSkill(const GameTables& tables, Dice& dice, Card& card, int slot);

}  // namespace ozm::local
