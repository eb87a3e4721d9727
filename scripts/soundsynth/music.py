"""A small step sequencer for the background tracks. Every lane is a row of notes that each
fill a whole number of sixteenth-note steps, so all lanes line up sample for sample; the
track is rendered twice over and the second pass kept, which makes echo and reverb tails
run on across the loop point."""

from dataclasses import dataclass, field

from soundsynth.effects import decay
from soundsynth.oscillator import midi_hz
from soundsynth.sox import RATE

SCALES = {
    "minor": (0, 2, 3, 5, 7, 8, 10),
    "harmonic": (0, 2, 3, 5, 7, 8, 11),
    "phrygian": (0, 1, 3, 5, 7, 8, 10),
    "dorian": (0, 2, 3, 5, 7, 9, 10),
}

STEPS_PER_BAR = 16


@dataclass
class Track:
    """Patterns are one character per sixteenth step. Drums: "x" hit, "." rest. Bass: "x"
    chord root, "o" its octave, "f" its fifth, "-" hold, "." rest. Melody: a digit is a scale
    degree above the key's root ("0"-"9"), a letter below it ("a" one degree down), "-" hold,
    "." rest; one string per bar, repeated over the track."""

    bpm: int
    root: int  # midi note of the bass key
    scale: str
    chords: list  # scale degree of the chord under each bar
    bass: str
    kick: str
    snare: str
    hat: str
    melody: list
    lead: str = "square"
    bass_wave: str = "sawtooth"
    tom: str = "." * 16
    pad: bool = False
    lead_octave: int = 2
    fill: dict = field(default_factory=dict)  # bar index -> drum lane overrides
    mood: str = ""


