#!/usr/bin/env python3
"""zemra-puzzle catalogue: argument errors, the files it writes (format,
counts, seeds, order), the ladder it picks from a small pool (tiers, steps,
digits, the share of each tier), the gentle start (levels 1-10 from part 1a
of tier 1, fewest steps first), byte-for-byte reproducibility, the
progress bar on a terminal only, refusal of an unwritable folder; or, with
--rebuild, that it writes the shipped seed resources of the sizes given
byte for byte.

    catalogue_cli_test.py TOOL RESOURCE_DIR
    catalogue_cli_test.py TOOL RESOURCE_DIR --rebuild SIZE...
"""
import json
import os
import re
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import independent_counter as counter  # noqa: E402
import independent_generator as gen  # noqa: E402
from cli_support import Checks, check_usage_errors, run, run_with_terminal_stderr  # noqa: E402

BAD_ARGUMENTS = [
    (["catalogue"], "catalogue: missing arguments"),
    (["catalogue", "3"], "size must be 4 to 9"),
    (["catalogue", "4", "5"], "unexpected argument '5'"),
    (["catalogue", "4", "--main"], "--main needs a value"),
    (["catalogue", "4", "--main", "0"], "--main must be an integer from 1"),
    (["catalogue", "4", "--main", "x"], "--main must be an integer"),
    (["catalogue", "4", "--bonus", "-1"], "--bonus must be an integer from 0"),
    (["catalogue", "4", "--from", "9"], "--from must be an integer from 10 to 2147483647"),
    (["catalogue", "4", "--from", "2147483648"], "--from must be an integer from 10 to 2147483647"),
    (["catalogue", "4", "--main", "3", "--main", "4"], "--main given twice"),
    (["catalogue", "4", "--pool", "119"], "--pool must be an integer from 120"),
    (["catalogue", "4", "--main", "20", "--bonus", "9", "--pool", "28"], "--pool must be an integer from 29"),
    (["catalogue", "4", "--out", ""], "--out needs a folder"),
    (["catalogue", "4", "--fast"], "unknown option '--fast'"),
]



def read(path):
    with open(path, "rb") as f:
        return f.read()


def lines_of(data):
    text = data.decode("ascii")
    assert text == "" or text.endswith("\n"), "the text does not end with a line feed"
    return [tuple(int(x) for x in line.split(" ")) for line in text.splitlines()]


# Each size's target share of each tier, in percent (as the README lists them).
SHARES = {4: [55, 30, 10, 5, 0], 5: [40, 30, 15, 15, 0], 6: [30, 30, 20, 15, 5],
          7: [25, 25, 25, 15, 10], 8: [20, 25, 25, 18, 12], 9: [15, 20, 25, 25, 15]}


def check_ladder(check, size, stdout, main_list, bonus_list):
    """The --ladder lines against the files, and the ladder's properties."""
    lines = stdout.splitlines()
    ladder = [json.loads(line) for line in lines if line.startswith("{")]
    levels = len(main_list) + len(bonus_list)
    check([e["level"] for e in ladder] == list(range(1, levels + 1)), f"ladder levels: {len(ladder)} lines")
    check([(e["seed"], e["digit"]) for e in ladder] == main_list + bonus_list,
          "the ladder lines are not the main list followed by the bonus list")
    if len(ladder) != levels:
        return
    check(ladder[0]["tier"] == 1 and ladder[0]["steps"][1:] == [0, 0, 0, 0], f"level 1: {ladder[0]}")
    for before, after in zip(ladder, ladder[1:]):
        check(before["tier"] <= after["tier"], f"tier falls at level {after['level']}")
        if before["tier"] == after["tier"]:
            t = after["tier"] - 1
            check((before["steps"][t], sum(before["steps"])) <= (after["steps"][t], sum(after["steps"])),
                  f"steps fall within tier {after['tier']} at level {after['level']}")
        check(before["digit"] >= after["digit"], f"digit rises at level {after['level']}")
    check(ladder[0]["digit"] == 9 and ladder[-1]["digit"] == 1, "digits do not run from 9 to 1")
    # "tier T: levels A-B, C of D in the pool" (or "level A", "no levels").
    summary = {}
    for line in lines:
        m = re.fullmatch(r"tier (\d): (?:levels? (\d+)(?:-(\d+))?|no levels), (\d+) of (\d+) in the pool", line)
        if m:
            summary[int(m[1])] = (int(m[4]), int(m[5]))
    check(sorted(summary) == [1, 2, 3, 4, 5], f"tier summary lines: {sorted(summary)}")
    offered_tiers = [t for t, (_, offered) in summary.items() if offered > 0 and SHARES[size][t - 1] > 0]
    if offered_tiers:
        check(ladder[-1]["tier"] == max(offered_tiers),
              f"the top level is tier {ladder[-1]['tier']}, the pool offers tier {max(offered_tiers)}")
    for tier, (count, offered) in summary.items():
        check(count == sum(1 for e in ladder if e["tier"] == tier), f"tier {tier}: the summary miscounts")
        check(count <= offered, f"tier {tier}: {count} levels from {offered} puzzles")
        # A tier below its share must have run out of puzzles.
        quota = SHARES[size][tier - 1] * levels // 100
        check(count >= min(offered, quota - 1), f"tier {tier}: {count} levels for a share of {quota}, {offered} offered")


