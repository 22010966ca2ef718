// The tournament: up to 100 teams and 100 matches held by value for the whole run, loaded from
// GiaiDau.txt and reported on the console and into output.TXT, through the file access and under
// the file names its owner gives (the messages name the files "GiaiDau.txt" and "output.txt",
// whatever they are called).
//
// Each menu operation exists in two forms: the one named in the menu, on the console, and one
// that takes the streams, which the menu and the tests use. Operations report by writing a message
// and return no error; only running out of memory ends one early, by std::bad_alloc, which the menu
// reports. A load of a file is the exception: NapTep turns it into a refusal of the file.
#ifndef GIAIDAU_TOURNAMENT_QUANLYGIAI_H_
#define GIAIDAU_TOURNAMENT_QUANLYGIAI_H_

#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "platform/HeThongTep.h"
#include "platform/VungNhoLon.h"
#include "records/DoiBong.h"
#include "records/LoiDoc.h"
#include "records/TepGiaiDau.h"
#include "records/TranDau.h"
#include "table/KhoiBang.h"
#include "tournament/CanhBao.h"
#include "tournament/NapTepGiaiDau.h"

class QuanLyGiai {
 public:
  static constexpr std::int32_t kSoDoiBongToiDa = NapTepGiaiDau::kSucChua.soDoiBong;
  static constexpr std::int32_t kSoTranDauToiDa = NapTepGiaiDau::kSucChua.soTranDau;

  // A tournament with no team and no match that reads the tournament file at `tenTepGiaiDau`
  // and writes the report at `tenTepBaoCao`, both through `heThongTep`, which must outlive it.
  QuanLyGiai(HeThongTep& heThongTep, std::string tenTepGiaiDau, std::string tenTepBaoCao);

  std::int32_t getSoDoiBong() const { return soDoiBong; }
  std::int32_t getSoTranDau() const { return soTranDau; }

  // Choice 1: loads the tournament file, all or nothing, and writes one line: success, the open
  // failure, the first format problem with its line number, or running out of memory. After a
  // success, the warnings about the file go to `canhBao`, once `ra` is flushed; running out of
  // memory while they are made throws std::bad_alloc, and the load stands. After the open
  // failure, `canhBao` gets why, in the same order (chandoanmotep).
  void NhapDanhSachDoiBongVaTranDauTuFile();
  void NhapDanhSachDoiBongVaTranDauTuFile(std::ostream& ra, std::ostream& canhBao);

  // What a load of a file came to.
  struct KetQuaNap {
    NapTepGiaiDau::KetQua tep;       // the file read and checked, or why not
    bool hetBoNhoKhiLuu = false;     // checked, but cut off storing it: the tournament was emptied
    bool duLieuCuConNguyen = false;  // refused, and the data of an earlier load is in use
    bool coDuLieuCu = false;         // an earlier load's data was in use before it

    bool DaNap() const { return tep.DaNap() && !hetBoNhoKhiLuu; }
    // After a load: what it holds, and the warnings. Throws std::bad_alloc.
    canhbao::KetQua TimCanhBao() const { return canhbao::TimCanhBao(*tep.tep); }
  };
  // Loads the file at `duongDan` as choice 1 does, writing nothing: the file's load
  // (NapTepGiaiDau), then its records stored. Never throws: running out of memory is a refusal,
  // as the result says.
  KetQuaNap NapTep(const std::string& duongDan);
  // For a load that did not happen, writes the line choice 1 writes, naming the file `tenTep`
  // (as a message shows it: hienthi::GiaTri of a name from outside), and returns true; else writes
  // nothing and returns false. Allocates nothing of its own for a load that ran out of memory.
  static bool GhiLoiNap(const KetQuaNap& ketQua, std::string_view tenTep, std::ostream& ra);

