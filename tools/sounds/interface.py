"""The sounds of the interface, one for each eOzmAudioClip. The tuned ones are all in C major."""

from studio import mix, synth

ROOM = "pad 0 0.5 reverb 35 60 60"
HALL = "pad 0 1.2 reverb 65 50 90"
PENTATONIC = [523, 587, 659, 784, 880, 1047, 1175, 1319, 1568, 1760, 2093, 2349, 2637, 3136]
C4, G4, C5, E5, G5, C6, E6, G6, C7 = 262, 392, 523, 659, 784, 1047, 1319, 1568, 2093


def struck(seconds):
    """A sharp start and a natural decay: four straight fades multiply into a curve."""
    return "fade t 0.003" + f" fade t 0 {seconds} {seconds}" * 4


def blip(pitch, seconds, at=0, db=0, wave="sine"):
    """One dying tone. A pitch such as "300:900" glides."""
    return synth(f"{seconds} {wave} {pitch}", struck(seconds), at, db)


def bell(hertz, at=0, seconds=1.4, db=0):
    overtones = [(1, 0), (2, -9), (3.01, -17), (4.2, -24)]
    return mix(*(blip(hertz * ratio, seconds / ratio**0.6, at, db + quieter) for ratio, quieter in overtones))


def run(pitches, step, at=0, db=0):
    return mix(*(bell(hertz, at + index * step, db=db) for index, hertz in enumerate(pitches)))


def whoosh(start, end, seconds, at=0, db=0):
    """Air that moves from one pitch to another, as overlapping bands of noise."""
    bands = 6
    length = seconds / 2
    return mix(*(synth(f"{length} whitenoise",
                       f"bandpass {start * (end / start) ** (band / (bands - 1)):.0f} 1.5q "
                       f"fade h {length / 2} {length} {length / 2}",
                       at + length * band / (bands - 1), db + 4, pan=band / bands - 0.4)
                 for band in range(bands)))


def swell(pitches, rise, seconds, at=0, db=-14):
    """A warm chord of slightly detuned saws."""
    envelope = f"lowpass 1800 fade h {rise} {seconds} {seconds - rise}"
    return mix(*(synth(f"{seconds} sawtooth {hertz * detune}", envelope, at, db, pan)
                 for hertz in pitches for detune, pan in ((0.997, -0.5), (1.003, 0.5))))


def thump(at=0, db=0):
    return blip("130:30", 0.4, at, db)


def tick(hertz, db=0):
    return synth("0.04 whitenoise", f"bandpass {hertz} 1q {struck(0.04)}", db=db)


def grade(number):
    """Each grade's fanfare climbs higher and rings richer than the one before."""
    notes = [C5, G5, E5, C6, G5, E6, G6, C7]
    climb = sorted(set(notes[: number + 3 if number > 2 else number + 1]))
    top = 0.08 * (len(climb) - 1)
    layers = [run(climb, 0.08)]
    if number >= 3:
        layers.append(swell([C4, G4, E5][: number - 1], 0.1, 0.4 * number, at=top))
    if number >= 4:
        layers.append(thump(top))
    if number >= 5:
        layers.append(run(PENTATONIC[:6:-1], 0.07, at=top + 0.25, db=-11))
    return mix(*layers, effects=HALL)


TAPS = {
    "Base": lambda: mix(blip("900:620", 0.11), tick(2600, -8)),
    "Button1": lambda: mix(blip(G5, 0.14, wave="triangle"), blip(C6, 0.25, at=0.05, wave="triangle")),
    "Button2": lambda: mix(blip("330:170", 0.2), tick(1300, -2)),
    "Swipe": lambda: whoosh(900, 4200, 0.2),
    "Inter": lambda: mix(blip("440:1100", 0.22), whoosh(600, 2400, 0.2, db=-10), effects=ROOM),
    "Outer": lambda: mix(blip("700:200", 0.22), whoosh(2200, 500, 0.2, db=-10), effects=ROOM),
}

EVENTS = {
    "Button3": lambda: mix(bell(G5, seconds=0.8), bell(E6, 0.07, seconds=0.9), effects=ROOM),
    "Button4": lambda: mix(blip("260:1900", 0.55), whoosh(500, 5000, 0.35, db=-6), bell(G6, 0.28, 0.6, -9),
                           effects=ROOM),
    "GetStart": lambda: mix(swell([C4, G4, 587], 1.0, 1.3), whoosh(250, 4500, 1.3),
                            run(PENTATONIC[:10], 0.1, 0.15, -13), effects=ROOM),
    "GetEnd": lambda: mix(thump(), run([C5, G5, C6, E6], 0.02, db=-3), swell([C4, G4, E5], 0.02, 1.2),
                          run(PENTATONIC[8:], 0.06, 0.15, -13), effects=HALL),
    "Success": lambda: mix(run([G5, C6, E6, G6], 0.09), effects=HALL),
    "Fail": lambda: mix(blip(311, 0.6, wave="triangle"), blip(294, 0.6, 0.17, wave="triangle"),
                        blip("233:196", 1.2, 0.34, wave="triangle"), effects=ROOM),
    "Progress": lambda: mix(*(blip(hertz, 0.2, index * 0.075, wave="triangle")
                              for index, hertz in enumerate(PENTATONIC[:11])), effects=ROOM),
    "Open": lambda: mix(tick(900, 4), blip("200:420", 0.3), whoosh(400, 3000, 0.35, at=0.04),
                        bell(C6, 0.26, db=-5), effects=ROOM),
    "Pang": lambda: mix(thump(), synth("0.5 pinknoise", struck(0.5), db=2),
                        run([C7, G6, 2637], 0.05, 0.06, -13), effects=ROOM),
    "Appear": lambda: mix(whoosh(1500, 6000, 0.4, db=-8), run([E6, 1760, C7], 0.045, 0.12, -4), effects=HALL),
    "Extra": lambda: mix(run([988, E6], 0.08), run([1976, 2637], 0.08, at=0.22, db=-6), effects=ROOM),
    **{f"Grade{number}": (lambda number=number: grade(number)) for number in range(1, 6)},
}
