#include "platform/Tep.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// The new report until it takes the old one's place: closed, then removed, on every other way
// out, an exception included.
struct TepTam {
  explicit TepTam(HeThongTep* heThong) : heThong(heThong) {}
  TepTam(const TepTam&) = delete;
  TepTam& operator=(const TepTam&) = delete;
  ~TepTam() {
    if (!tep) return;
    tep->Khep();
    if (!daThay) heThong->Xoa(ten);
  }

  HeThongTep* heThong;
  std::unique_ptr<TepGhi> tep;
  std::string ten;
  bool daThay = false;
};

enum class KetQuaChep { kDaChep, kHong, kQuaLon };

// Copies the rest of `tu` into `den`, refusing past kBaoCaoCuToiDa bytes: the size the system
// reported may be 0 for a file that holds more.
KetQuaChep ChepHet(TepDoc* tu, TepGhi* den) {
  constexpr std::size_t kKichThuoc = std::size_t{1} << 16;
  // On the heap: a stack this size can fail to grow under an address-space limit, and that is a
  // crash, where a failed allocation is a message.
  const std::unique_ptr<char[]> vung(new char[kKichThuoc]);
  std::uint64_t daChep = 0;
  for (;;) {
    const std::int64_t n = tu->Doc(vung.get(), kKichThuoc);
    if (n == 0) return KetQuaChep::kDaChep;
    if (n < 0) return KetQuaChep::kHong;
    daChep += static_cast<std::uint64_t>(n);
    if (daChep > kBaoCaoCuToiDa) return KetQuaChep::kQuaLon;
    if (!den->GhiHet(vung.get(), static_cast<std::size_t>(n))) return KetQuaChep::kHong;
  }
}

// Removes from the folder of `dich` what a program killed in a write left: under the lock, no
// other copy's temporary report is in use.
void XoaTepTamSot(HeThongTep& heThong, const std::string& dich) {
  for (const std::string& duongDan : heThong.CanhBen(dich)) {
    if (LaTepTam(duongDan)) heThong.Xoa(duongDan);
  }
}

// Takes the lock of the folder of `dich`, telling `khiCho` the first time it has to wait.
KetQuaKhoa KhoaCho(HeThongTep& heThong, const std::string& dich,
                   const std::function<void()>& khiCho, bool* daBao,
                   std::unique_ptr<KhoaThuMuc>* khoa) {
  const KetQuaKhoa ngay = heThong.KhoaThuMucCua(dich, std::chrono::milliseconds(0), khoa);
  if (ngay != KetQuaKhoa::kBiGiu) return ngay;
  if (khiCho && !*daBao) khiCho();
  *daBao = true;
  return heThong.KhoaThuMucCua(dich, ChoKhoaToiDa(), khoa);
}

// The part of DocCaTep that works on the open file.
KetQuaDoc DocHet(TepDoc* tep, std::uint64_t kichThuocBiet, std::size_t kichThuocToiDa,
                 NoiDungTep* noiDung) {
  if (kichThuocBiet > kichThuocToiDa) return KetQuaDoc::kQuaLon;
  for (;;) {
    // The first read, or the file grew while it was read (or its size was not known).
    if (noiDung->soByteDoc == noiDung->sucChua &&
        !noiDung->MoRongKhiDay(kichThuocBiet, kichThuocToiDa)) {
      return KetQuaDoc::kQuaLon;
    }
    const std::int64_t n =
        tep->Doc(noiDung->vung.get() + noiDung->soByteDoc, noiDung->sucChua - noiDung->soByteDoc);
    if (n < 0) return KetQuaDoc::kKhongMoDuoc;
    if (n == 0) {
      return noiDung->soByteDoc > kichThuocToiDa ? KetQuaDoc::kQuaLon : KetQuaDoc::kDaDoc;
    }
    noiDung->soByteDoc += static_cast<std::size_t>(n);
  }
}

// Why nothing can be written at a path where `loai` is.
LyDoGhiHong LyDoCuaLoai(LoaiDuongDan loai) {
  switch (loai) {
    case LoaiDuongDan::kThuMuc:
      return LyDoGhiHong::kThuMuc;
    case LoaiDuongDan::kFifo:
      return LyDoGhiHong::kFifo;
    case LoaiDuongDan::kLienKetHong:
      return LyDoGhiHong::kLienKetHong;
    default:
      return LyDoGhiHong::kKhongPhaiTep;
  }
}

