"""Invents footballers: a name, a build and a look that suit the nation, and abilities that suit the position."""

import random
from collections import Counter
from dataclasses import dataclass

import tsv

ABILITIES = ["Attack", "Defense", "Dribble", "Pass", "Str", "Tech", "Team", "GoalKeeper"]
# The average of a player's abilities, by grade.
GRADE_RATINGS = {1: 40, 2: 52, 3: 60, 4: 68, 5: 78, 6: 90}


@dataclass(frozen=True)
class Style:
    """A way to play a position: centimetres above the nation's average, and each ability in percent of the rating."""

    height: int
    shirts: tuple
    abilities: tuple


STYLES = {
    "GK": [
        Style(8, (1, 13, 25), (55, 0, 65, 90, 115, 115, 110, 150)),  # shot stopper
        Style(6, (1, 12, 31), (60, 0, 80, 110, 100, 110, 100, 140)),  # sweeper
    ],
    "DF": [
        Style(6, (4, 5, 15, 24), (65, 140, 70, 85, 130, 105, 105, 0)),  # stopper
        Style(3, (4, 5, 6, 23), (65, 130, 80, 110, 105, 105, 105, 0)),  # ball player
        Style(-3, (2, 3, 21, 22), (75, 120, 105, 105, 110, 90, 95, 0)),  # full back
    ],
    "MF": [
        Style(1, (6, 14, 16), (70, 115, 85, 110, 115, 95, 110, 0)),  # anchor
        Style(-3, (8, 10, 20), (95, 65, 110, 135, 80, 115, 100, 0)),  # playmaker
        Style(-4, (7, 11, 17), (100, 65, 130, 115, 105, 100, 85, 0)),  # winger
        Style(0, (8, 18, 26), (95, 90, 95, 115, 110, 90, 105, 0)),  # runner
    ],
    "ST": [
        Style(-1, (9, 19, 29), (145, 55, 110, 85, 105, 110, 90, 0)),  # poacher
        Style(7, (9, 18, 27), (135, 60, 85, 90, 130, 100, 100, 0)),  # target man
        Style(-4, (7, 10, 11), (128, 50, 132, 100, 95, 110, 85, 0)),  # dribbler
    ],
}


@dataclass
class Footballer:
    id: int
    name: str
    nation: dict
    position: str
    shirt: int
    height: int
    weight: int
    age: int
    talent: float
    profile: list

    def abilities(self, grade):
        return self.rated(GRADE_RATINGS[grade])

    def rated(self, rating):
        """The abilities of a player whose average, before his talent, is the rating."""
        rating = rating * self.talent
        return [round(rating * percent / 100) for percent in self.profile]


class Academy:
    """The source of every person in the game. No two share a name."""

    def __init__(self, seed):
        self.random = random.Random(seed)
        self.pools = {row["Names"]: row for row in tsv.read(tsv.SOURCES / "names.txt")}
        self.family_uses = Counter()
        self.taken = set()

    def name(self, nation):
        pool = self.pools[nation["Names"]]
        family = min(pool["Family"].split(), key=lambda name: (self.family_uses[name], self.random.random()))
        free = [f"{given} {family}" for given in pool["Given"].split() if f"{given} {family}" not in self.taken]
        name = self.random.choice(free)
        self.family_uses[family] += 1
        self.taken.add(name)
        return name

    def footballer(self, player_id, nation, position):
        style = self.random.choice(STYLES[position])
        height = int(nation["Height"]) + style.height + self.random.randint(-4, 4)
        return Footballer(
            id=player_id,
            name=self.name(nation),
            nation=nation,
            position=position,
            shirt=self.random.choice(style.shirts),
            height=height,
            weight=round(self.random.uniform(21.5, 24.2) * (height / 100) ** 2),
            age=round(self.random.triangular(18, 38 if position == "GK" else 35, 25)),
            talent=self.random.uniform(0.95, 1.05),
            profile=[percent * self.random.uniform(0.93, 1.07) for percent in style.abilities],
        )
