"""The sounds of a match, one for each eOzmLiveAudioSource."""

import random
from pathlib import Path

from studio import levelled, looped, mix, perform, shaped, synth

SCORES = Path(__file__).parent / "crowd"
STANDS = "pad 0 1.5 reverb 80 60 100 100 40"
# The two resonances of the mouth that make a vowel, in hertz.
AH, EH, OH, OO = (760, 1200), (580, 1750), (500, 880), (330, 760)


def voice(dice, vowel, seconds, at, pitches, glide, syllables):
    pitch = dice.uniform(*pitches)
    mouth = " ".join(f"equalizer {hertz * dice.uniform(0.88, 1.15):.0f} 2.5q 12" for hertz in vowel)
    rise = min(0.3, seconds / 4)
    effects = (f"{mouth} highpass 200 lowpass 2200 tremolo {dice.uniform(2.5, 6):.1f} {syllables} "
               f"fade h {rise:.2f} {seconds:.2f} {seconds * 0.6:.2f}")
    wave = f"{seconds:.2f} sawtooth {pitch:.1f}:{pitch * dice.uniform(*glide):.1f}"
    return synth(wave, effects, at, dice.uniform(-26, -16), dice.uniform(-0.9, 0.9))


def voices(count, vowels, lasting, within, pitches, glide, syllables=25):
    """Many people calling out, each for a time in `lasting`, starting in the first `within` seconds."""
    dice = random.Random(count)
    return mix(*(voice(dice, dice.choice(vowels), dice.uniform(*lasting), dice.uniform(0, within),
                       pitches, glide, syllables)
                 for _ in range(count)))


def roar(vowel, seconds, rise, fall, curve="h"):
    """The thousands who are too far away to tell apart."""
    mouth = f"equalizer {vowel[0]} 1.2q 9 equalizer {vowel[1]} 1.5q 6 highpass 160 lowpass 2600"
    return synth(f"{seconds} pinknoise pinknoise", f"{mouth} fade {curve} {rise} {seconds} {fall}")


def applause(at, seconds):
    return shaped(perform(SCORES / "applause.abc")[0], f"fade h 0.6 {seconds} {seconds / 2} pad {at}")


def crowd(*layers):
    """Mixes (sound, level) pairs, and puts them in the stands."""
    return mix(*(levelled(sound, db) for sound, db in layers), effects=STANDS)


def murmur():
    seconds, overlap = 19, 2
    chatter = voices(420, [AH, EH, OH], (0.6, 2.2), seconds, (105, 300), (0.75, 1.25), syllables=85)
    return looped(crowd((roar(OH, seconds + overlap, overlap, overlap, "q"), -10), (chatter, -11)), seconds)


def singing():
    song, seconds = perform(SCORES / "chant.abc")
    overlap = 2
    many = shaped(song, "chorus 0.5 0.8 45 0.5 0.3 4 -t 60 0.45 0.4 3 -s 80 0.4 0.25 5 -s highpass 140 lowpass 2400")
    return looped(crowd((many, -10), (roar(AH, seconds + overlap, overlap, overlap, "q"), -16)), seconds)


def goal():
    shouts = voices(160, [AH, EH], (2, 5), 0.7, (180, 480), (0.8, 1.1))
    return crowd((roar(AH, 6.5, 0.3, 4), -9), (shouts, -10), (applause(1.5, 5.5), -16))


def cheer():
    shouts = voices(90, [EH, AH], (0.9, 2), 0.5, (170, 380), (1.05, 1.35))
    return crowd((roar(EH, 3, 0.5, 2), -13), (shouts, -11), (applause(0.3, 3.5), -12))


def jeer():
    boos = voices(130, [OO, OH], (1.8, 3.6), 0.8, (110, 230), (0.68, 0.9))
    return crowd((roar(OO, 4.2, 0.5, 2.5), -14), (boos, -9))


def whistle(*blasts):
    """A pea whistle, for blasts of (start, seconds): two close tones and breath, fluttered by the pea."""
    layers = []
    for at, seconds in blasts:
        blown = f"tremolo 38 55 fade h 0.02 {seconds} 0.06"
        layers += [synth(f"{seconds} sine 2780:2840", blown, at), synth(f"{seconds} sine 3010:3060", blown, at, -5),
                   synth(f"{seconds} whitenoise", f"bandpass 2900 3q {blown}", at, -3)]
    return mix(*layers, effects="pad 0 0.8 reverb 45 70 100 100 30 -6")


# The sound, and its loudest moment in dB. The loops lie beneath everything else.
SOUNDS = {
    "whistle-short": (lambda: whistle((0, 0.28)), -21),
    "whistle-long": (lambda: whistle((0, 1.0)), -21),
    "whistle-two": (lambda: whistle((0, 0.35), (0.5, 1.0)), -21),
    "applause": (cheer, -17),
    "crowd": (murmur, -21),
    "chant": (singing, -21),
    "goal": (goal, -14),
    "jeer": (jeer, -17),
}
