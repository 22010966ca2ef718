#include "platform/ThietLapManHinh.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/ChuyenUtf16.h"
#endif

namespace {

#ifdef _WIN32

// A console's byte reads return NUL for every non-ASCII letter under the UTF-8 code page, so
// typed lines are read as UTF-16 and converted here.
class DauVaoBanPhim : public std::streambuf {
 public:
  explicit DauVaoBanPhim(HANDLE banPhim) : banPhim_(banPhim) {}

 protected:
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    du_.clear();
    while (du_.empty() && !het_) {
      wchar_t rong[1024];
      DWORD doc = 0;
      if (!ReadConsoleW(banPhim_, rong, 1024, &doc, nullptr) || doc == 0) {
        het_ = true;
        break;
      }
      char16_t ma[1024];
      for (DWORD i = 0; i < doc; ++i) ma[i] = static_cast<char16_t>(rong[i]);
      het_ = !chuyen_.Them(ma, doc, &du_);
    }
    if (du_.empty()) return traits_type::eof();
    setg(&du_[0], &du_[0], &du_[0] + du_.size());
    return traits_type::to_int_type(*gptr());
  }

 private:
  HANDLE banPhim_;
  ChuyenUtf16 chuyen_;
  std::string du_;
  bool het_ = false;
};

bool LaManHinh(DWORD loai) {
  DWORD cheDo = 0;
  return GetConsoleMode(GetStdHandle(loai), &cheDo) != 0;
}

std::atomic<UINT> gMaTrangCu{0};

// Ctrl+C or closing the window ends the process without running destructors.
BOOL WINAPI KhiBiNgat(DWORD) {
  const UINT maTrang = gMaTrangCu.load();
  if (maTrang != 0) SetConsoleOutputCP(maTrang);
  return FALSE;
}

void DatCheDoNhiPhan() {
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

// Returns the code page to restore at the end, or 0 when nothing was changed.
unsigned int DatMaTrangUtf8() {
  if (!LaManHinh(STD_OUTPUT_HANDLE)) return 0;
  const UINT maTrang = GetConsoleOutputCP();
  if (maTrang == CP_UTF8 || !SetConsoleOutputCP(CP_UTF8)) return 0;
  gMaTrangCu.store(maTrang);
  SetConsoleCtrlHandler(KhiBiNgat, TRUE);
  return maTrang;
}

void KhoiPhucMaTrang(unsigned int maTrang) {
  if (maTrang == 0) return;
  SetConsoleCtrlHandler(KhiBiNgat, FALSE);
  SetConsoleOutputCP(maTrang);
  gMaTrangCu.store(0);
}

std::unique_ptr<std::streambuf> TaoDauVaoBanPhim() {
  if (!LaManHinh(STD_INPUT_HANDLE)) return nullptr;
  return std::unique_ptr<std::streambuf>(new DauVaoBanPhim(GetStdHandle(STD_INPUT_HANDLE)));
}

// Only a program that Explorer started has its console to itself; one started from a prompt
// keeps the prompt's folder.
void VaoThuMucCuaExeNeuTuChay() {
  if (!LaManHinh(STD_INPUT_HANDLE) || !LaManHinh(STD_OUTPUT_HANDLE)) return;
  DWORD tienTrinh[2];
  if (GetConsoleProcessList(tienTrinh, 2) != 1) return;
  std::vector<wchar_t> duongDan(32768);
  const DWORD dai =
      GetModuleFileNameW(nullptr, duongDan.data(), static_cast<DWORD>(duongDan.size()));
  if (dai == 0 || dai >= duongDan.size()) return;
  std::wstring thuMuc(duongDan.data(), dai);
  const std::size_t cat = thuMuc.find_last_of(L"\\/");
  if (cat == std::wstring::npos) return;
  thuMuc.resize(cat + 1);
  SetCurrentDirectoryW(thuMuc.c_str());
}

#else

void DatCheDoNhiPhan() {}
unsigned int DatMaTrangUtf8() { return 0; }
void KhoiPhucMaTrang(unsigned int) {}
std::unique_ptr<std::streambuf> TaoDauVaoBanPhim() { return nullptr; }
void VaoThuMucCuaExeNeuTuChay() {}

#endif

}  // namespace

ThietLapManHinh::ThietLapManHinh(std::istream& vao, std::ostream& ra) : vao_(vao), ra_(ra) {
  DatCheDoNhiPhan();
  maTrangCu_ = DatMaTrangUtf8();
  banPhim_ = TaoDauVaoBanPhim();
  if (banPhim_) dauVaoCu_ = vao_.rdbuf(banPhim_.get());
  VaoThuMucCuaExeNeuTuChay();
}

ThietLapManHinh::~ThietLapManHinh() {
  // What is still buffered must reach the console under the UTF-8 code page.
  ra_.flush();
  if (banPhim_) vao_.rdbuf(dauVaoCu_);
  KhoiPhucMaTrang(maTrangCu_);
}