// What is at the report's path and the file that a write replaces: the path itself when there is
// none yet, a link's target. False, with why in `*lyDo`, when nothing can be written there.
bool TimDich(HeThongTep& heThong, const std::string& duongDan, LoaiDuongDan* loai,
             std::string* dich, LyDoGhiHong* lyDo) {
  *loai = heThong.XemLoai(duongDan);
  if (*loai != LoaiDuongDan::kTepThuong && *loai != LoaiDuongDan::kKhongCo) {
    *lyDo = LyDoCuaLoai(*loai);
    return false;
  }
  *dich = *loai == LoaiDuongDan::kTepThuong ? heThong.DuongDanThuc(duongDan) : duongDan;
  return !dich->empty();
}

// The reason a primitive of `heThong` just failed for, as a report's failure says it.
LyDoGhiHong LyDoVuaGap(HeThongTep& heThong) {
  switch (heThong.LoiVuaGap()) {
    case LoiHeThong::kHetCho:
      return LyDoGhiHong::kHetCho;
    case LoiHeThong::kQuaGioiHan:
      return LyDoGhiHong::kQuaGioiHan;
    case LoiHeThong::kKhongCoQuyen:
      return LyDoGhiHong::kKhongCoQuyen;
    case LoiHeThong::kKhac:
      break;
  }
  return LyDoGhiHong::kKhongRo;
}

// What separates a path's parts here, the one the system writes first.
#ifdef _WIN32
constexpr std::string_view kPhanCach = "\\/";
#else
constexpr std::string_view kPhanCach = "/";
#endif

bool LaPhanCach(char c) { return kPhanCach.find(c) != std::string_view::npos; }

// Whether `duongDan` starts from a root rather than from the current folder.
bool TuGoc(std::string_view duongDan) {
  if (!duongDan.empty() && LaPhanCach(duongDan[0])) return true;
  // A drive, with or without its own current folder ("C:\\x", "C:x"): not the program's.
  return kPhanCach.size() > 1 && duongDan.size() > 1 && duongDan[1] == ':';
}

}  // namespace

std::string_view TenTrongThuMuc(std::string_view duongDan) {
  const std::size_t cheo = duongDan.find_last_of(kPhanCach);
  return cheo == std::string_view::npos ? duongDan : duongDan.substr(cheo + 1);
}

std::string ThuMucChua(std::string_view duongDan, std::string_view thuMucHienTai) {
  const std::size_t cheo = duongDan.find_last_of(kPhanCach);
  if (cheo == std::string_view::npos) return std::string(thuMucHienTai);
  std::string phan(duongDan.substr(0, cheo));
  if (phan.empty() || phan.back() == ':') phan += duongDan[cheo];
  if (phan == ".") return thuMucHienTai.empty() ? phan : std::string(thuMucHienTai);
  if (TuGoc(phan) || thuMucHienTai.empty()) return phan;
  std::string thuMuc(thuMucHienTai);
  if (!LaPhanCach(thuMuc.back())) thuMuc += kPhanCach[0];
  return thuMuc + phan;
}

bool LaTepTam(std::string_view duongDan) {
  const std::string_view ten = TenTrongThuMuc(duongDan);
  constexpr std::size_t kSoKyTu = 6;
  if (ten.size() < kSoKyTu + kDuoiTepTam.size() + 1) return false;
  const std::size_t duoi = ten.size() - kSoKyTu - kDuoiTepTam.size();
  if (ten.substr(duoi, kDuoiTepTam.size()) != kDuoiTepTam) return false;
  return std::all_of(ten.end() - kSoKyTu, ten.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  });
}

std::chrono::milliseconds ChoKhoaToiDa() {
  constexpr std::chrono::milliseconds kMacDinh{10000};
  const char* bien = std::getenv("GIAIDAU_CHO_KHOA_MS");
  if (bien == nullptr || *bien < '0' || *bien > '9') return kMacDinh;
  char* het = nullptr;
  const unsigned long ms = std::strtoul(bien, &het, 10);
  if (*het != '\0' || ms > 3600000) return kMacDinh;
  return std::chrono::milliseconds(ms);
}

