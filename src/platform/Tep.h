// Reading a whole input file and replacing or extending a report, built once on the primitives
// of a HeThongTep, so every file system (the machine's on POSIX or Windows, or one in memory)
// behaves alike.
#ifndef GIAIDAU_PLATFORM_TEP_H_
#define GIAIDAU_PLATFORM_TEP_H_

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/HeThongTep.h"

// The bytes of a whole file. The room is not zero-filled first: every byte in use was read.
struct NoiDungTep {
  std::unique_ptr<char[]> vung;  // room for the bytes
  std::size_t sucChua = 0;       // size of `vung`
  std::size_t soByteDoc = 0;     // bytes read into `vung`, from its start

  std::string_view Xem() const { return std::string_view(vung.get(), soByteDoc); }

  // Makes more room, keeping what was read; the first room fits `kichThuocBiet` bytes and one
  // more, and the room never passes one byte over `kichThuocToiDa`. False, with nothing
  // changed, when the bytes read already pass `kichThuocToiDa`. Throws std::bad_alloc.
  bool MoRongKhiDay(std::uint64_t kichThuocBiet, std::size_t kichThuocToiDa);
};

enum class KetQuaDoc {
  kDaDoc,        // the whole file is in the buffer
  kKhongMoDuoc,  // missing, unreadable, or not a regular file (folder, device, FIFO, bad link)
  kQuaLon,       // more than the limit; a file known to be larger is not read at all
};

// Reads the whole regular file at `duongDan` into `noiDung`, refusing one of more than
// `kichThuocToiDa` bytes. A size the file system does not know (as in /proc) is found by
// reading, and a file that grows while read is read to its end. Never blocks on a FIFO or
// device. On any result but kDaDoc, `noiDung` is left empty. Throws std::bad_alloc when the
// memory to open the file or to hold its bytes cannot be had; the caller discards `noiDung`.
KetQuaDoc DocCaTep(HeThongTep& heThong, const std::string& duongDan, std::size_t kichThuocToiDa,
                   NoiDungTep* noiDung);

// Up to the first `n` bytes of the regular file at `duongDan`: all of them for a shorter file;
// nothing when it cannot be opened or read. Throws std::bad_alloc.
std::optional<std::string> DocPhanDau(HeThongTep& heThong, const std::string& duongDan,
                                      std::size_t n);

enum class CheDoGhi {
  kThayMoi,  // the report replaces the file
  kNoiThem,  // the report follows the file's old bytes
};

// The last part of `duongDan`, the name in its folder: what follows its last folder separator
// ('/', and on Windows '\\' too); all of it when it has none.
std::string_view TenTrongThuMuc(std::string_view duongDan);

// The folder that holds `duongDan`, as a message names it: `thuMucHienTai` (the current folder)
// for a name alone or in "."; the folder part joined to `thuMucHienTai` when it starts from
// there; the folder part itself when it starts from a root ("/", "\\", "C:"), or when
// `thuMucHienTai` is empty. A root keeps its separator ("/", "C:\\").
std::string ThuMucChua(std::string_view duongDan, std::string_view thuMucHienTai);

// Whether the last part of `duongDan` is the name of a temporary report (HeThongTep::TaoTepTam):
// a name, kDuoiTepTam, and six letters or digits.
bool LaTepTam(std::string_view duongDan);

// How long a report's write waits for another program's write in the same folder: 10 s, or
// the milliseconds in the environment variable GIAIDAU_CHO_KHOA_MS (for the tests), a whole
// number from 0 to 3600000; any other value counts as unset.
std::chrono::milliseconds ChoKhoaToiDa();

// Why a report could not be written, as far as can be told.
enum class LyDoGhiHong {
  kKhongRo,         // the system said nothing that helps
  kHetCho,          // no room on the disk, or the quota used up
  kQuaGioiHan,      // past the size a file may have
  kKhongCoQuyen,    // no right to write the file or its folder, or a read-only disk
  kThuMuc,          // at the name: a folder
  kFifo,            // at the name: a FIFO
  kLienKetHong,     // at the name: a link that leads nowhere
  kKhongPhaiTep,    // at the name: anything else that is not a regular file (a device)
  kBiGiu,           // another program held the folder's lock for the whole wait
  kBaoCaoCuQuaLon,  // to append: the old report is larger than kBaoCaoCuToiDa
};

