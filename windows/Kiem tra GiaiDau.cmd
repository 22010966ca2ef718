@echo off
rem Double-clicked, or run from any folder: checks the GiaiDau.txt beside this file with
rem giaidau.exe --check, says what the result means, and waits for a key so that the window
rem stays open. When what is wrong is count lines that giaidau.exe --recount would set right, it
rem offers that (the recount shows each change and asks), then checks again. The status is the
rem last check's (9009 when giaidau.exe is not beside this file).
setlocal
pushd "%~dp0"
giaidau.exe --check GiaiDau.txt
set ket_qua=%ERRORLEVEL%
if not %ket_qua%==1 goto xong
giaidau.exe --recount --dry-run GiaiDau.txt >nul 2>&1
if errorlevel 1 goto xong
echo.
echo Cac dong so dem (so doi bong, so cau thu, so tran dau) khong khop voi file: chuong trinh sua duoc.
giaidau.exe --recount GiaiDau.txt
if errorlevel 1 goto xong
echo.
giaidau.exe --check GiaiDau.txt
set ket_qua=%ERRORLEVEL%
:xong
popd
echo.
if %ket_qua%==0 echo Ket qua: file GiaiDau.txt doc duoc, khong co canh bao.
if %ket_qua%==1 echo Ket qua: xem cac dong o tren, sua file GiaiDau.txt roi chay lai. Cach sua: HUONG-DAN.txt, muc 7.
if %ket_qua%==9009 echo Ket qua: khong chay duoc giaidau.exe, file nay phai nam canh giaidau.exe.
echo Nhan phim bat ky de dong cua so nay.
pause >nul
exit /b %ket_qua%