bool NoiDungTep::MoRongKhiDay(std::uint64_t kichThuocBiet, std::size_t kichThuocToiDa) {
  if (soByteDoc > kichThuocToiDa) return false;
  // One byte over the limit is enough to know a file is too large. The first room takes the
  // reported size and one more, so the read that finds the end needs no more; after that the
  // room grows by half, as a file that grows or has no known size needs.
  const std::size_t tran = kichThuocToiDa < SIZE_MAX ? kichThuocToiDa + 1 : kichThuocToiDa;
  const std::size_t moi =
      sucChua == 0 ? static_cast<std::size_t>(std::min<std::uint64_t>(kichThuocBiet, tran - 1)) + 1
                   : std::min(tran, sucChua + std::max<std::size_t>(sucChua / 2, 1 << 16));
  std::unique_ptr<char[]> vungMoi(new char[moi]);
  if (soByteDoc > 0) std::memcpy(vungMoi.get(), vung.get(), soByteDoc);
  vung = std::move(vungMoi);
  sucChua = moi;
  return true;
}

KetQuaDoc DocCaTep(HeThongTep& heThong, const std::string& duongDan, std::size_t kichThuocToiDa,
                   NoiDungTep* noiDung) {
  *noiDung = NoiDungTep();
  std::uint64_t kichThuocBiet = 0;
  const std::unique_ptr<TepDoc> tep = heThong.MoDeDoc(duongDan, &kichThuocBiet);
  if (!tep) return KetQuaDoc::kKhongMoDuoc;
  const KetQuaDoc ketQua = DocHet(tep.get(), kichThuocBiet, kichThuocToiDa, noiDung);
  if (ketQua != KetQuaDoc::kDaDoc) *noiDung = NoiDungTep();
  return ketQua;
}

namespace {

enum class KetQuaKhoaDich {
  kDaKhoa,        // held, or none can be had here and the write goes on without it
  kKhongGhiDuoc,  // nothing can be written there, or a link there kept changing
  kBiGiu,         // another program held it for the whole wait
};

// Takes the lock of the folder of the file a write at `duongDan` replaces: a link's target, so
// that the link stays, and folders whose files link to one file share it. Held until the new file
// is in place and the temporary file gone, so that another copy of the program reads this one's
// result. That file is found again under the lock, since a link may have been changed meanwhile;
// one that keeps changing is not waited for. `*loai` and `*dich` get what is at `duongDan` and
// the path of the file replaced; `*lyDo` why nothing can be written, when that is known.
KetQuaKhoaDich KhoaDich(HeThongTep& heThong, const std::string& duongDan,
                        const std::function<void()>& khiCho, std::unique_ptr<KhoaThuMuc>* khoa,
                        LoaiDuongDan* loai, std::string* dich, LyDoGhiHong* lyDo) {
  bool daBao = false;
  for (int lan = 0;; ++lan) {
    std::string truoc;
    if (!TimDich(heThong, duongDan, loai, &truoc, lyDo)) return KetQuaKhoaDich::kKhongGhiDuoc;
    if (KhoaCho(heThong, truoc, khiCho, &daBao, khoa) == KetQuaKhoa::kBiGiu) {
      *lyDo = LyDoGhiHong::kBiGiu;
      return KetQuaKhoaDich::kBiGiu;
    }
    if (!TimDich(heThong, duongDan, loai, dich, lyDo)) return KetQuaKhoaDich::kKhongGhiDuoc;
    if (*dich == truoc) {
      if (*khoa) XoaTepTamSot(heThong, *dich);
      return KetQuaKhoaDich::kDaKhoa;
    }
    if (lan == 2) return KetQuaKhoaDich::kKhongGhiDuoc;
    khoa->reset();
  }
}

struct KetQuaThay {
  enum class Buoc { kDaThay, kLoiGhi, kLoiDoiTen } buoc;
  LyDoGhiHong lyDo;  // why it failed, as far as can be told
};

// Writes the rest of `*tepCu` (when given) and then `noiDung` into a new file beside `dich`, with
// the permission bits of the existing file `quyenTu` (none: a new file's), puts it on disk, closes
// it and renames it to `dich`. On any failure the new file is removed and `dich` is as it was.
// The caller holds stops back for the whole call.
KetQuaThay ThayQuaTepTam(HeThongTep& heThong, const std::string& dich, const std::string* quyenTu,
                         std::unique_ptr<TepDoc>* tepCu, std::string_view noiDung) {
  // Each failure takes its reason at once: the system's is the last call's.
  const auto hong = [&](LyDoGhiHong lyDo) { return KetQuaThay{KetQuaThay::Buoc::kLoiGhi, lyDo}; };
  TepTam tam(&heThong);
  tam.tep = heThong.TaoTepTam(dich, &tam.ten);
  if (!tam.tep) return hong(LyDoVuaGap(heThong));
  if (quyenTu != nullptr && !tam.tep->ChepQuyenTu(*quyenTu)) return hong(LyDoVuaGap(heThong));
  if (tepCu != nullptr && *tepCu) {
    const KetQuaChep chep = ChepHet(tepCu->get(), tam.tep.get());
    if (chep == KetQuaChep::kQuaLon) return hong(LyDoGhiHong::kBaoCaoCuQuaLon);
    if (chep != KetQuaChep::kDaChep) return hong(LyDoVuaGap(heThong));
    // Closed before the rename: Windows renames no file over one that is open.
    tepCu->reset();
  }
  if (!tam.tep->GhiHet(noiDung.data(), noiDung.size())) return hong(LyDoVuaGap(heThong));
  // Some file systems report a lack of room only here; and the bytes must be on disk before the
  // name moves, or a crash could leave an empty file in place of the old one.
  if (!tam.tep->DayXuongDia() || !tam.tep->Khep()) return hong(LyDoVuaGap(heThong));
  if (!heThong.DoiTen(tam.ten, dich)) {
    return KetQuaThay{KetQuaThay::Buoc::kLoiDoiTen, LyDoVuaGap(heThong)};
  }
  tam.daThay = true;
  return KetQuaThay{KetQuaThay::Buoc::kDaThay, LyDoGhiHong::kKhongRo};
}

// What the previous version's name adds to the data file's stem.
constexpr std::string_view kBanTruoc = " (ban truoc)";

// Where the stem of the name `ten` ends: at its last '.', which must not be its first byte.
std::size_t CuoiGoc(std::string_view ten) {
  const std::size_t cham = ten.rfind('.');
  return cham == std::string_view::npos || cham == 0 ? ten.size() : cham;
}

}  // namespace

