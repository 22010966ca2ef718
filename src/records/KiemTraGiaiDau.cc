#include "records/KiemTraGiaiDau.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "records/ByteDung.h"
#include "text/HienThi.h"
#include "text/Utf8.h"
#include "text/VoHinh.h"

// The load's time goes to looking at every byte of the text: the line reader reads each byte
// once, sixteen at a time, stopping only at control bytes and noting the '#' on the way. The
// rare line that is not ASCII is looked at again for Unicode controls.

static_assert(KiemTraGiaiDau::kKichThuocToiDa <= UINT32_MAX, "the plan's offsets are 32-bit");

namespace {

// Blanks that may stand before a number or fill a line that is skipped.
bool LaKhoangTrang(char c) { return c == ' ' || c == '\t'; }

bool LaChuSo(char c) { return c >= '0' && c <= '9'; }

// The letters typed for a digit: O for 0, l and I for 1.
bool LaChuThaySo(char c) { return c == 'O' || c == 'o' || c == 'l' || c == 'I'; }

// A byte that may be part of a word: an ASCII letter, or any byte of a character beyond ASCII.
bool LaByteCuaChu(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0x80;
}

// True for a line that holds a number and no '#', as a count line does.
bool GiongSoLuong(std::string_view dong) {
  if (dong.find('#') != std::string_view::npos) return false;
  std::size_t i = dong.find_first_not_of(" \t");
  if (i != std::string_view::npos && (dong[i] == '+' || dong[i] == '-')) ++i;
  return i < dong.size() && dong[i] >= '0' && dong[i] <= '9';
}

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Saved as UTF-16: it starts with a byte order mark of UTF-16 (FF FE or FE FF), or in its first
// line every other byte is NUL and the others are not all NUL, as "2" CR LF is 32 00 0D 00 0A 00.
// The first line is taken with its line feed and the byte after, so that an empty first line,
// 0A 00 or 00 0A 00, shows its NUL too; a file of NUL bytes only is no text at all.
bool LaUtf16(std::string_view noiDung, std::size_t xuongDong) {
  const std::string_view haiByteDauTien = noiDung.substr(0, 2);
  if (haiByteDauTien == "\xFF\xFE" || haiByteDauTien == "\xFE\xFF") return true;
  const std::string_view dongDauTien =
      xuongDong == std::string_view::npos ? noiDung : noiDung.substr(0, xuongDong + 2);
  if (dongDauTien.size() < 2) return false;
  const auto chiNul = [&dongDauTien](std::size_t le) {
    for (std::size_t i = le; i < dongDauTien.size(); i += 2) {
      if (dongDauTien[i] != '\0') return false;
    }
    return true;
  };
  return chiNul(0) != chiNul(1);
}

}  // namespace

KiemTraGiaiDau::BoDocDong::BoDocDong(std::string_view noiDung)
    : goc_(noiDung.data()), het_(noiDung.data() + noiDung.size()), viTri_(noiDung.data()) {
  if (noiDung.substr(0, 3) == kBom) viTri_ += 3;
}

KiemTraGiaiDau::KiemTraGiaiDau(std::string_view noiDung, KeHoachNap* keHoach)
    : noiDung_(noiDung), doc_(noiDung), keHoach_(keHoach) {}

std::optional<LoiDoc> KiemTraGiaiDau::LapKeHoach(std::string_view noiDung, const SucChua& sucChua,
                                                 KeHoachNap* keHoach) {
  if (noiDung.size() > kKichThuocToiDa) return LoiDoc::QuaLon();
  const std::size_t xuongDong = noiDung.find('\n');
  if (LaUtf16(noiDung, xuongDong)) return LoiDoc::Utf16();
  // Lines that end in CR alone, the last perhaps followed by the LF or CR LF an editor adds.
  if (xuongDong == std::string_view::npos || xuongDong + 1 == noiDung.size()) {
    std::string_view truocLf = noiDung.substr(0, xuongDong);
    if (xuongDong != std::string_view::npos && !truocLf.empty() && truocLf.back() == '\r') {
      truocLf.remove_suffix(1);
    }
    if (truocLf.find('\r') != std::string_view::npos) return LoiDoc::ChiCR();
  }
  *keHoach = KeHoachNap();
  KiemTraGiaiDau kiemTra(noiDung, keHoach);
  return kiemTra.DocTatCa(sucChua);
}

