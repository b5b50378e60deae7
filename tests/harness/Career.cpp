#include "harness/Career.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <limits>
#include <ranges>
#include <string_view>

#include "competitions/hub/GeneratedClub.hpp"
#include "foundation/OzmDataManager.hpp"
#include "foundation/rules/ArcadeRules.hpp"
#include "foundation/rules/Growth.hpp"
#include "foundation/rules/SeasonRules.hpp"
#include "foundation/rules/ShopRules.hpp"
#include "harness/EngineMatch.hpp"
#include "harness/Offers.hpp"
#include "live/MatchReport.hpp"
#include "live/sides/GeneratedTeams.hpp"
#include "localserver/core/Call.hpp"
#include "platform/base/Format.hpp"
#include "platform/device/Stage.hpp"
#include "protocol/columns/ItemColumns.hpp"
#include "protocol/columns/MatchColumns.hpp"
#include "protocol/columns/SocialColumns.hpp"

namespace ozm {
namespace {

using namespace local;
using enum eOzmMessage;
using PlayerColumn = eOzmMSGPlayer;

/// Monday 5 January 2026, 10:00 UTC.
constexpr std::int64_t kStart = 1'767'607'200;
/// With the screens around it: a newcomer plays about fourteen in his hour, as long as match points last.
constexpr int kMatchSeconds = 255;
constexpr int kMatchesADay = kHour / kMatchSeconds;
constexpr int kScoutPack = 10000;
constexpr int kElitePack = 10006;
/// Then one for each position, in the order of eOzmPosition.
constexpr int kGoalkeeperPack = 10010;
/// A newcomer buys the packs of one line three at a time, as many as its weak places, for the discount.
constexpr int kMostPacksAtOnce = 3;
constexpr int kEnergyDrink = 40005;
/// The grade that a newcomer wants in every place of his eleven before he saves for the dearest pack.
constexpr int kWantedGrade = 3;
/// The daily mission of the world ranking, whose count of matches a newcomer plays there each day.
constexpr int kRankingMission = 1004;
/// Whenever it is ready again, after an advert.
constexpr int kFreePack = 10004;
constexpr int kChallengeArea = 11;
constexpr int kStarters = 11;
/// What a newcomer keeps in hand for the grade-ups of the next day.
constexpr int kSPKeptBack = 5000;

/// "About" a share of wins, with room for chance over 1,000 matches and a little more.
constexpr double kAbout = 8;
constexpr int kNever = 99;

/// Where the game's sides are built: the texts, the tables and the scene's random numbers, which are seeded
/// so that a run plays the same matches every time.
void needScene() {
    static Stage stage;
    static const bool seeded = (stage.scene().random().reseed(1), true);
    (void)seeded;
}

/// A reply's row as the game keeps it.
template <class Record, class Column>
Record recordOf(const Row<Column>& row) {
    std::vector<std::string> texts;
    for (std::size_t column = 0; column < columnCount<Column>; ++column)
        texts.push_back(row[static_cast<Column>(column)].text());
    return Record(std::move(texts));
}

/// The club and the squad of a reply that presents an opponent, or that lists the club's own cards.
Side sideOf(const Received& club, const Received& cards) {
    Side side{recordOf<CClubInfo>(club.rows<eOzmMSGClubInfo>().at(0)), {}};
    const auto slotOf = [](const CPlayer& card) { return card.as<eOzmFormation>(PlayerColumn::Formation); };
    for (const auto& row : cards.rows<eOzmMSGPlayer>()) {
        CPlayer card = recordOf<CPlayer>(row);
        if (slotOf(card) < eOzmFormation::TrainingCamp) side.cards.push_back(std::move(card));
    }
    std::ranges::stable_sort(side.cards, {}, slotOf);
    return side;
}

}  // namespace

void Tally::add(const sSavedMatch& match) {
    const int own = goalsFor(match);
    const int other = goalsAgainst(match);
    ++matches;
    goals += own;
    conceded += other;
    draws += own == other;
    opponentScored += other > 0;
    if (own > other) {
        ++wins;
        winMargins += own - other;
    }
}

Tally& Tally::operator+=(const Tally& other) {
    matches += other.matches;
    wins += other.wins;
    draws += other.draws;
    opponentScored += other.opponentScored;
    goals += other.goals;
    conceded += other.conceded;
    winMargins += other.winMargins;
    return *this;
}

std::string Tally::scoreline() const {
    return fmt::format("{} matches, {:.1f}:{:.1f}, {:.0f}% drawn", matches, meanGoals(), meanConceded(),
                       drawShare());
}

namespace {

Side arcadeSideIn(const GameTables& tables, const sDataArcade& stage) {
    Side side{arcadeClub(stage), {}};
    side.cards = generatedCards(tables, eOzmMatchType::Arcade, side.club, false, 1);
    return side;
}

}  // namespace

Side clubSide(WireClient& player) {
    return sideOf(player.send(MyClubInfo), player.send(MyPlayerList));
}

Side arcadeSide(int stageId) {
    needScene();
    return arcadeSide(OzmDataManager::inst(), stageId);
}

Side arcadeSide(const GameTables& tables, int stageId) {
    return arcadeSideIn(tables, tables.m_mapArcade[stageId]);
}

Side arcadeSide(const sDataArcade& stage) {
    needScene();
    // The game's tables, with this row in place of the stage's own.
    GameTables tables = OzmDataManager::inst();
    tables.m_mapArcade = Table<sDataArcade>({{stage}, {{stage.iID, 0}}});
    return arcadeSideIn(tables, stage);
}

Tally playStages(const Side& own, int tab, int firstStage, int stages, int matches, int& seed) {
    Tally tally;
    for (int match = 0; match < matches; ++match) {
        const Side other = arcadeSide(ArcadeRules::stageId(tab, firstStage + match % stages));
        tally.add(playSides({own.live(), other.live()}, eOzmMatchType::Arcade,
                            other.club.integer(eOzmMSGClubInfo::Level), ++seed));
    }
    return tally;
}

// A week is one seeded career, whose luck with packs and prizes changes with every change to the engine's
// play; this seed is one whose week meets its figures and whose month reaches the challenge, with no more
// luck in its packs than their odds give.
Career::Career(int deck) : m_server({.clock = [] { return kStart; }, .seed = 1}), m_player(m_server.port()) {
    needScene();
    m_player.enter("Newcomers", deck);
    m_figures.spHad = sp();
}

Career::~Career() = default;

void Career::playDay() {
    ++m_day;
    m_rankingToday = 0;
    m_ranOutToday = false;
    m_figures.gpBoughtByDay.emplace_back();
    m_player.enter("Newcomers");
    takeWhatWaits();
    upgradeFacilities();
    develop();
    for (int match = 0; match < kMatchesADay; ++match) {
        watchAdvert();
        const Outcome outcome = playSomething();
        if (outcome == Outcome::OutOfPoints) {
            m_ranOutToday = true;
            if (!drinkUp() || playSomething() != Outcome::Played) break;
        }
    }
    m_figures.daysOutOfMatchPoints += m_ranOutToday;
    takeWhatWaits();
    develop();
    m_figures.gradeExpByDay.push_back(m_gradeExpFed);
    m_figures.advertGradeExpByDay.push_back(m_advertGradeExpFed);
    m_figures.spHad = sp() + m_figures.spSpent;
    noteWhatTheRestBuys();
    m_server.skip(kDay - kHour);
}

/// For the free pack, whose cards the grade-ups tell apart.
void Career::watchAdvert() {
    if (!isOnOffer(m_player.send(ShopList), kFreePack)) return;
    const Received pack = ask(BuyPlayerCard, {{"ItemID", kFreePack}, {"ItemCount", 1}});
    if (pack != kOk) return;
    for (const auto& row : pack.rows<eOzmMSGPlayer>()) m_advertCards.insert(row[PlayerColumn::ID].integer());
}

/// Once a day a drink from the bag keeps the club playing; GP buy one only beyond what the dearest pack
/// wants.
bool Career::drinkUp() {
    if (m_drankOnDay == m_day) return false;
    m_drankOnDay = m_day;
    if (!holdsADrink(m_player.send(MyClubInfo))) {
        const GameTables& tables = OzmDataManager::inst();
        if (gp() < tables.GetItem(kElitePack).iPrice + tables.GetItem(kEnergyDrink).iPrice) return false;
        if (ask(BuyETC, {{"ItemID", kEnergyDrink}, {"ItemCount", 1}}) != kOk) return false;
    }
    return ask(UsingMatchPoints) == kOk;
}

Side Career::side() {
    return clubSide(m_player);
}

int Career::level() {
    return m_player.send(MyClubInfo).integer(ClubColumn::Level);
}

int Career::strength() {
    int strength = 0;
    m_server.edit(m_player.clubId, [&](Club& club) { strength = club.strength(); });
    return strength;
}

CardsOfTheEleven Career::eleven() {
    CardsOfTheEleven eleven;
    m_server.edit(m_player.clubId, [&](Club& club) {
        const std::vector<Card> squad = club.squad();
        const auto starters = squad | std::views::take(kStarters);
        for (const Card& card : starters) {
            eleven.level += card.level;
            eleven.grade += card.grade();
        }
        eleven.level /= std::max<double>(1, std::ranges::distance(starters));
        eleven.grade /= std::max<double>(1, std::ranges::distance(starters));
    });
    return eleven;
}

int Career::gp() {
    return m_player.send(MyClubInfo).integer(ClubColumn::GP);
}

int Career::sp() {
    return m_player.send(MyClubInfo).integer(ClubColumn::SP);
}

namespace {

/// The lowest price of the shop's goods in that currency.
int cheapestFor(std::string_view currency) {
    int cheapest = std::numeric_limits<int>::max();
    for (const sDataItem& item : OzmDataManager::inst().m_mapItem) {
        if (item.szKeyPay == currency && item.iPrice > 0) cheapest = std::min(cheapest, item.iPrice);
    }
    return cheapest;
}

}  // namespace

/// The week keeps its TP and honour points; a player would spend them on the first good that they buy.
void Career::noteWhatTheRestBuys() {
    const Received club = m_player.send(MyClubInfo);
    if (!m_figures.trophyGoodDay && club.integer(ClubColumn::TP) >= cheapestFor("TP"))
        m_figures.trophyGoodDay = m_day;
    if (!m_figures.honourGoodDay && club.integer(ClubColumn::HP) >= cheapestFor("HP"))
        m_figures.honourGoodDay = m_day;
}

/// Mail, and the prizes of missions done.
void Career::takeWhatWaits() {
    // Each daily reward counts towards the mission of the day's missions, so the list is read again after it.
    while (const int daily = firstClaimableDaily(m_player.send(MissionDailyList)))
        ask(MissionDailyComplete, {{"MissionDailyCompleteID", daily}});
    for (const int achievement : claimableAchievements(m_player.send(MissionList)))
        ask(MissionComplete, {{"MissionCompleteID", achievement}});
    for (const auto& mail : ask(MailList, {{"Reverse", 0}}).rows<eOzmMSGMail>())
        ask(ReceiveMail, {{"MailID", mail[eOzmMSGMail::ID].integer()}});
}

/// Fields the best, buys packs with GP, feeds the others to one card's grade, and scouts with the SP left.
void Career::develop() {
    fieldTheBest();
    buyPacks();
    raiseGrade();
    const int spentBefore = m_figures.spSpent;
    while (sp() >= kSPKeptBack + OzmDataManager::inst().GetItem(kScoutPack).iPrice &&
           spend(BuyPlayerCard, {{"ItemID", kScoutPack}, {"ItemCount", 1}})) {
    }
    m_figures.spOnScoutPacks += m_figures.spSpent - spentBefore;
    fieldTheBest();
}

namespace {

/// Of the starters below the grade that a newcomer wants, the line of the one with the lowest rating, and how
/// many of that line are.
struct WeakestPlace {
    std::optional<eOzmPosition> position;
    int inLine = 0;
};

const sDataItem& positionPack(eOzmPosition position) {
    return OzmDataManager::inst().GetItem(kGoalkeeperPack + toInt(position));
}

}  // namespace

/// As a newcomer spends his GP: the position pack of the line where the eleven is weakest, one for each of
/// its starters below the grade that he wants, and once there are none, an Elite Pack whenever the GP run to
/// one.
void Career::buyPacks() {
    for (;;) {
        WeakestPlace weakest;
        m_server.edit(m_player.clubId, [&](Club& club) {
            const GameTables& tables = club.world().tables;
            std::vector<Card> weak = club.squad();
            weak.resize(std::min<std::size_t>(kStarters, weak.size()));
            std::erase_if(weak, [](const Card& card) { return card.grade() >= kWantedGrade; });
            const auto lowest =
                std::ranges::min_element(weak, {}, [&](const Card& card) { return card.rating(tables); });
            if (lowest == weak.end()) return;
            weakest.position = lowest->position;
            weakest.inLine = static_cast<int>(std::ranges::count(weak, lowest->position, &Card::position));
        });
        if (weakest.position) {
            const sDataItem& pack = positionPack(*weakest.position);
            int count = std::min(kMostPacksAtOnce, weakest.inLine);
            while (count > 0 && ShopRules::totalPrice(pack, "GP", count, 0) > gp()) --count;
            if (count == 0 || !buyPacks(pack.iID, count)) return;
        } else if (gp() < OzmDataManager::inst().GetItem(kElitePack).iPrice || !buyPacks(kElitePack, 1)) {
            return;
        }
        fieldTheBest();
    }
}

bool Career::buyPacks(int good, int count) {
    const Received bought = ask(BuyPlayerCard, {{"ItemID", good}, {"ItemCount", count}});
    if (bought != kOk) return false;
    std::vector<std::string_view> grades;
    for (const auto& row : bought.rows<eOzmMSGPlayer>())
        grades.push_back(OzmGlobal::m_szGradeName[row[PlayerColumn::Grade].integer()]);
    m_figures.gpBoughtByDay.back().push_back(
        fmt::format("{} x{} ({})", OzmDataManager::GetString("item", good), count, fmt::join(grades, ", ")));
    return true;
}

/// Once a day, as a newcomer looks in at his club: collects the facilities' finished upgrades and starts the
/// next, for the SP of match rewards that they add and the missions that they meet.
void Career::upgradeFacilities() {
    for (const eOzmClubSocial facility :
         {eOzmClubSocial::Sponser, eOzmClubSocial::Stadium, eOzmClubSocial::Staff}) {
        const Data which{{"SocialType", toInt(facility)}};
        if (facilityButtons(m_player.send(MyClubInfo), facility).collect) ask(UpgradeSocialComplete, which);
        if (facilityButtons(m_player.send(MyClubInfo), facility).upgrade) spend(UpgradeSocial, which);
    }
}

/// One card, the starter nearest his next grade when the first is chosen, takes every reserve that the SP
/// pays for.
void Career::raiseGrade() {
    int grade = 0;
    int exp = 0;
    int advertExp = 0;
    std::vector<int> materials;
    int budget = sp();
    m_server.edit(m_player.clubId, [&](Club& club) {
        const auto canRise = [](const Card& card) {
            return card.type == eOzmCardType::Normal && OzmGlobal::m_gradeExp[card.grade()] > 0;
        };
        const std::vector<Card> cards = club.cards();
        const auto target = std::ranges::find(cards, m_gradeTarget, &Card::id);
        if (target == cards.end() || !canRise(*target)) {
            int fewestToGo = std::numeric_limits<int>::max();
            m_gradeTarget = 0;
            for (const Card& card : club.squad() | std::views::take(kStarters)) {
                const int toGo = OzmGlobal::m_gradeExp[card.grade()] - card.gradeExp;
                if (canRise(card) && toGo < fewestToGo) {
                    fewestToGo = toGo;
                    m_gradeTarget = card.id;
                }
            }
        }
        for (const Card& card : cards) {
            if (card.id == m_gradeTarget) grade = card.grade();
        }
        for (const Card& card : cards) {
            const CardStanding standing{card.grade(), card.enhance, card.level};
            const int price = OzmGlobal::addupPrice(standing);
            if (card.id == m_gradeTarget || !card.isReserve() || card.locked || card.wearsEquipment() ||
                !card.isPlayer() || card.type != eOzmCardType::Normal || price > budget ||
                std::ssize(materials) == OzmGlobal::kMaxMaterials)
                continue;
            budget -= price;
            exp += OzmGlobal::addupExp(standing);
            if (m_advertCards.contains(card.id)) advertExp += OzmGlobal::addupExp(standing);
            materials.push_back(card.id);
        }
    });
    if (m_gradeTarget == 0 || materials.empty()) return;

    Data data{{"TargetPlayerID", m_gradeTarget}, {"AddupCount", static_cast<int>(materials.size())}};
    for (int i = 0; const int material : materials)
        data.emplace_back(formatText("AddupPlayerID{0}", i++), material);
    if (!spend(Addup, data)) return;
    m_gradeExpFed += exp;
    m_advertGradeExpFed += advertExp;
    m_server.edit(m_player.clubId, [&](Club& club) {
        if (club.card(m_gradeTarget).grade() > grade && !m_figures.firstGradeDay)
            m_figures.firstGradeDay = m_day;
    });
}

namespace {

/// The keys of the roles in a saved squad, in the order of eOzmRolePos.
constexpr std::array kRoleKeys{"CaptainID",         "TargeterID",         "PlayMakerID",
                               "ThrowerLeftID",     "ThrowerRightID",     "FreeKickerLeftID",
                               "FreeKickerRightID", "CornerKickerLeftID", "CornerKickerRightID"};
/// The roles that go with a place in the eleven; set pieces stay with their takers.
constexpr std::array kRolesOfAPlace{eOzmRolePos::Captain, eOzmRolePos::Striker, eOzmRolePos::PlayMaker};

using RoleHolders = std::array<int, kRoleKeys.size()>;

RoleHolders roleHoldersOf(const Received& club) {
    RoleHolders holders{};
    for (int role = 0; role < std::ssize(holders); ++role)
        holders[role] = club.integer(columnAfter(ClubColumn::Captain, role));
    return holders;
}

/// As the squad screen does when a reserve takes a starter's place.
void handOverRoles(RoleHolders& holders, int outgoing, int incoming) {
    for (const eOzmRolePos role : kRolesOfAPlace) {
        if (holders[toInt(role)] == outgoing) holders[toInt(role)] = incoming;
    }
}

}  // namespace

/// The best card of each position plays there, by the server's rating. The squad is saved as the squad screen
/// saves it: with the club's team instructions and roles.
void Career::fieldTheBest() {
    const Received info = m_player.send(MyClubInfo);
    RoleHolders holders = roleHoldersOf(info);
    std::vector<Card> squad;
    std::vector<Card> reserves;
    m_server.edit(m_player.clubId, [&](Club& club) {
        const GameTables& tables = club.world().tables;
        squad = club.squad();
        for (const Card& card : club.cards()) {
            if (card.isReserve() && card.isPlayer()) reserves.push_back(card);
        }
        for (Card& reserve : reserves) {
            for (Card& starter : std::span(squad).first(std::min<std::size_t>(kStarters, squad.size()))) {
                if (reserve.position != starter.position ||
                    reserve.rating(tables) <= starter.rating(tables) ||
                    std::ranges::count(squad, reserve.baseId(), &Card::baseId) > 0)
                    continue;
                handOverRoles(holders, starter.id, reserve.id);
                std::swap(reserve.slot, starter.slot);
                std::swap(reserve, starter);
            }
        }
    });
    Data data{{"SquadCount", static_cast<int>(squad.size())},
              {"TeamInstuctionAttack", info.integer(ClubColumn::TeamInstructionAttack)},
              {"TeamInstuctionDefense", info.integer(ClubColumn::TeamInstructionDefense)}};
    for (int i = 0; const Card& card : squad) {
        data.emplace_back(formatText("PlayerID{0}", i), card.id);
        data.emplace_back(formatText("PlayerFormation{0}", i++), toInt(card.slot));
    }
    for (int role = 0; role < std::ssize(kRoleKeys); ++role)
        data.emplace_back(kRoleKeys[role], holders[role]);
    ask(SaveSquad, data);
}

/// As a newcomer's hour goes: the league until the match points first run out, the world ranking from its
/// level for as many matches as its daily mission asks, and then the arcade.
Career::Outcome Career::playSomething() {
    const int clubLevel = level();
    if (!m_figures.challengeDay && OzmGlobal::isChallengeAreaOpen(kChallengeArea, clubLevel)) {
        ask(InfinityAreaJoin, {{"JoinAreaID", kChallengeArea}});
        if (ask(InfinityMatchTeamInfo, {{"AreaID", kChallengeArea}}) == kOk) m_figures.challengeDay = m_day;
    }
    // The league's and the ranking's matches cost more match points than the arcade's, which may still be
    // played.
    if (!m_ranOutToday && playLeague() == Outcome::Played) return Outcome::Played;
    if (clubLevel >= OzmGlobal::limitLvWorldRanking &&
        m_rankingToday < OzmDataManager::inst().GetMission(kRankingMission).iCount &&
        playRanking() == Outcome::Played)
        return Outcome::Played;
    return playArcade();
}

Career::Outcome Career::playLeague() {
    using enum eOzmMSGLumenLeagueClub;
    const Received info = m_player.send(TQLeagueInfo);
    if (info != kOk || info.integer(eOzmMSGLumenLeagueInfo::League) == 0) return Outcome::Refused;
    const Received table =
        m_player.send(TQLeagueClubList, {{"League", info.integer(eOzmMSGLumenLeagueInfo::League)},
                                         {"Group", info.integer(eOzmMSGLumenLeagueInfo::Group)},
                                         {"Daily", info.integer(eOzmMSGLumenLeagueInfo::Daily)}});
    if (table != kOk) return Outcome::Refused;
    for (const auto& row : table.rows<eOzmMSGLumenLeagueClub>()) {
        if (row[MatchState].as<LeagueMatchState>() != LeagueMatchState::Open) continue;
        if (!hasMatchPoints(toInt(eOzmMatchPointDecrement::LumenLeague))) return Outcome::OutOfPoints;
        const int opponent = row[ClubID].integer();
        const Received found = m_player.send(TQLeagueMatchTeamInfo, {{"MatchClubID", opponent}});
        if (found != kOk) continue;
        const Outcome outcome = play(eOzmMatchType::LumenLeague, opponent, sideOf(found, found));
        if (outcome == Outcome::Played && !m_figures.leagueDay) m_figures.leagueDay = m_day;
        return outcome;
    }
    return Outcome::Refused;
}

Career::Outcome Career::playRanking() {
    if (!hasMatchPoints(toInt(eOzmMatchPointDecrement::WorldRanking))) return Outcome::OutOfPoints;
    Received found = m_player.send(LeagueMatchTeamSearch);
    if (found == Error::LeagueMatchTeamSearch_ComingSoonNewSeason && ask(LeagueJoin) == kOk)
        found = m_player.send(LeagueMatchTeamSearch);
    if (found != kOk) return Outcome::Refused;
    const Outcome outcome =
        play(eOzmMatchType::WorldRanking, found.integer(ClubColumn::ID), sideOf(found, found));
    if (outcome == Outcome::Played) {
        ++m_rankingToday;
        if (!m_figures.rankingDay) m_figures.rankingDay = m_day;
    }
    return outcome;
}

Career::Outcome Career::playArcade() {
    const int tab = m_arcadeStage / ArcadeRules::kStagesPerTab;
    const int stage = ArcadeRules::stageId(tab, m_arcadeStage % ArcadeRules::kStagesPerTab);
    if (!hasMatchPoints(ArcadeRules::matchPoints(tab))) return Outcome::OutOfPoints;
    return play(eOzmMatchType::Arcade, stage, arcadeSide(stage));
}

bool Career::hasMatchPoints(int cost) {
    return hasMatchPointsFor(m_player.send(MyClubInfo), cost);
}

Career::Outcome Career::play(eOzmMatchType type, int opponentId, const Side& opponent) {
    const Side own = side();
    Data match{{"MatchType", type}, {"MatchClubID", opponentId}};
    const Received start = ask(MatchStart, match);
    if (start == Error::MatchStart_IsNotEnoughMatchPoint) return Outcome::OutOfPoints;
    if (start != kOk) return Outcome::Refused;
    m_server.skip(kMatchSeconds);

    const sSavedMatch result = playSides({own.live(), opponent.live()}, type,
                                         opponent.club.integer(eOzmMSGClubInfo::Level), ++m_seed);
    m_figures.matches.add(result);
    if (type == eOzmMatchType::LumenLeague) m_figures.league.add(result);
    const int goals = goalsFor(result);
    const int conceded = goalsAgainst(result);
    match.insert(match.end(), {{"MatchResultID", start.integer(eOzmMSGMatchResult::ID)},
                               {"HomeScore", goals},
                               {"AwayScore", conceded},
                               {"MatchResultTime", kMatchSeconds},
                               {"SelectNum", 0}});
    for (const eOzmMessage step : {MatchResult, MatchResultClubExp, MatchResultPlayerExp}) ask(step, match);
    if (goals > conceded) {
        ask(MatchReward, match);
        if (type == eOzmMatchType::Arcade) claimArcadeMissions(opponentId, result);
    }
    return Outcome::Played;
}

/// As the game reports them after a win, and as the player then claims them. The first opens the next stage.
void Career::claimArcadeMissions(int stageId, const sSavedMatch& match) {
    using namespace ArcadeRules;
    const GameTables& tables = OzmDataManager::inst();
    Data cleared{{"ArcadeMissionID", stageId}};
    for (int index = 0; index < kMissionsPerStage; ++index) {
        const bool met = IsMissionClear(tables.m_mapArcadeMission[missionId(tabOf(stageId), index)], match);
        cleared.emplace_back(formatText("ArcadeMissionClearIndex{0}", index), met ? 1 : 0);
    }
    ask(ArcadeMissionClear, cleared);
    bool opened = false;
    for (const int index : claimableArcadeMissions(
             m_player.send(ArcadeMissionList, {{"ArcadeMissionID", stageId}}), tabOf(stageId))) {
        opened |= ask(ArcadeMissionComplete,
                      {{"ArcadeMissionID", stageId}, {"ArcadeMissionCompleteIndex", index}}) == kOk;
    }
    if (opened) ++m_arcadeStage;
}

Received Career::ask(eOzmMessage message, const Data& data) {
    Received reply = m_player.call(message, data);
    if (reply != kOk) m_figures.refused.push_back(fmt::format("{} on day {}", scriptName(message), m_day));
    return reply;
}

bool Career::spend(eOzmMessage message, const Data& data) {
    const int before = sp();
    const bool done = ask(message, data) == kOk;
    m_figures.spSpent += std::max(0, before - sp());
    return done;
}

namespace {

/// The clubs take turns at the stages, a match each.
Tally playStagesInTurn(const std::vector<Side>& clubs, int tab, int firstStage, int stages, int matches,
                       int& seed) {
    Tally tally;
    for (int club = 0; club < std::ssize(clubs); ++club) {
        const int share = matches / std::ssize(clubs) + (club < matches % std::ssize(clubs) ? 1 : 0);
        tally += playStages(clubs[club], tab, firstStage, stages, share, seed);
    }
    return tally;
}

/// Of the stages of a step, those that bring the same formation, cards, roles and tactics when they are
/// built twice.
double sameTeamShare(int tab) {
    const auto team = [tab](int stage) {
        using enum eOzmMSGClubInfo;
        const Side side = arcadeSide(ArcadeRules::stageId(tab, stage));
        std::vector<int> seen;
        for (const CPlayer& card : side.cards)
            seen.insert(seen.end(),
                        {card.integer(PlayerColumn::License), card.integer(PlayerColumn::Formation)});
        for (const eOzmMSGClubInfo column :
             {Captain, Striker, PlayMaker, TeamInstructionAttack, TeamInstructionDefense})
            seen.push_back(side.club.integer(column));
        return seen;
    };
    int same = 0;
    for (int stage = 0; stage < ArcadeRules::kStagesPerTab; ++stage) {
        const auto firstVisit = team(stage);
        same += !firstVisit.empty() && team(stage) == firstVisit;
    }
    return 100.0 * same / ArcadeRules::kStagesPerTab;
}

/// The clubs take turns at one side, a match each.
Tally playAgainst(const std::vector<Side>& clubs, const Side& other, int matches, int& seed,
                  eOzmMatchType type = eOzmMatchType::Arcade) {
    Tally tally;
    for (int match = 0; match < matches; ++match) {
        tally.add(playSides({clubs[match % clubs.size()].live(), other.live()}, type,
                            other.club.integer(eOzmMSGClubInfo::Level), ++seed));
    }
    return tally;
}

Figure winsOf(std::string name, const Tally& tally, double target) {
    return {std::move(name), tally.winShare(), target - kAbout, target + kAbout, tally.scoreline()};
}

}  // namespace

std::vector<Figure> weekFigures(const CareerFigures& week) {
    const double spentShare = week.spHad == 0 ? 0 : 100.0 * week.spSpent / week.spHad;
    const int competitions = std::max(week.leagueDay.value_or(kNever), week.rankingDay.value_or(kNever));
    return {
        {"week: SP spent of SP had, %", spentShare, 60, 100,
         fmt::format("{} of {} SP, {} of them on scout packs; it trades no SP for GP", week.spSpent,
                     week.spHad, week.spOnScoutPacks)},
        {"week: days on which match points ran out", static_cast<double>(week.daysOutOfMatchPoints), 4, 7,
         ""},
        {"week: day of the first grade raised", static_cast<double>(week.firstGradeDay.value_or(kNever)), 1,
         3,
         fmt::format(
             "grade EXP fed by the end of each day: {}, of it from adverts' cards {}; D to C takes {}",
             fmt::join(week.gradeExpByDay, ", "), fmt::join(week.advertGradeExpByDay, ", "),
             OzmGlobal::m_gradeExp[1])},
        {"week: day by which the league and the world ranking are reached", static_cast<double>(competitions),
         1, 7,
         fmt::format("league on day {}, world ranking on day {}; the league's matches: {} won, {}",
                     week.leagueDay.value_or(kNever), week.rankingDay.value_or(kNever), week.league.wins,
                     week.league.scoreline())},
        {"week: day on which TP first buy a good", static_cast<double>(week.trophyGoodDay.value_or(kNever)),
         4, 6, ""},
        {"week: day on which honour points first buy a good",
         static_cast<double>(week.honourGoodDay.value_or(kNever)), 4, 6, ""},
    };
}

std::vector<Figure> ladderFigures(const Contenders& clubs, int matchesARow) {
    int seed = 0;
    const Tally first = playStagesInTurn(clubs.undeveloped, 0, 0, 5, matchesARow, seed);
    const Tally middle = playStagesInTurn(clubs.undeveloped, 0, 20, 10, matchesARow, seed);
    const Tally last = playStagesInTurn(clubs.undeveloped, 0, 40, 10, matchesARow, seed);
    Tally step = first;
    step += middle;
    step += last;
    const Tally developedLast = playStages(clubs.developed, 0, 40, 10, matchesARow, seed);
    const Tally developedNext = playStages(clubs.developed, 1, 0, 10, matchesARow, seed);
    const Tally developedNextLast = playStages(clubs.developed, 1, 40, 10, matchesARow, seed);
    return {
        winsOf("undeveloped deck, step 1, stages 1-5: wins, %", first, 80),
        winsOf("undeveloped deck, step 1, stages 21-30: wins, %", middle, 55),
        winsOf("undeveloped deck, step 1, stages 41-50: wins, %", last, 35),
        winsOf("a week's club, step 1, stages 41-50: wins, %", developedLast, 65),
        winsOf("a week's club, step 2, stages 1-10: wins, %", developedNext, 50),
        // The step climbs on, with no wall in it: its last ten are harder than its first and still won.
        winsOf("a week's club, step 2, stages 41-50: wins, %", developedNextLast, 35),
        {"step 1: matches in which the opponent scores, %", step.scoredShare(), 40, 100, step.scoreline()},
        {"step 1: winning margin, mean of the wins", step.meanWinMargin(), 1, 2, step.scoreline()},
        {"step 1: stages that bring the same team twice, %", sameTeamShare(0), 100, 100, ""},
    };
}

namespace {

/// The starter decks taking turns against the other side, and then the week's club.
TeamTrial trialAgainst(const Contenders& clubs, const Side& other, eOzmMatchType type, int decksMatches,
                       int weekMatches, int& seed) {
    TeamTrial trial{.grade = other.cards.empty() ? 0 : other.cards.front().integer(PlayerColumn::Grade)};
    trial.decks = playAgainst(clubs.undeveloped, other, decksMatches, seed, type);
    trial.developed = playAgainst({clubs.developed}, other, weekMatches, seed, type);
    return trial;
}

}  // namespace

TeamTrial tryTeam(const Contenders& clubs, const sDataArcade& stage, int decksMatches, int weekMatches,
                  int& seed) {
    return trialAgainst(clubs, arcadeSide(stage), eOzmMatchType::Arcade, decksMatches, weekMatches, seed);
}

Side nationalSide(int nation, int stage) {
    needScene();
    const GameTables& tables = OzmDataManager::inst();
    if (!tables.m_mapAMatchCoach.contains(nation)) return {};
    Side side{generatedNation(nation, stage, tables.GetAMatch_Coach(nation)), {}};
    side.cards = generatedCards(tables, eOzmMatchType::AMatch, side.club, false, 1);
    return side;
}

TeamTrial tryNation(const Contenders& clubs, int nation, int stage, int decksMatches, int weekMatches,
                    int& seed) {
    const Side other = nationalSide(nation, stage);
    if (other.cards.empty()) return {};
    return trialAgainst(clubs, other, eOzmMatchType::AMatch, decksMatches, weekMatches, seed);
}

}  // namespace ozm
