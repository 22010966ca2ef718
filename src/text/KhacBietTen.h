// In what way two names differ, when they differ only a little: spaces or tabs at the ends, the
// Unicode form (the same text precomposed in one and with combining marks apart in the other),
// letter case, diacritics. Used to say which known name a typed one may mean, and how it
// differs from it.
#ifndef GIAIDAU_TEXT_KHACBIETTEN_H_
#define GIAIDAU_TEXT_KHACBIETTEN_H_

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A name in the forms the comparisons use, made once, so that one name is compared with many.
class KhacBietTen {
 public:
  // The kinds of difference, from the closest to the loosest; each includes those before it.
  enum class Muc {
    kKhoangTrangBien,  // spaces or tabs at either end, at most
    kDangUnicode,      // also the Unicode form
    kChuHoa,           // also the case of the letters A-Z
    kDau,              // also diacritics
  };
  static constexpr std::size_t kSoMuc = 4;

  // One candidate that a name may mean: its place in the list, and how close it is.
  struct GoiY {
    std::size_t thu;  // from 0
    Muc muc;
  };

  // `ten` must outlive this object.
  explicit KhacBietTen(std::string_view ten);

  std::string_view Ten() const { return ten_; }

  // The closest kind of difference at which this name and `khac` are equal; nothing when they
  // differ in more than these. Two equal names are equal at kKhoangTrangBien.
  std::optional<Muc> SoVoi(const KhacBietTen& khac) const;

  // Of `ungVien`, the first one equal to this name at the closest kind of difference at which
  // any is; nothing when none is.
  std::optional<GoiY> TimTrong(const std::vector<KhacBietTen>& ungVien) const;

  // How this name differs from a name it matched at `muc`, in words: its spaces at the ends
  // ("co dau cach o cuoi") and the kind beyond those ("khac dau"), joined by ", "; "" when
  // there is nothing to say.
  std::string MoTa(Muc muc) const;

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
  std::string_view ten_;
  std::array<std::string, kSoMuc> dang_;  // the name in the form that kind of difference leaves
};

#endif  // GIAIDAU_TEXT_KHACBIETTEN_H_
