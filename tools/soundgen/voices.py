"""Client voices: espeak-ng speaks each line of voices.tsv with a bright
female variant, and sox raises the pitch a little more (formants too, which
makes it sound younger), trims, adds a small room and normalises."""

import os

import soxio

# Folder name -> espeak-ng voice, variant, pitch (0-99), speed (words/min).
VOICE_SETS = {
    "en": ("en-us", "f4", 72, 150),
    "ru": ("ru", "f4", 72, 145),
    "uk": ("uk", "f4", 72, 145),
    "es": ("es", "f4", 72, 150),
    "de": ("de", "f4", 72, 145),
}
SET_ORDER = ["en", "ru", "uk", "es", "de"]  # voice set index 0..4

PITCH_CENTS = 220
GIGGLE = [(380, 1.0), (260, 0.9), (320, 0.85), (180, 0.75), (60, 0.6)]

TRIM = ["silence", 1, 0.02, "0.4%", "reverse",
        "silence", 1, 0.02, "0.4%", "reverse"]


def load_table(path):
    rows = {}
    header = None
    with open(path, encoding="utf-8") as f:
        for raw in f:
            line = raw.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            cells = line.split("\t")
            if header is None:
                header = cells
                continue
            if len(cells) != len(header):
                raise ValueError("voices.tsv: row %r has %d cells, not %d"
                                 % (cells[0], len(cells), len(header)))
            row = dict(zip(header, cells))
            rows[int(row["id"])] = row
    missing = [i for i in range(14) if i not in rows]
    if missing:
        raise ValueError("voices.tsv lacks ids %s" % missing)
    return rows


def speak(text, lang, path, speed_scale=1.0, pitch_add=0):
    voice, variant, pitch, speed = VOICE_SETS[lang]
    soxio.run(["espeak-ng", "-v", "%s+%s" % (voice, variant),
               "-p", str(min(99, pitch + pitch_add)),
               "-s", str(int(speed * speed_scale)), "-a", "150",
               "-w", path, text])


def trimmed(src, dst, effects=()):
    """Cuts leading and trailing silence, then fades both cut edges so the
    cut itself is not heard. Two passes: a fade-out needs a known length."""
    cut = dst + ".cut.wav"
    soxio.sox([src], cut, list(effects) + TRIM)
    soxio.sox([cut], dst, ["fade", "t", 0.006, 0, 0.025])
    os.remove(cut)
    return dst


def giggle(syllable, lang, tmp, stem):
    """A giggle: one spoken syllable, repeated quickly down a pitch contour."""
    raw = os.path.join(tmp, stem + ".syl.wav")
    speak(syllable, lang, raw, speed_scale=1.6, pitch_add=15)
    syl = trimmed(raw, os.path.join(tmp, stem + ".trim.wav"))
    parts = []
    for k, (cents, gain) in enumerate(GIGGLE):
        p = os.path.join(tmp, "%s.g%d.wav" % (stem, k))
        soxio.sox([syl], p, ["pitch", cents, "tempo", 1.5,
                             "vol", gain, "pad", 0, 0.035])
        parts.append(p)
    out = os.path.join(tmp, stem + ".giggle.wav")
    soxio.sox(parts, out)
    return out


def render(lang, vid, text, out_wav, tmp):
    stem = "voice_%s_%02d" % (lang, vid)
    raw = os.path.join(tmp, stem + ".raw.wav")
    if text.startswith("giggle:"):
        src = giggle(text.split(":", 1)[1], lang, tmp, stem)
    else:
        speak(text, lang, raw)
        src = trimmed(raw, os.path.join(tmp, stem + ".trim.wav"),
                      ["pitch", PITCH_CENTS])
    # sox misjudges the length after reverb, so the final fade gets a pass
    # of its own.
    wet = os.path.join(tmp, stem + ".wet.wav")
    soxio.sox([src], wet, ["highpass", 110, "lowpass", 8000,
                           "pad", 0.015, 0.3,
                           "reverb", 18, 50, 25, 100, 0, -8])
    soxio.sox([wet], out_wav, ["fade", "t", 0.005, 0, 0.12,
                               "norm", -1, "rate", 22050])
