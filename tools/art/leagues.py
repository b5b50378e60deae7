"""The badges of the seven leagues, each grander than the one below, and the trophy of the world ranking."""

from competitions import GOLD, GOLD_DEEP, GOLD_LIGHT, LIME, WHITE, ball, box, ranking, star
from drawing import both, line, path, placed, save

BRONZE, SILVER, GOLDEN = ("#e8a56c", "#a8642e"), (WHITE, "#9aa7b8"), (GOLD_LIGHT, GOLD)
# The rim, and the lit and the shaded half of the field.
LEAGUES = [(BRONZE, "#56657c", "#414e63"), (BRONZE, "#2f9e62", "#22794a"), (SILVER, "#2f88d4", "#2166a8"),
           (SILVER, "#7a48d8", "#5a31ac"), (GOLDEN, "#d8722a", "#ac5419"), (GOLDEN, "#1d4fb8", "#14378a"),
           (GOLDEN, "#c92d4a", "#961c35")]
SHIELD = "M0 -78Q28 -60 58 -62V0Q58 50 0 80Z"


def laurel(leaves, color):
    leaf = path("M0 0Q-12 -12 0 -28Q12 -12 0 0Z", color)
    pair = placed(placed(leaf, turn=-82) + placed(leaf, turn=-124), y=-80)
    return placed(both("".join(placed(pair, turn=174 - 15 * i) for i in range(leaves))), y=18)


def badge(league, rim, lit, shaded):
    shield = both(path(SHIELD, rim[0])) + path(SHIELD, rim[1]) + placed(both(path(SHIELD, lit)) + path(SHIELD, shaded), scale=0.86)
    if league <= 4:
        chevrons = "".join(f"M{3 * i - 24} {18 + 11 * i}L0 {7 + 12 * i}L{24 - 3 * i} {18 + 11 * i}" for i in range(league))
        device = placed(ball(25), y=-26) + line(chevrons, 6, LIME)
    else:
        device = placed(ball(30), y=-18) + "".join(placed(star(12), 25 * i - 12.5 * (league - 5), 32) for i in range(league - 4))
    crown = path("M-26 0L-32 -30L-14 -16L0 -38L14 -16L32 -30L26 0Z", GOLD) + box(-27, -3, 54, 8, GOLD_DEEP, 3)
    wreath = laurel(league + 1, rim[1]) if league >= 3 else ""
    save(f"competitions/league{league}", "-112 -112 224 224",
         placed(wreath + shield + device + (placed(crown, y=-70) if league == 7 else ""), scale=1 if league >= 3 else 1.2))


def draw():
    for league, colors in enumerate(LEAGUES, 1):
        badge(league, *colors)
    save("competitions/globe", "-155 -190 310 310", ranking())
