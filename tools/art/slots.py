"""The pictures of a card's slots: a pictogram for each skill, a view for each training camp, and the sockets."""

from club import GOLD, LIME, NAVY, WHITE, box
from drawing import around, both, burst, disc, line, path, placed, save
from emblems import gradient

# A pose is the head, and then the strokes of the trunk and the limbs, standing on y = 30.
RUN = ((6, -26), "M3-16-3 4M3-14 14-6 22-12M3-14-10-14-17-4M-3 4 10 13 7 29M-3 4-10 17-24 17")
KICK = ((-6, -27), "M-6-17-2 4M-6-14 8-16 16-22M-6-14-20-6M-2 4 11 9 24 4M-2 4-4 17-8 30")
STAND = ((0, -27), "M0-17V5M0-14-13-3-9 6M0-14 13-3 9 6M0 5-9 30M0 5 9 30")
SHIELD = ((0, -25), "M0-15V5M-24-6 0-13 24-6M0 5-13 15-14 30M0 5 13 15 14 30")
POINT = ((0, -27), "M0-17V5M0-14 24-22M0-14-12-4-6 4M0 5-8 30M0 5 8 30")
JUMP = ((10, -24), "M5-15-4 4M4-13 17-6M4-13-12-17M-4 4-2 17-14 25M-4 4-13 12-25 11")
SLIDE = ((-24, -6), "M-19 3-5 20M-18 5-29 24M-18 5-3-4M-5 20 24 27M-5 20 7 11 11 22")
REACH = ((0, -16), "M0-7V11M0-6-13-16-9-30M0-6 13-16 9-30M0 11-5 35M0 11 11 18 6 29")
DIVE = ((10, -9), "M2-2-13 10M2-2 15 3 28-5M0-5 6-21 21-22M-13 10-34 15M-13 10-22 27")


def figure(pose, x=0, y=0, scale=1, color=WHITE):
    head, strokes = pose
    return placed(path(disc(*head, 6.5), color) + line(strokes, 7, color), x, y, scale=scale)


def rival(x, y, scale=0.7, pose=STAND):
    return figure(pose, x, y, scale, NAVY)


def ball(x, y, radius=7):
    return placed(path(disc(0, 0, 8.5), NAVY) + path(disc(0, 0, 7), WHITE) + path(burst(5, 3.6, 2.9), NAVY), x, y, scale=radius / 7)


def arrow(outline, x, y, turn):
    """A path whose head is at x, y, turned clockwise from pointing right."""
    return line(outline, 4, LIME) + placed(path("M7 0-4-7V7Z", LIME), x, y, turn)


def goal(x, y, scale=1):
    net = line("M-20-20V20M0-20V20M20-20V20M-38-7H38M-38 7H38", 1.5, NAVY)
    return placed(net + line("M-38 22V-21H38V22", 4.5, NAVY), x, y, scale=scale)


def target(x, y, radius=14):
    return line(disc(x, y, radius) + disc(x, y, radius / 3), 3.5, LIME)


def spark(x, y, radius=15):
    return placed(path(burst(8, radius, radius / 2), LIME), x, y)


def speed(x, y):
    return placed(line("M0-12H18M-5 0H12M0 12H10", 4, LIME), x, y)


