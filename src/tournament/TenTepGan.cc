#include "tournament/TenTepGan.h"

#include <algorithm>

#include "platform/Tep.h"
#include "text/SoSanhTen.h"
#include "tournament/CaiDat.h"

namespace tentepgan {
namespace {

char ChuThuongAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool BangKhongKeHoa(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return ChuThuongAscii(x) == ChuThuongAscii(y);
         });
}

// The name before its last '.'; a '.' that starts the name ends no stem.
std::string_view Goc(std::string_view ten) {
  const std::size_t cham = ten.rfind('.');
  return cham == std::string_view::npos || cham == 0 ? ten : ten.substr(0, cham);
}

// The stem as stems are compared: "Giải Đấu" and "giai_dau" are both "giaidau".
std::string GocGon(std::string_view goc) {
  std::string ra;
  for (const char c : sosanh::BoDau(goc)) {
    if (c != ' ' && c != '_' && c != '-') ra += ChuThuongAscii(c);
  }
  return ra;
}

// Letters, not bytes: a stem in another script is not short for its bytes.
std::size_t SoKyTu(std::string_view chu) {
  return static_cast<std::size_t>(
      std::count_if(chu.begin(), chu.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Whether `ten` is one of the program's own files, which never hold a tournament: the program
// ("giaidau" as installed, "giaidau.exe" in the zip), its launchers (".cmd"), a shortcut to one,
// and its pages (".html"). Offered, it would be renamed over.
bool LaTepCuaChuongTrinh(std::string_view ten) {
  if (ten == "giaidau") return true;
  const std::size_t cham = ten.rfind('.');
  if (cham == std::string_view::npos) return false;
  const std::string_view duoi = ten.substr(cham + 1);
  for (const std::string_view chay : {"exe", "cmd", "bat", "com", "lnk", "html", "htm"}) {
    if (BangKhongKeHoa(duoi, chay)) return true;
  }
  return false;
}

}  // namespace

DoGan SoSanh(std::string_view tenCan, std::string_view ten) {
  // A previous version is no slip: restoring it is a choice to make knowingly, not a rename the
  // help offers. The settings file beside a tournament file is never one in its place.
  if (tenCan.empty() || ten == tenCan || LaTepTam(ten) || LaTepCuaChuongTrinh(ten) ||
      LaBanTruoc(ten) || CaiDat::LaTepCaiDat(ten)) {
    return DoGan::kKhongGan;
  }
  if (BangKhongKeHoa(ten, tenCan)) return DoGan::kKhacChuHoa;
  const std::size_t n = tenCan.size();
  if (ten.size() > n + 1 && ten[n] == '.' && BangKhongKeHoa(ten.substr(0, n), tenCan) &&
      ten.find('.', n + 1) == std::string_view::npos) {
    return DoGan::kThemDuoi;
  }
  const std::string gocCan = GocGon(Goc(tenCan));
  if (gocCan.empty()) return DoGan::kKhongGan;
  const std::string goc = GocGon(Goc(ten));
  if (goc == gocCan) return DoGan::kCungGoc;
  if (SoKyTu(gocCan) >= kGocNganNhat && goc.find(gocCan) != std::string::npos) {
    return DoGan::kChuaGoc;
  }
  return DoGan::kKhongGan;
}

std::vector<TenGan> XepTenGan(std::string_view tenCan, const std::vector<std::string>& ten) {
  std::vector<TenGan> gan;
  for (const std::string& t : ten) {
    const DoGan doGan = SoSanh(tenCan, t);
    if (doGan != DoGan::kKhongGan) gan.push_back(TenGan{t, doGan});
  }
  std::sort(gan.begin(), gan.end(), [](const TenGan& a, const TenGan& b) {
    return a.doGan != b.doGan ? a.doGan < b.doGan : a.ten < b.ten;
  });
  return gan;
}

}  // namespace tentepgan
