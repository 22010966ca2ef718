// The machine's file system on POSIX systems.
#ifndef _WIN32

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "platform/HeThongTep.h"

namespace nentang {
namespace {

// A descriptor closed on every way out.
class MoTa {
 public:
  explicit MoTa(int fd) : fd_(fd) {}
  MoTa(const MoTa&) = delete;
  MoTa& operator=(const MoTa&) = delete;
  ~MoTa() { Dong(); }
  int fd() const { return fd_; }
  void Gan(int fd) {
    Dong();
    fd_ = fd;
  }
  bool Dong() {
    const int fd = fd_;
    fd_ = -1;
    return fd < 0 || ::close(fd) == 0;
  }

 private:
  int fd_;
};

class TepDocFd : public TepDoc {
 public:
  explicit TepDocFd(int fd) : moTa_(fd) {}
  std::int64_t Doc(char* du, std::size_t n) override {
    for (;;) {
      const ssize_t k = ::read(moTa_.fd(), du, n);
      if (k >= 0) return k;
      if (errno != EINTR) return -1;
    }
  }

 private:
  MoTa moTa_;
};

// The signals that end a program from a terminal (Ctrl+C, Ctrl+\\, a closed terminal, kill),
// and a console that went away.
constexpr int kTinHieuDung[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE};
constexpr std::size_t kSoTinHieu = sizeof(kTinHieuDung) / sizeof(kTinHieuDung[0]);

// The temporary file such a signal removes before the program ends; empty while there is none.
// Plain bytes, the only thing a handler may read, changed only while the signals are held back.
// The program writes one report at a time.
char gTepTam[PATH_MAX];
struct sigaction gXuLyCu[kSoTinHieu];
bool gDaDat[kSoTinHieu];

extern "C" void XoaTepTamRoiDung(int tinHieu) {
  if (gTepTam[0] != '\0') ::unlink(gTepTam);
  // Ends the program as the signal would have, once this handler returns.
  ::signal(tinHieu, SIG_DFL);
  ::raise(tinHieu);
}

// Holds back those signals while it lives, over a step that must not be cut in two (a file made
// or renamed and its name noted); one that came meanwhile is handled when it goes.
class HoanTinHieu {
 public:
  HoanTinHieu() {
    sigset_t hoan;
    sigemptyset(&hoan);
    for (const int tinHieu : kTinHieuDung) sigaddset(&hoan, tinHieu);
    daHoan_ = ::sigprocmask(SIG_BLOCK, &hoan, &cu_) == 0;
  }
  HoanTinHieu(const HoanTinHieu&) = delete;
  HoanTinHieu& operator=(const HoanTinHieu&) = delete;
  ~HoanTinHieu() {
    if (daHoan_) ::sigprocmask(SIG_SETMASK, &cu_, nullptr);
  }

