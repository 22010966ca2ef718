#include "records/KiemTraGiaiDau.h"

#include <algorithm>
#include <climits>

#include "text/Utf8.h"
#include "text/VoHinh.h"

static_assert(KiemTraGiaiDau::kKichThuocToiDa <= UINT32_MAX, "the plan's offsets are 32-bit");

namespace {

using utf8::LaCachHoacTab;
using utf8::LaChuSo;

// The letters typed for a digit: O for 0, l and I for 1.
bool LaChuThaySo(char c) { return c == 'O' || c == 'o' || c == 'l' || c == 'I'; }

// A byte that may be part of a word: an ASCII letter, or any byte of a character beyond ASCII.
bool LaByteCuaChu(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0x80;
}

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

// Saved as UTF-32: a byte order mark of UTF-32 (FF FE 00 00 or 00 00 FE FF), or a first
// character of one byte and three NULs, as "1" is 31 00 00 00 or 00 00 00 31.
bool LaUtf32(std::string_view noiDung) {
  const std::string_view dau = noiDung.substr(0, 4);
  if (dau.size() < 4) return false;
  if (dau == std::string_view("\xFF\xFE\0\0", 4) || dau == std::string_view("\0\0\xFE\xFF", 4)) {
    return true;
  }
  const auto laNul = [&dau](std::size_t i) { return dau[i] == '\0'; };
  return (!laNul(0) && laNul(1) && laNul(2) && laNul(3)) ||
         (laNul(0) && laNul(1) && laNul(2) && !laNul(3));
}

// A text in another encoding than UTF-8, perhaps after a UTF-8 byte order mark (saved twice, in
// two encodings): named, at line 1.
std::optional<LoiDoc> BangMaKhac(std::string_view noiDung) {
  const bool sauBom = noiDung.substr(0, 3) == "\xEF\xBB\xBF";
  if (sauBom) noiDung.remove_prefix(3);
  if (LaUtf32(noiDung)) return LoiDoc::BangMaKhac("UTF-32", sauBom);
  if (LaUtf16(noiDung, noiDung.find('\n'))) return LoiDoc::BangMaKhac("UTF-16", sauBom);
  return std::nullopt;
}

// The places of the text of `dong` and of its first N '#' into `truong`, as offsets from `goc`,
// the text's first byte.
template <std::size_t N>
void GhiTruong(const char* goc, const Dong& dong, ViTriTruong<N>* truong) {
  static_assert(N <= PhanCachCuaDong::kToiDa, "the line reader keeps the places of six '#'");
  truong->batDau = static_cast<std::uint32_t>(dong.chu.data() - goc);
  std::copy(dong.phanCach.viTri, dong.phanCach.viTri + N, truong->phanCach);
}

}  // namespace

KiemTraGiaiDau::KiemTraGiaiDau(std::string_view noiDung, KeHoachNap* keHoach)
    : noiDung_(noiDung), doc_(noiDung), keHoach_(keHoach) {}

std::optional<LoiDoc> KiemTraGiaiDau::LapKeHoach(std::string_view noiDung, const SucChua& sucChua,
                                                 KeHoachNap* keHoach) {
  if (noiDung.size() > kKichThuocToiDa) return LoiDoc::QuaLon();
  if (auto loi = BangMaSai(noiDung)) return loi;
  *keHoach = KeHoachNap();
  KiemTraGiaiDau kiemTra(noiDung, keHoach);
  return kiemTra.DocTatCa(sucChua);
}

std::optional<LoiDoc> KiemTraGiaiDau::BangMaSai(std::string_view noiDung) {
  const std::size_t xuongDong = noiDung.find('\n');
  if (auto loi = BangMaKhac(noiDung)) return loi;
  // Lines that end in CR alone, the last perhaps followed by the LF or CR LF an editor adds.
  if (xuongDong == std::string_view::npos || xuongDong + 1 == noiDung.size()) {
    std::string_view truocLf = noiDung.substr(0, xuongDong);
    if (xuongDong != std::string_view::npos && !truocLf.empty() && truocLf.back() == '\r') {
      truocLf.remove_suffix(1);
    }
    if (truocLf.find('\r') != std::string_view::npos) return LoiDoc::ChiCR();
  }
  return std::nullopt;
}

