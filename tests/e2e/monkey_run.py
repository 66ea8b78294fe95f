#!/usr/bin/env python3
"""One monkey run on one level: the game is led to the level by a script, then the monkey plays it.

The run fails on a crash, a sanitizer report, an error line that is not an expected one (network
failures of the offline servers, and the lines the service layer writes at error level by design),
or the monkey's report of input locked for too long. Touches are recorded, and a failure prints the
command that replays them; --replay FILE runs such a recording instead of the monkey.
"""
import argparse
import json
import os
import re
import shlex
import shutil
import subprocess
import sys

# Error lines that are no failure here.
EXPECTED_ERRORS = [
    re.compile(p)
    for p in (
        r"^http: ",  # the offline servers refuse every connection
        r"^NetBase: ",
        r"^ServerSession: ",
        r"^--->> TRate: Parse: ",  # the rate result, logged at error level whatever it holds
        r"^Layouts: SetOrientation(Landscape|Portrait): ",  # each layout pass reports its orientation
        r"^SystemLanguage Set = ",  # the rate dialog's language button
    )
]
SANITIZER = re.compile(r"ERROR: (Address|Leak|Thread|Memory)Sanitizer|runtime error:|SUMMARY: UndefinedBehaviorSanitizer")


def unexpected_errors(log):
    out = []
    for line in log.splitlines():
        if not line.startswith("[E] "):
            continue
        text = line[4:]
        if not any(p.search(text) for p in EXPECTED_ERRORS):
            out.append(line)
    return out


def run_game(cmd, timeout):
    """The log (stdout and stderr) and exit code of one run; the code is None when it timed out."""
    try:
        run = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=timeout, text=True,
                             errors="replace")
        return run.stdout, run.returncode
    except subprocess.TimeoutExpired as e:
        out = e.stdout or b""
        return (out.decode(errors="replace") if isinstance(out, bytes) else out), None


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--exe", required=True)
    ap.add_argument("--levels", required=True, help="JSON: level name -> commands that lead there")
    ap.add_argument("--level", required=True)
    ap.add_argument("--seed", type=int, default=1, help="the monkey's seed")
    ap.add_argument("--frames", type=int, default=3000)
    ap.add_argument("--config", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--replay", help="replay this recording instead of running the monkey")
    ap.add_argument("--timeout", type=int, default=900)
    ap.add_argument("--check-replay", action="store_true",
                    help="replay the recording afterwards and compare screenshots taken on the way")
    a = ap.parse_args()

    with open(a.levels, encoding="utf-8") as f:
        routes = json.load(f)
    if a.level not in routes:
        sys.exit(f"monkey_run: no level '{a.level}' in {a.levels}")
    name = f"monkey_{a.level}" + ("_replay" if a.replay else "")
    os.makedirs(a.out, exist_ok=True)
    script = os.path.join(a.out, name + ".script")
    with open(script, "w", encoding="utf-8") as f:
        f.write("wait level start\n")
        for command in routes[a.level]:
            f.write(command + "\n")
        if a.level != "start":
            f.write(f"wait level {a.level}\n")
    data = os.path.join(a.out, name + "_data")
    shutil.rmtree(data, ignore_errors=True)
    record = os.path.join(a.out, name + ".rec")

    base = [a.exe, "--headless", "--fixed-dt", "0.02", "--size", "640x360", "--seed", "1",
            "--frames", str(a.frames), "--config", a.config, "--script", script]
    if a.replay:
        cmd = base + ["--data-dir", data, "--replay", a.replay]
    else:
        cmd = base + ["--data-dir", data, "--monkey", str(a.seed), "--record", record]
    shot_frames = list(range(499, a.frames, 500)) if a.check_replay else []

    def shots(kind):
        out = []
        for f in shot_frames:
            out += ["--screenshot", f"{f}:{os.path.join(a.out, f'{name}_{kind}_{f}.png')}"]
        return out

    log, code = run_game(cmd + shots("live"), a.timeout)
    with open(os.path.join(a.out, name + ".log"), "w", encoding="utf-8") as f:
        f.write(log)

    problems = []
    if code is None:
        problems.append(f"the run did not end within {a.timeout} s")
    elif code < 0:
        problems.append(f"the game crashed (signal {-code})")
    elif code != 0:
        problems.append(f"the game exited with code {code}")
    if SANITIZER.search(log):
        problems.append("a sanitizer report")
    errors = unexpected_errors(log)
    if errors:
        problems.append(f"{len(errors)} unexpected error line(s), the first: {errors[0]}")
    gestures = len(re.findall(r"monkey: frame \d+: (?!level )", log))
    if not a.replay and gestures == 0:
        problems.append("the monkey never touched the level")

    if a.check_replay and not problems:
        shutil.rmtree(data + "_replay", ignore_errors=True)
        replay_log, replay_code = run_game(base + ["--data-dir", data + "_replay", "--replay", record] + shots("replay"),
                                           a.timeout)
        if replay_code != 0:
            problems.append(f"the replay exited with code {replay_code}")
        for f in shot_frames:
            live, again = (os.path.join(a.out, f"{name}_{k}_{f}.png") for k in ("live", "replay"))
            with open(live, "rb") as x, open(again, "rb") as y:
                if x.read() != y.read():
                    problems.append(f"the replay shows another frame {f} than the live run ({live}, {again})")
                    break

    what = f"replay of {a.replay}" if a.replay else f"seed {a.seed}, {gestures} gestures"
    if problems:
        print("\n".join(log.splitlines()[-40:]))
        print(f"monkey on {a.level} ({what}) FAILED:")
        for p in problems:
            print("  " + p)
        if not a.replay:
            replay = base + ["--data-dir", data + "_replay", "--replay", record]
            print("replay it with:\n  " + shlex.join(replay))
        return 1
    print(f"monkey on {a.level} ({what}): no crash, no unexpected error, no lock")
    return 0


if __name__ == "__main__":
    sys.exit(main())
