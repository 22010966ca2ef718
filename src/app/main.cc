#include <cstdint>
#include <cstdio>
#include <cstdlib>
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
#include "tournament/CanhBao.h"
#include "tournament/ChanDoanMoTep.h"
#include "tournament/DemLai.h"
#include "tournament/LoiGhi.h"
#include "tournament/LuatGiai.h"
#include "tournament/LuatXepHang.h"
#include "tournament/NapTepGiaiDau.h"
#include "tournament/QuanLyGiai.h"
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
  std::cout << std::flush;
  return khongCanhBao && std::cout ? 0 : 1;
}

// Names the argument `thamSo` that is not understood, and `lyDo` when there is one, with the
// usage, on standard error; 2.
int ThamSoSai(const std::string& thamSo, std::string_view lyDo) {
  std::cerr << "giaidau: khong hieu doi so \"" << hienthi::GiaTri(thamSo) << '"'
            << (lyDo.empty() ? "" : ": ") << lyDo << '\n'
            << kCachDung;
  return 2;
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

// --html: the page of the file at `duongDan` under `luat` on standard output, or in place of the
// file at `trang`, replaced as output.TXT is. 0 once written; 1 when the file or the rules are
// refused or the page could not be written, which leaves `trang` as it was.
int XuatTrangHtml(const std::string& duongDan, const std::optional<std::string>& trang,
                  const LuatGiai& luat) {
  try {
    const std::optional<TepGiaiDau> tep = NapChoCheDo(duongDan);
    if (!tep) return 1;
    const std::optional<LuatXepHang> khop = KhopLuat(*tep, luat);
    if (!khop) return 1;
    if (!trang) {
      trang::GhiTrangHtml(*tep, *khop, std::cout);
    } else {
      if (const auto tuChoi =
              loighi::TuChoiGhiTrang(HeThongTep::CuaMay(), *trang, duongDan, tep->NoiDung())) {
        std::cerr << *tuChoi;
        return 1;
      }
      // The whole page before the file is touched, as the report is.
      std::ostringstream trangHtml;
      trang::GhiTrangHtml(*tep, *khop, trangHtml);
      LyDoGhiHong lyDo = LyDoGhiHong::kKhongRo;
      if (!GhiBaoCao(HeThongTep::CuaMay(), *trang, CheDoGhi::kThayMoi, trangHtml.str(), nullptr,
                     &lyDo)) {
        std::cerr << "Ghi file " << hienthi::DuongDan(*trang)
                  << " khong thanh cong: " << loighi::MoTa(lyDo) << '\n';
        return 1;
      }
      // The page is written: a line that cannot be shown does not undo it.
      std::cout << "Ghi trang bao cao vao file " << hienthi::DuongDan(*trang) << " thanh cong\n"
                << std::flush;
      std::cout.clear();
      return 0;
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
      return XuatTrangHtml(lenh.tep, lenh.trang, LuatCua(lenh));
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

}  // namespace

int main(int argc, char** argv) {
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
    HetBoNhoKhiKhoiDong();
  }
  menu(*giai);
  return 0;
}