SKILLS = {
    "clinicalFinisher": target(24, -18, 17) + figure(KICK, -14, 10) + ball(24, -18),
    "poacher": goal(4, -12) + figure(SLIDE, -4, 6) + ball(32, 27),
    "powerHeader": spark(27, -23, 19) + figure(JUMP, -6, 8) + ball(27, -23),
    "soloRun": rival(30, -16, 0.6) + arrow("M-36 38Q-10 46 8 36T34 36", 34, 36, 20) + figure(RUN, -10, -2) + ball(18, 22),
    "longShot": goal(24, -26, 0.45) + arrow("M14 12Q30 6 28-12", 28, -12, -95) + figure(KICK, -18, 10) + ball(14, 14),
    "targetMan": target(0, 0, 38) + figure(SHIELD, 0, -2, 0.95) + ball(0, 29),
    "falseNine": line(disc(24, -20, 11) + "M35-20Q36 4 18 6", 5.5, LIME) + figure(POINT, -18, 8, 0.95) + ball(8, 32),
    "burstOfPace": speed(-36, -4) + figure(RUN, 14, 2, 1.15),
    "ironTackle": spark(29, 20, 19) + rival(22, -16, 0.7, RUN) + figure(SLIDE, -8, 0) + ball(29, 20),
    "tightMarking": rival(16, -2, 1) + figure(SHIELD, -10, 4) + line("M-38-22V-36H-24M38 24V38H24", 4, LIME),
    "aerialDuel": rival(24, 12, 0.85, REACH) + spark(10, -30) + figure(JUMP, -14, 10) + ball(10, -30),
    "offsideTrap": line("M6-40V40", 4, LIME) + rival(28, 8, 0.7, RUN) + figure(POINT, -22, 6) + path("M8-40 34-31 8-22Z", GOLD),
    "interceptor": arrow("M40 14H34", 32, 14, 180) + spark(16, 14, 13) + figure(KICK, -16, 4) + ball(16, 14),
    "overlap": rival(26, 18, 0.65) + arrow("M-38-8Q-20-50 30-28", 30, -28, 25) + figure(RUN, -10, 10),
    "playFromTheBack": goal(-18, -20, 0.55) + arrow("M18 20 34 2", 34, 2, -48) + figure(KICK, -16, 12, 0.9) + ball(16, 22),
    "lastMan": path("M0-44 36-32V2Q36 30 0 44-36 30-36 2V-32Z", NAVY) + line("M0-44 36-32V2Q36 30 0 44-36 30-36 2V-32Z", 3, LIME) + figure(SHIELD, 0, -2, 0.9),
    "killerPass": rival(-24, -10, 0.8) + rival(24, 12, 0.8) + arrow("M-16 28 20-30", 20, -30, -58) + ball(-18, 31, 9),
    "pinpointCross": target(28, 22, 12) + arrow("M-6 6Q16-62 28-2", 28, -2, 82) + figure(KICK, -24, 14, 0.8) + ball(14, -26),
    "closeControl": line(disc(16, 26, 15), 3.5, LIME) + figure(RUN, -12, -2, 1.05) + ball(16, 26),
    "engineRoom": placed(around(box(-5, -42, 10, 14, NAVY, 2), 10) + path(disc(0, 0, 34), NAVY) + line(disc(0, 0, 30), 2, LIME)) + figure(RUN, 0, 0, 0.78),
    "conductor": arrow("M18 4 34 4", 34, 4, 0) + arrow("M-20-18-32-28", -32, -28, -140) + arrow("M-20 18-32 28", -32, 28, 140) + figure(POINT, 0, 0) + ball(20, 28),
    "ballWinner": rival(24, -4, 0.9, JUMP) + spark(8, 27) + figure(RUN, -18, 2) + ball(8, 27),
    "lateRun": line("M40-34H14V34H40", 4, NAVY) + arrow("M-34 38H26", 26, 38, 0) + figure(RUN, -12, -4) + ball(30, 0),
    "firstTouch": arrow("M38-38Q26-28 22-14", 22, -14, 108) + figure(KICK, -12, 10) + ball(18, 4) + spark(36, 12, 7),
    "catReflexes": path("M-18-42-36-12H-25L-30 6-10-20H-21Z", LIME) + figure(DIVE, -2, 14) + ball(32, -6),
    "safeHands": both(line("M16 36 20 16 31 0M22 14 34-14M18 12 27-22M14 14 8 8", 8, WHITE)) + spark(0, -14, 21) + ball(0, -14, 14),
    "commandingLeap": both(arrow("M28 30V0", 28, 0, -90)) + figure(REACH, 0, 6) + ball(0, -32),
    "penaltyExpert": goal(0, -14) + figure(SHIELD, 0, -10, 0.72) + target(0, 30, 12) + ball(0, 30),
    "sweeperKeeper": line("M-42-34H-20V34H-42", 4, NAVY) + speed(-34, 0) + figure(RUN, 8, 0) + ball(33, 27),
    "quickRelease": arrow("M12-28Q30-32 36-8", 36, -8, 75) + figure(POINT, -20, 8) + ball(10, -22),
}
# Attack, defence, midfield and goalkeeping.
SKILL_TYPES = [("#ff7d6e", "#b32a36"), ("#5aaeff", "#1d55b8"), ("#3fcb84", "#147048"), ("#eab22e", "#a5650c")]

