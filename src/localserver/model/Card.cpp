/*
 * Computes what a player card is worth and creates new ones. Abilities are built in layers: the
 * licence's first-level values, growth by level, then equipment, skills and training. Ratings and
 * squad strength rest on the full sum, while the row sent to the client carries the values before
 * the last three. New cards start from their licence's table entry and are then given random
 * skills, if they are players.
 */
#include "localserver/model/Card.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "foundation/tables/GameTables.hpp"
#include "localserver/core/Dice.hpp"
#include "localserver/core/Refusal.hpp"

namespace ozm::local {
namespace {

using Column = eOzmMSGPlayer;

constexpr int kLevelsPerGrade = 10;
constexpr int kHeroLevelsPerGrade = 20;
constexpr int kSkillsPerType = 100;

// Indexed by the position's number: 0 gives type 3, 1 gives 1, 2 gives 2 and 3 gives 0. A number
// beyond that throws.
int skillTypeOf(eOzmPosition position) {
    constexpr std::array kByPosition{3, 1, 2, 0};
    return kByPosition.at(toInt(position));
}

/// Fills a row column after column.
class RowWriter {
public:
    explicit RowWriter(Row<Column>& row) : m_row(row) {}

    // The fold over the comma operator runs from left to right, so values land in the order
    // written. The position is kept between calls, which lets a row be written in several parts.
    void write(const auto&... values) { ((m_row[m_next] = values, m_next = columnAfter(m_next, 1)), ...); }

private:
    Row<Column>& m_row;
    Column m_next{};
};

/// A hero grows by half points; every other ability is sent as a whole number.
Value abilityValue(float ability) {
    const int whole = static_cast<int>(ability);
    return ability == static_cast<float>(whole) ? Value(whole) : Value(ability);
}

}  // namespace

bool Card::wearsEquipment() const {
    return std::ranges::any_of(worn, [](const Worn& piece) { return piece.grade > 0; });
}

// Enhancement is worth ten levels to an ordinary player but a single one to a hero. At grade 3
// with enhancement 2, the first reaches (3 + 2) * 10 = 50 and the hero 3 * 20 + 2 = 62.
int Card::maxLevel() const {
    if (!isPlayer()) return 1;
    return type == eOzmCardType::Hero ? grade() * kHeroLevelsPerGrade + enhance
                                      : (grade() + enhance) * kLevelsPerGrade;
}

Abilities Card::baseAbilities(const GameTables& tables) const {
    Abilities abilities{};
    // Growth by level applies to players only; other cards have just the values of their licence.
    if (isPlayer()) OzmGlobal::GetPlayerLevelupStats(abilities, toInt(type), toInt(position), level);
    const auto atFirstLevel = tables.GetPlayer(license).abilities();
    for (std::size_t i = 0; i < abilities.size(); ++i) abilities[i] += static_cast<float>(atFirstLevel[i]);
    return abilities;
}

Abilities Card::abilities(const GameTables& tables) const {
    Abilities abilities = baseAbilities(tables);
    // Equipment, skills and training camps have the same number of slots, so one loop serves all
    // three, each adding to the same running abilities.
    for (int i = 0; i < kCardSlots; ++i) {
        const Worn& piece = worn[i];
        OzmGlobal::CalcItemAbility(abilities, piece.type, i, piece.posType, piece.grade, piece.level,
                                   piece.socket, toInt(type), toInt(position));
        OzmGlobal::CalcSkillAbility(tables, abilities, skills[i].id, skills[i].level, skills[i].socket,
                                    toInt(type));
        OzmGlobal::CalcTrainingAbility(tables, abilities, camps[i].id, camps[i].gain, camps[i].penalty,
                                       camps[i].socket, toInt(type));
    }
    return abilities;
}

// The average leaves out the ability that does not fit the position, defence for a goalkeeper and
// goalkeeping for anyone else. It is set to 0, and the divisor is one less than the number of
// abilities to match.
float Card::rating(const GameTables& tables) const {
    Abilities abilities = this->abilities(tables);
    abilities[toInt(position == eOzmPosition::GK ? eStat::Defense : eStat::Goalkeeper)] = 0;
    return std::accumulate(abilities.begin(), abilities.end(), 0.0f) / (toInt(eStat::Num) - 1);
}

// The order of these writes is the column layout. Adding, dropping or moving one value shifts all
// that follow, without a compile error.
Row<Column> Card::row(const GameTables& tables, int clubId, const std::string& clubName, Time now) const {
    const sDataPlayer& player = tables.GetPlayer(license);
    constexpr int kRace = 0;

    Row<Column> row;
    RowWriter out(row);
    out.write(id, clubId, clubName, license, type, grade(), gradeExp, name, player.iRetire, player.iNation);
    out.write(level, levelExp, maxLevel(), enhance, slot, privateTactics);
    for (const Worn& piece : worn) {
        out.write(piece.type, piece.posType, piece.grade, piece.level, piece.levelFail, piece.socket);
    }
    out.write(player.iNo, player.iHeight, player.iWeight, player.iAge, position, kRace);
    // Base abilities only: equipment, skills and training are sent as their own columns instead of
    // being added in.
    for (const float ability : baseAbilities(tables)) out.write(abilityValue(ability));
    for (const Skill& skill : skills) out.write(skill.id, skill.level, skill.socket);
    out.write(secondsUntil(trainingEnds, now));
    for (const Camp& camp : camps) out.write(camp.id, camp.gain, camp.penalty, camp.socket);
    for (const Tally& tally : {leagueTotal, leagueSeason, rankingTotal, rankingSeason}) {
        out.write(tally.matches, tally.goals, tally.assists);
    }
    out.write(locked);
    return row;
}

// The divisor is fixed, so a missing starter lowers the strength as if rated 0, and an empty squad
// yields 0.
int strengthOf(const GameTables& tables, const std::vector<Card>& squad) {
    float total = 0;
    for (const Card& card : squad) {
        if (isStarter(card.slot)) total += card.rating(tables);
    }
    return static_cast<int>(std::lround(total / OzmGlobal::iFieldPlayer));
}

// Only a normal licence can become a hero; the flag has no effect on the other two types, which
// get a fixed formation slot instead. A licence of any further type is refused.
Card plainCard(const GameTables& tables, int license, bool hero) {
    const sDataPlayer& player = tables.GetPlayer(license);
    Card card{.license = license,
              .type = static_cast<eOzmCardType>(player.iType),
              .position = static_cast<eOzmPosition>(player.iPosition)};
    switch (card.type) {
        case eOzmCardType::Normal: card.type = hero ? eOzmCardType::Hero : eOzmCardType::Normal; break;
        case eOzmCardType::Exp: card.slot = eOzmFormation::EXPCard; break;
        case eOzmCardType::Jorker: card.slot = eOzmFormation::JokerCard; break;
        default: throw Refusal::badRequest("no card has that licence");
    }
    return card;
}

Card newCard(const GameTables& tables, Dice& dice, int license, bool hero) {
    Card card = plainCard(tables, license, hero);
    learnSkills(tables, dice, card);
    return card;
}

// Draws from the whole table until a player of the wanted position turns up; without a position
// the first draw counts. The limit turns a table that has nobody suitable into an error instead of
// an endless loop.
int randomPlayer(const GameTables& tables, Dice& dice, std::optional<eOzmPosition> position) {
    constexpr int kMostDraws = 10'000;
    for (int draw = 0; draw < kMostDraws; ++draw) {
        const sDataPlayer& player = dice.pick(tables.m_mapRealPlayer.rows());
        if (!position || player.iPosition == toInt(*position)) return OzmGlobal::GetBaseLicense(player.iID);
    }
    throw std::logic_error("the Player table has nobody for a position");
}

void learnSkills(const GameTables& tables, Dice& dice, Card& card) {
    if (!card.isPlayer()) return;
    // One slot for every two grades, rounded up: grades 1 and 2 give one, 3 and 4 two, 5 three, up
    // to kCardSlots. Filled slots are skipped, so calling this again after a rise in grade keeps
    // the skills already learned.
    const int slots = std::min(kCardSlots, (card.grade() + 1) / 2);
    for (int slot = 0; slot < slots; ++slot) {
        if (card.skills[slot].id == 0) rollSkill(tables, dice, card, slot);
    }
}

// Skills on any slot of the card are left out, including the one being replaced, so a new roll
// never repeats the old skill. The hundreds of a skill's ID give its type, which must suit the
// card's position: 215 is type 2.
void rollSkill(const GameTables& tables, Dice& dice, Card& card, int slot) {
    std::vector<int> candidates;
    for (const sDataPlayerSkill& skill : tables.m_mapPlayerSkill) {
        const bool known = std::ranges::count(card.skills, skill.iID, &Card::Skill::id) > 0;
        if (!known && skill.iID / kSkillsPerType == skillTypeOf(card.position))
            candidates.push_back(skill.iID);
    }
    card.skills.at(slot).id = dice.pick(candidates);
    card.skills.at(slot).level = dice.between(1, card.grade());
}

}  // namespace ozm::local
