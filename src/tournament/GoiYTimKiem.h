// The names near one that a search did not find, for standard error: at most kSoToiDa, the
// nearest first (text/KhacBietTen says how near), each with how it differs, a player with the
// team. What the search prints on standard output stays as it is.
#ifndef GIAIDAU_TOURNAMENT_GOIYTIMKIEM_H_
#define GIAIDAU_TOURNAMENT_GOIYTIMKIEM_H_

#include <cstddef>
#include <ostream>
#include <string_view>
#include <vector>

#include "text/KhacBietTen.h"

class GoiYTimKiem {
 public:
  static constexpr std::size_t kSoToiDa = 5;

  // For the typed name `tenGo`, which must outlive this object, as must every name given to Xet.
  explicit GoiYTimKiem(std::string_view tenGo);

  // Considers the stored name `ten`, of the team `doi` (empty for a team itself). Of equally
  // near names, the first considered comes first.
  void Xet(std::string_view ten, std::string_view doi);

  // Writes the typed name when a message shows it otherwise than as typed (with characters no one
  // sees escaped), then one line per near name: `Goi y: "Ngô Thành Quân" (doi 10A1): khac dau`.
  // Writes nothing for an empty name.
  void Ghi(std::ostream& ra) const;

 private:
  struct UngVien {
    KhacBietTen::KhacBiet khacBiet;
    std::string_view ten;
    std::string_view doi;
  };

  KhacBietTen tenGo_;
  std::vector<UngVien> ganNhat_;  // nearest first
};

#endif  // GIAIDAU_TOURNAMENT_GOIYTIMKIEM_H_