def check_gentle_start(check, tool, tmp):
    """Levels 1-10 are the pool's ten part-1a puzzles of tier 1 with the
    fewest steps; the rest of tier 1 follows from level 10's steps on."""
    r = run(tool, ["catalogue", "5", "--main", "40", "--bonus", "0", "--pool", "300", "--ladder", "--out", tmp])
    ladder = [json.loads(line) for line in r.stdout.splitlines() if line.startswith("{")]
    last = re.search(r"from seeds 10 to (\d+),", r.stdout)
    check(r.returncode == 0 and len(ladder) == 40 and last is not None, f"catalogue 5 --main 40: {r.stderr}")
    if len(ladder) != 40 or last is None:
        return
    parts = re.search(r"^tier 1a: (\d+) levels?, (\d+) in the pool\ntier 1b: (\d+) levels?, (\d+) in the pool$",
                      r.stdout, re.M)
    tier_one = [e for e in ladder if e["tier"] == 1]
    check(parts is not None and (int(parts[1]), int(parts[3])) ==
          tuple(sum(e["part"] == p for e in tier_one) for p in ("1a", "1b")),
          f"the tier 1a and 1b lines miscount the ladder: {r.stdout[-300:]!r}")
    check(len(tier_one) > 10, f"only {len(tier_one)} levels of tier 1")
    check(all(e["part"] == "1a" for e in ladder[:10]), f"levels 1-10: parts {[e['part'] for e in ladder[:10]]}")

    def measure(e):
        return (e["steps"][0], sum(e["steps"]))

    # The pool: one seed of each pair from 10 on, the puzzles with one solution.
    seeds = [str(s) for s in (10, int(last[1]))]
    grades = [json.loads(line) for line in run(tool, ["grade", "5", "--seeds", *seeds]).stdout.splitlines()]
    counts = [json.loads(line) for line in run(tool, ["count", "5", "--seeds", *seeds]).stdout.splitlines()]
    pool = [g for g, c in zip(grades, counts) if g["seed"] % 2 == 0 and c["solutions"] == 1 and c["complete"]]
    check(len(pool) == 300, f"the pool rebuilt from grade and count holds {len(pool)} puzzles")
    first = {e["seed"] for e in ladder[:10]}
    gentler = [g["seed"] for g in pool
               if g["part"] == "1a" and g["seed"] not in first and measure(g) < measure(ladder[9])]
    check(gentler == [], f"part-1a puzzles gentler than level 10 left out: {gentler}")
    check(all(measure(e) >= measure(ladder[9]) for e in tier_one[10:]), "tier 1 falls below level 10 after it")


def rebuild(tool, shipped, sizes):
    """The shipped resources are what the documented commands write."""
    check = Checks()
    with tempfile.TemporaryDirectory() as tmp:
        for size in sizes:
            r = run(tool, ["catalogue", str(size), "--main", "92", "--bonus", "28", "--pool", "5000", "--out", tmp])
            for name in (f"{size}x{size}seeds.txt", f"{size}x{size}seeds_bonus_2019.txt"):
                if r.returncode != 0 or read(os.path.join(tmp, name)) != read(os.path.join(shipped, name)):
                    check.fail(f"{name} differs from what catalogue {size} --main 92 --bonus 28 --pool 5000 writes")
    return check.report("shipped seed resources")


