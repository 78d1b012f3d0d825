#!/usr/bin/env python3
"""The real window measured from outside, as a user meets it: run under an X server, e.g.

  xvfb-run -a -s "-screen 0 1280x720x24" taskset -c 2-14 python3 bench/window_probe.py BUILD WHAT

BUILD holds `playtown`, `bench/playtown_bench`'s neighbours `bench/libplaytown_present_probe.so`
(preloaded: it logs the moment of every SDL_RenderPresent, so the program measured is the one a
user runs) and `bench/playtown_bare_window`. WHAT is one of:

  idle SCENE     the scene settled (--settle seconds) then untouched for --for seconds: presents
                 a second and CPU-seconds a wall second (/proc/PID/stat) of the game's process
  fall           the house: a boy taken from its list, carried high and let go: presents a
                 second while he falls (the first half second after the release)
  door           the house: the map, then a location of it: the longest present interval in the
                 second after the tap against the scene's steady interval
  first          process start to the first present, the game (Menu) and the bare SDL window
                 alternated --runs times each: medians and their ratio
  godot          an idle Godot 3 scene in `godot3`'s window, with and without
                 application/run/low_processor_mode: presents are not seen there, CPU is

Pointer input comes from xdotool (Debian's package of that name). Every run gets a fresh data folder.
"""
import argparse
import json
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

TICK = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICK  # utime, stime


class Game:
    """One playtown window with the present probe, in SCENES (a folder) or the game's own."""

    game = None  # the game's program, when not BUILD's own (--game)

    def __init__(self, build, scenes=None, program=None, args=()):
        self.log = tempfile.NamedTemporaryFile("r", suffix=".presents", delete=False).name
        self.data = tempfile.mkdtemp(prefix="probe-data-")
        env = dict(os.environ, PLAYTOWN_PRESENT_LOG=self.log, SDL_AUDIODRIVER="dummy",
                   LD_PRELOAD=os.path.join(build, "bench", "libplaytown_present_probe.so"))
        cmd = [program or Game.game or os.path.join(build, "playtown")]
        if program is None:
            cmd += ["--data-dir", self.data] + (["--scenes", scenes] if scenes else []) + list(args)
        self.started = time.monotonic()
        self.proc = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def presents(self):
        with open(self.log) as f:
            return [int(line) / 1e9 for line in f if line.strip()]

    def wait_first(self, timeout=30):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            p = self.presents()
            if p:
                return p[0] - self.started
            if self.proc.poll() is not None and not self.presents():
                raise SystemExit("the program ended before it presented anything")
            time.sleep(0.002)
        raise SystemExit("no present within %d s" % timeout)

    def stop(self):
        if self.proc.poll() is None:
            self.proc.send_signal(signal.SIGTERM)  # SDL turns it into a quit
            try:
                self.proc.wait(5)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        os.unlink(self.log)
        shutil.rmtree(self.data, ignore_errors=True)


def scenes_starting_in(game_scenes, first):
    """A scenes folder like the game's whose first scene is FIRST."""
    out = tempfile.mkdtemp(prefix="probe-scenes-")
    for name in os.listdir(game_scenes):
        if name != "game.json":
            os.symlink(os.path.join(game_scenes, name), os.path.join(out, name))
    with open(os.path.join(out, "game.json"), "w") as f:
        json.dump({"first": first}, f)
    return out


def window_id(pid, timeout=10):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        out = subprocess.run(["xdotool", "search", "--pid", str(pid), "--name", "Playtown"],
                             capture_output=True, text=True).stdout.split()
        if out:
            return out[-1]
        time.sleep(0.1)
    raise SystemExit("no window found")


def xdo(*args):
    subprocess.run(["xdotool"] + [str(a) for a in args], check=True)


