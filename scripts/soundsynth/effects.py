"""Weapons, blasts, machines, menu sounds and jingles, each built from sox tones and noise."""

from soundsynth.oscillator import midi_hz
from soundsynth.sox import samples


def decay(seconds, depth_db=50):
    """Amplitude modulation by one falling exponential over `seconds` (depth in dB)."""
    return f"synth {seconds} exp amod {1 / seconds:.5f} 0 0 1 {depth_db / 2:.1f}"


def gunshot(s, length, crack_hz, body_hz, thump_hz, tail):
    crack = s.gen(f"synth 0.05 whitenoise {decay(0.05, 40)} highpass 1200 lowpass {crack_hz}")
    body = s.gen(f"synth {length} whitenoise {decay(length, 60)} "
                 f"lowpass {body_hz} lowpass {body_hz}")
    thump = s.gen(f"synth 0.14 sine {thump_hz}/{thump_hz * 0.35:.1f} {decay(0.14, 30)}")
    return s.mix([(1.0, crack), (0.8, body), (1.2, thump)],
                 f"overdrive 14 gain -8 pad 0 {tail} reverb 30 60 35")


def rifle(s):
    return gunshot(s, 0.3, 6500, 2200, 120, 0.15)


def assault_rifle(s):
    return gunshot(s, 0.26, 5000, 1600, 100, 0.2)


def machine_pistol(s):
    return gunshot(s, 0.16, 7500, 3000, 160, 0.08)


def sniper(s):
    shot = gunshot(s, 0.4, 8000, 2600, 95, 0.1)
    return s.fx(shot, "pad 0 0.7 echo 0.8 0.6 180 0.35 430 0.18")


def boom(s, length, thump_from, drive):
    rumble = s.gen(f"synth {length} brownnoise {decay(length, 36)} lowpass 700")
    blast = s.gen(f"synth 0.3 whitenoise {decay(0.3, 45)} lowpass 2800")
    thump = s.gen(f"synth {length * 0.45:.3f} sine {thump_from}/25 {decay(length * 0.45, 28)}")
    return s.mix([(1.0, rumble), (0.6, blast), (1.3, thump)],
                 f"overdrive {drive} gain -10 pad 0 0.25 reverb 45 60 80")


def explosion(s):
    return boom(s, 1.3, 95, 20)


def cannon(s):
    return boom(s, 0.7, 130, 14)


def launcher(s):
    """The hollow thump of a dropped or lobbed charge, a mortar-like pop."""
    pop = s.gen(f"synth 0.22 sine 240/70 {decay(0.22, 35)}")
    air = s.gen(f"synth 0.3 pinknoise {decay(0.3, 40)} bandpass 900 600h")
    low = s.gen(f"synth 0.4 brownnoise {decay(0.4, 40)} lowpass 300")
    return s.mix([(1.2, pop), (0.5, air), (0.8, low)],
                 "overdrive 8 gain -6 pad 0 0.2 reverb 30 50 50")


def metal_click(s, ring_hz, length=0.04):
    snap = s.gen(f"synth {length} whitenoise {decay(length, 45)} "
                 f"bandpass {ring_hz * 1.4:.0f} 1500h")
    ring = s.gen(f"synth 0.09 sine {ring_hz} {decay(0.09, 50)}")
    return s.mix([(1.0, snap), (0.4, ring)])


def reload(s):
    out_click = metal_click(s, 2300)
    slide = s.gen(f"synth 0.12 whitenoise bandpass 2600 1800h fade h 0.03 0.12 0.05 vol 0.35")
    in_click = metal_click(s, 1500, 0.06)
    thunk = s.gen(f"synth 0.08 sine 180/90 {decay(0.08, 40)}")
    return s.mix([(1.0, out_click), (0.8, s.at(0.14, slide)), (1.0, s.at(0.33, in_click)),
                  (0.8, s.at(0.33, thunk))], "pad 0 0.1 reverb 15 50 20")


def switch_click(s):
    return s.fx(metal_click(s, 3200, 0.02), "pad 0 0.02")


def jump(s):
    rise = s.tone(samples(0.17), "square", 210, 560, chain="fade h 0.01 0.17 0.1 lowpass 2500")
    push = s.gen(f"synth 0.08 brownnoise {decay(0.08, 40)} lowpass 600")
    return s.mix([(0.5, rise), (1.0, push)])


def footstep(s, thud_hz, scuff_hz):
    thud = s.gen(f"synth 0.09 sine {thud_hz}/{thud_hz * 0.6:.0f} {decay(0.09, 40)}")
    scuff = s.gen(f"synth 0.12 whitenoise {decay(0.12, 50)} bandpass {scuff_hz} {scuff_hz}h")
    return s.mix([(1.0, thud), (0.45, scuff)], "pad 0 0.15 reverb 55 40 90")


