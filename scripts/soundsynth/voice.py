"""Wordless voices: a buzzing source with vibrato shaped by vowel formants, breath mixed in.
Cries, laughs, screams and battle shouts are phrases of such vowels."""

from soundsynth.effects import whoosh
from soundsynth.sox import samples

# First three formants (Hz) of a grown man's vowels.
VOWELS = {
    "a": (730, 1090, 2440),
    "e": (530, 1840, 2480),
    "i": (290, 2250, 3010),
    "o": (570, 840, 2410),
    "u": (320, 870, 2240),
    "uh": (520, 1190, 2390),
}


def formants(vowel, shift):
    f1, f2, f3 = (f * shift for f in VOWELS[vowel])
    return (f"equalizer {f1:.0f} {f1 * 0.25:.0f}h 18 equalizer {f2:.0f} {f2 * 0.12:.0f}h 15 "
            f"equalizer {f3:.0f} {f3 * 0.08:.0f}h 10 lowpass 4000 lowpass 4500 highpass 100")


def vowel(s, length, f0_from, f0_to, sound, shift=1.0, vibrato=(5.5, 0.025), breath=0.12, grit=0,
          attack=0.03):
    voiced = s.tone(samples(length), "sawtooth", f0_from, f0_to, vibrato=vibrato,
                    chain=f"vol 0.1 {formants(sound, shift)}")
    air = s.gen(f"synth {length} whitenoise vol 0.03 {formants(sound, shift)}")
    drive = f"overdrive {grit} " if grit else ""
    return s.mix([(1.0, voiced), (breath * 2, air)],
                 f"{drive}fade h {attack} {length} {min(length * 0.5, 0.15):.3f}")


def cry(s, length, f0_from, f0_to, sound, grit=0, shift=1.0):
    voiced = vowel(s, length, f0_from, f0_to, sound, shift=shift, vibrato=(6.5, 0.035), grit=grit,
                   attack=0.015)
    return s.fx(voiced, "pad 0 0.15 reverb 20 50 30")


def laugh(s, f0, count, beat, sound, fall=0.2, shift=1.0, grit=0, room="reverb 30 50 40"):
    """`count` "ha"s, each an aspirated onset and a short vowel, sinking in pitch; the last
    one drawn out."""
    syllables = []
    for i in range(count):
        last = i == count - 1
        pitch = f0 * (1 - fall * i / count) * (1.05 if i % 2 else 1.0)
        length = round(beat * (1.6 if last else 0.6), 3)
        h = s.gen(f"synth 0.07 whitenoise vol 0.2 {formants(sound, shift)} fade h 0.01 0.07 0.05")
        v = vowel(s, length, pitch * 1.04, pitch * (0.85 if last else 0.95), sound, shift=shift,
                  vibrato=(7, 0.02), breath=0.2, grit=grit, attack=0.02)
        syllable = s.mix([(0.6, h), (1.0, s.at(0.04, v))])
        syllables.append(s.fit(syllable, samples(beat if not last else length + 0.1)))
    return s.cat(syllables, f"pad 0 0.3 {room}")


def monster_laugh(s):
    """The pursuer of the dark level: slow, deep, doubled an octave down, in a big room."""
    voice = laugh(s, 92, 5, 0.3, "o", fall=0.25, shift=0.85, grit=6, room="")
    under = laugh(s, 46, 5, 0.3, "o", fall=0.25, shift=0.8, grit=10, room="")
    return s.mix([(1.0, voice), (0.6, under)], "chorus 0.6 0.9 50 0.4 0.25 2 -t reverb 70 40 100")


def shriek(s):
    """A short, high, grating scream; played again every frame of contact, so it overlaps."""
    scream = vowel(s, 0.45, 950, 1250, "i", shift=1.35, vibrato=(11, 0.06), breath=0.3, grit=16,
                   attack=0.01)
    return s.fx(scream, "pad 0 0.1 reverb 40")


def death_scream(s):
    rise = vowel(s, 0.35, 190, 330, "a", vibrato=(6, 0.03), breath=0.2, grit=4, attack=0.02)
    fall = vowel(s, 0.95, 330, 170, "a", vibrato=(6.5, 0.04), breath=0.25, grit=6, attack=0.02)
    return s.mix([(1.0, rise), (1.0, s.at(0.3, fall))], "pad 0 0.3 reverb 35 50 50")


def war_cry(s):
    """A shout with the whistle of a heavy swing."""
    shout = s.mix([(1.0, vowel(s, 0.12, 150, 170, "uh", grit=5, attack=0.01)),
                   (1.0, s.at(0.1, vowel(s, 0.45, 200, 150, "a", vibrato=(6, 0.03), grit=8)))])
    swing = whoosh(s, 300, 1400, 0.3)
    return s.mix([(1.0, shout), (0.8, s.at(0.2, swing))], "pad 0 0.15 reverb 20")


def swing_grunt(s):
    grunt = vowel(s, 0.22, 130, 105, "uh", grit=7, attack=0.01)
    swing = whoosh(s, 400, 1800, 0.26)
    return s.mix([(1.0, grunt), (0.9, s.at(0.08, swing))], "pad 0 0.15 reverb 20")
