// Files on Windows: the same results as on POSIX systems. Bytes go in and out unchanged (no
// text mode: a ^Z byte is data, no CR is added), sizes are 64-bit, paths wide.
#ifdef _WIN32

#include "platform/Tep.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <memory>
#include <new>
#include <random>
#include <string>

#include "platform/BoDemGhi.h"

namespace nentang {
namespace {

// ReadFile and WriteFile take at most a DWORD of bytes at a time.
constexpr std::size_t kMoiLanToiDa = std::size_t{1} << 30;

// A UTF-8 path as Windows takes it; empty if it is not valid UTF-8.
std::wstring DuongDanRong(const char* duongDan) {
  const int n = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, duongDan, -1, nullptr, 0);
  if (n <= 0) return std::wstring();
  std::wstring rong(static_cast<std::size_t>(n), L'\0');
  if (::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, duongDan, -1, &rong[0], n) != n) {
    return std::wstring();
  }
  rong.resize(static_cast<std::size_t>(n) - 1);
  return rong;
}

// A handle closed on every way out.
struct TayCam {
  HANDLE h = INVALID_HANDLE_VALUE;
  TayCam() = default;
  TayCam(const TayCam&) = delete;
  TayCam& operator=(const TayCam&) = delete;
  ~TayCam() { Dong(); }
  bool Dong() {
    const bool duoc = h == INVALID_HANDLE_VALUE || ::CloseHandle(h) != 0;
    h = INVALID_HANDLE_VALUE;
    return duoc;
  }
};