def splash(s, rng):
    hit = s.gen(f"synth 0.7 whitenoise {decay(0.7, 50)} bandpass 1300 1600h")
    plunk = s.gen(f"synth 0.12 sine 320/110 {decay(0.12, 30)}")
    parts = [(1.0, hit), (0.9, plunk)]
    # Bubbles: short rising blips scattered over the first half second.
    for _ in range(7):
        start = rng.uniform(0.05, 0.5)
        f = rng.uniform(500, 1300)
        blip = s.gen(f"synth 0.04 sine {f:.0f}/{f * 1.8:.0f} fade h 0.005 0.04 0.03")
        parts.append((0.25, s.at(round(start, 3), blip)))
    return s.mix(parts, "gain -4")


def whoosh(s, low, high, length):
    air = s.gen(f"synth {length} pinknoise bandpass {(low + high) // 2} {abs(high - low)}h "
                f"fade q {length * 0.45:.3f} {length} {length * 0.5:.3f}")
    tone = s.gen(f"synth {length} sine {low}/{high} "
                 f"fade q {length * 0.45:.3f} {length} {length * 0.5:.3f}")
    return s.mix([(1.0, air), (0.15, tone)])


def strip_slide(s):
    return s.mix([(1.0, whoosh(s, 500, 2200, 0.45)), (0.7, s.at(0.38, metal_click(s, 1800)))])


def menu_back(s):
    blip = s.gen("synth 0.07 square 880 fade h 0.003 0.07 0.03 lowpass 3000")
    blop = s.gen("synth 0.11 square 587 fade h 0.003 0.11 0.08 lowpass 3000")
    return s.mix([(0.5, blip), (0.5, s.at(0.075, blop)), (0.6, whoosh(s, 1600, 400, 0.25))],
                 "pad 0 0.05 reverb 20")


def gate(s):
    grind = s.gen("synth 1.3 square 46 tremolo 12 70 lowpass 500 fade t 0.1 1.3 0.2")
    rumble = s.gen("synth 1.3 brownnoise lowpass 350 fade t 0.1 1.3 0.2")
    rattle = s.gen("synth 1.3 whitenoise bandpass 2500 1000h tremolo 23 90 fade t 0.1 1.3 0.2")
    thud = s.gen(f"synth 0.2 sine 110/60 {decay(0.2)}")
    clank = s.mix([(1.0, metal_click(s, 900, 0.08)), (1.0, thud)])
    return s.mix([(0.7, grind), (1.0, rumble), (0.15, rattle), (1.0, s.at(1.25, clank))],
                 "pad 0 0.2 reverb 35 50 60")


def door(s):
    hiss = s.gen("synth 0.45 whitenoise highpass 2500 fade t 0.02 0.45 0.3")
    slide = s.gen("synth 0.8 sawtooth 70 tremolo 18 50 lowpass 400 fade t 0.15 0.8 0.15")
    scrape = s.gen("synth 0.8 brownnoise lowpass 500 fade t 0.15 0.8 0.15")
    clank = metal_click(s, 700, 0.1)
    return s.mix([(0.4, hiss), (0.6, s.at(0.3, slide)), (0.8, s.at(0.3, scrape)),
                  (1.0, s.at(1.05, clank))], "pad 0 0.2 reverb 40 50 70")


def chainsaw(s, rev_from, rev_to, length, rough):
    engine = s.tone(samples(length), "sawtooth", rev_from, rev_to, vibrato=(9, 0.06),
                    chain=f"tremolo 31 {rough} lowpass 2600 highpass 70")
    teeth = s.gen(f"synth {length} whitenoise bandpass 3000 2000h tremolo {rev_to / 3:.0f} 80")
    return s.mix([(1.0, engine), (0.25, teeth)],
                 f"overdrive 20 gain -8 fade t 0.05 {length} 0.25")


def saw_attack(s):
    return chainsaw(s, 85, 190, 1.2, 40)


def saw_grind(s):
    return chainsaw(s, 170, 150, 1.0, 75)


def _loop_seconds(s, path, seconds, fade=0.25):
    return s.loop(path, samples(seconds), samples(fade))


def flame_loop(s):
    # The flicker rates fit a whole number of times into the loop, so the cross-fade only
    # has the noise to blend.
    length, extra = 1.5, 0.3
    total = length + extra
    roar = s.gen(f"synth {total} brownnoise lowpass 800 tremolo 8 35 tremolo 3.3333 25")
    hiss = s.gen(f"synth {total} pinknoise bandpass 1800 1500h tremolo 12 60")
    return _loop_seconds(s, s.mix([(1.0, roar), (0.45, hiss)], "overdrive 6"), length)


