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
# first steps climb grade by grade and by the teams that their stages bring (below); at 50 every ability gains
# a point a level from level 1 at once, a wall that a week's club does not pass, and each level after adds a
# point. So the second step climbs at level 49 by its teams alone, and the wall stands where the third step
# begins rather than in the middle of a step. A step starts a little above the end of the one before, also
# because its opponents' condition is higher (see the arcade's club in the game). The first step begins at grade
# B, whose easiest teams lose to a starter deck about as often as the hardest grade-C ones and by less, and grade
# A begins at its sixteenth stage, since even the hardest grade-B teams lose to a starter deck seven times in ten.
# The last row is the event. See bench/balance.
ARCADE_BANDS = [
    [(0, 28, 47), (15, 48, 49)],
    [(0, 49, 49)],
    [(0, 50, 80)],
    [(0, 81, 100)],
    [(0, 101, 125)],
    [(0, 126, 150)],
    [(0, 151, 180)],
    [(0, 5, 70)],
]
# The teams that a stage can bring, as `bench-balance teams` measured them: by tab and grade, the starter decks'
# share of wins (taking turns) and their winning margin, and a club's share of wins after a week's career. Below
# level 50 a team is as strong at every level of its grade. Along each band of a tab here, (first stage, {measure:
# (value there, at the band's end)}), the stages take the teams nearest to aims that move evenly through the band,
# and then climb from the easiest; a band that aims at nothing draws each stage's team by its id. A goal of margin
# counts as much as MARGIN_WEIGHT percent of wins.
ARCADE_TEAMS = "arcade_teams.txt"
ARCADE_TEAM_AIMS = {
    # The first step is aimed at a starter deck: it wins its first stages, which a newcomer plays on his first
    # evening, about four times in five, and then ever less often and more narrowly, about half around the
    # twenty-fifth and a little more than a third of the last ten. Every grade-B team loses to it by two goals or
    # more, so the first stages take those that lose most narrowly, and from the sixteenth the grade-A ones lose
    # by less. The stages 31 to 40 stay above the last ten, which take the teams that a week's club finds hardest
    # for the starter decks' share of wins; even those a week's club, with its captain and set-piece takers, beats
    # some 40 points more often than a starter deck, so they aim at the few that it wins least. The second step
    # begins the climb of a week's club just above even, and ends it at the teams that it finds hardest of all.
    0: [(0, {"Decks": (80, 77), "Margin": (2.2, 2.2)}), (5, {"Decks": (77, 72), "Margin": (2.2, 2.2)}),
        (15, {"Decks": (68, 61), "Margin": (1.7, 1.6)}), (20, {"Decks": (60, 52), "Margin": (1.6, 1.6)}),
        (30, {"Decks": (49, 41)}), (40, {"Decks": (37, 31), "Week": (67, 63)})],
    1: [(0, {"Week": (53, 32)})],
    # The event's opponents are as fit as those of the third step, so even its grade-B stages, 19 to 33, are won by
    # a starter deck less than two times in five; they climb from the easiest of them to about one win
    # in five.
    # Its other stages draw their teams by stage.
    7: [(0, {}), (18, {"Decks": (38, 10)}), (33, {})],
}
MARGIN_WEIGHT = 45
# The level from which each grade after the first is drawn, as the game's generator reads it.
GRADE_STEPS = [9, 28, 48, 66, 88]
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
        # The first win raises every card a level, and the later ones come slowly: a newcomer's week raises the
        # eleven a level or two, far less than a card of the next grade would, so that its growth is what he buys.
        exp = 10 if level <= 2 else 18 * round_to(10, 30 + 48 * (level - 2) + level**2 / 15)
        yield level, exp, exp * 3 // 2


