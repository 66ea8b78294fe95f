"""Click sounds (one-shots) and tool loops, each a small recipe on synth.py.

Every one-shot starts with an attack of at least 1.5 ms and ends on a fade,
so there are no hard edges; loops place every event modulo the loop length
and run their filters circularly, so the wrap is continuous."""

import math

import synth
from synth import SR

PENTA = [0, 2, 4, 7, 9]  # major pentatonic: random sparkles always agree


def penta_hz(r, low, high):
    notes = [m for m in range(low, high + 1) if (m % 12) in PENTA]
    return synth.midi_hz(r.choice(notes))


# --- building blocks ------------------------------------------------------------

def blip(dur, f0, f1, decay, attack=0.002, harm=0.15):
    """A pitch-swept sine with a soft second harmonic: pops and bloops."""
    n = synth.seconds(dur)
    body = synth.sweep(n, f0, f1)
    over = synth.sweep(n, 2 * f0, 2 * f1)
    env = synth.env_adr(n, attack, decay, 0.0, min(dur * 0.4, 0.03))
    return [(b + harm * o) * e for b, o, e in zip(body, over, env)]


def bell(freq, dur, decay=0.4, attack=0.002, bright=1.0):
    n = synth.seconds(dur)
    env = synth.env_adr(n, attack, decay, 0.0, min(0.15, dur * 0.3))
    return synth.partials(n, freq, [(1, 1.0, None),
                                    (2.0, 0.25 * bright, decay * 0.4),
                                    (3.0, 0.08 * bright, decay * 0.25),
                                    (4.16, 0.05 * bright, decay * 0.15)], env)


def swoosh(dur, c0, c1, r, q=1.4, shape=2.0):
    """Band-passed noise whose centre glides from c0 to c1 under a hump."""
    n = synth.seconds(dur)
    src = synth.noise(n, r)
    out = synth.bandpass(src, c0, q=q, order=2,
                         centre_of=lambda i: c0 * (c1 / c0) ** (i / n))
    out = synth.lowpass(out, max(c0, c1) * 1.5, passes=2)
    for i in range(n):
        out[i] *= math.sin(math.pi * i / n) ** shape
    return out


def sparkles(dur, count, r, low=84, high=100, decay=0.12, spread=None,
             rising=False):
    buf = [0.0] * synth.seconds(dur)
    spread = spread if spread is not None else dur * 0.6
    for k in range(count):
        t = spread * ((k / max(1, count - 1)) ** (0.7 if rising else 1.0))
        t += r.uniform(-0.02, 0.02)
        g = r.uniform(0.4, 1.0)
        tone = bell(penta_hz(r, low, high), min(dur, decay * 4), decay,
                    bright=0.5)
        synth.mix_into(buf, tone, max(0, synth.seconds(t)), g)
    return buf


def silence(dur):
    return [0.0] * synth.seconds(dur)


def at(buf, t, src, gain=1.0):
    return synth.mix_into(buf, src, synth.seconds(t), gain)


# --- clicks -----------------------------------------------------------------------
# Each recipe returns (samples, reverb amount or 0).

def click_00(r):  # HUD button, prop, tab, swatch: a soft rounded "pok"
    buf = blip(0.13, 700, 330, 0.035, attack=0.0015, harm=0.2)
    thump = blip(0.13, 180, 120, 0.03, attack=0.002, harm=0.0)
    return synth.mix_into(buf, thump, 0, 0.35), 0


def click_01(r):  # pop-in / pop-out of anything: a light upward bubble
    return blip(0.10, 380, 1050, 0.03, attack=0.0015, harm=0.1), 0


def click_02(r):  # calendar opens or closes: an airy swoosh and a chime
    buf = silence(0.9)
    at(buf, 0.0, swoosh(0.38, 400, 3200, r), 0.9)
    at(buf, 0.26, bell(synth.midi_hz(88), 0.6, 0.25), 0.25)
    at(buf, 0.34, bell(synth.midi_hz(95), 0.55, 0.25), 0.2)
    return buf, 25


