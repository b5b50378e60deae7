"""The four layers of an emblem. They share one square, so that any four fit together."""

from drawing import (DEEP, INK, LIGHT, SHADE, around, both, burst, disc, faceted, line, path, placed,
                     polar, polygon, rod, save, solid, star)

SQUARE = "-100 -100 200 200"

# Bases: an outline, and the pattern that is darkened on it.

HALF = "M0-99H99V99H0Z"
STRIPES = "".join(f"M{x}-99h18V99h-18Z" for x in (-81, -45, -9, 27, 63))
HOOPS = "".join(f"M-99 {y}H99v20H-99Z" for y in (-70, -30, 10, 50))
QUARTERS = "M0 0V-99H99V0ZM0 0V99H-99V0Z"
SASH = "M-99-66-66-99 99 66 66 99Z"
CHEVRON = "M-99 70 0-6 99 70V99H-99Z"
SALTIRE = "M0 0-99-99V99ZM0 0 99-99V99Z"
RAYS = "".join(polygon([(0, 0), polar(120, a - 7.5), polar(120, a + 7.5)]) for a in range(0, 360, 30))
SCALLOP = "M0-68" + "".join("A19 19 0 0 1 %g %g" % polar(68, a) for a in range(30, 361, 30)) + "Z"

BASES = {
    "shield": ("M0-74Q30-60 64-62V4Q64 56 0 80Q-64 56-64 4V-62Q-30-60 0-74Z", HALF),
    "heater": ("M-64-66H64V-6Q64 54 0 80Q-64 54-64-6Z", STRIPES),
    "round": (disc(0, 0, 73), disc(0, 0, 50)),
    "pointed": ("M0-76 64-58V34L0 80-64 34V-58Z", CHEVRON),
    "banner": ("M-60-68H60V78L0 60-60 78Z", "M-22-99H22V99H-22Z"),
    "hexagon": (polygon(polar(79, a) for a in range(0, 360, 60)), SALTIRE),
    "diamond": ("M-9-80Q0-88 9-80L76-9Q83 0 76 9L9 80Q0 88-9 80L-76 9Q-83 0-76-9Z", QUARTERS),
    "oval": ("M0-76A62 77 0 0 1 0 78A62 77 0 0 1 0-76Z", HOOPS),
    "crest": ("M0-74Q24-58 48-70L68-48Q54-26 64 8Q70 58 0 80Q-70 58-64 8Q-54-26-68-48L-48-70Q-24-58 0-74Z", SASH),
    "pennant": ("M-72-64H72Q66 34 0 84Q-66 34-72-64Z", "M-99-99H99V-60L0-14-99-60Z"),
    "square": ("M-46-66H46Q64-66 64-48V50Q64 68 46 68H-46Q-64 68-64 50V-48Q-64-66-46-66Z", SASH),
    "badge": ("M-44-70H44Q46-50 66-48V24Q66 62 22 66Q8 68 0 80Q-8 68-22 66Q-66 62-66 24V-48Q-46-50-44-70Z", QUARTERS),
    "octagon": (polygon(polar(76, a + 22.5) for a in range(0, 360, 45)), RAYS),
    "kite": ("M0-76Q64-74 66-24Q62 36 0 86Q-62 36-66-24Q-64-74 0-76Z", HALF),
    "scallop": (SCALLOP, disc(0, 0, 48)),
    "arch": ("M-62 62V-12A62 62 0 0 1 62-12V62Q30 62 0 78Q-30 62-62 62Z", STRIPES),
    "sunburst": (burst(16, 80, 68), RAYS),
    "royal": ("M0-78Q12-62 32-68Q50-74 70-60Q56-40 62-8Q74 46 26 64Q8 70 0 84Q-8 70-26 64Q-74 46-62-8"
              "Q-56-40-70-60Q-50-74-32-68Q-12-62 0-78Z", SALTIRE),
}
SILVER, GOLD = ("#fff", "#9fadc2"), ("#ffeeb0", "#c08c24")
GILDED = {"round", "banner", "oval", "pennant", "badge", "kite", "scallop", "sunburst", "royal"}


def gradient(name, top, bottom):
    return (f'<linearGradient id="{name}" x2="0.4" y2="1"><stop stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')


