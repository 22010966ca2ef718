#include "records/LoiDoc.h"

#include <algorithm>
#include <new>

#include "records/KeHoachNap.h"

// A reason reads "<what was being read>: <what is wrong>: "<the line>"; <which count to check>",
// the last two parts only where they help, so that the user can tell a wrong line from a wrong
// count without the code.

namespace {

using Loai = DangDoc::Loai;

// How much of a line or a name a reason shows.
constexpr std::size_t kDoanToiDa = 40;

// The start of `chu`, at most kDoanToiDa bytes and never half a UTF-8 character, with control
// bytes written as \xNN so the message stays one plain line; "..." when something was left out.
std::string Doan(std::string_view chu) {
  std::size_t dai = chu.size();
  if (dai > kDoanToiDa) {
    dai = kDoanToiDa;
    // Back to the first byte of the character that was cut: at most three bytes, as no UTF-8
    // character is longer, so a line that is not UTF-8 still shows its start.
    for (int lui = 0; lui < 3 && (static_cast<unsigned char>(chu[dai]) & 0xC0) == 0x80; ++lui) {
      --dai;
    }
  }
  static const char kHex[] = "0123456789ABCDEF";
  std::string ra;
  for (const char c : chu.substr(0, dai)) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F) {
      ra += {'\\', 'x', kHex[b >> 4], kHex[b & 15]};
    } else {
      ra += c;
    }
  }
  if (dai < chu.size()) ra += "...";
  return ra;
}

// The line that starts `tuDauDong`, without its line end.
std::string_view DongDau(std::string_view tuDauDong) {
  std::string_view dong = tuDauDong.substr(0, tuDauDong.find('\n'));
  if (!dong.empty() && dong.back() == '\r' && dong.size() < tuDauDong.size()) {
    dong.remove_suffix(1);
  }
  return dong;
}

std::string ChuSo(std::int64_t so) { return std::to_string(so); }

// "so cau thu o dong 3 co dung khong?"
std::string HoiSo(const char* tenSo, std::int64_t dong) {
  return std::string(tenSo) + " o dong " + ChuSo(dong) + " co dung khong?";
}

std::string HoiThieu(const char* tenSo) {
  return "co thieu dong " + std::string(tenSo) + " khong?";
}

bool LaSoLuong(Loai loai) {
  return loai == Loai::kSoDoiBong || loai == Loai::kSoCauThu || loai == Loai::kSoTranDau;
}

const char* TenSoCua(Loai loai) {
  switch (loai) {
    case Loai::kSoDoiBong:
    case Loai::kDoiBong:
      return "so doi bong";
    case Loai::kSoCauThu:
    case Loai::kCauThu:
      return "so cau thu";
    default:
      return "so tran dau";
  }
}

// What was being read, e.g. "cau thu thu 5/5 cua doi Doi A (dong 2; so cau thu o dong 3)".
std::string DangDocGi(const DangDoc& d) {
  const std::string cuaDoi = "cua doi " + Doan(d.tenDoi) + " (dong " + ChuSo(d.dongDoi);
  const std::string thu = "thu " + ChuSo(d.thu) + "/" + ChuSo(d.tong);
  const std::string soO = std::string(TenSoCua(d.loai)) + " o dong " + ChuSo(d.dongTong);
  switch (d.loai) {
    case Loai::kSoDoiBong:
      return "so doi bong";
    case Loai::kSoCauThu:
      return "so cau thu " + cuaDoi + ")";
    case Loai::kSoTranDau:
      return "so tran dau";
    case Loai::kDoiBong:
      return "doi bong " + thu + " (" + soO + ")";
    case Loai::kCauThu:
      return "cau thu " + thu + " " + cuaDoi + "; " + soO + ")";
    case Loai::kTranDau:
      return "tran dau " + thu + " (" + soO + ")";
  }
  return "";
}

// True for a line that holds a number and no '#', as a count line does.
bool GiongSoLuong(std::string_view dong) {
  if (dong.find('#') != std::string_view::npos) return false;
  std::size_t i = dong.find_first_not_of(" \t");
  if (i != std::string_view::npos && (dong[i] == '+' || dong[i] == '-')) ++i;
  return i < dong.size() && dong[i] >= '0' && dong[i] <= '9';
}

