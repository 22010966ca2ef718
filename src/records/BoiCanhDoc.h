// What the check step has read so far, as a refusal names it (the lines of the counts, the team
// being read), and the refusals it makes of a line found where another was expected: what was
// being read, what is wrong, and which count to check.
#ifndef GIAIDAU_RECORDS_BOICANHDOC_H_
#define GIAIDAU_RECORDS_BOICANHDOC_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "records/BoDocDong.h"
#include "records/LoaiDong.h"
#include "records/LoiDoc.h"

class BoiCanhDoc {
 public:
  // Set by the reader as it goes: the lines of the counts read (0 before each), and the team
  // being read.
  std::uint32_t dongSoDoiBong = 0;
  std::uint32_t dongSoCauThu = 0;  // the squad count read last
  std::uint32_t dongSoTranDau = 0;
  std::string_view tenDoi;
  std::uint32_t dongDoi = 0;

  // The problem of `dong`, read where `dangDoc` was expected and found wanting: the end of the
  // text, after `soDongDaQua` lines, when there is no line; else its control character, else
  // fewer '#' than the `soYeuCau` it needs.
  LoiDoc LoiDong(const std::optional<Dong>& dong, DangDoc dangDoc, int soYeuCau,
                 std::uint32_t soDongDaQua) const;
  // `dong` has fewer '#' than the `soYeuCau` it needs.
  LoiDoc LoiThieuPhanCach(const Dong& dong, DangDoc dangDoc, int soYeuCau) const;
  // The problem `loi` of the number `so` of `dong`, whose text is `truong`; `conLai` is what
  // KiemTraGiaiDau::DocSo left after it, and `toiDa` the limit of kVuotQua.
  LoiDoc LoiSoSai(const Dong& dong, DangDoc dangDoc, LoiDoc::SoCuaDong so, LoiDoc::LoiSo loi,
                  std::int32_t toiDa, std::string_view truong, std::string_view conLai) const;
  // The problem `vanDe` of `dong`, read where `dangDoc` was expected, as a reason showing
  // `truong`: the field at fault, or the whole line when no one field is; with the count to
  // check, judged from the line.
  LoiDoc Loi(const Dong& dong, DangDoc dangDoc, std::string_view vanDe,
             std::string_view truong) const;
  // What was being read, e.g. "cau thu thu 5/5 cua doi Doi A (dong 2; so cau thu o dong 3)".
  std::string MoTa(DangDoc dangDoc) const;

  // Whether `truong` holds two numbers joined by '-' or ':', as a score is written on paper:
  // "2-1". A match line whose last field is one has a '#' too few, and is still a match line.
  static bool LaTiSoGop(std::string_view truong);

 private:
  // Which count may be wrong, judged from the line `chu` found where `dangDoc` was expected; ""
  // if none.
  std::string Nhac(DangDoc dangDoc, std::string_view chu) const;
  // The line of the count that declared the records of kind `loai`.
  std::uint32_t DongSoCua(Loai loai) const;
};

#endif  // GIAIDAU_RECORDS_BOICANHDOC_H_
