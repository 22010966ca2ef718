#include "records/LoiDoc.h"

#include <algorithm>

#include "records/ByteDung.h"
#include "records/KiemTraGiaiDau.h"

// A reason reads "<what was being read>: <what is wrong>: "<the line>"; <which count to check>",
// the last two parts only where they help, so that the user can tell a wrong line from a wrong
// count without the code.

namespace {

using Loai = MongDoi::Loai;

// How much of a line or a name a reason shows.
constexpr std::size_t kDoanToiDa = 40;

void ThemHex(std::string* ra, char c) {
  static const char kHex[] = "0123456789ABCDEF";
  const auto b = static_cast<unsigned char>(c);
  *ra += {'\\', 'x', kHex[b >> 4], kHex[b & 15]};
}

// The start of `chu`, at most kDoanToiDa bytes and never half a UTF-8 character, with control
// characters written as their bytes, \xNN, so the message stays one plain line that shows what
// it shows in order; "..." when something was left out.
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
  // Unicode controls only in UTF-8 text: in legacy text their bytes are letters.
  std::string_view unicode = quet::DieuKhienUnicode(chu);
  std::string ra;
  for (std::size_t i = 0; i < dai; ++i) {
    if (!unicode.empty() && chu.data() + i == unicode.data()) {
      for (const char c : unicode) ThemHex(&ra, c);
      i += unicode.size() - 1;
      unicode = quet::DieuKhienUnicode(chu.substr(i + 1));
    } else if (quet::LaDieuKhien(chu[i])) {
      ThemHex(&ra, chu[i]);
    } else {
      ra += chu[i];
    }
  }
  if (dai < chu.size()) ra += "...";
  return ra;
}

