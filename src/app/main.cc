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

#include "app/Menu.h"
#include "platform/HeThongTep.h"
#include "platform/Tep.h"
#include "platform/ThamSo.h"
#include "platform/ThietLapManHinh.h"
#include "text/HienThi.h"
#include "tournament/BangXepHang.h"
#include "tournament/CanhBao.h"
#include "tournament/ChanDoanMoTep.h"
#include "tournament/NapTepGiaiDau.h"
#include "tournament/QuanLyGiai.h"
#include "tournament/TrangHtml.h"

namespace {

// Where the whole documentation is: Windows has no man, and its zip carries the guide.
#ifdef _WIN32
#define GIAIDAU_TAI_LIEU \
  "Huong dan day du: file HUONG-DAN.txt canh giaidau.exe (mo bang Notepad).\n"
#else
#define GIAIDAU_TAI_LIEU "Huong dan day du: trang huong dan \"man giaidau\".\n"
#endif

constexpr std::string_view kCachDung =
    "Cach dung: giaidau [--help | --version | --check [FILE] | --standings [FILE] |\n"
    "                    --html [FILE] [-o PAGE]]\n"
    "Quan ly mot giai bong da qua menu tren man hinh. Chuc nang 1 doc file GiaiDau.txt trong\n"
    "thu muc dang lam viec; chuc nang 2 ghi danh sach doi bong va tran dau ra file output.TXT\n"
    "trong thu muc do, chuc nang 5 ghi them bang diem vao cuoi file.\n"
    "Menu: 0 thoat, 1 doc GiaiDau.txt, 2 xuat danh sach, 3 thong ke can nang tren 70 kg,\n"
    "4 tim doi bong, 5 tinh diem, 6 tim cau thu.\n"
    "Tim khong thay (4, 6): loi chuan (stderr) goi y toi da 5 ten gan giong.\n"
    "Doc xong (1, --check): loi chuan canh bao dieu de lam sai ket qua: dau cach thua, ky tu\n"
    "khong nhin thay (in la <U+200B>), chu trong giong chu Viet (U+00D0, chu Nga, Hy Lap), doi\n"
    "hoac tran dau lap lai, ten rong, doi khong co trong danh sach, file khong phai UTF-8.\n"
    "Doc khong duoc: in dong va cot sai (toi da 60 cot, dau tab in la \\t).\n"
    "Khong mo duoc FILE: loi chuan noi thu muc da tim va cac file ten gan giong.\n"
    "Che do:\n"
    "  (khong doi so)           menu tren man hinh\n"
    "  --check [FILE]           kiem tra FILE (mac dinh GiaiDau.txt): ket qua doc va moi canh bao\n"
    "  --standings [FILE]       in bang xep hang moi doi bong trong FILE (mac dinh GiaiDau.txt)\n"
    "  --html [FILE] [-o PAGE]  trang HTML cua giai de in, gui di: ra man hinh, hoac vao PAGE\n"
    "  --help                   in huong dan nay\n"
    "  --version                in phien ban\n"
    "Doi so bat dau bang \"-\" la tuy chon; sau \"--\" moi doi so la ten file\n"
    "(\"--check -- -a.txt\" kiem tra file -a.txt).\n"
    "Ma thoat cua --check: 0 khong co canh bao, 1 co canh bao hoac file khong doc duoc,\n"
    "2 doi so sai.\n" GIAIDAU_TAI_LIEU;
#undef GIAIDAU_TAI_LIEU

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
    const std::string tenTep = hienthi::GiaTri(duongDan);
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
    }
  } catch (const std::bad_alloc&) {
    // The load refuses by itself; this is the rest of the check, its warnings above all.
    std::cout.clear();
    std::cout << kKhongDuBoNho;
  }
  std::cout << std::flush;
  return khongCanhBao && std::cout ? 0 : 1;
}

// Names the argument `thamSo` that is not understood, with the usage, on standard error; 2.
int ThamSoSai(const std::string& thamSo) {
  std::cerr << "giaidau: khong hieu doi so \"" << hienthi::GiaTri(thamSo) << "\"\n" << kCachDung;
  return 2;
}

// Loads the file at `duongDan` as choice 1 does, up to a long season's capacity, storing no
// records. A refusal goes to standard
// error as --check words it, with why the file could not be opened, and gives nothing; a load's
// warnings go there as after choice 1. Throws std::bad_alloc.
std::optional<TepGiaiDau> NapChoCheDo(const std::string& duongDan) {
  NapTepGiaiDau::KetQua ketQua =
      NapTepGiaiDau::Nap(HeThongTep::CuaMay(), duongDan, NapTepGiaiDau::kSucChuaBaoCao);
  if (NapTepGiaiDau::GhiTuChoi(ketQua, hienthi::GiaTri(duongDan), std::cerr)) {
    if (!ketQua.moDuoc) chandoanmotep::Ghi(HeThongTep::CuaMay(), duongDan, std::cerr);
    return std::nullopt;
  }
  canhbao::GhiCanhBao(canhbao::TimCanhBao(*ketQua.tep), canhbao::kSoCanhBaoToiDa, std::cerr);
  return std::move(ketQua.tep);
}

