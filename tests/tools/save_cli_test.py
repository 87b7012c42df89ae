#!/usr/bin/env python3
"""zemra-puzzle save dump / save restore against a real prefs.sqlite:
round trips, the checks of every field on restore (nothing written on bad
input), and dumps of damaged stored values (a reason, status 1, no change;
an intact profile beside a damaged saved game is shown alone).

    save_cli_test.py TOOL

Sections: the documents and the table of bad input; helpers for the stored
rows; main: round trips, loose forms, no saved game, bad input and the
input caps, dumps that change nothing (read-only folder), damaged values,
files that are not a store, usage errors.
"""
import base64
import copy
import json
import os
import resource
import shutil
import sqlite3
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cli_support import Checks, check_usage_errors, run  # noqa: E402

ZERO6 = ["0"] * 6
MIB = 1024 * 1024
GOOD = {
    "PlayerData": {
        "Name": "Jürgen 0f8f",
        "ID": "0f8fad5b-d9cb-469f-a165-70867728950e",
        "Device": "Android",
        "CountryCode": "55",
        "AppStartCount": "3",
        "UserHasRatedGame": "False",
        "UserDoesNotWantToRate": "True",
        "TotalTime": "00:00:00",
        "SoundVolume": "60",
        "SoundEnabled": "True",
        "HintsLimited": "False",
        "ErrorViewsLimited": "True",
        "LevelPointer": ["3", "0", "0", "0", "0", "120"],
        "PuzzlesOfTypeCompleted": ["4", "0", "0", "0", "0", "1"],
        "AverageTimeForType": ["00:02:35", "00:00:00", "00:00:00", "00:00:00", "00:00:00", "1.02:00:00"],
        "AverageHintsUsedForType": ["0.3333333", "0", "0", "0", "0", "2"],
        "AverageErrorViewsUsedForType": ["1.5", "0", "0", "0", "0", "1234.568"],
        "BestTimeForType": ["00:01:01.5000000", "00:00:00", "00:00:00", "00:00:00", "00:00:00", "00:10:00"],
        "PreferredLanguage": "German",
    },
    "SaveGame": {
        "HintsLeft": "3",
        "ErrorViewsLeft": "2",
        "TimeSinceStart": "00:00:42.0000001",
        "Size": "4",
        "Seed": "-123456",
        "Level": "4",
        "HighscoreGame": "False",
        "BoardInput": ["0000", "0200", "0000", "0004"],
        "BoardNotes": ["0000"] * 15 + ["1111"],
        "HintsUsed": "2",
        "ErrorViewsUsed": "1",
    },
}


def nine_by_nine():
    doc = copy.deepcopy(GOOD)
    game = doc["SaveGame"]
    game["Size"] = "9"
    game["BoardInput"] = ["123456789"] + ["000000000"] * 8
    game["BoardNotes"] = ["000000000"] * 80 + ["111111111"]
    return doc


def spoiled(change):
    doc = copy.deepcopy(GOOD)
    change(doc)
    return doc


def profile_entry(field, text, index=None):
    """GOOD with one profile field (or one entry of a per-size field) set to text."""
    def change(doc):
        if index is None:
            doc["PlayerData"][field] = text
        else:
            doc["PlayerData"][field][index] = text
    return spoiled(change)


def game_entry(field, text):
    return spoiled(lambda d: d["SaveGame"].update({field: text}))


