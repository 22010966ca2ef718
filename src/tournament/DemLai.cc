#include "tournament/DemLai.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>

#include "platform/Tep.h"
#include "records/BoiCanhDoc.h"
#include "records/KeHoachNap.h"
#include "records/KiemTraGiaiDau.h"
#include "records/LoaiDong.h"
#include "records/TepGiaiDau.h"
#include "table/GhiChu.h"
#include "text/HienThi.h"
#include "tournament/NapTepGiaiDau.h"

namespace {

// What a line is, as the recount tells it: a count, a record of a kind, or neither.
enum class KieuDong { kSoLuong, kDoiBong, kCauThu, kTranDau, kKhac };

// A line that is not blank: its number (from 1), its text without the line end, where that
// text starts in the file, and its kind.
struct DongDem {
  std::uint32_t so;
  std::string_view chu;
  std::size_t batDau;
  KieuDong loai;
};

bool LaKhoangTrang(char c) { return c == ' ' || c == '\t'; }

// A record's kind by the '#' its line holds, as the check step's table of line kinds gives them.
KieuDong KieuCua(std::string_view chu) {
  const auto soPhanCach = static_cast<int>(std::count(chu.begin(), chu.end(), '#'));
  // A count line holds no '#', and a number first.
  if (soPhanCach == 0)
    return DemLai::ViTriSo(chu).second > 0 ? KieuDong::kSoLuong : KieuDong::kKhac;
  // A score typed "2-1" in one field leaves a match line a '#' short: the load refuses it as a
  // match, with its own hint. Read as anything else, it would be recounted away.
  if (soPhanCach == kPhanCachTranDau - 1 && BoiCanhDoc::LaTiSoGop(chu.substr(chu.rfind('#') + 1)))
    return KieuDong::kTranDau;
  for (const LoaiDong& loai : kLoaiDong) {
    if (loai.soPhanCach != soPhanCach) continue;
    switch (loai.loai) {
      case Loai::kDoiBong:
        return KieuDong::kDoiBong;
      case Loai::kCauThu:
        return KieuDong::kCauThu;
      case Loai::kTranDau:
        return KieuDong::kTranDau;
      default:
        break;
    }
  }
  return KieuDong::kKhac;
}

// Whether the count line `dong` says 0.
bool NoiKhong(const DongDem& dong) {
  std::int32_t giaTri = -1;
  std::string_view conLai;
  return !KiemTraGiaiDau::DocSo(dong.chu, &giaTri, &conLai) && giaTri == 0;
}

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// The lines of the text that are not blank, in order; `soDong` gets how many lines there are,
// blank ones included.
std::vector<DongDem> TachDong(std::string_view noiDung, std::uint32_t* soDong) {
  std::vector<DongDem> ra;
  std::size_t p = noiDung.substr(0, kBom.size()) == kBom ? kBom.size() : 0;
  *soDong = 0;
  for (std::uint32_t so = 1; p < noiDung.size(); ++so) {
    *soDong = so;
    const std::size_t lf = noiDung.find('\n', p);
    const std::size_t het = lf == std::string_view::npos ? noiDung.size() : lf;
    std::string_view chu = noiDung.substr(p, het - p);
    // A CR before the line feed, or at the very end, is the line end's, as the load reads it.
    if (!chu.empty() && chu.back() == '\r') chu.remove_suffix(1);
    if (!std::all_of(chu.begin(), chu.end(), LaKhoangTrang)) {
      ra.push_back(DongDem{so, chu, p, KieuCua(chu)});
    }
    if (lf == std::string_view::npos) break;
    p = lf + 1;
  }
  return ra;
}

// A change of the text: `xoa` bytes at `viTri` give way to `chen`.
struct Sua {
  std::size_t viTri;
  std::size_t xoa;
  std::string chen;
  std::string moTa;  // as the list of changes shows it
};

class BoDem {
 public:
  BoDem(std::string_view noiDung, std::vector<DongDem> dong, std::string xuongDong,
        std::uint32_t soDong)
      : noiDung_(noiDung),
        dong_(std::move(dong)),
        xuongDong_(std::move(xuongDong)),
        soDong_(soDong) {}

  // Reads every line; the first that cannot be placed, if any.
  std::optional<LoiDoc> Doc();

