#include "text/KhacBietTen.h"

#include <algorithm>
#include <array>
#include <functional>
#include <unordered_set>

#include "text/ChuGiong.h"
#include "text/ChuanHoaDuLieu.h"
#include "text/HienThi.h"
#include "text/SoSanhTen.h"
#include "text/Utf8.h"
#include "text/VoHinh.h"

namespace {

using utf8::LaCachHoacTab;

// A byte that is not UTF-8 is a letter of its own, unlike any character.
constexpr char32_t kByteLe = 0x110000;

char32_t KhoaCua(char32_t thuong) { return thuong == U'\u0111' ? U'd' : thuong; }

bool LaDauThanh(char32_t dau) {
  // Grave, acute, tilde, hook above, dot below.
  return dau == 0x0300 || dau == 0x0301 || dau == 0x0303 || dau == 0x0309 || dau == 0x0323;
}

// The vowel pairs whose tone mark is placed in two ways: oa, oe, uy.
bool LaCapNguyenAm(char32_t a, char32_t b) {
  return (a == U'o' && (b == U'a' || b == U'e')) || (a == U'u' && b == U'y');
}

char32_t ChuThuongAscii(unsigned char b) { return b >= 'A' && b <= 'Z' ? b - 'A' + 'a' : b; }

// The Latin letter that `kyTu`, a letter of the name `ten`, stands for when it is a look-alike
// there (chugiong): an eth after no letter of its word (`khoaTruoc`, the key before it, is 0 at
// a word's start), a Cyrillic or Greek letter in a name that holds a Latin letter; 0 otherwise.
// `coLatin` keeps whether `ten` holds one (-1 until asked): only a look-alike asks, so a name
// without one costs a look-up of each letter beyond ASCII, and nothing more.
char32_t ChuThay(char32_t kyTu, char32_t khoaTruoc, std::string_view ten, int* coLatin) {
  const char32_t latin = chugiong::ChuLatinCua(kyTu);
  if (latin == 0) return 0;
  if (chugiong::LaEth(kyTu)) return chugiong::LaChu(khoaTruoc) ? 0 : latin;
  if (*coLatin < 0) *coLatin = chugiong::CoChuLatin(ten) ? 1 : 0;
  return *coLatin == 1 ? latin : 0;
}

std::size_t Bam(std::u32string_view khoa) { return std::hash<std::u32string_view>{}(khoa); }

// The keys of a name's letters one at a time, as KhacBietTen's constructor makes them, read in
// place: enough to turn away most names after a letter or two, with nothing allocated.
class DocKhoa {
 public:
  explicit DocKhoa(std::string_view ten) : ten_(ten) {}

  // Moves to the next key; false at the end of the name.
  bool Tiep();
  char32_t Khoa() const { return khoa_; }
  // Whether the current key begins a word.
  bool DauTu() const { return dauTu_; }
  // Whether Tiep stopped at more than KhacBietTen::kDauToiDa marks in a row.
  bool QuaDai() const { return quaDai_; }
  // Moves past the rest of the current word to the first key of the next word that may begin
  // with `muon`: a word that begins with another ASCII letter is passed over too. False at the
  // end. Reads only for spaces, so it costs less than Tiep.
  bool SangTu(char32_t muon);

