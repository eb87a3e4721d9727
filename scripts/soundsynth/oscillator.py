"""Pitched tones with an exponential glide and vibrato. sox's own synth can do neither for
saw and triangle waves (its fmod scales the level, its exponential sweep breaks those
shapes), so these few are drawn here, band-limited at the edges (polyBLEP)."""

import array
import math
import wave

LEVEL = 0.5


def midi_hz(note):
    return 440.0 * 2 ** ((note - 69) / 12)


def _blep(t, dt):
    """Correction near a jump of a naive wave, t the phase in cycles."""
    if t < dt:
        t /= dt
        return t + t - t * t - 1.0
    if t > 1.0 - dt:
        t = (t - 1.0) / dt
        return t * t + t + t + 1.0
    return 0.0


def _sample(shape, phase, dt):
    if shape == "sawtooth":
        return 2.0 * phase - 1.0 - _blep(phase, dt)
    if shape == "square":
        value = 1.0 if phase < 0.5 else -1.0
        return value + _blep(phase, dt) - _blep((phase + 0.5) % 1.0, dt)
    if shape == "triangle":
        return 4.0 * phase - 1.0 if phase < 0.5 else 3.0 - 4.0 * phase
    if shape == "sine":
        return math.sin(2.0 * math.pi * phase)
    raise ValueError(f"unknown wave shape {shape}")


def write_tone(path, rate, n, shape, f_from, f_to, vibrato_rate, vibrato_depth):
    out = array.array("h", bytes(2 * n))
    phase = 0.0
    glide = math.log(f_to / f_from) / max(n, 1)
    wobble = 2.0 * math.pi * vibrato_rate / rate
    for i in range(n):
        f = f_from * math.exp(glide * i) * (1.0 + vibrato_depth * math.sin(wobble * i))
        dt = f / rate
        out[i] = int(32767 * LEVEL * _sample(shape, phase, dt))
        phase += dt
        phase -= math.floor(phase)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(out.tobytes())
