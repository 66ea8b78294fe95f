"""Music tracks from the note lists in tracks/*.txt.

Every note is rendered whole and mixed into a buffer exactly one loop long;
whatever rings past the end (releases, echoes) wraps round and lands on the
start, so the loop is seamless by construction. Reverb is applied to two laps
and the second lap kept, which is the periodic steady state."""

import re

import synth
from synth import SR

NOTE_PC = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

CHORD_QUALITIES = {
    "": (0, 4, 7),
    "m": (0, 3, 7),
    "7": (0, 4, 7, 10),
    "maj7": (0, 4, 7, 11),
    "m7": (0, 3, 7, 10),
    "sus4": (0, 5, 7),
    "dim": (0, 3, 6),
}


class TrackError(Exception):
    pass


def parse_pitch(tok):
    """'C#5' -> MIDI note number."""
    name = tok[0].upper()
    if name not in NOTE_PC:
        raise TrackError("bad pitch %r" % tok)
    pc = NOTE_PC[name]
    rest = tok[1:]
    while rest and rest[0] in "#b":
        pc += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    try:
        octave = int(rest)
    except ValueError:
        raise TrackError("bad octave in %r" % tok)
    return 12 * (octave + 1) + pc


def parse_chord(sym):
    name = sym[0].upper()
    if name not in NOTE_PC:
        raise TrackError("bad chord %r" % sym)
    pc = NOTE_PC[name]
    rest = sym[1:]
    if rest[:1] in ("#", "b"):
        pc += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    if rest not in CHORD_QUALITIES:
        raise TrackError("unknown chord quality %r" % sym)
    return pc % 12, CHORD_QUALITIES[rest]


def parse_timed(tokens, meter, what):
    """'X:beats' tokens with '|' bar lines; each bar must fill the meter."""
    events, bar, t, bar_start = [], 0.0, 0.0, 0.0
    for tok in tokens:
        if tok == "|":
            if meter is not None and abs(bar - meter) > 1e-6:
                raise TrackError("%s bar at beat %g holds %g beats, not %g"
                                 % (what, bar_start, bar, meter))
            bar, bar_start = 0.0, t
            continue
        if ":" not in tok:
            raise TrackError("%s token %r lacks ':beats'" % (what, tok))
        val, beats = tok.rsplit(":", 1)
        beats = float(beats)
        events.append((t, beats, val))
        t += beats
        bar += beats
    if meter is not None and bar and abs(bar - meter) > 1e-6:
        raise TrackError("%s last bar holds %g beats" % (what, bar))
    return events, t


def load_track(path):
    song = {"echo": None, "arp": None, "stab": None, "pad": None,
            "drums": {}, "reverb": 30.0, "lead": ("bell", 0.5),
            "bass": ("softbass", 0.4), "bass_pattern": "R:1"}
    lists = {"chords": [], "melody": [], "bass_pattern": []}
    with open(path, encoding="utf-8") as f:
        for raw in f:
            # '#' opens a comment only after white space: F#5 is a pitch.
            line = re.sub(r"(^|\s)#.*", "", raw).strip()
            if not line:
                continue
            key, _, rest = line.partition(" ")
            args = rest.split()
            if key in lists:
                lists[key].extend(args)
            elif key in ("tempo", "meter", "bars", "reverb"):
                song[key] = float(args[0])
            elif key in ("lead", "bass"):
                song[key] = (args[0], float(args[1]))
            elif key == "echo":
                song["echo"] = (float(args[0]), float(args[1]))
            elif key == "arp":
                song["arp"] = (float(args[0]), float(args[1]),
                               [int(x) for x in args[2].split(",")])
            elif key == "stab":
                song["stab"] = ([float(x) for x in args[0].split(",")],
                                float(args[1]))
            elif key == "pad":
                song["pad"] = float(args[0])
            elif key in ("kick", "snare", "hat", "shaker"):
                song["drums"][key] = (args[0], float(args[1]))
            else:
                raise TrackError("%s: unknown directive %r" % (path, key))
    for k in ("tempo", "meter", "bars"):
        if k not in song:
            raise TrackError("%s: missing %s" % (path, k))
    meter = song["meter"]
    total = song["bars"] * meter
    song["melody"], mlen = parse_timed(lists["melody"], meter, "melody")
    song["chords"], clen = parse_timed(lists["chords"], meter, "chords")
    for what, length in (("melody", mlen), ("chords", clen)):
        if abs(length - total) > 1e-6:
            raise TrackError("%s: %s lasts %g beats, the track %g"
                             % (path, what, length, total))
    song["bass_pattern"], _ = parse_timed(lists["bass_pattern"] or ["R:1"],
                                          None, "bass pattern")
    return song


