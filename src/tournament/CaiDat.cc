/*
 * Finds, reads and checks the settings text kept beside a tournament file, and words what is wrong
 * with it. Tai works out the path, loads the bytes through the given HeThongTep and hands them to
 * Doc, which cuts them into lines. A line that is neither blank nor a comment goes to a DongCaiDat
 * made for it, which stores the value in the shared CaiDat. The map of keys already given passes
 * from line to line, so a repeat is caught wherever it stands. The first refused line ends the
 * reading and comes back as a LoiDoc, which GhiLoi prints.
 */
#include "tournament/CaiDat.h"

#include <charconv>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/Tep.h"
#include "records/KiemTraGiaiDau.h"
#include "text/HienThi.h"
#include "text/Utf8.h"
#include "text/VoHinh.h"
#include "tournament/ChanDoanMoTep.h"
#include "tournament/TomTat.h"
#include "tournament/XepHang.h"

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
// Shown when a key is unknown. It must be kept in step with the key tests in DongCaiDat::Doc: a
// new key has to be added in both places.
constexpr std::string_view kCacKhoa =
    "cac khoa (viet khong dau): ten giai, du lieu ca nhan, xep hang, bang <ten bang>, tru diem";

bool LaTrong(char c) { return c == ' ' || c == '\t'; }

std::string_view CatTrong(std::string_view s) {
  while (!s.empty() && LaTrong(s.front())) s.remove_prefix(1);
  while (!s.empty() && LaTrong(s.back())) s.remove_suffix(1);
  return s;
}

// `s` trimmed, each run of blanks inside it one space.
std::string GonTrong(std::string_view s) {
  std::string ra;
  // CatTrong has removed the leading blanks, so the first character is not blank and `ra` is no
  // longer empty when ra.back() is read below. "  tru \t diem " gives "tru diem".
  for (const char c : CatTrong(s)) {
    if (!LaTrong(c)) {
      ra += c;
    } else if (ra.back() != ' ') {
      ra += ' ';
    }
  }
  return ra;
}

// Changes ASCII letters only. The bytes of a multi-byte UTF-8 character lie outside A to Z and
// pass through, so the length stays the same and an offset into the result also fits the original
// text.
std::string ChuThuong(std::string s) {
  for (char& c : s) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return s;
}

// The first character of `dong` that has no place in a settings line: bytes that are not UTF-8,
// or a control character other than the tab. Empty when there is none.
std::string_view TimKyTuSai(std::string_view dong, bool* khongPhaiUtf8) {
  for (std::size_t i = 0; i < dong.size();) {
    char32_t kyTu = 0;
    const std::size_t n = utf8::GiaiMa(dong, i, &kyTu);
    if (n == 0) {
      *khongPhaiUtf8 = true;
      // One byte, not an empty view: the caller takes an empty result to mean that the line is
      // good.
      return dong.substr(i, 1);
    }
    // The test against 0x80 must come before the cast to char. Without it a larger code point
    // would lose its high bits: U+0110, the letter D with stroke, would be tested as byte 0x10.
    if ((kyTu < 0x80 && utf8::LaByteDieuKhien(static_cast<char>(kyTu)) && kyTu != '\t') ||
        utf8::LaDieuKhien(kyTu)) {
      *khongPhaiUtf8 = false;
      return dong.substr(i, n);
    }
    i += n;
  }
  return {};
}

// The teams of a group, '#' between them, each trimmed; false when one is empty.
bool TachDoi(std::string_view giaTri, std::vector<std::string>* doi) {
  // With no '#' left, substr(0, npos) takes the whole rest as the last team. A closing '#' leaves
  // an empty rest, so "10A1#" is refused on the second round, with "10A1" already in `doi`.
  while (true) {
    const std::size_t thang = giaTri.find('#');
    const std::string_view ten = CatTrong(giaTri.substr(0, thang));
    if (ten.empty()) return false;
    doi->emplace_back(ten);
    if (thang == std::string_view::npos) return true;
    giaTri.remove_prefix(thang + 1);
  }
}