  // In the order of the text.
  const std::vector<Sua>& CacSua() const { return sua_; }

 private:
  const DongDem* Xem() const { return i_ < dong_.size() ? &dong_[i_] : nullptr; }
  bool La(KieuDong loai) const { return Xem() != nullptr && Xem()->loai == loai; }
  // Counts the lines of kind `loai` from here on, passing them.
  std::int64_t DemLien(KieuDong loai) {
    std::int64_t n = 0;
    for (; La(loai); ++i_) ++n;
    return n;
  }
  // The count line `dong`, named `ten`, is to say `so`.
  void DatSo(const DongDem& dong, const std::string& ten, std::int64_t so);
  // A count line saying `so`, named `ten`, is added before the line `truoc` (at the end of the
  // text for none).
  void ThemSo(const DongDem* truoc, const std::string& ten, std::int64_t so);
  // The line at hand (none: the end) is not of a kind that may stand there.
  LoiDoc KhongDungCho() const;
  std::optional<LoiDoc> DocDoi(std::int64_t* soDoi);

  std::string_view noiDung_;
  std::vector<DongDem> dong_;
  std::string xuongDong_;
  std::uint32_t soDong_;  // all the lines, blank ones included
  std::size_t i_ = 0;
  std::vector<Sua> sua_;
  bool daThemCuoi_ = false;
};

void BoDem::DatSo(const DongDem& dong, const std::string& ten, std::int64_t so) {
  const auto [tu, dai] = DemLai::ViTriSo(dong.chu);
  const std::string_view cu = dong.chu.substr(tu, dai);
  std::int32_t giaTri = 0;
  std::string_view conLai;
  // "+3" and "03" say 3 as well as "3" does.
  if (!KiemTraGiaiDau::DocSo(cu, &giaTri, &conLai) && giaTri == so) return;
  sua_.push_back(Sua{dong.batDau + tu, cu.size(), std::to_string(so),
                     "dong " + std::to_string(dong.so) + ": " + ten + ": " + hienthi::GiaTri(cu) +
                         " -> " + std::to_string(so)});
}

void BoDem::ThemSo(const DongDem* truoc, const std::string& ten, std::int64_t so) {
  if (truoc != nullptr) {
    sua_.push_back(Sua{truoc->batDau, 0, std::to_string(so) + xuongDong_,
                       "truoc dong " + std::to_string(truoc->so) + ": them dong " + ten + ": " +
                           std::to_string(so)});
    return;
  }
  // A last line without its line end gets one first, once.
  std::string chen;
  if (!daThemCuoi_ && !noiDung_.empty() && noiDung_.back() != '\n') chen = xuongDong_;
  daThemCuoi_ = true;
  sua_.push_back(Sua{noiDung_.size(), 0, chen + std::to_string(so) + xuongDong_,
                     "cuoi file: them dong " + ten + ": " + std::to_string(so)});
}

LoiDoc BoDem::KhongDungCho() const {
  const DongDem* dong = Xem();
  // Nothing at all: what the load says of an empty file.
  if (dong == nullptr) return LoiDoc::HetFile(soDong_ + 1, "so doi bong", "");
  switch (dong->loai) {
    case KieuDong::kCauThu:
      return LoiDoc::TaiDong(dong->so, "dong cau thu", "khong nam sau doi bong nao", dong->chu, "");
    case KieuDong::kTranDau:
      return LoiDoc::TaiDong(dong->so, "dong tran dau", "dung truoc so doi bong", dong->chu, "");
    default: {
      const auto soPhanCach = std::count(dong->chu.begin(), dong->chu.end(), '#');
      return LoiDoc::TaiDong(dong->so, "khong biet la dong gi",
                             soPhanCach == 0 ? "khong co dau #, khong bat dau bang so"
                                             : "co " + std::to_string(soPhanCach) + " dau #",
                             dong->chu,
                             "dong doi bong co " + std::to_string(kPhanCachDoiBong) +
                                 " dau #, cau thu " + std::to_string(kPhanCachCauThu) +
                                 ", tran dau " + std::to_string(kPhanCachTranDau) +
                                 "; dong so dem la mot so");
    }
  }
}

// The teams, from the line at hand: each team line, its squad count and its players.
std::optional<LoiDoc> BoDem::DocDoi(std::int64_t* soDoi) {
  *soDoi = 0;
  while (La(KieuDong::kDoiBong)) {
    const DongDem& doi = dong_[i_++];
    ++*soDoi;
    const std::string ten =
        "so cau thu cua doi " + hienthi::GiaTri(doi.chu.substr(0, doi.chu.find('#')));
    // A count after a team line is its squad's when players, a team or a count follow it. When
    // a match or the end does, the team has no player and that count may be the match count
    // in its place, the squad count missing; or the squad's, the match count missing. The text
    // made is the same either way; the reading that changes less is said: the squad's when it
    // says 0.
    bool soCuaDoi = false;
    if (La(KieuDong::kSoLuong)) {
      const KieuDong sau = i_ + 1 < dong_.size() ? dong_[i_ + 1].loai : KieuDong::kTranDau;
      if (sau == KieuDong::kKhac) {
        ++i_;
        return KhongDungCho();
      }
      soCuaDoi = sau != KieuDong::kTranDau || NoiKhong(dong_[i_]);
    }
    if (soCuaDoi) {
      const DongDem& soCauThu = dong_[i_++];
      DatSo(soCauThu, ten, DemLien(KieuDong::kCauThu));
    } else {
      const DongDem* truoc = Xem();
      ThemSo(truoc, ten, DemLien(KieuDong::kCauThu));
    }
    if (Xem() != nullptr && !La(KieuDong::kDoiBong) && !La(KieuDong::kSoLuong) &&
        !La(KieuDong::kTranDau)) {
      return KhongDungCho();
    }
  }
  return std::nullopt;
}

std::optional<LoiDoc> BoDem::Doc() {
  const DongDem* soDoiBong = nullptr;
  if (La(KieuDong::kSoLuong)) {
    soDoiBong = &dong_[i_++];
  } else if (!La(KieuDong::kDoiBong)) {
    return KhongDungCho();
  }
  const DongDem* dauTien = Xem();
  std::int64_t soDoi = 0;
  if (auto loi = DocDoi(&soDoi)) return loi;
  if (soDoiBong != nullptr) {
    DatSo(*soDoiBong, "so doi bong", soDoi);
  } else {
    ThemSo(dauTien, "so doi bong", soDoi);
  }
  if (La(KieuDong::kSoLuong)) {
    const DongDem& soTranDau = dong_[i_++];
    DatSo(soTranDau, "so tran dau", DemLien(KieuDong::kTranDau));
  } else {
    // Only before a match or at the end is the missing match count's place plain.
    if (Xem() != nullptr && !La(KieuDong::kTranDau)) return KhongDungCho();
    const DongDem* truoc = Xem();
    ThemSo(truoc, "so tran dau", DemLien(KieuDong::kTranDau));
  }
  // What follows the matches is not read, here as in the load. Of two lines added at one place,
  // the first made comes first: a squad count before the match count.
  std::stable_sort(sua_.begin(), sua_.end(),
                   [](const Sua& a, const Sua& b) { return a.viTri < b.viTri; });
  return std::nullopt;
}

// Whether `noiDung` loads, its plan into `keHoach`; its refusal if not.
std::optional<LoiDoc> LoiNap(std::string_view noiDung, KeHoachNap* keHoach) {
  return KiemTraGiaiDau::LapKeHoach(noiDung, NapTepGiaiDau::kSucChua, keHoach);
}

// Whether the plan `moi` keeps every record that `cu` read, at the same line: only matches after
// them may be added. Lines are read here by their '#' alone, the load by their place; where the
// two disagree (a coach holding a '#'), a file that loads must not be read anew.
bool GiuMoiDongDaDoc(const KeHoachNap& cu, const KeHoachNap& moi) {
  const auto cungDong = [](const auto& a, const auto& b, std::size_t n) {
    if (a.size() < n || b.size() < n) return false;
    for (std::size_t i = 0; i < n; ++i) {
      if (a[i].dong != b[i].dong) return false;
    }
    return true;
  };
  return cu.doiBong.size() == moi.doiBong.size() && cu.cauThu.size() == moi.cauThu.size() &&
         cungDong(cu.doiBong, moi.doiBong, cu.doiBong.size()) &&
         cungDong(cu.cauThu, moi.cauThu, cu.cauThu.size()) &&
         cungDong(cu.tranDau, moi.tranDau, cu.tranDau.size());
}

}  // namespace