def base(outline, pattern):
    return (gradient("field", LIGHT, "#b9bcc4") + f'<clipPath id="inside">{path(outline)}</clipPath>'
            + path(outline, "url(#field)") + f'<g clip-path="url(#inside)" opacity=".26">{path(pattern)}</g>')


def rim(outline, metal):
    """Drawn over the base without a tint, so that even a navy base stands out from a navy screen."""
    gloss = path("M-99-99H99V-34Q0-30-99 6Z", LIGHT)
    return (gradient("metal", *metal) + f'<clipPath id="inside">{path(outline)}</clipPath>'
            + f'<g clip-path="url(#inside)" opacity=".1">{gloss}</g>'
            + f'<g opacity=".4">{placed(line(outline, 1.6, metal[0]), scale=0.87)}</g>'
            + line(outline, 10.5) + line(outline, 6, "url(#metal)"))


# Symbols are drawn from -50 to 50.

def ball():
    patch = polygon(polar(16, a) for a in range(0, 360, 72))
    seams = line("M0-16V-30") + path("M0-28 15-38 12-43H-12L-15-38Z", INK) + line("M14-38 31-25")
    return solid(disc(0, 0, 44)) + path("M31-31A44 44 0 0 1-31 31Q30 30 31-31Z", SHADE) + path(patch, INK) + around(seams, 5)


SWORD = (faceted("M0-62 6-50V22H0Z") + rod("M0 26V44", 6, DEEP) + rod("M-15 24H15", 5) + solid(disc(0, 49, 5)))
LONG_SWORD = (faceted("M0-126 9-108V80H0Z") + rod("M0 86V110", 8, DEEP) + rod("M-20 84H20", 7) + solid(disc(0, 115, 7)))
FLAME = "M4-52Q6-30 22-18Q24-26 22-32Q42-10 38 16Q34 46 0 48Q-36 46-38 14Q-38-4-24-20Q-24-8-17-4Q-22-34 4-52Z"
OAK_LEAF = "M0-50Q12-48 10-34Q26-42 25-28Q24-20 17-15Q38-22 35-7Q32 1 21 5Q36 6 30 17Q22 26 4 30L3 50H0Z"

