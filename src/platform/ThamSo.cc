/*
 * Builds the argument list without the program's name; on Windows, a failed split falls back to
 * `argv`.
 */
#include "platform/ThamSo.h"

#ifdef _WIN32
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <cwchar>
#include <memory>

#include "platform/ChuyenUtf16.h"
#endif

#ifdef _WIN32
namespace {

struct TraLai {
  // One LocalFree releases the pointer array and its strings together.
  void operator()(LPWSTR* p) const { ::LocalFree(p); }
};

}  // namespace
#endif

std::vector<std::string> ThamSoDongLenh(int argc, char** argv) {
#ifdef _WIN32
  int n = 0;
  const std::unique_ptr<LPWSTR, TraLai> rong(::CommandLineToArgvW(::GetCommandLineW(), &n));
  if (rong) {
    std::vector<std::string> thamSo;
    for (int i = 1; i < n; ++i) {
      const wchar_t* const a = rong.get()[i];
      thamSo.push_back(ChuyenUtf16::ThanhUtf8(std::u16string(a, a + std::wcslen(a))));
    }
    return thamSo;
  }
#endif
  // With `argc` 0 both ends are `argv`, giving an empty list.
  return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}
