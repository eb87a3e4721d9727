"""Thin layer over the sox command line: every intermediate is a mono 16-bit WAV in a
scratch folder, and every call runs in repeatable mode (-R) so noise and dither come out
the same on every run."""

import array
import math
import os
import subprocess
import sys
import wave

from soundsynth.oscillator import write_tone

# The mixer's own rate: files at it decode sample for sample, which the loops need (through
# its resampler a file came out a thousand samples short).
RATE = 44100

# LAME variable bit rate, quality 5: small files, and the encoder writes the gapless tag
# that lets the decoder loop a track without a click of padding.
MP3_QUALITY = "-5.2"


def samples(seconds):
    return int(round(seconds * RATE))


def _read(path):
    with wave.open(path, "rb") as w:
        return array.array("h", w.readframes(w.getnframes()))


def _levels(path):
    """(dB RMS of the loudest 100 ms window, dB peak) of a WAV, relative to full scale."""
    data = _read(path)
    if not data or max(map(abs, data)) == 0:
        sys.exit(f"synth_sounds: {path} came out silent")
    window, hop = samples(0.1), samples(0.05)
    loudest = 0.0
    for start in range(0, max(len(data) - window, 0) + 1, hop):
        part = data[start:start + window]
        loudest = max(loudest, sum(x * x for x in part) / len(part))
    peak = max(map(abs, data))
    return 10 * math.log10(loudest / 32768**2), 20 * math.log10(peak / 32768)


class Sox:
    def __init__(self, folder):
        self.folder = folder
        self.count = 0
        self.cache = {}

    def _temp(self):
        self.count += 1
        return os.path.join(self.folder, f"t{self.count:05d}.wav")

    def _run(self, args):
        command = ["sox", "-R", "-V1", *args]
        done = subprocess.run(command, capture_output=True, text=True)
        if done.returncode != 0:
            sys.exit(f"synth_sounds: sox failed: {' '.join(command)}\n{done.stderr}")

    def _cached(self, key, make):
        if key not in self.cache:
            out = self._temp()
            make(out)
            self.cache[key] = out
        return self.cache[key]

    def gen(self, chain):
        """A sound made from nothing by an effect chain ("synth 0.2 sine 440 fade 0 0.2 0.1")."""
        null = ["-r", str(RATE), "-c", "1", "-n", "-b", "16"]
        return self._cached(("gen", chain), lambda out: self._run([*null, out, *chain.split()]))

    def tone(self, n, shape, f_from, f_to=None, vibrato=(0, 0), chain=""):
        """n samples of a wave gliding from f_from to f_to (Hz), vibrato (rate Hz, depth as a
        fraction of the pitch), then the effect chain."""
        f_to = f_from if f_to is None else f_to
        key = ("tone", n, shape, round(f_from, 2), round(f_to, 2), vibrato)
        raw = self._cached(key, lambda out: write_tone(out, RATE, n, shape, f_from, f_to, *vibrato))
        return self.fx(raw, chain) if chain else raw

    def silence(self, n):
        return self.gen(f"trim 0 {n}s")

    def fx(self, path, chain):
        return self._cached(("fx", path, chain), lambda out: self._run([path, out, *chain.split()]))

    def fit(self, path, n):
        """Exactly n samples: cut with a short fade, or padded with silence."""
        return self.fx(path, f"trim 0 {n}s pad 0 {n}s trim 0 {n}s fade 0 {n}s 40s")

    def gain_to(self, path, loudness_db):
        """The volume factor that brings the loudest tenth of a second of path to loudness_db."""
        return 10 ** ((loudness_db - _levels(path)[0]) / 20)

    def mix(self, parts, chain=""):
        """parts: (volume, path) pairs laid over each other from time zero."""
        args = ["-m"]
        for volume, path in parts:
            args += ["-v", f"{volume:.4f}", path]
        key = ("mix", tuple(parts), chain)
        return self._cached(key, lambda out: self._run([*args, out, *chain.split()]))

    def at(self, seconds, path):
        """The sound, starting `seconds` later."""
        return self.fx(path, f"pad {seconds}")

    def cat(self, paths, chain=""):
        return self._cached(("cat", tuple(paths), chain),
                            lambda out: self._run([*paths, out, *chain.split()]))

    def encode(self, path, mp3, loudness_db, peak_db):
        """Encodes with the gain that brings the loudest tenth of a second to `loudness_db`
        RMS, unless that would push the peak above `peak_db`."""
        rms_db, top_db = _levels(path)
        gain = min(loudness_db - rms_db, peak_db - top_db)
        os.makedirs(os.path.dirname(mp3), exist_ok=True)
        self._run([path, "-C", MP3_QUALITY, mp3, "vol", f"{gain:.2f}dB"])

    def loop(self, path, length, fade):
        """A seamless loop of `length` samples from a rendering at least length + fade long:
        the overhang is cross-faded (equal power) into the start, so the end runs on into it."""
        data = _read(path)
        if len(data) < length + fade:
            sys.exit(f"synth_sounds: {path} is too short to loop")
        out = array.array("h", data[:length])
        for i in range(fade):
            t = (i + 0.5) / fade
            angle = t * math.pi / 2
            mixed = data[length + i] * math.cos(angle) + data[i] * math.sin(angle)
            out[i] = max(-32768, min(32767, int(round(mixed))))
        result = self._temp()
        with wave.open(result, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(out.tobytes())
        return result
