#include "records/KiemTraGiaiDau.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "records/ByteDung.h"

// The load's time goes to looking at every byte of the text: the line reader reads each byte
// once, sixteen at a time, stopping only at control bytes and noting the '#' on the way. The
// rare line that is not ASCII is looked at again for Unicode controls.

static_assert(KiemTraGiaiDau::kKichThuocToiDa <= UINT32_MAX, "the plan's offsets are 32-bit");

namespace {

using Loai = MongDoi::Loai;

// Blanks that may stand before a number or fill a line that is skipped.
bool LaKhoangTrang(char c) { return c == ' ' || c == '\t'; }

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Saved as UTF-16: it starts with a byte order mark of UTF-16 (FF FE or FE FF), or every other
// byte of its first line is NUL, as "2" CR LF is 32 00 0D 00 0A 00.
bool LaUtf16(std::string_view noiDung, std::size_t xuongDong) {
  const std::string_view dau2 = noiDung.substr(0, 2);
  if (dau2 == "\xFF\xFE" || dau2 == "\xFE\xFF") return true;
  const std::string_view dongDau = noiDung.substr(0, xuongDong);
  if (dongDau.size() < 2) return false;
  for (std::size_t le = 0; le < 2; ++le) {
    std::size_t i = le;
    while (i < dongDau.size() && dongDau[i] == '\0') i += 2;
    if (i >= dongDau.size()) return true;
  }
  return false;
}

}  // namespace

KiemTraGiaiDau::KiemTraGiaiDau(std::string_view noiDung, KeHoachNap* keHoach)
    : noiDung_(noiDung), viTri_(noiDung.data()), keHoach_(keHoach) {
  // A byte order mark, as some editors write, is no part of the first line.
  if (noiDung.substr(0, 3) == kBom) viTri_ += 3;
}

std::optional<LoiDoc> KiemTraGiaiDau::LapKeHoach(std::string_view noiDung, const SucChua& sucChua,
                                                 KeHoachNap* keHoach) {
  if (noiDung.size() > kKichThuocToiDa) return LoiDoc::QuaLon();
  const std::size_t xuongDong = noiDung.find('\n');
  if (LaUtf16(noiDung, xuongDong)) return LoiDoc::Utf16();
  if (xuongDong == std::string_view::npos && noiDung.find('\r') != std::string_view::npos) {
    return LoiDoc::ChiCR();
  }
  *keHoach = KeHoachNap();
  KiemTraGiaiDau kiemTra(noiDung, keHoach);
  if (!kiemTra.DocTatCa(sucChua)) return kiemTra.loi_;
  return std::nullopt;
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
  for (; p != het && *p >= '0' && *p <= '9'; ++p) {
    // Past 2^31 the number is out of range whatever follows; stop growing it there.
    if (giaTri <= kTran) giaTri = giaTri * 10 + static_cast<std::uint64_t>(*p - '0');
  }
  if (p == batDau) return LoiDoc::LoiSo::kKhongPhaiSo;
  if (giaTri > (am ? kTran : kTran - 1)) return LoiDoc::LoiSo::kNgoaiKhoang;
  // "70.5" or "70,5": reading 70 would be wrong without a word.
  if (het - p >= 2 && (*p == '.' || *p == ',') && p[1] >= '0' && p[1] <= '9') {
    return LoiDoc::LoiSo::kThapPhan;
  }
  *so = static_cast<std::int32_t>(am ? -static_cast<std::int64_t>(giaTri)
                                     : static_cast<std::int64_t>(giaTri));
  *conLai = std::string_view(p, static_cast<std::size_t>(het - p));
  return std::nullopt;
}

bool KiemTraGiaiDau::Loi(LoiDoc loi) {
  loi_ = std::move(loi);
  return false;
}

std::string_view KiemTraGiaiDau::SauPhanCach(std::uint32_t phanCach) const {
  const char* const tu = noiDung_.data() + phanCach + 1;
  return std::string_view(tu, static_cast<std::size_t>(dong_.chu.data() + dong_.chu.size() - tu));
}