// A whole number above 0 that fits 32 bits, digits only once trimmed.
std::optional<std::int32_t> DocSoDuong(std::string_view chu) {
  chu = CatTrong(chu);
  std::int32_t so = 0;
  // from_chars takes a minus sign but no plus sign or blank, hence the test of the first
  // character. `het` must reach the end, which refuses "3x", and 2147483648 fails through `loi` as
  // out of range. chu.empty() is tested before chu[0] is read.
  const auto [het, loi] = std::from_chars(chu.data(), chu.data() + chu.size(), so);
  if (chu.empty() || chu[0] < '0' || chu[0] > '9' || loi != std::errc() ||
      het != chu.data() + chu.size() || so <= 0) {
    return std::nullopt;
  }
  return so;
}

// The value of a key that takes one of `chon` (its words in any case, blanks collapsed): its
// place in `chon`, or none.
std::optional<std::size_t> TimTrongDanhSach(std::string_view giaTri, const std::string_view* chon,
                                            std::size_t soChon) {
  // Only the given value is normalised, so the words in `chon` must themselves be lower case with
  // single blanks. "Hieu  So" finds "hieu so".
  const std::string gon = ChuThuong(GonTrong(giaTri));
  for (std::size_t i = 0; i < soChon; ++i) {
    if (gon == chon[i]) return i;
  }
  return std::nullopt;
}

std::string LietKe(const std::string_view* chon, std::size_t soChon) {
  std::string ra = "chon mot trong:";
  for (std::size_t i = 0; i < soChon; ++i) (ra += i == 0 ? " " : ", ") += chon[i];
  return ra;
}

// Arrays, not vectors: nothing may be allocated before main() can say it ran out of memory.
constexpr std::string_view kDuLieuCaNhan[] = {"an", "hien"};
// In the order of xephang::ThuTu: gd, gd-h2h, h2h.
constexpr std::string_view kXepHang[] = {"hieu so", "hieu so roi doi dau", "doi dau"};

// The keys given so far that may be given once (lower case), each with its line.
using KhoaDaCo = std::map<std::string, std::int64_t, std::less<>>;

// One settings line, number `dong`, read into `caiDat`.
class DongCaiDat {
 public:
  DongCaiDat(CaiDat* caiDat, std::int64_t dong) : caiDat_(caiDat), dong_(dong) {}

