#!/usr/bin/env python3
"""Command-line behaviour of zemra-puzzle: exit statuses, the one-line
errors with the usage, and the exact JSON of the seed-1 4x4 puzzle.

    tool_cli_test.py TOOL
"""
import re
import sys

from cli_support import Checks, check_usage_errors, run

FIXTURE = (
    '{"size":4,"seed":1,"solution":[[1,4,3,2],[2,1,4,3],[4,3,2,1],[3,2,1,4]],"cages":['
    '{"id":0,"kind":"MultiplicationCage","total":8,"cells":[0,4,8]},'
    '{"id":1,"kind":"AdditionCage","total":11,"cells":[1,2,6]},'
    '{"id":2,"kind":"AdditionCage","total":6,"cells":[3,7,11]},'
    '{"id":3,"kind":"DivisionCage","total":3,"cells":[5,9]},'
    '{"id":4,"kind":"UnitCage","total":2,"cells":[10]},'
    '{"id":5,"kind":"AdditionCage","total":6,"cells":[12,13,14]},'
    '{"id":6,"kind":"UnitCage","total":4,"cells":[15]}],"draws":48}'
)

# (arguments, message expected on the first stderr line)
BAD_ARGUMENTS = [
    ([], "no command given"),
    (["bogus"], "unknown command 'bogus'"),
    (["--frob"], "unknown option '--frob'"),
    (["show", "3", "1"], "size must be 4 to 9, not '3'"),
    (["show", "10", "1"], "size must be 4 to 9, not '10'"),
    (["json", "four", "1"], "size must be 4 to 9, not 'four'"),
    (["json", "4", "x"], "seed must be a 32-bit integer"),
    (["json", "4", "1.5"], "seed must be a 32-bit integer"),
    (["json", "4", "4294967296"], "seed must be a 32-bit integer"),
    (["json", "4", "-2147483649"], "seed must be a 32-bit integer"),
    (["json", "4", "+-1"], "seed must be a 32-bit integer"),
    (["json", "4", ""], "seed must be a 32-bit integer"),
    (["json", "4"], "missing arguments"),
    (["json", "4", "1", "2"], "unexpected argument '2'"),
    (["json", "4", "1", "--bogus"], "unknown option '--bogus'"),
    (["json", "4", "--seeds", "1"], "missing arguments"),
    (["json", "4", "--seeds", "5", "1"], "FROM must not be greater than TO"),
    (["json", "4", "--seeds", "1", "x"], "seed must be a 32-bit integer"),
    (["show", "4", "1", "--mod"], "unknown option '--mod'"),
    (["show", "4"], "missing arguments"),
]


COMMANDS = ("catalogue", "count", "grade", "json", "print", "save", "show", "solve")


def check_command_help(tool, top, check):
    """Each command's own --help, asked for anywhere on its line: status 0,
    its synopses as the whole --help has them, and every option they name on
    a line of its own with a description."""
    listed = set(re.findall(r"^  zemra-puzzle ([a-z]+)\b", top, re.M))
    check(listed == set(COMMANDS), f"--help lists the commands {sorted(listed)}")
    for command in COMMANDS:
        synopses = re.findall(rf"^  zemra-puzzle ({command}\b.*)$", top, re.M)
        for args in ([command, "--help"], [command, "4", "-1", "-h"]):
            label = " ".join(args)
            r = run(tool, args)
            check(r.returncode == 0 and r.stderr == "" and r.stdout.startswith("usage:\n"),
                  f"{label}: status {r.returncode}, {r.stdout[:40]!r} {r.stderr!r}")
            for synopsis in synopses:
                check(f"  zemra-puzzle {synopsis}\n" in r.stdout, f"{label} lacks {synopsis!r}")
            others = [c for c in COMMANDS if c != command]
            check(not any(f"zemra-puzzle {c} " in r.stdout for c in others), f"{label} shows other commands")
            for option in sorted(set(re.findall(r"--[a-z][a-z-]*", " ".join(synopses)))):
                check(re.search(rf"^  {option}(?: \S+)?  +\S", r.stdout, re.M) is not None,
                      f"{label} does not describe {option}")


def main(argv):
    tool = argv[0]
    check = Checks()

    check_usage_errors(tool, BAD_ARGUMENTS, check)

    r = run(tool, ["--help"])
    check(r.returncode == 0 and r.stderr == "", f"--help: status {r.returncode}, stderr {r.stderr!r}")
    for synopsis in ("show SIZE SEED [--solution]", "json SIZE SEED [--mod]", "json SIZE --seeds FROM TO [--mod]"):
        check(f"zemra-puzzle {synopsis}" in r.stdout, f"--help lacks {synopsis!r}")
    check(run(tool, ["json", "--help"]).returncode == 0, "json --help: not status 0")
    check_command_help(tool, r.stdout, check)
    r = run(tool, ["--version"])
    check(r.returncode == 0 and re.fullmatch(r"zemra-puzzle \d+\.\d+\.\d+\n", r.stdout) is not None,
          f"--version: status {r.returncode}, output {r.stdout!r}")

    r = run(tool, ["json", "4", "1"])
    check(r.returncode == 0 and r.stdout == FIXTURE + "\n", f"json 4 1 gave {r.stdout!r}")
    r = run(tool, ["json", "4", "0"])
    check(r.stdout == FIXTURE.replace('"seed":1', '"seed":0') + "\n", "seed 0 is not the seed-1 puzzle")
    r = run(tool, ["json", "4", "+1"])
    check(r.stdout == FIXTURE + "\n", "+1 is not read as seed 1")
    wrapped, negative = run(tool, ["json", "7", "4294967295"]), run(tool, ["json", "7", "-1"])
    check(wrapped.returncode == 0 and wrapped.stdout == negative.stdout and '"seed":-1,' in wrapped.stdout,
          "4294967295 does not wrap to the seed -1")
    r = run(tool, ["json", "5", "--seeds", "-1", "1", "--mod"])
    lines = r.stdout.splitlines()
    check(r.returncode == 0 and len(lines) == 3 and all('"size":5' in line for line in lines),
          f"json --seeds -1 1 gave {len(lines)} lines")
    check(lines[:1] == [run(tool, ["json", "5", "-1", "--mod"]).stdout.rstrip("\n")],
          "a range line differs from the single-seed line")

    r = run(tool, ["show", "4", "1", "--solution"])
    check(r.returncode == 0, f"show --solution: status {r.returncode}")
    check("8 (\u00d7)" in r.stdout and "3 (\u00f7)" in r.stdout and "11 (+)" in r.stdout,
          "show lacks the clues")
    # Header, then per row a border line, the clue line and the value line.
    value_lines = r.stdout.splitlines()[1:][2::3]
    digits = ["".join(ch for ch in line if ch.isdigit()) for line in value_lines]
    check(digits == ["1432", "2143", "4321", "3214"], f"show --solution rows are {digits}")
    plain = run(tool, ["show", "4", "1"])
    check(plain.returncode == 0 and "11 (+)" in plain.stdout and "1432" not in plain.stdout.replace(" ", ""),
          "show without --solution shows the solution")
    # scripts/play passes a random unsigned 32-bit seed.
    check(run(tool, ["show", "6", "4294967295"]).returncode == 0, "show 6 4294967295 failed")

    return check.report("zemra-puzzle command line")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