def drag(win, points, step_s=1 / 60):
    """A mouse drag through POINTS (view pixels: the window is the view's size), one move a frame."""
    x, y = points[0]
    xdo("mousemove", "--window", win, x, y)
    time.sleep(0.05)
    xdo("mousedown", 1)
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        for i in range(1, 7):
            xdo("mousemove", "--window", win, ax + (bx - ax) * i // 6, ay + (by - ay) * i // 6)
            time.sleep(step_s)
    xdo("mouseup", 1)


def tap(win, x, y):
    """A click at view point (X, Y); when the button went down."""
    xdo("mousemove", "--window", win, x, y)
    time.sleep(0.05)
    at = time.monotonic()
    xdo("click", 1)
    return at


def rate(presents, start, end):
    return sum(1 for t in presents if start <= t < end) / (end - start)


def idle(a, scene):
    scenes = scenes_starting_in(a.scenes, scene)
    g = Game(a.build, scenes)
    try:
        g.wait_first()
        time.sleep(a.settle)
        c0, t0 = cpu_seconds(g.proc.pid), time.monotonic()
        time.sleep(a.seconds)
        c1, t1 = cpu_seconds(g.proc.pid), time.monotonic()
        p = rate(g.presents(), t0, t1)
    finally:
        g.stop()
        shutil.rmtree(scenes)
    print(f"{scene} idle: {p:.2f} presents/s, {(c1 - c0) / (t1 - t0):.4f} CPU-s/wall-s over {t1 - t0:.1f} s")


def house_window(a):
    scenes = scenes_starting_in(a.scenes, "house")
    g = Game(a.build, scenes)
    g.wait_first()
    win = window_id(g.proc.pid)
    time.sleep(a.settle)
    return g, win, scenes


def steady_interval(presents, start, end):
    gaps = [b - a for a, b in zip(presents, presents[1:]) if start <= a < end]
    return statistics.median(gaps) if gaps else float("nan")


def fall(a):
    g, win, scenes = house_window(a)
    try:
        tap(win, 50, 150)  # the boys' list
        time.sleep(1.5)
        # Boy1 out of the list, carried up and let go high above the sofa.
        drag(win, [(176, 168), (300, 140), (450, 110), (600, 90)])
        released = time.monotonic()
        time.sleep(2)
        p = g.presents()
        falling = rate(p, released, released + 0.5)
        after = rate(p, released + 1.5, released + 2)
    finally:
        g.stop()
        shutil.rmtree(scenes)
    print(f"fall: {falling:.1f} presents/s in the half second after the release; "
          f"{after:.1f}/s once he sits")


def door(a):
    g, win, scenes = house_window(a)
    try:
        # The house moving: a boy carried about, for the scene's steady frame.
        tap(win, 50, 150)
        time.sleep(1.0)
        t0 = time.monotonic()
        drag(win, [(176, 168), (400, 300), (700, 300), (400, 300)])
        t1 = time.monotonic()
        time.sleep(2)
        tap(win, 1228, 124)  # the map
        time.sleep(1.5)
        tapped = tap(win, a.door_x, a.door_y)
        time.sleep(2.5)
        p = g.presents()
    finally:
        g.stop()
        shutil.rmtree(scenes)
    steady = steady_interval(p, t0 + 0.2, t1)
    after = [t for t in p if tapped <= t < tapped + 1]
    gaps = [(x - tapped, b - x) for x, b in zip(after, after[1:])]
    first_after = after[0] - tapped if after else float("nan")
    longest = max((g for _, g in gaps), default=float("nan"))
    print(f"door {a.door}: steady {steady * 1000:.1f} ms; tap to the next present {first_after * 1000:.1f} ms; "
          f"the second after the tap: {len(after)} presents, longest interval {longest * 1000:.1f} ms")
    if a.verbose:
        print("  presents after the tap (ms):", ", ".join(f"{(t - tapped) * 1000:.0f}" for t in p if t >= tapped))
        print("  intervals (at ms: ms):", ", ".join(f"{t * 1000:.0f}: {g * 1000:.1f}" for t, g in gaps))


def first(a):
    bare = os.path.join(a.build, "bench", "playtown_bare_window")
    game, plain = [], []
    for _ in range(a.runs):
        for out, program in ((game, None), (plain, bare)):
            g = Game(a.build, program=program)
            try:
                out.append(g.wait_first())
            finally:
                g.stop()
    mg, mb = statistics.median(game), statistics.median(plain)
    print(f"first present: game {mg * 1000:.0f} ms (runs {', '.join(f'{x * 1000:.0f}' for x in game)}), "
          f"bare SDL window {mb * 1000:.0f} ms ({', '.join(f'{x * 1000:.0f}' for x in plain)}): {mg / mb:.2f}x")


GODOT_SCENE = """[gd_scene format=2]

[node name="Main" type="Node2D"]

[node name="pic" type="ColorRect" parent="."]
margin_right = 300.0
margin_bottom = 200.0
color = Color( 0.9, 0.6, 0.3, 1 )
"""


def godot(a):
    for low in (False, True):
        project = tempfile.mkdtemp(prefix="probe-godot-")
        with open(os.path.join(project, "Main.tscn"), "w") as f:
            f.write(GODOT_SCENE)
        with open(os.path.join(project, "project.godot"), "w") as f:
            f.write('config_version=4\n\n[application]\nrun/main_scene="res://Main.tscn"\n'
                    f'run/low_processor_mode={"true" if low else "false"}\n\n[display]\n'
                    'window/size/width=1280\nwindow/size/height=720\n')
        proc = subprocess.Popen(["godot3", "--path", project, "--audio-driver", "Dummy"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            time.sleep(a.settle)
            c0, t0 = cpu_seconds(proc.pid), time.monotonic()
            time.sleep(a.seconds)
            c1, t1 = cpu_seconds(proc.pid), time.monotonic()
        finally:
            proc.terminate()
            proc.wait()
            shutil.rmtree(project)
        print(f"godot3 idle, low_processor_mode={low}: {(c1 - c0) / (t1 - t0):.4f} CPU-s/wall-s")


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("build")
    ap.add_argument("what", choices=["idle", "fall", "door", "first", "godot"])
    ap.add_argument("scene", nargs="?", default="house")
    ap.add_argument("--settle", type=float, default=15)
    ap.add_argument("--for", dest="seconds", type=float, default=20)
    ap.add_argument("--runs", type=int, default=7)
    ap.add_argument("--door", default="640,360", help="view point of the location tapped on the map")
    ap.add_argument("--verbose", action="store_true")
    ap.add_argument("--game", help="the game's program (default: BUILD/playtown), e.g. an older build")
    ap.add_argument("--scenes", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scenes"))
    a = ap.parse_args()
    a.build = os.path.abspath(a.build)
    a.scenes = os.path.abspath(a.scenes)
    Game.game = os.path.abspath(a.game) if a.game else None
    a.door_x, a.door_y = (int(v) for v in a.door.split(","))
    if "DISPLAY" not in os.environ:
        sys.exit("no X display: run under xvfb-run")
    {"idle": lambda: idle(a, a.scene), "fall": lambda: fall(a), "door": lambda: door(a),
     "first": lambda: first(a), "godot": lambda: godot(a)}[a.what]()


if __name__ == "__main__":
    main()
