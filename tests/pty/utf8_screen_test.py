#!/usr/bin/env python3
"""Checks on a pseudo-terminal that tables of UTF-8 names line up on the screen.

A person in a UTF-8 terminal loads the sample with diacritics, lists it and searches a team
whose name has diacritics. Every table row on the screen, and in output.TXT, must take the
same display columns as its separator line: each cell exactly as wide as its column, unless its
value is wider, when it is written whole and unpadded. Display widths come from the C
library's wcwidth under C.UTF-8, the table a terminal on this system draws with, not from the
program's own.

Usage: utf8_screen_test.py GIAIDAU_BINARY [GiaiDau-utf8.txt]
The sample file defaults to examples/GiaiDau-utf8.txt of this repo.
"""

import ctypes
import locale
import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pty_session_test import (  # noqa: E402
    FAREWELL,
    LOADED,
    MENU,
    REPO,
    TEAM_PROMPT,
    Terminal,
    TerminalError,
    run_bounded,
)

LIST_DONE = "Ghi danh sach doi bong va tran dau vao file output.txt thanh cong\n"
# Two teams whose names carry a decomposed letter and a Hangul (wide) coach name, and a
# nationality in decomposed Hangul (leading, medial and final jamo: two syllables, four columns).
SMALL_SAMPLE = os.path.join(
    os.path.dirname(os.path.abspath(__file__)), "GiaiDau-decomposed-and-wide.txt"
)
# From the sample's own description: 6 teams and 142 players, one team without players.
PLAYERS_IN_SAMPLE = 142
TEAM_COLUMNS = 12

try:
    _libc = ctypes.CDLL(None)
    _libc.wcwidth.argtypes = [ctypes.c_wchar]
    _libc.wcwidth.restype = ctypes.c_int
except (OSError, TypeError, AttributeError):
    _libc = None  # not a POSIX C library: there is no pty either, and run_bounded skips


def display_width(text):
    # wcwidth says -1 for controls; the program counts them as one column.
    return sum(w if w >= 0 else 1 for w in map(_libc.wcwidth, text))


def table_rows(text):
    """Yields (line, column widths of the separator above it, row) for each table row."""
    widths = None
    for number, line in enumerate(text.split("\n"), 1):
        if line.startswith("+"):
            widths = [len(run) for run in line[1:-1].split("+")]
        elif line.startswith("|") and widths is not None:
            yield number, widths, line
        else:
            widths = None


class Utf8ScreenTest(unittest.TestCase):
    binary = None
    sample = os.path.join(REPO, "examples", "GiaiDau-utf8.txt")

    @classmethod
    def setUpClass(cls):
        # The test's own process needs the UTF-8 character table for wcwidth.
        locale.setlocale(locale.LC_CTYPE, "C.UTF-8")
        if _libc.wcwidth("ễ") != 1 or _libc.wcwidth("中") != 2:
            raise AssertionError("wcwidth under C.UTF-8 does not know UTF-8 widths")

    def setUp(self):
        if not (self.binary and os.access(self.binary, os.X_OK)):
            self.fail("no executable giaidau at %r" % self.binary)
        work = tempfile.TemporaryDirectory(prefix="giaidau-pty-utf8-")
        self.addCleanup(work.cleanup)
        self.work = work.name

    def check_rows(self, where, text):
        """Checks every table row of `text`; returns (rows, rows with every bar under a '+')."""
        rows = aligned = 0
        for number, widths, line in table_rows(text):
            rows += 1
            cells = line[1:-1].split("|")
            self.assertEqual(len(widths), len(cells), "%s line %d: %r" % (where, number, line))
            fits = True
            for width, cell in zip(widths, cells):
                shown = display_width(cell)
                if shown > width:
                    fits = False
                    self.assertFalse(
                        cell.endswith(" "),
                        "%s line %d: a value wider than its cell is padded: %r"
                        % (where, number, cell),
                    )
                else:
                    self.assertEqual(
                        width,
                        shown,
                        "%s line %d: cell %r takes %d columns in a column of %d\n%s"
                        % (where, number, cell, shown, width, line),
                    )
            aligned += fits
        return rows, aligned

    def player_rows(self, text):
        return sum(
            1
            for _, widths, line in table_rows(text)
            if len(widths) == TEAM_COLUMNS and line.split("|")[5].strip().isdigit()
        )

    def session(self, sample, team):
        """Loads `sample`, lists it and searches `team`; returns the listing, the search's
        answer and output.TXT."""
        shutil.copyfile(sample, os.path.join(self.work, "GiaiDau.txt"))
        term = Terminal([os.path.abspath(self.binary)], self.work)
        self.addCleanup(term.close)
        term.expect_waiting(MENU)
        term.type_line("1")
        term.expect(LOADED)
        term.expect_waiting(MENU)

        term.type_line("2")
        listing = term.expect(LIST_DONE)
        term.expect_waiting(MENU)

        term.type_line("4")
        term.expect_waiting(TEAM_PROMPT)
        term.type_line(team)
        found = term.expect_waiting(MENU)
        self.assertIn("\t\t\t\t\t\tTHONG TIN DOI BONG CO TEN %s CAN TIM\n" % team, found)

        term.type_line("0")
        term.expect(FAREWELL)
        self.assertEqual(0, term.wait_exit())
        with open(os.path.join(self.work, "output.TXT"), encoding="utf-8") as f:
            written = f.read()
        return listing, found, written

    def test_real_sample_lines_up_on_screen_and_in_file(self):
        listing, found, written = self.session(self.sample, "Công An Hà Nội")
        self.assertEqual(PLAYERS_IN_SAMPLE, self.player_rows(listing))
        self.assertEqual(PLAYERS_IN_SAMPLE, self.player_rows(written))
        rows, aligned = self.check_rows("listing on screen", listing)
        # Some real names are wider than their cells; the rows of all the others line up whole.
        self.assertGreater(aligned, rows // 2, "only %d of %d rows line up" % (aligned, rows))
        self.check_rows("output.TXT", written)
        rows, _ = self.check_rows("team search on screen", found)
        self.assertGreater(rows, 2, "no squad shown:\n" + found)

    def test_decomposed_and_wide_names_line_up_on_screen(self):
        # Every value of this file fits its cell, so every row must line up whole.
        listing, found, written = self.session(SMALL_SAMPLE, "Đông Á Thanh Hóa")
        for where, text, expected_rows in (
            ("listing on screen", listing, 6),
            ("team search on screen", found, 2),
            ("output.TXT", written, 6),
        ):
            self.assertEqual((expected_rows, expected_rows), self.check_rows(where, text), where)


def main():
    if len(sys.argv) < 2:
        sys.stderr.write(__doc__)
        return 2
    Utf8ScreenTest.binary = sys.argv[1]
    if len(sys.argv) > 2:
        Utf8ScreenTest.sample = sys.argv[2]
    # A UTF-8 session, as the person at this terminal would have.
    os.environ["LANG"] = "C.UTF-8"
    os.environ.pop("LC_ALL", None)
    return run_bounded("the UTF-8 screen test")


if __name__ == "__main__":
    sys.exit(main())
