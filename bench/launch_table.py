#!/usr/bin/env python3
"""Launch figures of builds side by side, interleaved round by round on one display, each
as min / median / max and as a ratio to a window that links Qt alone (qt_floor_window).

  bench/launch_table.py [--rounds N] BUILD [BUILD ...]

Each BUILD is a build folder made with -DUTA_BENCH=ON (its skeleton/, uta-garuta and
bench/); the floor is taken from the first. Needs DISPLAY (run under xvfb-run). Figures:
launch to first paint (wall) and the CPU it took, as whole processes; the resident set
3 s after launch; the resident set after one match (launch_figures match); the music's
first sound after the first paint on SDL's disk driver, on a first run and with a saved
settings file (launch_figures first-sound)."""
import argparse, os, resource, shutil, signal, statistics, subprocess, sys, tempfile, time


def run_timed(cmd, cwd, env):
    start = time.perf_counter()
    p = subprocess.Popen(cmd, cwd=cwd, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(p.pid, 0)
    wall = time.perf_counter() - start
    p.returncode = os.waitstatus_to_exitcode(status)
    out = p.stdout.read().decode(errors="replace")
    return wall * 1000, (usage.ru_utime + usage.ru_stime) * 1000, out


def resident_after(cmd, cwd, env, seconds):
    p = subprocess.Popen(cmd, cwd=cwd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(seconds)
    kb = 0
    with open(f"/proc/{p.pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                kb = int(line.split()[1])
    p.send_signal(signal.SIGKILL)
    p.wait()
    return kb / 1024


def settings(folder, present, size=3):
    """Writes the options as the game saves them (line 11 the screen size), or removes the
    file when not `present`."""
    path = os.path.join(folder, "Data", "ﾊﾟﾗﾒｰﾀ.dat")
    if not present:
        if os.path.exists(path):
            os.remove(path)
        return
    lines = ["1", "3", "1", "1", "1", "-1", "ＤＦ行書体", "12", "", "", str(size),
             "]:\\[;czxs ", "1", "業平", "小町", "0"]
    with open(path, "wb") as f:
        f.write("".join(l + "\r\n" for l in lines).encode("shift_jis"))


def row(name, values, floor=None):
    v = sorted(values)
    text = f"{name:<34} {v[0]:8.1f} {statistics.median(v):8.1f} {v[-1]:8.1f}"
    if floor:
        text += f"   x{statistics.median(v) / statistics.median(floor):.2f}"
    print(text)


def main():
    a = argparse.ArgumentParser()
    a.add_argument("--rounds", type=int, default=11)
    a.add_argument("builds", nargs="+")
    args = a.parse_args()
    builds = [os.path.abspath(b) for b in args.builds]
    floor = os.path.join(builds[0], "bench", "qt_floor_window")
    env = dict(os.environ, SDL_AUDIODRIVER="disk", QT_QPA_PLATFORM="xcb")
    work = tempfile.mkdtemp(prefix="launch-table-")
    plays = {}
    for b in builds:
        plays[b] = os.path.join(work, str(len(plays)))
        shutil.copytree(os.path.join(b, "skeleton"), plays[b])
    env["SDL_DISKAUDIOFILE"] = os.path.join(work, "disk.raw")
    fig = {k: {b: [] for b in ["floor"] + builds} for k in ["paint", "cpu", "rss3", "match", "music1", "music2"]}
    for r in range(args.rounds):
        for b in ["floor"] + builds:
            cwd = plays.get(b, work)
            if b != "floor":
                settings(cwd, True)
            cmd = [floor] if b == "floor" else [os.path.join(b, "bench", "launch_first_paint")]
            wall, cpu, _ = run_timed(cmd, cwd, env)
            fig["paint"][b].append(wall)
            fig["cpu"][b].append(cpu)
    for r in range(max(3, args.rounds // 2)):
        for b in ["floor"] + builds:
            cwd = plays.get(b, work)
            cmd = [floor, "--stay"] if b == "floor" else [os.path.join(b, "uta-garuta")]
            fig["rss3"][b].append(resident_after(cmd, cwd, env, 3.0))
            if b == "floor":
                continue
            _, _, out = run_timed([os.path.join(b, "bench", "launch_figures"), "match"], cwd, env)
            for line in out.splitlines():
                if line.startswith("resident_after_match_MB"):
                    fig["match"][b].append(float(line.split()[1]))
            for key, present in (("music1", False), ("music2", True)):
                settings(cwd, present)
                _, _, out = run_timed([os.path.join(b, "bench", "launch_figures"), "first-sound"], cwd, env)
                ms = [float(l.split()[1]) for l in out.splitlines() if l.startswith("first_sound_ms")]
                fig[key][b].append(ms[0] if ms else 3000.0)
    names = {"paint": "launch -> first paint, ms", "cpu": "CPU to first paint, ms",
             "rss3": "resident set at 3 s, MB", "match": "resident set after a match, MB",
             "music1": "music after first paint, first run, ms",
             "music2": "music after first paint, saved settings, ms"}
    print(f"{'':<34} {'min':>8} {'median':>8} {'max':>8}   ratio to the floor")
    for k, name in names.items():
        print(name)
        for b in ["floor"] + builds:
            if not fig[k][b]:
                continue
            base = fig[k]["floor"] if k in ("paint", "cpu", "rss3") else (fig["rss3"]["floor"] if k == "match" else None)
            row("  " + ("Qt floor window" if b == "floor" else os.path.relpath(b)), fig[k][b], base)
    shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