// "so cau thu o dong 3 co dung khong?"
std::string HoiSo(const char* tenSo, std::int64_t dong) {
  return std::string(tenSo) + " o dong " + std::to_string(dong) + " co dung khong?";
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

// The line of the count that declared the records of kind `loai`.
std::int64_t DongSoCua(Loai loai, const DaDoc& daDoc) {
  switch (loai) {
    case Loai::kSoDoiBong:
    case Loai::kDoiBong:
      return daDoc.dongSoDoiBong;
    case Loai::kSoCauThu:
    case Loai::kCauThu:
      return daDoc.dongSoCauThu;
    default:
      return daDoc.dongSoTranDau;
  }
}

// What was being read, e.g. "cau thu thu 5/5 cua doi Doi A (dong 2; so cau thu o dong 3)".
std::string DangDocGi(const DaDoc& daDoc, MongDoi m) {
  const std::string cuaDoi =
      "cua doi " + Doan(daDoc.tenDoi) + " (dong " + std::to_string(daDoc.dongDoi);
  const std::string thu = "thu " + std::to_string(m.thu) + "/" + std::to_string(m.tong);
  const std::string soO =
      std::string(TenSoCua(m.loai)) + " o dong " + std::to_string(DongSoCua(m.loai, daDoc));
  switch (m.loai) {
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

// Which count may be wrong, judged from the line found where `m` was expected; "" if none.
// The squad count read last is, where a team's count was expected, the team's before.
std::string GoiY(const DaDoc& daDoc, MongDoi m, std::string_view dong) {
  const auto soPhanCach = static_cast<std::size_t>(std::count(dong.begin(), dong.end(), '#'));
  switch (m.loai) {
    case Loai::kSoDoiBong:
      return "";
    case Loai::kSoCauThu:
      if (soPhanCach == 0) return "";
      // A player line (six '#') where this team's count was expected: the count is missing.
      if (soPhanCach >= 6) return HoiThieu("so cau thu");
      // Another line, such as the next team's: the team before read too few players.
      if (daDoc.dongSoCauThu == 0) return "";
      return HoiSo("so cau thu", daDoc.dongSoCauThu);
    case Loai::kSoTranDau:
      if (soPhanCach == 0) return "";
      // A player line (six '#') means the last team's players; a match line (five), that the
      // match count is missing; a team line, the teams.
      if (soPhanCach >= 6 && daDoc.dongSoCauThu != 0) {
        return HoiSo("so cau thu", daDoc.dongSoCauThu);
      }
      if (soPhanCach == 5) return HoiThieu("so tran dau");
      return HoiSo("so doi bong", daDoc.dongSoDoiBong);
    case Loai::kCauThu:
      // The next team's line, or the match count: fewer players than the count says.
      if (soPhanCach != 2 && !GiongSoLuong(dong)) return "";
      return HoiSo("so cau thu", daDoc.dongSoCauThu);
    case Loai::kDoiBong:
    case Loai::kTranDau:
      if (!GiongSoLuong(dong)) return "";
      return HoiSo(TenSoCua(m.loai), DongSoCua(m.loai, daDoc));
  }
  return "";
}

// The one way every format reason about a line is put together.
LoiDoc Tao(std::int64_t dong, const DaDoc& daDoc, MongDoi m, const std::string& vanDe,
           std::string_view chu) {
  std::string lyDo = DangDocGi(daDoc, m) + ": " + vanDe + ": \"" + Doan(chu) + "\"";
  const std::string goiY = GoiY(daDoc, m, chu);
  if (!goiY.empty()) lyDo += "; " + goiY;
  return LoiDoc{dong, std::move(lyDo)};
}

}  // namespace

LoiDoc LoiDoc::HetFile(std::int64_t dong, const DaDoc& daDoc, MongDoi mongDoi) {
  std::string lyDo = DangDocGi(daDoc, mongDoi) + ": file da het";
  if (!LaSoLuong(mongDoi.loai)) {
    lyDo += "; " + HoiSo(TenSoCua(mongDoi.loai), DongSoCua(mongDoi.loai, daDoc));
  }
  return LoiDoc{dong, std::move(lyDo)};
}

LoiDoc LoiDoc::ThieuPhanCach(std::int64_t dong, const DaDoc& daDoc, MongDoi mongDoi, int soTimThay,
                             int soYeuCau, std::string_view chu) {
  return Tao(dong, daDoc, mongDoi,
             "co " + std::to_string(soTimThay) + " dau #, can " + std::to_string(soYeuCau), chu);
}

LoiDoc LoiDoc::DongBanGhi(std::int64_t dong, const DaDoc& daDoc, MongDoi mongDoi,
                          std::string_view chu) {
  return Tao(dong, daDoc, mongDoi, "can mot so, gap dong ban ghi (co dau #)", chu);
}

LoiDoc LoiDoc::SoSai(std::int64_t dong, const DaDoc& daDoc, MongDoi mongDoi, So so, LoiSo loi,
                     std::int32_t toiDa, std::string_view chu) {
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
      vanDe += "vuot qua " + std::to_string(toiDa);
      break;
    case LoiSo::kNgoaiKhoang:
      vanDe += "ngoai khoang -2147483648..2147483647";
      break;
  }
  return Tao(dong, daDoc, mongDoi, vanDe, chu);
}

LoiDoc LoiDoc::KyTuDieuKhien(std::int64_t dong, const DaDoc& daDoc, MongDoi mongDoi,
                             std::string_view kyTu, std::string_view chu) {
  return Tao(dong, daDoc, mongDoi, "co ky tu dieu khien " + Doan(kyTu), chu);
}

LoiDoc LoiDoc::QuaLon() {
  return LoiDoc{1,
                "file lon hon " + std::to_string(KiemTraGiaiDau::kKichThuocToiDa >> 20) + " MiB"};
}

// A file-wide problem has no line to show, and its raw bytes would say nothing.
LoiDoc LoiDoc::Utf16() {
  return LoiDoc{1, "file luu o dang UTF-16, can luu lai o dang UTF-8 (Save As, Encoding: UTF-8)"};
}

LoiDoc LoiDoc::ChiCR() {
  return LoiDoc{1,
                "cac dong cua file chi ket thuc bang CR, can luu lai voi xuong dong LF hoac CR LF"};
}
