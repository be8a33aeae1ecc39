#!/usr/bin/env python3
"""Screenshots of a build at the three screen sizes, for comparing two builds byte by byte.

  bench/launch_shots.py BUILD DIR

Runs `launch_figures shots` of BUILD (made with -DUTA_BENCH=ON) from a fresh copy of its
skeleton, once per screen size (a saved settings file naming the size), and leaves
DIR/size1 .. DIR/size3, each with the first paint, the dealt board, the results screen, the
instructions and the keys tab. Needs DISPLAY (run under xvfb-run); the real window is used
(QT_QPA_PLATFORM=xcb) with SDL's dummy audio driver. Then `cmp` or `diff -r` two DIRs."""
import os, shutil, subprocess, sys, tempfile

from launch_table import settings  # the saved options, beside this script


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    build, out = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    env = dict(os.environ, SDL_AUDIODRIVER="dummy", QT_QPA_PLATFORM="xcb")
    work = tempfile.mkdtemp(prefix="launch-shots-")
    try:
        for size in (1, 2, 3):
            play = os.path.join(work, str(size))
            shutil.copytree(os.path.join(build, "skeleton"), play)
            settings(play, True, size)
            folder = os.path.join(out, f"size{size}")
            os.makedirs(folder, exist_ok=True)
            subprocess.run([os.path.join(build, "bench", "launch_figures"), "shots", folder],
                           cwd=play, env=env, check=True, timeout=60)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