def club_level_exp(level):
    """The first levels come within the first evening, the next ones each twice as slowly as the last, so that
    the bar fills a little more slowly with every level rather than all at once, and then about one a day."""
    if level <= FIRST_EVENING_LEVEL:
        return round_to(5, 20 + 10 * level + level**2 / 5)
    daily = round_to(5, 480 + 15 * level)
    return min(daily, club_level_exp(FIRST_EVENING_LEVEL) * 2 ** (level - FIRST_EVENING_LEVEL))


def club_levels():
    for level in range(1, TOP_CLUB_LEVEL + 2):
        # Few, so that an hour a day in the league and the world ranking runs short; a level-up refills them.
        match_points = 25 + level // 2
        condition_seconds = 120 - level * 3 // 5
        exp = club_level_exp(level)
        facility_limit = min(TOP_FACILITY_LEVEL, 1 + level * 6 // 5)
        yield level, match_points, condition_seconds, "Null", exp, facility_limit


def facilities():
    # A level adds little to each SP prize, since a newcomer raises all three from his second day.
    for level in range(1, TOP_FACILITY_LEVEL + 1):
        yield level, 50 * level, round_to(500, 2000 * level**1.3), round_to(30, 60 * level**1.5)


def band_end(bands, stage):
    """The last stage of the band that holds a stage."""
    following = [band[0] for band in bands if band[0] > stage]
    return (following[0] if following else STAGES) - 1


def band_level(bands, stage):
    first, low, high = [band for band in bands if band[0] <= stage][-1]
    return low + (high - low) * (stage - first) // max(1, band_end(bands, stage) - first)


def grade_of(level):
    return 1 + sum(level >= step for step in GRADE_STEPS)


def stage_aims(bands, stage):
    """What a stage's team aims at: (measure, value) pairs."""
    first, aims = [band for band in bands if band[0] <= stage][-1]
    share = (stage - first) / max(1, band_end(bands, stage) - first)
    return [(measure, there + (end - there) * share) for measure, (there, end) in aims.items()]


def distance(row, aims):
    weight = {"Margin": MARGIN_WEIGHT}
    return sum((weight.get(measure, 1) * (float(row[measure]) - aim)) ** 2 for measure, aim in aims)


def nearest_team(measured, aims, grade, used):
    """The team of the grade that is nearest to the aims, measured in what they aim at, that no stage brings yet."""
    candidates = [row for row in measured if int(row["Grade"]) == grade and (grade, row["Team"]) not in used
                  and all(row[measure] != "Null" for measure, _ in aims)]
    if not aims or not candidates:
        return None
    chosen = min(candidates, key=lambda row: (distance(row, aims), int(row["Team"])))
    used.add((grade, chosen["Team"]))
    return chosen


def arcade_teams(tab, levels, used):
    """The team that each stage of a tab brings, 0 for one drawn by the stage. No two stages bring the same one."""
    bands = ARCADE_TEAM_AIMS.get(tab, [(0, {})])
    measured = [row for row in tsv.read(tsv.SOURCES / ARCADE_TEAMS) if int(row["Tab"]) == tab]
    chosen = [nearest_team(measured, stage_aims(bands, stage), grade_of(level), used)
              for stage, level in enumerate(levels)]
    # Where the measured teams fall short of the aims, the step still climbs: within a grade, the easiest first.
    share = next((measure for _, aims in bands for measure in aims), None)
    for grade in set(map(grade_of, levels)):
        places = [stage for stage, level in enumerate(levels) if chosen[stage] and grade_of(level) == grade]
        ordered = sorted((chosen[stage] for stage in places), key=lambda row: -float(row[share]))
        for stage, row in zip(places, ordered):
            chosen[stage] = row
    return [int(row["Team"]) if row else 0 for row in chosen]


def arcade(players):
    used = set()
    for step, bands in enumerate(ARCADE_BANDS, 1):
        levels = [band_level(bands, stage) for stage in range(STAGES)]
        for stage, (level, team) in enumerate(zip(levels, arcade_teams(step - 1, levels, used))):
            yield step * 1000 + stage, players[stage].name, level, 0, team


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