  // Reads `chuDong` (neither blank nor a comment), its key before the first ':' and its value
  // after it, trimmed: nothing, or what is wrong with it.
  std::optional<LoiDoc> Doc(std::string_view chuDong, KhoaDaCo* daCo) {
    // The first ':' ends the key and later ones belong to the value: "ten giai: Cup: 2" gives the
    // value "Cup: 2".
    const std::size_t haiCham = chuDong.find(':');
    if (haiCham == std::string_view::npos) {
      return LoiDoc::TaiDong(dong_, "dong cai dat", "thieu dau : giua khoa va gia tri", chuDong,
                             "moi dong co dang \"khoa: gia tri\", vi du \"ten giai: Giai bong da "
                             "khoi 10\"");
    }
    const std::string khoaGoc = GonTrong(chuDong.substr(0, haiCham));
    const std::string khoa = ChuThuong(khoaGoc);
    const std::string_view giaTri = CatTrong(chuDong.substr(haiCham + 1));
    // GonTrong leaves no blank at the end, so a key that starts with "bang " has a group name
    // after it, while "bang" alone is a group without one and is refused below.
    const bool laBang = khoa == "bang" || khoa.compare(0, 5, "bang ") == 0;
    if (khoa != "ten giai" && khoa != "du lieu ca nhan" && khoa != "xep hang" &&
        khoa != "tru diem" && !laBang) {
      return LoiDoc::TaiDong(dong_, "dong cai dat", "khong co khoa nay", khoaGoc, kCacKhoa);
    }
    // Must be set before the first call of TenKhoa or GiaTriSai, which name the key from this
    // field.
    khoaGoc_ = khoaGoc;
    if (khoa == "bang") {
      return LoiDoc::TaiDong(dong_, TenKhoa(), "thieu ten bang", chuDong,
                             "vi du \"bang A: 10A1#10A2#10A3\"");
    }
    if (giaTri.empty()) return LoiDoc::TaiDong(dong_, TenKhoa(), "thieu gia tri", chuDong, "");
    if (khoa != "tru diem") {
      // emplace leaves an existing entry alone and returns it, so truoc->second is the line of the
      // first use. The key is in lower case and includes the group name: "bang A" and "Bang  a"
      // clash, while "bang A" and "bang B" do not.
      const auto [truoc, moi] = daCo->emplace(khoa, dong_);
      if (!moi) {
        return LoiDoc::TaiDong(
            dong_, TenKhoa(),
            "da co o dong " + std::to_string(truoc->second) + ", chi duoc ghi mot lan", chuDong,
            "");
      }
    }
    if (khoa == "ten giai") {
      // Stricter than the check made on the whole line: a tab inside the value passes there but is
      // refused in a name.
      if (const auto loi = CaiDat::LoiTenGiai(giaTri)) {
        return LoiDoc::TaiDong(dong_, TenKhoa(), *loi, giaTri, "");
      }
      caiDat_->tenGiai = std::string(giaTri);
    } else if (khoa == "du lieu ca nhan") {
      const auto chon = TimTrongDanhSach(giaTri, kDuLieuCaNhan, std::size(kDuLieuCaNhan));
      if (!chon) return GiaTriSai(giaTri, LietKe(kDuLieuCaNhan, std::size(kDuLieuCaNhan)));
      // The place in the array is used as the enumerator's value: "an" is 0, kAn, and "hien" is 1,
      // kHien. Reordering either one alone would swap their meaning.
      caiDat_->duLieuCaNhan = static_cast<CaiDat::DuLieuCaNhan>(*chon);
    } else if (khoa == "xep hang") {
      const auto chon = TimTrongDanhSach(giaTri, kXepHang, std::size(kXepHang));
      if (!chon) return GiaTriSai(giaTri, LietKe(kXepHang, std::size(kXepHang)));
      caiDat_->luat.thuTu = static_cast<xephang::ThuTu>(*chon);
    } else if (khoa == "tru diem") {
      return DocTruDiem(giaTri);
    } else {
      // Taken from the key as written, so the name keeps its case: "BANG A1" gives "A1". The 5
      // skips "bang " with its single blank.
      LuatGiai::Bang bang{khoaGoc.substr(5), {}, dong_};
      if (!TachDoi(giaTri, &bang.doi)) {
        return LoiDoc::TaiDong(dong_, TenKhoa(), "co ten doi rong", giaTri,
                               "cac doi cach nhau bang dau #, vi du \"10A1#10A2#10A3\"");
      }
      caiDat_->luat.bang.push_back(std::move(bang));
    }
    return std::nullopt;
  }

 private:
  // The key as a refusal names it; made only for one, as most lines have none.
  std::string TenKhoa() const { return "khoa \"" + hienthi::GiaTri(khoaGoc_) + '"'; }

  LoiDoc GiaTriSai(std::string_view giaTri, const std::string& chon) {
    return LoiDoc::TaiDong(dong_, TenKhoa(), "gia tri khong hop le", giaTri, chon);
  }

  std::optional<LoiDoc> DocTruDiem(std::string_view giaTri) {
    constexpr std::string_view kDang = "dang \"doi#so diem#ly do\", vi du \"10A1#3#bo cuoc\"";
    const std::size_t thang1 = giaTri.find('#');
    // When the first '#' is missing, npos is carried over, so the one test below covers both
    // missing separators. The message then counts 0 or 1 found out of 2.
    const std::size_t thang2 =
        thang1 == std::string_view::npos ? thang1 : giaTri.find('#', thang1 + 1);
    if (thang2 == std::string_view::npos) {
      return LoiDoc::TaiDong(dong_, TenKhoa(),
                             LoiDoc::ThieuPhanCach(thang1 == std::string_view::npos ? 0 : 1, 2),
                             giaTri, kDang);
    }
    const std::string_view doi = CatTrong(giaTri.substr(0, thang1));
    // In "10A1#3#bo cuoc" the separators are at 4 and 6, so this takes 6 - 4 - 1 = 1 character
    // from place 5: "3".
    const std::string_view so = giaTri.substr(thang1 + 1, thang2 - thang1 - 1);
    // The reason runs to the line's end and may hold a '#' of its own.
    const std::string_view lyDo = CatTrong(giaTri.substr(thang2 + 1));
    if (doi.empty()) return LoiDoc::TaiDong(dong_, TenKhoa(), "ten doi rong", giaTri, kDang);
    const std::optional<std::int32_t> diem = DocSoDuong(so);
    if (!diem) {
      return LoiDoc::TaiDong(dong_, TenKhoa(), "so diem phai la so nguyen lon hon 0", CatTrong(so),
                             kDang);
    }
    if (lyDo.empty()) return LoiDoc::TaiDong(dong_, TenKhoa(), "thieu ly do", giaTri, kDang);
    caiDat_->luat.truDiem.push_back({std::string(doi), *diem, std::string(lyDo), dong_});
    return std::nullopt;
  }