 private:
  sigset_t cu_;
  bool daHoan_;
};

// Forgets the temporary file if it is `duongDan`: it was renamed or removed.
void QuenTepTam(const std::string& duongDan) {
  if (duongDan == gTepTam) gTepTam[0] = '\0';
}

// While it lives, the signals remove the temporary file noted in gTepTam and end the program.
// Not held back for the whole write: a console that is not read (a pager, Ctrl+S) would keep the
// program in its write, deaf to them and holding the report's lock.
class XoaKhiDung {
 public:
  // Called with the signals held back, the file's name already noted.
  XoaKhiDung() {
    struct sigaction xuLy {};
    xuLy.sa_handler = XoaTepTamRoiDung;
    sigemptyset(&xuLy.sa_mask);
    for (const int tinHieu : kTinHieuDung) sigaddset(&xuLy.sa_mask, tinHieu);
    for (std::size_t i = 0; i < kSoTinHieu; ++i) {
      // One ignored when the program started (nohup, a job started in the background) stays so.
      gDaDat[i] = ::sigaction(kTinHieuDung[i], nullptr, &gXuLyCu[i]) == 0 &&
                  gXuLyCu[i].sa_handler != SIG_IGN &&
                  ::sigaction(kTinHieuDung[i], &xuLy, nullptr) == 0;
    }
  }
  XoaKhiDung(const XoaKhiDung&) = delete;
  XoaKhiDung& operator=(const XoaKhiDung&) = delete;
  ~XoaKhiDung() {
    const HoanTinHieu hoan;
    // A file still there is left to whoever closes it, no longer to a signal.
    gTepTam[0] = '\0';
    for (std::size_t i = 0; i < kSoTinHieu; ++i) {
      if (gDaDat[i]) ::sigaction(kTinHieuDung[i], &gXuLyCu[i], nullptr);
    }
  }
};

class TepGhiFd : public TepGhi {
 public:
  // The signals' handlers are set before the file is handed over, and (members going in
  // reverse order) put back only after it is closed.
  explicit TepGhiFd(std::unique_ptr<XoaKhiDung> xoa) : xoa_(std::move(xoa)), moTa_(-1) {}
  void GanMoTa(int fd) { moTa_.Gan(fd); }

  bool GhiHet(const char* du, std::size_t n) override {
    while (n > 0) {
      const ssize_t k = ::write(moTa_.fd(), du, n);
      if (k > 0) {
        du += k;
        n -= static_cast<std::size_t>(k);
      } else if (k == 0 || errno != EINTR) {
        return false;
      }
    }
    return true;
  }
  bool ChepQuyenTu(const std::string& duongDan) override {
    struct stat cu;
    if (::stat(duongDan.c_str(), &cu) != 0) return false;
    if (cu.st_uid != ::geteuid() || cu.st_gid != ::getegid()) {
      // Only the owner's own rights allow that; where it fails the file is the writer's, as a
      // new one would be.
      (void)::fchown(moTa_.fd(), cu.st_uid, cu.st_gid);
    }
    return ::fchmod(moTa_.fd(), cu.st_mode & 07777) == 0;
  }
  bool DayXuongDia() override { return ::fsync(moTa_.fd()) == 0; }
  bool Dong() override { return moTa_.Dong(); }

 private:
  std::unique_ptr<XoaKhiDung> xoa_;
  MoTa moTa_;
};

// The folder that holds `duongDan`.
std::string ThuMucCua(const std::string& duongDan) {
  const std::size_t cheo = duongDan.rfind('/');
  if (cheo == std::string::npos) return ".";
  return cheo == 0 ? "/" : duongDan.substr(0, cheo);
}

class KhoaFlock : public KhoaThuMuc {
 public:
  explicit KhoaFlock(int fd) : moTa_(fd) {}
  // Closing the folder lets the lock go.

 private:
  MoTa moTa_;
};

class HeThongTepPosix : public HeThongTep {
 public:
  LoaiDuongDan XemLoai(const std::string& duongDan) override {
    struct stat thongTin;
    if (::lstat(duongDan.c_str(), &thongTin) != 0) {
      return errno == ENOENT ? LoaiDuongDan::kKhongCo : LoaiDuongDan::kKhac;
    }
    if (S_ISLNK(thongTin.st_mode) && ::stat(duongDan.c_str(), &thongTin) != 0) {
      return LoaiDuongDan::kKhac;
    }
    return S_ISREG(thongTin.st_mode) ? LoaiDuongDan::kTepThuong : LoaiDuongDan::kKhac;
  }

  std::string DuongDanThuc(const std::string& duongDan) override {
    struct stat thongTin;
    if (::lstat(duongDan.c_str(), &thongTin) != 0) return std::string();
    if (!S_ISLNK(thongTin.st_mode)) return duongDan;
    std::unique_ptr<char, decltype(&std::free)> thuc(::realpath(duongDan.c_str(), nullptr),
                                                     &std::free);
    return thuc ? std::string(thuc.get()) : std::string();
  }

