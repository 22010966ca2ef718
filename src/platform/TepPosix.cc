// Files on POSIX systems.
#ifndef _WIN32

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <new>
#include <random>
#include <string>

#include "platform/BoDemGhi.h"
#include "platform/Tep.h"

namespace nentang {
namespace {

// The part of DocCaTep that works on the open file.
KetQuaDoc DocHet(int fd, std::size_t coToiDa, NoiDungTep* noiDung) {
  struct stat thongTin;
  // Anything but a regular file cannot be read as one: a device such as /dev/zero never ends.
  if (::fstat(fd, &thongTin) != 0 || !S_ISREG(thongTin.st_mode)) return KetQuaDoc::kKhongMoDuoc;
  if (static_cast<std::uintmax_t>(thongTin.st_size) > coToiDa) return KetQuaDoc::kQuaLon;
  try {
    for (;;) {
      // The first read, or the file grew while it was read (or its size was not known).
      if (noiDung->soByteDoc == noiDung->sucChua &&
          !noiDung->MoRongKhiDay(static_cast<std::uint64_t>(thongTin.st_size), coToiDa)) {
        return KetQuaDoc::kQuaLon;
      }
      const ssize_t n = ::read(fd, noiDung->vung.get() + noiDung->soByteDoc,
                               noiDung->sucChua - noiDung->soByteDoc);
      if (n > 0) {
        noiDung->soByteDoc += static_cast<std::size_t>(n);
      } else if (n == 0) {
        return noiDung->soByteDoc > coToiDa ? KetQuaDoc::kQuaLon : KetQuaDoc::kDaDoc;
      } else if (errno != EINTR) {
        return KetQuaDoc::kKhongMoDuoc;
      }
    }
  } catch (const std::bad_alloc&) {
    return KetQuaDoc::kHetBoNho;
  }
}

class BoDemGhiFd : public BoDemGhi {
 public:
  explicit BoDemGhiFd(int fd) : fd_(fd) {}

 protected:
  bool GhiHet(const char* du, std::size_t n) override {
    while (n > 0) {
      const ssize_t k = ::write(fd_, du, n);
      if (k > 0) {
        du += k;
        n -= static_cast<std::size_t>(k);
      } else if (k == 0 || errno != EINTR) {
        return false;
      }
    }
    return true;
  }

 private:
  int fd_;
};

// A descriptor closed on every way out.
struct MoTa {
  int fd = -1;
  MoTa() = default;
  MoTa(const MoTa&) = delete;
  MoTa& operator=(const MoTa&) = delete;
  ~MoTa() {
    if (fd >= 0) ::close(fd);
  }
};

// The new report until it takes the old one's place: removed on every other way out, an
// exception included.
struct TepTam {
  std::string ten;
  int fd = -1;
  bool daThay = false;
  TepTam() = default;
  TepTam(const TepTam&) = delete;
  TepTam& operator=(const TepTam&) = delete;
  ~TepTam() {
    if (fd >= 0) ::close(fd);
    if (!daThay && !ten.empty()) ::unlink(ten.c_str());
  }
};

// Holds back the signals that end a program from a terminal (Ctrl+C, a closed terminal, kill)
// while a report is written, so the temporary file is always renamed or removed first; one that
// came meanwhile ends the program when the guard goes, after the cleanup.
class HoanTinHieu {
 public:
  HoanTinHieu() {
    sigset_t hoan;
    sigemptyset(&hoan);
    sigaddset(&hoan, SIGINT);
    sigaddset(&hoan, SIGTERM);
    sigaddset(&hoan, SIGHUP);
    sigaddset(&hoan, SIGQUIT);
    coCu_ = ::sigprocmask(SIG_BLOCK, &hoan, &cu_) == 0;
  }
  HoanTinHieu(const HoanTinHieu&) = delete;
  HoanTinHieu& operator=(const HoanTinHieu&) = delete;
  ~HoanTinHieu() {
    if (coCu_) ::sigprocmask(SIG_SETMASK, &cu_, nullptr);
  }