 private:
  std::string_view ten_;
  std::size_t i_ = 0;
  std::u32string phanTach_;  // the decomposition being read, from j_
  std::size_t j_ = 0;
  bool sauKhoang_ = true;
  char32_t khoa_ = 0;
  bool dauTu_ = false;
  std::size_t soDau_ = 0;  // marks in a row, as typed
  bool quaDai_ = false;
  int coLatin_ = -1;  // for ChuThay
};

bool DocKhoa::Tiep() {
  for (;;) {
    if (j_ < phanTach_.size()) {
      const char32_t c = phanTach_[j_++];
      if (sosanh::LaDauKetHop(c)) continue;
      const char32_t latin = ChuThay(c, sauKhoang_ ? 0 : khoa_, ten_, &coLatin_);
      khoa_ = KhoaCua(sosanh::ChuThuongCua(latin != 0 ? latin : c));
      break;
    }
    if (i_ >= ten_.size()) return false;
    const auto b = static_cast<unsigned char>(ten_[i_]);
    const std::size_t soDau = soDau_;
    soDau_ = 0;
    if (b < 0x80) {
      ++i_;
      if (LaCachHoacTab(static_cast<char>(b))) {
        sauKhoang_ = true;
        continue;
      }
      khoa_ = ChuThuongAscii(b);
      break;
    }
    char32_t c;
    const std::size_t soByte = utf8::GiaiMa(ten_, i_, &c);
    if (soByte == 0) {
      ++i_;
      khoa_ = kByteLe + b;
      break;
    }
    i_ += soByte;
    // A Vietnamese letter by a look-up; other characters the plain way.
    if (const char32_t chu = sosanh::ChuLatinKhongDau(c)) {
      // Of these, only an eth may stand for another letter.
      const char32_t latin =
          chu == 0xF0 ? ChuThay(c, sauKhoang_ ? 0 : khoa_, ten_, &coLatin_) : char32_t{0};
      khoa_ = KhoaCua(latin != 0 ? sosanh::ChuLatinKhongDau(latin) : chu);
      break;
    }
    if (sosanh::LaDauCachUnicode(c)) {
      sauKhoang_ = true;
    } else if (sosanh::LaKyTuAn(c)) {
    } else if (sosanh::LaDauKetHop(c)) {
      soDau_ = soDau + 1;
      if (soDau_ > KhacBietTen::kDauToiDa) {
        quaDai_ = true;
        return false;
      }
    } else {
      phanTach_.clear();
      j_ = 0;
      sosanh::ThemPhanTach(c, &phanTach_);
    }
  }
  dauTu_ = sauKhoang_;
  sauKhoang_ = false;
  return true;
}

// The first bytes of the UTF-8 forms of the spaces beyond ASCII: a byte that is none of them
// starts no space, and is passed over without decoding.
const std::array<bool, 256>& DauKhoangTrang() {
  static const std::array<bool, 256> dau = [] {
    std::array<bool, 256> ra{};
    // The code points of two, three and four bytes that each first byte starts.
    for (char32_t b = 0xC2; b <= 0xF4; ++b) {
      const char32_t tu = b < 0xE0   ? (b - 0xC0) << 6
                          : b < 0xF0 ? (b - 0xE0) << 12
                                     : (b - 0xF0) << 18;
      const char32_t so = b < 0xE0 ? 1u << 6 : b < 0xF0 ? 1u << 12 : 1u << 18;
      ra[b] = sosanh::CoDauCachUnicodeTrong(tu, tu + so - 1);
    }
    return ra;
  }();
  return dau;
}

bool DocKhoa::SangTu(char32_t muon) {
  j_ = phanTach_.size();
  soDau_ = 0;
  const std::array<bool, 256>& dauKhoang = DauKhoangTrang();
  bool sauKhoang = false;
  while (i_ < ten_.size()) {
    const auto b = static_cast<unsigned char>(ten_[i_]);
    if (b < 0x80) {
      if (LaCachHoacTab(static_cast<char>(b))) {
        sauKhoang = true;
      } else if (sauKhoang && ChuThuongAscii(b) == muon) {
        break;
      } else {
        sauKhoang = false;
      }
      ++i_;
      continue;
    }
    // A word that begins beyond ASCII is for Tiep to read.
    if (sauKhoang) break;
    if (!dauKhoang[b]) {
      ++i_;
      continue;
    }
    char32_t c;
    const std::size_t soByte = utf8::GiaiMa(ten_, i_, &c);
    i_ += soByte == 0 ? 1 : soByte;
    sauKhoang = soByte != 0 && sosanh::ChuLatinKhongDau(c) == 0 && sosanh::LaDauCachUnicode(c);
  }
  sauKhoang_ = true;
  return Tiep();
}

}  // namespace

