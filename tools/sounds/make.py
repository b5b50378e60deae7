#!/usr/bin/env python3
"""Makes the Ogg files in assets/sounds again: all of them, or those named on the command line.

It needs the [tools] section of packages.txt.
"""

import sys
from pathlib import Path

sys.dont_write_bytecode = True

import interface
import stadium
from studio import looped, perform, save, shaped

HERE = Path(__file__).resolve().parent
SOUNDS = HERE.parent.parent / "assets" / "sounds"

# The music of a screen loops. A track of the rotation ends, and the next one follows.
LOOPS = {"LOGIN", "MATCHPREV", "REWARD", "Victory", "Defeat"}
RING_OUT_SECONDS = 1.5
MUSIC_DB, EVENT_DB, TAP_DB = -22, -17, -22
MUSIC_QUALITY, EFFECT_QUALITY = 0, 2
TAME_PEAKS = "gain -n -6 compand 0.001,0.08 4:-80,-80,-16,-16,-6,-12 0 -90 0.003"
WITHOUT_SILENT_END = "gain -n -3 reverse silence 1 0.005 -60d reverse"


def is_wanted(name):
    return len(sys.argv) == 1 or name in sys.argv[1:]


def make_music(score):
    sound, seconds = perform(score)
    sound = shaped(sound, TAME_PEAKS)
    if score.stem in LOOPS:
        sound = looped(sound, seconds)
    else:
        sound = shaped(sound, f"pad 0 {RING_OUT_SECONDS} fade h 0 {seconds + RING_OUT_SECONDS} {2 * RING_OUT_SECONDS}")
    save(sound, SOUNDS / "music" / f"{score.stem}.ogg", MUSIC_DB, "RMS lev", MUSIC_QUALITY)


def make_effect(folder, name, make, db):
    if is_wanted(name):
        save(shaped(make(), WITHOUT_SILENT_END), SOUNDS / folder / f"{name}.ogg", db, "RMS Pk", EFFECT_QUALITY)


def main():
    for score in sorted((HERE / "music").glob("*.abc")):
        if is_wanted(score.stem):
            make_music(score)
    for name, make in interface.TAPS.items():
        make_effect("interface", name, make, TAP_DB)
    for name, make in interface.EVENTS.items():
        make_effect("interface", name, make, EVENT_DB)
    for name, (make, db) in stadium.SOUNDS.items():
        make_effect("match", name, make, db)


if __name__ == "__main__":
    main()
