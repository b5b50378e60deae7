"""The tables that follow a formula: levels, facilities, the arcade ladder, equipment and associations."""

import itertools

import tsv
from people import ABILITIES

TOP_PLAYER_LEVEL = 301
TOP_CLUB_LEVEL = 100
TOP_FACILITY_LEVEL = 120
TOP_ASSOCIATION_LEVEL = 11
TOP_BUILDING_LEVEL = 60
STAGES = 50
FIRST_EVENING_LEVEL = 5

# The opponents' levels along each arcade step, as bands: (first stage, level there, level at the band's end).
# Below level 50 a level counts only through the grade of the cards it brings (9: C, 28: B, 48: A), so the
# first steps climb grade by grade; from 50 on, every level adds a point to each ability. A step starts a
# little above the end of the one before, also because its opponents' condition is higher (see the arcade's
# club in the game). The last row is the event. See bench/balance.
ARCADE_BANDS = [
    [(0, 9, 27), (3, 28, 28), (4, 28, 47), (27, 48, 49)],
    [(0, 49, 49), (20, 50, 62)],
    [(0, 62, 80)],
    [(0, 81, 100)],
    [(0, 101, 125)],
    [(0, 126, 150)],
    [(0, 151, 180)],
    [(0, 5, 70)],
]
# What each association building costs, relative to the others.
BUILDING_COSTS = [5, 4, 3, 3, 4]
BUILDINGS = "FootballStadium TrainingCenter TicketOffice HallOfFame ClubOffice"
# The ability that equipment raises, by wear slot and position.
EQUIPMENT_ABILITIES = [
    ["GoalKeeper", "Defense", "Dribble", "Attack"],
    ["Team", "Tech", "Pass", "Dribble"],
    ["Str", "Str", "Str", "Str"],
]
EQUIPMENT_POINTS = [1, 2, 3, 7, 12]


def round_to(step, value):
    return step * round(value / step)


def player_levels():
    for level in range(1, TOP_PLAYER_LEVEL + 2):
        # The first levels come with the first wins, and the later ones slowly: a week of an hour a day raises the
        # eleven some five levels, as a pack's card of the next grade would.
        exp = 10 if level <= 3 else 3 * round_to(10, 30 + 48 * (level - 3) + level**2 / 15)
        yield level, exp, exp * 3 // 2


def club_levels():
    for level in range(1, TOP_CLUB_LEVEL + 2):
        # Few, so that an hour a day in the league and the world ranking runs short; a level-up refills them.
        match_points = 25 + level // 2
        condition_seconds = 120 - level * 3 // 5
        # The first levels come within the first evening, and then about one a day.
        exp = round_to(5, 20 + 10 * level + level**2 / 5) if level <= FIRST_EVENING_LEVEL else round_to(5, 480 + 15 * level)
        facility_limit = min(TOP_FACILITY_LEVEL, 1 + level * 6 // 5)
        yield level, match_points, condition_seconds, "Null", exp, facility_limit


def facilities():
    for level in range(1, TOP_FACILITY_LEVEL + 1):
        yield level, 100 * level, round_to(500, 2000 * level**1.3), round_to(30, 60 * level**1.5)


def band_level(bands, stage):
    first, low, high = [band for band in bands if band[0] <= stage][-1]
    following = [band[0] for band in bands if band[0] > stage]
    last = (following[0] if following else STAGES) - 1
    return low + (high - low) * (stage - first) // max(1, last - first)


def arcade(players):
    for step, bands in enumerate(ARCADE_BANDS, 1):
        for stage in range(STAGES):
            level = band_level(bands, stage)
            yield step * 1000 + stage, players[stage].name, level, 0, 0


def cabinet():
    for kind, slot, position, grade in itertools.product(range(1, 4), range(3), range(4), range(1, 6)):
        points = EQUIPMENT_POINTS[grade - 1] + kind - 1
        gains = [points if ability == EQUIPMENT_ABILITIES[slot][position] else 0 for ability in ABILITIES]
        yield f"{kind}{slot}{position}{grade}", kind, grade, slot, position, *[0] * 7, *gains


def member_limit(association_level):
    return 8 + 2 * association_level


def write_association_tables():
    levels = range(1, TOP_ASSOCIATION_LEVEL + 1)
    tsv.write("AssociationLevel", "Level LevelUpContribution LimitMember",
              ((level, round_to(100, 500 * level**1.6), member_limit(level)) for level in levels))
    tsv.write("AssociationBuildingLevel", f"Level {BUILDINGS}",
              ((level, *(round_to(10, 20 * cost * level**1.2) for cost in BUILDING_COSTS))
               for level in range(1, TOP_BUILDING_LEVEL + 1)))
    tsv.write("AssociationBuildingBuffFund", f"ClubCount {BUILDINGS}",
              ((clubs, *(cost * (clubs + 4) for cost in BUILDING_COSTS))
               for clubs in range(1, member_limit(TOP_ASSOCIATION_LEVEL) + 1)))


def write_tables(players):
    tsv.write("PlayerLevel", "Level NeedExp NeedHeroExp", player_levels())
    tsv.write("ClubLevel", "Level Stamina CondiCooltime Unused EXP SocialLevelLimit", club_levels())
    tsv.write("Social", "Level Addmoney Commission Second", facilities())
    tsv.write("Arcade", "ID TeamName Level SeedFormation SeedPlayer", arcade(players))
    tsv.write("Cabinet", f"ID Type Grade WearType PosType {'Unused ' * 7}{' '.join(ABILITIES)}", cabinet())
    write_association_tables()