KhacBietTen::KhacBietTen(std::string_view ten) : ten_(ten) {
  // Letters and marks in a row counted as DocKhoa reads them, before anything is taken apart: a
  // name of too many is near no other, and costs only the look that finds so.
  std::size_t soChu = 0;
  std::size_t soDau = 0;
  for (std::size_t i = 0; i < ten.size() && !quaDai_;) {
    char32_t kyTu = static_cast<unsigned char>(ten[i]);
    const std::size_t soByte = kyTu < 0x80 ? 1 : utf8::GiaiMa(ten, i, &kyTu);
    i += soByte == 0 ? 1 : soByte;
    const bool laDau = soByte > 1 && !sosanh::LaKyTuAn(kyTu) && sosanh::LaDauKetHop(kyTu);
    soDau = laDau ? soDau + 1 : 0;
    const bool laChu = soByte == 0 || (kyTu < 0x80 ? !LaCachHoacTab(static_cast<char>(kyTu))
                                                   : !laDau && !sosanh::LaKyTuAn(kyTu) &&
                                                         !sosanh::LaDauCachUnicode(kyTu));
    if (laChu) ++soChu;
    quaDai_ = soChu > kChuToiDa || soDau > kDauToiDa;
  }
  if (quaDai_) return;
  // A word takes a space: one allocation each, whatever the name.
  donVi_.reserve(soChu);
  khoa_.reserve(soChu);
  const auto soKhoang = static_cast<std::size_t>(
      std::count_if(ten.begin(), ten.end(), [](char c) { return LaCachHoacTab(c); }));
  tu_.reserve(std::min(soKhoang, kChuToiDa) + 1);
  khoangTrang_.reserve(soKhoang);
  std::u32string phanTach;
  phanTach.reserve(ten.size());
  if (sosanh::PhanTach(ten, &phanTach)) {
    for (const char32_t c : phanTach) Them(c);
  } else {
    // Each character where it is, each stray byte alone.
    for (std::size_t i = 0; i < ten.size();) {
      char32_t kyTu;
      const std::size_t soByte = utf8::GiaiMa(ten, i, &kyTu);
      if (soByte == 0) {
        Them(kByteLe + static_cast<unsigned char>(ten[i]));
        ++i;
        continue;
      }
      phanTach.clear();
      sosanh::ThemPhanTach(kyTu, &phanTach);
      for (const char32_t c : phanTach) Them(c);
      i += soByte;
    }
  }
  bamKhoa_ = Bam(khoa_);
  for (Tu& tu : tu_) tu.bam = Bam(std::u32string_view(khoa_).substr(tu.dau, tu.cuoi - tu.dau));
}

void KhacBietTen::Them(char32_t kyTu) {
  const auto truoc = static_cast<std::uint32_t>(donVi_.size());
  // ASCII other than the space and the tab is a letter of its own, and needs no table.
  const bool laAscii = kyTu < 0x80 && kyTu != ' ' && kyTu != '\t';
  char32_t giong = 0;
  if (!laAscii && kyTu < kByteLe) {
    if (kyTu == '\t' || sosanh::LaDauCachUnicode(kyTu)) {
      khoangTrang_.emplace_back(truoc, kyTu);
      tuMoi_ = true;
      return;
    }
    if (sosanh::LaKyTuAn(kyTu)) {
      kyTuAn_.emplace_back(truoc, kyTu);
      return;
    }
    if (sosanh::LaDauKetHop(kyTu)) {
      if (donVi_.empty()) {
        dauTruoc_ += kyTu;
      } else {
        dau_ += kyTu;
        ++donVi_.back().soDau;
      }
      return;
    }
    const char32_t khoaTruoc = tuMoi_ || donVi_.empty() ? 0 : donVi_.back().khoa;
    if (const char32_t latin = ChuThay(kyTu, khoaTruoc, ten_, &coLatin_)) {
      giong = kyTu;
      kyTu = latin;
    }
  }
  const char32_t thuong = laAscii          ? sosanh::ChuLatinKhongDau(kyTu)
                          : kyTu < kByteLe ? sosanh::ChuThuongCua(kyTu)
                                           : kyTu;
  if (tuMoi_) tu_.push_back(Tu{truoc, truoc, 0});
  tuMoi_ = false;
  ++tu_.back().cuoi;
  donVi_.push_back(DonVi{KhoaCua(thuong), thuong, giong, thuong != kyTu,
                         static_cast<std::uint32_t>(dau_.size()), 0});
  khoa_ += KhoaCua(thuong);
}

bool KhacBietTen::DoiViTriDauThanh(std::uint32_t i, const KhacBietTen& khac,
                                   std::uint32_t j) const {
  if (!LaCapNguyenAm(donVi_[i].khoa, donVi_[i + 1].khoa)) return false;
  const std::u32string_view a0 = Dau(donVi_[i]), a1 = Dau(donVi_[i + 1]);
  const std::u32string_view b0 = khac.Dau(khac.donVi_[j]), b1 = khac.Dau(khac.donVi_[j + 1]);
  const auto motDauThanh = [](std::u32string_view dau) {
    return dau.size() == 1 && LaDauThanh(dau[0]);
  };
  return (a1.empty() && b0.empty() && a0 == b1 && motDauThanh(a0)) ||
         (a0.empty() && b1.empty() && a1 == b0 && motDauThanh(a1));
}

