// The first step of a load: reads the whole text of GiaiDau.txt, changes nothing, and returns
// either its first problem or the plan of where every record and field lies (KeHoachNap).
//
// The text holds a team count line; for each team a team line (name#locality#coach), a squad
// count line and that many player lines (six fields each ended by '#', then the weight); then a
// match count line and that many match lines (four fields ended by '#', then goals#goals).
// Blank lines (spaces and tabs only) are skipped, text after a number is ignored, a CR before a
// line feed is dropped, a byte order mark at the start is skipped, and lines after the last
// match are not read, but text between a match's first goal count and its '#' is refused.
// Refused also: a file larger than kKichThuocToiDa, a UTF-16 file, a file whose lines end in CR
// only; a line read that holds a control byte, or a C1 or bidirectional control written in
// well-formed UTF-8 wherever it stands; a count line holding a '#' or a character no one can
// see (vohinh::LaVoHinh); a number with a decimal part, or run straight into a letter that
// stands for a digit ("1O"); a count below 0 or above its capacity.
#ifndef GIAIDAU_RECORDS_KIEMTRAGIAIDAU_H_
#define GIAIDAU_RECORDS_KIEMTRAGIAIDAU_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "records/KeHoachNap.h"
#include "records/LoiDoc.h"

class KiemTraGiaiDau {
 public:
  // The largest GiaiDau.txt a load takes, far above a full tournament's 2 MB or so; larger files
  // are refused before they are read.
  static constexpr std::size_t kKichThuocToiDa = std::size_t{64} << 20;

  // With no problem in `noiDung`, fills `keHoach` (emptied first) and returns nothing; else
  // returns the first problem, and `keHoach` holds nothing of use.
  static std::optional<LoiDoc> LapKeHoach(std::string_view noiDung, const SucChua& sucChua,
                                          KeHoachNap* keHoach);

  // Reads a signed 32-bit decimal at the start of `chu`, after spaces and tabs; `conLai` gets
  // what follows its digits. Returns the problem, if any: no digit (kKhongPhaiSo), a value
  // beyond 32 bits (kNgoaiKhoang), digits followed at once by '.' or ',' and a digit
  // (kThapPhan), or digits followed at once by O, o, l or I with only such letters and digits up
  // to the next byte that is no letter (kChuThaySo, "1O", "2l"; `conLai` then starts at the
  // letter); `so` is then unchanged.
  static std::optional<LoiDoc::LoiSo> DocSo(std::string_view chu, std::int32_t* so,
                                            std::string_view* conLai);

 private:
  // The most '#' a record line needs the places of: a player line's six.
  static constexpr int kPhanCachToiDa = 6;

  // A line that is not blank: its number (from 1), its text without the line end, and what the
  // reader's look at its bytes found: the bytes of its first control character (empty when it
  // holds none), and its '#': the places in the text of the first kPhanCachToiDa, and how many
  // it holds in all.
  struct Dong {
    std::uint32_t so = 0;
    std::string_view chu;
    std::string_view dieuKhien;
    std::uint32_t phanCach[kPhanCachToiDa];
    int soPhanCach = 0;
  };

  // Hands back the lines of a text one after another, from one position in it.
  class BoDocDong {
   public:
    // Starts after a byte order mark, which is no part of the first line.
    explicit BoDocDong(std::string_view noiDung);
    // The next line that is not blank; nothing at the end of the text.
    std::optional<Dong> Tiep();
    // The lines passed so far, blank ones included.
    std::uint32_t SoDong() const { return soDong_; }
    // Where the text not yet read begins.
    const char* ViTri() const { return viTri_; }

   private:
    const char* goc_;  // the text's first byte, from which a line's places count
    const char* het_;
    const char* viTri_;
    std::uint32_t soDong_ = 0;
  };

  // The line a reader expects: its kind and, for a record, its place among those declared (from
  // 1) and how many were declared. What a message says was being read.
  struct DangDoc {
    enum class Loai { kSoDoiBong, kDoiBong, kSoCauThu, kCauThu, kSoTranDau, kTranDau };
    Loai loai;
    std::int32_t thu = 0;
    std::int32_t tong = 0;
  };
  using Loai = DangDoc::Loai;