// Which count may be wrong, judged from the line found where `d` was expected; "" if none.
std::string GoiY(const DangDoc& d, std::string_view dong) {
  const auto soThang = static_cast<std::size_t>(std::count(dong.begin(), dong.end(), '#'));
  switch (d.loai) {
    case Loai::kSoDoiBong:
      return "";
    case Loai::kSoCauThu:
      if (soThang == 0) return "";
      // A player line (six '#') where this team's count was expected: the count is missing.
      if (soThang >= 6) return HoiThieu("so cau thu");
      // Another line, such as the next team's: the team before read too few players.
      if (d.dongSoCauThuTruoc == 0) return "";
      return HoiSo("so cau thu", d.dongSoCauThuTruoc);
    case Loai::kSoTranDau:
      if (soThang == 0) return "";
      // A player line (six '#') means the last team's players; a match line (five), that the
      // match count is missing; a team line, the teams.
      if (soThang >= 6 && d.dongSoCauThuTruoc != 0) {
        return HoiSo("so cau thu", d.dongSoCauThuTruoc);
      }
      if (soThang == 5) return HoiThieu("so tran dau");
      return HoiSo("so doi bong", d.dongSoDoiBong);
    case Loai::kCauThu:
      // The next team's line, or the match count: fewer players than the count says.
      if (soThang != 2 && !GiongSoLuong(dong)) return "";
      return HoiSo("so cau thu", d.dongTong);
    case Loai::kDoiBong:
    case Loai::kTranDau:
      if (!GiongSoLuong(dong)) return "";
      return HoiSo(TenSoCua(d.loai), d.dongTong);
  }
  return "";
}

// The one way every format reason is put together.
LoiDoc Tao(std::int64_t dong, const DangDoc& dangDoc, const std::string& vanDe,
           std::string_view tuDauDong) {
  const std::string_view chu = DongDau(tuDauDong);
  std::string lyDo = DangDocGi(dangDoc) + ": " + vanDe + ": \"" + Doan(chu) + "\"";
  const std::string goiY = GoiY(dangDoc, chu);
  if (!goiY.empty()) lyDo += "; " + goiY;
  return LoiDoc{dong, std::move(lyDo)};
}

}  // namespace

LoiDoc LoiDoc::HetFile(std::int64_t dong, const DangDoc& dangDoc) {
  std::string lyDo = DangDocGi(dangDoc) + ": file da het";
  if (!LaSoLuong(dangDoc.loai)) lyDo += "; " + HoiSo(TenSoCua(dangDoc.loai), dangDoc.dongTong);
  return LoiDoc{dong, std::move(lyDo)};
}

LoiDoc LoiDoc::ThieuThang(std::int64_t dong, const DangDoc& dangDoc, int co, int can,
                          std::string_view tuDauDong) {
  return Tao(dong, dangDoc, "co " + ChuSo(co) + " dau #, can " + ChuSo(can), tuDauDong);
}

LoiDoc LoiDoc::SoSai(std::int64_t dong, const DangDoc& dangDoc, So so, LoiSo loi,
                     std::int32_t toiDa, std::string_view tuDauDong) {
  std::string vanDe;
  switch (so) {
    case So::kSoLuong:
      break;
    case So::kCanNang:
      vanDe = "can nang ";
      break;
    case So::kTiSoDoi1:
      vanDe = "ti so doi 1 ";
      break;
    case So::kTiSoDoi2:
      vanDe = "ti so doi 2 ";
      break;
  }
  switch (loi) {
    case LoiSo::kKhongPhaiSo:
      vanDe += "khong phai so nguyen";
      break;
    case LoiSo::kThapPhan:
      vanDe += "co phan thap phan, can so nguyen";
      break;
    case LoiSo::kAm:
      vanDe += "la so am";
      break;
    case LoiSo::kVuotQua:
      vanDe += "vuot qua " + ChuSo(toiDa);
      break;
    case LoiSo::kNgoaiKhoang:
      vanDe += "ngoai khoang -2147483648..2147483647";
      break;
  }
  return Tao(dong, dangDoc, vanDe, tuDauDong);
}

LoiDoc LoiDoc::KyTuDieuKhien(std::int64_t dong, const DangDoc& dangDoc, char byte,
                             std::string_view tuDauDong) {
  return Tao(dong, dangDoc, "co ky tu dieu khien " + Doan(std::string_view(&byte, 1)), tuDauDong);
}

LoiDoc LoiDoc::QuaLon() { return LoiDoc{1, "file lon hon " + ChuSo(kCoTepToiDa >> 20) + " MiB"}; }

// Memory may still be short when these are made: if the reason cannot be made whole, a short one
// that a string holds in place, without memory of its own, says the same. Whether the data in use
// stays is said by the load's message line, which knows whether there is any.
LoiDoc LoiDoc::HetBoNhoKhiKiemTra() {
  try {
    return LoiDoc{1, "khong du bo nho de doc file"};
  } catch (const std::bad_alloc&) {
    return LoiDoc{1, "het bo nho"};
  }
}

LoiDoc LoiDoc::HetBoNhoKhiLuu() {
  try {
    return LoiDoc{1, "khong du bo nho de luu du lieu; du lieu cu da bi xoa"};
  } catch (const std::bad_alloc&) {
    return LoiDoc{1, "het bo nho: xoa"};
  }
}
