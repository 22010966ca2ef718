// A conversation on the console: a question, an answer of one line. The same on a terminal and
// on piped input, so that a script or a test can give the answers one a line.
#ifndef GIAIDAU_APP_HOIDAP_H_
#define GIAIDAU_APP_HOIDAP_H_

#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

class HoiDap {
 public:
  // Questions go to `ra`, answers come from `vao`; both must outlive this object.
  HoiDap(std::istream& vao, std::ostream& ra) : vao_(vao), ra_(ra) {}

  // Writes `cauHoi` and reads one line: the answer without its line end (a CR before it
  // dropped). Nothing at the end of the input, before any byte of an answer.
  std::optional<std::string> Hoi(std::string_view cauHoi);

  // Asks `cauHoi` followed by " (c/k): " until the answer is c or k (either case, blanks
  // around it forgiven): true for c. Nothing at the end of the input.
  std::optional<bool> XacNhan(std::string_view cauHoi);

  // Writes `chu` as it is: what the conversation says between questions.
  void Noi(std::string_view chu);

 private:
  std::istream& vao_;
  std::ostream& ra_;
};

#endif  // GIAIDAU_APP_HOIDAP_H_