  // A count read: its value and its line.
  struct SoLuong {
    std::int32_t so;
    std::uint32_t dong;
  };

  KiemTraGiaiDau(std::string_view noiDung, KeHoachNap* keHoach);

  // Each reader reads its part of the text into the plan and returns its first problem, if any.
  std::optional<LoiDoc> DocTatCa(const SucChua& sucChua);
  std::optional<LoiDoc> DocDoiBong(DangDoc dangDoc, std::int32_t soCauThuToiDa);
  std::optional<LoiDoc> DocCauThu(DangDoc dangDoc);
  std::optional<LoiDoc> DocTranDau(DangDoc dangDoc);
  // A count line into `soLuong`: a number from 0 to `toiDa`, the rest of the line ignored.
  std::optional<LoiDoc> DocSoLuong(Loai loai, std::int32_t toiDa, SoLuong* soLuong);
  // The problem of `dong`, the line read where `dangDoc` was expected, if any: the end of the
  // text, a control character, or fewer than `soTruong` '#' (at most kPhanCachToiDa) to end its
  // text fields, `soYeuCau` being how many the line needs in all (for the message).
  std::optional<LoiDoc> KiemDong(const std::optional<Dong>& dong, DangDoc dangDoc, int soTruong,
                                 int soYeuCau) const;
  // The problem `loi` of the number `so` of `dong`, whose text is `truong`; `conLai` is what
  // DocSo left after it, and `toiDa` the limit of kVuotQua.
  LoiDoc LoiSoSai(const Dong& dong, DangDoc dangDoc, LoiDoc::SoCuaDong so, LoiDoc::LoiSo loi,
                  std::int32_t toiDa, std::string_view truong, std::string_view conLai) const;
  // KiemDong's problem, for a line that has one.
  LoiDoc LoiDong(const std::optional<Dong>& dong, DangDoc dangDoc, int soYeuCau) const;
  // `dong` has fewer '#' than the `soYeuCau` it needs.
  LoiDoc LoiThieuPhanCach(const Dong& dong, DangDoc dangDoc, int soYeuCau) const;
  // The problem `vanDe` of `dong`, read where `dangDoc` was expected, as a reason showing
  // `truong`: the field at fault, or the whole line when no one field is. What was being read
  // and which count to check are said from what has been read so far.
  LoiDoc Loi(const Dong& dong, DangDoc dangDoc, std::string_view vanDe,
             std::string_view truong) const;
  // What was being read, e.g. "cau thu thu 5/5 cua doi Doi A (dong 2; so cau thu o dong 3)".
  std::string MoTa(DangDoc dangDoc) const;
  // Which count may be wrong, judged from the line `chu` found where `dangDoc` was expected; ""
  // if none.
  std::string GoiY(DangDoc dangDoc, std::string_view chu) const;
  // The line of the count that declared the records of kind `loai`, and that count's name.
  std::uint32_t DongSoCua(Loai loai) const;
  static const char* TenSoCua(Loai loai);
  // The place of the text of `dong` into `batDau`, and those of its first `soTruong` '#' into
  // `phanCach`.
  void TachTruong(const Dong& dong, int soTruong, std::uint32_t* batDau,
                  std::uint32_t* phanCach) const;

  // The text of `dong` after its '#' at `phanCach`.
  std::string_view SauPhanCach(const Dong& dong, std::uint32_t phanCach) const;
  // The place of the byte `p` of the text, as the plan keeps it.
  std::uint32_t ViTriCua(const char* p) const {
    return static_cast<std::uint32_t>(p - noiDung_.data());
  }

  std::string_view noiDung_;
  BoDocDong doc_;
  KeHoachNap* keHoach_;
  // What has been read so far, for a message to name: the lines of the counts and the team
  // being read.
  std::uint32_t dongSoDoiBong_ = 0;
  std::uint32_t dongSoCauThu_ = 0;  // the squad count read last; 0 before the first
  std::uint32_t dongSoTranDau_ = 0;
  std::string_view tenDoi_;
  std::uint32_t dongDoi_ = 0;
};

#endif  // GIAIDAU_RECORDS_KIEMTRAGIAIDAU_H_
