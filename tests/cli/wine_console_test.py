#!/usr/bin/env python3
"""The Windows program at a console, as far as Wine shows one: started from another folder with
no console of its caller (as by a double click), it works in the folder of its .exe; it prints
UTF-8 names as they are; and a name typed with Vietnamese letters is found, precomposed or with
combining marks.

Wine turns a Unix pseudo-terminal into the program's console, adding escape sequences of its
own, so only texts that must appear whole are looked for, each before the next key is typed.

Usage: wine_console_test.py WINE GIAIDAU_EXE GiaiDau-utf8.txt
"""

import os
import pty
import select
import shutil
import sys
import tempfile
import time
import tty

WAIT_SECONDS = 20.0


def main():
    wine, exe, sample = sys.argv[1:4]
    with tempfile.TemporaryDirectory(prefix="giaidau-console.") as tmp:
        beside = os.path.join(tmp, "beside")
        elsewhere = os.path.join(tmp, "elsewhere")
        os.mkdir(beside)
        os.mkdir(elsewhere)
        shutil.copy(exe, os.path.join(beside, "giaidau.exe"))
        shutil.copy(sample, os.path.join(beside, "GiaiDau.txt"))
        pid, fd = pty.fork()
        if pid == 0:
            os.chdir(elsewhere)
            # Raw from the start: Wine sets it itself, but a key typed before then would reach
            # it as a line feed, which its console does not take for Enter.
            tty.setraw(0)
            os.execvp(wine, [wine, os.path.join(beside, "giaidau.exe")])
        screen = b""
        seen = 0

        def expect(text):
            nonlocal screen, seen
            want = text.encode("utf-8")
            end = time.monotonic() + WAIT_SECONDS
            while want not in screen[seen:]:
                left = end - time.monotonic()
                ready, _, _ = select.select([fd], [], [], max(left, 0))
                chunk = b""
                if ready:
                    try:
                        chunk = os.read(fd, 65536)
                    except OSError:
                        pass
                if not chunk:
                    sys.exit("never shown: %r\n---- screen:\n%s"
                             % (text, screen.decode("utf-8", "replace")))
                screen += chunk
            seen = screen.index(want, seen) + len(want)

        def type_line(line):
            os.write(fd, (line + "\r").encode("utf-8"))

        expect("Nhap lua chon:")
        type_line("1")
        expect("Da thuc hien doc thong tin doi bong va tran dau tu file GiaiDau.txt thanh cong")
        expect("Nhap lua chon:")
        type_line("6")
        expect("Nhap ten cau thu can tim:")
        type_line("Dương Văn Lợi")
        expect("Ho ten: Dương Văn Lợi")
        expect("So chung minh: SO-1")
        expect("Nhap lua chon:")
        # The same name with its marks typed as combining characters.
        type_line("6")
        expect("Nhap ten cau thu can tim:")
        type_line("Du\u031Bo\u031Bng Va\u0306n Lo\u031B\u0323i")
        expect("Ho ten: Dương Văn Lợi")
        expect("So chung minh: SO-1")
        expect("Nhap lua chon:")
        type_line("0")
        expect("Cam on thay co va cac ban da su dung chuong trinh")
        _, status = os.waitpid(pid, 0)
        if os.waitstatus_to_exitcode(status) != 0:
            sys.exit("exit status %d" % os.waitstatus_to_exitcode(status))
        if os.path.exists(os.path.join(elsewhere, "output.TXT")):
            sys.exit("wrote into the folder it was started from")
    print("wine console: ok")


if __name__ == "__main__":
    main()
