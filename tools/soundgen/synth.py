"""Small DSP kit for the sound generator: oscillators, envelopes, filters and
mixing on plain Python float lists (standard library only, so it runs on a
fresh machine)."""

import math
import random
import struct
import wave
import zlib

SR = 22050
TWO_PI = 2.0 * math.pi


def seconds(n):
    return int(round(n * SR))


def rng(name):
    # Seeded by a stable checksum: str hash() is randomised per process.
    return random.Random(zlib.crc32(name.encode("utf-8")))


def midi_hz(m):
    return 440.0 * 2.0 ** ((m - 69) / 12.0)


# --- envelopes --------------------------------------------------------------

def env_adr(n, attack, decay, sustain=0.0, release=0.0, hold=None):
    """Raised-cosine attack, exponential decay towards `sustain`, cosine
    release over the last `release` seconds. A smooth attack avoids clicks."""
    a = max(1, seconds(attack))
    r = seconds(release)
    rel_start = n - r if hold is None else min(n - r, seconds(hold))
    k = 1.0 / max(1e-4, decay * SR)
    out = [0.0] * n
    for i in range(n):
        if i < a:
            v = 0.5 - 0.5 * math.cos(math.pi * i / a)
        else:
            v = sustain + (1.0 - sustain) * math.exp(-(i - a) * k)
        if r > 0 and i >= rel_start:
            t = (i - rel_start) / r
            v *= 0.5 + 0.5 * math.cos(math.pi * min(1.0, t))
        out[i] = v
    return out


def fade_edges(buf, fade_in=0.002, fade_out=0.01):
    n = len(buf)
    a = min(n, max(1, seconds(fade_in)))
    for i in range(a):
        buf[i] *= 0.5 - 0.5 * math.cos(math.pi * i / a)
    b = min(n, max(1, seconds(fade_out)))
    for i in range(b):
        buf[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / b)
    return buf


# --- oscillators ------------------------------------------------------------

def partials(n, freq, parts, env=None, vibrato=(0.0, 0.0, 0.0), glide=None,
             phase=0.0):
    """Additive tone. parts: list of (ratio, amp, decay_seconds or None).
    vibrato: (rate Hz, depth as a frequency ratio, delay s).
    glide: optional per-sample frequency multiplier function of t (s)."""
    out = [0.0] * n
    vr, vd, vdel = vibrato
    sin = math.sin
    # Per-sample phase of the fundamental; partials follow as ratios.
    ph = phase
    phases = [0.0] * n
    inc0 = TWO_PI * freq / SR
    for i in range(n):
        phases[i] = ph
        f = 1.0
        t = i / SR
        if vd and t > vdel:
            depth = vd * min(1.0, (t - vdel) / 0.2)
            f += depth * sin(TWO_PI * vr * t)
        if glide is not None:
            f *= glide(t)
        ph += inc0 * f
    nyq = SR * 0.45
    for ratio, amp, dec in parts:
        if freq * ratio >= nyq:
            continue
        if dec:
            k = math.exp(-1.0 / (dec * SR))
            g = amp
            for i in range(n):
                out[i] += g * sin(ratio * phases[i])
                g *= k
        else:
            for i in range(n):
                out[i] += amp * sin(ratio * phases[i])
    if env is not None:
        for i in range(n):
            out[i] *= env[i]
    return out


def sweep(n, f0, f1, curve="exp", shape="sine"):
    """Sine (or triangle) whose frequency moves from f0 to f1 over n samples."""
    out = [0.0] * n
    ph = 0.0
    sin = math.sin
    for i in range(n):
        t = i / max(1, n - 1)
        if curve == "exp":
            f = f0 * (f1 / f0) ** t
        else:
            f = f0 + (f1 - f0) * t
        if shape == "tri":
            x = (ph / TWO_PI) % 1.0
            out[i] = 4.0 * abs(x - 0.5) - 1.0
        else:
            out[i] = sin(ph)
        ph += TWO_PI * f / SR
    return out