std::optional<std::string> DocPhanDau(HeThongTep& heThong, const std::string& duongDan,
                                      std::size_t n) {
  std::uint64_t kichThuoc = 0;
  const std::unique_ptr<TepDoc> tep = heThong.MoDeDoc(duongDan, &kichThuoc);
  if (!tep) return std::nullopt;
  std::string dau(n, '\0');
  std::size_t daDoc = 0;
  while (daDoc < n) {
    const std::int64_t k = tep->Doc(&dau[daDoc], n - daDoc);
    if (k < 0) return std::nullopt;
    if (k == 0) break;
    daDoc += static_cast<std::size_t>(k);
  }
  dau.resize(daDoc);
  return dau;
}

bool GhiBaoCao(HeThongTep& heThong, const std::string& duongDan, CheDoGhi cheDo,
               std::string_view noiDung, const std::function<void()>& khiCho, LyDoGhiHong* lyDo) {
  LyDoGhiHong boQua = LyDoGhiHong::kKhongRo;
  if (lyDo == nullptr) lyDo = &boQua;
  *lyDo = LyDoGhiHong::kKhongRo;
  const auto hong = [&](LyDoGhiHong vi) {
    *lyDo = vi;
    return false;
  };
  // Where no lock can be had, the write needs none of what the lock does, so it goes on as it
  // did before there was one.
  std::unique_ptr<KhoaThuMuc> khoa;
  LoaiDuongDan loai = LoaiDuongDan::kKhac;
  std::string dich;
  if (KhoaDich(heThong, duongDan, khiCho, &khoa, &loai, &dich, lyDo) != KetQuaKhoaDich::kDaKhoa) {
    return false;
  }
  const bool coCu = loai == LoaiDuongDan::kTepThuong;
  std::unique_ptr<TepDoc> tepCu;
  if (coCu) {
    // The folder may let a file be replaced that its user may not write: that one stays.
    if (!heThong.DuocGhi(dich)) return hong(LyDoGhiHong::kKhongCoQuyen);
    if (cheDo == CheDoGhi::kNoiThem) {
      std::uint64_t kichThuoc = 0;
      tepCu = heThong.MoDeDoc(dich, &kichThuoc);
      if (!tepCu) return hong(LyDoVuaGap(heThong));
      if (kichThuoc > kBaoCaoCuToiDa) return hong(LyDoGhiHong::kBaoCaoCuQuaLon);
    }
  }
  // A stop finds the old report and no other file, or the new report. Nothing in between waits
  // on anyone: the bytes are ready.
  const std::unique_ptr<HoanDung> hoan = heThong.HoanLenhDung();
  const KetQuaThay thay = ThayQuaTepTam(heThong, dich, coCu ? &dich : nullptr, &tepCu, noiDung);
  if (thay.buoc != KetQuaThay::Buoc::kDaThay) return hong(thay.lyDo);
  return true;
}