# (what, the input document, raw text or bytes, text expected in the error line)
BAD_INPUT = [
    ("not JSON", "{\"PlayerData\": ", "line 1, column 16"),
    ("not an object", "[]", "must hold one JSON object"),
    ("repeated name", "{\"PlayerData\": {}, \"PlayerData\": {}}", "the name \"PlayerData\" appears twice"),
    ("nested too deeply", "[" * 100000, "nested too deeply"),
    ("no profile", {"SaveGame": None}, "PlayerData is missing"),
    ("no SaveGame member", {"PlayerData": GOOD["PlayerData"]}, "SaveGame is missing"),
    ("unknown member", spoiled(lambda d: d.update(Extra=1)), "unknown member \"Extra\""),
    ("missing field", spoiled(lambda d: d["PlayerData"].pop("SoundVolume")), "PlayerData.SoundVolume: missing"),
    ("unknown field", spoiled(lambda d: d["PlayerData"].update(Colour="red")), "unknown field \"Colour\""),
    ("number, not text", spoiled(lambda d: d["PlayerData"].update(CountryCode=55)), "PlayerData.CountryCode"),
    ("list for a text", spoiled(lambda d: d["PlayerData"].update(ID=["x"])), "PlayerData.ID: must be a text"),
    ("five levels", spoiled(lambda d: d["PlayerData"]["LevelPointer"].pop()),
     "PlayerData.LevelPointer: 6 texts needed, 5 given"),
    ("bad int", spoiled(lambda d: d["PlayerData"]["LevelPointer"].__setitem__(2, "two")),
     "PlayerData.LevelPointer[2]"),
    ("bad bool", spoiled(lambda d: d["PlayerData"].update(SoundEnabled="on")), "PlayerData.SoundEnabled"),
    ("bad duration", spoiled(lambda d: d["PlayerData"].update(TotalTime="25:00:00")), "PlayerData.TotalTime"),
    ("bad float", spoiled(lambda d: d["PlayerData"]["AverageHintsUsedForType"].__setitem__(0, "1,5,")),
     "PlayerData.AverageHintsUsedForType[0]"),
    ("long name", spoiled(lambda d: d["PlayerData"].update(Name="n" * 88)), "PlayerData.Name"),
    ("name beyond U+00FF", spoiled(lambda d: d["PlayerData"].update(Name="Łukasz")), "PlayerData.Name"),
    ("size 10", spoiled(lambda d: d["SaveGame"].update(Size="10")), "SaveGame.Size"),
    ("digit above the size", spoiled(lambda d: d["SaveGame"]["BoardInput"].__setitem__(1, "0500")),
     "SaveGame.BoardInput[1]"),
    ("short column", spoiled(lambda d: d["SaveGame"]["BoardInput"].__setitem__(0, "000")),
     "SaveGame.BoardInput[0]"),
    ("note digit 2", spoiled(lambda d: d["SaveGame"]["BoardNotes"].__setitem__(3, "0020")),
     "SaveGame.BoardNotes[3]"),
    ("too few notes", spoiled(lambda d: d["SaveGame"]["BoardNotes"].pop()), "SaveGame.BoardNotes: 16 texts needed"),
    ("seed past 32 bits", spoiled(lambda d: d["SaveGame"].update(Seed="4294967296")), "SaveGame.Seed"),
    ("seed below 32 bits", spoiled(lambda d: d["SaveGame"].update(Seed="-2147483649")),
     "SaveGame.Seed: \"-2147483649\" is not a whole number from -2147483648 to 4294967295"),
    # Values the game does not give the field.
    ("level pointer -5", profile_entry("LevelPointer", "-5", 0), "PlayerData.LevelPointer[0]: -5 is below 0"),
    ("level pointer 121", profile_entry("LevelPointer", "121", 5),
     "PlayerData.LevelPointer[5]: 121 is above 120"),
    ("start count -1", profile_entry("AppStartCount", "-1"), "PlayerData.AppStartCount: -1 is below 0"),
    ("puzzles completed -1", profile_entry("PuzzlesOfTypeCompleted", "-1", 3),
     "PlayerData.PuzzlesOfTypeCompleted[3]: -1 is below 0"),
    ("total time below 0", profile_entry("TotalTime", "-00:00:01"),
     "PlayerData.TotalTime: -00:00:01 is below 00:00:00"),
    ("average time below 0", profile_entry("AverageTimeForType", "-1.02:00:00", 1),
     "PlayerData.AverageTimeForType[1]: -1.02:00:00 is below 00:00:00"),
    ("best time below 0", profile_entry("BestTimeForType", "-00:00:00.0000001", 2),
     "PlayerData.BestTimeForType[2]: -00:00:00.0000001 is below 00:00:00"),
    ("average hints below 0", profile_entry("AverageHintsUsedForType", "-0.5", 4),
     "PlayerData.AverageHintsUsedForType[4]: -0.5 is below 0"),
    ("average checks below 0", profile_entry("AverageErrorViewsUsedForType", "-1e-3", 0),
     "PlayerData.AverageErrorViewsUsedForType[0]: -1e-3 is below 0"),
    ("country past the list", profile_entry("CountryCode", "249"), "PlayerData.CountryCode: 249 is above 248"),
    ("country below 0", profile_entry("CountryCode", "-1"), "PlayerData.CountryCode: -1 is below 0"),
    ("unknown language", profile_entry("PreferredLanguage", "Klingon"),
     "PlayerData.PreferredLanguage: \"Klingon\" is not English, German or Null"),
    ("language in lower case", profile_entry("PreferredLanguage", "german"), "PlayerData.PreferredLanguage"),
    ("language with a line break", profile_entry("PreferredLanguage", "German\n"),
     "PlayerData.PreferredLanguage: a text that holds the control character U+000A is not English, German or Null"),
    ("name holding NUL", profile_entry("Name", "a\x00b"), "PlayerData.Name: holds the control character U+0000"),
    ("name holding a tab", profile_entry("Name", "a\tb"), "PlayerData.Name: holds the control character U+0009"),
    ("name holding DEL", profile_entry("Name", "a\x7f"), "PlayerData.Name: holds the control character U+007F"),
    ("name holding a C1 control", profile_entry("Name", "a\x85"),
     "PlayerData.Name: holds the control character U+0085"),
    ("hints left -3", game_entry("HintsLeft", "-3"), "SaveGame.HintsLeft: -3 is below 0"),
    ("hints left past a 4x4 game's", game_entry("HintsLeft", "4"),
     "SaveGame.HintsLeft: 4 is above 3, what a 4x4 game starts with"),
    ("checks left past a 4x4 game's", game_entry("ErrorViewsLeft", "4"), "SaveGame.ErrorViewsLeft: 4 is above 3"),
    ("checks left -1", game_entry("ErrorViewsLeft", "-1"), "SaveGame.ErrorViewsLeft: -1 is below 0"),
    ("game time below 0", game_entry("TimeSinceStart", "-00:01:00"),
     "SaveGame.TimeSinceStart: -00:01:00 is below 00:00:00"),
    ("level -1", game_entry("Level", "-1"), "SaveGame.Level: -1 is below 0"),
    ("level 121", game_entry("Level", "121"), "SaveGame.Level: 121 is above 120"),
    ("hints used -1", game_entry("HintsUsed", "-1"), "SaveGame.HintsUsed: -1 is below 0"),
    ("checks used -1", game_entry("ErrorViewsUsed", "-1"), "SaveGame.ErrorViewsUsed: -1 is below 0"),
    ("one of the aids used alone", spoiled(lambda d: d["SaveGame"].pop("HintsUsed")), "SaveGame.HintsUsed: missing"),
    ("aids used as a list", spoiled(lambda d: d["SaveGame"].update(ErrorViewsUsed=["1"])),
     "SaveGame.ErrorViewsUsed: must be a text"),
    ("aids used not whole", spoiled(lambda d: d["SaveGame"].update(HintsUsed="1.5")), "SaveGame.HintsUsed"),
    # Caps checked while reading, before anything is built.
    ("1 MiB and a byte", json.dumps(GOOD).ljust(MIB + 1), "larger than 1048576 bytes (1 MiB)"),
    ("a list one longer than its field", spoiled(lambda d: d["PlayerData"]["LevelPointer"].append("0")),
     "the list \"LevelPointer\" holds more than 6 entries"),
    ("82 notes", spoiled(lambda d: d["SaveGame"].update(BoardNotes=["0000"] * 82)),
     "the list \"BoardNotes\" holds more than 81 entries"),
    ("deeper than a dump", spoiled(lambda d: d["PlayerData"].update(Name=[["x"]])), "nested too deeply"),
    ("byte-order mark", "\ufeff" + json.dumps(GOOD), "starts with a UTF-8 byte-order mark"),
    # Where reading stopped: lines counted by '\n', columns in bytes from 1.
    # A syntax error points at the byte that breaks it, a refused value or
    # name at its first byte.
    ("unknown escape on line 2", '{"PlayerData": {\n  "Name": "a\\qb"}}', "line 2, column 14: syntax error"),
    ("control character in a text", '{"PlayerData": {\n\t"Name": "a\tb"}}', "line 2, column 12: syntax error"),
    ("text after the value", json.dumps(GOOD) + " {}", f"line 1, column {len(json.dumps(GOOD)) + 2}: syntax error"),
    ("trailing comma", '{"PlayerData": {"Name": "x",}}', "line 1, column 29: syntax error"),
    ("lone low surrogate", '{"PlayerData": {"Name": "\\udc00"}}', "line 1, column 31: syntax error"),
    ("ill-formed UTF-8", b'{"PlayerData": {"Name": "J\xfcrgen"}}', "line 1, column 27: syntax error"),
    ("a text never closed", '{"PlayerData": {"Name": "' + "n" * 100000, "line 1, column 100026: syntax error"),
    ("number too large", '{"PlayerData": 1e999}', "line 1, column 16: a number too large"),
    ("repeated field", '{"PlayerData": {"Name": "a",\n "Name": "b"}}',
     'line 2, column 2: the name "Name" appears twice'),
    ("too deep on line 2", '{"PlayerData":\n  {"Name": [["x"]]}}', "line 2, column 14: nested too deeply"),
    ("a list past its field on line 2", '{"PlayerData": {"LevelPointer": ["0", "0", "0", "0", "0", "0",\n "7"]}}',
     'line 2, column 2: the list "LevelPointer" holds more than 6 entries'),
    ("a list at the top past 81", "[" + ",".join(['"0"'] * 82) + "]", "line 1, column 326: a list holds more than 81"),
    ("33 members", spoiled(lambda d: d["PlayerData"].update({f"X{i}": "0" for i in range(14)})),
     "an object of more than 32 members"),
]