def click_03(r):  # click burst: a pop with a spray of sparkles
    buf = silence(0.7)
    at(buf, 0.0, blip(0.12, 420, 900, 0.04, harm=0.1), 0.8)
    at(buf, 0.02, sparkles(0.6, 6, r, 86, 100, 0.09, spread=0.22), 0.45)
    return buf, 30


def click_04(r):  # win: a rising major arpeggio with a shimmer
    buf = silence(1.8)
    for k, m in enumerate((72, 76, 79, 84)):
        at(buf, 0.075 * k, bell(synth.midi_hz(m), 1.5, 0.55), 0.55)
    at(buf, 0.3, bell(synth.midi_hz(88), 1.2, 0.5), 0.3)
    at(buf, 0.12, sparkles(1.4, 10, r, 91, 103, 0.1, spread=0.9,
                           rising=True), 0.22)
    return buf, 40


def click_05(r):  # spare slot: a soft double pop
    buf = silence(0.25)
    at(buf, 0.0, blip(0.09, 500, 800, 0.025), 0.8)
    at(buf, 0.09, blip(0.12, 650, 1050, 0.03), 0.7)
    return buf, 0


def click_06(r):  # happy: a quick rising twinkle
    buf = silence(0.9)
    for k, m in enumerate((91, 95, 98)):
        at(buf, 0.07 * k, bell(synth.midi_hz(m), 0.7, 0.22), 0.6)
    return buf, 30


def click_07(r):  # happy: a little slide whistle going up
    n = synth.seconds(0.5)
    env = synth.env_adr(n, 0.03, 10.0, 1.0, 0.12)

    def glide(t):
        return 1.0 + 1.2 * min(1.0, t / 0.36) ** 1.5

    tone = synth.partials(n, 620.0, [(1, 1.0, None), (2, 0.06, None)], env,
                          vibrato=(11.0, 0.012, 0.0), glide=glide)
    breath = synth.bandpass(synth.noise(n, r), 2500, q=1.0)
    for i in range(n):
        tone[i] += 0.05 * breath[i] * env[i]
    return tone, 20


def click_08(r):  # happy: a harp glissando up the pentatonic scale
    buf = silence(1.3)
    notes = [m for m in range(72, 97) if (m % 12) in PENTA][:10]
    for k, m in enumerate(notes):
        note = synth.pluck(synth.seconds(0.8), synth.midi_hz(m),
                           brightness=0.5, r=r, damping=0.997)
        at(buf, 0.045 * k, synth.fade_edges(note, 0.002, 0.3),
           0.5 + 0.03 * k)
    return buf, 35


def click_09(r):  # happy: a bubbly marimba trill
    buf = silence(0.75)
    for k in range(8):
        m = 88 if k % 2 == 0 else 91
        n = synth.seconds(0.25)
        env = synth.env_adr(n, 0.002, 0.07, 0.0, 0.05)
        note = synth.partials(n, synth.midi_hz(m),
                              [(1, 1.0, None), (4, 0.15, 0.02)], env)
        at(buf, 0.055 * k, note, 0.5 + 0.05 * k)
    return buf, 20


def click_10(r):  # happy: a shower of sparkles
    buf = sparkles(1.1, 14, r, 88, 105, 0.1, spread=0.7, rising=True)
    return buf, 40


def click_11(r):  # happy: a toy "ta-da"
    buf = silence(1.0)

    def horn(m, dur):
        n = synth.seconds(dur)
        env = synth.env_adr(n, 0.02, 0.5, 0.6, 0.12)
        return synth.partials(n, synth.midi_hz(m),
                              [(1, 1.0, None), (3, 0.22, None),
                               (5, 0.07, None), (2, 0.1, None)], env,
                              vibrato=(6.0, 0.006, 0.12))

    at(buf, 0.0, horn(79, 0.14), 0.6)
    at(buf, 0.15, horn(84, 0.7), 0.7)
    return buf, 30


