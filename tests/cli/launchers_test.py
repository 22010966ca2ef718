#!/usr/bin/env python3
"""The zip's launchers under Wine, as shipped (CR LF), in a folder whose path holds spaces and
Vietnamese letters, each run as `wine cmd /c LAUNCHER` from another current folder with its input
fed:
- "Kiem tra GiaiDau.cmd" checks the GiaiDau.txt beside it, says what the result means, and waits
  for a key before it ends with the check's status;
- "Bang xep hang.cmd" writes bang-xep-hang.html beside it and hands that page to the browser
  (here a stand-in that Wine's browser launcher finds first on the PATH, which notes the page it
  was given); a file that is refused leaves no page and waits for a key.

Usage: launchers_test.py WINE GIAIDAU_EXE LAUNCHERS_DIR SAMPLE_GiaiDau.txt
"""

import os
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
REFUSED = b"x\n"

failures = []


def fail(message):
    failures.append(message)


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
        for name in (CHECK, STANDINGS):
            shutil.copy(os.path.join(launchers, name), os.path.join(folder, name))
        opened = os.path.join(tmp, "opened")
        browser = os.path.join(browser_dir, "xdg-open")
        with open(browser, "w") as f:
            f.write('#!/bin/sh\nprintf "%s\\n" "$@" >>"' + opened + '"\n')
        os.chmod(browser, stat.S_IRWXU)
        env = dict(os.environ, LC_ALL="C.UTF-8",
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

        def finish(run, what, typed, expected_status, expected_lines):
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

        def tournament(content):
            with open(os.path.join(folder, "GiaiDau.txt"), "wb") as f:
                f.write(content)

        def page_exists():
            return os.path.exists(os.path.join(folder, "bang-xep-hang.html"))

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
            "Cach sua: HUONG-DAN.txt, muc 6.",
            "Nhan phim bat ky de dong cua so nay.",
        ])

        # The standings page: written beside the launcher, then opened.
        tournament(loads)
        finish(start(STANDINGS), STANDINGS + " on the sample", b"", 0, [])
        if not page_exists():
            fail(STANDINGS + ": no bang-xep-hang.html beside it")
        else:
            with open(os.path.join(folder, "bang-xep-hang.html"), encoding="utf-8") as f:
                page = f.read()
            if "<html" not in page or "Hoang Anh Gia Lai" not in page:
                fail(STANDINGS + ": bang-xep-hang.html is not the sample's page")
        # The browser is started and left running: give it a moment to note the page.
        for _ in range(50):
            if os.path.exists(opened):
                break
            time.sleep(0.2)
        given = open(opened, encoding="utf-8").read() if os.path.exists(opened) else ""
        if given != "file://" + urllib.parse.quote(os.path.join(folder, "bang-xep-hang.html")) + "\n":
            fail(STANDINGS + ": the browser was not handed the page, but %r" % given)

        if page_exists():
            os.remove(os.path.join(folder, "bang-xep-hang.html"))
        tournament(REFUSED)
        finish(start(STANDINGS), STANDINGS + " on a refused file", b"\r\n", 1, [
            "Chua tao duoc trang bang-xep-hang.html: xem cac dong o tren, sua file GiaiDau.txt "
            "roi chay lai.",
            "Nhan phim bat ky de dong cua so nay.",
        ])
        if page_exists():
            fail(STANDINGS + ": a page for a refused file")

    for failure in failures:
        print("----", failure)
    print("launchers: %s" % ("FAILED" if failures else "ok"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
