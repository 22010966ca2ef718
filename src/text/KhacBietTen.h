// In what way two names differ, when they differ only a little: the Unicode form, characters no
// one sees, a letter that looks like a Latin one and is not, spaces, letter case, where the tone
// mark sits, diacritics, or one name being some of the other's words. Used to say which known name
// a typed one may mean, and how it differs.
#ifndef GIAIDAU_TEXT_KHACBIETTEN_H_
#define GIAIDAU_TEXT_KHACBIETTEN_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A name taken apart once, letter by letter with each letter's case and marks, so that one name
// is compared with many.
class KhacBietTen {
 public:
  // The kinds of difference, one bit each, from the closest to the loosest. A difference is the
  // set of its kinds; of two, the nearer is the smaller number, the one whose loosest kind is
  // the closer.
  enum Kieu : std::uint32_t {
    kDangUnicode = 1u << 0,    // the same text in another Unicode form, and nothing else
    kKyTuAn = 1u << 1,         // default-ignorable characters: zero-width space, soft hyphen...
    kChuGiong = 1u << 2,       // a look-alike (text/ChuGiong) for the Latin letter: Cyrillic а, Ð
    kKhoangTrang = 1u << 3,    // spaces, tabs, no-break spaces: at the ends, repeated, missing
    kChuHoa = 1u << 4,         // letter case, Vietnamese letters and Đ/đ included
    kViTriDauThanh = 1u << 5,  // the tone mark on the other vowel: oà/òa, oé/óe, uý/úy
    kDau = 1u << 6,            // diacritics, đ as d
    kMotPhan = 1u << 7,        // one name is one or more whole words of the other, in order
  };
  using KhacBiet = std::uint32_t;

  // One candidate that a name may mean: its place in the list, and how it differs.
  struct GanNhat {
    std::size_t thu;  // from 0
    KhacBiet khacBiet;
  };

  // A name of more letters is near no other: real names have a few dozen, and comparing a crafted
  // one would cost its length for every name it meets. Only its first letters are taken apart.
  static constexpr std::size_t kChuToiDa = 256;
  // Nor is a name with more marks in a row, as typed, than Unicode's stream-safe text stacks on
  // one letter: a letter with thousands would cost their number for every name it meets.
  static constexpr std::size_t kDauToiDa = 30;

  // `ten` must outlive this object. Text that is not valid UTF-8 is taken a character at a time
  // where it is, a byte at a time elsewhere.
  explicit KhacBietTen(std::string_view ten);

  std::string_view Ten() const { return ten_; }

  // How this name differs from `khac`: 0 for the same bytes; kMotPhan (with the kinds its words
  // differ in) when this name's words are some of `khac`'s; nothing when they differ in more than
  // these kinds, when this name has no letter at all, or when either has more than kChuToiDa
  // letters or kDauToiDa marks in a row.
  std::optional<KhacBiet> SoVoi(const KhacBietTen& khac) const;
  // The same for a name not taken apart: most names are turned away after a letter or two.
  std::optional<KhacBiet> SoVoi(std::string_view khac) const;

  // Of `ungVien`, the nearest to this name, the first listed of equally near ones; nothing when
  // none is near.
  std::optional<GanNhat> TimTrong(const std::vector<KhacBietTen>& ungVien) const;

  // How this name differs from `khac`, which differ by `khacBiet`, in words joined by ", ", the
  // closest kind first: "khac chu hoa, khac dau". Spaces or tabs at this name's own ends are
  // named ("co dau cach o cuoi"), and so are the characters no one sees that it holds
  // (vohinh::LaVoHinh: "co ky tu khong nhin thay <U+200B>") and its look-alike letter ("co chu
  // Kirin U+0430 giong chu Latin"; "khac chu ..." for one that `khac` holds).
  std::string MoTa(const KhacBietTen& khac, KhacBiet khacBiet) const;

  // Whether `ten` starts or ends with a space or a tab. Inline: the warnings ask it of every
  // name of a file.
  static bool CoKhoangTrangBien(std::string_view ten) {
    return !ten.empty() &&
           (ten.front() == ' ' || ten.front() == '\t' || ten.back() == ' ' || ten.back() == '\t');
  }
  // The spaces and tabs at the ends of `ten` in words: "co dau cach o cuoi", "co dau tab o dau
  // va dau cach o cuoi"; "" when there are none.
  static std::string MoTaKhoangTrangBien(std::string_view ten);
  // `ten` without the spaces and tabs at its ends.
  static std::string_view BoKhoangTrangBien(std::string_view ten);

 private:
  // A letter (or any character that is not a space, a mark or unseen) and its marks. A look-alike
  // is taken for the Latin letter it stands for, and kept in `giong`.
  struct DonVi {
    char32_t khoa;      // lowercase, without marks, đ as d: what must be equal
    char32_t thuong;    // lowercase, đ kept
    char32_t giong;     // the look-alike as written; 0 for none
    bool hoa;           // upper case as written
    std::uint32_t dau;  // its marks: dau_[dau, dau + soDau), in canonical order
    std::uint32_t soDau;
  };
  // A word: letters [dau, cuoi), and a hash of their keys.
  struct Tu {
    std::uint32_t dau;
    std::uint32_t cuoi;
    std::size_t bam;
  };
  // Where a space or an unseen character is: before letter `truoc` (the count at the end).
  using ViTri = std::pair<std::uint32_t, char32_t>;

  void Them(char32_t kyTu);
  bool QuaDai() const { return quaDai_; }
  std::u32string_view Dau(const DonVi& donVi) const {
    return std::u32string_view(dau_).substr(donVi.dau, donVi.soDau);
  }
  // The kinds in which `n` letters differ: this name's from `i`, `khac`'s from `j`.
  KhacBiet SoChu(std::uint32_t i, const KhacBietTen& khac, std::uint32_t j, std::uint32_t n) const;
  // Whether the letters `i` and `i + 1` and khac's `j` and `j + 1` are one vowel pair with one
  // tone mark, on the first letter in one and on the second in the other.
  bool DoiViTriDauThanh(std::uint32_t i, const KhacBietTen& khac, std::uint32_t j) const;
  // Whether `khac` may be near: its keys read in place and compared with this name's.
  bool CoTheGan(std::string_view khac) const;
  // The first look-alike letter of this name; 0 for none.
  char32_t ChuGiongDau() const;
  // This name's default-ignorable characters (with `an`) and no-break spaces (with
  // `khoangTrang`), each once, as "<U+200B>".
  std::string KyTuAn(bool an, bool khoangTrang) const;

  std::string_view ten_;
  std::vector<DonVi> donVi_;
  std::u32string dau_;
  std::u32string dauTruoc_;  // marks before the first letter
  std::u32string khoa_;      // every letter's key
  std::size_t bamKhoa_ = 0;
  std::vector<Tu> tu_;
  std::vector<ViTri> khoangTrang_;
  std::vector<ViTri> kyTuAn_;
  bool tuMoi_ = true;    // while taking apart: the next letter starts a word
  int coLatin_ = -1;     // while taking apart: whether the name holds a Latin letter, once asked
  bool quaDai_ = false;  // more than kChuToiDa letters or kDauToiDa marks in a row: not taken apart
};

#endif  // GIAIDAU_TEXT_KHACBIETTEN_H_
