#!/usr/bin/env python3
"""Runs the side-by-side cases of peer.py (the same scene for playtown and for Godot 3) in one
run and prints a Markdown table of medians and ratios (playtown / Godot).

  python3 bench/peer_compare.py PEER_PY BUILD_DIR [--runs 5] [--cores 6] [--cases 600:60,20000:60]

PEER_PY is peer.py (it writes the two projects); BUILD_DIR holds `playtown` and
`bench/playtown_bench`. Both programs run pinned to the same cores with `taskset`, alternating,
RUNS times each; peak memory comes from /usr/bin/time, wall time from the clock around it. The 300 frames alone are
Godot's own count ("300 frames us=") and playtown's BM_PeerFrames benchmark over the same scene.
"""
import argparse
import os
import re
import statistics
import subprocess
import tempfile
import time


def timed(cmd, cwd, env=None):
    """Wall seconds, peak KB and standard output of CMD run under /usr/bin/time (whose own wall
    time has only hundredths of a second: the wall time is taken here instead)."""
    with tempfile.NamedTemporaryFile("r", suffix=".time") as t:
        start = time.perf_counter()
        out = subprocess.run(["/usr/bin/time", "-o", t.name, "-f", "%M"] + cmd, cwd=cwd, env=env,
                             capture_output=True, text=True, check=True)
        wall = time.perf_counter() - start
        kb = t.read().split()[-1]
        return wall, int(kb), out.stdout + out.stderr


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("peer")
    ap.add_argument("build")
    ap.add_argument("--runs", type=int, default=5)
    ap.add_argument("--cores", default="6")
    ap.add_argument("--cases", default="600:60,600:600,6000:600,20000:60")
    a = ap.parse_args()
    pin = ["taskset", "-c", a.cores]
    playtown = os.path.abspath(os.path.join(a.build, "playtown"))
    bench = os.path.abspath(os.path.join(a.build, "bench", "playtown_bench"))
    print("| case (objects, boxes) | wall: playtown / Godot | memory: playtown / Godot | "
          "300 frames: playtown / Godot |")
    print("|---|---|---|---|")
    for case in a.cases.split(","):
        n, k = case.split(":")
        out = tempfile.mkdtemp(prefix=f"peer-{n}-{k}-")
        subprocess.run(["python3", a.peer, out, n, k], check=True, capture_output=True)
        g_wall, g_mem, g_frames, p_wall, p_mem = [], [], [], [], []
        for _ in range(a.runs):
            w, m, text = timed(pin + ["godot3-server", "--path", "godot", "--fixed-fps", "60",
                                      "--audio-driver", "Dummy"], out)
            g_wall.append(w)
            g_mem.append(m)
            g_frames.append(int(re.search(r"300 frames us=(\d+)", text).group(1)) / 1e3)
            w, m, _ = timed(pin + [playtown, "--headless", "--scenes", "playtown/scenes", "--script",
                                   "playtown/run.pts"], out)
            p_wall.append(w)
            p_mem.append(m)
        env = dict(os.environ, PLAYTOWN_PEER_SCENES=os.path.join(out, "playtown", "scenes"))
        _, _, text = timed(pin + [bench, "--benchmark_filter=BM_PeerFrames", "--benchmark_repetitions=3",
                                  "--benchmark_report_aggregates_only=true"], out, env)
        p_frames = float(re.search(r"BM_PeerFrames_median\s+([\d.]+) ms", text).group(1))
        gw, gm, gf = (statistics.median(x) for x in (g_wall, g_mem, g_frames))
        pw, pm = statistics.median(p_wall), statistics.median(p_mem)
        print(f"| ({n}, {k}) | {pw / gw:.2f}x ({pw:.3f} / {gw:.3f} s) | {pm / gm:.2f}x "
              f"({pm / 1024:.0f} / {gm / 1024:.0f} MB) | {p_frames / gf:.3f}x ({p_frames:.1f} / {gf:.1f} ms) |")


if __name__ == "__main__":
    main()
