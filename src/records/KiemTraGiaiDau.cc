#include "records/KiemTraGiaiDau.h"

#include <algorithm>

#include "records/ByteDung.h"

namespace {

using Loai = DangDoc::Loai;

// Blanks that may stand before a number or fill a line that is skipped.
bool LaKhoangTrang(char c) { return c == ' ' || c == '\t'; }

// Bytes that would reach the terminal raw, or break a row: no line read may hold one. The tab
// is allowed.
bool LaDieuKhien(char c) {
  const auto b = static_cast<unsigned char>(c);
  return (b < 0x20 && b != '\t') || b == 0x7F;
}

// True when the byte at `q` ends its line: a line feed, or any other control byte, which the
// reader refuses. A CR right before a line feed belongs to the line end and is passed over.
bool LaCuoiDong(const char* q, const char* het) {
  if (*q == '\r') return q + 1 == het || q[1] != '\n';
  return LaDieuKhien(*q);
}

constexpr std::string_view kBom = "\xEF\xBB\xBF";

}  // namespace

KiemTraGiaiDau::KiemTraGiaiDau(std::string_view noiDung, KeHoachNap* keHoach)
    : noiDung_(noiDung),
      het_(noiDung.data() + noiDung.size()),
      viTri_(noiDung.data()),
      keHoach_(keHoach) {
  // A byte order mark, as some editors write, is no part of the first line.
  if (noiDung.substr(0, 3) == kBom) viTri_ += 3;
}