std::string_view DemLai::XuongDong(std::string_view noiDung) {
  return TepGiaiDau::KieuXuongDongCua(noiDung) == TepGiaiDau::XuongDong::kCRLF ? "\r\n" : "\n";
}

std::pair<std::size_t, std::size_t> DemLai::ViTriSo(std::string_view dong) {
  std::size_t tu = 0;
  while (tu < dong.size() && LaKhoangTrang(dong[tu])) ++tu;
  std::size_t den = tu;
  if (den < dong.size() && (dong[den] == '+' || dong[den] == '-')) ++den;
  const std::size_t chuSo = den;
  while (den < dong.size() && dong[den] >= '0' && dong[den] <= '9') ++den;
  return den == chuSo ? std::make_pair(tu, std::size_t{0}) : std::make_pair(tu, den - tu);
}

void DemLai::GhiGoiY(std::string_view noiDung, std::string_view tenTep, std::ostream& ra) {
  try {
    if (!SuaDuoc(noiDung)) return;
    GhiChu(ra, "Goi y: chi sai o dong so dem; \"giaidau --recount " + std::string(tenTep) +
                   "\" dem lai va sua giup (tren Windows: bam dup \"Kiem tra GiaiDau.cmd\")\n");
  } catch (const std::bad_alloc&) {
    // A hint only: the refusal or the warnings have said what matters.
  }
}