KhacBietTen::KhacBiet KhacBietTen::SoChu(std::uint32_t i, const KhacBietTen& khac, std::uint32_t j,
                                         std::uint32_t n) const {
  KhacBiet khacBiet = 0;
  for (std::uint32_t k = 0; k < n; ++k) {
    const DonVi& a = donVi_[i + k];
    const DonVi& b = khac.donVi_[j + k];
    if (a.hoa != b.hoa) khacBiet |= kChuHoa;
    if (a.thuong != b.thuong) khacBiet |= kDau;  // đ and d, whose keys are equal
    // The same look-alike in the other case is a difference of case only.
    if (a.giong != b.giong && sosanh::ChuThuongCua(a.giong) != sosanh::ChuThuongCua(b.giong)) {
      khacBiet |= kChuGiong;
    }
  }
  for (std::uint32_t k = 0; k < n; ++k) {
    if (Dau(donVi_[i + k]) == khac.Dau(khac.donVi_[j + k])) continue;
    if (k + 1 < n && DoiViTriDauThanh(i + k, khac, j + k)) {
      khacBiet |= kViTriDauThanh;
      ++k;
    } else {
      khacBiet |= kDau;
    }
  }
  return khacBiet;
}

std::optional<KhacBietTen::KhacBiet> KhacBietTen::SoVoi(const KhacBietTen& khac) const {
  if (ten_ == khac.ten_) return 0;
  if (khoa_.empty() || QuaDai() || khac.QuaDai()) return std::nullopt;
  if (bamKhoa_ == khac.bamKhoa_ && khoa_ == khac.khoa_) {
    KhacBiet khacBiet = SoChu(0, khac, 0, static_cast<std::uint32_t>(donVi_.size()));
    if (dauTruoc_ != khac.dauTruoc_) khacBiet |= kDau;
    if (kyTuAn_ != khac.kyTuAn_) khacBiet |= kKyTuAn;
    if (khoangTrang_ != khac.khoangTrang_) khacBiet |= kKhoangTrang;
    // Equal as the searches compare names, yet not the same bytes.
    return khacBiet == 0 ? kDangUnicode : khacBiet;
  }
  // Fewer words, each a word of `khac`, in order; the first that fits is taken.
  if (tu_.size() >= khac.tu_.size()) return std::nullopt;
  const std::u32string_view khoa(khoa_);
  const std::u32string_view khoaKhac(khac.khoa_);
  KhacBiet khacBiet = kMotPhan;
  std::size_t j = 0;
  for (const Tu& tu : khac.tu_) {
    if (j == tu_.size()) break;
    const Tu& can = tu_[j];
    const std::uint32_t dai = can.cuoi - can.dau;
    if (tu.bam != can.bam || tu.cuoi - tu.dau != dai ||
        khoa.substr(can.dau, dai) != khoaKhac.substr(tu.dau, dai)) {
      continue;
    }
    khacBiet |= SoChu(can.dau, khac, tu.dau, dai);
    ++j;
  }
  if (j < tu_.size()) return std::nullopt;
  return khacBiet;
}

bool KhacBietTen::CoTheGan(std::string_view khac) const {
  // Most names are another name from their first letter, when it is plain ASCII.
  const auto dau = khac.empty() ? 0x80 : static_cast<unsigned char>(khac[0]);
  const bool khacNgayDau = dau < 0x80 && !LaCachHoacTab(static_cast<char>(dau)) &&
                           ChuThuongAscii(static_cast<unsigned char>(dau)) != khoa_[0];
  if (!khacNgayDau) {
    DocKhoa doc(khac);
    std::size_t k = 0;
    bool con;
    while ((con = doc.Tiep()) && k < khoa_.size() && doc.Khoa() == khoa_[k]) ++k;
    if (doc.QuaDai()) return false;
    if (!con && k == khoa_.size()) return true;
  }
  // Each of this name's words a whole word of `khac`, in order.
  DocKhoa doc(khac);
  std::size_t j = 0;
  bool con = doc.Tiep();
  while (con && j < tu_.size()) {
    const Tu& tu = tu_[j];
    std::uint32_t k = tu.dau;
    bool hetTu = false;
    while (k < tu.cuoi && doc.Khoa() == khoa_[k]) {
      ++k;
      con = doc.Tiep();
      if (!con || doc.DauTu()) {
        hetTu = true;
        break;
      }
    }
    if (hetTu) {
      if (k == tu.cuoi) ++j;
      continue;
    }
    con = doc.SangTu(khoa_[tu_[j].dau]);
  }
  return j == tu_.size() && !doc.QuaDai();
}

