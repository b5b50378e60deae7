"""Faces and kits, in the numbers that src/foundation/rules/Looks.hpp defines."""

import tsv

SKINS = "fair pale golden olive tan bronze brown deep".split()
HAIR_COLOURS = "black darkBrown chestnut sandy blond ginger grey bleached".split()
HAIR_STYLES = "bald buzz short sidePart quiff curly afro long bun mohawk".split()
BEARDS = "none stubble moustache goatee full".split()
KIT_COLOURS = ("white black red blue navy sky green yellow orange claret purple pink teal lime gold silver charcoal "
               "forest cream brown").split()
KIT_PATTERNS = "plain trimmed stripes hoops halves sash sleeves band pinstripes checks chevron centre".split()
GOALKEEPER_KIT = "2"

# How often each skin tone occurs, by the "Looks" column of nations.txt.
SKIN_SHARES = {
    "northern": dict(fair=6, pale=5, olive=1, brown=1),
    "western": dict(fair=5, pale=3, olive=2, bronze=1, brown=2, deep=1),
    "southern": dict(fair=4, olive=6, tan=1),
    "mixed": dict(fair=1, olive=3, tan=3, bronze=3, brown=2),
    "andean": dict(olive=3, tan=4),
    "desert": dict(olive=4, tan=4, bronze=1),
    "african": dict(bronze=1, brown=4, deep=4),
    "eastAsian": dict(golden=1),
    "southeastAsian": dict(golden=2, tan=3),
}
LIGHT_HAIR = dict(darkBrown=4, chestnut=4, sandy=4, blond=4, ginger=1, black=1)
DARK_HAIR = dict(black=12, darkBrown=7, bleached=1)
STRAIGHT_STYLES = dict(bald=1, buzz=3, short=6, sidePart=5, quiff=5, curly=2, long=2, bun=2, mohawk=1)
COILED_STYLES = dict(bald=2, buzz=6, short=3, curly=4, afro=3, bun=1, mohawk=2)
BEARD_SHARES = dict(none=8, stubble=5, moustache=1, goatee=2, full=3)
BEARD_AGE = 22
GREY_AGE = 34


def costume(player, random):
    def pick(shares):
        return random.choices(list(shares), list(shares.values()))[0]

    looks = player.nation["Looks"]
    skin = pick(SKIN_SHARES[looks])
    colour = pick(LIGHT_HAIR if skin in ("fair", "pale") else DARK_HAIR)
    style = pick(COILED_STYLES if skin in ("bronze", "brown", "deep") else STRAIGHT_STYLES)
    beard = pick(BEARD_SHARES) if player.age >= BEARD_AGE and skin != "golden" else "none"
    if player.age >= GREY_AGE:
        colour = pick({colour: 1, "grey": 1})
    hair_type = BEARDS.index(beard) * 10 + HAIR_STYLES.index(style)
    return player.id, player.name, hair_type, len(SKINS) + HAIR_COLOURS.index(colour), SKINS.index(skin)


def write_costumes(footballers, random):
    tsv.write("PlayerCostume", "ID Name HairType HairColorCode SkinColorCode",
              (costume(player, random) for player in footballers))


def kit_parts(kit):
    """Sprite, colour, pattern and trim of each part. Shorts and socks pick up a colour of the shirt."""
    colour, pattern, trim = kit["Shirt"].split()
    parts = [("shirt", colour, pattern, trim)]
    for sprite, cloth in (("shorts", kit["Shorts"]), ("socks", kit["Socks"])):
        parts.append((sprite, cloth, "trimmed", trim if cloth == colour else colour))
    if kit["Kind"] == GOALKEEPER_KIT:
        parts.append(("gloves", "white", "trimmed", colour))
    return parts


def write_kits():
    kits = tsv.read(tsv.SOURCES / "kits.txt")
    part_ids = {}
    sets = []
    for kit in kits:
        parts = [part_ids.setdefault(part, len(part_ids) + 1) for part in kit_parts(kit)]
        subtitle = ("kit", kit["ID"]) if kit["Name"] else ("nation", int(kit["ID"]) % 100)
        sets.append((kit["ID"], kit["Kind"], *(parts + [0])[:4], kit["Release"], kit["Script"], *subtitle, kit["Shirt"]))
    tsv.write("UniformSet", "Index Type Upper Lower Shoes Gloves Release Script SubTitle SubScript Note", sets)
    tsv.write("UniformParts", "Index Sprite Material Colour Note",
              ((part_id, f"kit/{sprite}", KIT_PATTERNS.index(pattern) * 100 + KIT_COLOURS.index(trim),
                KIT_COLOURS.index(colour), f"{colour} {pattern} {trim}")
               for (sprite, colour, pattern, trim), part_id in part_ids.items()))
    tsv.write_texts("String_TQRX/kits", "kit", ((kit["ID"], {"ENG": kit["Name"]}) for kit in kits if kit["Name"]))
