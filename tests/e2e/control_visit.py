#!/usr/bin/env python3
"""A client visit driven through --control: the test reads the game's state, taps the client it finds
there and waits for the next level, checking the answers on the way (errors for bad lines, exact frame
steps with --fixed-dt, a screenshot, quit). Then the same over a loopback port.

usage: control_visit.py EXE CONFIG OUT_DIR
"""
import json
import os
import re
import shutil
import socket
import subprocess
import sys
import time
import unittest

EXE, CONFIG, OUT = sys.argv[1:4] if len(sys.argv) >= 4 else (None, None, None)


class Game:
    """The game under --control, with one answer read for each line sent."""

    def __init__(self, name, control="stdio"):
        data = os.path.join(OUT, f"control_{name}_data")
        shutil.rmtree(data, ignore_errors=True)
        self.log = open(os.path.join(OUT, f"control_{name}.log"), "w+")
        self.proc = subprocess.Popen(
            [EXE, "--headless", "--fixed-dt", "0.02", "--size", "640x360", "--seed", "1", "--frames", "20000",
             "--config", CONFIG, "--data-dir", data, "--control", control],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.log, text=True, bufsize=1)
        self.stream = None

    def connect(self):
        """Switches from stdio to the port the game says it listens on."""
        for _ in range(600):
            self.log.seek(0)
            m = re.search(r"control: listening on 127\.0\.0\.1:(\d+)", self.log.read())
            if m:
                sock = socket.create_connection(("127.0.0.1", int(m.group(1))), timeout=300)
                self.stream = sock.makefile("rw", encoding="utf-8", newline="\n")
                return
            if self.proc.poll() is not None:
                break
            time.sleep(0.1)
        raise AssertionError("the game never said which port it listens on")

    def ask(self, line):
        out, inp = (self.stream, self.stream) if self.stream else (self.proc.stdin, self.proc.stdout)
        out.write(line + "\n")
        out.flush()
        answer = inp.readline()
        if not answer:
            raise AssertionError(f"no answer to {line!r}; the game exited with {self.proc.poll()}")
        return json.loads(answer)

    def close(self):
        """Ends stdin (the game quits then, if quit was not sent) and returns the exit code."""
        try:
            if self.stream:
                self.stream.close()
            self.proc.stdin.close()
            return self.proc.wait(timeout=120)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
            raise
        finally:
            self.proc.stdout.close()
            self.log.close()


class ControlVisit(unittest.TestCase):
    def test_a_visit_read_from_the_state_tapped_and_waited_for(self):
        game = Game("visit")
        try:
            self.assertTrue(game.ask("wait level start 3000")["ok"])
            state = game.ask("state")
            self.assertTrue(state["ok"])
            self.assertEqual(state["state"]["level"], "start")
            self.assertFalse(state["state"]["inputLocked"])
            self.assertIn("quit", state["state"]["buttons"])
            # The client is found among the touch areas, not named by the test.
            clients = [t["path"] for t in state["state"]["touchables"] if t["path"].endswith("/Client")]
            self.assertEqual(len(clients), 1, state["state"]["touchables"])

            # A bad line is answered and the game goes on; with --fixed-dt a line that does not parse
            # does not even move a frame.
            for bad in ("tap", "fly away", "x" * 5000, "frames many"):
                answer = game.ask(bad)
                self.assertFalse(answer["ok"], bad)
                self.assertTrue(answer["error"], bad)
            self.assertEqual(game.ask("state")["frame"], state["frame"])
            answer = game.ask("tap Game/Nothing/There")
            self.assertEqual(answer["error"], "no shown object 'Game/Nothing/There' to tap")

            self.assertTrue(game.ask("tap " + clients[0])["ok"])
            answer = game.ask("wait level clearHand")
            self.assertTrue(answer["ok"], answer)
            self.assertEqual(game.ask("state")["state"]["level"], "clearHand")

            before = game.ask("frames 10")["frame"]
            self.assertEqual(game.ask("frames 25")["frame"], before + 25)
            shot = os.path.join(OUT, "control_visit.png")
            if os.path.exists(shot):
                os.remove(shot)
            self.assertTrue(game.ask("screenshot " + shot)["ok"])
            with open(shot, "rb") as f:
                self.assertEqual(f.read(8), b"\x89PNG\r\n\x1a\n")
            self.assertTrue(game.ask("quit")["ok"])
        finally:
            code = game.close()
        self.assertEqual(code, 0)

    def test_a_loopback_port_answers_the_same_way(self):
        game = Game("port", control="0")
        try:
            game.connect()
            self.assertTrue(game.ask("wait level start 3000")["ok"])
            self.assertEqual(game.ask("state")["state"]["level"], "start")
            self.assertFalse(game.ask("jump")["ok"])
            self.assertTrue(game.ask("quit")["ok"])
        finally:
            code = game.close()
        self.assertEqual(code, 0)


if __name__ == "__main__":
    if not OUT:
        sys.exit(__doc__)
    os.makedirs(OUT, exist_ok=True)
    unittest.main(argv=sys.argv[:1])