std::optional<LoiDoc> KiemTraGiaiDau::LapKeHoach(std::string_view noiDung, const SucChua& sucChua,
                                                 KeHoachNap* keHoach) {
  if (noiDung.size() > kCoTepToiDa) return LoiDoc::QuaLon();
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

std::string_view KiemTraGiaiDau::TuDauDong() const {
  return std::string_view(dauDong_, static_cast<std::size_t>(het_ - dauDong_));
}

inline bool KiemTraGiaiDau::DongTiep() {
  while (viTri_ != het_) {
    ++soDong_;
    const char* p = viTri_;
    while (p != het_ && LaKhoangTrang(*p)) ++p;
    if (p == het_) {
      viTri_ = het_;
      return false;
    }
    if (*p == '\r' && p + 1 != het_ && p[1] == '\n') ++p;
    if (*p != '\n') {
      dauDong_ = viTri_;
      return true;
    }
    viTri_ = p + 1;
  }
  return false;
}

bool KiemTraGiaiDau::DocDong(const DangDoc& dangDoc, int can, std::uint32_t* thang, int* soThang) {
  if (!DongTiep()) return Loi(LoiDoc::HetFile(soDong_ + 1, dangDoc));
  const char* const q = QuetDong(dauDong_, het_, can, thang, soThang);
  if (q == het_) {
    cuoiDong_ = viTri_ = het_;
    return true;
  }
  if (*q != '\n') return Loi(LoiDoc::KyTuDieuKhien(soDong_, dangDoc, *q, TuDauDong()));
  viTri_ = q + 1;
  // A CR LF file reads exactly like an LF one.
  cuoiDong_ = q > dauDong_ && q[-1] == '\r' ? q - 1 : q;
  return true;
}

inline const char* KiemTraGiaiDau::QuetDong(const char* p, const char* het, int can,
                                            std::uint32_t* thang, int* soThang) const {
  int so = 0;
  // One byte of the line: a '#' is counted, the first `can` of them placed; true for a control
  // byte that ends the line.
  auto dungO = [&](const char* q) {
    if (*q != '#') return LaCuoiDong(q, het);
    if (so < can) thang[so] = Moc(q);
    ++so;
    return false;
  };
  // Only the bytes marked in a block need a look; the last few bytes are looked at one by one.
  for (; het - p >= quet::kKhoi; p += quet::kKhoi) {
    for (std::uint32_t co = quet::ByteDung(p); co != 0; co &= co - 1) {
      const char* const q = p + quet::BitThapNhat(co);
      if (dungO(q)) {
        *soThang = so;
        return q;
      }
    }
  }
  while (p != het && !dungO(p)) ++p;
  *soThang = so;
  return p;
}

bool KiemTraGiaiDau::DocSoLuong(const DangDoc& dangDoc, std::int32_t toiDa, std::int32_t* so) {
  int soThang = 0;
  if (!DocDong(dangDoc, 0, nullptr, &soThang)) return false;
  std::int32_t giaTri = 0;
  std::string_view boQua;
  LoiDoc::LoiSo loi;
  const std::string_view dong = DoanDong(dauDong_);
  if (auto loiSo = DocSo(dong, &giaTri, &boQua)) {
    loi = *loiSo;
    // A count has its own limits, which say more than the 32-bit range.
    if (loi == LoiDoc::LoiSo::kNgoaiKhoang) {
      const std::size_t dau = dong.find_first_not_of(" \t");
      loi = dau != std::string_view::npos && dong[dau] == '-' ? LoiDoc::LoiSo::kAm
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
  return Loi(LoiDoc::SoSai(soDong_, dangDoc, LoiDoc::So::kSoLuong, loi, toiDa, TuDauDong()));
}

inline bool KiemTraGiaiDau::DocBanGhi(const DangDoc& dangDoc, int can, int canTong,
                                      std::uint32_t* dau, std::uint32_t* thang, int* soThang) {
  if (!DocDong(dangDoc, can, thang, soThang)) return false;
  if (*soThang < can) {
    return Loi(LoiDoc::ThieuThang(soDong_, dangDoc, *soThang, canTong, TuDauDong()));
  }
  *dau = Moc(dauDong_);
  return true;
}

bool KiemTraGiaiDau::DocTatCa(const SucChua& sucChua) {
  DangDoc dangDoc{Loai::kSoDoiBong};
  std::int32_t soDoi = 0;
  if (!DocSoLuong(dangDoc, sucChua.soDoiBong, &soDoi)) return false;
  dangDoc.dongSoDoiBong = soDong_;
  keHoach_->doiBong.reserve(static_cast<std::size_t>(soDoi));
  // Room for all the players at once, so the plan is never copied as it grows: no more than the
  // teams can hold, nor than the text can (a player line takes at least 8 bytes).
  keHoach_->cauThu.reserve(
      std::min(static_cast<std::size_t>(soDoi) * sucChua.soCauThu, noiDung_.size() / 8));
  for (std::int32_t i = 0; i < soDoi; ++i) {
    DangDoc doi = dangDoc;
    doi.loai = Loai::kDoiBong;
    doi.thu = i + 1;
    doi.tong = soDoi;
    doi.dongTong = dangDoc.dongSoDoiBong;
    if (!DocDoiBong(doi, sucChua.soCauThu, &dangDoc.dongSoCauThuTruoc)) return false;
  }
  dangDoc.loai = Loai::kSoTranDau;
  std::int32_t soTran = 0;
  if (!DocSoLuong(dangDoc, sucChua.soTranDau, &soTran)) return false;
  keHoach_->dongSoTranDau = static_cast<std::uint32_t>(soDong_);
  keHoach_->tranDau.reserve(static_cast<std::size_t>(soTran));
  DangDoc tran{Loai::kTranDau};
  tran.tong = soTran;
  tran.dongTong = soDong_;
  for (tran.thu = 1; tran.thu <= soTran; ++tran.thu) {
    if (!DocTranDau(tran)) return false;
  }
  keHoach_->viTriDocXong = Moc(viTri_);
  return true;
}

bool KiemTraGiaiDau::DocDoiBong(const DangDoc& dangDoc, std::int32_t soCauThuToiDa,
                                std::int64_t* dongSoCauThu) {
  DongDoiBong dong;
  int soThang = 0;
  if (!DocBanGhi(dangDoc, 2, 2, &dong.truong.dau, dong.truong.thang, &soThang)) return false;
  dong.dong = static_cast<std::uint32_t>(soDong_);
  dong.cuoi = Moc(cuoiDong_);
  DangDoc cauThu{Loai::kSoCauThu};
  cauThu.tenDoi = dong.truong.Truong(noiDung_, 0);
  cauThu.dongDoi = soDong_;
  cauThu.dongSoDoiBong = dangDoc.dongSoDoiBong;
  cauThu.dongSoCauThuTruoc = dangDoc.dongSoCauThuTruoc;
  if (!DocSoLuong(cauThu, soCauThuToiDa, &dong.soCauThu)) return false;
  *dongSoCauThu = soDong_;
  keHoach_->doiBong.push_back(dong);
  cauThu.loai = Loai::kCauThu;
  cauThu.tong = dong.soCauThu;
  cauThu.dongTong = soDong_;
  for (cauThu.thu = 1; cauThu.thu <= dong.soCauThu; ++cauThu.thu) {
    if (!DocCauThu(cauThu)) return false;
  }
  return true;
}

bool KiemTraGiaiDau::DocCauThu(const DangDoc& dangDoc) {
  DongCauThu dong;
  int soThang = 0;
  if (!DocBanGhi(dangDoc, 6, 6, &dong.truong.dau, dong.truong.thang, &soThang)) return false;
  dong.dong = static_cast<std::uint32_t>(soDong_);
  std::string_view boQua;
  if (auto loi =
          DocSo(DoanDong(noiDung_.data() + dong.truong.thang[5] + 1), &dong.canNang, &boQua)) {
    return Loi(LoiDoc::SoSai(soDong_, dangDoc, LoiDoc::So::kCanNang, *loi, 0, TuDauDong()));
  }
  keHoach_->cauThu.push_back(dong);
  return true;
}

bool KiemTraGiaiDau::DocTranDau(const DangDoc& dangDoc) {
  DongTranDau dong;
  int soThang = 0;
  if (!DocBanGhi(dangDoc, 4, 5, &dong.truong.dau, dong.truong.thang, &soThang)) return false;
  dong.dong = static_cast<std::uint32_t>(soDong_);
  auto soSai = [&](LoiDoc::So so, LoiDoc::LoiSo loi) {
    return Loi(LoiDoc::SoSai(soDong_, dangDoc, so, loi, 0, TuDauDong()));
  };
  std::string_view conLai = DoanDong(noiDung_.data() + dong.truong.thang[3] + 1);
  if (auto loi = DocSo(conLai, &dong.tiSoDoi1, &conLai)) {
    return soSai(LoiDoc::So::kTiSoDoi1, *loi);
  }
  // Whatever stands between the first goal count and the next '#' is ignored.
  const std::size_t thang = conLai.find('#');
  if (thang == std::string_view::npos) {
    return Loi(LoiDoc::ThieuThang(soDong_, dangDoc, soThang, 5, TuDauDong()));
  }
  if (auto loi = DocSo(conLai.substr(thang + 1), &dong.tiSoDoi2, &conLai)) {
    return soSai(LoiDoc::So::kTiSoDoi2, *loi);
  }
  keHoach_->tranDau.push_back(dong);
  return true;
}
