// Feeds arbitrary bytes to the loader as the text of GiaiDau.txt, then runs every report, both
// searches and the menu on whatever was loaded, and checks what must hold after any load:
// - every count lies within 0..capacity;
// - a refused load leaves the tournament exactly as it was;
// - a load that succeeds replaces everything in use: it reads the same whatever was held before
//   (the sample, a larger tournament, nothing, teams but no match, matches but no team);
// - a file is accepted or refused, with the same line and reason, whatever was held before;
// - an accepted file leaves no control byte in any field (the tab aside), so none ends in a CR,
//   and no line it was read from holds a C1 or bidirectional control as a well-formed UTF-8
//   sequence, wherever it stands;
// - the console and file listings differ only in their first line;
// - the standings rank every team once, from 1, never better than the team above, and count
//   each match that counted twice; the report page is UTF-8, holds no control byte but the line
//   feed and the tab, and every cell it opens is closed; the chat text is written;
// - read as a settings file, the bytes are understood or refused at a line within the text.
// A broken invariant aborts, so libFuzzer keeps the input that broke it.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/Menu.h"
#include "platform/HeThongTep.h"
#include "records/KiemTraGiaiDau.h"
#include "records/TepGiaiDau.h"
#include "tournament/BangXepHang.h"
#include "tournament/CaiDat.h"
#include "tournament/LuatXepHang.h"
#include "tournament/NapTepGiaiDau.h"
#include "tournament/QuanLyGiai.h"
#include "tournament/TomTat.h"
#include "tournament/TrangHtml.h"
#include "tournament/XepHangTheoBang.h"
#include "unit/giai_dau_mau.h"

