// A ruled table's layout: its columns, and the fixed lines built from them, the separator line
// and the header row.
//
// Each table lists its columns once, left to right, in an array of Cot kept beside the code that
// prints it; rows take their cells' widths from that array, in its order (see HangBang.h).
#ifndef GIAIDAU_TABLE_BANG_H_
#define GIAIDAU_TABLE_BANG_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "table/KhoiBang.h"

namespace bang {

// One column: its title and its width in display columns.
struct Cot {
  std::string_view tieuDe;
  std::size_t rong;
};

// A table's two fixed lines, built once from its `soCot` columns `cot`: the separator line ("+",
// then for each column a run of dashes as wide as the column and "+", then "\n") and the header
// row (each title as a cell of its column, then the row ending).
class BoCuc {
 public:
  BoCuc(const Cot* cot, std::size_t soCot);

  const std::string& Vach() const { return vach_; }
  const std::string& TieuDe() const { return tieuDe_; }

  // Appends the head of the table under its title: the separator line, the header row, the
  // separator line.
  void ThemDinhBang(KhoiBang& khoi) const;

 private:
  std::string vach_;
  std::string tieuDe_;
};

// Appends a ruled table of the `soCot` columns titled `tieuDe`, each as wide as its widest title
// or value, and the rows of `o`, its cells row after row; a tab in a cell is shown as one space.
void ThemBangTheoO(const std::string_view* tieuDe, std::size_t soCot,
                   const std::vector<std::string>& o, KhoiBang& khoi);

}  // namespace bang

#endif  // GIAIDAU_TABLE_BANG_H_
