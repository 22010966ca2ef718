// The page as it is written, shared by the parts of the page (TrangHtml, TrangXepHang): markup
// from their literals alone, every value escaped (html::ThemVanBan), gathered in a string that
// goes to the stream a block at a time.
#ifndef GIAIDAU_TOURNAMENT_TRANGVIET_H_
#define GIAIDAU_TOURNAMENT_TRANGVIET_H_

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>

#include "table/GhiChu.h"
#include "text/ThoatHtml.h"

namespace trang {

// A header cell: its title, whether the column holds numbers, and for the standings on a narrow
// screen its short title, or that the column is left out there.
struct TieuDe {
  std::string_view chu;
  bool so;
  std::string_view ngan = {};
  bool phu = false;
};

// The page as it is written: pieces gather in a string that goes to the stream a block at a
// time, as a call to the stream for each piece costs more than the page's whole rendering.
class Trang {
 public:
  explicit Trang(std::ostream& ra) : ra_(ra) {}

  // Markup, from the literals of this file only.
  void Chu(std::string_view maDanh) {
    cho_.append(maDanh);
    GuiNeuDay();
  }
  // A value from the file, escaped.
  void GiaTri(std::string_view giaTri) {
    html::ThemVanBan(giaTri, &cho_);
    GuiNeuDay();
  }
  void So(std::int64_t so) {
    char chu[20];  // "-9223372036854775808"
    cho_.append(chu, static_cast<std::size_t>(std::to_chars(chu, chu + sizeof chu, so).ptr - chu));
  }

  void O(std::string_view giaTri) {
    Chu("<td>");
    GiaTri(giaTri);
    Chu("</td>");
  }
  void O(std::int64_t so) {
    Chu("<td class=\"so\">");
    So(so);
    Chu("</td>");
  }

  // The opening of a table in its scrolling box, with its header row; `lop` is the table's
  // class, if any.
  void MoBang(std::initializer_list<TieuDe> cot, std::string_view lop = {}) {
    MoBang(cot.begin(), cot.size(), lop);
  }
  void MoBang(const TieuDe* cot, std::size_t soCot, std::string_view lop = {}) {
    Chu("<div class=\"khung\"><table");
    if (!lop.empty()) {
      Chu(" class=\"");
      Chu(lop);
      Chu("\"");
    }
    Chu(">\n<thead><tr>");
    for (std::size_t i = 0; i < soCot; ++i) {
      const TieuDe& tieuDe = cot[i];
      Chu(tieuDe.so && tieuDe.phu ? "<th class=\"so phu\">"
          : tieuDe.so             ? "<th class=\"so\">"
                                  : "<th>");
      if (tieuDe.ngan.empty()) {
        Chu(tieuDe.chu);
      } else {
        Chu("<span class=\"dai\">");
        Chu(tieuDe.chu);
        Chu("</span><span class=\"ngan\">");
        Chu(tieuDe.ngan);
        Chu("</span>");
      }
      Chu("</th>");
    }
    Chu("</tr></thead>\n<tbody>\n");
  }
  void KhepBang() { Chu("</tbody>\n</table></div>\n"); }

  // What has gathered, to the stream.
  void Gui() {
    GhiChu(ra_, cho_);
    cho_.clear();
  }

 private:
  static constexpr std::size_t kKhoi = std::size_t{1} << 16;

  void GuiNeuDay() {
    if (cho_.size() >= kKhoi) Gui();
  }

  std::ostream& ra_;
  std::string cho_;  // what is not yet on the stream
};

}  // namespace trang

#endif  // GIAIDAU_TOURNAMENT_TRANGVIET_H_
