"""The pictures of the club screen: its three facilities and the two tournament cups."""

import random

from drawing import both, burst, disc, line, path, placed, save
from emblems import gradient

SCENE = "-150 0 300 140"
NAVY, LIME, GOLD, WHITE = "#0c1930", "#c8f03c", "#f7b733", "#f2f6fc"
CROWD = ["#f2f6fc", "#3fa4f5", "#ff5a6e", "#f7b733", "#74bdf0", "#1f56d6"]


def box(x, y, width, height, fill, radius=0):
    return f'<rect x="{x:g}" y="{y:g}" width="{width:g}" height="{height:g}" rx="{radius}" fill="{fill}"/>'


def sky(top, bottom):
    return gradient("sky", top, bottom) + box(-150, 0, 300, 140, "url(#sky)")


def grass(top):
    stripes = "".join(path(f"M{x} {top}h16L{(x + 16) * 1.7:g} 140H{x * 1.7:g}Z", "#2f9c58") for x in range(-160, 160, 32))
    return box(-150, top, 300, 140 - top, "#25874a") + stripes


def person(coat, skin, hair, extra=""):
    return (box(-12, 38, 10, 34, NAVY, 3) + box(2, 38, 10, 34, NAVY, 3) + box(-14, 68, 12, 5, WHITE, 2) + box(2, 68, 12, 5, WHITE, 2)
            + both(line("M14 8 19 34", 8, coat) + path(disc(19.5, 38, 3.6), skin)) + box(-15, 2, 30, 42, coat, 7)
            + box(-4, -4, 8, 9, skin, 3) + path(disc(0, -11, 10), skin) + path("M-10.5-11Q-11-23 0-23T10.5-11Q4-18-10.5-11Z", hair)
            + both(path(disc(3.6, -10, 1.1), NAVY)) + line("M-3-5.5Q0-3.5 3-5.5", 1, NAVY) + extra)


def coins(x, count):
    return "".join(box(x - 14, 124 - 7 * i, 28, 6, GOLD, 3) + box(x - 10, 125 - 7 * i, 10, 1.6, "#ffeeb0", 1) for i in range(count))


def sponsor():
    luck = random.Random(1)
    city = ""
    for x in range(-150, 150, 25):
        top = luck.randint(34, 76)
        city += box(x, top, 23, 110 - top, "#221f55")
        city += "".join(box(x + 4 + 6 * column, y, 3, 4, "#ffe27a") for column in range(3)
                        for y in range(top + 5, 100, 9) if luck.random() < 0.35)
    logo = path(disc(-40, 52, 18), LIME) + path("M-37 39-49 55H-41L-44 66-31 49H-39Z", NAVY)
    board = both(box(36, 80, 6, 34, "#8394ad")) + box(-72, 20, 144, 64, WHITE, 6) + box(-68, 24, 136, 56, "#1f56d6", 3)
    slogan = box(-14, 38, 70, 11, WHITE, 3) + box(-14, 54, 52, 5, "#a9daff", 2) + box(-14, 63, 36, 5, "#a9daff", 2)
    tie = path("M-5 2H5L0 22Z", WHITE) + path("M0 4 2.4 16 0 22-2.4 16Z", "#d9232e")
    return (sky("#3b2a86", "#e0709a") + city + grass(108) + board + logo + slogan + coins(78, 3) + coins(104, 6)
            + coins(90, 1) + placed(person("#434956", "#d6a273", "#38251a", tie), -98, 64, scale=0.92))


