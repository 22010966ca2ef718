#!/usr/bin/env python3
"""giaidau --add-match with a person at a terminal: each question waits, with nothing after it,
for the answer; a wrong answer is asked again with its reason; a name typed without its
diacritics is offered the listed one; the match is written only after "c".

Usage: add_match_test.py GIAIDAU_BINARY GiaiDau.txt
The file is the sample with Vietnamese letters in its team names (examples/GiaiDau-utf8.txt).
"""

import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pty_session_test import Terminal, run_bounded  # noqa: E402

TEAM_1 = "Doi 1 (so thu tu hoac ten): "
TEAM_2 = "Doi 2 (so thu tu hoac ten): "
DATE = "Ngay thi dau (Enter: hom nay, 18/12/26): "
STADIUM = "San thi dau (Enter: Sân Hàng Đẫy): "
CONFIRM = "Them tran nay vao file GiaiDau.txt? (c/k): "


class AddMatchTest(unittest.TestCase):
    binary = None
    sample = None

    def setUp(self):
        work = tempfile.TemporaryDirectory(prefix="giaidau-pty-add-")
        self.addCleanup(work.cleanup)
        self.work = work.name
        self.file = os.path.join(self.work, "GiaiDau.txt")
        shutil.copyfile(self.sample, self.file)
        os.environ["GIAIDAU_HOM_NAY"] = "18/12/2026"

    def test_person_adds_a_match(self):
        term = Terminal([os.path.abspath(self.binary), "--add-match"], self.work)
        self.addCleanup(term.close)
        listed = term.expect_waiting(TEAM_1)
        for line in ("  4. Công An Hà Nội\n", "  5. Đông Á Thanh Hóa\n", "  6. Becamex Bình Dương\n"):
            self.assertIn(line, listed)

        term.type_line("7")
        term.expect("Khong co doi so 7; go so tu 1 den 6\n")
        term.expect_waiting(TEAM_1)
        term.type_line("cong an ha noi")
        term.expect_waiting('Khong co doi "cong an ha noi". Co phai doi "Công An Hà Nội"? (c/k): ')
        term.type_line("c")
        term.expect('  -> "Công An Hà Nội"\n')
        term.expect_waiting(TEAM_2)
        term.type_line("4")
        term.expect('Doi 2 phai khac doi 1 ("Công An Hà Nội")\n')
        term.expect_waiting(TEAM_2)
        term.type_line("5")
        term.expect('  -> "Đông Á Thanh Hóa"\n')
        term.expect_waiting(DATE)
        term.type_line("29/02/25")
        term.expect('Ngay "29/02/25" khong dung: khong co ngay nay tren lich\n')
        term.expect_waiting(DATE)
        term.type_line("")
        term.expect_waiting(STADIUM)
        term.type_line("")
        term.expect_waiting('So ban thang cua doi "Công An Hà Nội": ')
        term.type_line("hai")
        term.expect("So ban thang phai la so nguyen tu 0 tro len, vi du 2\n")
        term.expect_waiting('So ban thang cua doi "Công An Hà Nội": ')
        term.type_line("2")
        term.expect_waiting('So ban thang cua doi "Đông Á Thanh Hóa": ')
        term.type_line("1")
        shown = term.expect_waiting(CONFIRM)
        self.assertIn(
            "Dong se them vao file GiaiDau.txt:\n"
            "  18/12/26#Sân Hàng Đẫy#Công An Hà Nội#Đông Á Thanh Hóa#2#1\n", shown)
        self.assertIn('  "Công An Hà Nội": hang ', shown)
        with open(self.file, encoding="utf-8") as f:
            self.assertNotIn("18/12/26", f.read(), "written before the confirmation")

        term.type_line("c")
        term.expect('Da ghi file GiaiDau.txt; ban truoc do duoc giu trong file '
                    '"GiaiDau (ban truoc).txt" cung thu muc\n')
        self.assertEqual(0, term.wait_exit())
        with open(self.file, encoding="utf-8") as f:
            lines = f.read().split("\n")
        self.assertEqual(["6", "18/12/26#Sân Hàng Đẫy#Công An Hà Nội#Đông Á Thanh Hóa#2#1", ""],
                         [lines[155]] + lines[-2:])
        with open(self.sample, "rb") as a, open(
                os.path.join(self.work, "GiaiDau (ban truoc).txt"), "rb") as b:
            self.assertEqual(a.read(), b.read())


def main():
    if len(sys.argv) < 3:
        sys.stderr.write(__doc__)
        return 2
    AddMatchTest.binary, AddMatchTest.sample = sys.argv[1], sys.argv[2]
    return run_bounded("the pty add-match test")


if __name__ == "__main__":
    sys.exit(main())
