#!/usr/bin/env python3
"""zemra-puzzle catalogue: argument errors, the files it writes (format,
counts, seeds, order), byte-for-byte reproducibility, the progress bar on a
terminal only, refusal of an unwritable folder; or, with --rebuild, that
it writes the shipped seed resources of the sizes given byte for byte.

    catalogue_cli_test.py TOOL RESOURCE_DIR
    catalogue_cli_test.py TOOL RESOURCE_DIR --rebuild SIZE...
"""
import os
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


def rebuild(tool, shipped, sizes):
    """The shipped resources are what the documented commands write."""
    check = Checks()
    with tempfile.TemporaryDirectory() as tmp:
        for size in sizes:
            r = run(tool, ["catalogue", str(size), "--main", "92", "--bonus", "28", "--out", tmp])
            for name in (f"{size}x{size}seeds.txt", f"{size}x{size}seeds_bonus_2019.txt"):
                if r.returncode != 0 or read(os.path.join(tmp, name)) != read(os.path.join(shipped, name)):
                    check.fail(f"{name} differs from what catalogue {size} --main 92 --bonus 28 writes")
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
        args = ["catalogue", "6", "--main", "20", "--bonus", "9", "--from", "1001"]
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
        for name, entries in (("main", main_list), ("bonus", bonus_list)):
            digits = [d for _, d in entries]
            check(digits == sorted(digits, reverse=True), f"{name}: digits not highest first: {digits}")
            check(set(digits) == set(range(1, 10)), f"{name}: digits do not run from 9 to 1: {digits}")
        seeds = [s for s, _ in main_list + bonus_list]
        check(min(seeds) >= 1001, f"a seed below --from: {min(seeds)}")
        check(len({s >> 1 for s in seeds}) == len(seeds), "two seeds of one pair 2k, 2k + 1")
        for seed in seeds[:5]:
            check(len(counter.count_solutions(6, gen.build(6, seed, False)["cages"])) == 1,
                  f"6x6 seed {seed} has not exactly one solution")

        # Seed 12 of size 4 has two solutions: the tool skips it and the
        # independent counter sees both.
        check(len(counter.count_solutions(4, gen.build(4, 12, False)["cages"])) == 2,
              "the independent counter misses the second solution of 4x4 seed 12")
        r = run(tool, ["catalogue", "4", "--main", "1", "--bonus", "0", "--from", "12", "--out", one])
        first = lines_of(read(os.path.join(one, "4x4seeds.txt")))
        check(r.returncode == 0 and first == [(14, 9)] and read(os.path.join(one, "4x4seeds_bonus_2019.txt")) == b"",
              f"catalogue 4 --from 12: {first}")

        # A progress bar on a terminal.
        proc, shown = run_with_terminal_stderr(
            [tool, "catalogue", "5", "--main", "5", "--bonus", "2", "--out", one])
        check(proc.returncode == 0 and b"\r5x5seeds [" in shown and b"5/5 puzzles" in shown and b"2/2 puzzles" in shown,
              f"no progress bar on a terminal: {shown[-200:]!r}")

        missing = os.path.join(tmp, "missing")
        r = run(tool, ["catalogue", "4", "--main", "2", "--bonus", "1", "--out", missing])
        check(r.returncode == 1 and "cannot write" in r.stderr and not os.path.exists(missing),
              f"unwritable folder: status {r.returncode}, {r.stderr!r}")

    return check.report("zemra-puzzle catalogue")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
