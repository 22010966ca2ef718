// One row of a ruled table being appended to a block: each call fills the next column of the
// table's layout, left to right, as a cell of that column's width.
#ifndef GIAIDAU_TABLE_HANGBANG_H_
#define GIAIDAU_TABLE_HANGBANG_H_

#include <cstdint>
#include <string_view>

#include "table/Bang.h"
#include "table/KhoiBang.h"

class HangBang {
 public:
  // A row whose first cell is in the column `cot`, an element of a table's array of columns.
  HangBang(KhoiBang& khoi, const bang::Cot* cot) : khoi_(khoi), cot_(cot) {}

  HangBang& ThemO(std::string_view giaTri) {
    khoi_.ThemO(giaTri, cot_++->rong);
    return *this;
  }
  HangBang& ThemO(std::int32_t so) {
    khoi_.ThemO(so, cot_++->rong);
    return *this;
  }

  // The closing "|" and the line end.
  void KetThuc() { khoi_.KetThucDong(); }

 private:
  KhoiBang& khoi_;
  const bang::Cot* cot_;  // the column of the next cell
};

#endif  // GIAIDAU_TABLE_HANGBANG_H_