void DemLai::GhiGoiYChoTep(HeThongTep& heThong, const std::string& duongDan,
                           std::string_view tenTep, std::ostream& ra) {
  try {
    NoiDungTep noiDung;
    if (DocCaTep(heThong, duongDan, KiemTraGiaiDau::kKichThuocToiDa, &noiDung) !=
        KetQuaDoc::kDaDoc) {
      return;
    }
    GhiGoiY(noiDung.Xem(), tenTep, ra);
  } catch (const std::bad_alloc&) {
    // A hint only, as above.
  }
}

DemLai::KetQua DemLai::Tinh(std::string_view noiDung) {
  KetQua ketQua;
  KeHoachNap keHoachCu;
  const std::optional<LoiDoc> loiNap = LoiNap(noiDung, &keHoachCu);
  std::uint32_t soDong = 0;
  std::vector<DongDem> dong = TachDong(noiDung, &soDong);
  BoDem boDem(noiDung, std::move(dong), std::string(XuongDong(noiDung)), soDong);
  if (auto loi = boDem.Doc()) {
    // A file that loads has every count right, whatever its lines look like here (a coach with
    // a '#' in the name makes a team line of three).
    if (!loiNap) return ketQua;
    ketQua.trangThai = TrangThai::kKhongRo;
    ketQua.loi = std::move(loi);
    return ketQua;
  }
  if (boDem.CacSua().empty()) {
    ketQua.loi = loiNap;
    return ketQua;
  }
  std::string moi;
  moi.reserve(noiDung.size() + 64);
  std::size_t p = 0;
  for (const Sua& sua : boDem.CacSua()) {
    moi.append(noiDung.substr(p, sua.viTri - p));
    moi += sua.chen;
    p = sua.viTri + sua.xoa;
    ketQua.thayDoi.push_back(sua.moTa);
  }
  moi.append(noiDung.substr(p));
  KeHoachNap keHoachMoi;
  const std::optional<LoiDoc> loiMoi = LoiNap(moi, &keHoachMoi);
  // A file that loads is changed only to count matches after those the load read; anything else
  // would read the user's records otherwise than every other function does.
  if (!loiNap && (loiMoi || !GiuMoiDongDaDoc(keHoachCu, keHoachMoi))) return KetQua();
  if (loiMoi) {
    ketQua.trangThai = TrangThai::kVanLoi;
    ketQua.loi = loiMoi;
    return ketQua;
  }
  ketQua.trangThai = TrangThai::kSua;
  ketQua.noiDungMoi = std::move(moi);
  return ketQua;
}
