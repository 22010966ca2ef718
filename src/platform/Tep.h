// Files, the only place the program reaches the operating system's file API: reading a whole
// input file and writing a whole report. POSIX and Windows behave alike (TepPosix.cc,
// TepWindows.cc); paths are UTF-8.
#ifndef GIAIDAU_PLATFORM_TEP_H_
#define GIAIDAU_PLATFORM_TEP_H_

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <string_view>

namespace nentang {

// The bytes of a whole file. The room is not zero-filled first: every byte in use was read.
struct NoiDungTep {
  std::unique_ptr<char[]> vung;  // room for the bytes
  std::size_t sucChua = 0;       // size of `vung`
  std::size_t soByteDoc = 0;     // bytes read into `vung`, from its start

  std::string_view Xem() const { return std::string_view(vung.get(), soByteDoc); }

  // When the room is full, makes more, keeping what was read: first for the `coBiet` bytes the
  // file system reports and one more (the read that finds the end then needs no more room),
  // then half as much again, never past one byte over `coToiDa`, which is enough to know a file
  // is too large. False, with nothing changed, when the bytes read already pass `coToiDa`.
  // Throws std::bad_alloc.
  bool MoRongKhiDay(std::uint64_t coBiet, std::size_t coToiDa) {
    if (soByteDoc > coToiDa) return false;
    const std::size_t tran = coToiDa < SIZE_MAX ? coToiDa + 1 : coToiDa;
    const std::size_t moi =
        sucChua == 0 ? static_cast<std::size_t>(std::min<std::uint64_t>(coBiet, tran - 1)) + 1
                     : std::min(tran, sucChua + std::max<std::size_t>(sucChua / 2, 1 << 16));
    std::unique_ptr<char[]> vungMoi(new char[moi]);
    if (soByteDoc > 0) std::memcpy(vungMoi.get(), vung.get(), soByteDoc);
    vung = std::move(vungMoi);
    sucChua = moi;
    return true;
  }
};

enum class KetQuaDoc {
  kDaDoc,        // the whole file is in the buffer
  kKhongMoDuoc,  // missing, unreadable, or not a regular file (folder, device, FIFO, bad link)
  kQuaLon,       // more than the limit; a file known to be larger is not read at all
  kHetBoNho,     // the memory for its bytes could not be had
};

// Reads the whole regular file at `duongDan` into `noiDung`, refusing one of more than
// `coToiDa` bytes. A size the file system does not know (as in /proc) is found by reading, and
// a file that grows while read is read to its end. Never blocks on a FIFO or device. On any
// result but kDaDoc, `noiDung` is left empty.
KetQuaDoc DocCaTep(const char* duongDan, std::size_t coToiDa, NoiDungTep* noiDung);

enum class CheDoGhi {
  kThayMoi,  // the report replaces the file
  kNoiThem,  // the report follows the file's old bytes
};

// Writes the report `viet` produces to the file at `duongDan` as one change: the bytes go to a
// new file beside it, which takes the old one's place only once all of them are written and on
// disk. So on any failure (no room, a size limit, no right to write the file or its folder)
// the file is exactly as it was and the result is false. An existing file keeps its permission
// bits. A symbolic link to a regular file has that file replaced and stays; anything else that
// is not a regular file (folder, FIFO, device, a link to one, a dangling link) is refused at
// once and left alone. If `viet` throws, nothing changes and the exception goes on.
bool GhiBaoCao(const char* duongDan, CheDoGhi cheDo,
               const std::function<void(std::ostream&)>& viet);

}  // namespace nentang

#endif  // GIAIDAU_PLATFORM_TEP_H_
