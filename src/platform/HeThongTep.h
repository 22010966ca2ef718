// File access as the program needs it, behind one interface: the machine's own (TepPosix.cc,
// TepWindows.cc) or, in the tests, one held in memory. It offers primitives only; reading a
// whole file and replacing a report are built on them once, in Tep.h. Paths are UTF-8.
#ifndef GIAIDAU_PLATFORM_HETHONGTEP_H_
#define GIAIDAU_PLATFORM_HETHONGTEP_H_

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

enum class LoaiDuongDan {
  kKhongCo,      // nothing at all is there, not even a link
  kTepThuong,    // a regular file, or a link that leads to one
  kThuMuc,       // a folder, or a link that leads to one
  kFifo,         // a FIFO (named pipe), or a link that leads to one
  kLienKetHong,  // a link that leads nowhere
  kKhac,         // anything else: a device, a link loop, a path this user may not look into
};

// Why a primitive failed, as far as the system says: what a message can tell the user to do.
enum class LoiHeThong {
  kKhac,          // anything else, or the system said nothing more
  kHetCho,        // no room left on the disk, or the user's quota is used up
  kQuaGioiHan,    // past the size a file may have (the file system's, or ulimit -f)
  kKhongCoQuyen,  // no right to write there, or a read-only disk
};

// A regular file open to read.
class TepDoc {
 public:
  virtual ~TepDoc() = default;
  // Reads up to `n` bytes into `du`: how many, 0 at the end of the file, -1 on an error.
  virtual std::int64_t Doc(char* du, std::size_t n) = 0;
};

// The new file a report is written into before it takes the old one's place.
class TepGhi {
 public:
  virtual ~TepGhi() = default;
  // Writes all `n` bytes at `du`, or returns false.
  virtual bool GhiHet(const char* du, std::size_t n) = 0;
  // Gives this file the permission bits (and, where the user may, the owner) of the file at
  // `duongDan`. False if they cannot be given.
  virtual bool ChepQuyenTu(const std::string& duongDan) = 0;
  // Puts the bytes written on disk; false if the system says they are not all there.
  virtual bool DayXuongDia() = 0;
  // Closes the file; false if that fails. Closing a closed file does nothing and succeeds.
  virtual bool Khep() = 0;
};

// Held while it lives; see HeThongTep::KhoaThuMucCua.
class KhoaThuMuc {
 public:
  virtual ~KhoaThuMuc() = default;
};

// Held while it lives; see HeThongTep::HoanLenhDung.
class HoanDung {
 public:
  virtual ~HoanDung() = default;
};

// What a temporary report's name has after the report's, before its six letters or digits.
inline constexpr std::string_view kDuoiTepTam = ".giaidau-tmp-";

enum class KetQuaKhoa {
  kDaKhoa,      // held
  kBiGiu,       // another program held it for the whole wait
  kKhongCoKhoa  // none can be had here: a folder this user may not read, a file system without
                // locks (some network or FUSE mounts)
};

class HeThongTep {
 public:
  virtual ~HeThongTep() = default;

  // The machine's file system.
  static HeThongTep& CuaMay();

  // What is at `duongDan`, links followed.
  virtual LoaiDuongDan XemLoai(const std::string& duongDan) = 0;
  // The path of the file `duongDan` names once every link is followed; `duongDan` itself when it
  // is no link. Empty when it cannot be found.
  virtual std::string DuongDanThuc(const std::string& duongDan) = 0;
  // Opens the regular file at `duongDan` to read, without waiting for a FIFO's writer or a
  // device. Null if it is missing, unreadable or not a regular file. `*kichThuoc` gets the size
  // the file system reports, which may be 0 for a file whose size is known only by reading.
  virtual std::unique_ptr<TepDoc> MoDeDoc(const std::string& duongDan,
                                          std::uint64_t* kichThuoc) = 0;
  // Whether this user may change the existing file at `duongDan`.
  virtual bool DuocGhi(const std::string& duongDan) = 0;
  // Creates a file of a name no other has in the folder of `dich`, putting its path in `*ten`:
  // `dich`, kDuoiTepTam and six letters or digits, which no user's file would be named. Null on
  // failure.
  virtual std::unique_ptr<TepGhi> TaoTepTam(const std::string& dich, std::string* ten) = 0;
  // Renames `tu` to `den` in one step, replacing any file there.
  virtual bool DoiTen(const std::string& tu, const std::string& den) = 0;
  // The paths of the entries of the folder that holds `duongDan`, each `duongDan` up to its last
  // separator followed by the entry's name; none when the folder cannot be read.
  virtual std::vector<std::string> CanhBen(const std::string& duongDan) = 0;
  // The current working folder, in full; empty when it cannot be had (removed, too deep, not
  // to be named in UTF-8).
  virtual std::string ThuMucHienTai() = 0;
  // Why the last primitive that failed on this thread failed (errno, GetLastError): asked at
  // once, before any other call.
  virtual LoiHeThong LoiVuaGap() = 0;
  // Removes the file at `duongDan`, if it can.
  virtual void Xoa(const std::string& duongDan) = 0;
  // Holds back, while the result lives, what would end the program from outside: on POSIX the
  // signals HUP, INT, QUIT, TERM, USR1, USR2, ALRM, VTALRM, PROF and XCPU; on Windows Ctrl+C,
  // Ctrl+Break and closing the console. One that came meanwhile takes effect when it goes.
  virtual std::unique_ptr<HoanDung> HoanLenhDung() = 0;
  // Takes the lock of the folder that holds `duongDan` (which need not exist), shared by every
  // program on this machine that takes it, waiting at most `choToiDa` while another holds it.
  // Once held, it is in `*khoa` until that goes. It leaves no file behind.
  virtual KetQuaKhoa KhoaThuMucCua(const std::string& duongDan, std::chrono::milliseconds choToiDa,
                                   std::unique_ptr<KhoaThuMuc>* khoa) = 0;
};

#endif  // GIAIDAU_PLATFORM_HETHONGTEP_H_