std::optional<LoiDoc::LoiSo> KiemTraGiaiDau::DocSo(std::string_view chu, std::int32_t* so,
                                                   std::string_view* conLai) {
  const char* p = chu.data();
  const char* const het = p + chu.size();
  while (p != het && LaCachHoacTab(*p)) ++p;
  bool am = false;
  if (p != het && (*p == '+' || *p == '-')) am = *p++ == '-';
  const char* const batDau = p;
  constexpr std::uint64_t kTran = std::uint64_t{1} << 31;
  std::uint64_t giaTri = 0;
  for (; p != het && LaChuSo(*p); ++p) {
    // Past 2^31 the number is out of range whatever follows; stop growing it there.
    if (giaTri <= kTran) giaTri = giaTri * 10 + static_cast<std::uint64_t>(*p - '0');
  }
  if (p == batDau) {
    // "O" would read as no number, the word it looks like it is not.
    const char* q = p;
    while (q != het && (LaChuSo(*q) || LaChuThaySo(*q))) ++q;
    if (q != p && (q == het || !LaByteCuaChu(*q))) {
      *conLai = std::string_view(p, static_cast<std::size_t>(het - p));
      return LoiDoc::LoiSo::kChuCai;
    }
    return LoiDoc::LoiSo::kKhongPhaiSo;
  }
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

std::optional<LoiDoc> KiemTraGiaiDau::DocSoLuong(Loai loai, std::int32_t toiDa, SoLuong* soLuong) {
  const DangDoc dangDoc{loai};
  const std::optional<Dong> dong = doc_.Tiep();
  if (auto loi = KiemDong(dong, dangDoc)) return loi;
  // A record line where a count belongs: "05/03/23#..." must not read as 5.
  if (dong->phanCach.so > 0) return boiCanh_.Loi(*dong, dangDoc, LoiDoc::DongBanGhi(), dong->chu);
  // "1" after a U+FEFF reads as no number at all, and a word after one is not read: both look
  // right on screen.
  if (const char32_t voHinh = vohinh::TimVoHinh(dong->chu)) {
    return boiCanh_.Loi(*dong, dangDoc, LoiDoc::KyTuVoHinh(voHinh), dong->chu);
  }
  std::int32_t giaTri = 0;
  std::string_view boQua;
  LoiDoc::LoiSo loi;
  if (auto loiSo = DocSo(dong->chu, &giaTri, &boQua)) {
    loi = *loiSo;
    if (loi == LoiDoc::LoiSo::kChuThaySo) {
      return boiCanh_.LoiSoSai(*dong, dangDoc, LoiDoc::SoCuaDong::kSoLuong, loi, toiDa, dong->chu,
                               boQua);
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
  return boiCanh_.Loi(*dong, dangDoc, LoiDoc::SoSai(LoiDoc::SoCuaDong::kSoLuong, loi, toiDa),
                      dong->chu);
}

// Every line read passes here: small and inline, with its messages made out of line in
// BoiCanhDoc, it costs a reader no call.
inline std::optional<LoiDoc> KiemTraGiaiDau::KiemDong(const std::optional<Dong>& dong,
                                                      DangDoc dangDoc) const {
  const LoaiDong& loai = CuaLoai(dangDoc.loai);
  if (!dong || !dong->dieuKhien.empty() || dong->phanCach.so < loai.soPhanCachTruong) {
    return boiCanh_.LoiDong(dong, dangDoc, loai.soPhanCach, doc_.SoDong());
  }
  return std::nullopt;
}

std::optional<LoiDoc> KiemTraGiaiDau::DocTatCa(const SucChua& sucChua) {
  SoLuong soDoi;
  if (auto loi = DocSoLuong(Loai::kSoDoiBong, sucChua.soDoiBong, &soDoi)) return loi;
  boiCanh_.dongSoDoiBong = keHoach_->dongSoDoiBong = soDoi.dong;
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
  boiCanh_.dongSoTranDau = keHoach_->dongSoTranDau = soTran.dong;
  keHoach_->tranDau.reserve(static_cast<std::size_t>(soTran.so));
  for (std::int32_t thu = 1; thu <= soTran.so; ++thu) {
    if (auto loi = DocTranDau({Loai::kTranDau, thu, soTran.so})) return loi;
  }
  keHoach_->viTriDocXong = ViTriCua(doc_.ViTri());
  return std::nullopt;
}

std::optional<LoiDoc> KiemTraGiaiDau::DocDoiBong(DangDoc dangDoc, std::int32_t soCauThuToiDa) {
  const std::optional<Dong> dong = doc_.Tiep();
  if (auto loi = KiemDong(dong, dangDoc)) return loi;
  DongDoiBong doi;
  GhiTruong(noiDung_.data(), *dong, &doi.truong);
  doi.cuoi = ViTriCua(dong->chu.data() + dong->chu.size());
  doi.dong = dong->so;
  boiCanh_.tenDoi = doi.truong.Truong(noiDung_, 0);
  boiCanh_.dongDoi = dong->so;
  SoLuong soCauThu;
  if (auto loi = DocSoLuong(Loai::kSoCauThu, soCauThuToiDa, &soCauThu)) return loi;
  boiCanh_.dongSoCauThu = doi.dongSoCauThu = soCauThu.dong;
  doi.soCauThu = soCauThu.so;
  keHoach_->doiBong.push_back(doi);
  for (std::int32_t thu = 1; thu <= doi.soCauThu; ++thu) {
    if (auto loi = DocCauThu({Loai::kCauThu, thu, doi.soCauThu})) return loi;
  }
  return std::nullopt;
}

std::optional<LoiDoc> KiemTraGiaiDau::DocCauThu(DangDoc dangDoc) {
  const std::optional<Dong> dong = doc_.Tiep();
  if (auto loi = KiemDong(dong, dangDoc)) return loi;
  DongCauThu cauThu;
  GhiTruong(noiDung_.data(), *dong, &cauThu.truong);
  cauThu.dong = dong->so;
  const std::string_view cot = SauPhanCach(*dong, cauThu.truong.phanCach[kPhanCachCauThu - 1]);
  std::string_view boQua;
  if (auto loi = DocSo(cot, &cauThu.canNang.giaTri, &boQua)) {
    return boiCanh_.LoiSoSai(*dong, dangDoc, LoiDoc::SoCuaDong::kCanNang, *loi, 0, cot, boQua);
  }
  cauThu.canNang.tu = ViTriCua(cot.data());
  cauThu.canNang.den = ViTriCua(cot.data() + cot.size());
  keHoach_->cauThu.push_back(cauThu);
  return std::nullopt;
}

std::optional<LoiDoc> KiemTraGiaiDau::DocTranDau(DangDoc dangDoc) {
  const std::optional<Dong> dong = doc_.Tiep();
  if (auto loi = KiemDong(dong, dangDoc)) return loi;
  DongTranDau tran;
  GhiTruong(noiDung_.data(), *dong, &tran.truong);
  tran.dong = dong->so;
  std::string_view conLai;
  const std::string_view sauDoi2 = SauPhanCach(*dong, tran.truong.phanCach[kPhanCachTranDau - 2]);
  if (auto loi = DocSo(sauDoi2, &tran.tiSoDoi1.giaTri, &conLai)) {
    return boiCanh_.LoiSoSai(*dong, dangDoc, LoiDoc::SoCuaDong::kTiSoDoi1, *loi, 0,
                             sauDoi2.substr(0, sauDoi2.find('#')), conLai);
  }
  const std::size_t phanCach = conLai.find('#');
  if (phanCach == std::string_view::npos)
    return boiCanh_.LoiThieuPhanCach(*dong, dangDoc, kPhanCachTranDau);
  const std::string_view cot1 = sauDoi2.substr(0, sauDoi2.size() - conLai.size() + phanCach);
  // "2-1#0" would read as 2:0; only blanks may stand there.
  if (conLai.find_first_not_of(" \t") < phanCach) {
    return LoiDoc::TaiDong(dong->so, boiCanh_.MoTa(dangDoc), LoiDoc::ChuSauTiSoDoi1(), cot1,
                           LoiDoc::HoiHaiTiSo());
  }
  const std::string_view cot2 = conLai.substr(phanCach + 1);
  if (auto loi = DocSo(cot2, &tran.tiSoDoi2.giaTri, &conLai)) {
    return boiCanh_.LoiSoSai(*dong, dangDoc, LoiDoc::SoCuaDong::kTiSoDoi2, *loi, 0, cot2, conLai);
  }
  tran.tiSoDoi1.tu = ViTriCua(cot1.data());
  tran.tiSoDoi1.den = ViTriCua(cot1.data() + cot1.size());
  tran.tiSoDoi2.tu = ViTriCua(cot2.data());
  tran.tiSoDoi2.den = ViTriCua(cot2.data() + cot2.size());
  keHoach_->tranDau.push_back(tran);
  return std::nullopt;
}