# The edges of each field's range, restored and dumped back as given (or, for
# a seed from 2^31 on, as the signed seed it wraps to).
EDGES = [
    ("levels 0 and 120", profile_entry("LevelPointer", "0", 0), None),
    ("no start counted", profile_entry("AppStartCount", "0"), None),
    ("the most starts", profile_entry("AppStartCount", "2147483647"), None),
    ("the last country", profile_entry("CountryCode", "248"), None),
    ("English", profile_entry("PreferredLanguage", "English"), None),
    ("no language chosen", profile_entry("PreferredLanguage", "Null"), None),
    ("a name up to U+00FF", profile_entry("Name", "\u00a0\u00ff~ "), None),
    ("no hints or checks left", spoiled(lambda d: d["SaveGame"].update(HintsLeft="0", ErrorViewsLeft="0")), None),
    ("all of a 4x4 game's checks", game_entry("ErrorViewsLeft", "3"), None),
    ("all of a 9x9 game's hints", spoiled(lambda d: (d.update(nine_by_nine()), d["SaveGame"].update(HintsLeft="8"))),
     None),
    ("level 0, a seed off the list", game_entry("Level", "0"), None),
    ("level 120", game_entry("Level", "120"), None),
    ("the lowest seed", game_entry("Seed", "-2147483648"), None),
    ("the highest seed", game_entry("Seed", "4294967295"), game_entry("Seed", "-1")),
    ("a seed from 2^31 on", game_entry("Seed", "2147483648"), game_entry("Seed", "-2147483648")),
]


