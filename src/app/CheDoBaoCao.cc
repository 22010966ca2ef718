#include "app/CheDoBaoCao.h"

#include <cstddef>
#include <cstdint>
#include <iostream>
#include <new>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/Menu.h"
#include "platform/HeThongTep.h"
#include "platform/Tep.h"
#include "text/HienThi.h"
#include "tournament/CaiDat.h"
#include "tournament/CanhBao.h"
#include "tournament/ChanDoanMoTep.h"
#include "tournament/DemLai.h"
#include "tournament/LoiGhi.h"
#include "tournament/LuatXepHang.h"
#include "tournament/NapTepGiaiDau.h"
#include "tournament/NhomTheoNgay.h"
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

// The settings of the file at `duongDan` (CaiDat), with the order `thuTu` (--tiebreak) in place of
// theirs when it is given; when they cannot be used, says why on standard error and gives
// nothing. Throws std::bad_alloc.
std::optional<CaiDat> CaiDatChoCheDo(const std::string& duongDan,
                                     std::optional<xephang::ThuTu> thuTu = std::nullopt) {
  CaiDat::KetQuaTai ketQua = CaiDat::Tai(HeThongTep::CuaMay(), duongDan);
  if (CaiDat::GhiLoi(ketQua, std::cerr)) return std::nullopt;
  if (thuTu) ketQua.caiDat.luat.thuTu = *thuTu;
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

// The rules of `caiDat`, the settings of the file at `duongDan`, matched to the teams of `tep`,
// with a warning on `ra` for each listed team in no group; or, when a team they name is not
// listed or is in two groups, nothing, with the settings' line that names it on `ra` as a
// refused line of theirs is. `caiDat` must outlive the rules. Throws std::bad_alloc.
std::optional<LuatXepHang> KhopLuat(const TepGiaiDau& tep, const CaiDat& caiDat,
                                    const std::string& duongDan, std::ostream& ra) {
  std::vector<std::string_view> tenDoi;
  tenDoi.reserve(tep.SoDoiBong());
  for (std::size_t i = 0; i < tep.SoDoiBong(); ++i) tenDoi.push_back(tep.DoiThu(i).ten);
  LuatXepHang khop(tenDoi.size());
  if (const std::optional<LoiDoc> loi = LuatXepHang::Khop(tenDoi, caiDat.luat, &khop)) {
    CaiDat::GhiDongLoi(CaiDat::DuongDan(duongDan), *loi, ra);
    return std::nullopt;
  }
  khop.GhiCanhBao(tenDoi, ra);
  return khop;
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

}  // namespace

int KiemTraTep(const std::string& duongDan) {
  bool khongCanhBao = false;
  std::optional<TepGiaiDau> tep;  // when it loaded, for the settings' teams
  try {
    // Made before the load, so that a load that runs out of memory can still be named.
    const std::string tenTep = hienthi::DuongDan(duongDan);
    NapTepGiaiDau::KetQua ketQua =
        NapTepGiaiDau::Nap(HeThongTep::CuaMay(), duongDan, NapTepGiaiDau::kSucChuaBaoCao);
    if (!NapTepGiaiDau::GhiTuChoi(ketQua, tenTep, std::cout)) {
      const canhbao::KetQua canhBao = canhbao::TimCanhBao(*ketQua.tep);
      canhbao::GhiTomTat(canhBao, tenTep, std::cout);
      const std::optional<LoiDoc> quaSucChua = NapTepGiaiDau::QuaSucChuaMenu(*ketQua.tep);
      if (quaSucChua) GhiQuaSucChuaMenu(*quaSucChua, std::cout);
      canhbao::GhiCanhBao(canhBao, SIZE_MAX, std::cout);
      khongCanhBao = canhBao.KhongCanhBao() && !quaSucChua;
      tep = std::move(ketQua.tep);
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
      // Its teams, against those of the file when that loaded: the refused line in place of
      // the line that says it was read, or that line and the teams in no group after it.
      std::ostringstream luat;
      if (tep) {
        const std::optional<LuatXepHang> khop = KhopLuat(*tep, caiDat.caiDat, duongDan, luat);
        caiDatDung = khop.has_value();
        khongCanhBao = khongCanhBao && khop && khop->DoiKhongCoBang().empty();
      }
      if (caiDatDung) {
        std::cout << "Doc file " << hienthi::DuongDan(caiDat.duongDan) << " thanh cong\n";
      }
      std::cout << luat.str();
    }
    CaiDat::GhiLoi(caiDat, std::cout);
  } catch (const std::bad_alloc&) {
    std::cout.clear();
    std::cout << kKhongDuBoNho;
  }
  std::cout << std::flush;
  return khongCanhBao && caiDatDung && std::cout ? 0 : 1;
}

int InXepHang(const LenhChay& lenh) {
  try {
    const std::optional<CaiDat> caiDat = CaiDatChoCheDo(lenh.tep, lenh.ThuTuXepHang());
    if (!caiDat) return 1;
    const std::optional<TepGiaiDau> tep = NapChoCheDo(lenh.tep);
    if (!tep) return 1;
    const std::optional<LuatXepHang> khop = KhopLuat(*tep, *caiDat, lenh.tep, std::cerr);
    if (!khop) return 1;
    XepHangTheoBang::TuTep(*tep, *khop).Ghi(std::cout);
  } catch (const std::bad_alloc&) {
    std::cerr << kKhongDuBoNho;
    return 1;
  }
  std::cout << std::flush;
  return std::cout ? 0 : 1;
}

int XuatTrangHtml(const LenhChay& lenh) {
  const std::string& duongDan = lenh.tep;
  const std::optional<std::string>& trang = lenh.ra;
  try {
    const std::optional<CaiDat> caiDat = CaiDatChoCheDo(duongDan, lenh.ThuTuXepHang());
    if (!caiDat) return 1;
    const std::optional<TepGiaiDau> tep = NapChoCheDo(duongDan);
    if (!tep) return 1;
    const std::optional<LuatXepHang> khop = KhopLuat(*tep, *caiDat, duongDan, std::cerr);
    if (!khop) return 1;
    const XepHangTheoBang xepHang = XepHangTheoBang::TuTep(*tep, *khop);
    const std::string tenGiai = TenGiai(lenh.tieuDe, *caiDat);
    const trang::TuyChon tuyChon{tenGiai,
                                 lenh.dayDu || caiDat->duLieuCaNhan == CaiDat::DuLieuCaNhan::kHien};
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

int InTomTat(const LenhChay& lenh) {
  const std::string& duongDan = lenh.tep;
  const std::optional<std::string>& tep = lenh.ra;
  try {
    const std::optional<CaiDat> caiDat = CaiDatChoCheDo(duongDan, lenh.ThuTuXepHang());
    if (!caiDat) return 1;
    const std::optional<TepGiaiDau> giai = NapChoCheDo(duongDan);
    if (!giai) return 1;
    const std::optional<LuatXepHang> khop = KhopLuat(*giai, *caiDat, duongDan, std::cerr);
    if (!khop) return 1;
    const XepHangTheoBang xepHang = XepHangTheoBang::TuTep(*giai, *khop);
    const std::string tenGiai = TenGiai(lenh.tieuDe, *caiDat);
    if (!tep) {
      tomtat::GhiTomTat(tenGiai, *giai, xepHang, std::cout);
    } else {
      std::ostringstream chu;
      chu << tomtat::kDauTep;
      tomtat::GhiTomTat(tenGiai, *giai, xepHang, chu);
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