def _pitch(track, degree, octave):
    scale = SCALES[track.scale]
    return track.root + 12 * (octave + degree // len(scale)) + scale[degree % len(scale)]


class Instruments:
    def __init__(self, s, step):
        self.s = s
        self.step = step

    def length(self, steps):
        return steps * self.step

    def kick(self, steps):
        hit = self.s.gen(f"synth 0.3 sine 150/42 {decay(0.3, 40)} overdrive 6")
        return self.s.fit(hit, self.length(steps))

    def snare(self, steps):
        rattle = self.s.gen(f"synth 0.2 whitenoise {decay(0.2, 45)} bandpass 2000 3000h")
        body = self.s.gen(f"synth 0.12 sine 190/150 {decay(0.12, 35)}")
        return self.s.fit(self.s.mix([(1.0, rattle), (0.7, body)]), self.length(steps))

    def hat(self, steps):
        hit = self.s.gen(f"synth 0.05 whitenoise {decay(0.05, 45)} highpass 7000")
        return self.s.fit(hit, self.length(steps))

    def tom(self, steps):
        hit = self.s.gen(f"synth 0.35 sine 210/95 {decay(0.35, 35)} overdrive 4")
        return self.s.fit(hit, self.length(steps))

    def bass(self, wave, midi, steps):
        n = self.length(steps)
        return self.s.gen(f"synth {n}s {wave} {midi_hz(midi):.2f} lowpass 650 lowpass 900 "
                          f"fade h 60s {n}s {min(n // 2, 1200)}s overdrive 4")

    def lead(self, wave, midi, steps):
        n = self.length(steps)
        return self.s.tone(n, wave, midi_hz(midi), vibrato=(5.5, 0.006),
                           chain=f"lowpass 2800 fade h 80s {n}s {min(n // 2, 2500)}s")

    def chord(self, midis, steps):
        n = self.length(steps)
        tones = " ".join(f"synth {n}s sawtooth mix {midi_hz(m):.2f}" for m in midis[1:])
        return self.s.gen(f"synth {n}s sawtooth {midi_hz(midis[0]):.2f} {tones} lowpass 1100 "
                          f"tremolo 0.5 20 fade q {n // 4}s {n}s {n // 4}s")

    def rest(self, steps):
        return self.s.silence(self.length(steps))


def _runs(pattern):
    """(start, steps, char) for every note of a pattern; "-" holds the one before."""
    notes = []
    for i, c in enumerate(pattern):
        if c == "-" and notes:
            start, steps, char = notes[-1]
            notes[-1] = (start, steps + 1, char)
        elif c not in ".-":
            notes.append((i, 1, c))
    return notes


def _lane(inst, pattern, render):
    """One file for a whole lane: notes in place, silence between them."""
    parts, at = [], 0
    for start, steps, char in _runs(pattern):
        if start > at:
            parts.append(inst.rest(start - at))
        parts.append(render(char, steps, start))
        at = start + steps
    if at < len(pattern):
        parts.append(inst.rest(len(pattern) - at))
    return inst.s.cat(parts)


def _degree(char):
    return int(char) if char.isdigit() else -(ord(char) - ord("a") + 1)


def _shift(melody, degrees):
    """A melody bar moved by whole scale degrees (a letter is below the root)."""
    out = []
    for c in melody:
        if c in ".-":
            out.append(c)
            continue
        d = max(-9, min(9, _degree(c) + degrees))
        out.append(str(d) if d >= 0 else chr(ord("a") - d - 1))
    return "".join(out)


@dataclass
class Bar:
    """Everything that sounds in one bar."""

    chord: int
    melody: str
    kick: str
    snare: str
    hat: str
    tom: str
    bass: str
    pad: bool
    octave: int


SILENT = "." * STEPS_PER_BAR

# The sections a track is built from, in the order they come: the theme, a second theme a
# third higher over moved chords, a breakdown on hats, bass and pad, the theme an octave up.
FORM = ["A", "A", "B", "B", "D", "A", "B", "C"]
MIN_SECONDS = 62


def _section(track, kind):
    bars = len(track.chords)
    out = []
    for b in range(bars):
        fill = track.fill.get(b, {}) if kind != "D" else {}
        melody = track.melody[b % len(track.melody)]
        chord = track.chords[b]
        octave = track.lead_octave
        kick, snare, hat = track.kick, track.snare, track.hat
        tom = fill.get("tom", track.tom)
        if kind == "B":
            chord = track.chords[(b + bars // 2) % bars]
            melody = _shift(track.melody[(b + 1) % len(track.melody)], 2)
        elif kind == "C":
            octave += 1
        elif kind == "D":
            # Every other bar of the theme, held, over hats alone.
            melody = melody if b % 2 else SILENT
            kick = SILENT if b < bars - 1 else "x.......x.x.x.x."
            snare, tom = SILENT, SILENT
        out.append(Bar(chord=chord, melody=melody, kick=fill.get("kick", kick),
                       snare=fill.get("snare", snare), hat=fill.get("hat", hat), tom=tom,
                       bass=track.bass if kind != "D" else "x-------x-------",
                       pad=track.pad or kind == "D", octave=octave))
    return out


def arrangement(track, step):
    """The bars of one pass of the track: sections of its form, in order, until the pass lasts
    long enough not to be heard going round within a level."""
    bar_seconds = STEPS_PER_BAR * step / RATE
    bars, i = [], 0
    while len(bars) * bar_seconds < MIN_SECONDS:
        bars += _section(track, FORM[i % len(FORM)])
        i += 1
    return bars


def render(s, track):
    """The track as one WAV holding exactly one loop."""
    step = round(RATE * 60 / track.bpm / 4)
    inst = Instruments(s, step)
    one_pass = arrangement(track, step)
    # Rendered twice over and the second pass kept: tails run on across the loop point.
    bars = one_pass * 2

    def row(lane):
        return "".join(getattr(b, lane) for b in bars)

    def drum(lane, play):
        return _lane(inst, row(lane), lambda _, steps, __: play(steps))

    # Bass notes follow the chord of the bar they start in.
    def bass_note(char, steps, start):
        degree = bars[start // STEPS_PER_BAR].chord + {"x": 0, "o": 7, "f": 4}[char]
        return inst.bass(track.bass_wave, _pitch(track, degree, 0), steps)

    bass = _lane(inst, row("bass"), bass_note)

    def lead_note(char, steps, start):
        octave = bars[start // STEPS_PER_BAR].octave
        return inst.lead(track.lead, _pitch(track, _degree(char), octave), steps)

    lead = _lane(inst, row("melody"), lead_note)
    echo_ms = round(step * 3 / RATE * 1000)
    lead = s.fx(lead, f"echo 0.8 0.7 {echo_ms} 0.3")

    # Lanes are levelled by their loudest moment (dB RMS), whatever their pattern.
    lanes = [(-10, drum("kick", inst.kick)), (-13, drum("snare", inst.snare)),
             (-22, drum("hat", inst.hat)), (-12, bass), (-13, lead)]
    if any(c != "." for c in row("tom")):
        lanes.append((-13, drum("tom", inst.tom)))
    chords = [inst.chord([_pitch(track, b.chord + k, 1) for k in (0, 2, 4)], STEPS_PER_BAR)
              if b.pad else inst.rest(STEPS_PER_BAR) for b in bars]
    lanes.append((-19, s.cat(chords)))

    loop = len(one_pass) * STEPS_PER_BAR * step
    parts = [(s.gain_to(path, loudness), path) for loudness, path in lanes]
    return s.mix(parts, f"reverb 25 50 50 trim {loop}s {loop}s")
