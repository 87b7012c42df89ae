#!/usr/bin/env python3
"""The data folder's lock (zemra.lock) between the game, `save restore` and
`save dump`: while a game runs on a folder, a second game and a restore are
refused with one line and status 1 and a dump still reads; a kill lets go
of the folder; a dump beside restores in a loop (slowed by a preloaded
library that delays every sync) never reports damage and gives the old or
the new dump; and a dump changes no byte of any file in the folder, in a
settled folder, after a killed game, after a restore ended at each of its
fault points, and with a log left without its index.

    save_lock_test.py ZEMRA_PUZZLE ZEMRA SLOW_SYNC_MODULE
"""
import fcntl
import hashlib
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from cli_support import Checks, run
from save_cli_test import GOOD, nine_by_nine

FAULT_EXIT = 86  # StoreFaults::ExitCode
ROUNDS = 300


def other_dump():
    """A dump unlike GOOD in both lists: another player, a 9x9 saved game
    (its list spans more of the store's pages)."""
    doc = nine_by_nine()
    doc["PlayerData"]["Name"] = "Zoe"
    doc["PlayerData"]["LevelPointer"] = ["9"] * 6
    return doc


def writer_runs(folder):
    """Whether a writer holds the folder (the run range, byte 0 of its lock
    file). A POSIX record lock meets the open-file-description locks."""
    path = os.path.join(folder, "zemra.lock")
    if not os.path.exists(path):
        return False
    fd = os.open(path, os.O_RDONLY)
    try:
        fcntl.lockf(fd, fcntl.LOCK_SH | fcntl.LOCK_NB, 1, 0)
        return False
    except OSError:
        return True
    finally:
        os.close(fd)


def checksums(folder):
    sums = {}
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), "rb") as f:
            sums[name] = hashlib.sha256(f.read()).hexdigest()
    return sums