 private:
  sigset_t cu_;
  bool coCu_;
};

// Finds the file a report at `duongDan` replaces: the path itself, or the regular file a
// symbolic link leads to (`*cu` then describes it). False for anything else, which is left
// alone; a missing path is a new file (`*coCu` false).
bool TimDich(const char* duongDan, std::string* dich, struct stat* cu, bool* coCu) {
  *coCu = false;
  if (::lstat(duongDan, cu) != 0) {
    *dich = duongDan;
    return errno == ENOENT;
  }
  *coCu = true;
  if (!S_ISLNK(cu->st_mode)) {
    *dich = duongDan;
    return S_ISREG(cu->st_mode);
  }
  if (::stat(duongDan, cu) != 0 || !S_ISREG(cu->st_mode)) return false;
  std::unique_ptr<char, decltype(&std::free)> thuc(::realpath(duongDan, nullptr), &std::free);
  if (!thuc) return false;
  *dich = thuc.get();
  return true;
}

// Creates a file of a name no other has, beside `dich`, with the bits a new file gets.
bool TaoTepTam(const std::string& dich, TepTam* tam) {
  static const char kKyTu[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static std::minstd_rand sinh(static_cast<std::uint_fast32_t>(::getpid()) ^
                               static_cast<std::uint_fast32_t>(std::time(nullptr)));
  for (int lan = 0; lan < 100; ++lan) {
    std::string ten = dich + '.';
    for (int i = 0; i < 6; ++i) ten += kKyTu[sinh() % (sizeof(kKyTu) - 1)];
    const int fd = ::open(ten.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      tam->ten = std::move(ten);
      tam->fd = fd;
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

// Copies the rest of the open file `fd` into `boDem`.
bool ChepHet(int fd, BoDemGhi* boDem) {
  constexpr std::size_t kCo = std::size_t{1} << 16;
  // On the heap, as the write buffer is.
  const std::unique_ptr<char[]> vung(new char[kCo]);
  for (;;) {
    const ssize_t n = ::read(fd, vung.get(), kCo);
    if (n > 0) {
      if (boDem->sputn(vung.get(), n) != n) return false;
    } else if (n == 0) {
      return true;
    } else if (errno != EINTR) {
      return false;
    }
  }
}

}  // namespace

KetQuaDoc DocCaTep(const char* duongDan, std::size_t coToiDa, NoiDungTep* noiDung) {
  *noiDung = NoiDungTep();
  // Not blocking: a FIFO without a writer would wait for one forever.
  const int fd = ::open(duongDan, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return KetQuaDoc::kKhongMoDuoc;
  const KetQuaDoc ketQua = DocHet(fd, coToiDa, noiDung);
  ::close(fd);
  if (ketQua != KetQuaDoc::kDaDoc) *noiDung = NoiDungTep();
  return ketQua;
}

bool GhiBaoCao(const char* duongDan, CheDoGhi cheDo,
               const std::function<void(std::ostream&)>& viet) {
  // Past a file-size limit a write then fails with EFBIG instead of ending the program.
  ::signal(SIGXFSZ, SIG_IGN);
  std::string dich;
  struct stat cu;
  bool coCu = false;
  if (!TimDich(duongDan, &dich, &cu, &coCu)) return false;
  // The folder may let a file be replaced that its user may not write: that one stays.
  if (coCu && ::access(dich.c_str(), W_OK) != 0) return false;
  MoTa tepCu;
  if (coCu && cheDo == CheDoGhi::kNoiThem) {
    tepCu.fd = ::open(dich.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat moi;
    if (tepCu.fd < 0 || ::fstat(tepCu.fd, &moi) != 0 || !S_ISREG(moi.st_mode)) return false;
  }

  // Declared before the temporary file, so it goes after it: the file is gone or in place.
  const HoanTinHieu hoan;
  TepTam tam;
  if (!TaoTepTam(dich, &tam)) return false;
  if (coCu) {
    if (cu.st_uid != ::geteuid() || cu.st_gid != ::getegid()) {
      // Only the owner's own rights allow that; where it fails the file is the writer's, as a
      // new one would be.
      (void)::fchown(tam.fd, cu.st_uid, cu.st_gid);
    }
    if (::fchmod(tam.fd, cu.st_mode & 07777) != 0) return false;
  }
  BoDemGhiFd boDem(tam.fd);
  std::ostream ra(&boDem);
  if (tepCu.fd >= 0 && !ChepHet(tepCu.fd, &boDem)) return false;
  viet(ra);
  if (!boDem.DayHet() || !ra) return false;
  // Some file systems report a lack of room only here; and the bytes must be on disk before the
  // name moves, or a crash could leave an empty report in place of the old one.
  if (::fsync(tam.fd) != 0) return false;
  const int fd = tam.fd;
  tam.fd = -1;
  if (::close(fd) != 0) return false;
  if (::rename(tam.ten.c_str(), dich.c_str()) != 0) return false;
  tam.daThay = true;
  return true;
}

}  // namespace nentang

#endif  // _WIN32
