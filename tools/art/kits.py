"""The parts of a kit, on one shared sheet. Each has a picture for its cloth and one for each pattern of trim."""

from drawing import INK, LIGHT, both, flipped, line, path, save

SHEET = "-80 0 160 220"

SHIRT = "M-15 4Q0 10 15 4L40 13Q50 17 55 28L70 58 48 69 38 50Q35 80 39 112Q0 119-39 112Q-35 80-38 50L-48 69-70 58-55 28Q-50 17-40 13Z"
SHORTS = "M-36 116Q0 123 36 116L44 161Q26 168 6 165L0 146-6 165Q-26 168-44 161Z"
SOCK = "M14 171H35Q37 184 32 203H18Q13 186 14 171Z"
BOOT = "M18 202H32Q36 207 46 210Q51 213 49 217H17Z"
GLOVE = ("M54 128 53 119 46 109Q46 104 50 106L54 110V95Q56 91 59 95V92Q62 88 64 92V94Q67 90 69 95V98Q72 95 74 99"
         "V116L71 128Z")

SLEEVE = "M39 0Q34 30 38 50L48 72 80 62V0Z"
CUFF = "M44 62 67 51 72 60 48 72Z"
COLLAR = "M0 29 21 4 15 0 0 4Z"
NECK = "M-14 5Q0 11 14 5L0 21Z"
CREST = "M15 34H26V41Q26 46 20.5 48Q15 46 15 41Z"

# What each pattern paints on the body of the shirt, and beyond it.
BODY_PATTERNS = {
    "stripes": "".join(f"M{x} 0h11V120h-11Z" for x in (-49.5, -27.5, -5.5, 16.5, 38.5)),
    "pinstripes": "".join(f"M{x - 0.8:g} 0h1.6V120h-1.6Z" for x in range(-36, 37, 9)),
    "hoops": "".join(f"M-50 {y}q50 6 100 0v14q-50 6-100 0Z" for y in (24, 53, 82)),
    "halves": "M0 0H50V120H0Z",
    "sash": "M-44 4-24 4 46 100V122H38Z",
    "band": "M-50 48q50 6 100 0v22q-50 6-100 0Z",
    "checks": "".join(f"M{column * 16 - 40} {row * 16 + 4}h16v16h-16Z"
                      for row in range(8) for column in range(5) if (row + column) % 2),
    "chevron": "M-42 26 0 56 42 26V44L0 74-42 44Z",
    "centre": "M-13 0H13V120H-13Z",
}
OUTER_PATTERNS = {
    "plain": "",
    "trimmed": both(path("M0 0H60V36Q40 22 0 24Z")),
    "sleeves": both(path(SLEEVE)),
    "halves": flipped(path(SLEEVE)),
}

CLOTH = ('<linearGradient id="cloth" gradientUnits="userSpaceOnUse" x1="-70" x2="70"><stop stop-color="#d8d8dc"/>'
         '<stop offset=".36" stop-color="#fff"/><stop offset=".6" stop-color="#f6f6f6"/>'
         '<stop offset="1" stop-color="#b8b8c0"/></linearGradient>')


def cloth(shapes):
    return f'{CLOTH}<g fill="url(#cloth)">{shapes}</g>'


def faint(shapes, opacity):
    return f'<g opacity="{opacity}">{shapes}</g>'


def within(name, outline, shapes):
    return f'<clipPath id="{name}">{path(outline)}</clipPath><g clip-path="url(#{name})">{shapes}</g>'


def shirt_trim(pattern):
    body = within("body", "M-39 0Q-34 30-38 50L-42 120H42L38 50Q34 30 39 0Z", path(BODY_PATTERNS.get(pattern, "")))
    trim = cloth(body + OUTER_PATTERNS.get(pattern, "") + both(path(CUFF) + path(COLLAR)) + path(CREST))
    seams = both(line("M39 13Q34 30 38 50M44 62 67 51M0 29 20 6", 1)) + line(CREST, 1)
    folds = line("M-28 78Q-24 94-29 108M27 70Q20 90 26 108", 3)
    return within("shirt", SHIRT, trim + faint(seams, 0.35) + faint(folds, 0.08) + faint(path(NECK, INK), 0.9))


def draw():
    pictures = {
        "shirt": cloth(path(SHIRT)),
        "shorts": cloth(path(SHORTS)) + faint(line("M-36 122Q0 129 36 122M0 126V146", 1), 0.25),
        "shorts-plain": "",
        "shorts-trimmed": within("shorts", SHORTS, cloth(both(path("M30 114H40L48 164H37Z")))),
        "socks": both(path(SOCK, "#eeeef0") + path(BOOT, "#33353c")),
        "socks-plain": "",
        "socks-trimmed": both(path("M14 171H35L35.6 179H14.2Z", "#eeeef0")),
        "gloves": both(path(GLOVE, LIGHT) + faint(line("M59 95V107M64 94V106M69 97V107", 1), 0.4)),
        "gloves-plain": "",
        "gloves-trimmed": both(path("M53 121H73L72 131H54Z", LIGHT)),
        # Not tinted: a pale edge that keeps a dark kit apart from a dark screen.
        "edge": faint(line(SHIRT, 3, LIGHT) + line(SHORTS, 3, LIGHT) + both(line(SOCK, 3, LIGHT) + line(BOOT, 3, LIGHT)), 0.4),
    }
    for pattern in BODY_PATTERNS | OUTER_PATTERNS:
        pictures[f"shirt-{pattern}"] = shirt_trim(pattern)
    for name, shapes in pictures.items():
        save(f"kit/{name}", SHEET, shapes)
