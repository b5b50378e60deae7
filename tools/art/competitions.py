"""The posters of the six competitions and the radar of the opponent search.

A poster is 200 by 500 around the origin. Its subject stands in the middle, and its foot is dark for the title.
"""

import random

from drawing import around, both, burst, disc, line, path, placed, polar, polygon, save

NIGHT, WHITE, LIME = "#070e1b", "#f2f6fc", "#c8f03c"
GOLD, GOLD_LIGHT, GOLD_DEEP = "#f7b733", "#ffe28a", "#c07f14"


def faded(shapes, opacity):
    return f'<g opacity="{opacity:g}">{shapes}</g>'


def box(x, y, width, height, fill, radius=0):
    return f'<rect x="{x:g}" y="{y:g}" width="{width:g}" height="{height:g}" rx="{radius}" fill="{fill}"/>'


def gradient(name, *stops):
    """From top to bottom; a stop is (offset, colour, opacity)."""
    body = "".join(f'<stop offset="{at}" stop-color="{color}" stop-opacity="{alpha}"/>' for at, color, alpha in stops)
    return f'<linearGradient id="{name}" x2="0" y2="1">{body}</linearGradient>'


def halo(y, radius):
    return (f'<radialGradient id="halo"><stop stop-color="#fff" stop-opacity=".5"/>'
            f'<stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>'
            + path(disc(0, y, radius), "url(#halo)"))


def star(radius):
    facet = polygon([(0, 0), (0, -radius), polar(radius * 0.45, 36)])
    return path(burst(5, radius, radius * 0.45), GOLD_LIGHT) + around(path(facet, GOLD), 5)


def ball(radius):
    patch = path(polygon(polar(11, 72 * i) for i in range(5)), "#16223a")
    seam = line("M0 -11V-20L-13 -26M0 -20L13 -26", 1.4, "#16223a") + path("M0 -20L11 -26Q0 -31 -11 -26Z", "#16223a")
    shade = faded(path("M22 -20A30 30 0 0 1 -20 22A34 34 0 0 0 22 -20Z", NIGHT), 0.22)
    return placed(path(disc(0, 0, 30), WHITE) + patch + around(seam, 5) + shade, scale=radius / 30)


def stadium():
    dice = random.Random(3)
    crowd = "".join(disc(x, round(52 + row * 7 - x * x / 330, 1), 1.5)
                    for row in range(6) for x in range(-120, 121, 6) if dice.random() < 0.7)
    stands = faded(path("M-130 -6Q0 96 130 -6V110H-130Z", NIGHT), 0.55) + faded(path(crowd, WHITE), 0.25)
    stripes = "".join(polygon([(x, 96), (x + 16, 96), (3 * x + 48, 250), (3 * x, 250)]) for x in range(-136, 130, 32))
    return stands + box(-130, 96, 260, 160, "#1d7a48") + path(stripes, "#249055") + box(-130, 93, 260, 3, "#dff3e6")


def poster(name, top, middle, subject, ground=None):
    dice = random.Random(name)
    sparks = "".join(disc(dice.randint(-96, 96), dice.randint(-245, -60), dice.choice([0.7, 1, 1.4])) for _ in range(30))
    rays = placed(around(path("M0 0L-26 -300H26Z", WHITE), 14), y=-50)
    save(f"competitions/{name}", "-100 -250 200 500", "\n".join([
        gradient("sky", (0, top, 1), (0.6, middle, 1)), gradient("foot", (0, NIGHT, 0), (0.6, NIGHT, 0.94)),
        box(-100, -250, 200, 500, "url(#sky)"), faded(rays, 0.06), faded(path(sparks, WHITE), 0.6), halo(-50, 125),
        ground or stadium(), subject, box(-100, 90, 200, 160, "url(#foot)")]))


def arcade():
    steps = ""
    for i, color in enumerate(["#4fc27e", "#3fa4f5", "#a974f5", "#ff5a6e", GOLD]):
        x, y = -85 + 33 * i, 72 - 38 * i
        steps += (box(x, y, 33, 116 - y, color) + faded(box(x + 24, y, 9, 116 - y, NIGHT), 0.25)
                  + box(x - 2, y - 5, 37, 8, WHITE, 3) + faded(placed(star(8), x + 13, y + 20), 0.9))
    hops = "".join(disc(x, y, 2.4) for x, y in [(-70, 56), (-69, 42), (-65, 28), (-58, 17), (-48, 14), (-40, 21),
                                                (-37, 6), (-38, -10), (-37, -26), (-34, -42)])
    return steps + path(hops, LIME) + placed(ball(32), -18, -84, 15) + placed(star(30), 58, -128, 10)