namespace {

// Keystrokes given to the menu come from the head of the input only, so that a long run of
// "2" cannot make one input write the listing thousands of times.
constexpr std::size_t kPhimToiDa = 64;

class BoDemRong : public std::streambuf {
 protected:
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// A tournament each input is loaded into, and the file that gives it its starting state.
struct GiaiDau {
  std::string tepDau;
  QuanLyGiai* giai;
};
// The first holds the sample; the reports and the menu then run on it.
std::vector<GiaiDau>* cacGiai = nullptr;
// The folder of the files the tournaments read and write.
char thuMuc[] = "/tmp/giaidau-fuzz.XXXXXX";

std::string TrongThuMuc(const char* ten) { return std::string(thuMuc) + "/" + ten; }

void DonThuMuc() {
  std::remove(TrongThuMuc("output.TXT").c_str());
  std::remove(TrongThuMuc("GiaiDau.txt").c_str());
  rmdir(thuMuc);
}

QuanLyGiai* GiaiMoi() {
  return new QuanLyGiai(HeThongTep::CuaMay(), TrongThuMuc("GiaiDau.txt"),
                        TrongThuMuc("output.TXT"));
}

void Hong(const char* loi) {
  std::fprintf(stderr, "invariant broken: %s\n", loi);
  // abort() skips atexit.
  DonThuMuc();
  std::abort();
}

std::string DanhSach(const QuanLyGiai& giai, bool vaoFile) {
  std::ostringstream ra;
  if (vaoFile) {
    giai.XuatDanhSachCacDoiBongVaTranDauVaoFile(ra);
  } else {
    giai.XuatDanhSachCacDoiBongVaTranDau(ra);
  }
  return ra.str();
}

// The listing covers every field and count in use, so it stands for the whole state.
std::string DauVet(const QuanLyGiai& giai) { return DanhSach(giai, false); }

std::string_view BoDongDau(std::string_view chu) {
  const std::size_t xuong = chu.find('\n');
  return xuong == std::string_view::npos ? std::string_view() : chu.substr(xuong + 1);
}

// The first '#'-field of line `so` (1-based): where a team or player name stands in a
// well-formed file, so the searches also take their found path.
std::string TruongDau(std::string_view chu, int so) {
  for (int i = 1; i < so; ++i) {
    const std::size_t xuong = chu.find('\n');
    if (xuong == std::string_view::npos) return std::string();
    chu.remove_prefix(xuong + 1);
  }
  return std::string(chu.substr(0, chu.find_first_of("#\n")));
}

// The length of the well-formed UTF-8 sequence at `i` of `chu`, its code point in *c; 0 when
// the byte there starts none (an overlong form, a surrogate, past U+10FFFF, or a byte out of
// place).
std::size_t GiaiMaMot(std::string_view chu, std::size_t i, char32_t* c) {
  static const char32_t kNhoNhat[] = {0, 0, 0x80, 0x800, 0x10000};
  const auto b = static_cast<unsigned char>(chu[i]);
  const std::size_t dai = b < 0x80           ? 1
                          : (b >> 5) == 0x6  ? 2
                          : (b >> 4) == 0xE  ? 3
                          : (b >> 3) == 0x1E ? 4
                                             : 0;
  if (dai == 0 || chu.size() - i < dai) return 0;
  *c = dai == 1 ? b : b & (0x7F >> dai);
  for (std::size_t k = 1; k < dai; ++k) {
    const auto tiep = static_cast<unsigned char>(chu[i + k]);
    if ((tiep & 0xC0) != 0x80) return 0;
    *c = *c << 6 | (tiep & 0x3F);
  }
  if (*c < kNhoNhat[dai] || *c > 0x10FFFF || (*c >= 0xD800 && *c <= 0xDFFF)) return 0;
  return dai;
}

// The code points of `dong`; false when it is not UTF-8.
bool GiaiMaUtf8(std::string_view dong, std::vector<char32_t>* ma) {
  for (std::size_t i = 0; i < dong.size();) {
    char32_t c;
    const std::size_t dai = GiaiMaMot(dong, i, &c);
    if (dai == 0) return false;
    ma->push_back(c);
    i += dai;
  }
  return true;
}

// Every line of an accepted text up to the last one read holds no Unicode control that a
// terminal acts on or that reorders what is shown, as a well-formed UTF-8 sequence wherever it
// stands: bytes that are not UTF-8 around it do not hide it.
void KiemTraDieuKhienUnicode(std::string_view noiDung) {
  KeHoachNap keHoach;
  const SucChua sucChua{QuanLyGiai::kSoDoiBongToiDa, DoiBong::kSoCauThuToiDa,
                        QuanLyGiai::kSoTranDauToiDa};
  if (KiemTraGiaiDau::LapKeHoach(noiDung, sucChua, &keHoach)) Hong("plan refused what loaded");
  const std::string_view daDoc = noiDung.substr(0, keHoach.viTriDocXong);
  for (std::size_t i = 0; i < daDoc.size();) {
    char32_t c;
    const std::size_t dai = GiaiMaMot(daDoc, i, &c);
    if (dai == 0) {
      ++i;
      continue;
    }
    if ((c >= 0x80 && c <= 0x9F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069)) {
      Hong("Unicode control in a line read");
    }
    i += dai;
  }
}

std::size_t SoLan(std::string_view chu, std::string_view tim) {
  std::size_t so = 0;
  for (std::size_t o = chu.find(tim); o != std::string_view::npos; o = chu.find(tim, o + 1)) ++so;
  return so;
}

// The standings and the page of an accepted text.
void KiemTraBaoCao(std::string_view noiDung, std::ostream& rong) {
  const auto kiemTra = TepGiaiDau::KiemTra(noiDung, NapTepGiaiDau::kSucChua);
  const TepGiaiDau* tep = std::get_if<TepGiaiDau>(&kiemTra);
  if (tep == nullptr) Hong("the value refused what loaded");
  const KeHoachNap& keHoach = tep->KeHoach();
  const BangXepHang bang = BangXepHang::TuTep(*tep);
  const auto& hang = bang.CacHang();
  if (hang.size() != keHoach.doiBong.size()) Hong("standings lost a team");
  std::vector<bool> coMat(hang.size());
  std::int64_t soTran = 0;
  for (std::size_t i = 0; i < hang.size(); ++i) {
    if (hang[i].doi >= hang.size() || coMat[hang[i].doi]) Hong("a team ranked twice");
    coMat[hang[i].doi] = true;
    const std::int32_t truoc = i == 0 ? 1 : hang[i - 1].hang;
    if (hang[i].hang < truoc || hang[i].hang > static_cast<std::int32_t>(i + 1) ||
        (i == 0 && hang[i].hang != 1))
      Hong("rank out of order");
    soTran += hang[i].soTran;
  }
  if (soTran !=
      2 * static_cast<std::int64_t>(keHoach.tranDau.size() - bang.CacTranKhongTinh().size()))
    Hong("matches counted other than twice");
  bang.Ghi(rong);
  // Under the default rules, as a file without settings is ranked.
  const LuatXepHang luat(tep->SoDoiBong());
  const XepHangTheoBang xepHang = XepHangTheoBang::TuTep(*tep, luat);
  std::ostringstream tomTat;
  tomtat::GhiTomTat("Giải", *tep, xepHang, tomTat);
  std::ostringstream trang;
  // Every field, so that every value of the file reaches the page.
  trang::GhiTrangHtml(*tep, xepHang, {"Giải", true}, trang);
  const std::string chu = trang.str();
  std::vector<char32_t> ma;
  if (!GiaiMaUtf8(chu, &ma)) Hong("page not UTF-8");
  for (const char32_t c : ma) {
    if ((c < 0x20 && c != '\n' && c != '\t') || (c >= 0x7F && c <= 0x9F)) Hong("control in page");
  }
  if (SoLan(chu, "<td") != SoLan(chu, "</td>") || SoLan(chu, "<tr>") != SoLan(chu, "</tr>"))
    Hong("a cell of the page left open");
}

void KiemTraSoLuong(const QuanLyGiai& giai) {
  if (giai.getSoDoiBong() < 0 || giai.getSoDoiBong() > QuanLyGiai::kSoDoiBongToiDa)
    Hong("team count out of range");
  if (giai.getSoTranDau() < 0 || giai.getSoTranDau() > QuanLyGiai::kSoTranDauToiDa)
    Hong("match count out of range");
}

// A tournament with more teams, players and matches than the sample, so that anything a
// reload fails to replace shows in the listing.
std::string GiaiLon() {
  std::string chu = "4\n";
  for (int i = 0; i < 4; ++i) {
    chu += "Cu " + std::to_string(i) + "#Noi cu#HLV cu\n5\n";
    for (int j = 0; j < 5; ++j) chu += "Nguoi cu#0#X#1/1/1#1m#Thu mon#" + std::to_string(j) + "\n";
  }
  chu += "3\n";
  for (int k = 0; k < 3; ++k) chu += "n#s#Ha Noi FC#Hai Phong FC#" + std::to_string(k) + "#1\n";
  return chu;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The reports write output.TXT and the menu reads GiaiDau.txt in a private folder.
  if (mkdtemp(thuMuc) == nullptr) {
    std::perror("giaidau fuzz: temp folder");
    std::exit(1);
  }
  std::atexit(DonThuMuc);
  std::ofstream(TrongThuMuc("GiaiDau.txt")) << kGiaiDauMau;
  // Several MB each: on the heap, for the whole run.
  cacGiai = new std::vector<GiaiDau>{
      {kGiaiDauMau, GiaiMoi()},
      {GiaiLon(), GiaiMoi()},
      {"0\n0\n", GiaiMoi()},
      {"1\nDoi cu#Noi cu#HLV cu\n1\nNguoi cu#0#X#1/1/1#1m#Thu mon#70\n0\n", GiaiMoi()},
      {"0\n2\nn#s#Ha Noi FC#Hai Phong FC#1#0\nn#s#Hai Phong FC#Ha Noi FC#2#2\n", GiaiMoi()},
  };
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* du, std::size_t co) {
  const std::string_view noiDung(reinterpret_cast<const char*>(du), co);
  BoDemRong bo;
  std::ostream rong(&bo);

  // Each input starts from the same states, so a finding replays from its bytes alone. The
  // records out of use keep what earlier inputs left, as they would in the program.
  std::vector<std::string> truoc;
  for (const GiaiDau& g : *cacGiai) {
    if (g.giai->NapNoiDung(g.tepDau)) Hong("base file refused");
    truoc.push_back(DauVet(*g.giai));
  }
  std::vector<std::optional<LoiDoc>> loi;
  canhbao::KetQua canhBaoDau;
  for (const GiaiDau& g : *cacGiai) {
    loi.push_back(g.giai->NapNoiDung(noiDung, loi.empty() ? &canhBaoDau : nullptr));
    KiemTraSoLuong(*g.giai);
  }
  // As a settings file: understood, or refused at one of its lines.
  CaiDat caiDat;
  if (const std::optional<LoiDoc> loiCaiDat = CaiDat::Doc(noiDung, &caiDat)) {
    if (loiCaiDat->dong < 1 ||
        loiCaiDat->dong >
            static_cast<std::int64_t>(std::count(noiDung.begin(), noiDung.end(), '\n')) + 1)
      Hong("settings refused outside the text");
  }
  // Each warning is one plain line.
  for (const canhbao::CanhBao& canhBao : canhBaoDau.canhBao) {
    for (const char c : canhBao.noiDung) {
      const auto b = static_cast<unsigned char>(c);
      if (b < 0x20 || b == 0x7F) Hong("control byte in a warning");
    }
  }
  QuanLyGiai* const giaiChinh = cacGiai->front().giai;
  const std::string sau = DauVet(*giaiChinh);
  for (std::size_t i = 0; i < cacGiai->size(); ++i) {
    if (loi[i].has_value() != loi[0].has_value()) Hong("same text accepted once, refused once");
    if (loi[0]) {
      if (loi[i]->dong < 1 || loi[i]->lyDo.empty() || loi[i]->dong != loi[0]->dong ||
          loi[i]->lyDo != loi[0]->lyDo)
        Hong("bad or unstable problem report");
      if (DauVet(*(*cacGiai)[i].giai) != truoc[i]) Hong("refused load changed the tournament");
    } else if (DauVet(*(*cacGiai)[i].giai) != sau) {
      Hong("reload kept data from before");
    }
  }
  // The listing shows every field in use; its own bytes are printable but for the line feeds.
  if (!loi[0]) {
    for (const char c : sau) {
      const auto b = static_cast<unsigned char>(c);
      if ((b < 0x20 && c != '\n' && c != '\t') || b == 0x7F) Hong("control byte in a field");
    }
    KiemTraDieuKhienUnicode(noiDung);
    KiemTraBaoCao(noiDung, rong);
  }

  const std::string manHinh = DanhSach(*giaiChinh, false);
  const std::string tep = DanhSach(*giaiChinh, true);
  if (BoDongDau(manHinh) != BoDongDau(tep)) Hong("console and file listings differ");

  giaiChinh->XuatDanhSachCacDoiBongVaTranDau(rong);
  // Replaces output.TXT before the points table is appended, so the file stays small.
  giaiChinh->GhiDanhSachCacDoiBongVaTranDauVaoFile(rong, rong);
  giaiChinh->ThongKeTheoCanNangTren70kg(rong);
  giaiChinh->TinhDiemChoCacDoiBong(rong, rong);
  std::istringstream tenDoi("\n" + TruongDau(noiDung, 2) + "\n");
  giaiChinh->TiemKiemTheoTenDoiBong(tenDoi, rong, rong);
  std::istringstream tenCauThu("\n" + TruongDau(noiDung, 4) + "\n");
  giaiChinh->TimKiemTheoTenCauThu(tenCauThu, rong, rong);

  // The same bytes as keystrokes; choice 1 there loads the sample left in the folder.
  std::istringstream phim(std::string(noiDung.substr(0, kPhimToiDa)));
  menu(*giaiChinh, phim, rong, rong);
  KiemTraSoLuong(*giaiChinh);
  return 0;
}
