// A checked tournament file as one value: its text, which it owns, and the plan of every record
// line (KeHoachNap). It is made only from a text the check step passed, so what it answers is
// already known to be well formed: the teams, players and matches with their lines, the lines of
// the counts, and, for an edit that makes new text from it, the byte spans of lines, the line
// end, the byte order mark and whether the text ends with a line end.
#ifndef GIAIDAU_RECORDS_TEPGIAIDAU_H_
#define GIAIDAU_RECORDS_TEPGIAIDAU_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "records/KeHoachNap.h"
#include "records/LoiDoc.h"

class TepGiaiDau {
 public:
  // A team as the file gives it.
  struct Doi {
    std::string_view ten;
    std::string_view diaPhuong;
    std::string_view huanLuyenVien;
    std::uint32_t dong;          // the team line, from 1
    std::uint32_t dongSoCauThu;  // the line of its squad count
    std::int32_t soCauThu;
  };

  // A player: the six text fields, the weight read and the text it was read from.
  struct CauThu {
    std::string_view hoVaTen;
    std::string_view soChungMinh;
    std::string_view quocTich;
    std::string_view ngaySinh;
    std::string_view chieuCao;
    std::string_view viTri;
    std::int32_t canNang;
    std::string_view chuCanNang;
    std::uint32_t dong;
  };

  // A match: its four text fields, the goals read and the text each was read from.
  struct Tran {
    std::string_view ngay;
    std::string_view san;
    std::string_view doi1;
    std::string_view doi2;
    std::int32_t ban1;
    std::int32_t ban2;
    std::string_view chuBan1;
    std::string_view chuBan2;
    std::uint32_t dong;
  };

  // Where a line lies in the text: its first byte, the byte after its text (before a CR LF or
  // LF), and the first byte of the next line (the text's size for the last line).
  struct KhoangDong {
    std::size_t tu;
    std::size_t het;
    std::size_t sau;
  };

  // How the text's lines end, as its first line end says.
  enum class XuongDong { kKhongCo, kLF, kCRLF };

  // The text of `kichThuoc` bytes at `vung`, which it takes, checked against `sucChua`: either
  // the value or the text's first problem. Throws std::bad_alloc.
  static std::variant<TepGiaiDau, LoiDoc> KiemTra(std::unique_ptr<char[]> vung,
                                                  std::size_t kichThuoc, const SucChua& sucChua);
  // The same for a copy of `noiDung`.
  static std::variant<TepGiaiDau, LoiDoc> KiemTra(std::string_view noiDung, const SucChua& sucChua);

  std::string_view NoiDung() const { return std::string_view(vung_.get(), kichThuoc_); }
  const KeHoachNap& KeHoach() const { return keHoach_; }

  std::size_t SoDoiBong() const { return keHoach_.doiBong.size(); }
  std::size_t SoCauThu() const { return keHoach_.cauThu.size(); }
  std::size_t SoTranDau() const { return keHoach_.tranDau.size(); }

  // Team `i` (from 0, below SoDoiBong()).
  Doi DoiThu(std::size_t i) const;
  // Player `k` (from 0, below SoCauThu()) of all, team after team in file order.
  CauThu CauThuThu(std::size_t k) const;
  // Player `j` (from 0, below the team's soCauThu) of team `i`.
  CauThu CauThuCua(std::size_t i, std::int32_t j) const {
    return CauThuThu(cauThuDau_[i] + static_cast<std::size_t>(j));
  }
  // Match `k` (from 0, below SoTranDau()).
  Tran TranThu(std::size_t k) const;

  std::uint32_t DongSoDoiBong() const { return keHoach_.dongSoDoiBong; }
  std::uint32_t DongSoTranDau() const { return keHoach_.dongSoTranDau; }
  // Where the text that was not read begins (see KeHoachNap::viTriDocXong).
  std::size_t ViTriDocXong() const { return keHoach_.viTriDocXong; }

  // Line `so` (from 1) as the check counts lines; nothing past the last line.
  std::optional<KhoangDong> KhoangCuaDong(std::uint32_t so) const;
  // Whether the text starts with a UTF-8 byte order mark, which is no part of line 1.
  bool CoBom() const;
  XuongDong KieuXuongDong() const;
  // Whether the text's last byte is a line feed.
  bool CoXuongDongCuoi() const { return kichThuoc_ > 0 && vung_[kichThuoc_ - 1] == '\n'; }

 private:
  TepGiaiDau(std::unique_ptr<char[]> vung, std::size_t kichThuoc, KeHoachNap keHoach);

  std::unique_ptr<char[]> vung_;
  std::size_t kichThuoc_;
  KeHoachNap keHoach_;
  std::vector<std::size_t> cauThuDau_;  // each team's first player among all
};

inline TepGiaiDau::Doi TepGiaiDau::DoiThu(std::size_t i) const {
  const DongDoiBong& d = keHoach_.doiBong[i];
  const std::string_view noiDung = NoiDung();
  return Doi{d.truong.Truong(noiDung, 0),
             d.truong.Truong(noiDung, 1),
             d.HuanLuyenVien(noiDung),
             d.dong,
             d.dongSoCauThu,
             d.soCauThu};
}

inline TepGiaiDau::CauThu TepGiaiDau::CauThuThu(std::size_t k) const {
  const DongCauThu& c = keHoach_.cauThu[k];
  const std::string_view noiDung = NoiDung();
  return CauThu{c.truong.Truong(noiDung, 0),
                c.truong.Truong(noiDung, 1),
                c.truong.Truong(noiDung, 2),
                c.truong.Truong(noiDung, 3),
                c.truong.Truong(noiDung, 4),
                c.truong.Truong(noiDung, 5),
                c.canNang.giaTri,
                c.canNang.Chu(noiDung),
                c.dong};
}

inline TepGiaiDau::Tran TepGiaiDau::TranThu(std::size_t k) const {
  const DongTranDau& t = keHoach_.tranDau[k];
  const std::string_view noiDung = NoiDung();
  return Tran{t.truong.Truong(noiDung, 0), t.truong.Truong(noiDung, 1), t.truong.Truong(noiDung, 2),
              t.truong.Truong(noiDung, 3), t.tiSoDoi1.giaTri,           t.tiSoDoi2.giaTri,
              t.tiSoDoi1.Chu(noiDung),     t.tiSoDoi2.Chu(noiDung),     t.dong};
}

#endif  // GIAIDAU_RECORDS_TEPGIAIDAU_H_
