#!/usr/bin/env python3
"""zemra-puzzle grade: one JSON line per seed with the highest tier used,
the steps per tier and the part (1a or 1b in tier 1), the same line in a range as alone, search for every
puzzle with more than one solution, the progress bar, and the argument
errors.

    grade_cli_test.py TOOL
"""
import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cli_support import Checks, check_range_progress, check_usage_errors, run  # noqa: E402

LINE = re.compile(r'\{"size":(\d),"seed":(-?\d+),"tier":([0-5]),"steps":\[(\d+(?:,\d+){4})\],"part":"(1a|1b|[0-5])"\}')

# (arguments, message expected on the first stderr line)
BAD_ARGUMENTS = [
    (["grade"], "missing arguments"),
    (["grade", "3", "1"], "size must be 4 to 9, not '3'"),
    (["grade", "4"], "missing arguments"),
    (["grade", "4", "x"], "seed must be a 32-bit integer"),
    (["grade", "4", "1", "2"], "unexpected argument '2'"),
    (["grade", "4", "1", "--bogus"], "unknown option '--bogus'"),
    (["grade", "4", "--seeds", "1"], "missing arguments"),
    (["grade", "4", "--seeds", "5", "1"], "FROM must not be greater than TO"),
]


def parse(check, text, label):
    """The grades of the output lines; checks the exact form of each."""
    grades = []
    for line in text.splitlines():
        m = LINE.fullmatch(line)
        check(m is not None, f"{label}: malformed line {line!r}")
        if m:
            steps = [int(s) for s in m.group(4).split(",")]
            tier = int(m.group(3))
            highest = max((t + 1 for t, s in enumerate(steps) if s > 0), default=0)
            check(tier == highest, f"{label}: tier {tier} is not the highest tier with steps in {line!r}")
            part = m.group(5)
            check(part in (("1a", "1b") if tier == 1 else (str(tier),)), f"{label}: part {part} of tier {tier}")
            grades.append((int(m.group(1)), int(m.group(2)), tier, steps, part))
    return grades


def main(argv):
    tool = argv[0]
    check = Checks()

    check_usage_errors(tool, BAD_ARGUMENTS, check)
    r = run(tool, ["--help"])
    for synopsis in ("grade SIZE SEED", "grade SIZE --seeds FROM TO"):
        check(f"zemra-puzzle {synopsis}\n" in r.stdout, f"--help lacks {synopsis!r}")
    # grade --help says what each tier of the JSON lines means.
    r = run(tool, ["grade", "--help"])
    text = " ".join(r.stdout.split())
    for tier in ("1 cage combinations and singles", "2 cages against lines, pairs and triples",
                 "3 line totals and larger subsets", "4 short chains", "5 search"):
        check(r.returncode == 0 and tier in text, f"grade --help does not explain the tier {tier!r}")
    for part in ('"part" splits tier 1 in two', "1a needs only singles and the digits each cage can hold",
                 "1b also which cell of a cage takes which digit"):
        check(part in text, f"grade --help does not explain the part {part!r}")

    single = run(tool, ["grade", "9", "123"])
    grades = parse(check, single.stdout, "grade 9 123")
    check(single.returncode == 0 and single.stderr == "" and len(grades) == 1 and grades[0][:2] == (9, 123),
          f"grade 9 123 gave {single.returncode} {single.stdout!r} {single.stderr!r}")
    check(run(tool, ["grade", "9", "123"]).stdout == single.stdout, "two runs grade 9 123 differently")
    check(run(tool, ["grade", "9", "4294967295"]).stdout == run(tool, ["grade", "9", "-1"]).stdout,
          "4294967295 is not graded as the seed -1")

    # Seeds 2k and 2k + 1 name the same puzzle; a puzzle with two solutions
    # cannot be finished without search.
    r = run(tool, ["grade", "6", "--seeds", "0", "59"])
    ranged = parse(check, r.stdout, "grade 6 --seeds 0 59")
    check(r.returncode == 0 and [g[1] for g in ranged] == list(range(60)), "grade --seeds 0 59: not one line a seed")
    check(r.stdout.splitlines()[7] == run(tool, ["grade", "6", "7"]).stdout.rstrip("\n"),
          "a range line differs from the single-seed line")
    for even, odd in zip(ranged[0::2], ranged[1::2]):
        check(even[2:] == odd[2:], f"seeds {even[1]} and {odd[1]} grade differently")
    counts = [json.loads(line) for line in run(tool, ["count", "6", "--seeds", "0", "59"]).stdout.splitlines()]
    check(len(counts) == len(ranged), "count --seeds 0 59 did not give one line a seed")
    for grade, count in zip(ranged, counts):
        if count["solutions"] > 1:
            check(grade[2] == 5, f"seed {grade[1]} has {count['solutions']} solutions but grades tier {grade[2]}")
    check(any(c["solutions"] > 1 for c in counts) and any(c["solutions"] == 1 for c in counts),
          "seeds 0..59 of 6x6 no longer hold both unique and ambiguous puzzles")

    # Tier 1 comes in both parts among the first seeds of 4x4.
    parts = {g[4] for g in parse(check, run(tool, ["grade", "4", "--seeds", "0", "59"]).stdout, "grade 4")}
    check({"1a", "1b"} <= parts, f"grade 4 --seeds 0 59 gave the parts {sorted(parts)}")

    check_range_progress(tool, "grade", check)

    return check.report("zemra-puzzle grade")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