def rows(folder):
    path = os.path.join(folder, "prefs.sqlite")
    if not os.path.exists(path):
        return None
    with sqlite3.connect(path) as db:
        return dict(db.execute("SELECT key, value FROM prefs"))


def set_rows(folder, values):
    db = sqlite3.connect(os.path.join(folder, "prefs.sqlite"))
    with db:
        for key, value in values.items():
            db.execute("INSERT OR REPLACE INTO prefs(key, value) VALUES (?, ?)", (key, value))
    db.close()


def split_array(value):
    """The entries of a stored string array (kind byte, lengths, '|', body)."""
    p = value.index("|")
    header = base64.b64decode(value[:p])
    entries, r = [], p + 1
    for length in header[1:]:
        entries.append(value[r:r + length])
        r += length
    return entries


def join_array(entries):
    header = bytes([3] + [len(e) for e in entries])
    return base64.b64encode(header).decode() + "|" + "".join(entries)


def main(argv):
    tool = argv[0]
    check = Checks()

    def write(folder, doc):
        path = os.path.join(folder, "in.json")
        if isinstance(doc, bytes):
            with open(path, "wb") as f:
                f.write(doc)
        else:
            with open(path, "w", encoding="utf-8") as f:
                f.write(doc if isinstance(doc, str) else json.dumps(doc, ensure_ascii=False))
        return path

    with tempfile.TemporaryDirectory() as tmp:
        data = os.path.join(tmp, "data")
        os.mkdir(data)

        # Round trip: what restore writes, dump gives back as written.
        r = run(tool, ["save", "restore", write(tmp, GOOD), "--data-dir", data])
        check(r.returncode == 0, f"restore: status {r.returncode}, stderr {r.stderr!r}")
        r = run(tool, ["save", "dump", "--data-dir", data])
        check(r.returncode == 0 and r.stdout.endswith("\n") and r.stdout.count("\n") == 1,
              f"dump: status {r.returncode}, {r.stdout!r} {r.stderr!r}")
        check(r.returncode == 0 and json.loads(r.stdout) == GOOD, f"dump differs from the restored file: {r.stdout}")
        check(list(json.loads(r.stdout or "{}").get("PlayerData", {})) == list(GOOD["PlayerData"]),
              "dump does not list the profile fields in stored order")
        good_rows = rows(data)
        check(set(good_rows or {}) == {"PlayerData", "SaveGame"}, f"stored keys {sorted(good_rows or {})}")
        check(all(len(e) and set(e) <= set("0123456789abcdef") for v in (good_rows or {}).values()
                  for e in split_array(v)), "stored entries are not lower-case hex")

        # A restore the disk refuses (an injected write failure) says where
        # and why, exits 1 and leaves the store as it was.
        for point in (1, 2, 3):
            r = run(tool, ["save", "restore", write(tmp, nine_by_nine()), "--data-dir", data],
                    env=dict(os.environ, ZEMRA_FAULT_AT=str(point), ZEMRA_FAULT_MODE="fail"))
            check(r.returncode == 1 and f"in {data}: Input/output error" in r.stderr and "left as it was" in r.stderr,
                  f"a refused restore at point {point}: status {r.returncode}, stderr {r.stderr!r}")
            check(rows(data) == good_rows, f"a refused restore at point {point} changed the store")

        # The environment variable names the folder too; standard input as FILE.
        env = dict(os.environ, ZEMRA_DATA_DIR=data)
        r = run(tool, ["save", "dump"], env=env)
        check(r.returncode == 0 and json.loads(r.stdout or "null") == GOOD, "dump with ZEMRA_DATA_DIR")
        nine = nine_by_nine()
        r = run(tool, ["save", "restore", "-"], input=json.dumps(nine), env=env)
        check(r.returncode == 0, f"restore from stdin: {r.stderr!r}")
        r = run(tool, ["save", "dump", "--data-dir", data])
        check(json.loads(r.stdout or "null") == nine, "9x9 game after a restore from stdin")
        nine_rows = rows(data)
        check(len(split_array(nine_rows["SaveGame"])) == 99, "a 9x9 game is not 99 entries")

        # A dump made before the aids used were kept has neither field: it
        # restores with none used, and the store then holds both.
        old = spoiled(lambda d: [d["SaveGame"].pop(name) for name in ("HintsUsed", "ErrorViewsUsed")])
        r = run(tool, ["save", "restore", write(tmp, old), "--data-dir", data])
        check(r.returncode == 0, f"restore of a dump without the aids used: {r.stderr!r}")
        r = run(tool, ["save", "dump", "--data-dir", data])
        none_used = spoiled(lambda d: d["SaveGame"].update(HintsUsed="0", ErrorViewsUsed="0"))
        check(json.loads(r.stdout or "null") == none_used, f"a dump without the aids used came back as {r.stdout}")
        # A saved game stored that way (its rows end with the board) dumps
        # without them.
        set_rows(data, {"SaveGame": join_array(split_array(rows(data)["SaveGame"])[:-2])})
        r = run(tool, ["save", "dump", "--data-dir", data])
        check(r.returncode == 0 and json.loads(r.stdout or "null") == old,
              f"dump of a saved game without the aids used: {r.returncode} {r.stdout} {r.stderr!r}")

        # The edges of every range restore, and dump as restored.
        for what, doc, back in EDGES:
            r = run(tool, ["save", "restore", write(tmp, doc), "--data-dir", data])
            check(r.returncode == 0, f"{what}: restore refused with {r.stderr!r}")
            r = run(tool, ["save", "dump", "--data-dir", data])
            check(json.loads(r.stdout or "null") == (back or doc), f"{what}: dumped as {r.stdout}")

        # The dump's escapes, byte for byte: quotes, backslashes and control
        # characters escaped (\b and \f as \u00xx), DEL, '/' and UTF-8 as is.
        # A name holds no control character, a device may.
        escapes = copy.deepcopy(GOOD)
        escapes["PlayerData"]["Device"] = "J\u00fc\"r\\g\b\f\t\n\r\x01\x7f/\u00e9"
        r = run(tool, ["save", "restore", write(tmp, escapes), "--data-dir", data])
        r = run(tool, ["save", "dump", "--data-dir", data])
        check('"Device":"J\u00fc\\"r\\\\g\\u0008\\u000c\\t\\n\\r\\u0001\x7f/\u00e9",' in r.stdout,
              f"dump escapes the device otherwise: {r.stdout[:120]!r}")

        # Loose forms are read and written back in their stored form.
        loose = spoiled(lambda d: (d["PlayerData"].update(SoundEnabled=" true ", CountryCode="+55"),
                                   d["SaveGame"].update(TimeSinceStart="0:0:42")))
        r = run(tool, ["save", "restore", write(tmp, loose), "--data-dir", data])
        r = run(tool, ["save", "dump", "--data-dir", data])
        back = json.loads(r.stdout or "null") or {}
        check(back.get("PlayerData", {}).get("SoundEnabled") == "True" and
              back.get("PlayerData", {}).get("CountryCode") == "55" and
              back.get("SaveGame", {}).get("TimeSinceStart") == "00:00:42", f"loose forms came back as {back}")

        # No saved game: null both ways, and restoring null removes one.
        no_game = dict(GOOD, SaveGame=None)
        r = run(tool, ["save", "restore", write(tmp, no_game), "--data-dir", data])
        check(r.returncode == 0 and "no saved game" in r.stdout, f"restore without a game: {r.stdout!r}")
        check(set(rows(data)) == {"PlayerData"}, "restoring SaveGame null kept the saved game")
        r = run(tool, ["save", "dump", "--data-dir", data])
        check(r.returncode == 0 and json.loads(r.stdout or "{}").get("SaveGame", 0) is None,
              f"dump without a game: {r.stdout!r}")

        # Bad input: the field is named, status 1, nothing written.
        run(tool, ["save", "restore", write(tmp, GOOD), "--data-dir", data])
        before = rows(data)
        empty = os.path.join(tmp, "empty")
        os.mkdir(empty)
        for what, doc, message in BAD_INPUT:
            path = write(tmp, doc)
            for folder in (data, empty):
                r = run(tool, ["save", "restore", path, "--data-dir", folder])
                check(r.returncode == 1, f"{what}: status {r.returncode}")
                check(message in r.stderr and r.stderr.count("\n") == 1 and len(r.stderr) < 300,
                      f"{what}: stderr {r.stderr[:300]!r}, expected one short line with {message!r}")
            check(rows(data) == before, f"{what}: the store changed")
            check(os.listdir(empty) == [], f"{what}: something was written into an empty folder")
        absent = os.path.join(tmp, "absent.json")
        r = run(tool, ["save", "restore", absent, "--data-dir", data])
        check(r.returncode == 1 and "cannot read" in r.stderr, f"absent file: {r.stderr!r}")
        # The system's reason for the refusal, on the one line.
        check(r.stderr == f"zemra-puzzle: cannot read {absent}: No such file or directory\n",
              f"absent file: {r.stderr!r} does not say why")
        r = run(tool, ["save", "restore", empty, "--data-dir", data])
        check(r.returncode == 1 and "is a folder, not a file" in r.stderr, f"a folder as the file: {r.stderr!r}")
        r = run(tool, ["save", "restore", write(tmp, json.dumps(GOOD).ljust(MIB)), "--data-dir", data])
        check(r.returncode == 0, f"a file of exactly 1 MiB: {r.stderr!r}")
        # 50 MB of one long list on standard input: refused without being
        # held. Written in pieces, since a child's peak memory counts the
        # parent's at its start.
        huge = os.path.join(tmp, "huge.json")
        with open(huge, "wb") as f:
            f.write(b'{"PlayerData": {"LevelPointer": [')
            for _ in range(50):
                f.write(b'"0",' * (MIB // 4))
            f.write(b'"0"]}, "SaveGame": null}')
        with open(huge, "rb") as f:
            r = subprocess.run([tool, "save", "restore", "-", "--data-dir", data], capture_output=True, stdin=f)
        peak_kib = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
        check(r.returncode == 1 and b"standard input: larger than" in r.stderr, f"50 MB on stdin: {r.stderr!r}")
        # A sanitizer's shadow memory and quarantine come on top; the cap
        # still tells a refused read from one that built the list.
        cap_mib = 200 if os.environ.get("ZEMRA_SANITIZED") else 50
        check(peak_kib < cap_mib * 1024, f"a tool run took {peak_kib} KiB (cap {cap_mib} MiB)")
        check(rows(data) == before, "refused input changed the store")

        # Reading changes nothing: a dump leaves no file behind, and a folder
        # that cannot be written is dumped as it is. Root writes anywhere, so
        # there the dump runs as an ordinary user instead.
        for name in os.listdir(data):
            if name != "prefs.sqlite":
                os.remove(os.path.join(data, name))
        r = run(tool, ["save", "dump", "--data-dir", data])
        check(r.returncode == 0 and os.listdir(data) == ["prefs.sqlite"], f"dump left {os.listdir(data)} behind")
        locked = os.path.join(tmp, "locked")
        os.mkdir(locked)
        shutil.copy(os.path.join(data, "prefs.sqlite"), locked)
        as_root = os.geteuid() == 0
        os.chmod(tmp, 0o755)
        os.chmod(locked, 0o755 if as_root else 0o555)
        r = run(tool, ["save", "dump", "--data-dir", locked], **({"user": 65534, "group": 65534} if as_root else {}))
        os.chmod(locked, 0o755)
        check(r.returncode == 0 and json.loads(r.stdout or "null") == GOOD,
              f"dump of a folder that cannot be written: {r.returncode} {r.stderr!r}")
        check(os.listdir(locked) == ["prefs.sqlite"], f"dump of a locked folder left {os.listdir(locked)}")

        # Damaged stored values: the reason, status 1, and dump changes nothing.
        profile, game = split_array(before["PlayerData"]), split_array(before["SaveGame"])
        nine_game = split_array(nine_rows["SaveGame"])
        size_from_notes = list(game)
        size_from_notes[3] = game[11]  # same list key; deciphers to "0000": size 0
        wrong_size = list(game)
        wrong_size[3] = nine_game[3]  # size 9 over a 4x4 board
        swapped = list(profile)
        swapped[0], swapped[1] = profile[1], profile[0]
        odd_hex = list(profile)
        odd_hex[4] = profile[4][:-1]
        damaged = [
            ("no separator", "PlayerData", "AwIAAwabcde", "Corrupt preference file for PlayerData"),
            ("bad Base64", "PlayerData", "A*IA|abcde", "Corrupt preference file for PlayerData"),
            ("kind byte 2", "SaveGame", "AgIAAw==|abcde", "SaveGame is not a string array"),
            ("lengths past the end", "PlayerData", before["PlayerData"][:-3], "Corrupt preference file for PlayerData"),
            ("empty list", "SaveGame", "Aw==|", "SaveGame holds an empty list"),
            ("wrong key", "PlayerData", join_array(swapped), "PlayerData entry 0 cannot be deciphered"),
            ("odd hex", "PlayerData", join_array(odd_hex), "PlayerData entry 4 cannot be deciphered"),
            ("48 entries", "PlayerData", join_array(profile[:48]), "PlayerData has 48 entries, 49 needed"),
            ("size 0", "SaveGame", join_array(size_from_notes), "SaveGame.Size: \"0000\" lies outside 4-9"),
            ("entries too short for the size", "SaveGame", join_array(wrong_size),
             "SaveGame.BoardInput[0]: cannot read \"0000\""),
            ("too few entries for the size", "SaveGame", join_array(nine_game[:50]),
             "SaveGame has 50 entries, too few for size 9"),
            ("missing profile", "PlayerData", None, "there is no PlayerData"),
        ]
        for what, key, value, message in damaged:
            folder = os.path.join(tmp, "damaged")
            os.makedirs(folder, exist_ok=True)
            for name in os.listdir(folder):
                os.remove(os.path.join(folder, name))
            run(tool, ["save", "restore", write(tmp, GOOD), "--data-dir", folder])
            if value is None:
                db = sqlite3.connect(os.path.join(folder, "prefs.sqlite"))
                with db:
                    db.execute("DELETE FROM prefs WHERE key = ?", (key,))
                db.close()
            else:
                set_rows(folder, {key: value})
            stored = rows(folder)
            r = run(tool, ["save", "dump", "--data-dir", folder])
            if key == "SaveGame":
                # The intact profile is shown alone, which restore refuses as it is.
                alone = {"PlayerData": GOOD["PlayerData"]}
                check(r.returncode == 1 and json.loads(r.stdout or "null") == alone,
                      f"{what}: status {r.returncode}, stdout {r.stdout!r}")
                check(r.stderr.endswith("; the dump holds PlayerData alone\n"), f"{what}: stderr {r.stderr!r}")
                restored = run(tool, ["save", "restore", write(tmp, r.stdout), "--data-dir", folder])
                check(restored.returncode == 1 and "SaveGame is missing" in restored.stderr,
                      f"{what}: restoring the profile alone: {restored.returncode} {restored.stderr!r}")
            else:
                check(r.returncode == 1 and r.stdout == "", f"{what}: status {r.returncode}, stdout {r.stdout!r}")
            check(message in r.stderr, f"{what}: stderr {r.stderr!r}, expected {message!r}")
            check(rows(folder) == stored, f"{what}: dump changed the store")

        # A file that is not a store is reported, not moved or replaced.
        junk = os.path.join(tmp, "junk")
        os.mkdir(junk)
        with open(os.path.join(junk, "prefs.sqlite"), "wb") as f:
            f.write(b"not a database at all" * 100)
        r = run(tool, ["save", "dump", "--data-dir", junk])
        check(r.returncode == 1 and r.stderr.startswith("zemra-puzzle: "), f"junk file: {r.returncode} {r.stderr!r}")
        check(os.listdir(junk) == ["prefs.sqlite"], f"junk file: folder now holds {os.listdir(junk)}")
        r = run(tool, ["save", "dump", "--data-dir", os.path.join(tmp, "nowhere")])
        check(r.returncode == 1 and not os.path.exists(os.path.join(tmp, "nowhere")),
              f"dump of an absent folder: {r.returncode}")

        # Usage errors: status 2 with the usage.
        check_usage_errors(tool, [(args, "") for args in (
            ["save"], ["save", "frob"], ["save", "restore"], ["save", "dump", "extra"],
            ["save", "dump", "--data-dir"], ["save", "dump", "--bogus"])], check)

    return check.report("zemra-puzzle save dump and restore")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
