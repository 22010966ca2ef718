#!/usr/bin/env python3
"""The guide quotes the program: every line of it that starts with "    > " must be a line the
program prints today (whole, or after a prompt), in one of the runs below. The runs are the
guide's example file and the mistakes its list describes, each made here by hand the way the
guide says; a run that prints no quoted line is dead and fails too, as does an example file
that is not the one the guide numbers line by line.

Usage: guide_messages_test.py PROGRAM GUIDE [EMULATOR...]
"""
import os
import re
import subprocess
import sys
import tempfile

program = os.path.abspath(sys.argv[1])
guide = sys.argv[2]
emulator = sys.argv[3:]

with open(guide, encoding="utf-8") as f:
    text = f.read()
quotes = [m.group(1) for m in re.finditer(r"^    > (.*)$", text, re.M)]
example = re.findall(r"^ {3,5}(\d{1,2})  (\S.*)$", text, re.M)
failures = []
if [int(n) for n, _ in example] != list(range(1, len(example) + 1)) or len(example) < 10:
    sys.exit("guide: no example file numbered line by line from 1: %s" % example)
lines = [line for _, line in example]


def edited(changes=None, delete=None):
    """The example file with some lines replaced ({line number: text}) or one deleted."""
    result = list(lines)
    for number, line in (changes or {}).items():
        result[number - 1] = line
    if delete:
        del result[delete - 1]
    return ("\n".join(result) + "\n").encode()


EXAMPLE = edited()
# The guide's example of CaiDat.txt: the block of lines indented five spaces that names the
# tournament.
blocks = re.findall(r"(?:^     \S.*\n)+", text, re.M)
settings = [b for b in blocks if "ten giai:" in b]
if len(settings) != 1 or "du lieu ca nhan: an" not in settings[0]:
    sys.exit("guide: no example of CaiDat.txt with \"du lieu ca nhan: an\": %s" % settings)
SETTINGS = "".join(line[5:] + "\n" for line in settings[0].splitlines())
# Its example of the competition's rules: the block that names the tie-break order.
rules = [b for b in blocks if "xep hang:" in b]
if len(rules) != 1:
    sys.exit("guide: no example of the rules in CaiDat.txt: %s" % rules)
RULES = "".join(line[5:] + "\n" for line in rules[0].splitlines())
# name: (arguments, GiaiDau.txt (or a pair: another name, its bytes) or None for no file,
# standard input, output.TXT a folder[, CaiDat.txt])
RUNS = {
    "example checked": (["--check"], EXAMPLE, b"", False),
    "menu": ([], EXAMPLE, b"2\n1\n9\n2\n0\n", False),
    "standings": (["--standings"], EXAMPLE, b"", False),
    "saved as GiaiDau.txt.txt": (["--check"], ("GiaiDau.txt.txt", EXAMPLE), b"", False),
    "saved as UTF-16": (["--check"], EXAMPLE.decode().encode("utf-16"), b"", False),
    "a # missing": (
        ["--check"], edited({4: "Trần An#01#Việt Nam#01/02/081m65#Tiền đạo#55"}), b"", False),
    "squad count too large": (["--check"], edited({3: "3"}), b"", False),
    "squad count too small": (["--check"], edited({3: "1"}), b"", False),
    "match count line forgotten": (["--check"], edited(delete=9), b"", False),
    "match count too large": (["--check"], edited({9: "2"}), b"", False),
    "decimal weight": (
        ["--check"], edited({4: "Trần An#01#Việt Nam#01/02/08#1m65#Tiền đạo#55,5"}), b"", False),
    "match team in other case": (
        ["--check"], edited({10: "07/10/23#Sân trường#10A1#10a2#3#1"}), b"", False),
    "space before #": (["--check"], edited({2: "10A1 #Trường Lê Lợi#Cô Hoa"}), b"", False),
    "row pasted from a spreadsheet": (
        ["--check"], edited({4: "Trần An\t01\tViệt Nam\t01/02/08\t1m65\tTiền đạo\t55"}), b"", False),
    "report not writable": ([], EXAMPLE, b"1\n2\n0\n", True),
    "match added": (["--add-match"], EXAMPLE, b"2\n1\n14/10/23\n\n2\n2\nc\n", False),
    "recounted": (["--recount"], edited({3: "3"}), b"c\n", False),
    "recount of right counts": (["--recount"], EXAMPLE, b"", False),
    "summary": (["--summary"], EXAMPLE, b"", False),
    "settings with a wrong value": (
        ["--check"], EXAMPLE, b"", False, SETTINGS.replace(": an", ": co").encode()),
    "rules naming a team not listed": (["--standings"], EXAMPLE, b"", False, RULES.encode()),
    "a deduction": (["--summary"], EXAMPLE, b"", False, b"tru diem: 10A2#1#den muon\n"),
}

printed = {}
for name, (arguments, tournament, typed, report_is_folder, *settings) in RUNS.items():
    with tempfile.TemporaryDirectory() as folder:
        for content in settings:
            with open(os.path.join(folder, "CaiDat.txt"), "wb") as f:
                f.write(content)
        if tournament is not None:
            name_on_disk, content = (
                tournament if isinstance(tournament, tuple) else ("GiaiDau.txt", tournament))
            with open(os.path.join(folder, name_on_disk), "wb") as f:
                f.write(content)
        if report_is_folder:
            os.mkdir(os.path.join(folder, "output.TXT"))
        run = subprocess.run(emulator + [program] + arguments, cwd=folder, input=typed,
                             capture_output=True, timeout=60)
    printed[name] = (run.stdout + run.stderr).decode("utf-8", "replace").splitlines()


def says(line, quote):
    return line == quote or line.endswith(": " + quote)


used = set()
for quote in quotes:
    found = [name for name, out in printed.items() if any(says(line, quote) for line in out)]
    if not found:
        failures.append("the program no longer prints: " + quote)
    used.update(found)
for name in printed.keys() - used:
    failures.append("run '%s' printed no line the guide quotes:\n  %s"
                    % (name, "\n  ".join(printed[name][-4:])))

if not quotes:
    failures.append("the guide quotes nothing")
for failure in failures:
    print("----", failure)
print("guide messages: %d quoted, %s" % (len(quotes), "FAILED" if failures else "ok"))
sys.exit(1 if failures else 0)