RED, SLATE, STONE, SAND = "#d6404a", "#2b3f63", "#e9dcc3", "#c99a5b"


def arches(left, top, count, width, height, fill):
    return "".join(box(left + i * width * 1.6, top, width, height, fill, width / 2) for i in range(count))


def roof(top, half, fill):
    return path(f"M{-half - 9} {top + 8}Q{-half + 4} {top + 9} {-half + 10} {top}H{half - 10}Q{half - 4} {top + 9} {half + 9} {top + 8}L{half} {top + 15}H{-half}Z", fill)


def spire(x, top, fill):
    return path(f"M{x - 8} 92Q{x - 7} {top + 14} {x} {top}Q{x + 7} {top + 14} {x + 8} 92Z", fill) + path(disc(x, top, 2.6), GOLD)


# By camp id: the colours of the sky, and a sight of the country standing on y = 92.
CAMPS = {
    1000: ("#f2784b", "#ffd98a", spire(-27, 34, "#a8623a") + spire(27, 34, "#a8623a") + spire(-10, 16, "#8c4c2e") + spire(10, 16, "#8c4c2e")
           + path("M-20 92V70L0 54 20 70V92Z", SAND) + box(-6, 72, 12, 26, NAVY, 6)),
    1001: ("#4d8fe0", "#cfeaff", box(-44, 68, 88, 24, STONE) + box(-9, 74, 18, 26, NAVY, 9) + box(-28, 36, 56, 32, RED) + roof(47, 38, SLATE) + roof(24, 30, SLATE)),
    1002: ("#1fb2d6", "#fff0a8", box(-80, 80, 160, 12, "#1a7fc4") + path("M-6 92Q4 22 24 26T56 92Z", "#256b4a") + path("M-58 92Q-36 40-20 56T10 92Z", "#2f8757")
           + line("M-30 52 22 27", 1, NAVY) + box(-8, 40, 9, 8, RED, 2)),
    1003: ("#e8779c", "#ffe3d6", path(disc(30, 32, 14), RED) + path("M-70 92-10 30H10L70 92Z", "#4a5f9c") + path("M-10 30H10L26 47 14 43 7 51 0 43-9 51-14 43-26 47Z", WHITE)
           + line("M-42 92V68M-22 92V68M-49 66H-15M-45 75H-19", 4, RED)),
    1004: ("#d9533f", "#ffd27a", path("M-80 92V60L-40 44 0 62 44 36 80 56V92Z", "#8a4a3c") + box(-80, 76, 160, 16, SAND) + box(-15, 34, 30, 58, "#b5282f")
           + roof(56, 26, GOLD) + roof(38, 21, GOLD) + roof(20, 16, GOLD) + box(-5, 78, 10, 20, NAVY, 5)),
    1005: ("#3d5fa8", "#f3c9a0", "".join(box(x, 52, 7, 40, STONE) for x in range(-41, 40, 15)) + box(-46, 44, 92, 10, STONE) + box(-26, 36, 52, 9, SAND)
           + path("M-12 36-8 26-3 29 0 18 3 29 8 26 12 36Z", "#3f9c86")),
    1006: ("#59aef0", "#e5f6ff", path("M-18 92-10 46 0 36 10 46 18 92Z", "#7a4630") + placed(around(line("M0 0V-34", 2, NAVY) + box(1, -34, 9, 25, WHITE), 4, 35), 0, 46)
           + "".join(path(disc(x, 88, 3.5), RED if x % 20 else "#ff9a2e") for x in range(-70, 80, 10))),
    1007: ("#62789c", "#d5dfea", box(-60, 66, 64, 26, "#a8834e") + arches(-55, 72, 7, 5, 14, SLATE) + box(0, 34, 22, 58, SAND) + path("M-2 34 11 8 24 34Z", SLATE)
           + path(disc(11, 46, 8), WHITE) + line("M11 41V46H15", 1.5, NAVY) + box(-40, 79, 30, 13, RED, 3)),
    1008: ("#62b8f0", "#f2faff", placed(path(burst(12, 16, 10), GOLD), 32, 30) + "".join(box(x, top, 19, 92 - top, fill) for x, top, fill in
           [(-72, 62, SLATE), (-52, 54, "#e8833a"), (-32, 68, RED), (14, 66, "#2f7fd0"), (34, 56, GOLD), (54, 64, SLATE)]) + path("M-8 92-5 24 0 14 5 24 8 92Z", WHITE) + path("M0 14 5 24 8 92H0Z", "#c5d3e8")),
    1009: ("#7a62c4", "#ffc48a", path("M-48 92V38Q-20 31 6 34L18 52Q34 52 48 56V92Z", SAND) + arches(-43, 42, 4, 8, 13, "#5c3524") + arches(-43, 59, 7, 8, 13, "#5c3524") + arches(-43, 76, 7, 8, 20, "#5c3524")),
}