std::optional<LoiDoc::LoiSo> KiemTraGiaiDau::DocSo(std::string_view chu, std::int32_t* so,
                                                   std::string_view* conLai) {
  const char* p = chu.data();
  const char* const het = p + chu.size();
  while (p != het && LaKhoangTrang(*p)) ++p;
  bool am = false;
  if (p != het && (*p == '+' || *p == '-')) am = *p++ == '-';
  const char* const batDau = p;
  constexpr std::uint64_t kTran = std::uint64_t{1} << 31;
  std::uint64_t giaTri = 0;
  for (; p != het && LaChuSo(*p); ++p) {
    // Past 2^31 the number is out of range whatever follows; stop growing it there.
    if (giaTri <= kTran) giaTri = giaTri * 10 + static_cast<std::uint64_t>(*p - '0');
  }
  if (p == batDau) return LoiDoc::LoiSo::kKhongPhaiSo;
  if (giaTri > (am ? kTran : kTran - 1)) return LoiDoc::LoiSo::kNgoaiKhoang;
  // "70.5" or "70,5": reading 70 would be wrong without a word.
  if (het - p >= 2 && (*p == '.' || *p == ',') && p[1] >= '0' && p[1] <= '9') {
    return LoiDoc::LoiSo::kThapPhan;
  }
  // "1O" or "2l" would read as 1 or 2; "70lb" or "3 doi" are a word after the number.
  if (p != het && LaChuThaySo(*p)) {
    const char* q = p;
    while (q != het && (LaChuSo(*q) || LaChuThaySo(*q))) ++q;
    if (q == het || !LaByteCuaChu(*q)) {
      *conLai = std::string_view(p, static_cast<std::size_t>(het - p));
      return LoiDoc::LoiSo::kChuThaySo;
    }
  }
  *so = static_cast<std::int32_t>(am ? -static_cast<std::int64_t>(giaTri)
                                     : static_cast<std::int64_t>(giaTri));
  *conLai = std::string_view(p, static_cast<std::size_t>(het - p));
  return std::nullopt;
}

std::string_view KiemTraGiaiDau::SauPhanCach(const Dong& dong, std::uint32_t phanCach) const {
  const char* const tu = noiDung_.data() + phanCach + 1;
  return std::string_view(tu, static_cast<std::size_t>(dong.chu.data() + dong.chu.size() - tu));
}