def main(argv):
    tool, game, slow_sync = argv[:3]
    check = Checks()
    env = dict(os.environ)
    env.pop("ZEMRA_FAULT_AT", None)
    env.pop("ZEMRA_FAULT_MODE", None)
    # A sanitized build wants its runtime loaded first.
    preload = {} if os.environ.get("ZEMRA_SANITIZED") else {"LD_PRELOAD": slow_sync}
    slowed = {"restore": dict(env, SLOW_SYNC_MS="4", **preload), "dump": dict(env, SLOW_READ_MS="8", **preload)}

    with tempfile.TemporaryDirectory() as tmp:
        files = {}
        for name, doc in (("good", GOOD), ("other", other_dump())):
            files[name] = os.path.join(tmp, name + ".json")
            with open(files[name], "w", encoding="utf-8") as f:
                json.dump(doc, f)

        def restore(name, folder, environment=None):
            return run(tool, ["save", "restore", files[name], "--data-dir", folder], env=environment or env)

        def dump(folder, environment=None):
            return run(tool, ["save", "dump", "--data-dir", folder], env=environment or env)

        def dump_changes_nothing(what, folder):
            before = checksums(folder)
            r = dump(folder)
            check(r.returncode == 0, f"{what}: dump status {r.returncode}, {r.stderr!r}")
            after = checksums(folder)
            check(after == before, f"{what}: the dump changed the folder: {before} -> {after}")

        # A game holds the folder for its whole run.
        data = os.path.join(tmp, "data")
        os.mkdir(data)
        check(restore("good", data).returncode == 0, "first restore failed")
        playing = subprocess.Popen([game, "--headless", "--frames", "100000000", "--size", "4", "--data-dir", data],
                                   env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 60
        while not writer_runs(data) and playing.poll() is None and time.monotonic() < deadline:
            time.sleep(0.02)
        check(writer_runs(data), "the game does not hold its data folder")

        r = run(game, ["--headless", "--frames", "1", "--size", "5", "--data-dir", data], env=env)
        check(r.returncode == 1 and r.stderr == f"Another Zemra is using the data folder {data}.\n",
              f"second game: status {r.returncode}, stderr {r.stderr!r}")
        r = restore("other", data)
        check(r.returncode == 1 and r.stdout == "" and r.stderr.startswith(
            f"zemra-puzzle: cannot restore: another Zemra is using the data folder {data}; ")
              and r.stderr.count("\n") == 1, f"restore while the game runs: {r.returncode} {r.stderr!r}")
        r = dump(data)
        shown = json.loads(r.stdout) if r.returncode == 0 else {}
        check(r.returncode == 0 and shown.get("PlayerData", {}).get("Name") == GOOD["PlayerData"]["Name"]
              and "SaveGame" in shown, f"dump while the game runs: {r.returncode} {r.stderr!r} {r.stdout[:80]!r}")

        # A kill lets go of the folder; the dump of what it left changes nothing.
        playing.send_signal(signal.SIGKILL)
        playing.wait()
        check(not writer_runs(data), "the killed game still holds the folder")
        dump_changes_nothing("after the game was killed", data)
        check(restore("other", data).returncode == 0, "restore after the game was killed was refused")

        # Dumps change nothing: settled, after killed games, after restores
        # ended at their fault points, a log without its index.
        settled = os.path.join(tmp, "settled")
        os.mkdir(settled)
        restore("good", settled)
        dump_changes_nothing("a settled folder", settled)
        work = os.path.join(tmp, "work")
        for delay in (0.05, 0.15, 0.3):
            shutil.rmtree(work, ignore_errors=True)
            shutil.copytree(settled, work)
            killed = subprocess.Popen([game, "--headless", "--frames", "600", "--size", "6", "--data-dir", work],
                                      env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(delay)
            killed.send_signal(signal.SIGKILL)
            killed.wait()
            dump_changes_nothing(f"a game killed after {delay} s", work)
        logs_left = 0
        for point in range(1, 40):
            shutil.rmtree(work, ignore_errors=True)
            shutil.copytree(settled, work)
            r = restore("other", work, dict(env, ZEMRA_FAULT_AT=str(point)))
            if r.returncode not in (0, FAULT_EXIT):
                check.fail(f"restore ended at point {point}: status {r.returncode} {r.stderr!r}")
            logs_left += os.path.exists(os.path.join(work, "prefs.sqlite-wal"))
            dump_changes_nothing(f"a restore ended at its fault point {point}", work)
            if os.path.exists(os.path.join(work, "prefs.sqlite-shm")):
                os.remove(os.path.join(work, "prefs.sqlite-shm"))
                dump_changes_nothing(f"a restore ended at its fault point {point}, its log's index removed", work)
            if r.returncode == 0:
                break
        check(logs_left > 0, "no restore ended with its log left behind")

        # Slowed dumps beside slowed restores, alternating between two dumps.
        race = os.path.join(tmp, "race")
        os.mkdir(race)
        expected = {}
        for name in ("good", "other"):
            restore(name, race)
            expected[name] = dump(race).stdout
        start = time.monotonic()
        restore("good", race, slowed["restore"])
        usual = time.monotonic() - start
        problems = []
        for i in range(ROUNDS):
            name = "good" if i % 2 else "other"
            commands = [[tool, "save", "restore", files[name], "--data-dir", race],
                        [tool, "save", "dump", "--data-dir", race]]
            # Either one first, the other within a restore's usual time.
            if i % 4 >= 2:
                commands.reverse()
            first = subprocess.Popen(commands[0], env=slowed[commands[0][2]], stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
            time.sleep(random.uniform(0, usual))
            second = subprocess.Popen(commands[1], env=slowed[commands[1][2]], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                      text=True)
            done = {}
            for process, command in ((first, commands[0]), (second, commands[1])):
                out, err = process.communicate()
                done[command[2]] = (process.returncode, out, err)
            status, out, err = done["restore"]
            if status != 0:
                problems.append(f"round {i}: restore status {status} {err!r}")
            status, out, err = done["dump"]
            if status != 0:
                problems.append(f"round {i}: dump status {status} {err!r}")
            elif out not in expected.values():
                problems.append(f"round {i}: the dump is neither the old nor the new one: {out[:120]!r}")
        check(not problems, f"{len(problems)} of {ROUNDS} dumps beside restores went wrong: {problems[:5]}")

    return check.report("the data folder's lock: game, save restore and save dump")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
