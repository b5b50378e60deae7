"""The starter decks and the national teams."""

import tsv

POSITIONS = ["GK", "DF", "MF", "ST"]
# Defenders, midfielders and strikers of the live match's formations, by index.
FORMATIONS = {0: (4, 4, 2), 1: (4, 2, 4), 3: (5, 3, 2), 4: (3, 4, 3), 5: (3, 5, 2),
              6: (4, 5, 1), 7: (5, 4, 1), 8: (4, 4, 2), 9: (4, 5, 1)}
FIRST_NATIONAL_ID = 1000
IDS_PER_NATION = 20
# The average of the eight abilities of the weakest national team's eleven at its first stage, which makes it about
# as hard as the arcade's first stages for a starter deck, and what each next team on the screen adds to it. Each
# stage then adds the same to every team.
WEAKEST_NATION_ABILITY = 49
NATION_ABILITY_STEP = 0.65
STYLES_OF_PLAY = 5

ACE_GRADE = 5
RESERVE = 1000
# A deck's slots by position, the slots of its two aces, and those of its grade 2 cards: seven of its eleven, so
# that a starter deck trails a week's club, which buys grade-2 cards in place of its weakest, by less than it
# would with fewer.
DECKS = [
    ({"GK": [0], "DF": [1, 2, 4, 5], "MF": [12, 13, 14], "ST": [22, 23, 24]}, {23, 24}, {0, 1, 2, 4, 12, 13, 22}),
    ({"GK": [0], "DF": [1, 2, 4, 5], "MF": [11, 12, 14, 15], "ST": [22, 24]}, {12, 14}, {0, 1, 2, 4, 11, 22, 24}),
    ({"GK": [0], "DF": [1, 2, 3, 4, 5], "MF": [12, 13, 14], "ST": [22, 24]}, {0, 3}, {1, 2, 4, 12, 13, 22, 24}),
]
BENCH = {"GK": [26], "DF": [27, 28, RESERVE], "MF": [29, 30, RESERVE, RESERVE], "ST": [31, 32, RESERVE]}


def starter_cards(players):
    # Taken from the end, because the first players lend their names to the arcade's teams.
    free = {position: [player for player in players if player.position == position] for position in POSITIONS}
    for deck, (lineup, aces, regulars) in enumerate(DECKS, 1):
        for position, slots in [*lineup.items(), *BENCH.items()]:
            for slot in slots:
                player = free[position].pop()
                grade = ACE_GRADE if slot in aces else 2 if slot in regulars else 1
                yield deck, grade * 10000 + player.id, player.name, POSITIONS.index(position), slot


def write_starter_decks(players):
    tsv.write("StarterDeck", "ID Set License Name Position Formation",
              ((row, *card) for row, card in enumerate(starter_cards(players), 1)))


def stars(nation):
    """A national team's grade. The all-stars, who have no players of their own, get the highest."""
    return int(nation["Strength"]) or 5


def screen_order(teams):
    """The national teams weakest first, as the screen lists them."""
    return sorted(teams, key=lambda entry: stars(entry[0]))


def first_stage_rating(teams, nation, team):
    """The rating of a national team's players, which sets the average of their abilities at the first stage by
    the team's place on the screen. It evens out their talents and styles, so that no team stands out of its
    place by the luck of its draw."""
    place = [entry[0] for entry in screen_order(teams)].index(nation)
    # The average ability that a rating of 1 gives the team.
    per_rating = sum(player.talent * sum(player.profile) / len(player.profile) / 100 for player in team) / len(team)
    return (WEAKEST_NATION_ABILITY + NATION_ABILITY_STEP * place) / per_rating


def national_team(academy, nation, homelands):
    """Eleven players in the order of the team's formation, drawn from the homelands."""
    lines = (1, *FORMATIONS[int(nation["Formation"])])
    positions = [position for position, count in zip(POSITIONS, lines) for _ in range(count)]
    first_id = FIRST_NATIONAL_ID + IDS_PER_NATION * int(nation["Number"])
    return [academy.footballer(first_id + place, academy.random.choice(homelands), position)
            for place, position in enumerate(positions)]


def uniform_code(nation):
    """A nation's home kit is set 100 + its number and its away kit 200 + its number."""
    number = int(nation["Number"])
    return f"{100 + number}{200 + number}{500 + number % 4}"


def write_coaches(teams, random):
    """The teams stand weakest first, as the screen lists them."""
    header = "Nation Name Grade FMT TacticsAtt TacticsDef UniformSet " + " ".join(f"Player{n}" for n in range(1, 12))
    tsv.write("AMatch_Coach", header,
              ((nation["Korean"], nation["Number"], stars(nation), nation["Formation"],
                random.randrange(STYLES_OF_PLAY), random.randrange(STYLES_OF_PLAY), uniform_code(nation),
                *(player.id for player in team))
               for nation, team in screen_order(teams)))