SOCKETS = {
    "item": ("#8fe8ff", "#1f8fd6", "M0-25 22-12V12L0 25-22 12V-12Z"),
    "skill": ("#e0b8ff", "#8244e0", burst(5, 29, 16)),
    "training": ("#eeffa8", "#6fae14", "M0-29 23 0 0 29-23 0Z"),
}


def camp(top, bottom, sight):
    cones = both(path("M40 112 45 99 50 112Z", "#ff9a2e"))
    return (gradient("sky", top, bottom) + box(-80, 0, 160, 120, "url(#sky)") + sight + box(-80, 92, 160, 28, "#25874a")
            + box(-80, 101, 160, 9, "#2f9c58") + cones + ball(0, 107, 5.5))


def socket(light, dark, gem):
    return (gradient("rim", "#ffe9a0", "#c98316") + gradient("gem", light, dark) + around(box(-7, -49, 14, 14, "url(#rim)", 4), 8)
            + path(disc(0, 0, 42), "url(#rim)") + path(disc(0, 0, 34), NAVY) + path(gem, "url(#gem)")
            + f'<g opacity=".5">{placed(path(gem, WHITE), -2, -2, scale=0.5)}</g>' + placed(path(burst(4, 10, 2.5), WHITE), 17, -19))


def token(top, bottom, sign):
    return gradient("face", top, bottom) + path(disc(0, 0, 46), "url(#face)") + sign


def pitch():
    stripes = "".join(box(x, -125, 40, 250, "#2f9c58") for x in range(-200, 200, 80))
    marks = line("M-188-113H188V113H-188ZM0-113V113" + disc(0, 0, 34), 2, "#cfeedb") + both(line("M188-62H134V62H188M188-28H168V28H188", 2, "#cfeedb"))
    return box(-200, -125, 400, 250, "#25874a") + stripes + marks + line("M146-98 156-90 146-82M160-98 170-90 160-82", 3, LIME)


def draw():
    square = "-50 -50 100 100"
    for name, picture in SKILLS.items():
        save(f"skills/{name}", square, picture)
    for number, (top, bottom) in enumerate(SKILL_TYPES, 1):
        save(f"skills/iconSet_skill{number}", square, gradient("back", top, bottom) + box(-50, -50, 100, 100, "url(#back)", 16))
    for camp_id, view in CAMPS.items():
        save(f"camps/{camp_id}", "-80 0 160 120", camp(*view))
    for kind, gem in SOCKETS.items():
        save(f"sockets/{kind}", square, socket(*gem))
    save("sockets/pip", square, path("M0-48 42 0 0 48-42 0Z", "#fff"))
    save("detail/pitch", "-200 -125 400 250", pitch())
    save("detail/icon_reset", square, token("#b98cff", "#6a35c9", both(arrow("M6-27A28 28 0 0 1 22 17", 22, 17, 128)) + ball(0, 0, 12)))
    save("detail/icon_soon", square, token("#5aaeff", "#1d55b8", path(disc(0, 0, 33), WHITE) + line("M0-22V0L14 10", 5, NAVY) + path("M32 4 14 30H26L22 48 44 20H32Z", LIME)))
    save("detail/Icon_player_sell", square, token("#ff7d6e", "#b32a36", figure(RUN, -8, -2) + path(disc(26, 24, 18), GOLD) + placed(path(burst(5, 11, 5), WHITE), 26, 24)))
