#!/usr/bin/env python3
"""The zip's launchers under Wine, as shipped (CR LF), in a folder whose path holds spaces and
Vietnamese letters, each run as `wine cmd /c LAUNCHER` from another current folder with its input
fed:
- "Kiem tra GiaiDau.cmd" checks the GiaiDau.txt beside it, says what the result means, and waits
  for a key before it ends with the check's status; when the count lines are what is wrong, it
  offers the recount, and checks again once it is written;
- "Nhap ket qua.cmd" adds one match by the questions of giaidau --add-match, then checks the file
  and waits for a key;
- "Bang xep hang.cmd" writes bang-xep-hang-YYYY-MM-DD.html beside it, named by the latest match
  day (bang-xep-hang.html when no date reads), a rerun the same day replacing that day's page and
  another day's page kept, and the chat text beside it as a .txt with a UTF-8 byte order mark
  (when that cannot be written, giaidau's reason is shown and a key waited for);
  hands the page to the browser (here a stand-in that Wine's browser launcher finds first on the
  PATH, which notes each page it was given); it waits for a key when the file drew warnings, and
  a file that is refused leaves no page and waits for a key.

Usage: launchers_test.py WINE GIAIDAU_EXE LAUNCHERS_DIR SAMPLE_GiaiDau.txt
"""

import os
import re
import shutil
import stat
import subprocess
import sys
import tempfile
import time
import urllib.parse

WAIT_SECONDS = 60
CHECK = "Kiem tra GiaiDau.cmd"
STANDINGS = "Bang xep hang.cmd"
ADD = "Nhap ket qua.cmd"
REFUSED = b"x\n"
OFFER = ("Cac dong so dem (so doi bong, so cau thu, so tran dau) khong khop voi file: "
         "chuong trinh sua duoc.")
BACKUP = "GiaiDau (ban truoc).txt"

failures = []


def fail(message):
    failures.append(message)


def read(folder, name):
    with open(os.path.join(folder, name), "rb") as f:
        return f.read()


def windows_path(path):
    # Wine's drive Z: is the Unix root.
    return "Z:" + path.replace("/", "\\")


