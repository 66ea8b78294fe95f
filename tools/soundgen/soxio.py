"""Calls into sox, espeak-ng and oggenc. sox runs in repeatable mode (-R)
without dither (-D), and oggenc gets a fixed stream serial, so the same inputs
always give the same bytes."""

import os
import subprocess
import zlib

import synth

SOX = ["sox", "-R", "-D", "-V1"]


def run(cmd):
    res = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    if res.returncode != 0:
        raise RuntimeError("%s failed (%d): %s" % (
            cmd[0], res.returncode, res.stderr.decode("utf-8", "replace")))
    return res.stdout


def sox(inputs, output, effects=()):
    run(SOX + list(inputs) + [output] + [str(e) for e in effects])


def circular_reverb(buf, reverberance, tmpdir, name):
    """Reverb of a loop: two laps in, the second lap out. The tail of lap one
    has died away long before lap two ends, so lap two is exactly what the
    loop sounds like while it repeats."""
    if reverberance <= 0:
        return buf
    n = len(buf)
    src = os.path.join(tmpdir, name + ".dry.wav")
    dst = os.path.join(tmpdir, name + ".wet.wav")
    synth.write_wav(src, synth.normalise(buf + buf, -12.0))
    sox([src], dst, ["reverb", reverberance, 60, 60, 100, 12, -3])
    wet, _ = synth.read_wav(dst)
    return wet[n:2 * n]


def reverb_tail(buf, reverberance, tmpdir, name, tail=0.5):
    """Reverb for a one-shot: pads a tail, then fades it out smoothly."""
    src = os.path.join(tmpdir, name + ".dry.wav")
    dst = os.path.join(tmpdir, name + ".wet.wav")
    padded = buf + [0.0] * synth.seconds(tail)
    synth.write_wav(src, synth.normalise(padded, -12.0))
    sox([src], dst, ["reverb", reverberance, 50, 40, 100, 0, -4])
    wet, _ = synth.read_wav(dst)
    return synth.fade_edges(wet[:len(padded)], 0.001, tail * 0.8)


def encode_ogg(wav, ogg, quality=3):
    serial = zlib.crc32(os.path.basename(ogg).encode("utf-8")) & 0x7FFFFFFF
    run(["oggenc", "-Q", "-q", str(quality), "--serial", str(serial),
         "-o", ogg, wav])


def decode(ogg, tmpdir):
    out = os.path.join(tmpdir, "decoded_" + os.path.basename(ogg) + ".wav")
    sox([ogg], out)
    data, rate = synth.read_wav(out)
    os.remove(out)
    return data, rate