// The largest old report a report is appended to: one this program wrote would be a listing and
// some thousands of points tables. Copying a larger one (a sparse file of gigabytes) would take
// as long and as much disk as it claims.
inline constexpr std::uint64_t kBaoCaoCuToiDa = std::uint64_t{64} << 20;

// Writes the report `noiDung` to the file at `duongDan` as one change: the bytes go to a new
// file beside it, which takes the old one's place only once all of them are written and on
// disk. So on any failure (no room, a size limit, no right to write the file or its folder)
// the file is exactly as it was and the result is false. An existing file keeps its permission
// bits. A symbolic link to a regular file has that file replaced and stays; anything else that
// is not a regular file (folder, FIFO, device, a link to one, a dangling link) is refused at
// once and left alone. From the new file's making to its rename or removal, what would end the
// program waits (HeThongTep::HoanLenhDung), so it finds the old report and no other file, or
// the new report. Another program's write to a report in the same folder is waited for, up to
// ChoKhoaToiDa(), so each works on the other's result; `khiCho`, if given, is called once before
// that wait; past it the write fails. Where the folder's lock cannot be had at all (see
// KetQuaKhoa), the report is written without it. Under the lock, the temporary reports a
// program stopped in a write left in the folder (LaTepTam) are removed. An old report of more
// than kBaoCaoCuToiDa bytes is not appended to. On failure `lyDo`, if given, gets why.
bool GhiBaoCao(HeThongTep& heThong, const std::string& duongDan, CheDoGhi cheDo,
               std::string_view noiDung, const std::function<void()>& khiCho = nullptr,
               LyDoGhiHong* lyDo = nullptr);

// The name the previous version of the data file at `duongDan` is kept under, beside it: its stem
// (the name before its last '.', which is not its first byte) followed by " (ban truoc)", then its
// extension: "GiaiDau (ban truoc).txt" for "GiaiDau.txt". With the extension hidden, as Windows
// shows names, it still does not read as the data file's name.
std::string TenBanTruoc(std::string_view duongDan);

// Whether the last part of `duongDan` is the name of a previous version (TenBanTruoc).
bool LaBanTruoc(std::string_view duongDan);

enum class KetQuaGhiLai {
  kDaGhi,         // the new text is in place, and the text read is kept beside it (TenBanTruoc)
  kDaThayDoi,     // the file is no longer the bytes read (saved by another program, removed)
  kBiGiu,         // another program's write in the folder outlasted the wait
  kKhongDuocGhi,  // not a regular file, its user may not write it, or a link there kept changing
  kLoiBanTruoc,   // the previous version could not be kept
  kLoiGhi,        // the new text could not be written whole (no room, a size limit, no right to
                  // make a file in the folder)
  kLoiDoiTen,     // the new file could not take the data file's place
};

// Replaces the data file at `duongDan`, whose bytes were read as `daDoc`, with `noiDungMoi`, as
// GhiBaoCao replaces a report (a new file beside it, on disk, then renamed, under the folder's
// lock with stops held back; a link stays and its target is replaced), but only while the file
// still holds exactly `daDoc`, which is read again under the lock; and `daDoc` is first kept as
// the previous version, replacing an older one, beside the file replaced (a link's target):
// `*banTruoc`, if given, gets its path once the lock is held. On any result but kDaGhi the data
// file is as it was, and `*lyDo`, if given, gets why as far as can be told (kKhongRo when the
// result says it all). `khiCho` as for GhiBaoCao. Throws std::bad_alloc when the file cannot be
// read again for want of memory, having changed nothing.
KetQuaGhiLai GhiLaiTepDuLieu(HeThongTep& heThong, const std::string& duongDan,
                             std::string_view daDoc, std::string_view noiDungMoi,
                             const std::function<void()>& khiCho = nullptr,
                             std::string* banTruoc = nullptr, LyDoGhiHong* lyDo = nullptr);

#endif  // GIAIDAU_PLATFORM_TEP_H_