def click_12(r):  # spare slot: a low soft bubble "blub"
    return blip(0.14, 220, 520, 0.05, attack=0.002, harm=0.2), 0


def click_13(r):  # tool or item picked up: a quick upward "bwip"
    buf = blip(0.12, 480, 1500, 0.05, attack=0.002, harm=0.12)
    return buf, 0


def click_14(r):  # tool flies back: a downward swoosh and a soft landing
    buf = silence(0.5)
    at(buf, 0.0, swoosh(0.32, 2800, 500, r), 0.9)
    at(buf, 0.29, blip(0.14, 260, 160, 0.04, harm=0.1), 0.5)
    return buf, 0


def click_15(r):  # finger or nail shape chosen: "ding-ding" upward
    buf = silence(0.8)
    at(buf, 0.0, bell(synth.midi_hz(88), 0.7, 0.25), 0.6)
    at(buf, 0.09, bell(synth.midi_hz(93), 0.7, 0.3), 0.7)
    return buf, 25


def click_16(r):  # list or album press: a soft wooden "tock"
    n = synth.seconds(0.18)
    env = synth.env_adr(n, 0.0015, 0.045, 0.0, 0.04)
    tone = synth.partials(n, synth.midi_hz(81), [(1, 1.0, None),
                                                (3.9, 0.2, 0.012),
                                                (0.5, 0.25, 0.03)], env)
    return tone, 0


def click_17(r):  # item dropped into place: a soft "plop" with a glint
    buf = silence(0.45)
    at(buf, 0.0, blip(0.13, 720, 240, 0.04, harm=0.15), 0.9)
    at(buf, 0.05, bell(synth.midi_hz(96), 0.35, 0.08, bright=0.3), 0.18)
    return buf, 15


def click_18(r):  # camera shutter: a rounded "ch-chk"
    buf = silence(0.32)

    def snap(centre, dur, gain):
        n = synth.seconds(dur)
        nz = synth.bandpass(synth.noise(n, r), centre, q=2.5, order=2)
        env = synth.env_adr(n, 0.0015, 0.008, 0.0, 0.006)
        ring = synth.partials(n, centre * 0.7, [(1, 0.5, 0.012)])
        out = [(3.0 * a + b) * e for a, b, e in zip(nz, ring, env)]
        return synth.scale(synth.lowpass(out, 5000.0, passes=2), gain)

    at(buf, 0.0, snap(2400, 0.04, 1.0))
    whirr = synth.bandpass(synth.noise(synth.seconds(0.09), r), 900, q=1.5)
    whirr = [v * math.sin(math.pi * i / len(whirr)) ** 2
             for i, v in enumerate(whirr)]
    at(buf, 0.02, whirr, 0.6)
    at(buf, 0.11, snap(1900, 0.05, 0.85))
    return buf, 10


CLICKS = [click_00, click_01, click_02, click_03, click_04, click_05,
          click_06, click_07, click_08, click_09, click_10, click_11,
          click_12, click_13, click_14, click_15, click_16, click_17,
          click_18]

# Peak level per click (dBFS): -1 as a rule; the pop-in blip plays in
# flurries (several buttons at once), so it sits lower.
CLICK_PEAK = {1: -4.0}


# --- loops --------------------------------------------------------------------------
# Each returns (samples exactly one loop long, circular reverb amount).

def loop_0(r):  # client walking: soft alternating footsteps, 2 per second
    length = 2.0
    buf = silence(length)
    for k in range(4):
        left = k % 2 == 0
        thud = blip(0.12, 120 if left else 110, 70, 0.035, harm=0.0)
        n = synth.seconds(0.08)
        pat = synth.lowpass(synth.noise(n, r), 1400.0, passes=2)
        penv = synth.env_adr(n, 0.003, 0.02, 0.0, 0.03)
        pat = [v * e * 3.0 for v, e in zip(pat, penv)]
        g = 1.0 if left else 0.85
        synth.mix_into(buf, thud, synth.seconds(0.5 * k), g, wrap=True)
        synth.mix_into(buf, pat, synth.seconds(0.5 * k + 0.004), 0.6 * g,
                       wrap=True)
    return buf, 15