SYMBOLS = {
    "star": placed(star(52, 5), y=4),
    "ball": ball(),
    "lion": faceted("M0-52Q10-50 14-43L27-48 30-35 44-32 41-19 52-8 43 1 49 16 37 20 37 35 23 35 17 48 8 44 0 55Z",
                    lit="#cfcfd2", shaded="#adadb4")
    + faceted("M0-27 13-29Q20-40 27-33Q30-27 24-21L26-4 18 10 16 22 9 34 0 37Z", edge=3.5, shaded="#e6e6e8")
    + both(path("M6-8 20-14 17-5 9-3Z", INK) + path("M0 7H9L7 12 0 17Z", INK) + path("M0 23 7 25 0 30Z", INK)
           + line("M0 16V19Q7 25 14 18M6-6 8 7M4-19 6-13", 2.2)),
    "eagle": faceted("M0-14 10-15Q19-19 20-33L49-48Q51-36 42-28L52-29Q50-17 38-13L48-11Q44-1 31-1L37 5Q26 11 14 5"
                     "L12 15 27 24 29 33 20 33 9 26 17 45 7 42 0 53Z")
    + solid("M-9-10-7-26-13-28-19-23Q-23-35-11-38Q-6-46 3-43L12-42 8-36 10-10 5-14 0-7-5-14Z", edge=4)
    + path(disc(-4, -35, 2.2), INK) + both(line("M42-28 26-21M38-13 24-12M31-1 20-4", 2)),
    "wolf": faceted("M0-26 14-28 34-52 40-22 36-14 48 4 35 6 39 20 22 25 11 44 0 50Z")
    + both(path("M22-27 32-40 34-22Z", INK) + path("M8 2 27-10 23 2 12 6Z", INK) + path("M0 29H8L6 36 0 40Z", INK)
           + line("M9 5 12 26M22 24 25 14", 2.2)),
    "anchor": line(disc(0, -38, 9), 11) + rod("M-20-18H20", 7)
    + faceted("M0-30H5V33Q24 31 31 14L23 12 42-4 46 21 39 17Q30 42 0 51Z") + line(disc(0, -38, 9), 6, LIGHT),
    "tower": faceted("M0-46H7V-36H16V-46H31V-24L23-16 26 32H34V45H0Z")
    + both(path("M0 14Q11 15 11 28V45H0Z", INK) + path("M0-12Q4-11 4-7V3H0Z", INK) + line("M0-22H28M13-4H23M15 12H24", 1.8)),
    "bolt": solid("M-6-50H28L10-14H34L-20 54-6 8H-30Z") + path("M28-50 10-14H34L-20 54 12-4H-8Z", SHADE),
    "flame": solid(FLAME) + placed(path(FLAME, "#b98f80"), y=20, scale=0.55) + placed(path(FLAME, LIGHT), y=33, scale=0.27),
    "oak": placed(faceted(OAK_LEAF) + both(line("M0-36V30M0-14 15-27M0 4 22-8M0 20 20 14", 2.2)), scale=1.08),
    "boot": placed("".join(solid(f"M{x} 20h8l-1 11h-6Z", SHADE, 4) for x in (-42, -28, 6, 20, 34))
                   + solid("M-44-24Q-32-10-16-18L-10-29Q4-10 34 0Q52 6 50 20H-45Q-52 0-44-24Z")
                   + path("M-47 13H50V20H-45Z", DEEP) + line("M-4-18-10-10M5-12-1-4M14-7 9 0M-36 6Q-20 7-12 1", 3), turn=14),
    "bull": both(solid("M14-16Q36-14 38-28Q39-38 30-48Q53-40 51-22Q47-4 20-3Z") + solid("M22-2 43 2Q35 15 21 10Z", DEEP))
    + faceted("M0-24 14-22 25-8 22 10 14 26 18 36 12 45 0 47Z")
    + both(path("M7 4 19-3 17 6 10 8Z", INK) + path(disc(7, 36, 3.2), INK) + line("M0 26 13 27", 2)),
    "mountain": solid("M-50 34-26-12-17-2 4-44 26-4 32-12 50 34Z") + path("M4-44 26-4 32-12 50 34H14L2 8 10-8Z", DEEP)
    + path("M-26-12-17-2-8 34H-20L-28 10Z", DEEP) + line("M-15-6-7-14-1-5 7-15 14-6 20-14", 2.2),
    "ship": rod("M0-48V22", 3) + solid("M2-50 20-45 2-39Z", edge=3.5) + solid("M5-34Q40-18 38 12H5Q14-12 5-34Z")
    + solid("M-6-36Q-12-10-6 12H-40Q-28-18-6-36Z", SHADE) + solid("M-48 18-20 22H26L50 16Q42 42 24 44H-26Q-42 40-48 18Z")
    + "".join(path(disc(x, 32, 2.8), INK) for x in (-18, 0, 18)),
    "fleur": both(solid("M8 12Q10-24 32-22Q50-18 46 2Q42 14 30 12Q38 0 30-4Q20-4 19 12Z")
                  + solid("M8 20H18Q20 30 30 28Q28 42 16 38Q9 34 8 20Z", SHADE))
    + faceted("M0-53Q22-30 12-10Q6 2 5 20Q12 38 0 52Z") + rod("M-20 16H20", 7),
    "swords": both(placed(SWORD, turn=42)),
    "dragon": solid("M-50 2-46-9-39-5-20-14-12-26 0-28Q14-44 34-48Q22-38 18-27Q32-34 48-30Q34-24 29-16L44-10 33-4 46 8"
                    " 34 10 42 26 30 24 32 42Q12 52-8 46Q8 34 4 20L-12 24-32 33-39 25-30 25-27 19-23 22-12 12-24 10"
                    "-28 15-31 10-38 10-41 16-45 9Z")
    + path("M29-16 44-10 33-4 46 8 34 10 42 26 30 24 32 42Q22 47 12 48Q30 14 18-12Z", DEEP)
    + path("M-17-8-1-18-3-9-10-6Z", INK) + path(disc(-41, 0, 2), INK) + line("M4 20Q14 12 10 0", 2.2),
    "cup": both(rod("M26-34H42Q44-6 18 0", 5, SHADE)) + faceted("M0-45H29Q31 4 6 13V26L18 32V36H26V47H0Z")
    + placed(path(burst(5, 13, 6), INK), y=-20) + line("M-18 36H18", 2),
}


# Front decorations keep to the top or the foot, clear of the symbol.

def leaf(length):
    return faceted(f"M0 0Q{length * 0.44:g} {-length * 0.45:g} 0 {-length}Z", edge=3.5)