// Opens an existing file to read, and with `ghi` to write too. Links are followed. Anything but
// a regular file on disk (a folder, a device such as NUL or CON, a pipe) is refused.
bool MoTepThuong(const std::wstring& duongDan, bool ghi, TayCam* tep, std::uint64_t* co = nullptr) {
  if (duongDan.empty()) return false;
  const DWORD quyen = GENERIC_READ | (ghi ? GENERIC_WRITE : 0);
  tep->h =
      ::CreateFileW(duongDan.c_str(), quyen, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (tep->h == INVALID_HANDLE_VALUE) return false;
  BY_HANDLE_FILE_INFORMATION thongTin;
  if (::GetFileType(tep->h) != FILE_TYPE_DISK ||
      ::GetFileInformationByHandle(tep->h, &thongTin) == 0 ||
      (thongTin.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    tep->Dong();
    return false;
  }
  if (co) *co = (std::uint64_t{thongTin.nFileSizeHigh} << 32) | thongTin.nFileSizeLow;
  return true;
}

// The part of DocCaTep that works on the open file.
KetQuaDoc DocHet(HANDLE h, std::uint64_t coBiet, std::size_t coToiDa, NoiDungTep* noiDung) {
  if (coBiet > coToiDa) return KetQuaDoc::kQuaLon;
  try {
    for (;;) {
      // The first read, or the file grew while it was read.
      if (noiDung->soByteDoc == noiDung->sucChua && !noiDung->MoRongKhiDay(coBiet, coToiDa)) {
        return KetQuaDoc::kQuaLon;
      }
      DWORD n = 0;
      const DWORD muon =
          static_cast<DWORD>(std::min(kMoiLanToiDa, noiDung->sucChua - noiDung->soByteDoc));
      if (::ReadFile(h, noiDung->vung.get() + noiDung->soByteDoc, muon, &n, nullptr) == 0) {
        return KetQuaDoc::kKhongMoDuoc;
      }
      if (n == 0) return noiDung->soByteDoc > coToiDa ? KetQuaDoc::kQuaLon : KetQuaDoc::kDaDoc;
      noiDung->soByteDoc += n;
    }
  } catch (const std::bad_alloc&) {
    return KetQuaDoc::kHetBoNho;
  }
}

class BoDemGhiTayCam : public BoDemGhi {
 public:
  explicit BoDemGhiTayCam(HANDLE h) : h_(h) {}

 protected:
  bool GhiHet(const char* du, std::size_t n) override {
    while (n > 0) {
      DWORD k = 0;
      const DWORD muon = static_cast<DWORD>(std::min(kMoiLanToiDa, n));
      if (::WriteFile(h_, du, muon, &k, nullptr) == 0 || k == 0) return false;
      du += k;
      n -= k;
    }
    return true;
  }

 private:
  HANDLE h_;
};

// The new report until it takes the old one's place: removed on every other way out, an
// exception included.
struct TepTam {
  std::wstring ten;
  TayCam tep;
  bool daThay = false;
  ~TepTam() {
    tep.Dong();
    if (!daThay && !ten.empty()) ::DeleteFileW(ten.c_str());
  }
};

// Creates a file of a name no other has, beside `dich`.
bool TaoTepTam(const std::wstring& dich, TepTam* tam) {
  static const wchar_t kKyTu[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static std::minstd_rand sinh(static_cast<std::uint_fast32_t>(::GetCurrentProcessId()) ^
                               static_cast<std::uint_fast32_t>(std::time(nullptr)));
  for (int lan = 0; lan < 100; ++lan) {
    std::wstring ten = dich + L'.';
    for (int i = 0; i < 6; ++i) ten += kKyTu[sinh() % (sizeof(kKyTu) / sizeof(kKyTu[0]) - 1)];
    const HANDLE h = ::CreateFileW(ten.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                   FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h != INVALID_HANDLE_VALUE) {
      tam->ten = std::move(ten);
      tam->tep.h = h;
      return true;
    }
    if (::GetLastError() != ERROR_FILE_EXISTS) return false;
  }
  return false;
}

// The path a handle's file has after every link is followed.
std::wstring DuongDanThuc(HANDLE h) {
  const DWORD n = ::GetFinalPathNameByHandleW(h, nullptr, 0, FILE_NAME_NORMALIZED);
  if (n == 0) return std::wstring();
  std::wstring duongDan(n, L'\0');
  const DWORD m = ::GetFinalPathNameByHandleW(h, &duongDan[0], n, FILE_NAME_NORMALIZED);
  if (m == 0 || m >= n) return std::wstring();
  duongDan.resize(m);
  return duongDan;
}

// Copies the rest of the open file `h` into `boDem`.
bool ChepHet(HANDLE h, BoDemGhi* boDem) {
  constexpr std::size_t kCo = std::size_t{1} << 16;
  // On the heap, as the write buffer is.
  const std::unique_ptr<char[]> vung(new char[kCo]);
  for (;;) {
    DWORD n = 0;
    if (::ReadFile(h, vung.get(), static_cast<DWORD>(kCo), &n, nullptr) == 0) return false;
    if (n == 0) return true;
    if (boDem->sputn(vung.get(), n) != static_cast<std::streamsize>(n)) return false;
  }
}

}  // namespace

KetQuaDoc DocCaTep(const char* duongDan, std::size_t coToiDa, NoiDungTep* noiDung) {
  *noiDung = NoiDungTep();
  TayCam tep;
  std::uint64_t co = 0;
  if (!MoTepThuong(DuongDanRong(duongDan), false, &tep, &co)) return KetQuaDoc::kKhongMoDuoc;
  const KetQuaDoc ketQua = DocHet(tep.h, co, coToiDa, noiDung);
  if (ketQua != KetQuaDoc::kDaDoc) *noiDung = NoiDungTep();
  return ketQua;
}

bool GhiBaoCao(const char* duongDan, CheDoGhi cheDo,
               const std::function<void(std::ostream&)>& viet) {
  const std::wstring ten = DuongDanRong(duongDan);
  if (ten.empty()) return false;
  std::wstring dich = ten;
  TayCam tepCu;
  const DWORD thuocTinh = ::GetFileAttributesW(ten.c_str());
  const bool coCu = thuocTinh != INVALID_FILE_ATTRIBUTES;
  if (!coCu) {
    if (::GetLastError() != ERROR_FILE_NOT_FOUND) return false;
  } else {
    // A read-only file is not replaced; opening it to write tells whether its user may.
    if ((thuocTinh & FILE_ATTRIBUTE_READONLY) != 0 || !MoTepThuong(ten, true, &tepCu)) {
      return false;
    }
    if ((thuocTinh & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
      dich = DuongDanThuc(tepCu.h);
      if (dich.empty()) return false;
    }
  }

  TepTam tam;
  if (!TaoTepTam(dich, &tam)) return false;
  BoDemGhiTayCam boDem(tam.tep.h);
  std::ostream ra(&boDem);
  if (coCu && cheDo == CheDoGhi::kNoiThem && !ChepHet(tepCu.h, &boDem)) return false;
  tepCu.Dong();
  viet(ra);
  if (!boDem.DayHet() || !ra) return false;
  if (::FlushFileBuffers(tam.tep.h) == 0) return false;
  if (!tam.tep.Dong()) return false;
  // Replaces in one step, the bytes on disk before it returns.
  const BOOL duoc = ::MoveFileExW(tam.ten.c_str(), dich.c_str(),
                                  MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  if (duoc == 0) return false;
  tam.daThay = true;
  return true;
}

}  // namespace nentang

#endif  // _WIN32
