"""A few verbs over sox, abc2midi and fluidsynth. A sound is the path of a temporary stereo file."""

import itertools
import math
import re
import subprocess
import tempfile
from pathlib import Path

RATE = 32000
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
BEATS_PER_BAR = 4
# Everything is worked on this far below full scale, so that no mix or filter clips on the way.
HEADROOM_DB = 24
PEAK_LIMIT_DB = -3

_scratch = tempfile.TemporaryDirectory()
_numbers = itertools.count()


def _run(*command):
    done = subprocess.run([str(word) for word in command], capture_output=True, text=True)
    output = done.stdout + done.stderr
    if done.returncode != 0 or re.search("clipped|^Error|^Warning in line", output, re.M):
        raise SystemExit(f"{' '.join(map(str, command))}\n{output}")
    return output


def _new_file(ending="wav"):
    return Path(_scratch.name) / f"{next(_numbers)}.{ending}"


def _sox(inputs, effects):
    sound = _new_file()
    _run("sox", "-R", *inputs, "-e", "float", "-b", 32, sound, *effects.split())
    return sound


def synth(generator, effects="", at=0, db=0, pan=0):
    """What sox's synth makes of `generator`, starting `at` seconds in. Pan runs from -1 to 1."""
    placed = f"remix 1v{min(1, 1 - pan):.2f} 2v{min(1, 1 + pan):.2f} pad {at:.3f}"
    return _sox(["-r", RATE, "-c", 2, "-n"], f"synth {generator} gain {db - HEADROOM_DB:.1f} {effects} {placed}")


def shaped(sound, effects):
    return _sox([sound], effects)


def mix(*sounds, effects=""):
    if len(sounds) == 1:
        return shaped(sounds[0], effects)
    return _sox(["-m", *(word for sound in sounds for word in ("-v", 1, sound))], effects)


def perform(score):
    """Plays an ABC score. Returns the sound, and the seconds up to its last bar line."""
    midi, sound = _new_file("mid"), _new_file()
    _run("abc2midi", score, "-o", midi)
    _run("fluidsynth", "-ni", "-g", 0.15, "-r", RATE, "-O", "float", "-F", sound, SOUND_FONT, midi)
    events = _run("midi2abc", midi, "-mftext")
    last_beat = max(float(beat) for beat in re.findall(r"^\s*([\d.]+)\s+Note off", events, re.M))
    tempo = int(re.search(r"^Q:1/4=(\d+)", score.read_text(), re.M)[1])
    bars = math.ceil(last_beat / BEATS_PER_BAR - 0.05)
    return sound, bars * BEATS_PER_BAR * 60 / tempo


def looped(sound, seconds):
    """Folds what rings on after `seconds` back onto the start, so that the loop has no seam."""
    padded = shaped(sound, f"pad 0 {seconds}")
    return mix(padded, shaped(padded, f"trim {seconds}"), effects=f"trim 0 {seconds}")


def level(sound, measure):
    """A line of sox's statistics in dB: "RMS lev" for the average, "RMS Pk" for the loudest moment."""
    return float(re.search(rf"{measure} dB\s+(\S+)", _run("sox", sound, "-n", "stats"))[1])


def levelled(sound, db):
    """The sound at an average level, counted from the working level."""
    return shaped(sound, f"gain {db - HEADROOM_DB - level(sound, 'RMS lev'):.1f}")


def save(sound, file, db, measure, quality):
    """Writes an Ogg file at a level, or as near to it as its peak allows."""
    gain = min(db - level(sound, measure), PEAK_LIMIT_DB - level(sound, "Pk lev"))
    file.parent.mkdir(parents=True, exist_ok=True)
    _run("sox", "-R", sound, "-C", quality, "--comment", "", file, "gain", f"{gain:.2f}")
    print(f"{file.stem:20} {level(file, measure):6.1f} dB, peak {level(file, 'Pk lev'):5.1f} dB")