std::optional<KiemTraGiaiDau::Dong> KiemTraGiaiDau::BoDocDong::Tiep() {
  // Every path returns this one object, so it is built where the caller keeps it.
  std::optional<Dong> ket;
  const char* const goc = goc_;
  const char* const het = het_;
  for (;;) {
    if (viTri_ == het) return ket;
    ++soDong_;
    const char* p = viTri_;
    while (p != het && LaKhoangTrang(*p)) ++p;
    if (p == het) {
      viTri_ = het;
      return ket;
    }
    if (*p == '\r' && p + 1 != het && p[1] == '\n') ++p;
    if (*p != '\n') break;
    viTri_ = p + 1;
  }
  // The control byte at `q` ends what the reader takes as the line: the line feed, or one that
  // refuses the line. A tab is text, and a CR right before the line feed is the line end's.
  auto dungO = [het](const char* q) {
    if (*q == '\t') return false;
    if (*q == '\r') return q + 1 == het || q[1] != '\n';
    return true;
  };
  Dong& dong = ket.emplace();
  const char* const batDau = viTri_;
  const char* p = batDau;
  std::uint32_t cao = 0;  // not 0 once a byte 0x80-0xFF stood before `p`
  int soPhanCach = 0;
  // Notes the '#' of the mask `bit`, whose bit i stands for the byte at `khoi` + i.
  const auto ghiPhanCach = [&](const char* khoi, std::uint32_t bit) {
    for (; bit != 0; bit &= bit - 1, ++soPhanCach) {
      if (soPhanCach < kPhanCachToiDa) {
        dong.phanCach[soPhanCach] = static_cast<std::uint32_t>(khoi - goc) +
                                    static_cast<std::uint32_t>(timbyte::BitThapNhat(bit));
      }
    }
  };
  for (;; p += timbyte::kKhoi) {
    if (het - p < timbyte::kKhoi) {
      for (; p != het && !(utf8::LaByteDieuKhien(*p) && dungO(p)); ++p) {
        cao |= static_cast<unsigned char>(*p) & 0x80u;
        if (*p == '#') ghiPhanCach(p, 1);
      }
      break;
    }
    const timbyte::DanhDau khoi = timbyte::DanhDauKhoi(p);
    std::uint32_t bit = khoi.dieuKhien;
    while (bit != 0 && !dungO(p + timbyte::BitThapNhat(bit))) bit &= bit - 1;
    // The bytes of the block that belong to the line: those before the byte it stops at.
    const std::uint32_t cuaDong = bit != 0 ? (bit & (~bit + 1)) - 1 : 0xFFFFu;
    cao |= khoi.cao & cuaDong;
    ghiPhanCach(p, khoi.phanCach & cuaDong);
    if (bit != 0) {
      p += timbyte::BitThapNhat(bit);
      break;
    }
  }
  dong.soPhanCach = soPhanCach;
  const char* cuoi = p;
  if (p != het && *p != '\n') {
    dong.dieuKhien = std::string_view(p, 1);
    const void* xuongDong = std::memchr(p, '\n', static_cast<std::size_t>(het - p));
    cuoi = xuongDong ? static_cast<const char*>(xuongDong) : het;
  }
  viTri_ = cuoi == het ? het : cuoi + 1;
  // A CR LF file reads exactly like an LF one.
  if (cuoi != het && cuoi > batDau && cuoi[-1] == '\r') --cuoi;
  dong.so = soDong_;
  dong.chu = std::string_view(batDau, static_cast<std::size_t>(cuoi - batDau));
  if (cao != 0 || !dong.dieuKhien.empty()) {
    const std::string_view unicode = timbyte::DieuKhienUnicode(dong.chu);
    if (!unicode.empty() && (dong.dieuKhien.empty() || unicode.data() < dong.dieuKhien.data())) {
      dong.dieuKhien = unicode;
    }
  }
  return ket;
}

std::optional<LoiDoc> KiemTraGiaiDau::DocSoLuong(Loai loai, std::int32_t toiDa, SoLuong* soLuong) {
  const DangDoc dangDoc{loai};
  const std::optional<Dong> dong = doc_.Tiep();
  if (auto loi = KiemDong(dong, dangDoc, 0, 0)) return loi;
  // A record line where a count belongs: "05/03/23#..." must not read as 5.
  if (dong->soPhanCach > 0) return Loi(*dong, dangDoc, LoiDoc::DongBanGhi(), dong->chu);
  // "1" after a U+FEFF reads as no number at all, and a word after one is not read: both look
  // right on screen.
  if (const char32_t voHinh = vohinh::TimVoHinh(dong->chu)) {
    return Loi(*dong, dangDoc, LoiDoc::KyTuVoHinh(voHinh), dong->chu);
  }
  std::int32_t giaTri = 0;
  std::string_view boQua;
  LoiDoc::LoiSo loi;
  if (auto loiSo = DocSo(dong->chu, &giaTri, &boQua)) {
    loi = *loiSo;
    if (loi == LoiDoc::LoiSo::kChuThaySo) {
      return LoiSoSai(*dong, dangDoc, LoiDoc::SoCuaDong::kSoLuong, loi, toiDa, dong->chu, boQua);
    }
    // A count has its own limits, which say more than the 32-bit range.
    if (loi == LoiDoc::LoiSo::kNgoaiKhoang) {
      const std::size_t batDauSo = dong->chu.find_first_not_of(" \t");
      loi = batDauSo != std::string_view::npos && dong->chu[batDauSo] == '-'
                ? LoiDoc::LoiSo::kAm
                : LoiDoc::LoiSo::kVuotQua;
    }
  } else if (giaTri < 0) {
    loi = LoiDoc::LoiSo::kAm;
  } else if (giaTri > toiDa) {
    loi = LoiDoc::LoiSo::kVuotQua;
  } else {
    *soLuong = {giaTri, dong->so};
    return std::nullopt;
  }
  return Loi(*dong, dangDoc, LoiDoc::SoSai(LoiDoc::SoCuaDong::kSoLuong, loi, toiDa), dong->chu);
}