  CaiDat* caiDat_;
  std::int64_t dong_;
  std::string khoaGoc_;  // the key as written, blanks collapsed
};

}  // namespace

std::optional<LoiDoc> CaiDat::Doc(std::string_view noiDung, CaiDat* caiDat) {
  *caiDat = CaiDat{};
  if (auto loi = KiemTraGiaiDau::BangMaSai(noiDung)) return loi;
  // Left in place, the mark would become part of the first line: its key would match none of the
  // known ones, and a '#' there would not start a comment.
  if (noiDung.substr(0, kBom.size()) == kBom) noiDung.remove_prefix(kBom.size());
  KhoaDaCo daCo;
  std::int64_t soDong = 0;
  while (!noiDung.empty()) {
    ++soDong;
    const std::size_t xuong = noiDung.find('\n');
    std::string_view chuDong = noiDung.substr(0, xuong);
    // The last line may lack a line end. After a final '\n' nothing is left, so no extra empty
    // line is counted.
    noiDung.remove_prefix(xuong == std::string_view::npos ? noiDung.size() : xuong + 1);
    // CatTrong strips only spaces and tabs, so the CR of a CR LF would otherwise be left in the
    // line.
    if (!chuDong.empty() && chuDong.back() == '\r') chuDong.remove_suffix(1);
    bool khongPhaiUtf8 = false;
    // Runs before comments are skipped, so a bad byte in a comment refuses the file too.
    const std::string_view sai = TimKyTuSai(chuDong, &khongPhaiUtf8);
    if (!sai.empty()) {
      return khongPhaiUtf8
                 ? LoiDoc::TaiDong(soDong, "dong cai dat", "khong phai UTF-8", chuDong,
                                   "luu lai file o dang UTF-8")
                 : LoiDoc::TaiDong(soDong, "dong cai dat", LoiDoc::KyTuDieuKhien(sai), chuDong, "");
    }
    const std::string_view gon = CatTrong(chuDong);
    if (gon.empty() || gon[0] == '#') continue;
    if (auto loi = DongCaiDat(caiDat, soDong).Doc(chuDong, &daCo)) return loi;
  }
  return std::nullopt;
}

// Its title line, the BOM before it and the start of the line after: all in what is read.
static_assert(tomtat::kDauTep.size() + 4 * CaiDat::kTenGiaiToiDa + 1 + 100 <=
                  tomtat::kSoByteNhanDien,
              "a chat text with the longest name is recognised");

std::optional<std::string> CaiDat::LoiTenGiai(std::string_view ten) {
  std::size_t soKyTu = 0;
  // `soKyTu` goes up once per decoded code point while `i` moves by its bytes, so the limit counts
  // characters: 200 two-byte letters take 400 bytes and still fit.
  for (std::size_t i = 0; i < ten.size(); ++soKyTu) {
    char32_t kyTu = 0;
    const std::size_t n = utf8::GiaiMa(ten, i, &kyTu);
    if (n == 0) return "khong phai UTF-8";
    if ((kyTu < 0x80 && utf8::LaByteDieuKhien(static_cast<char>(kyTu))) ||
        utf8::LaDieuKhien(kyTu)) {
      return LoiDoc::KyTuDieuKhien(ten.substr(i, n));
    }
    if (kyTu == 0x2028 || kyTu == 0x2029)
      return "co ky tu xuong dong <" + hienthi::MaSo(kyTu) + ">";
    if (vohinh::LaVoHinh(kyTu)) return LoiDoc::KyTuVoHinh(kyTu);
    i += n;
  }
  // Tested last, so a name that is too long and also holds a bad character is refused for the
  // character.
  if (soKyTu > kTenGiaiToiDa) {
    return "dai " + std::to_string(soKyTu) + " ky tu, toi da " + std::to_string(kTenGiaiToiDa);
  }
  return std::nullopt;
}

