#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <new>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/DemLaiTep.h"
#include "app/LenhChay.h"
#include "app/Menu.h"
#include "app/NhapKetQua.h"
#include "platform/HeThongTep.h"
#include "platform/HomNay.h"
#include "platform/Tep.h"
#include "platform/ThamSo.h"
#include "platform/ThietLapManHinh.h"
#include "text/HienThi.h"
#include "tournament/CaiDat.h"
#include "tournament/CanhBao.h"
#include "tournament/ChanDoanMoTep.h"
#include "tournament/DemLai.h"
#include "tournament/LoiGhi.h"
#include "tournament/LuatGiai.h"
#include "tournament/LuatXepHang.h"
#include "tournament/NapTepGiaiDau.h"
#include "tournament/NhomTheoNgay.h"
#include "tournament/QuanLyGiai.h"
#include "tournament/TomTat.h"
#include "tournament/TrangHtml.h"
#include "tournament/XepHang.h"
#include "tournament/XepHangTheoBang.h"

namespace {

// That choice 1 would refuse a file the report modes read, with its reason `loi`, on `ra`.
void GhiQuaSucChuaMenu(const LoiDoc& loi, std::ostream& ra) {
  const SucChua& menu = NapTepGiaiDau::kSucChua;
  const SucChua& baoCao = NapTepGiaiDau::kSucChuaBaoCao;
  ra << "Chu y: chuc nang 1 khong doc duoc file nay (toi da " << menu.soDoiBong << " doi bong, "
     << menu.soCauThu << " cau thu moi doi, " << menu.soTranDau << " tran dau): dong " << loi.dong
     << ": " << loi.lyDo << "; --standings va --html van doc duoc (toi da " << baoCao.soDoiBong
     << " doi bong, " << baoCao.soTranDau << " tran dau)\n";
}

// --check: loads the file at `duongDan` as the report modes do and prints what came of it, whether
// choice 1 takes it too, and every warning; why it could not be opened goes to standard error, as
// after choice 1. 0 with no warning, 1 with warnings, past choice 1's capacity, when refused, or
// when the text could not be written.
int KiemTraTep(const std::string& duongDan) {
  bool khongCanhBao = false;
  try {
    // Made before the load, so that a load that runs out of memory can still be named.
    const std::string tenTep = hienthi::DuongDan(duongDan);
    const NapTepGiaiDau::KetQua ketQua =
        NapTepGiaiDau::Nap(HeThongTep::CuaMay(), duongDan, NapTepGiaiDau::kSucChuaBaoCao);
    if (!NapTepGiaiDau::GhiTuChoi(ketQua, tenTep, std::cout)) {
      const canhbao::KetQua canhBao = canhbao::TimCanhBao(*ketQua.tep);
      canhbao::GhiTomTat(canhBao, tenTep, std::cout);
      const std::optional<LoiDoc> quaSucChua = NapTepGiaiDau::QuaSucChuaMenu(*ketQua.tep);
      if (quaSucChua) GhiQuaSucChuaMenu(*quaSucChua, std::cout);
      canhbao::GhiCanhBao(canhBao, SIZE_MAX, std::cout);
      khongCanhBao = canhBao.KhongCanhBao() && !quaSucChua;
    } else if (!ketQua.moDuoc) {
      std::cout << std::flush;
      chandoanmotep::Ghi(HeThongTep::CuaMay(), duongDan, std::cerr);
    } else if (ketQua.loi) {
      std::cout << std::flush;
      DemLai::GhiGoiYChoTep(HeThongTep::CuaMay(), duongDan, tenTep, std::cerr);
    }
  } catch (const std::bad_alloc&) {
    // The load refuses by itself; this is the rest of the check, its warnings above all.
    std::cout.clear();
    std::cout << kKhongDuBoNho;
  }
  bool caiDatDung = false;
  try {
    // The settings file is checked whatever came of the tournament file; when there is none,
    // nothing is said of it.
    const CaiDat::KetQuaTai caiDat = CaiDat::Tai(HeThongTep::CuaMay(), duongDan);
    caiDatDung = caiDat.DungDuoc();
    if (caiDat.trangThai == CaiDat::KetQuaTai::TrangThai::kDaDoc) {
      std::cout << "Doc file " << hienthi::DuongDan(caiDat.duongDan) << " thanh cong\n";
    }
    CaiDat::GhiLoi(caiDat, std::cout);
  } catch (const std::bad_alloc&) {
    std::cout.clear();
    std::cout << kKhongDuBoNho;
  }
  std::cout << std::flush;
  return khongCanhBao && caiDatDung && std::cout ? 0 : 1;
}

// Names the argument `thamSo` that is not understood, and `lyDo` when there is one, with the
// usage, on standard error; 2.
int ThamSoSai(const std::string& thamSo, std::string_view lyDo) {
  std::cerr << "giaidau: khong hieu doi so \"" << hienthi::GiaTri(thamSo) << '"'
            << (lyDo.empty() ? "" : ": ") << lyDo << '\n'
            << kCachDung;
  return 2;
}

// The settings of the file at `duongDan` (CaiDat); when they cannot be used, says why on standard
// error and gives nothing. Throws std::bad_alloc.
std::optional<CaiDat> CaiDatChoCheDo(const std::string& duongDan) {
  CaiDat::KetQuaTai ketQua = CaiDat::Tai(HeThongTep::CuaMay(), duongDan);
  if (CaiDat::GhiLoi(ketQua, std::cerr)) return std::nullopt;
  return std::move(ketQua.caiDat);
}

// The tournament's name as a page or a text shows it: `tieuDe` (--title), else the settings',
// else a plain one.
std::string TenGiai(const std::optional<std::string>& tieuDe, const CaiDat& caiDat) {
  if (tieuDe) return *tieuDe;
  if (caiDat.tenGiai) return *caiDat.tenGiai;
  return "Giải bóng đá";
}

// Loads the file at `duongDan` as choice 1 does, up to a long season's capacity, storing no
// records. A refusal goes to standard error as --check words it, with why the file could not be
// opened, and gives nothing; a load's warnings go there as after choice 1. Throws std::bad_alloc.
std::optional<TepGiaiDau> NapChoCheDo(const std::string& duongDan) {
  NapTepGiaiDau::KetQua ketQua =
      NapTepGiaiDau::Nap(HeThongTep::CuaMay(), duongDan, NapTepGiaiDau::kSucChuaBaoCao);
  if (NapTepGiaiDau::GhiTuChoi(ketQua, hienthi::DuongDan(duongDan), std::cerr)) {
    if (!ketQua.moDuoc) {
      chandoanmotep::Ghi(HeThongTep::CuaMay(), duongDan, std::cerr);
    } else if (ketQua.loi) {
      DemLai::GhiGoiYChoTep(HeThongTep::CuaMay(), duongDan, hienthi::DuongDan(duongDan), std::cerr);
    }
    return std::nullopt;
  }
  canhbao::GhiCanhBao(canhbao::TimCanhBao(*ketQua.tep), canhbao::kSoCanhBaoToiDa, std::cerr);
  return std::move(ketQua.tep);
}

// The competition's rules of a run of `lenh`: the default ones but for the order it names.
LuatGiai LuatCua(const LenhChay& lenh) {
  LuatGiai luat;
  if (const std::optional<xephang::ThuTu> thuTu = lenh.ThuTuXepHang()) luat.thuTu = *thuTu;
  return luat;
}

// `luat` matched to the teams of `tep`; or, when a team it names is not listed, nothing, with
// the line that names it on standard error as a settings file's refused line is. Throws
// std::bad_alloc.
std::optional<LuatXepHang> KhopLuat(const TepGiaiDau& tep, const LuatGiai& luat) {
  std::vector<std::string_view> tenDoi;
  tenDoi.reserve(tep.SoDoiBong());
  for (std::size_t i = 0; i < tep.SoDoiBong(); ++i) tenDoi.push_back(tep.DoiThu(i).ten);
  LuatXepHang khop(tenDoi.size());
  if (const std::optional<LoiDoc> loi = LuatXepHang::Khop(tenDoi, luat, &khop)) {
    std::cerr << "Doc file CaiDat.txt khong thanh cong: dong " << loi->dong << ": " << loi->lyDo
              << '\n';
    return std::nullopt;
  }
  khop.GhiCanhBao(tenDoi, std::cerr);
  return khop;
}

// --standings: the league table of the file at `duongDan` under `luat` on standard output. 0
// once written; 1 when the file or the rules are refused or the table could not be written.
int InXepHang(const std::string& duongDan, const LuatGiai& luat) {
  try {
    if (!CaiDatChoCheDo(duongDan)) return 1;
    const std::optional<TepGiaiDau> tep = NapChoCheDo(duongDan);
    if (!tep) return 1;
    const std::optional<LuatXepHang> khop = KhopLuat(*tep, luat);
    if (!khop) return 1;
    XepHangTheoBang::TuTep(*tep, *khop).Ghi(std::cout);
  } catch (const std::bad_alloc&) {
    std::cerr << kKhongDuBoNho;
    return 1;
  }
  std::cout << std::flush;
  return std::cout ? 0 : 1;
}

// Puts `chu`, a `loai` of the tournament file at `duongDan` whose text is `noiDung`, in place of
// the file at `dich`, replaced as output.TXT is, and says so on standard output; only over what
// holds nothing of the user's (loighi::TuChoiGhiTrang). False, with why on standard error, when
// nothing was written, which leaves `dich` as it was.
bool GhiThayTep(const std::string& duongDan, std::string_view noiDung, const std::string& dich,
                loighi::LoaiBan loai, std::string_view chu) {
  if (const auto tuChoi =
          loighi::TuChoiGhiTrang(HeThongTep::CuaMay(), dich, duongDan, noiDung, loai)) {
    std::cerr << *tuChoi;
    return false;
  }
  LyDoGhiHong lyDo = LyDoGhiHong::kKhongRo;
  if (!GhiBaoCao(HeThongTep::CuaMay(), dich, CheDoGhi::kThayMoi, chu, nullptr, &lyDo)) {
    std::cerr << "Ghi file " << hienthi::DuongDan(dich)
              << " khong thanh cong: " << loighi::MoTa(lyDo) << '\n';
    return false;
  }
  // It is written: a line that cannot be shown does not undo it.
  std::cout << "Ghi " << (loai == loighi::LoaiBan::kTrang ? "trang bao cao" : "ban tom tat")
            << " vao file " << hienthi::DuongDan(dich) << " thanh cong\n"
            << std::flush;
  std::cout.clear();
  return true;
}

// --html: the page of the file at `duongDan` under `luat` on standard output, or in place of the
// file at `trang` (GhiThayTep), under the name `tieuDe` or the settings', with every field of
// each player when `dayDu` or the settings say so. 0 once written; 1 when the settings, the file
// or the rules are refused or the page could not be written.
int XuatTrangHtml(const std::string& duongDan, const std::optional<std::string>& trang,
                  const std::optional<std::string>& tieuDe, bool dayDu, const LuatGiai& luat) {
  try {
    const std::optional<CaiDat> caiDat = CaiDatChoCheDo(duongDan);
    if (!caiDat) return 1;
    const std::optional<TepGiaiDau> tep = NapChoCheDo(duongDan);
    if (!tep) return 1;
    const std::optional<LuatXepHang> khop = KhopLuat(*tep, luat);
    if (!khop) return 1;
    const XepHangTheoBang xepHang = XepHangTheoBang::TuTep(*tep, *khop);
    const std::string tenGiai = TenGiai(tieuDe, *caiDat);
    const trang::TuyChon tuyChon{tenGiai,
                                 dayDu || caiDat->duLieuCaNhan == CaiDat::DuLieuCaNhan::kHien};
    if (!trang) {
      trang::GhiTrangHtml(*tep, xepHang, tuyChon, std::cout);
    } else {
      // The whole page before the file is touched, as the report is.
      std::ostringstream trangHtml;
      trang::GhiTrangHtml(*tep, xepHang, tuyChon, trangHtml);
      return GhiThayTep(duongDan, tep->NoiDung(), *trang, loighi::LoaiBan::kTrang, trangHtml.str())
                 ? 0
                 : 1;
    }
  } catch (const std::bad_alloc&) {
    std::cerr << kKhongDuBoNho;
    return 1;
  }
  std::cout << std::flush;
  return std::cout ? 0 : 1;
}

// --summary: the chat text (tomtat) of the file at `duongDan` under the name `tieuDe` or the
// settings', on standard output, or in place of the file at `tep` (GhiThayTep) after
// tomtat::kDauTep. 0 once written; 1 when the settings or the file are refused or the text could
// not be written.
int InTomTat(const std::string& duongDan, const std::optional<std::string>& tep,
             const std::optional<std::string>& tieuDe) {
  try {
    const std::optional<CaiDat> caiDat = CaiDatChoCheDo(duongDan);
    if (!caiDat) return 1;
    const std::optional<TepGiaiDau> giai = NapChoCheDo(duongDan);
    if (!giai) return 1;
    const std::string tenGiai = TenGiai(tieuDe, *caiDat);
    if (!tep) {
      tomtat::GhiTomTat(tenGiai, *giai, std::cout);
    } else {
      std::ostringstream chu;
      chu << tomtat::kDauTep;
      tomtat::GhiTomTat(tenGiai, *giai, chu);
      return GhiThayTep(duongDan, giai->NoiDung(), *tep, loighi::LoaiBan::kTomTat, chu.str()) ? 0
                                                                                              : 1;
    }
  } catch (const std::bad_alloc&) {
    std::cerr << kKhongDuBoNho;
    return 1;
  }
  std::cout << std::flush;
  return std::cout ? 0 : 1;
}

// --latest-date: the latest day a match of the file at `duongDan` was played (NhomTheoNgay) as
// YYYY-MM-DD on standard output, for a script to name what it writes by; nothing when no
// match's date is a day. 0 once written; 1 when the settings or the file are refused.
int InNgayMoiNhat(const std::string& duongDan) {
  try {
    if (!CaiDatChoCheDo(duongDan)) return 1;
    const std::optional<TepGiaiDau> tep = NapChoCheDo(duongDan);
    if (!tep) return 1;
    if (const auto ngay = NhomTheoNgay::TuTep(*tep).NgayMoiNhat()) {
      std::cout << ngay->DangIso() << '\n';
    }
  } catch (const std::bad_alloc&) {
    std::cerr << kKhongDuBoNho;
    return 1;
  }
  std::cout << std::flush;
  return std::cout ? 0 : 1;
}

// --add-match on the console.
int ChayNhapKetQua(const std::string& duongDan) {
  int ketQua = 1;
  try {
    ketQua = NhapKetQua(HeThongTep::CuaMay(), duongDan, HomNay(), std::cin, std::cout, std::cerr);
  } catch (const std::bad_alloc&) {
    std::cout.clear();
    std::cout << kKhongDuBoNho;
  }
  std::cout << std::flush;
  return std::cout ? ketQua : 1;
}

// --recount on the console.
int ChayDemLai(const std::string& duongDan, bool chiXem) {
  int ketQua = 1;
  try {
    ketQua = DemLaiTep(HeThongTep::CuaMay(), duongDan, std::cin, std::cout, std::cerr, chiXem);
  } catch (const std::bad_alloc&) {
    std::cout.clear();
    std::cout << kKhongDuBoNho;
  }
  std::cout << std::flush;
  return std::cout ? ketQua : 1;
}

int ChayCheDo(const LenhChay& lenh);

// The exit status of a run given arguments (at least one), which does nothing else.
int XuLyThamSo(const std::vector<std::string>& thamSo) {
  const LenhChay lenh = LenhChay::Doc(thamSo);
  if (lenh.thamSoSai) return ThamSoSai(*lenh.thamSoSai, lenh.lyDoSai);
  const int ketQua = ChayCheDo(lenh);
  // A full disk or a closed pipe: the result went nowhere, and the status alone would not say why.
  if (!std::cout) std::cerr << "giaidau: khong ghi duoc ket qua ra dau ra chuan (stdout)\n";
  return ketQua;
}

// Runs the mode of `lenh`, which was understood; its exit status.
int ChayCheDo(const LenhChay& lenh) {
  switch (lenh.cheDo) {
    // A text that could not be written is a failure, as everywhere else in the program.
    case CheDo::kPhienBan:
      std::cout << "giaidau " GIAIDAU_VERSION "\n" << std::flush;
      return std::cout ? 0 : 1;
    case CheDo::kHuongDan:
      std::cout << kCachDung << std::flush;
      return std::cout ? 0 : 1;
    case CheDo::kKiemTra:
      return KiemTraTep(lenh.tep);
    case CheDo::kXepHang:
      return InXepHang(lenh.tep, LuatCua(lenh));
    case CheDo::kHtml:
      return XuatTrangHtml(lenh.tep, lenh.ra, lenh.tieuDe, lenh.dayDu, LuatCua(lenh));
    case CheDo::kTomTat:
      return InTomTat(lenh.tep, lenh.ra, lenh.tieuDe);
    case CheDo::kNgayMoiNhat:
      return InNgayMoiNhat(lenh.tep);
    case CheDo::kNhapKetQua:
      return ChayNhapKetQua(lenh.tep);
    case CheDo::kDemLai:
      return ChayDemLai(lenh.tep, lenh.chiXem);
  }
  return 2;
}

// Without the records there is no menu to show: the run ends as every run does, with the
// farewell, after the message, and a status that says it failed. The standard streams may be
// left half switched to their own buffers, so the texts go through C's stdio, and the program
// ends at once rather than through their destructors.
[[noreturn]] void HetBoNhoKhiKhoiDong() {
  std::fwrite(kKhongDuBoNho.data(), 1, kKhongDuBoNho.size(), stdout);
  std::fwrite(kTamBiet.data(), 1, kTamBiet.size(), stdout);
  std::fflush(stdout);
  std::_Exit(EXIT_FAILURE);
}

// Whether the run is the menu's, whose end is always the farewell on standard output.
bool laMenu = false;

// Out of memory where it cannot be met where it happened: the menu's way, or a mode's (the
// message on standard error, as the modes say it).
[[noreturn]] void HetBoNho() {
  if (laMenu) HetBoNhoKhiKhoiDong();
  std::fwrite(kKhongDuBoNho.data(), 1, kKhongDuBoNho.size(), stderr);
  std::_Exit(EXIT_FAILURE);
}

// Where the address space is so tight that the room the C++ library keeps for exceptions could
// not be set aside, running out of memory cannot even be thrown: the library ends the program
// through std::terminate with no exception. That, or a std::bad_alloc that could go nowhere,
// is said as running out of memory, as everywhere else; anything else ends as it would have.
[[noreturn]] void KhiPhaiDung() {
  bool hetBoNho = true;
  if (const std::exception_ptr loi = std::current_exception()) {
    try {
      std::rethrow_exception(loi);
    } catch (const std::bad_alloc&) {
    } catch (...) {
      hetBoNho = false;
    }
  }
  if (!hetBoNho) std::abort();
  std::cout.flush();
  HetBoNho();
}

}  // namespace

int main(int argc, char** argv) {
  laMenu = argc <= 1;
  std::set_terminate(KhiPhaiDung);
  std::unique_ptr<QuanLyGiai> giai;
  std::optional<ThietLapManHinh> manHinh;
  // Everything the run needs before the menu is made here, so this is the one place where
  // running out of memory at start is met.
  try {
    // Our own stream buffers: rows are written in large blocks, and std::cin stays tied to
    // std::cout, so every prompt is flushed before the program waits.
    std::ios::sync_with_stdio(false);
    manHinh.emplace(std::cin, std::cout);
    const std::vector<std::string> thamSo = ThamSoDongLenh(argc, argv);
    if (!thamSo.empty()) return XuLyThamSo(thamSo);
    // Several MB of records: on the heap, for the whole run.
    giai = std::make_unique<QuanLyGiai>(HeThongTep::CuaMay(), "GiaiDau.txt", "output.TXT");
  } catch (const std::bad_alloc&) {
    HetBoNho();
  }
  menu(*giai);
  return 0;
}
