@echo off
rem Double-clicked, or run from any folder: checks the GiaiDau.txt beside this file with
rem giaidau.exe --check, says what the result means, and waits for a key so that the window
rem stays open. The status is giaidau's (9009 when giaidau.exe is not beside this file).
setlocal
pushd "%~dp0"
giaidau.exe --check GiaiDau.txt
set ket_qua=%ERRORLEVEL%
popd
echo.
if %ket_qua%==0 echo Ket qua: file GiaiDau.txt doc duoc, khong co canh bao.
if %ket_qua%==1 echo Ket qua: xem cac dong o tren, sua file GiaiDau.txt roi chay lai. Cach sua: HUONG-DAN.txt, muc 6.
if %ket_qua%==9009 echo Ket qua: khong chay duoc giaidau.exe, file nay phai nam canh giaidau.exe.
echo Nhan phim bat ky de dong cua so nay.
pause >nul
exit /b %ket_qua%