# --- instruments ------------------------------------------------------------

def inst_bell(freq, dur, r):
    n = synth.seconds(dur + 0.5)
    env = synth.env_adr(n, 0.004, 0.55, 0.0, 0.25)
    return synth.partials(n, freq, [(1, 1.0, None), (2, 0.35, 0.22),
                                    (3, 0.10, 0.10), (4.2, 0.04, 0.05)], env)


def inst_marimba(freq, dur, r):
    n = synth.seconds(min(dur + 0.25, 0.9))
    env = synth.env_adr(n, 0.003, 0.32, 0.0, 0.08)
    return synth.partials(n, freq, [(1, 1.0, None), (4, 0.22, 0.035),
                                    (2, 0.08, 0.10)], env)


def inst_musicbox(freq, dur, r):
    n = synth.seconds(dur + 0.8)
    env = synth.env_adr(n, 0.003, 0.8, 0.0, 0.3)
    return synth.partials(n, freq, [(1, 1.0, None), (2, 0.18, 0.3),
                                    (3, 0.06, 0.15), (5.4, 0.03, 0.04)], env)


def inst_flute(freq, dur, r):
    n = synth.seconds(dur + 0.12)
    env = synth.env_adr(n, 0.045, 0.35, 0.75, 0.12)
    tone = synth.partials(n, freq, [(1, 1.0, None), (2, 0.22, None),
                                    (3, 0.07, None)], env,
                          vibrato=(5.2, 0.004, 0.15))
    breath = synth.lowpass(synth.noise(n, r), 1800.0)
    for i in range(n):
        tone[i] += 0.05 * breath[i] * env[i]
    return tone


def inst_pluck(freq, dur, r):
    n = synth.seconds(dur + 0.35)
    out = synth.pluck(n, freq, brightness=0.35, r=r, damping=0.996)
    return synth.fade_edges(out, 0.002, 0.2)


def inst_softbass(freq, dur, r):
    n = synth.seconds(dur + 0.06)
    env = synth.env_adr(n, 0.008, 0.35, 0.45, 0.06)
    return synth.partials(n, freq, [(1, 1.0, None), (2, 0.30, 0.25),
                                    (3, 0.08, 0.10)], env)


def inst_pad(freq, dur, r):
    n = synth.seconds(dur + 0.3)
    env = synth.env_adr(n, 0.35, 10.0, 1.0, 0.35)
    out = [0.0] * n
    for detune in (0.998, 1.002):
        tone = synth.partials(n, freq * detune, [(1, 1.0, None),
                                                 (2, 0.12, None),
                                                 (3, 0.05, None)], env,
                              phase=r.uniform(0, 6.28))
        synth.mix_into(out, tone, 0, 0.5)
    return out


INSTRUMENTS = {
    "bell": inst_bell, "marimba": inst_marimba, "musicbox": inst_musicbox,
    "flute": inst_flute, "pluck": inst_pluck, "softbass": inst_softbass,
    "pad": inst_pad,
}


def instrument(name):
    if name not in INSTRUMENTS:
        raise TrackError("unknown instrument %r" % name)
    return INSTRUMENTS[name]


# --- drums --------------------------------------------------------------------

def drum_kick(r):
    n = synth.seconds(0.22)
    body = synth.sweep(n, 140.0, 48.0)
    env = synth.env_adr(n, 0.003, 0.09, 0.0, 0.05)
    return [b * e for b, e in zip(body, env)]


def drum_snare(r):
    # A soft brushed clap rather than a crack.
    n = synth.seconds(0.18)
    nz = synth.bandpass(synth.noise(n, r), 1500.0, q=0.9)
    env = synth.env_adr(n, 0.004, 0.06, 0.0, 0.04)
    tone = synth.partials(n, 190.0, [(1, 0.3, 0.05)])
    return [(2.2 * a + t) * e for a, t, e in zip(nz, tone, env)]


def drum_hat(r):
    n = synth.seconds(0.06)
    nz = synth.highpass(synth.noise(n, r), 6000.0)
    nz = synth.lowpass(nz, 9000.0)
    env = synth.env_adr(n, 0.002, 0.018, 0.0, 0.02)
    return [v * e * 2.0 for v, e in zip(nz, env)]


def drum_shaker(r):
    n = synth.seconds(0.09)
    nz = synth.bandpass(synth.noise(n, r), 5000.0, q=1.2)
    env = synth.env_adr(n, 0.015, 0.03, 0.0, 0.03)
    return [v * e * 2.5 for v, e in zip(nz, env)]


DRUMS = {"kick": drum_kick, "snare": drum_snare, "hat": drum_hat,
         "shaker": drum_shaker}