def nations():
    def flag(colors):
        bands = "".join(path(f"M0 {-150 + 14 * i}q14 -8 28 0t28 0v14.5q-14 8 -28 0t-28 0Z", color)
                        for i, color in enumerate(colors))
        return bands + line("M0 40V-154", 3, "#d9dfea") + path(disc(0, -157, 4), GOLD)
    flags = (placed(flag(["#2f6fe0", WHITE, "#ff5a6e"]), -4, -34, -2)
             + placed(flag([GOLD, "#1d9a58", GOLD]), -8, 10, 16)
             + placed(f'<g transform="scale(-1 1)">{flag([WHITE, "#3fa4f5", "#16223a"])}</g>', 6, 6, -15))
    half = "M0 -56Q14 -56 20 -68L50 -58L82 -14L56 6L44 -10V84Q22 92 0 92Z"
    shirt = (both(path(half, WHITE) + line("M0 -54V90", 1, WHITE) + path("M82 -14L56 6L52 1L78 -20Z", "#d8324a")
                  + line("M0 -54Q15 -54 21 -66", 6, "#d8324a"))
             + path("M-44 56L44 -34V-8L-44 82Z", "#d8324a") + faded(path(half, NIGHT), 0.12) + placed(star(11), -22, -22))
    return flags + placed(shirt, y=6, scale=0.98)


def ranking():
    land = ("M-52 -44Q-36 -62 -14 -60L-8 -46L-22 -34L-18 -22L-32 -14L-26 -2L-10 4L-4 20L-18 40L-24 58L-32 34L-38 8L-56 -14Z"
            "M12 -58L40 -56Q62 -38 68 -12L52 -8L44 -20L34 -12L44 6L34 36L22 44L16 16L2 4L6 -16L22 -24L8 -36Z")
    grid = "".join(f'<ellipse rx="{rx}" ry="{ry}" fill="none" stroke="#fff"/>' for rx, ry in [(26, 70), (52, 70), (70, 26), (70, 52)])
    globe = (line("M-90 0A90 24 0 0 1 90 0", 3, GOLD_DEEP) + path(disc(0, 0, 70), "#2a86e8") + path(land, "#7fe0a0")
             + faded(grid, 0.25) + faded(path("M50 -49A70 70 0 0 1 -49 50A84 84 0 0 0 50 -49Z", NIGHT), 0.3)
             + line("M-90 0A90 24 0 0 0 90 0", 4, GOLD_LIGHT) + placed(ball(14), 52, 19))
    podium = "".join(box(x, y, 54, 118 - y, color, 3) + box(x, y, 54, 7, light, 3) + placed(star(size), x + 27, y + 28)
                     for x, y, color, light, size in [(-82, 52, "#8e9db5", WHITE, 11), (28, 66, "#a8642e", "#e8a56c", 9),
                                                      (-27, 28, GOLD_DEEP, GOLD_LIGHT, 16)])
    crown = path("M-26 0L-32 -30L-14 -16L0 -38L14 -16L32 -30L26 0Z", GOLD) + box(-27, -3, 54, 8, GOLD_LIGHT, 3)
    return podium + placed(globe, y=-62, turn=-16) + placed(crown, y=-146)


def league():
    beams = faded(both(path("M92 -236L-70 96H40Z", WHITE)), 0.13)
    lamps = both(placed(box(-19, -11, 38, 22, "#16223a", 4)
                        + path("".join(disc(x, y, 3.8) for x in (-11, 0, 11) for y in (-5, 5)), "#fff8d8"), 76, -214, 22))
    half = "M0 -78Q28 -60 58 -62V0Q58 50 0 80Z"
    shield = (both(path(half, GOLD_LIGHT)) + path(half, GOLD)
              + placed(both(path(half, "#4b2aa8")) + path(half, "#351b80"), scale=0.86))
    chevrons = line("M-24 38L0 24L24 38M-14 51L0 43L14 51", 6, LIME)
    leaf = path("M0 0Q-12 -12 0 -28Q12 -12 0 0Z", GOLD)
    laurel = both("".join(placed(placed(leaf, turn=-82) + placed(leaf, turn=-124), y=-80).join(
        [f'<g transform="rotate({turn})">', "</g>"]) for turn in range(84, 180, 15)))
    return beams + lamps + placed(placed(laurel, y=24, scale=0.98) + shield + placed(star(34), y=-18) + chevrons, y=-52)


