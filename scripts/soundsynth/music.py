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


def _drum_pattern(track, lane, bars):
    rows = []
    for bar in range(bars):
        rows.append(track.fill.get(bar % len(track.chords), {}).get(lane, getattr(track, lane)))
    return "".join(rows)


def _degree(char):
    return int(char) if char.isdigit() else -(ord(char) - ord("a") + 1)


def render(s, track):
    """The track as one WAV holding exactly one loop."""
    step = round(RATE * 60 / track.bpm / 4)
    inst = Instruments(s, step)
    bars = len(track.chords)
    twice = bars * 2

    def drum(lane, play):
        pattern = _drum_pattern(track, lane, twice)
        return _lane(inst, pattern, lambda _, steps, __: play(steps))

    # Bass notes follow the chord of the bar they start in.
    def bass_note(char, steps, start):
        degree = track.chords[(start // STEPS_PER_BAR) % bars] + {"x": 0, "o": 7, "f": 4}[char]
        return inst.bass(track.bass_wave, _pitch(track, degree, 0), steps)

    bass = _lane(inst, track.bass * twice, bass_note)

    melody_row = "".join(track.melody[b % len(track.melody)] for b in range(twice))

    def lead_note(char, steps, _):
        return inst.lead(track.lead, _pitch(track, _degree(char), track.lead_octave), steps)

    lead = _lane(inst, melody_row, lead_note)
    echo_ms = round(step * 3 / RATE * 1000)
    lead = s.fx(lead, f"echo 0.8 0.7 {echo_ms} 0.3")

    # Lanes are levelled by their loudest moment (dB RMS), whatever their pattern.
    lanes = [(-10, drum("kick", inst.kick)), (-13, drum("snare", inst.snare)),
             (-22, drum("hat", inst.hat)), (-12, bass), (-13, lead)]
    if any(c != "." for c in track.tom) or any("tom" in f for f in track.fill.values()):
        lanes.append((-13, drum("tom", inst.tom)))
    if track.pad:
        chords = [inst.chord([_pitch(track, track.chords[b % bars] + k, 1) for k in (0, 2, 4)],
                             STEPS_PER_BAR) for b in range(twice)]
        lanes.append((-19, s.cat(chords)))

    loop = bars * STEPS_PER_BAR * step
    parts = [(s.gain_to(path, loudness), path) for loudness, path in lanes]
    return s.mix(parts, f"reverb 25 50 50 trim {loop}s {loop}s")