LoiDoc KiemTraGiaiDau::LoiSoSai(const Dong& dong, DangDoc dangDoc, LoiDoc::SoCuaDong so,
                                LoiDoc::LoiSo loi, std::int32_t toiDa, std::string_view truong,
                                std::string_view conLai) const {
  const std::string vanDe = LoiDoc::SoSai(so, loi, toiDa);
  if (loi != LoiDoc::LoiSo::kChuThaySo) return Loi(dong, dangDoc, vanDe, truong);
  // The letter is the fault, not a count: its hint is the one to give.
  return LoiDoc::TaiDong(dong.so, MoTa(dangDoc), vanDe, truong,
                         LoiDoc::HoiChuThaySo(conLai.front()));
}

// Every record line passes here: small and inline, with its messages made out of line in
// LoiDong, it costs a reader no call.
inline std::optional<LoiDoc> KiemTraGiaiDau::KiemDong(const std::optional<Dong>& dong,
                                                      DangDoc dangDoc, int soTruong,
                                                      int soYeuCau) const {
  if (!dong || !dong->dieuKhien.empty() || dong->soPhanCach < soTruong) {
    return LoiDong(dong, dangDoc, soYeuCau);
  }
  return std::nullopt;
}

LoiDoc KiemTraGiaiDau::LoiDong(const std::optional<Dong>& dong, DangDoc dangDoc,
                               int soYeuCau) const {
  if (!dong) {
    // The records of a count ran out: the count may be too large.
    const bool laSoLuong = dangDoc.loai == Loai::kSoDoiBong || dangDoc.loai == Loai::kSoCauThu ||
                           dangDoc.loai == Loai::kSoTranDau;
    const std::string goiY =
        laSoLuong ? "" : LoiDoc::HoiSo(TenSoCua(dangDoc.loai), DongSoCua(dangDoc.loai));
    return LoiDoc::HetFile(doc_.SoDong() + 1, MoTa(dangDoc), goiY);
  }
  if (!dong->dieuKhien.empty()) {
    // The field that holds it: in a whole line cut to fit, it could be out of sight.
    const std::size_t viTri = static_cast<std::size_t>(dong->dieuKhien.data() - dong->chu.data());
    const std::size_t phanCachTruoc = dong->chu.rfind('#', viTri);
    const std::size_t tu = phanCachTruoc == std::string_view::npos ? 0 : phanCachTruoc + 1;
    const std::string_view truong = dong->chu.substr(tu, dong->chu.find('#', viTri) - tu);
    return Loi(*dong, dangDoc, LoiDoc::KyTuDieuKhien(dong->dieuKhien), truong);
  }
  return LoiThieuPhanCach(*dong, dangDoc, soYeuCau);
}

LoiDoc KiemTraGiaiDau::LoiThieuPhanCach(const Dong& dong, DangDoc dangDoc, int soYeuCau) const {
  const std::string vanDe = LoiDoc::ThieuPhanCach(dong.soPhanCach, soYeuCau);
  // A row pasted from a spreadsheet: its tabs stand where the '#' belong.
  const auto soTab = std::count(dong.chu.begin(), dong.chu.end(), '\t');
  if (soTab > 0 && dong.soPhanCach + soTab >= soYeuCau) {
    return LoiDoc::TaiDong(dong.so, MoTa(dangDoc), vanDe, dong.chu, LoiDoc::HoiTab());
  }
  return Loi(dong, dangDoc, vanDe, dong.chu);
}

LoiDoc KiemTraGiaiDau::Loi(const Dong& dong, DangDoc dangDoc, std::string_view vanDe,
                           std::string_view truong) const {
  return LoiDoc::TaiDong(dong.so, MoTa(dangDoc), vanDe, truong, GoiY(dangDoc, dong.chu));
}