def main():
    wine, exe, launchers, sample = sys.argv[1:5]
    with tempfile.TemporaryDirectory(prefix="giaidau-launchers.") as tmp:
        folder = os.path.join(tmp, "Giải đấu lớp 10", "Khối A")
        elsewhere = os.path.join(tmp, "elsewhere")
        browser_dir = os.path.join(tmp, "browser")
        for d in (folder, elsewhere, browser_dir):
            os.makedirs(d)
        shutil.copy(exe, os.path.join(folder, "giaidau.exe"))
        for name in (CHECK, STANDINGS, ADD):
            shutil.copy(os.path.join(launchers, name), os.path.join(folder, name))
        opened = os.path.join(tmp, "opened")
        browser = os.path.join(browser_dir, "xdg-open")
        with open(browser, "w") as f:
            f.write('#!/bin/sh\nprintf "%s\\n" "$@" >>"' + opened + '"\n')
        os.chmod(browser, stat.S_IRWXU)
        # Today, for the date a match added without one gets.
        env = dict(os.environ, LC_ALL="C.UTF-8", GIAIDAU_HOM_NAY="18/12/2024",
                   PATH=browser_dir + os.pathsep + os.environ.get("PATH", ""))
        # A Windows knows .html as a page; the test's Wine prefix, made without Wine's HTML
        # engine, may not, and would have nothing to open the page with.
        subprocess.run([wine, "reg", "add", r"HKLM\Software\Classes\.html", "/ve", "/d",
                        "htmlfile", "/f"], env=env, stdout=subprocess.DEVNULL, check=True)

        def start(launcher):
            return subprocess.Popen(
                [wine, "cmd", "/c", windows_path(os.path.join(folder, launcher))],
                cwd=elsewhere, env=env, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                stderr=subprocess.STDOUT)

        def finish(run, what, typed, expected_status, expected_lines, absent_lines=()):
            try:
                out, _ = run.communicate(typed, timeout=WAIT_SECONDS)
            except subprocess.TimeoutExpired:
                run.kill()
                out, _ = run.communicate()
                fail("%s: still running after %d s: %r" % (what, WAIT_SECONDS, out[-300:]))
                return
            lines = out.decode("utf-8", "replace").replace("\r\n", "\n").split("\n")
            if run.returncode != expected_status:
                fail("%s: exit status %d, expected %d" % (what, run.returncode, expected_status))
            for line in expected_lines:
                if line not in lines:
                    fail("%s: no line %r in:\n%s" % (what, line, "\n".join(lines)))
            for line in absent_lines:
                if line in lines:
                    fail("%s: a line %r in:\n%s" % (what, line, "\n".join(lines)))

        def tournament(content):
            with open(os.path.join(folder, "GiaiDau.txt"), "wb") as f:
                f.write(content)

        def beside(name):
            path = os.path.join(folder, name)
            if not os.path.exists(path):
                return None
            with open(path, "rb") as f:
                return f.read()

        def pages():
            return sorted(n for n in os.listdir(folder) if n.startswith("bang-xep-hang"))

        def browser_given():
            # The browser is started and left running: give it a moment to note the page.
            for _ in range(50):
                if os.path.exists(opened):
                    break
                time.sleep(0.2)
            given = open(opened, encoding="utf-8").read() if os.path.exists(opened) else ""
            if os.path.exists(opened):
                os.remove(opened)
            return given

        def standings(what, content, page, summary_lines, warned):
            """Runs the standings launcher on `content`; expects the page `page` (and its .txt)
            handed to the browser, and a wait for a key exactly when `warned`."""
            tournament(content)
            run = start(STANDINGS)
            if warned:
                time.sleep(5)
                if run.poll() is not None:
                    fail("%s: ended with status %d before a key was typed" % (what, run.returncode))
                finish(run, what, b"\r\n", 0, [
                    "Co canh bao o tren: trang van duoc tao, nhung nen sua file GiaiDau.txt roi "
                    "chay lai. Cach sua: HUONG-DAN.txt, muc 6.",
                    "Nhan phim bat ky de dong cua so nay.",
                ])
            else:
                finish(run, what, b"", 0, ["Ghi trang bao cao vao file %s thanh cong" % page])
            html = beside(page)
            if html is None or b"<html" not in html:
                fail("%s: no page %s beside it, but %s" % (what, page, pages()))
            text = beside(page[:-len(".html")] + ".txt")
            if text is None or not text.startswith(b"\xef\xbb\xbf"):
                fail("%s: no summary beside %s starting with a byte order mark" % (what, page))
            else:
                got = text[3:].decode("utf-8").split("\n")
                for line in summary_lines:
                    if line not in got:
                        fail("%s: no line %r in the summary:\n%s" % (what, line, "\n".join(got)))
            given = browser_given()
            if given != "file://" + urllib.parse.quote(os.path.join(folder, page)) + "\n":
                fail("%s: the browser was not handed %s, but %r" % (what, page, given))
            return html

        with open(sample, "rb") as f:
            loads = f.read()

        # The check waits for a key: no end before one is typed.
        tournament(loads)
        run = start(CHECK)
        time.sleep(5)
        if run.poll() is not None:
            fail("%s: ended with status %d before a key was typed" % (CHECK, run.returncode))
        finish(run, CHECK + " on the sample", b"\r\n", 0, [
            "Ket qua: file GiaiDau.txt doc duoc, khong co canh bao.",
            "Nhan phim bat ky de dong cua so nay.",
        ])
        if os.path.exists(os.path.join(folder, "output.TXT")):
            fail(CHECK + " wrote output.TXT")

        tournament(REFUSED)
        finish(start(CHECK), CHECK + " on a refused file", b"\r\n", 1, [
            'Doc file GiaiDau.txt khong thanh cong: dong 1: so doi bong: khong phai so nguyen: "x"',
            "Ket qua: xem cac dong o tren, sua file GiaiDau.txt roi chay lai. "
            "Cach sua: HUONG-DAN.txt, muc 7.",
            "Nhan phim bat ky de dong cua so nay.",
        ], [OFFER])

        # A squad count one short: the recount is offered, declined, then taken.
        miscounted = loads.replace(b"\n28\n", b"\n27\n", 1)
        if miscounted == loads:
            fail("the sample has no squad count of 28 to make one short")
        tournament(miscounted)
        finish(start(CHECK), CHECK + " on a count one short, declined", b"k\r\n\r\n", 1, [
            OFFER,
            "dong 3: so cau thu cua doi Hoang Anh Gia Lai: 27 -> 28",
            "Ghi cac thay doi tren vao file GiaiDau.txt? (c/k): Khong sua gi file GiaiDau.txt",
            "Ket qua: xem cac dong o tren, sua file GiaiDau.txt roi chay lai. "
            "Cach sua: HUONG-DAN.txt, muc 7.",
        ])
        if read(folder, "GiaiDau.txt") != miscounted or os.path.exists(os.path.join(folder, BACKUP)):
            fail(CHECK + ": a declined recount changed the folder")
        finish(start(CHECK), CHECK + " on a count one short, recounted", b"c\r\n\r\n", 0, [
            OFFER,
            'Ghi cac thay doi tren vao file GiaiDau.txt? (c/k): Da ghi file GiaiDau.txt; ban truoc '
            'do duoc giu trong file "GiaiDau (ban truoc).txt" cung thu muc',
            "Ket qua: file GiaiDau.txt doc duoc, khong co canh bao.",
        ])
        if read(folder, "GiaiDau.txt") != loads:
            fail(CHECK + ": the recounted file is not the sample")
        if read(folder, BACKUP) != miscounted:
            fail(CHECK + ": the previous version is not the file as it was")
        os.remove(os.path.join(folder, BACKUP))

        # A match added: team 1 and 2 by number, today, the last match's stadium, 1-0.
        tournament(loads)
        finish(start(ADD), ADD + " on the sample", b"1\r\n2\r\n\r\n\r\n1\r\n0\r\nc\r\n\r\n", 0, [
            "  18/12/24#San Hang Day#Hoang Anh Gia Lai#Ha Noi FC#1#0",
            "Ket qua: da them tran dau, file GiaiDau.txt doc duoc, khong co canh bao.",
            "Nhan phim bat ky de dong cua so nay.",
        ])
        added = read(folder, "GiaiDau.txt")
        if not added.endswith(b"\n24/01/25#San Hang Day#Ha Noi FC#Hoang Anh Gia Lai#0#1\n"
                              b"18/12/24#San Hang Day#Hoang Anh Gia Lai#Ha Noi FC#1#0\n"):
            fail(ADD + ": the match is not the file's last line: %r" % added[-200:])
        if read(folder, BACKUP) != loads:
            fail(ADD + ": the previous version is not the sample")
        os.remove(os.path.join(folder, BACKUP))

        # Nothing typed: nothing added, and the window still waits.
        tournament(loads)
        finish(start(ADD), ADD + " without answers", b"", 1, [
            "Ket qua: chua them tran dau nao vao file GiaiDau.txt.",
            "Nhan phim bat ky de dong cua so nay.",
        ])
        if read(folder, "GiaiDau.txt") != loads or os.path.exists(os.path.join(folder, BACKUP)):
            fail(ADD + ": an add without answers changed the folder")

        # The standings page, named by the latest day, and the chat text beside it.
        first = standings(STANDINGS + " on the sample", loads, "bang-xep-hang-2025-01-24.html", [
            "Cập nhật sau các trận đến ngày 24/01/2025.",
            "1. Ha Noi FC: 6 điểm, 5 trận (1 thắng, 3 hòa, 1 thua), hiệu số 0",
            "Ha Noi FC  0 – 1  Hoang Anh Gia Lai (San Hang Day)",
        ], False)
        # A rerun the same day replaces that day's page; a later day gets its own.
        same_day = loads.replace(b"24/01/25#San Hang Day#Ha Noi FC#Hoang Anh Gia Lai#0#1",
                                 b"24/01/25#San Hang Day#Ha Noi FC#Hoang Anh Gia Lai#3#1")
        again = standings(STANDINGS + " rerun the same day", same_day,
                          "bang-xep-hang-2025-01-24.html",
                          ["Ha Noi FC  3 – 1  Hoang Anh Gia Lai (San Hang Day)"], False)
        if again == first:
            fail(STANDINGS + ": a rerun the same day did not replace that day's page")
        later = same_day.replace(b"\n5\n19/10/24", b"\n6\n19/10/24") + \
            b"07/02/2025#San Lach Tray#Hai Phong FC#Hoang Anh Gia Lai#1#1\n"
        standings(STANDINGS + " a later day", later, "bang-xep-hang-2025-02-07.html",
                  ["Kết quả ngày 07/02/2025:"], False)
        expected_pages = ["bang-xep-hang-2025-01-24.html", "bang-xep-hang-2025-01-24.txt",
                          "bang-xep-hang-2025-02-07.html", "bang-xep-hang-2025-02-07.txt"]
        if pages() != expected_pages:
            fail(STANDINGS + ": pages beside it %s, expected %s" % (pages(), expected_pages))
        # A chat text that cannot be written: giaidau's own reason, and a wait for a key.
        tournament(loads)
        note = b"ghi chu cua co giao\r\n"
        with open(os.path.join(folder, "bang-xep-hang-2025-01-24.txt"), "wb") as f:
            f.write(note)
        finish(start(STANDINGS), STANDINGS + " on a user's file of the chat text's name", b"\r\n",
               0, [
                   "Khong ghi ban tom tat vao file bang-xep-hang-2025-01-24.txt: file do da co va "
                   "khong phai ban tom tat cua giaidau, ghi de se mat noi dung cua no. Vui long "
                   "chon ten khac, hoac xoa file do truoc",
                   "Chua ghi duoc file bang-xep-hang-2025-01-24.txt: xem ly do o tren.",
                   "Nhan phim bat ky de dong cua so nay.",
               ])
        if beside("bang-xep-hang-2025-01-24.txt") != note:
            fail(STANDINGS + ": the user's file of the chat text's name was changed")
        browser_given()
        # Warnings are shown and waited on; a date that does not read names no day.
        warned = loads.replace(b"Hoang Anh Gia Lai#Gia Lai#", b"Hoang Anh Gia Lai #Gia Lai#")
        warned = re.sub(rb"\n\d\d/\d\d/\d\d#", b"\nChu nhat#", warned)
        standings(STANDINGS + " with warnings", warned, "bang-xep-hang.html",
                  ["Cập nhật sau các trận đến ngày Chu nhat."], True)

        for name in pages():
            os.remove(os.path.join(folder, name))
        tournament(REFUSED)
        finish(start(STANDINGS), STANDINGS + " on a refused file", b"\r\n", 1, [
            "Chua tao duoc trang bang-xep-hang.html: xem cac dong o tren, sua file GiaiDau.txt "
            "roi chay lai.",
            "Nhan phim bat ky de dong cua so nay.",
        ])
        if pages():
            fail(STANDINGS + ": a page for a refused file: %s" % pages())

    for failure in failures:
        print("----", failure)
    print("launchers: %s" % ("FAILED" if failures else "ok"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