def pluck(n, freq, brightness=0.5, r=None, damping=0.996):
    """Karplus-Strong string: warm plucked tone for harp and arpeggios."""
    r = r or random.Random(int(freq * 1000))
    period = max(2, int(round(SR / freq)))
    line = [r.uniform(-1.0, 1.0) for _ in range(period)]
    # Pre-smooth the excitation: a softer pluck, no bright attack.
    for _ in range(int((1.0 - brightness) * 6) + 1):
        line = [(line[i] + line[i - 1]) * 0.5 for i in range(period)]
    m = sum(line) / period
    line = [v - m for v in line]
    out = [0.0] * n
    idx = 0
    prev = line[-1]
    for i in range(n):
        v = line[idx]
        out[i] = v
        nv = damping * 0.5 * (v + prev)
        prev = v
        line[idx] = nv
        idx += 1
        if idx == period:
            idx = 0
    return out


def noise(n, r):
    u = r.uniform
    return [u(-1.0, 1.0) for _ in range(n)]


# --- filters ----------------------------------------------------------------

def lowpass(buf, cutoff, passes=1, circular=False):
    """One-pole low-pass; `circular` runs a warm-up lap so a looped buffer has
    the same filter state at both ends."""
    a = 1.0 - math.exp(-TWO_PI * cutoff / SR)
    for _ in range(passes):
        y = 0.0
        if circular:
            for v in buf:
                y += a * (v - y)
        out = [0.0] * len(buf)
        for i, v in enumerate(buf):
            y += a * (v - y)
            out[i] = y
        buf = out
    return buf


def highpass(buf, cutoff, circular=False):
    low = lowpass(buf, cutoff, circular=circular)
    return [v - l for v, l in zip(buf, low)]


def bandpass(buf, centre, q=2.0, circular=False, centre_of=None, order=1):
    """State-variable band-pass, unity gain at the centre; centre_of(i) may
    move the centre per sample. order=2 runs it twice for steeper skirts."""
    n = len(buf)
    damp = 1.0 / q
    sin = math.sin
    laps = 2 if circular else 1
    for _ in range(order):
        low = band = 0.0
        out = [0.0] * n
        for lap in range(laps):
            for i in range(n):
                c = centre if centre_of is None else centre_of(i)
                f = 2.0 * sin(math.pi * min(c, SR * 0.2) / SR)
                high = buf[i] - low - damp * band
                band += f * high
                low += f * band
                if lap == laps - 1:
                    out[i] = band * damp
        buf = out
    return buf


# --- mixing -----------------------------------------------------------------

def mix_into(dst, src, offset, gain=1.0, wrap=False):
    n = len(dst)
    if wrap:
        for i, v in enumerate(src):
            dst[(offset + i) % n] += gain * v
        return dst
    end = min(n, offset + len(src))
    for i in range(max(0, offset), end):
        dst[i] += gain * src[i - offset]
    return dst


def scale(buf, g):
    return [v * g for v in buf]


def peak(buf):
    return max(1e-12, max(abs(v) for v in buf))


def normalise(buf, peak_dbfs):
    g = 10.0 ** (peak_dbfs / 20.0) / peak(buf)
    return [v * g for v in buf]


def trim_tail(buf, floor_db=-54.0, fade=0.01):
    """Drops the inaudible end of a one-shot (relative to its peak) so that
    a click channel is free again as soon as the sound is over."""
    limit = peak(buf) * 10.0 ** (floor_db / 20.0)
    end = len(buf)
    while end > 1 and abs(buf[end - 1]) < limit:
        end -= 1
    end = min(len(buf), end + seconds(fade))
    return fade_edges(buf[:end], 0.0, fade)


def concat(*bufs):
    out = []
    for b in bufs:
        out.extend(b)
    return out


def write_wav(path, buf, rate=SR):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        frames = bytearray()
        pack = struct.pack
        for v in buf:
            s = int(round(v * 32767.0))
            if s > 32767:
                s = 32767
            elif s < -32767:
                s = -32767
            frames += pack("<h", s)
        w.writeframes(bytes(frames))


def read_wav(path):
    with wave.open(path, "rb") as w:
        assert w.getsampwidth() == 2, path
        ch = w.getnchannels()
        raw = w.readframes(w.getnframes())
        rate = w.getframerate()
    vals = struct.unpack("<%dh" % (len(raw) // 2), raw)
    if ch > 1:
        vals = vals[::ch]
    return [v / 32768.0 for v in vals], rate