std::string TenBanTruoc(std::string_view duongDan) {
  const std::string_view ten = TenTrongThuMuc(duongDan);
  const std::size_t cuoiGoc = duongDan.size() - ten.size() + CuoiGoc(ten);
  std::string ra(duongDan.substr(0, cuoiGoc));
  ra += kBanTruoc;
  ra += duongDan.substr(cuoiGoc);
  return ra;
}

bool LaBanTruoc(std::string_view duongDan) {
  const std::string_view ten = TenTrongThuMuc(duongDan);
  const std::string_view goc = ten.substr(0, CuoiGoc(ten));
  return goc.size() > kBanTruoc.size() && goc.substr(goc.size() - kBanTruoc.size()) == kBanTruoc;
}

KetQuaGhiLai GhiLaiTepDuLieu(HeThongTep& heThong, const std::string& duongDan,
                             std::string_view daDoc, std::string_view noiDungMoi,
                             const std::function<void()>& khiCho, std::string* banTruoc,
                             LyDoGhiHong* lyDo) {
  LyDoGhiHong boQua = LyDoGhiHong::kKhongRo;
  if (lyDo == nullptr) lyDo = &boQua;
  *lyDo = LyDoGhiHong::kKhongRo;
  std::unique_ptr<KhoaThuMuc> khoa;
  LoaiDuongDan loai = LoaiDuongDan::kKhac;
  std::string dich;
  switch (KhoaDich(heThong, duongDan, khiCho, &khoa, &loai, &dich, lyDo)) {
    case KetQuaKhoaDich::kDaKhoa:
      break;
    case KetQuaKhoaDich::kBiGiu:
      return KetQuaGhiLai::kBiGiu;
    case KetQuaKhoaDich::kKhongGhiDuoc:
      return KetQuaGhiLai::kKhongDuocGhi;
  }
  const std::string tenBanTruoc = TenBanTruoc(dich);
  if (banTruoc != nullptr) *banTruoc = tenBanTruoc;
  // Removed or moved away since it was read.
  if (loai == LoaiDuongDan::kKhongCo) return KetQuaGhiLai::kDaThayDoi;
  if (!heThong.DuocGhi(dich)) {
    *lyDo = LyDoGhiHong::kKhongCoQuyen;
    return KetQuaGhiLai::kKhongDuocGhi;
  }
  // Under the lock, so that no other copy of this program writes it between this look and the
  // rename; an editor that takes no lock can still save in that moment, which no check closes.
  NoiDungTep hienCo;
  if (DocCaTep(heThong, dich, daDoc.size(), &hienCo) != KetQuaDoc::kDaDoc ||
      hienCo.Xem() != daDoc) {
    return KetQuaGhiLai::kDaThayDoi;
  }
  hienCo = NoiDungTep();
  // A stop finds the file as it was, with or without its previous version renewed, or the new
  // file with the old one beside it.
  const std::unique_ptr<HoanDung> hoan = heThong.HoanLenhDung();
  const KetQuaThay giu = ThayQuaTepTam(heThong, tenBanTruoc, &dich, nullptr, daDoc);
  if (giu.buoc != KetQuaThay::Buoc::kDaThay) {
    *lyDo = giu.lyDo;
    return KetQuaGhiLai::kLoiBanTruoc;
  }
  const KetQuaThay thay = ThayQuaTepTam(heThong, dich, &dich, nullptr, noiDungMoi);
  *lyDo = thay.lyDo;
  switch (thay.buoc) {
    case KetQuaThay::Buoc::kDaThay:
      return KetQuaGhiLai::kDaGhi;
    case KetQuaThay::Buoc::kLoiGhi:
      return KetQuaGhiLai::kLoiGhi;
    case KetQuaThay::Buoc::kLoiDoiTen:
      return KetQuaGhiLai::kLoiDoiTen;
  }
  return KetQuaGhiLai::kLoiGhi;
}
