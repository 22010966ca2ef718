@echo off
rem Double-clicked, or run from any folder: from the GiaiDau.txt beside this file, writes the
rem page bang-xep-hang-YYYY-MM-DD.html, named by the day of the latest match (giaidau.exe
rem --latest-date), so that each update keeps its own page and a rerun the same day replaces
rem that day's (bang-xep-hang.html when no match date can be read), and the chat text beside it
rem under the same name in .txt (giaidau.exe --summary, with the byte order mark Notepad needs
rem for the diacritics); then opens the page in the default browser. When the page cannot be
rem made, or the file drew warnings (giaidau.exe --check), the window stays open until a key is
rem pressed, so that they can be read.
setlocal
pushd "%~dp0"
giaidau.exe --check GiaiDau.txt >nul 2>nul
set kiem_tra=%ERRORLEVEL%
set ten=bang-xep-hang
for /f "delims=" %%n in ('giaidau.exe --latest-date GiaiDau.txt 2^>nul') do set ten=bang-xep-hang-%%n
giaidau.exe --html GiaiDau.txt -o "%ten%.html"
set ket_qua=%ERRORLEVEL%
rem The chat text's warnings are the page's, shown above: only when it cannot be written is it
rem tried once more with its standard error shown, for giaidau's own words on why.
if %ket_qua%==0 giaidau.exe --summary GiaiDau.txt -o "%ten%.txt" 2>nul
set tom_tat=%ERRORLEVEL%
if %ket_qua%==0 if not %tom_tat%==0 giaidau.exe --summary GiaiDau.txt -o "%ten%.txt"
if %ket_qua%==0 if not %tom_tat%==0 set tom_tat=%ERRORLEVEL%
popd
if not %ket_qua%==0 goto loi
start "" "%~dp0%ten%.html"
if not %tom_tat%==0 echo Chua ghi duoc file %ten%.txt: xem ly do o tren.
if %kiem_tra%==0 if %tom_tat%==0 exit /b 0
echo.
if not %kiem_tra%==0 echo Co canh bao o tren: trang van duoc tao, nhung nen sua file GiaiDau.txt roi chay lai. Cach sua: HUONG-DAN.txt, muc 6.
echo Nhan phim bat ky de dong cua so nay.
pause >nul
exit /b 0

:loi
echo.
if %ket_qua%==9009 echo Khong chay duoc giaidau.exe, file nay phai nam canh giaidau.exe.
echo Chua tao duoc trang %ten%.html: xem cac dong o tren, sua file GiaiDau.txt roi chay lai.
echo Nhan phim bat ky de dong cua so nay.
pause >nul
exit /b %ket_qua%
