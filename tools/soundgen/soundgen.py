#!/usr/bin/env python3
"""Renders every sound of the game into assets/sounds/ and checks the result.

    python3 soundgen.py [--out DIR] [--jobs N] [--check-only]

Layout written:
    music/track_0..3.ogg      looping background tracks (tracks/*.txt)
    click/click_00..18.ogg    one-shot effects by click id (sfx.py)
    loop/loop_0..4.ogg        looping tool sounds by loop id (sfx.py)
    voice/<set>/voice_00..13.ogg  client voices per set (voices.tsv)
"""

import argparse
import math
import multiprocessing
import os
import shutil
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True  # leave no __pycache__ in the source tree

import music  # noqa: E402
import sfx  # noqa: E402
import soxio  # noqa: E402
import synth  # noqa: E402
import voices  # noqa: E402

MUSIC_PEAK = -8.0  # music sits well under the effects and voices
QUALITY = 3
PEAK_CEILING = -0.5  # decoded peak never above this (dBFS)
TRACKS = 4
VOICE_IDS = 14


def jobs():
    out = [("music", i) for i in range(TRACKS)]
    out += [("click", i) for i in range(len(sfx.CLICKS))]
    out += [("loop", i) for i in range(len(sfx.LOOPS))]
    out += [("voice", lang, i) for lang in voices.SET_ORDER
            for i in range(VOICE_IDS)]
    return out


def target(outdir, job):
    kind = job[0]
    if kind == "music":
        return os.path.join(outdir, "music", "track_%d.ogg" % job[1])
    if kind == "click":
        return os.path.join(outdir, "click", "click_%02d.ogg" % job[1])
    if kind == "loop":
        return os.path.join(outdir, "loop", "loop_%d.ogg" % job[1])
    return os.path.join(outdir, "voice", job[1], "voice_%02d.ogg" % job[2])


def render(args):
    job, outdir, tmproot = args
    name = os.path.splitext(os.path.basename(target(outdir, job)))[0]
    if job[0] == "voice":
        name = job[1] + "_" + name
    tmp = tempfile.mkdtemp(prefix=name + ".", dir=tmproot)
    wav = os.path.join(tmp, name + ".wav")
    kind = job[0]
    if kind == "music":
        path = os.path.join(HERE, "tracks", "track_%d.txt" % job[1])
        buf = music.render_track(path, name, tmp)
        synth.write_wav(wav, synth.normalise(buf, MUSIC_PEAK))
    elif kind == "click":
        buf, rev = sfx.CLICKS[job[1]](synth.rng(name))
        buf = synth.fade_edges(buf, 0.0015, 0.02)
        if rev:
            buf = soxio.reverb_tail(buf, rev, tmp, name)
        buf = synth.trim_tail(buf)
        synth.write_wav(wav, synth.normalise(
            buf, sfx.CLICK_PEAK.get(job[1], -1.0)))
    elif kind == "loop":
        buf, rev = sfx.LOOPS[job[1]](synth.rng(name))
        if rev:
            buf = soxio.circular_reverb(buf, rev, tmp, name)
        synth.write_wav(wav, synth.normalise(buf, sfx.LOOP_PEAK[job[1]]))
    else:
        table = voices.load_table(os.path.join(HERE, "voices.tsv"))
        voices.render(job[1], job[2], table[job[2]][job[1]], wav, tmp)
    dst = target(outdir, job)
    soxio.encode_ogg(wav, dst, QUALITY)
    # Lossy coding can overshoot the peak of noisy sounds by a dB or so;
    # pull such a file back under the ceiling and encode it again.
    data, _ = soxio.decode(dst, tmp)
    over = 20 * math.log10(max(abs(v) for v in data)) - PEAK_CEILING
    if over > 0:
        quieter = os.path.join(tmp, name + ".quieter.wav")
        soxio.sox([wav], quieter, ["vol", "%.3fdB" % -(over + 0.2)])
        soxio.encode_ogg(quieter, dst, QUALITY)
    shutil.rmtree(tmp)
    return dst


def measure(path, tmp, looped):
    data, rate = soxio.decode(path, tmp)
    pk = max(abs(v) for v in data)
    row = {"path": path, "seconds": len(data) / rate,
           "peak_db": 20 * math.log10(max(pk, 1e-9)), "bytes":
           os.path.getsize(path)}
    if looped:
        # The wrap is one more sample step; compare it with the steps
        # inside the file (a click shows as a jump far above them).
        steps = sorted(abs(data[i + 1] - data[i]) for i in range(len(data) - 1))
        p99 = steps[int(len(steps) * 0.99)]
        row["seam"] = abs(data[0] - data[-1])
        row["seam_p99"] = p99
    return row


def check(outdir, tmp):
    rows, failures = [], []
    for job in jobs():
        path = target(outdir, job)
        if not os.path.exists(path):
            failures.append("missing " + path)
            continue
        row = measure(path, tmp, job[0] in ("music", "loop"))
        rows.append(row)
        if row["peak_db"] > PEAK_CEILING + 0.05:
            failures.append("%s peaks at %.2f dBFS" % (path, row["peak_db"]))
        if "seam" in row and row["seam"] > 2.0 * row["seam_p99"]:
            failures.append("%s: step of %.4f at the wrap (p99 %.4f)"
                            % (path, row["seam"], row["seam_p99"]))
    total = 0
    for row in rows:
        total += row["bytes"]
        seam = ""
        if "seam" in row:
            seam = "  wrap step %.4f (p99 %.4f)" % (row["seam"],
                                                  row["seam_p99"])
        print("%-34s %6.2f s  peak %6.2f dBFS  %6.1f kB%s" % (
            os.path.relpath(row["path"], outdir), row["seconds"],
            row["peak_db"], row["bytes"] / 1024.0, seam))
    print("%d files, %.1f kB in all" % (len(rows), total / 1024.0))
    for f in failures:
        print("FAIL: " + f)
    return not failures


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--out", default=os.path.join(HERE, "..", "..", "assets",
                                                  "sounds"))
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    ap.add_argument("--check-only", action="store_true")
    args = ap.parse_args()
    outdir = os.path.abspath(args.out)
    tmproot = tempfile.mkdtemp(prefix="soundgen.")
    try:
        if not args.check_only:
            for sub in ("music", "click", "loop", "voice"):
                shutil.rmtree(os.path.join(outdir, sub), ignore_errors=True)
            for job in jobs():
                os.makedirs(os.path.dirname(target(outdir, job)),
                            exist_ok=True)
            work = [(j, outdir, tmproot) for j in jobs()]
            # Music, the longest work, is first in the list.
            with multiprocessing.Pool(max(1, args.jobs)) as pool:
                for dst in pool.imap_unordered(render, work):
                    print("wrote " + os.path.relpath(dst, outdir))
        ok = check(outdir, tmproot)
    finally:
        shutil.rmtree(tmproot, ignore_errors=True)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