def tournament():
    bracket = faded(both(line("M92 -214H72V-190H92M72 -202H48V-154H72M92 -166H72V-142H92M48 -178H24", 2.5, WHITE)), 0.55)
    half = "M0 -112H52Q54 -34 12 -14Q6 18 30 36V46H0Z"
    cup = (both(line("M50 -92Q88 -98 78 -64Q70 -40 34 -32", 9, GOLD_DEEP) + path(half, GOLD)) + faded(path(half, GOLD_DEEP), 0.45)
           + box(-57, -119, 114, 12, GOLD_LIGHT, 6) + line("M-38 -96Q-38 -56 -20 -38", 6, GOLD_LIGHT) + placed(ball(21), y=-68)
           + box(-42, 44, 84, 40, "#1a1420", 4) + box(-52, 80, 104, 14, "#2e2438", 4) + box(-24, 55, 48, 16, GOLD_LIGHT, 2))
    dice = random.Random(8)
    confetti = "".join(placed(box(-3, -1.5, 6, 3, dice.choice([WHITE, LIME, GOLD_LIGHT, "#3fa4f5"])),
                              dice.randint(-92, 92), dice.randint(-130, 80), dice.randint(0, 180)) for _ in range(44))
    return bracket + placed(star(20), y=-178) + confetti + placed(cup, y=16)


def mountains():
    return (path("M-100 10L-66 -58L-30 0L60 -10L84 -44L100 -16V250H-100Z", "#17607a")
            + path("M10 -130L130 110V250H-130V130Z", "#2b5a82") + path("M10 -130L130 110V250H50L14 40L30 -30Z", "#1b3d60")
            + path("M10 -130L40 -70L24 -80L12 -62L-2 -80L-24 -66Z", WHITE)
            + path("M-100 84Q-40 60 10 92T100 78V250H-100Z", "#1d7a48"))


def challenge():
    route = line("M-56 84L46 50L-34 12L34 -22L4 -58", 4, LIME).replace("/>", ' stroke-dasharray="1 9"/>')
    pin = path("M0 0Q-13 -16 -13 -24A13 13 0 0 1 13 -24Q13 -16 0 0Z", "#ff5a6e") + path(disc(0, -24, 5), WHITE)
    pins = "".join(placed(pin, x, y, scale=size) for x, y, size in [(46, 50, 1.1), (-34, 12, 0.95), (34, -22, 0.8)])
    flag = line("M10 -128V-190", 3.5, WHITE) + path("M12 -190q14 -6 26 2t26 0l-10 16l10 14q-14 8 -26 0t-26 -2Z", GOLD)
    return route + pins + flag + placed(ball(22), -56, 76)


def radar():
    rings = line(disc(0, 0, 96) + disc(0, 0, 74) + disc(0, 0, 52) + "M-96 0H96M0 -96V96", 1.5, "#2c4a74")
    clubs = "".join(placed(path("M0 -8L7 -6V1Q7 6 0 9Q-7 6 -7 1V-6Z", color), *polar(distance, angle))
                    for distance, angle, color in [(62, 40, GOLD), (84, 110, "#ff5a6e"), (58, 170, "#3fa4f5"),
                                                   (80, 235, "#4fc27e"), (68, 310, "#a974f5")])
    save("competitions/radar", "-100 -100 200 200", path(disc(0, 0, 98), "#0a1424") + rings + clubs)
    wedges = "".join(faded(path("M0 0V-96A96 96 0 0 0 {} {}Z".format(*polar(96, -angle)), LIME), 0.04)
                     for angle in range(6, 72, 6))
    save("competitions/sweep", "-100 -100 200 200", wedges + line("M0 0V-96", 2, LIME))


def draw():
    poster("arcade", "#0b2f33", "#1f9e78", arcade())
    poster("nations", "#3a0d22", "#c2364e", nations())
    poster("ranking", "#081a44", "#2468c8", ranking())
    poster("league", "#170d3a", "#7a48d8", league())
    poster("tournament", "#34170a", "#c8661c", tournament())
    poster("challenge", "#07283e", "#2cb4c8", challenge(), mountains())
    radar()