def loop_1(r):  # cleaner and gel: gentle bubbling
    length = 3.0
    n = synth.seconds(length)
    bed = synth.lowpass(synth.noise(n, r), 500.0, passes=2, circular=True)
    for i in range(n):
        bed[i] *= 0.6 + 0.4 * math.sin(synth.TWO_PI * 2.0 * i / n)
    buf = synth.scale(bed, 0.8)
    for _ in range(34):
        f = r.uniform(450, 1400)
        life = r.uniform(0.025, 0.07)
        m = synth.seconds(life)
        tone = synth.sweep(m, f, f * r.uniform(1.4, 1.9))
        env = synth.env_adr(m, 0.002, life * 0.4, 0.0, life * 0.3)
        bub = [a * e for a, e in zip(tone, env)]
        synth.mix_into(buf, bub, r.randrange(n), r.uniform(0.25, 0.6),
                       wrap=True)
    return buf, 20


def loop_2(r):  # sponge: two squishy squeezes per loop
    length = 2.0
    n = synth.seconds(length)
    buf = [0.0] * n
    for k in range(2):
        sq = swoosh(0.55, 500, 1600, r, q=2.0, shape=1.5)
        synth.mix_into(buf, sq, synth.seconds(k * 1.0), 1.0, wrap=True)
        for j in range(5):
            f = r.uniform(220, 520)
            life = r.uniform(0.03, 0.06)
            m = synth.seconds(life)
            tone = synth.sweep(m, f, f * 1.6)
            env = synth.env_adr(m, 0.002, life * 0.4, 0.0, life * 0.3)
            synth.mix_into(buf, [a * e for a, e in zip(tone, env)],
                           synth.seconds(k * 1.0 + 0.45 + 0.07 * j), 0.22,
                           wrap=True)
    return buf, 10


def loop_3(r):  # napkin: a soft back-and-forth wipe
    length = 1.6
    n = synth.seconds(length)
    src = synth.noise(n, r)
    half = n // 2

    def centre(i):  # forward and back strokes differ a little in colour
        return 2000.0 if i < half else 1500.0

    wiped = synth.bandpass(src, 2200.0, q=1.2, circular=True,
                           centre_of=centre, order=2)
    wiped = synth.lowpass(wiped, 3000.0, passes=3, circular=True)
    for i in range(n):
        stroke = math.sin(math.pi * ((2.0 * i / n) % 1.0)) ** 2
        wiped[i] *= (0.9 + 0.1 * math.cos(synth.TWO_PI * i / n)) * (0.1 + 0.9 * stroke)
    return wiped, 0


def loop_4(r):  # forceps: delicate metallic ticks, grip and release
    length = 1.2
    buf = silence(length)

    def tick(gain, pitch):
        m = synth.seconds(0.06)
        env = synth.env_adr(m, 0.0015, 0.012, 0.0, 0.02)
        tone = synth.partials(m, pitch, [(1, 1.0, 0.02), (1.51, 0.6, 0.012),
                                         (2.03, 0.35, 0.008)], env)
        return synth.scale(tone, gain)

    for k in range(2):
        t = 0.6 * k
        synth.mix_into(buf, tick(1.0, 3100.0), synth.seconds(t), wrap=True)
        synth.mix_into(buf, blip(0.06, 340, 260, 0.02, harm=0.0),
                       synth.seconds(t + 0.005), 0.35, wrap=True)
        synth.mix_into(buf, tick(0.55, 2700.0), synth.seconds(t + 0.3),
                       wrap=True)
    return buf, 15


LOOPS = [loop_0, loop_1, loop_2, loop_3, loop_4]

# Peak level per loop (dBFS): noise-like loops are louder for their peak,
# so they sit lower to match the tonal ones.
LOOP_PEAK = {0: -3.0, 1: -3.0, 2: -4.0, 3: -6.0, 4: -3.0}
