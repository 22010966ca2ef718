@echo off
rem Double-clicked, or run from any folder: writes bang-xep-hang.html beside this file from the
rem GiaiDau.txt there with giaidau.exe --html -o, and opens it in the default browser. When the
rem page cannot be made, the window stays open on the reason until a key is pressed.
setlocal
pushd "%~dp0"
giaidau.exe --html -o bang-xep-hang.html
set ket_qua=%ERRORLEVEL%
popd
if not %ket_qua%==0 goto loi
start "" "%~dp0bang-xep-hang.html"
exit /b 0

:loi
echo.
if %ket_qua%==9009 echo Khong chay duoc giaidau.exe, file nay phai nam canh giaidau.exe.
echo Chua tao duoc trang bang-xep-hang.html: xem cac dong o tren, sua file GiaiDau.txt roi chay lai.
echo Nhan phim bat ky de dong cua so nay.
pause >nul
exit /b %ket_qua%