def rotor_loop(s):
    # 14 blade passes a second for 1.5 s, and tones with whole cycles in the loop.
    length, extra = 1.5, 0.3
    total = length + extra
    chop = s.gen(f"synth {total} brownnoise synth {total} exp amod 14 0 0 4 10 lowpass 500")
    slap = s.gen(f"synth {total} whitenoise synth {total} exp amod 14 0 0 2 14 bandpass 1200 900h")
    hum = s.gen(f"synth {total} sine 56 synth {total} sine mix 112")
    whine = s.gen(f"synth {total} sine 1450 tremolo 2 20")
    rotor = s.mix([(1.0, chop), (0.35, slap), (0.4, hum), (0.06, whine)], "overdrive 5")
    return _loop_seconds(s, rotor, length)


def _note(s, wave, freq, length, lowpass):
    return s.tone(samples(length), wave, freq, vibrato=(5, 0.004),
                  chain=f"fade h 0.005 {length} {min(length * 0.6, 0.25):.3f} lowpass {lowpass}")


def jingle(s, melody, chord, chord_at, wave, chord_length):
    """melody: (midi, seconds) in turn; then a held chord from `chord_at`."""
    parts, t = [], 0.0
    for midi, length in melody:
        if midi is not None:
            parts.append((0.55, s.at(round(t, 3), _note(s, wave, midi_hz(midi), length, 3500))))
        t += length
    for midi in chord:
        parts.append((0.3, s.at(chord_at, _note(s, "sawtooth", midi_hz(midi), chord_length, 1800))))
    return s.mix(parts, "pad 0 0.4 reverb 40 50 70")


def win_jingle(s):
    melody = [(67, 0.12), (72, 0.12), (76, 0.12), (79, 0.24), (76, 0.12), (79, 0.9)]
    fanfare = jingle(s, melody, (60, 64, 67, 72), 0.84, "square", 1.0)
    kick = s.gen(f"synth 0.3 sine 140/45 {decay(0.3, 35)}")
    cymbal = s.gen(f"synth 1.0 whitenoise {decay(1.0, 45)} highpass 5000")
    return s.mix([(1.0, fanfare), (0.8, s.at(0.84, kick)), (0.25, s.at(0.84, cymbal))])


def lose_jingle(s):
    melody = [(67, 0.35), (66, 0.35), (65, 0.35)]
    sad = jingle(s, melody, (), 0, "sawtooth", 0)
    last = s.tone(samples(1.3), "sawtooth", 329.6, 311.1, vibrato=(5.5, 0.012),
                  chain="fade h 0.01 1.3 0.8 lowpass 1600")
    low = s.tone(samples(1.3), "sawtooth", 82.4, 77.8, chain="fade h 0.01 1.3 0.8 lowpass 500")
    return s.mix([(1.0, sad), (0.55, s.at(1.05, last)), (0.4, s.at(1.05, low))],
                 "pad 0 0.3 reverb 45")


def drum_roll(s):
    """A snare roll growing over the panel's 2.5 s drop, closed by a crash as it lands."""
    hit = s.gen(f"synth 0.045 whitenoise {decay(0.045, 30)} bandpass 2200 2800h")
    body = s.gen(f"synth 0.045 sine 200 {decay(0.045, 30)}")
    stroke = s.fit(s.mix([(1.0, hit), (0.5, body)]), samples(0.0425))
    roll = s.cat([stroke] * 59, "fade t 2.3 2.5075 0.02")
    kick = s.gen(f"synth 0.5 sine 120/40 {decay(0.5, 35)}")
    crash = s.gen(f"synth 1.2 whitenoise {decay(1.2, 45)} highpass 3000")
    snare = s.gen(f"synth 0.25 whitenoise {decay(0.25, 40)} bandpass 1800 2500h")
    landing = [(1.0, s.at(2.5, kick)), (0.45, s.at(2.5, crash)), (0.8, s.at(2.5, snare))]
    return s.mix([(0.7, roll)] + landing, "pad 0 0.2 reverb 30")


def bonus(s):
    parts, t = [], 0.0
    for midi, length in [(84, 0.06), (88, 0.06), (91, 0.06), (96, 0.22)]:
        parts.append((0.5, s.at(round(t, 3), _note(s, "square", midi_hz(midi), length, 5000))))
        t += length
    return s.mix(parts, "pad 0 0.2 echo 0.8 0.6 90 0.3")