def branch(radius, first, last, step, sprout):
    """The right half of a wreath, growing upwards."""
    stem = rod("M%g %gA%d %d 0 0 0 %g %g" % (*polar(radius, first + 12), radius, radius, *polar(radius, last)), 2, DEEP)
    return stem + "".join(placed(sprout, *polar(radius, a), turn=a - 90) for a in range(last, first + 1, step))


def stars(radii, spread):
    first = -spread * (len(radii) - 1) / 2
    angles = [first + i * spread for i in range(len(radii))]
    return "".join(placed(star(radius), *polar(79, a), turn=a) for radius, a in zip(radii, angles))


def pearls(*places, radius=4):
    return "".join(solid(disc(x, y, radius), edge=3.5) for x, y in places)


def motto(y):
    return placed(path(burst(5, 8, 3.6), INK), y=y) + both(line(f"M15 {y}Q28 {y - 1} 42 {y - 5}", 2.5))


FRONTS = {
    "ribbon": both(solid("M58 52 92 44 84 60 97 72 60 80Z", DEEP)) + solid("M-68 46Q0 66 68 46V70Q0 92-68 70Z") + motto(69),
    "scroll": solid("M-66 52Q0 64 66 52V76Q0 88-66 76Z") + motto(70)
    + both(solid("M62 50Q70 42 78 50V78Q70 86 62 78Z", SHADE) + line("M62 52Q70 58 78 52", 2)),
    "star": placed(star(25), y=-71),
    "threeStars": stars([15, 20, 15], 26),
    "crown": faceted("M0-91 14-72 26-86 30-70 43-80 34-52Q17-56 0-56Z") + rod("M-33-53Q0-60 33-53", 6)
    + both(pearls((26, -87), (43, -81), radius=3.5)) + pearls((0, -93)),
    "banner": faceted("M0 54H88L77 66 88 78H0Z", shaded="#eceef2") + "".join(
        placed(path(burst(5, 8, 3.6), INK), x, 66.5) for x in (-26, 0, 26)) + both(line("M42 66H64")),
    "fiveStars": stars([11, 14, 17, 14, 11], 21),
    "chevrons": faceted("M0 76 44 56V67L0 88Z") + faceted("M0 58 44 38V49L0 70Z"),
    "knot": both(solid("M4 70 30 92 18 90 14 97 0 76Z", DEEP, 4) + rod("M0 68Q24 44 42 58Q50 80 0 68", 6)) + pearls((0, 68), radius=8),
    "coronet": faceted("M0-84 9-70 19-80 27-68 39-75 35-54Q17-59 0-59Z") + both(pearls((19, -83), (40, -78))) + pearls((0, -88), radius=5)
    + "".join(path(disc(x, -64, 2.4), INK) for x in (-20, 0, 20)),
    "sprigs": both(branch(74, 168, 124, 11, placed(leaf(22), turn=-30) + placed(leaf(22), turn=34))) + pearls((0, 76), radius=5),
    "plaque": faceted("M0 52H46Q47 60 56 61V75Q47 76 46 84H0Z", shaded="#eceef2") + line("M-40 58H40M-40 78H40", 1.6)
    + both(path(disc(47, 68, 2.4), INK) + line("M15 68H34")) + placed(path(burst(5, 8, 3.6), INK), y=68.5),
    "gem": both(solid("M14-68Q34-84 54-74Q40-58 14-60Z", SHADE, 4)) + faceted("M0-92H14L25-78 0-50Z")
    + both(line("M0-78H25M14-92 9-78 0-52M9-78 0-92", 1.5)),
    "comet": solid("M26-88Q-30-94-80-50Q-44-70-22-70Q-40-62-52-48Q-14-70 26-62Z", SHADE, 4) + placed(star(22), 32, -74, 14),
    "imperial": rod("M0-96V-84M-5-92H5", 2.5) + faceted("M0-82Q20-92 36-83Q48-74 33-56H0Z", lit=DEEP, shaded="#80848e")
    + both(rod("M0-82Q20-92 36-83Q47-74 33-57M0-82Q22-84 16-58", 4)) + rod("M0-82V-58", 5) + rod("M-33-54Q0-60 33-54", 8)
    + "".join(path(disc(x, -56.5, 2.4), INK) for x in (-22, 0, 22)),
}


# Back decorations show only beyond the base.