  std::unique_ptr<TepDoc> MoDeDoc(const std::string& duongDan, std::uint64_t* kichThuoc) override {
    // Not blocking: a FIFO without a writer would wait for one forever.
    const int fd = ::open(duongDan.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return nullptr;
    auto tep = std::make_unique<TepDocFd>(fd);
    struct stat thongTin;
    // Anything but a regular file cannot be read as one: a device such as /dev/zero never ends.
    if (::fstat(fd, &thongTin) != 0 || !S_ISREG(thongTin.st_mode)) return nullptr;
    *kichThuoc = static_cast<std::uint64_t>(thongTin.st_size);
    return tep;
  }

  bool DuocGhi(const std::string& duongDan) override {
    return ::access(duongDan.c_str(), W_OK) == 0;
  }

  std::unique_ptr<TepGhi> TaoTepTam(const std::string& dich, std::string* ten) override {
    static const char kKyTu[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static std::minstd_rand sinh(static_cast<std::uint_fast32_t>(::getpid()) ^
                                 static_cast<std::uint_fast32_t>(std::time(nullptr)));
    // Past a file-size limit a write then fails with EFBIG instead of ending the program.
    ::signal(SIGXFSZ, SIG_IGN);
    // No longer a path can be opened.
    if (dich.size() + 8 > sizeof(gTepTam)) return nullptr;
    // A signal finds the file made and its name noted, or neither.
    const HoanTinHieu hoan;
    // Made first: once the file exists, nothing may fail before it is handed over.
    auto tep = std::make_unique<TepGhiFd>(std::make_unique<XoaKhiDung>());
    for (int lan = 0; lan < 100; ++lan) {
      std::string thu = dich + '.';
      for (int i = 0; i < 6; ++i) thu += kKyTu[sinh() % (sizeof(kKyTu) - 1)];
      // With the bits a new file gets.
      const int fd = ::open(thu.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd >= 0) {
        std::memcpy(gTepTam, thu.c_str(), thu.size() + 1);
        tep->GanMoTa(fd);
        *ten = std::move(thu);
        return tep;
      }
      if (errno != EEXIST) return nullptr;
    }
    return nullptr;
  }

  bool DoiTen(const std::string& tu, const std::string& den) override {
    const HoanTinHieu hoan;
    if (::rename(tu.c_str(), den.c_str()) != 0) return false;
    QuenTepTam(tu);
    return true;
  }

  void Xoa(const std::string& duongDan) override {
    const HoanTinHieu hoan;
    ::unlink(duongDan.c_str());
    QuenTepTam(duongDan);
  }

  KetQuaKhoa KhoaThuMucCua(const std::string& duongDan, std::chrono::milliseconds choToiDa,
                           std::unique_ptr<KhoaThuMuc>* khoa) override {
    // A folder can be locked, read-only, and is never replaced; the lock goes with the
    // process, whatever ends it. A folder that may be written and searched but not read
    // (mode 0733) cannot be opened so.
    const int fd = ::open(ThuMucCua(duongDan).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return KetQuaKhoa::kKhongCoKhoa;
    auto moi = std::make_unique<KhoaFlock>(fd);
    const auto hetHan = std::chrono::steady_clock::now() + choToiDa;
    for (;;) {
      if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        *khoa = std::move(moi);
        return KetQuaKhoa::kDaKhoa;
      }
      // Anything but a holder or a signal (ENOLCK, EOPNOTSUPP on some mounts) will not pass.
      if (errno != EWOULDBLOCK && errno != EINTR) return KetQuaKhoa::kKhongCoKhoa;
      if (std::chrono::steady_clock::now() >= hetHan) return KetQuaKhoa::kBiGiu;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
};

}  // namespace

HeThongTep& HeThongTep::CuaMay() {
  static HeThongTepPosix heThong;
  return heThong;
}

}  // namespace nentang

#endif  // _WIN32