def main(argv):
    if len(argv) > 2 and argv[2] == "--rebuild":
        return rebuild(argv[0], argv[1], [int(a) for a in argv[3:]])
    tool = argv[0]
    check = Checks()

    check_usage_errors(tool, BAD_ARGUMENTS, check)

    with tempfile.TemporaryDirectory() as tmp:
        one, two = os.path.join(tmp, "one"), os.path.join(tmp, "two")
        os.mkdir(one)
        os.mkdir(two)
        args = ["catalogue", "6", "--main", "20", "--bonus", "9", "--pool", "150", "--from", "1001", "--ladder"]
        r1, r2 = run(tool, args + ["--out", one]), run(tool, args + ["--out", two])
        check(r1.returncode == 0 and r2.returncode == 0, f"catalogue 6: status {r1.returncode}: {r1.stderr}")
        check(r1.stderr == "", f"progress shown on a stderr that is no terminal: {r1.stderr!r}")
        check(sorted(os.listdir(one)) == ["6x6seeds.txt", "6x6seeds_bonus_2019.txt"],
              f"files written: {sorted(os.listdir(one))}")
        main_data = read(os.path.join(one, "6x6seeds.txt"))
        bonus_data = read(os.path.join(one, "6x6seeds_bonus_2019.txt"))
        check(main_data == read(os.path.join(two, "6x6seeds.txt")) and
              bonus_data == read(os.path.join(two, "6x6seeds_bonus_2019.txt")), "the same arguments gave other bytes")
        main_list, bonus_list = lines_of(main_data), lines_of(bonus_data)
        check(len(main_list) == 20 and len(bonus_list) == 9, f"{len(main_list)} main, {len(bonus_list)} bonus lines")
        check_ladder(check, 6, r1.stdout, main_list, bonus_list)
        check(f"{one}/6x6seeds.txt: levels 1-20, {one}/6x6seeds_bonus_2019.txt: levels 21-29; a pool of 150 puzzles"
              in r1.stdout, f"catalogue 6 does not say where it wrote: {r1.stdout[-400:]!r}")
        seeds = [s for s, _ in main_list + bonus_list]
        last = re.search(r"from seeds 1001 to (\d+),", r1.stdout)
        check(min(seeds) >= 1001 and last is not None and max(seeds) <= int(last[1]),
              f"a seed outside the seeds tried: {min(seeds)}..{max(seeds)}")
        check(len({s >> 1 for s in seeds}) == len(seeds), "two seeds of one pair 2k, 2k + 1")
        for seed in seeds[:5]:
            check(len(counter.count_solutions(6, gen.build(6, seed, False)["cages"])) == 1,
                  f"6x6 seed {seed} has not exactly one solution")

        # Seed 12 of size 4 has two solutions: the tool skips it and the
        # independent counter sees both. A pool as large as the ladder puts
        # every puzzle drawn on it, 14 among them.
        check(len(counter.count_solutions(4, gen.build(4, 12, False)["cages"])) == 2,
              "the independent counter misses the second solution of 4x4 seed 12")
        r = run(tool, ["catalogue", "4", "--main", "20", "--bonus", "0", "--pool", "20", "--from", "12", "--out", one])
        first = [s for s, _ in lines_of(read(os.path.join(one, "4x4seeds.txt")))]
        check(r.returncode == 0 and len(first) == 20 and 14 in first and 12 not in first and 13 not in first and
              read(os.path.join(one, "4x4seeds_bonus_2019.txt")) == b"", f"catalogue 4 --from 12: {first}")

        # A one-puzzle pool gives a ladder only when its puzzle is of tier 1;
        # otherwise the command fails and writes nothing. Most 9x9 puzzles
        # need more than tier 1, so a few first seeds show both outcomes.
        outcomes = set()
        for start in range(10, 42, 2):
            folder = os.path.join(tmp, f"single{start}")
            os.mkdir(folder)
            r = run(tool, ["catalogue", "9", "--main", "1", "--bonus", "0", "--pool", "1", "--from", str(start),
                           "--ladder", "--out", folder])
            if r.returncode == 0:
                level = [json.loads(line) for line in r.stdout.splitlines() if line.startswith("{")]
                check(len(level) == 1 and level[0]["tier"] == 1, f"9x9 --from {start}: a first level {level}")
                outcomes.add("ladder")
            else:
                check(r.returncode == 1 and "no tier-1 puzzle" in r.stderr and os.listdir(folder) == [],
                      f"9x9 --from {start}: status {r.returncode}, {r.stderr!r}, wrote {os.listdir(folder)}")
                outcomes.add("refused")
        check(outcomes == {"ladder", "refused"}, f"one-puzzle pools of 9x9 gave only {outcomes}")

        check_gentle_start(check, tool, one)

        # A progress bar on a terminal.
        proc, shown = run_with_terminal_stderr(
            [tool, "catalogue", "5", "--main", "5", "--bonus", "2", "--pool", "40", "--out", one])
        check(proc.returncode == 0 and b"\r5x5seeds [" in shown and b"40/40 puzzles" in shown,
              f"no progress bar on a terminal: {shown[-200:]!r}")

        missing = os.path.join(tmp, "missing")
        r = run(tool, ["catalogue", "4", "--main", "2", "--bonus", "1", "--pool", "10", "--out", missing])
        check(r.returncode == 1 and "cannot write" in r.stderr and not os.path.exists(missing),
              f"unwritable folder: status {r.returncode}, {r.stderr!r}")

    return check.report("zemra-puzzle catalogue")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