def wing(feathers, root):
    return "".join(placed(faceted(f"M0 0 10-20Q17 {-length * 0.8:g} 0 {-length}Z", edge=4), *root, turn=turn)
                   for turn, length in reversed(feathers))


SPARK = around(rod("M0-9V-19", 2.5) + path(disc(0, -25, 2.2), LIGHT), 10)
FLAG = rod("M0 118V-112", 4, SHADE) + solid("M3-110Q20-112 34-96T58-84L46-38Q30-40 22-52T3-60Z") + pearls((0, -116), radius=5)
SPEAR = rod("M0 126V-92", 5, SHADE) + faceted("M0-132Q16-104 9-98L3-90H0Z") + rod("M-9-88H9", 4)

BACKS = {
    "laurel": both(branch(80, 164, 44, 15, placed(leaf(26), turn=-18) + placed(leaf(25), turn=36))),
    "wings": both(wing([(38, 98), (53, 80), (70, 68), (89, 60), (110, 54), (132, 50)], (34, 4))),
    "ring": line(disc(0, 0, 87), 18) + line(disc(0, 0, 87), 13, LIGHT) + line(disc(0, 0, 83), 4, DEEP)
    + around(path(disc(0, -88.5, 2), INK), 24),
    "rays": around(faceted("M0-88 11-50H0Z", edge=3, lit=SHADE, shaded=DEEP), 12, 15) + around(faceted("M0-98 15-50H0Z", edge=3), 12),
    "swords": both(placed(LONG_SWORD, turn=45)),
    "flags": both(placed(FLAG, turn=30, scale=0.9)),
    "wheat": both(branch(83, 166, 46, 8, placed(leaf(17), turn=-34) + placed(leaf(17), turn=38))),
    "cog": around(solid("M-11-78-8-96H8L11-78Z", SHADE), 16) + solid(disc(0, 0, 84)) + path(disc(0, 0, 76), DEEP),
    "rope": around(placed(solid("M-12 3Q-6-9 12-5Q8 9-12 3Z", edge=4), y=-87, turn=-16, scale=1.15), 34),
    "flames": both("".join(placed(solid(FLAME) + placed(path(FLAME, "#c9a090"), y=14, scale=0.6), *polar(70, a), turn=a * 0.42, scale=0.56)
                           for a in range(30, 151, 30))),
    "spears": both(placed(SPEAR, turn=44) + placed(SPEAR, turn=72, scale=0.78)),
    "feathers": both("".join(placed(faceted("M0-30Q26-74 0-98Z", edge=4) + line("M0-50V-90", 1.5), turn=a) for a in range(140, 19, -20))),
    "oakLeaves": both(branch(79, 160, 48, 22, placed(faceted(OAK_LEAF, edge=9) + line("M0-34V30", 4), 3, -10, 22, 0.4))),
    "fireworks": both(placed(SPARK, 66, -66, scale=1.2) + placed(SPARK, 76, 4, scale=0.85) + placed(SPARK, 62, 66)),
    "greatWings": both(wing([(26, 122), (38, 106), (51, 86), (66, 73), (83, 67), (101, 66), (120, 68), (140, 72)], (30, 14))
                       + wing([(30, 88), (48, 70), (72, 55), (100, 50)], (30, 14))),
}


def association_crest():
    """Stands in for an association that has no picture of its own."""
    outline, _ = BASES["hexagon"]
    member = solid("M-19 34Q-19 2 0 2T19 34Z") + solid(disc(0, -13, 12))
    field = gradient("blue", "#3fa4f5", "#1b3f8f") + path(outline, "url(#blue)")
    return field + rim(outline, GOLD) + both(placed(member, 28, 0, scale=0.8)) + placed(member, y=-2, scale=1.15)


def draw():
    save("emblem/association", "-86 -86 172 172", association_crest())
    for name, (outline, pattern) in BASES.items():
        save(f"emblem/base/{name}", SQUARE, base(outline, pattern))
        save(f"emblem/base/{name}-rim", SQUARE, rim(outline, GOLD if name in GILDED else SILVER))
    for name, shapes in SYMBOLS.items():
        save(f"emblem/symbol/{name}", SQUARE, placed(shapes, y=-2, scale=0.86))
    for folder, decorations in (("front", FRONTS), ("back", BACKS)):
        for name, shapes in decorations.items():
            save(f"emblem/{folder}/{name}", SQUARE, shapes)
