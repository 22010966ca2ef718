#!/usr/bin/env python3
"""The name comparison against Python's unicodedata, over every code point assigned in Unicode
14.0, the version of our tables: each one's decomposition, its form without diacritics, and
that it is the same name as its NFC and NFD forms but not as its compatibility forms; then
texts with several marks that need reordering and composition. Skips (status 77) when this
Python's unicodedata has another version, whose answers would differ on purpose; under CI
(environment CI=true) that fails instead, so the test cannot stop running unnoticed.

Usage: chuan_hoa_test.py [EMULATOR...] CHUAN_HOA
"""

import os
import subprocess
import sys
import tempfile
import unicodedata

VERSION = "14.0.0"


def hexa(text):
    return text.encode("utf-8").hex()


def without_diacritics(text):
    kept = (c for c in unicodedata.normalize("NFD", text) if unicodedata.category(c)[0] != "M")
    return "".join(kept).replace("\u0111", "d").replace("\u0110", "D")


def questions():
    """(question line, expected answer, what it checks)"""
    for cp in range(0x110000):
        ch = chr(cp)
        if unicodedata.category(ch) in ("Cn", "Cs"):
            continue
        nfd = unicodedata.normalize("NFD", ch)
        yield f"d {hexa(ch)}", nfd.encode().hex(), f"decomposition of U+{cp:04X}"
        yield f"b {hexa(ch)}", without_diacritics(ch).encode().hex(), f"U+{cp:04X} without diacritics"
        for form in ("NFC", "NFD", "NFKD", "NFKC"):
            other = unicodedata.normalize(form, ch)
            if other != ch:
                same = unicodedata.normalize("NFD", other) == nfd
                yield f"c {hexa(ch)} {hexa(other)}", "1" if same else "0", f"U+{cp:04X} vs its {form}"
    marks = ["\u0323", "\u0302", "\u0301", "\u031B", "\u0300", "\u0327", "\u0328", "\u0345", "\u05B0"]
    bases = ["a", "e", "o", "u", "A", "\u03B1", "\u0391", "\u1100", "\uAC00"]
    texts = [b + m1 + m2 + m3 for b in bases for m1 in marks for m2 in marks for m3 in marks]
    texts += ["Nguy\u1EC5n V\u0103n To\u00E0n", "\u1F82\u0323", "\u0301a", "\u0345\u0313"]
    for t in texts:
        nfd = unicodedata.normalize("NFD", t)
        yield f"d {hexa(t)}", nfd.encode().hex(), f"decomposition of {t!r}"
        yield f"b {hexa(t)}", without_diacritics(t).encode().hex(), f"{t!r} without diacritics"
        yield f"c {hexa(t)} {hexa(unicodedata.normalize('NFC', t))}", "1", f"{t!r} vs its NFC"
        reordered = t[:1] + "".join(reversed(t[1:]))
        same = unicodedata.normalize("NFD", reordered) == nfd
        yield f"c {hexa(t)} {hexa(reordered)}", "1" if same else "0", f"{t!r} vs {reordered!r}"


def main():
    if unicodedata.unidata_version != VERSION:
        why = (f"this Python's unicodedata is Unicode {unicodedata.unidata_version}, "
               f"the tables are {VERSION} (Python 3.11 has it)")
        if os.environ.get("CI") == "true":
            print(f"failed under CI, which must run this test: {why}")
            return 1
        print(f"skipped: {why}")
        return 77
    command = sys.argv[1:-1] + [os.path.abspath(sys.argv[-1])]
    asked = list(questions())
    with tempfile.TemporaryDirectory(prefix="chuan-hoa.") as tmp:
        with open(os.path.join(tmp, "questions"), "w", encoding="ascii", newline="\n") as f:
            for line, _, _ in asked:
                f.write(line + "\n")
        # Relative names: an emulator's idea of a path may not be ours.
        subprocess.run(command + ["questions", "answers"], cwd=tmp, check=True)
        with open(os.path.join(tmp, "answers"), encoding="ascii", newline="\n") as f:
            answers = f.read().split("\n")[:-1]
    if len(answers) != len(asked):
        print(f"{len(asked)} questions, {len(answers)} answers")
        return 1
    wrong = [(what, want, got) for (_, want, what), got in zip(asked, answers) if want != got]
    for what, want, got in wrong[:20]:
        print(f"{what}: expected {want}, got {got}")
    print(f"{len(asked)} questions, {len(wrong)} wrong")
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
