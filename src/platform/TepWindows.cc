// The machine's file system on Windows. Bytes go in and out unchanged (no text mode: a ^Z byte
// is data, no CR is added), sizes are 64-bit, paths wide.
#ifdef _WIN32

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/HeThongTep.h"

namespace {

// ReadFile and WriteFile take at most a DWORD of bytes at a time.
constexpr std::size_t kMoiLanToiDa = std::size_t{1} << 30;

// A UTF-8 path as Windows takes it; empty if it is not valid UTF-8.
std::wstring DuongDanRong(const std::string& duongDan) {
  const int n =
      ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, duongDan.c_str(), -1, nullptr, 0);
  if (n <= 0) return std::wstring();
  std::wstring rong(static_cast<std::size_t>(n), L'\0');
  if (::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, duongDan.c_str(), -1, &rong[0], n) !=
      n) {
    return std::wstring();
  }
  rong.resize(static_cast<std::size_t>(n) - 1);
  return rong;
}

// A wide path back in UTF-8.
std::string DuongDanUtf8(const std::wstring& rong) {
  const int n = ::WideCharToMultiByte(CP_UTF8, 0, rong.c_str(), -1, nullptr, 0, nullptr, nullptr);
  if (n <= 0) return std::string();
  std::string hep(static_cast<std::size_t>(n), '\0');
  if (::WideCharToMultiByte(CP_UTF8, 0, rong.c_str(), -1, &hep[0], n, nullptr, nullptr) != n) {
    return std::string();
  }
  hep.resize(static_cast<std::size_t>(n) - 1);
  return hep;
}

// A handle closed on every way out.
struct TayCam {
  HANDLE h = INVALID_HANDLE_VALUE;
  TayCam() = default;
  explicit TayCam(HANDLE h) : h(h) {}
  TayCam(const TayCam&) = delete;
  TayCam& operator=(const TayCam&) = delete;
  ~TayCam() { Khep(); }
  bool Khep() {
    const bool duoc = h == INVALID_HANDLE_VALUE || ::CloseHandle(h) != 0;
    h = INVALID_HANDLE_VALUE;
    return duoc;
  }
};

// Opens an existing file to read, and with `ghi` to write too. Links are followed. Anything but
// a regular file on disk (a folder, a device such as NUL or CON, a pipe) is refused.
bool MoTepThuong(const std::wstring& duongDan, bool ghi, TayCam* tep,
                 std::uint64_t* kichThuoc = nullptr) {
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
    tep->Khep();
    return false;
  }
  if (kichThuoc) *kichThuoc = (std::uint64_t{thongTin.nFileSizeHigh} << 32) | thongTin.nFileSizeLow;
  return true;
}

// The path a handle's file has after every link is followed.
std::wstring DuongDanThucCua(HANDLE h) {
  const DWORD n = ::GetFinalPathNameByHandleW(h, nullptr, 0, FILE_NAME_NORMALIZED);
  if (n == 0) return std::wstring();
  std::wstring duongDan(n, L'\0');
  const DWORD m = ::GetFinalPathNameByHandleW(h, &duongDan[0], n, FILE_NAME_NORMALIZED);
  if (m == 0 || m >= n) return std::wstring();
  duongDan.resize(m);
  return duongDan;
}

class TepDocTayCam : public TepDoc {
 public:
  std::int64_t Doc(char* du, std::size_t n) override {
    DWORD k = 0;
    if (::ReadFile(tep.h, du, static_cast<DWORD>(std::min(kMoiLanToiDa, n)), &k, nullptr) == 0) {
      return -1;
    }
    return k;
  }

  TayCam tep;
};