std::optional<KhacBietTen::KhacBiet> KhacBietTen::SoVoi(std::string_view khac) const {
  if (ten_ == khac) return 0;
  if (khoa_.empty() || QuaDai() || !CoTheGan(khac)) return std::nullopt;
  return SoVoi(KhacBietTen(khac));
}

std::optional<KhacBietTen::GanNhat> KhacBietTen::TimTrong(
    const std::vector<KhacBietTen>& ungVien) const {
  std::optional<GanNhat> ganNhat;
  for (std::size_t thu = 0; thu < ungVien.size(); ++thu) {
    const std::optional<KhacBiet> khacBiet = SoVoi(ungVien[thu]);
    if (khacBiet && (!ganNhat || *khacBiet < ganNhat->khacBiet)) ganNhat = GanNhat{thu, *khacBiet};
  }
  return ganNhat;
}

char32_t KhacBietTen::ChuGiongDau() const {
  for (const DonVi& donVi : donVi_) {
    if (donVi.giong != 0) return donVi.giong;
  }
  return 0;
}

std::string KhacBietTen::KyTuAn(bool an, bool khoangTrang) const {
  // A set, not a string searched: a crafted name may hold thousands of distinct ones.
  std::unordered_set<char32_t> daCo;
  std::string ra;
  for (std::size_t i = 0; i < ten_.size();) {
    char32_t kyTu;
    const std::size_t soByte = utf8::GiaiMa(ten_, i, &kyTu);
    i += soByte == 0 ? 1 : soByte;
    if (soByte == 0) continue;
    // The no-break spaces count among the spaces when names are compared, and are named as
    // characters no one sees, as everywhere else.
    if (((an && sosanh::LaKyTuAn(kyTu)) || (khoangTrang && vohinh::LaKhoangTrangKhongNgat(kyTu))) &&
        daCo.insert(kyTu).second) {
      ((ra += '<') += hienthi::MaSo(kyTu)) += '>';
    }
  }
  return ra;
}

std::string KhacBietTen::MoTa(const KhacBietTen& khac, KhacBiet khacBiet) const {
  if (khacBiet == kDangUnicode) return "khac dang Unicode";
  std::string ra;
  const auto them = [&ra](const std::string& phan) {
    if (!phan.empty()) ra += (ra.empty() ? "" : ", ") + phan;
  };
  const std::string an = KyTuAn(khacBiet & kKyTuAn, khacBiet & kKhoangTrang);
  if (!an.empty()) {
    them("co ky tu khong nhin thay " + an);
  } else if (khacBiet & kKyTuAn) {
    them("khac ky tu khong nhin thay " + khac.KyTuAn(true, false));
  }
  if (khacBiet & kChuGiong) {
    if (const char32_t giong = ChuGiongDau()) {
      them("co chu " + chugiong::MoTa(giong));
    } else if (const char32_t giongKhac = khac.ChuGiongDau()) {
      them("khac chu " + chugiong::MoTa(giongKhac));
    }
  }
  if (khacBiet & kKhoangTrang) {
    const std::string bien = MoTaKhoangTrangBien(ten_);
    them(bien);
    // Spaces that differ elsewhere than at this name's ends.
    if (bien.empty() || KhacBietTen(BoKhoangTrangBien(ten_)).khoangTrang_ != khac.khoangTrang_) {
      them("khac dau cach");
    }
  }
  if (khacBiet & kChuHoa) them("khac chu hoa");
  if (khacBiet & kViTriDauThanh) them("khac vi tri dau thanh");
  if (khacBiet & kDau) them("khac dau");
  if (khacBiet & kMotPhan) them("trung mot phan ten");
  return ra;
}

std::string KhacBietTen::MoTaKhoangTrangBien(std::string_view ten) {
  const auto tenKhoang = [](char c) { return std::string(c == ' ' ? "dau cach" : "dau tab"); };
  std::string ra;
  if (!ten.empty() && LaCachHoacTab(ten.front())) {
    ra = "co " + tenKhoang(ten.front()) + " o dau";
  }
  if (!ten.empty() && LaCachHoacTab(ten.back())) {
    ra += (ra.empty() ? "co " : " va ") + tenKhoang(ten.back()) + " o cuoi";
  }
  return ra;
}

std::string_view KhacBietTen::BoKhoangTrangBien(std::string_view ten) {
  while (!ten.empty() && LaCachHoacTab(ten.front())) ten.remove_prefix(1);
  while (!ten.empty() && LaCachHoacTab(ten.back())) ten.remove_suffix(1);
  return ten;
}