// --standings: the league table of the file at `duongDan` on standard output. 0 once written;
// 1 when the file is refused or the table could not be written.
int InXepHang(const std::string& duongDan) {
  try {
    const std::optional<TepGiaiDau> tep = NapChoCheDo(duongDan);
    if (!tep) return 1;
    BangXepHang::TuTep(*tep).Ghi(std::cout);
  } catch (const std::bad_alloc&) {
    std::cerr << kKhongDuBoNho;
    return 1;
  }
  std::cout << std::flush;
  return std::cout ? 0 : 1;
}

// Whether the file at `trang` holds exactly the bytes of the tournament file `noiDung`: `-o`
// naming the tournament file itself (by its name, another path or a link) would replace the
// data with the page. A copy of it is kept just the same.
bool GiongTepGiai(const std::string& trang, std::string_view noiDung) {
  NoiDungTep hienCo;
  return DocCaTep(HeThongTep::CuaMay(), trang, noiDung.size(), &hienCo) == KetQuaDoc::kDaDoc &&
         hienCo.Xem() == noiDung;
}

// --html: the page of the file at `duongDan` on standard output, or in place of the file at
// `trang`, replaced as output.TXT is. 0 once written; 1 when the file is refused or the page
// could not be written, which leaves `trang` as it was.
int XuatTrangHtml(const std::string& duongDan, const std::optional<std::string>& trang) {
  try {
    const std::optional<TepGiaiDau> tep = NapChoCheDo(duongDan);
    if (!tep) return 1;
    if (!trang) {
      trang::GhiTrangHtml(*tep, std::cout);
    } else {
      if (GiongTepGiai(*trang, tep->NoiDung())) {
        std::cerr << "Khong ghi trang bao cao vao file " << hienthi::GiaTri(*trang)
                  << ": file do giong het file giai dau " << hienthi::GiaTri(duongDan)
                  << ", ghi de se mat du lieu. Vui long chon ten khac\n";
        return 1;
      }
      // The whole page before the file is touched, as the report is.
      std::ostringstream trangHtml;
      trang::GhiTrangHtml(*tep, trangHtml);
      if (!GhiBaoCao(HeThongTep::CuaMay(), *trang, CheDoGhi::kThayMoi, trangHtml.str())) {
        std::cerr << "Ghi file " << hienthi::GiaTri(*trang)
                  << " khong thanh cong. Vui long kiem tra lai quyen ghi\n";
        return 1;
      }
      std::cout << "Ghi trang bao cao vao file " << hienthi::GiaTri(*trang) << " thanh cong\n";
    }
  } catch (const std::bad_alloc&) {
    std::cerr << kKhongDuBoNho;
    return 1;
  }
  std::cout << std::flush;
  return std::cout ? 0 : 1;
}

// What a command line asks for.
enum class CheDo { kPhienBan, kHuongDan, kKiemTra, kXepHang, kHtml };

// A command line read: the mode, the file and the page, or the argument not understood.
struct LenhChay {
  CheDo cheDo = CheDo::kHuongDan;
  std::string tep = "GiaiDau.txt";
  std::optional<std::string> trang;
  std::optional<std::string> thamSoSai;
};

// Reads `thamSo` (at least one): the mode first, then its options and at most one file in any
// order, "-o PAGE" for --html alone. An argument that starts with "-" is an option until "--",
// after which each is a file name; "-" alone is a file name.
LenhChay DocThamSo(const std::vector<std::string>& thamSo) {
  LenhChay lenh;
  const std::string& tuyChon = thamSo[0];
  if (tuyChon == "--version") {
    lenh.cheDo = CheDo::kPhienBan;
  } else if (tuyChon == "--help") {
    lenh.cheDo = CheDo::kHuongDan;
  } else if (tuyChon == "--check") {
    lenh.cheDo = CheDo::kKiemTra;
  } else if (tuyChon == "--standings") {
    lenh.cheDo = CheDo::kXepHang;
  } else if (tuyChon == "--html") {
    lenh.cheDo = CheDo::kHtml;
  } else {
    lenh.thamSoSai = tuyChon;
    return lenh;
  }
  const bool coTep = lenh.cheDo != CheDo::kPhienBan && lenh.cheDo != CheDo::kHuongDan;
  bool daCoTep = false;
  bool hetTuyChon = false;
  for (std::size_t i = 1; i < thamSo.size(); ++i) {
    const std::string& t = thamSo[i];
    const bool laTuyChon = !hetTuyChon && t.size() > 1 && t[0] == '-';
    if (laTuyChon && t == "--" && coTep) {
      hetTuyChon = true;
    } else if (laTuyChon && t == "-o" && lenh.cheDo == CheDo::kHtml && !lenh.trang &&
               i + 1 < thamSo.size() && !thamSo[i + 1].empty()) {
      lenh.trang = thamSo[++i];
    } else if (!laTuyChon && coTep && !daCoTep && !t.empty()) {
      // An empty name, as a script's unset variable gives, names no file.
      lenh.tep = t;
      daCoTep = true;
    } else {
      lenh.thamSoSai = t;
      return lenh;
    }
  }
  return lenh;
}

// The exit status of a run given arguments (at least one), which does nothing else.
int XuLyThamSo(const std::vector<std::string>& thamSo) {
  const LenhChay lenh = DocThamSo(thamSo);
  if (lenh.thamSoSai) return ThamSoSai(*lenh.thamSoSai);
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
      return InXepHang(lenh.tep);
    case CheDo::kHtml:
      return XuatTrangHtml(lenh.tep, lenh.trang);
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