  // Loads the text of a tournament file. On the first format problem nothing changes and the
  // problem is returned. After a load, `canhBao`, if given, gets the warnings about the text.
  // Running out of memory throws std::bad_alloc: while checking, nothing has changed; while
  // storing, the tournament is left empty; while making the warnings, the load stands.
  std::optional<LoiDoc> NapNoiDung(std::string_view noiDung, canhbao::KetQua* canhBao = nullptr);

  // Choice 2: the team and match tables on the console and, under the file's own title, in
  // place of output.TXT, then a line on `ra` saying whether the file was written. The tables
  // are built once for both, and go whole to the console before the file is written; should the
  // file fail, the console has them all the same. While another program writes a report in the
  // same folder, a line on `chanDoan` says that the write waits for it, and another, after the
  // failure, when it waited in vain. With no file loaded, `chanDoan` says why the tables are
  // empty.
  void XuatVaGhiDanhSachCacDoiBongVaTranDau(std::ostream& ra, std::ostream& chanDoan) const;
  // Its first half alone: the tables on the console.
  void XuatDanhSachCacDoiBongVaTranDau() const;
  void XuatDanhSachCacDoiBongVaTranDau(std::ostream& ra) const;
  // Its second half alone: the tables in place of output.TXT, then the line on `ra`.
  void GhiDanhSachCacDoiBongVaTranDauVaoFile() const;
  void GhiDanhSachCacDoiBongVaTranDauVaoFile(std::ostream& ra, std::ostream& chanDoan) const;
  // The text the second half writes into output.TXT, written to `tep`. It differs from the
  // console's in its first line only.
  void XuatDanhSachCacDoiBongVaTranDauVaoFile(std::ostream& tep) const;

  // Choice 3: the share of players heavier than 70 kg.
  void ThongKeTheoCanNangTren70kg() const;
  void ThongKeTheoCanNangTren70kg(std::ostream& ra) const;

  // Choice 4: asks for a name and prints every team of exactly that name. When there is none,
  // `goiY` (standard error) gets the names near it (GoiYTimKiem), once `ra` is flushed.
  void TiemKiemTheoTenDoiBong() const;
  void TiemKiemTheoTenDoiBong(std::istream& vao, std::ostream& ra, std::ostream& goiY) const;

  // Choice 5: the points table of the three clubs, on the console and then appended to the
  // report; `chanDoan` as for choice 2.
  void TinhDiemChoCacDoiBong() const;
  void TinhDiemChoCacDoiBong(std::ostream& ra, std::ostream& chanDoan) const;

  // Choice 6: asks for a name and prints every player of exactly that name; when there is none,
  // the names near it go to `goiY`, as for choice 4.
  void TimKiemTheoTenCauThu() const;
  void TimKiemTheoTenCauThu(std::istream& vao, std::ostream& ra, std::ostream& goiY) const;

 private:
  // The second step of a load, after NapTepGiaiDau: stores the checked file `tep`; cannot fail on
  // format. The records are overwritten in place, so none is in use until all are: cut off, it
  // leaves the tournament empty.
  void ApDungTep(const TepGiaiDau& tep);

  // The listing, under the file's team-list title, made in `*phong`, room sized for it at once.
  void LapDanhSach(KhoiBang* khoi, std::unique_ptr<VungNhoLon>* phong) const;
  // Replaces output.TXT with the listing, which first goes to `manHinh` unless it is null, then
  // writes on `ra` whether the file was written.
  void GhiBaoCaoDanhSach(std::ostream* manHinh, std::ostream& ra, std::ostream& chanDoan) const;

  HeThongTep* heThongTep;
  std::string tenTepGiaiDau;
  std::string tenTepBaoCao;
  DoiBong dsDoiBong[kSoDoiBongToiDa];
  TranDau dsTranDau[kSoTranDauToiDa];
  std::int32_t soDoiBong = 0;
  std::int32_t soTranDau = 0;
  // The records in use are those of a load that succeeded: a refused reload says they stay.
  bool coDuLieuDaNap = false;
};

#endif  // GIAIDAU_TOURNAMENT_QUANLYGIAI_H_