std::string CaiDat::DuongDan(std::string_view duongDanGiai) {
  // Cuts the file's name off the end and keeps the folder with its separator: "giai/a.txt" gives
  // "giai/CaiDat.txt", and a bare "a.txt" gives "CaiDat.txt".
  std::string duongDan(
      duongDanGiai.substr(0, duongDanGiai.size() - TenTrongThuMuc(duongDanGiai).size()));
  duongDan += kTenTep;
  return duongDan;
}

bool CaiDat::LaTepCaiDat(std::string_view duongDan) {
  return ChuThuong(std::string(TenTrongThuMuc(duongDan))) == ChuThuong(std::string(kTenTep));
}

CaiDat::KetQuaTai CaiDat::Tai(HeThongTep& heThong, std::string_view duongDanGiai) {
  KetQuaTai ketQua;
  ketQua.duongDan = DuongDan(duongDanGiai);
  NoiDungTep noiDung;
  switch (DocCaTep(heThong, ketQua.duongDan, kKichThuocToiDa, &noiDung)) {
    case KetQuaDoc::kDaDoc:
      break;
    case KetQuaDoc::kQuaLon:
      ketQua.trangThai = KetQuaTai::TrangThai::kQuaLon;
      return ketQua;
    case KetQuaDoc::kKhongMoDuoc:
      // Opening fails both for a missing file and for one that is there but cannot be opened. Only
      // the first is normal: `ketQua` goes back as it was made, with kKhongCo and the default
      // settings.
      if (heThong.XemLoai(ketQua.duongDan) == LoaiDuongDan::kKhongCo) return ketQua;
      ketQua.trangThai = KetQuaTai::TrangThai::kKhongMoDuoc;
      {
        // Named as a tournament file that cannot be opened is: a folder, a FIFO, a broken link.
        std::ostringstream chanDoan;
        chandoanmotep::Ghi(heThong, ketQua.duongDan, chanDoan);
        ketQua.chanDoan = chanDoan.str();
      }
      return ketQua;
  }
  ketQua.loi = Doc(noiDung.Xem(), &ketQua.caiDat);
  if (ketQua.loi) {
    // Doc stores values as it goes, so the lines before the refused one have already changed
    // `caiDat`. Resetting it keeps half-read settings from being used.
    ketQua.caiDat = CaiDat{};
    ketQua.trangThai = KetQuaTai::TrangThai::kLoi;
  } else {
    ketQua.trangThai = KetQuaTai::TrangThai::kDaDoc;
  }
  return ketQua;
}

bool CaiDat::GhiLoi(const KetQuaTai& ketQua, std::ostream& ra) {
  const std::string ten = hienthi::DuongDan(ketQua.duongDan);
  switch (ketQua.trangThai) {
    case KetQuaTai::TrangThai::kKhongCo:
    case KetQuaTai::TrangThai::kDaDoc:
      return false;
    case KetQuaTai::TrangThai::kKhongMoDuoc:
      // `chanDoan` already consists of whole lines, so no line end is added after it.
      ra << "Mo file " << ten << " khong thanh cong\n" << ketQua.chanDoan;
      return true;
    case KetQuaTai::TrangThai::kQuaLon:
      ra << "Doc file " << ten << " khong thanh cong: dong 1: file lon hon "
         << (kKichThuocToiDa >> 20) << " MiB\n";
      return true;
    case KetQuaTai::TrangThai::kLoi:
      break;
  }
  // Reached only for kLoi, which Tai sets only when `loi` holds a value. A KetQuaTai built
  // elsewhere must keep that pairing, or the dereference is undefined.
  GhiDongLoi(ketQua.duongDan, *ketQua.loi, ra);
  return true;
}

void CaiDat::GhiDongLoi(std::string_view duongDan, const LoiDoc& loi, std::ostream& ra) {
  ra << "Doc file " << hienthi::DuongDan(duongDan) << " khong thanh cong: dong " << loi.dong << ": "
     << loi.lyDo << '\n';
}
