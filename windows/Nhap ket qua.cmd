@echo off
rem Double-clicked, or run from any folder: adds one match to the GiaiDau.txt beside this file
rem with giaidau.exe --add-match, which asks for it in this window, then checks the file with
rem giaidau.exe --check, and waits for a key so that the window stays open. The status is the
rem add's when it wrote nothing (9009 when giaidau.exe is not beside this file), else the check's.
setlocal
pushd "%~dp0"
giaidau.exe --add-match GiaiDau.txt
set them=%ERRORLEVEL%
set ket_qua=%them%
if not %them%==0 goto xong
echo.
giaidau.exe --check GiaiDau.txt
set ket_qua=%ERRORLEVEL%
:xong
popd
echo.
if %them%==9009 echo Ket qua: khong chay duoc giaidau.exe, file nay phai nam canh giaidau.exe.
if %them%==1 echo Ket qua: chua them tran dau nao vao file GiaiDau.txt.
if %them%==0 if %ket_qua%==0 echo Ket qua: da them tran dau, file GiaiDau.txt doc duoc, khong co canh bao.
if %them%==0 if %ket_qua%==1 echo Ket qua: da them tran dau, xem cac canh bao o tren.
echo Nhan phim bat ky de dong cua so nay.
pause >nul
exit /b %ket_qua%
