"""Shared pieces of the zemra-puzzle command-line checks."""
import os
import pty
import re
import subprocess


def run(tool, args, **kw):
    """Runs the tool and returns the finished process with text output."""
    return subprocess.run([tool] + args, capture_output=True, text=True, encoding="utf-8", check=False, **kw)


def help_pointer(tool, args):
    """The line after a usage error: the help of the command the arguments
    start with, else the program's help."""
    commands = re.findall(r"^\s*zemra-puzzle ([a-z]+)\b", run(tool, ["--help"]).stdout, re.M)
    if args and args[0] in commands:
        return f"Run 'zemra-puzzle {args[0]} --help' for its arguments."
    return "Run 'zemra-puzzle --help' for the commands."


def check_usage_errors(tool, table, check):
    """Each (args, message) of the table must exit with status 2, write
    nothing to stdout, name the error on stderr's first line and follow it
    with one line that points to the help (not the whole usage)."""
    for args, message in table:
        r = run(tool, args)
        lines = r.stderr.splitlines()
        label = " ".join(args) or "(no arguments)"
        check(r.returncode == 2, f"{label}: exit status {r.returncode}, expected 2")
        check(r.stdout == "", f"{label}: wrote to stdout")
        check(len(lines) >= 1 and lines[0].startswith("zemra-puzzle: ") and message in lines[0],
              f"{label}: first stderr line {lines[:1]}, expected one containing {message!r}")
        pointer = help_pointer(tool, args)
        check(lines[1:] == [pointer], f"{label}: after the error {lines[1:]}, expected only {pointer!r}")


def run_with_terminal_stderr(command, stdout=subprocess.DEVNULL):
    """Runs a command whose stderr is a terminal; returns the process (after
    it ended) and all it wrote to that terminal, as bytes."""
    leader, follower = pty.openpty()
    proc = subprocess.Popen(command, stdout=stdout, stderr=follower)
    os.close(follower)
    shown = b""
    while True:
        try:
            chunk = os.read(leader, 4096)
        except OSError:
            break
        if not chunk:
            break
        shown += chunk
    os.close(leader)
    proc.wait()
    return proc, shown


def check_range_progress(tool, command, check):
    """`command 5 --seeds 1 20` with stderr on a terminal: status 0, the
    command's bar up to "20/20 seeds", and on stdout the same twenty lines
    as without a terminal."""
    args = [command, "5", "--seeds", "1", "20"]
    proc, shown = run_with_terminal_stderr([tool] + args, stdout=subprocess.PIPE)
    out = proc.stdout.read().decode()
    check(proc.returncode == 0 and f"\r{command} [".encode() in shown and b"20/20 seeds" in shown,
          f"no progress bar: {shown[-200:]!r}")
    check(out == run(tool, args).stdout and len(out.splitlines()) == 20, "the output under a progress bar differs")


class Checks:
    """Collects the checks that failed. Call it with a condition and what it
    means; report() prints the failures and gives the exit status."""

    def __init__(self):
        self.failures = []

    def __call__(self, condition, what):
        if not condition:
            self.failures.append(what)

    def fail(self, what):
        self.failures.append(what)

    def report(self, title):
        for failure in self.failures:
            print("FAIL:", failure)
        print(f"{'FAILED' if self.failures else 'ok'}: {title} ({len(self.failures)} problems)")
        return 1 if self.failures else 0