inline bool KiemTraGiaiDau::DongTiep(Dong* dong) {
  const char* const het = noiDung_.data() + noiDung_.size();
  for (;;) {
    if (viTri_ == het) return false;
    ++soDong_;
    const char* p = viTri_;
    while (p != het && LaKhoangTrang(*p)) ++p;
    if (p == het) {
      viTri_ = het;
      return false;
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
  const char* const batDau = viTri_;
  const char* p = batDau;
  std::uint32_t cao = 0;  // not 0 once a byte 0x80-0xFF stood before `p`
  int soPhanCach = 0;
  // Notes the '#' of the mask `bit`, whose bit i stands for the byte at `khoi` + i.
  const auto ghiPhanCach = [&](const char* khoi, std::uint32_t bit) {
    for (; bit != 0; bit &= bit - 1, ++soPhanCach) {
      if (soPhanCach < kPhanCachToiDa) {
        dong->phanCach[soPhanCach] = Moc(khoi) + static_cast<std::uint32_t>(quet::BitThapNhat(bit));
      }
    }
  };
  for (;; p += quet::kKhoi) {
    if (het - p < quet::kKhoi) {
      for (; p != het && !(quet::LaDieuKhien(*p) && dungO(p)); ++p) {
        cao |= static_cast<unsigned char>(*p) & 0x80u;
        if (*p == '#') ghiPhanCach(p, 1);
      }
      break;
    }
    const quet::DanhDau khoi = quet::DanhDauKhoi(p);
    std::uint32_t bit = khoi.dieuKhien;
    while (bit != 0 && !dungO(p + quet::BitThapNhat(bit))) bit &= bit - 1;
    // The bytes of the block that belong to the line: those before the byte it stops at.
    const std::uint32_t cuaDong = bit != 0 ? (bit & (~bit + 1)) - 1 : 0xFFFFu;
    cao |= khoi.cao & cuaDong;
    ghiPhanCach(p, khoi.phanCach & cuaDong);
    if (bit != 0) {
      p += quet::BitThapNhat(bit);
      break;
    }
  }
  dong->soPhanCach = soPhanCach;
  dong->dieuKhien = {};
  const char* cuoi = p;
  if (p != het && *p != '\n') {
    dong->dieuKhien = std::string_view(p, 1);
    const void* xuongDong = std::memchr(p, '\n', static_cast<std::size_t>(het - p));
    cuoi = xuongDong ? static_cast<const char*>(xuongDong) : het;
  }
  viTri_ = cuoi == het ? het : cuoi + 1;
  // A CR LF file reads exactly like an LF one.
  if (cuoi != het && cuoi > batDau && cuoi[-1] == '\r') --cuoi;
  dong->so = soDong_;
  dong->chu = std::string_view(batDau, static_cast<std::size_t>(cuoi - batDau));
  dong->ascii = cao == 0;
  if (cao != 0 || !dong->dieuKhien.empty()) {
    const std::string_view unicode = quet::DieuKhienUnicode(dong->chu);
    if (!unicode.empty() && (dong->dieuKhien.empty() || unicode.data() < dong->dieuKhien.data())) {
      dong->dieuKhien = unicode;
    }
  }
  return true;
}

inline bool KiemTraGiaiDau::DocDong(MongDoi mongDoi) {
  if (!DongTiep(&dong_)) return Loi(LoiDoc::HetFile(soDong_ + 1, daDoc_, mongDoi));
  if (!dong_.dieuKhien.empty()) {
    return Loi(LoiDoc::KyTuDieuKhien(dong_.so, daDoc_, mongDoi, dong_.dieuKhien, dong_.chu));
  }
  keHoach_->chiAscii = keHoach_->chiAscii && dong_.ascii;
  return true;
}

bool KiemTraGiaiDau::DocSoLuong(MongDoi::Loai loai, std::int32_t toiDa, std::int32_t* so) {
  const MongDoi mongDoi{loai};
  if (!DocDong(mongDoi)) return false;
  const std::string_view dong = dong_.chu;
  // A record line where a count belongs: "05/03/23#..." must not read as 5.
  if (dong_.soPhanCach > 0) {
    return Loi(LoiDoc::DongBanGhi(dong_.so, daDoc_, mongDoi, dong));
  }
  std::int32_t giaTri = 0;
  std::string_view boQua;
  LoiDoc::LoiSo loi;
  if (auto loiSo = DocSo(dong, &giaTri, &boQua)) {
    loi = *loiSo;
    // A count has its own limits, which say more than the 32-bit range.
    if (loi == LoiDoc::LoiSo::kNgoaiKhoang) {
      const std::size_t dauSo = dong.find_first_not_of(" \t");
      loi = dauSo != std::string_view::npos && dong[dauSo] == '-' ? LoiDoc::LoiSo::kAm
                                                                  : LoiDoc::LoiSo::kVuotQua;
    }
  } else if (giaTri < 0) {
    loi = LoiDoc::LoiSo::kAm;
  } else if (giaTri > toiDa) {
    loi = LoiDoc::LoiSo::kVuotQua;
  } else {
    *so = giaTri;
    return true;
  }
  return Loi(LoiDoc::SoSai(dong_.so, daDoc_, mongDoi, LoiDoc::So::kSoLuong, loi, toiDa, dong));
}

inline bool KiemTraGiaiDau::DocBanGhi(MongDoi mongDoi, int soTruong, int soYeuCau,
                                      std::uint32_t* batDau, std::uint32_t* phanCach) {
  if (!DocDong(mongDoi)) return false;
  if (dong_.soPhanCach < soTruong) {
    return Loi(
        LoiDoc::ThieuPhanCach(dong_.so, daDoc_, mongDoi, dong_.soPhanCach, soYeuCau, dong_.chu));
  }
  *batDau = Moc(dong_.chu.data());
  std::copy(dong_.phanCach, dong_.phanCach + soTruong, phanCach);
  return true;
}

bool KiemTraGiaiDau::DocTatCa(const SucChua& sucChua) {
  std::int32_t soDoi = 0;
  if (!DocSoLuong(Loai::kSoDoiBong, sucChua.soDoiBong, &soDoi)) return false;
  daDoc_.dongSoDoiBong = dong_.so;
  keHoach_->doiBong.reserve(static_cast<std::size_t>(soDoi));
  // Room for all the players at once, so the plan is never copied as it grows: no more than the
  // teams can hold, nor than the text can (a player line takes at least 8 bytes).
  keHoach_->cauThu.reserve(
      std::min(static_cast<std::size_t>(soDoi) * sucChua.soCauThu, noiDung_.size() / 8));
  for (std::int32_t thu = 1; thu <= soDoi; ++thu) {
    if (!DocDoiBong({Loai::kDoiBong, thu, soDoi}, sucChua.soCauThu)) return false;
  }
  std::int32_t soTran = 0;
  if (!DocSoLuong(Loai::kSoTranDau, sucChua.soTranDau, &soTran)) return false;
  daDoc_.dongSoTranDau = keHoach_->dongSoTranDau = dong_.so;
  keHoach_->tranDau.reserve(static_cast<std::size_t>(soTran));
  for (std::int32_t thu = 1; thu <= soTran; ++thu) {
    if (!DocTranDau({Loai::kTranDau, thu, soTran})) return false;
  }
  keHoach_->viTriDocXong = Moc(viTri_);
  return true;
}

bool KiemTraGiaiDau::DocDoiBong(MongDoi mongDoi, std::int32_t soCauThuToiDa) {
  DongDoiBong doi;
  if (!DocBanGhi(mongDoi, 2, 2, &doi.truong.batDau, doi.truong.phanCach)) return false;
  doi.cuoi = Moc(dong_.chu.data() + dong_.chu.size());
  doi.dong = dong_.so;
  daDoc_.tenDoi = doi.truong.Truong(noiDung_, 0);
  daDoc_.dongDoi = dong_.so;
  if (!DocSoLuong(Loai::kSoCauThu, soCauThuToiDa, &doi.soCauThu)) return false;
  daDoc_.dongSoCauThu = dong_.so;
  keHoach_->doiBong.push_back(doi);
  for (std::int32_t thu = 1; thu <= doi.soCauThu; ++thu) {
    if (!DocCauThu({Loai::kCauThu, thu, doi.soCauThu})) return false;
  }
  return true;
}

bool KiemTraGiaiDau::DocCauThu(MongDoi mongDoi) {
  DongCauThu cauThu;
  if (!DocBanGhi(mongDoi, 6, 6, &cauThu.truong.batDau, cauThu.truong.phanCach)) return false;
  cauThu.dong = dong_.so;
  std::string_view boQua;
  if (auto loi = DocSo(SauPhanCach(cauThu.truong.phanCach[5]), &cauThu.canNang, &boQua)) {
    return Loi(LoiDoc::SoSai(dong_.so, daDoc_, mongDoi, LoiDoc::So::kCanNang, *loi, 0, dong_.chu));
  }
  keHoach_->cauThu.push_back(cauThu);
  return true;
}

bool KiemTraGiaiDau::DocTranDau(MongDoi mongDoi) {
  DongTranDau tran;
  if (!DocBanGhi(mongDoi, 4, 5, &tran.truong.batDau, tran.truong.phanCach)) return false;
  tran.dong = dong_.so;
  auto soSai = [&](LoiDoc::So so, LoiDoc::LoiSo loi) {
    return Loi(LoiDoc::SoSai(dong_.so, daDoc_, mongDoi, so, loi, 0, dong_.chu));
  };
  std::string_view conLai = SauPhanCach(tran.truong.phanCach[3]);
  if (auto loi = DocSo(conLai, &tran.tiSoDoi1, &conLai)) return soSai(LoiDoc::So::kTiSoDoi1, *loi);
  // Whatever stands between the first goal count and the next '#' is ignored.
  const std::size_t phanCach = conLai.find('#');
  if (phanCach == std::string_view::npos) {
    return Loi(LoiDoc::ThieuPhanCach(dong_.so, daDoc_, mongDoi, dong_.soPhanCach, 5, dong_.chu));
  }
  if (auto loi = DocSo(conLai.substr(phanCach + 1), &tran.tiSoDoi2, &conLai)) {
    return soSai(LoiDoc::So::kTiSoDoi2, *loi);
  }
  keHoach_->tranDau.push_back(tran);
  return true;
}