# --- arrangement ----------------------------------------------------------------

def chord_tones(pc, quality, low=53):
    root = low + ((pc - low) % 12)
    return [root + iv for iv in quality]


def bass_root(pc):
    return 36 + ((pc - 36) % 12)  # C2..B2


def render(song, name):
    r = synth.rng(name)
    spb = 60.0 / song["tempo"]
    meter = song["meter"]
    total_beats = song["bars"] * meter
    n = int(round(total_beats * spb * SR))
    buf = [0.0] * n

    def at(beat):
        return int(round(beat * spb * SR))

    def vel():
        return 1.0 + r.uniform(-0.06, 0.06)

    # Lead melody, with an optional echo.
    lead_fn = instrument(song["lead"][0])
    lead_gain = song["lead"][1]
    cache = {}
    for t, beats, val in song["melody"]:
        if val == "r":
            continue
        m = parse_pitch(val)
        key = (m, beats)
        if key not in cache:
            cache[key] = lead_fn(synth.midi_hz(m), beats * spb, r)
        g = lead_gain * vel()
        synth.mix_into(buf, cache[key], at(t), g, wrap=True)
        if song["echo"]:
            d, eg = song["echo"]
            synth.mix_into(buf, cache[key], at(t + d), g * eg, wrap=True)
            synth.mix_into(buf, cache[key], at(t + 2 * d), g * eg * eg,
                           wrap=True)

    bass_fn = instrument(song["bass"][0])
    bass_gain = song["bass"][1]
    pluck_cache = {}

    def pluck_note(m, dur):
        key = (m, round(dur, 3))
        if key not in pluck_cache:
            pluck_cache[key] = inst_pluck(synth.midi_hz(m), dur, r)
        return pluck_cache[key]

    for t0, cbeats, sym in song["chords"]:
        pc, quality = parse_chord(sym)
        tones = chord_tones(pc, quality)
        # Bass: the pattern restarts on each chord and is cut at its end.
        root = bass_root(pc)
        degree = {"R": root, "3": root + quality[1], "5": root + quality[2],
                  "8": root + 12}
        t = 0.0
        while t < cbeats - 1e-6:
            for pt, pbeats, deg in song["bass_pattern"]:
                if t + pt >= cbeats - 1e-6:
                    break
                if deg != "r":
                    dur = min(pbeats, cbeats - t - pt)
                    note = bass_fn(synth.midi_hz(degree[deg]), dur * spb, r)
                    synth.mix_into(buf, note, at(t0 + t + pt),
                                   bass_gain * vel(), wrap=True)
            t += sum(p[1] for p in song["bass_pattern"])
        # Arpeggio over the chord tones (index into tones + octave above).
        if song["arp"]:
            step, gain, pattern = song["arp"]
            ext = tones + [x + 12 for x in tones]
            k = 0
            t = 0.0
            while t < cbeats - 1e-6:
                m = ext[pattern[k % len(pattern)] % len(ext)]
                synth.mix_into(buf, pluck_note(m, step * spb),
                               at(t0 + t), gain * vel(), wrap=True)
                k += 1
                t += step
        # Chord stabs on given beats of each bar (a waltz "oom-pah-pah").
        if song["stab"]:
            beats_in_bar, gain = song["stab"]
            bar = 0.0
            while bar < cbeats - 1e-6:
                for b in beats_in_bar:
                    if bar + b < cbeats - 1e-6:
                        for m in tones:
                            synth.mix_into(buf, pluck_note(m + 12, 0.6 * spb),
                                           at(t0 + bar + b),
                                           gain * vel() / len(tones),
                                           wrap=True)
                bar += meter
        if song["pad"]:
            for m in tones:
                note = inst_pad(synth.midi_hz(m), cbeats * spb, r)
                synth.mix_into(buf, note, at(t0), song["pad"] / len(tones),
                               wrap=True)

    # Drum patterns: one character per step, repeated over the track; the
    # pattern length sets the step size (it spans one bar).
    for dname, (pattern, gain) in sorted(song["drums"].items()):
        hit = DRUMS[dname](synth.rng(name + dname))
        step = meter / len(pattern)
        k = 0
        while k * step < total_beats - 1e-6:
            ch = pattern[k % len(pattern)]
            if ch in "xX":
                g = gain * (1.0 if ch == "X" else 0.7) * vel()
                synth.mix_into(buf, hit, at(k * step), g, wrap=True)
            k += 1
    return buf


def render_track(path, name, tmpdir):
    import soxio
    song = load_track(path)
    buf = render(song, name)
    buf = soxio.circular_reverb(buf, song["reverb"], tmpdir, name)
    return buf