def stadium():
    luck = random.Random(2)
    stands = path("M-150 38Q0 62 150 38V96H-150Z", "#16275a")
    for row in range(6):
        for x in range(-148, 150, 5):
            stands += box(x + row % 2 * 2, round(55 - x * x / 1900 + row * 6.2, 1), 3, 3.6, luck.choice(CROWD), 1.5)
    roof = path("M-150 28Q0 56 150 28V38Q0 62-150 38Z", "#cfdaea")
    lamps = "".join(path(disc(86 + 7 * column, 15 + 7 * row, 2.8), "#fffbe0") for column in range(4) for row in range(2))
    floodlight = line("M96 26V38", 3, "#8394ad") + box(81, 10, 31, 17, "#556276", 3) + lamps
    beam = '<g opacity=".16">' + path("M82 26H112L70 140H-70Z", "#fffbe0") + "</g>"
    boards = "".join(box(x, 88, 49, 8, color) for x, color in zip(range(-150, 150, 50), [LIME, "#1f56d6", WHITE] * 2))
    marks = line("M-150 101H150M0 101V140M-42 120a42 10 0 1 0 84 0a42 10 0 1 0-84 0", 1.5, "#e8f7ec")
    return sky("#0a1736", "#2b5fb0") + stands + roof + grass(96) + boards + marks + both(floodlight + beam)


def staff():
    trees = "".join(path(disc(x, 86, 16 + x % 7), "#1b6b48") for x in range(-150, 160, 23))
    plan = (line("M62 90 56 124M108 90 114 124", 3, "#8394ad") + box(48, 36, 74, 56, WHITE, 4) + box(52, 40, 66, 48, "#1f7a4a", 2)
            + line("M85 40V88M58 74l6 6m0-6-6 6M60 50l6 6m0-6-6 6", 1.5, WHITE) + line("M70 74Q92 78 102 56l1 7m-1-7-7 3", 2, GOLD)
            + path(disc(108, 49, 3), LIME))
    whistle = line("M-5 3 0 17 5 3", 1.2, WHITE) + box(-2, 16, 6, 4, GOLD, 2)
    clipboard = box(2, 16, 16, 21, WHITE, 2) + line("M6 23h8M6 27h8M6 31h5", 1.2, NAVY)
    first_aid = box(10, 40, 22, 15, "#12914a", 3) + line("M21 44v7M17.5 47.5h7", 2.4, WHITE)
    cone = path("M-2-16H2L8 0H-8Z", "#f7781b") + box(-10, -1, 20, 3, "#f7781b", 1) + path("M-4.5-9H4.5L5.7-6H-5.7Z", WHITE)
    return (sky("#2f88d4", "#bfe6ff") + path(disc(-118, 34, 13), "#fff6b8") + trees + grass(94) + plan
            + placed(person(WHITE, "#f0c4a4", "#b0501f", first_aid), -84, 58, scale=0.88)
            + placed(person("#d9232e", "#d6a273", "#1a1614", clipboard), 18, 58, scale=0.88)
            + placed(person("#1f56d6", "#7f4f31", "#94969b", whistle), -32, 54, scale=1.05) + placed(cone, -124, 124) + placed(cone, 88, 132))


def cup(bright, dark, ribbon):
    body = "M-44-78H44Q46-8 9 8V32Q10 42 26 46H-26Q-10 42-9 32V8Q-46-8-44-78Z"
    return (gradient("metal", bright, dark) + both(path("M58-58 76 20 66 14 62 26Z", ribbon) + line("M42-64H68Q72-18 26-10", 7, dark))
            + path(body, "url(#metal)") + box(-49, -84, 98, 9, bright, 4) + box(-15, 12, 30, 7, bright, 3)
            + f'<g opacity=".5">{line("M-33-66Q-32-28-16-12", 5, WHITE)}</g>' + placed(path(burst(5, 20, 9), dark), y=-42)
            + box(-34, 46, 68, 30, "#3a2a22", 3) + box(-44, 74, 88, 10, "#54392a", 3) + box(-20, 54, 40, 13, bright, 2))


def draw():
    for number, scene in enumerate((sponsor, stadium, staff), 1):
        save(f"club/facility{number}", SCENE, scene())
    save("club/cup512", "-90 -90 180 180", cup("#f4f7fb", "#8394ad", "#3fa4f5"))
    save("club/cup1024", "-90 -90 180 180", cup("#ffe58a", "#c9861a", "#ff5a6e"))