const char* KiemTraGiaiDau::TenSoCua(Loai loai) {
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

std::uint32_t KiemTraGiaiDau::DongSoCua(Loai loai) const {
  switch (loai) {
    case Loai::kSoDoiBong:
    case Loai::kDoiBong:
      return dongSoDoiBong_;
    case Loai::kSoCauThu:
    case Loai::kCauThu:
      return dongSoCauThu_;
    default:
      return dongSoTranDau_;
  }
}

std::string KiemTraGiaiDau::MoTa(DangDoc dangDoc) const {
  const std::string cuaDoi =
      "cua doi " + hienthi::GiaTri(tenDoi_) + " (dong " + std::to_string(dongDoi_);
  const std::string thu = "thu " + std::to_string(dangDoc.thu) + "/" + std::to_string(dangDoc.tong);
  const std::string soO =
      std::string(TenSoCua(dangDoc.loai)) + " o dong " + std::to_string(DongSoCua(dangDoc.loai));
  switch (dangDoc.loai) {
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

// The squad count read last is, where a team's count was expected, the team's before.
std::string KiemTraGiaiDau::GoiY(DangDoc dangDoc, std::string_view chu) const {
  const auto soPhanCach = static_cast<std::size_t>(std::count(chu.begin(), chu.end(), '#'));
  switch (dangDoc.loai) {
    case Loai::kSoDoiBong:
      return "";
    case Loai::kSoCauThu:
      if (soPhanCach == 0) return "";
      // A player line (six '#') where this team's count was expected: the count is missing.
      if (soPhanCach >= 6) return LoiDoc::HoiThieu("so cau thu");
      // Another line, such as the next team's: the team before read too few players.
      if (dongSoCauThu_ == 0) return "";
      return LoiDoc::HoiSo("so cau thu", dongSoCauThu_);
    case Loai::kSoTranDau:
      if (soPhanCach == 0) return "";
      // A player line (six '#') means the last team's players; a match line (five), that the
      // match count is missing; a team line, the teams.
      if (soPhanCach >= 6 && dongSoCauThu_ != 0) return LoiDoc::HoiSo("so cau thu", dongSoCauThu_);
      if (soPhanCach == 5) return LoiDoc::HoiThieu("so tran dau");
      return LoiDoc::HoiSo("so doi bong", dongSoDoiBong_);
    case Loai::kCauThu:
      // The next team's line, or the match count: fewer players than the count says.
      if (soPhanCach != 2 && !GiongSoLuong(chu)) return "";
      return LoiDoc::HoiSo("so cau thu", dongSoCauThu_);
    case Loai::kDoiBong:
    case Loai::kTranDau:
      if (!GiongSoLuong(chu)) return "";
      return LoiDoc::HoiSo(TenSoCua(dangDoc.loai), DongSoCua(dangDoc.loai));
  }
  return "";
}

void KiemTraGiaiDau::TachTruong(const Dong& dong, int soTruong, std::uint32_t* batDau,
                                std::uint32_t* phanCach) const {
  *batDau = ViTriCua(dong.chu.data());
  std::copy(dong.phanCach, dong.phanCach + soTruong, phanCach);
}

std::optional<LoiDoc> KiemTraGiaiDau::DocTatCa(const SucChua& sucChua) {
  SoLuong soDoi;
  if (auto loi = DocSoLuong(Loai::kSoDoiBong, sucChua.soDoiBong, &soDoi)) return loi;
  dongSoDoiBong_ = keHoach_->dongSoDoiBong = soDoi.dong;
  keHoach_->doiBong.reserve(static_cast<std::size_t>(soDoi.so));
  // Room for all the players at once, so the plan is never copied as it grows: no more than the
  // teams can hold, nor than the text can (a player line takes at least 8 bytes).
  keHoach_->cauThu.reserve(
      std::min(static_cast<std::size_t>(soDoi.so) * sucChua.soCauThu, noiDung_.size() / 8));
  for (std::int32_t thu = 1; thu <= soDoi.so; ++thu) {
    if (auto loi = DocDoiBong({Loai::kDoiBong, thu, soDoi.so}, sucChua.soCauThu)) return loi;
  }
  SoLuong soTran;
  if (auto loi = DocSoLuong(Loai::kSoTranDau, sucChua.soTranDau, &soTran)) return loi;
  dongSoTranDau_ = keHoach_->dongSoTranDau = soTran.dong;
  keHoach_->tranDau.reserve(static_cast<std::size_t>(soTran.so));
  for (std::int32_t thu = 1; thu <= soTran.so; ++thu) {
    if (auto loi = DocTranDau({Loai::kTranDau, thu, soTran.so})) return loi;
  }
  keHoach_->viTriDocXong = ViTriCua(doc_.ViTri());
  return std::nullopt;
}

std::optional<LoiDoc> KiemTraGiaiDau::DocDoiBong(DangDoc dangDoc, std::int32_t soCauThuToiDa) {
  const std::optional<Dong> dong = doc_.Tiep();
  if (auto loi = KiemDong(dong, dangDoc, 2, 2)) return loi;
  DongDoiBong doi;
  TachTruong(*dong, 2, &doi.truong.batDau, doi.truong.phanCach);
  doi.cuoi = ViTriCua(dong->chu.data() + dong->chu.size());
  doi.dong = dong->so;
  tenDoi_ = doi.truong.Truong(noiDung_, 0);
  dongDoi_ = dong->so;
  SoLuong soCauThu;
  if (auto loi = DocSoLuong(Loai::kSoCauThu, soCauThuToiDa, &soCauThu)) return loi;
  dongSoCauThu_ = doi.dongSoCauThu = soCauThu.dong;
  doi.soCauThu = soCauThu.so;
  keHoach_->doiBong.push_back(doi);
  for (std::int32_t thu = 1; thu <= doi.soCauThu; ++thu) {
    if (auto loi = DocCauThu({Loai::kCauThu, thu, doi.soCauThu})) return loi;
  }
  return std::nullopt;
}

std::optional<LoiDoc> KiemTraGiaiDau::DocCauThu(DangDoc dangDoc) {
  const std::optional<Dong> dong = doc_.Tiep();
  if (auto loi = KiemDong(dong, dangDoc, 6, 6)) return loi;
  DongCauThu cauThu;
  TachTruong(*dong, 6, &cauThu.truong.batDau, cauThu.truong.phanCach);
  cauThu.dong = dong->so;
  const std::string_view cot = SauPhanCach(*dong, cauThu.truong.phanCach[5]);
  std::string_view boQua;
  if (auto loi = DocSo(cot, &cauThu.canNang.giaTri, &boQua)) {
    return LoiSoSai(*dong, dangDoc, LoiDoc::SoCuaDong::kCanNang, *loi, 0, cot, boQua);
  }
  cauThu.canNang.tu = ViTriCua(cot.data());
  cauThu.canNang.den = ViTriCua(cot.data() + cot.size());
  keHoach_->cauThu.push_back(cauThu);
  return std::nullopt;
}

std::optional<LoiDoc> KiemTraGiaiDau::DocTranDau(DangDoc dangDoc) {
  const std::optional<Dong> dong = doc_.Tiep();
  if (auto loi = KiemDong(dong, dangDoc, 4, 5)) return loi;
  DongTranDau tran;
  TachTruong(*dong, 4, &tran.truong.batDau, tran.truong.phanCach);
  tran.dong = dong->so;
  std::string_view conLai;
  const std::string_view sauDoi2 = SauPhanCach(*dong, tran.truong.phanCach[3]);
  if (auto loi = DocSo(sauDoi2, &tran.tiSoDoi1.giaTri, &conLai)) {
    return LoiSoSai(*dong, dangDoc, LoiDoc::SoCuaDong::kTiSoDoi1, *loi, 0,
                    sauDoi2.substr(0, sauDoi2.find('#')), conLai);
  }
  const std::size_t phanCach = conLai.find('#');
  if (phanCach == std::string_view::npos) return LoiThieuPhanCach(*dong, dangDoc, 5);
  const std::string_view cot1 = sauDoi2.substr(0, sauDoi2.size() - conLai.size() + phanCach);
  // "2-1#0" would read as 2:0; only blanks may stand there.
  if (conLai.find_first_not_of(" \t") < phanCach) {
    return LoiDoc::TaiDong(dong->so, MoTa(dangDoc), LoiDoc::ChuSauTiSoDoi1(), cot1,
                           LoiDoc::HoiHaiTiSo());
  }
  const std::string_view cot2 = conLai.substr(phanCach + 1);
  if (auto loi = DocSo(cot2, &tran.tiSoDoi2.giaTri, &conLai)) {
    return LoiSoSai(*dong, dangDoc, LoiDoc::SoCuaDong::kTiSoDoi2, *loi, 0, cot2, conLai);
  }
  tran.tiSoDoi1.tu = ViTriCua(cot1.data());
  tran.tiSoDoi1.den = ViTriCua(cot1.data() + cot1.size());
  tran.tiSoDoi2.tu = ViTriCua(cot2.data());
  tran.tiSoDoi2.den = ViTriCua(cot2.data() + cot2.size());
  keHoach_->tranDau.push_back(tran);
  return std::nullopt;
}