class TepGhiTayCam : public TepGhi {
 public:
  void Gan(HANDLE h) { tep_.h = h; }
  bool GhiHet(const char* du, std::size_t n) override {
    while (n > 0) {
      DWORD k = 0;
      const DWORD muon = static_cast<DWORD>(std::min(kMoiLanToiDa, n));
      if (::WriteFile(tep_.h, du, muon, &k, nullptr) == 0 || k == 0) return false;
      du += k;
      n -= k;
    }
    return true;
  }
  // A replaced file's attributes are not carried over: a read-only one is never replaced.
  bool ChepQuyenTu(const std::string&) override { return true; }
  bool DayXuongDia() override { return ::FlushFileBuffers(tep_.h) != 0; }
  bool Khep() override { return tep_.Khep(); }

 private:
  TayCam tep_;
};

// The folder that holds `duongDan`.
std::wstring ThuMucCua(const std::wstring& duongDan) {
  const std::size_t cheo = duongDan.find_last_of(L"/\\");
  if (cheo == std::wstring::npos) return L".";
  std::wstring thuMuc = duongDan.substr(0, cheo == 0 ? 1 : cheo);
  if (thuMuc.back() == L':') thuMuc += L'\\';
  return thuMuc;
}

// The name of the mutex that stands for the lock of a folder: the same for every path that
// leads to the folder, in any letter case, and short enough for a kernel object's name.
std::wstring TenKhoa(const std::wstring& thuMuc) {
  TayCam tep(::CreateFileW(thuMuc.c_str(), 0,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (tep.h == INVALID_HANDLE_VALUE) return std::wstring();
  std::wstring thuc = DuongDanThucCua(tep.h);
  if (thuc.empty()) return std::wstring();
  ::CharLowerBuffW(&thuc[0], static_cast<DWORD>(thuc.size()));
  std::uint64_t bam = 14695981039346656037u;  // 64-bit FNV-1a over the UTF-16 units
  for (wchar_t c : thuc) {
    bam = (bam ^ static_cast<std::uint16_t>(c)) * 1099511628211u;
  }
  wchar_t so[17];
  for (int i = 15; i >= 0; --i, bam >>= 4) so[i] = L"0123456789abcdef"[bam & 0xF];
  so[16] = L'\0';
  return std::wstring(L"Local\\giaidau-bao-cao-") + so;
}

class KhoaMutex : public KhoaThuMuc {
 public:
  explicit KhoaMutex(HANDLE h) : mutex_(h) {}
  ~KhoaMutex() override { ::ReleaseMutex(mutex_.h); }

 private:
  TayCam mutex_;
};

// Set while no write holds the console's stops back. One for the program, never closed: a
// handler may still be waiting on it when the write that reset it is over.
HANDLE SuKienKhongHoan() {
  static const HANDLE suKien = ::CreateEventW(nullptr, TRUE, TRUE, nullptr);
  return suKien;
}

// Runs on a thread of its own that the system starts for the console's event; returning FALSE
// hands the event on, at last to the default handler, which ends the process. Closing the
// console leaves a few seconds before the process is ended anyway: more than a write takes.
BOOL WINAPI ChoHetHoan(DWORD suKien) {
  if (suKien == CTRL_C_EVENT || suKien == CTRL_BREAK_EVENT || suKien == CTRL_CLOSE_EVENT) {
    ::WaitForSingleObject(SuKienKhongHoan(), INFINITE);
  }
  return FALSE;
}

// Registered last, the handler is asked first, before the console set-up's own.
class HoanNgatConsole : public HoanDung {
 public:
  HoanNgatConsole() {
    const HANDLE suKien = SuKienKhongHoan();
    daDat_ = suKien != nullptr && ::ResetEvent(suKien) != 0 &&
             ::SetConsoleCtrlHandler(ChoHetHoan, TRUE) != 0;
  }
  ~HoanNgatConsole() override {
    if (!daDat_) return;
    ::SetEvent(SuKienKhongHoan());
    ::SetConsoleCtrlHandler(ChoHetHoan, FALSE);
  }

 private:
  bool daDat_;
};

class HeThongTepWindows : public HeThongTep {
 public:
  LoaiDuongDan XemLoai(const std::string& duongDan) override {
    const std::wstring rong = DuongDanRong(duongDan);
    if (rong.empty()) return LoaiDuongDan::kKhac;
    const DWORD thuocTinh = ::GetFileAttributesW(rong.c_str());
    if (thuocTinh == INVALID_FILE_ATTRIBUTES) {
      return ::GetLastError() == ERROR_FILE_NOT_FOUND ? LoaiDuongDan::kKhongCo
                                                      : LoaiDuongDan::kKhac;
    }
    TayCam tep;
    if (MoTepThuong(rong, false, &tep)) return LoaiDuongDan::kTepThuong;
    if ((thuocTinh & FILE_ATTRIBUTE_REPARSE_POINT) != 0 &&
        (::GetLastError() == ERROR_FILE_NOT_FOUND || ::GetLastError() == ERROR_PATH_NOT_FOUND)) {
      return LoaiDuongDan::kLienKetHong;
    }
    return (thuocTinh & FILE_ATTRIBUTE_DIRECTORY) != 0 ? LoaiDuongDan::kThuMuc
                                                       : LoaiDuongDan::kKhac;
  }

  std::string DuongDanThuc(const std::string& duongDan) override {
    const std::wstring rong = DuongDanRong(duongDan);
    const DWORD thuocTinh = ::GetFileAttributesW(rong.c_str());
    if (rong.empty() || thuocTinh == INVALID_FILE_ATTRIBUTES) return std::string();
    if ((thuocTinh & FILE_ATTRIBUTE_REPARSE_POINT) == 0) return duongDan;
    TayCam tep;
    if (!MoTepThuong(rong, false, &tep)) return std::string();
    return DuongDanUtf8(DuongDanThucCua(tep.h));
  }

  std::unique_ptr<TepDoc> MoDeDoc(const std::string& duongDan, std::uint64_t* kichThuoc) override {
    auto tep = std::make_unique<TepDocTayCam>();
    if (!MoTepThuong(DuongDanRong(duongDan), false, &tep->tep, kichThuoc)) return nullptr;
    return tep;
  }

  bool DuocGhi(const std::string& duongDan) override {
    // A read-only file is not replaced; opening it to write tells whether its user may.
    const std::wstring rong = DuongDanRong(duongDan);
    const DWORD thuocTinh = ::GetFileAttributesW(rong.c_str());
    TayCam tep;
    return thuocTinh != INVALID_FILE_ATTRIBUTES && (thuocTinh & FILE_ATTRIBUTE_READONLY) == 0 &&
           MoTepThuong(rong, true, &tep);
  }

  std::unique_ptr<TepGhi> TaoTepTam(const std::string& dich, std::string* ten) override {
    static const char kKyTu[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static std::minstd_rand sinh(static_cast<std::uint_fast32_t>(::GetCurrentProcessId()) ^
                                 static_cast<std::uint_fast32_t>(std::time(nullptr)));
    // Made first: once the file exists, nothing may fail before it is handed over.
    auto tep = std::make_unique<TepGhiTayCam>();
    for (int lan = 0; lan < 100; ++lan) {
      std::string thu = dich + std::string(kDuoiTepTam);
      for (int i = 0; i < 6; ++i) thu += kKyTu[sinh() % (sizeof(kKyTu) - 1)];
      const std::wstring rong = DuongDanRong(thu);
      if (rong.empty()) return nullptr;
      const HANDLE h = ::CreateFileW(rong.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
      if (h != INVALID_HANDLE_VALUE) {
        tep->Gan(h);
        *ten = std::move(thu);
        return tep;
      }
      if (::GetLastError() != ERROR_FILE_EXISTS) return nullptr;
    }
    return nullptr;
  }

  bool DoiTen(const std::string& tu, const std::string& den) override {
    // Replaces in one step, the bytes on disk before it returns.
    return ::MoveFileExW(DuongDanRong(tu).c_str(), DuongDanRong(den).c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
  }

  std::vector<std::string> CanhBen(const std::string& duongDan) override {
    std::vector<std::string> ra;
    const std::size_t cheo = duongDan.find_last_of("/\\");
    const std::string dau = cheo == std::string::npos ? "" : duongDan.substr(0, cheo + 1);
    const std::wstring rong = DuongDanRong(duongDan);
    if (rong.empty()) return ra;
    std::wstring mau = ThuMucCua(rong);
    if (mau.back() != L'\\' && mau.back() != L'/') mau += L'\\';
    mau += L'*';
    WIN32_FIND_DATAW muc;
    const HANDLE h = ::FindFirstFileW(mau.c_str(), &muc);
    if (h == INVALID_HANDLE_VALUE) return ra;
    // Closed however the list ends: a name that cannot be stored throws std::bad_alloc.
    struct KhepTimKiem {
      void operator()(void* h) const { ::FindClose(h); }
    };
    const std::unique_ptr<void, KhepTimKiem> giu(h);
    do {
      const std::wstring ten = muc.cFileName;
      if (ten != L"." && ten != L"..") ra.push_back(dau + DuongDanUtf8(ten));
    } while (::FindNextFileW(h, &muc));
    return ra;
  }

  std::string ThuMucHienTai() override {
    // The size asked first counts the final null; the one written does not. The folder may
    // change between the two calls: then the room is short and the result empty.
    const DWORD n = ::GetCurrentDirectoryW(0, nullptr);
    if (n == 0) return std::string();
    std::wstring thuMuc(n, L'\0');
    const DWORD m = ::GetCurrentDirectoryW(n, &thuMuc[0]);
    if (m == 0 || m >= n) return std::string();
    thuMuc.resize(m);
    return DuongDanUtf8(thuMuc);
  }

  LoiHeThong LoiVuaGap() override {
    switch (::GetLastError()) {
      case ERROR_DISK_FULL:
      case ERROR_HANDLE_DISK_FULL:
        return LoiHeThong::kHetCho;
      case ERROR_FILE_TOO_LARGE:
        return LoiHeThong::kQuaGioiHan;
      case ERROR_ACCESS_DENIED:
      case ERROR_WRITE_PROTECT:
        return LoiHeThong::kKhongCoQuyen;
      default:
        return LoiHeThong::kKhac;
    }
  }

  void Xoa(const std::string& duongDan) override { ::DeleteFileW(DuongDanRong(duongDan).c_str()); }

  std::unique_ptr<HoanDung> HoanLenhDung() override { return std::make_unique<HoanNgatConsole>(); }

  KetQuaKhoa KhoaThuMucCua(const std::string& duongDan, std::chrono::milliseconds choToiDa,
                           std::unique_ptr<KhoaThuMuc>* khoa) override {
    // A path or folder that cannot be named, or a mutex that cannot be made: no lock here.
    const std::wstring rong = DuongDanRong(duongDan);
    if (rong.empty()) return KetQuaKhoa::kKhongCoKhoa;
    const std::wstring ten = TenKhoa(ThuMucCua(rong));
    if (ten.empty()) return KetQuaKhoa::kKhongCoKhoa;
    // The mutex goes when its last handle is closed, and is let go when its holder ends.
    const HANDLE h = ::CreateMutexW(nullptr, FALSE, ten.c_str());
    if (h == nullptr) return KetQuaKhoa::kKhongCoKhoa;
    const DWORD ketQua = ::WaitForSingleObject(h, static_cast<DWORD>(choToiDa.count()));
    // Abandoned: a holder ended without letting go; the report it wrote is whole or untouched.
    if (ketQua != WAIT_OBJECT_0 && ketQua != WAIT_ABANDONED) {
      ::CloseHandle(h);
      return ketQua == WAIT_TIMEOUT ? KetQuaKhoa::kBiGiu : KetQuaKhoa::kKhongCoKhoa;
    }
    *khoa = std::make_unique<KhoaMutex>(h);
    return KetQuaKhoa::kDaKhoa;
  }
};

}  // namespace

HeThongTep& HeThongTep::CuaMay() {
  static HeThongTepWindows heThong;
  return heThong;
}

#endif  // _WIN32
