// The machine's file system on POSIX systems.
#ifndef _WIN32

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/HeThongTep.h"

namespace {

// A descriptor closed on every way out.
class TayCamFd {
 public:
  explicit TayCamFd(int fd) : fd_(fd) {}
  TayCamFd(const TayCamFd&) = delete;
  TayCamFd& operator=(const TayCamFd&) = delete;
  ~TayCamFd() { Khep(); }
  int fd() const { return fd_; }
  void Gan(int fd) {
    Khep();
    fd_ = fd;
  }
  bool Khep() {
    const int fd = fd_;
    fd_ = -1;
    return fd < 0 || ::close(fd) == 0;
  }

 private:
  int fd_;
};

class TepDocFd : public TepDoc {
 public:
  explicit TepDocFd(int fd) : tayCam_(fd) {}
  std::int64_t Doc(char* du, std::size_t n) override {
    for (;;) {
      const ssize_t k = ::read(tayCam_.fd(), du, n);
      if (k >= 0) return k;
      if (errno != EINTR) return -1;
    }
  }

 private:
  TayCamFd tayCam_;
};

// What ends a program from outside: a terminal's keys (Ctrl+C, Ctrl+\\), a closed terminal,
// kill, and the signals a program is told to end by or ends on when a limit or timer runs out.
constexpr int kTinHieuDung[] = {SIGHUP,  SIGINT,  SIGQUIT,   SIGTERM, SIGUSR1,
                                SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU};

class HoanTinHieu : public HoanDung {
 public:
  HoanTinHieu() {
    sigset_t hoan;
    sigemptyset(&hoan);
    for (const int tinHieu : kTinHieuDung) sigaddset(&hoan, tinHieu);
    daHoan_ = ::sigprocmask(SIG_BLOCK, &hoan, &cu_) == 0;
  }
  // Those that came meanwhile are delivered here, as the old mask comes back.
  ~HoanTinHieu() override {
    if (daHoan_) ::sigprocmask(SIG_SETMASK, &cu_, nullptr);
  }

 private:
  sigset_t cu_;
  bool daHoan_;
};

class TepGhiFd : public TepGhi {
 public:
  TepGhiFd() : tayCam_(-1) {}
  void Gan(int fd) { tayCam_.Gan(fd); }

  bool GhiHet(const char* du, std::size_t n) override {
    while (n > 0) {
      const ssize_t k = ::write(tayCam_.fd(), du, n);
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
      (void)::fchown(tayCam_.fd(), cu.st_uid, cu.st_gid);
    }
    return ::fchmod(tayCam_.fd(), cu.st_mode & 07777) == 0;
  }
  bool DayXuongDia() override { return ::fsync(tayCam_.fd()) == 0; }
  bool Khep() override { return tayCam_.Khep(); }

 private:
  TayCamFd tayCam_;
};

// The folder that holds `duongDan`.
std::string ThuMucCua(const std::string& duongDan) {
  const std::size_t cheo = duongDan.rfind('/');
  if (cheo == std::string::npos) return ".";
  return cheo == 0 ? "/" : duongDan.substr(0, cheo);
}

class KhoaFlock : public KhoaThuMuc {
 public:
  explicit KhoaFlock(int fd) : tayCam_(fd) {}
  // Closing the folder lets the lock go.

 private:
  TayCamFd tayCam_;
};

class HeThongTepPosix : public HeThongTep {
 public:
  LoaiDuongDan XemLoai(const std::string& duongDan) override {
    struct stat thongTin;
    if (::lstat(duongDan.c_str(), &thongTin) != 0) {
      // ENOTDIR: a file stands where the path has a folder, so nothing can be there.
      return errno == ENOENT || errno == ENOTDIR ? LoaiDuongDan::kKhongCo : LoaiDuongDan::kKhac;
    }
    if (S_ISLNK(thongTin.st_mode) && ::stat(duongDan.c_str(), &thongTin) != 0) {
      return errno == ENOENT || errno == ENOTDIR ? LoaiDuongDan::kLienKetHong : LoaiDuongDan::kKhac;
    }
    if (S_ISREG(thongTin.st_mode)) return LoaiDuongDan::kTepThuong;
    if (S_ISDIR(thongTin.st_mode)) return LoaiDuongDan::kThuMuc;
    return S_ISFIFO(thongTin.st_mode) ? LoaiDuongDan::kFifo : LoaiDuongDan::kKhac;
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
    // Made first: once the file exists, nothing may fail before it is handed over.
    auto tep = std::make_unique<TepGhiFd>();
    for (int lan = 0; lan < 100; ++lan) {
      std::string thu = dich + std::string(kDuoiTepTam);
      for (int i = 0; i < 6; ++i) thu += kKyTu[sinh() % (sizeof(kKyTu) - 1)];
      // With the bits a new file gets.
      const int fd = ::open(thu.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd >= 0) {
        tep->Gan(fd);
        *ten = std::move(thu);
        return tep;
      }
      if (errno != EEXIST) return nullptr;
    }
    return nullptr;
  }

  bool DoiTen(const std::string& tu, const std::string& den) override {
    return ::rename(tu.c_str(), den.c_str()) == 0;
  }

  std::vector<std::string> CanhBen(const std::string& duongDan) override {
    std::vector<std::string> ra;
    const std::size_t cheo = duongDan.rfind('/');
    const std::string dau = cheo == std::string::npos ? "" : duongDan.substr(0, cheo + 1);
    // Closed however the list ends: a name that cannot be stored throws std::bad_alloc.
    struct KhepThuMuc {
      void operator()(DIR* d) const { ::closedir(d); }
    };
    const std::unique_ptr<DIR, KhepThuMuc> thuMuc(::opendir(ThuMucCua(duongDan).c_str()));
    if (thuMuc == nullptr) return ra;
    while (const dirent* muc = ::readdir(thuMuc.get())) {
      const std::string_view ten = muc->d_name;
      if (ten != "." && ten != "..") ra.push_back(dau + std::string(ten));
    }
    return ra;
  }

  std::string ThuMucHienTai() override {
    std::string thuMuc(256, '\0');
    // A deeper folder than the room given is ERANGE: try again with more.
    while (::getcwd(&thuMuc[0], thuMuc.size()) == nullptr) {
      if (errno != ERANGE) return std::string();
      thuMuc.resize(thuMuc.size() * 2);
    }
    thuMuc.resize(std::char_traits<char>::length(thuMuc.c_str()));
    return thuMuc;
  }

  LoiHeThong LoiVuaGap() override {
    switch (errno) {
      case ENOSPC:
      case EDQUOT:
        return LoiHeThong::kHetCho;
      case EFBIG:
        return LoiHeThong::kQuaGioiHan;
      case EACCES:
      case EPERM:
      case EROFS:
        return LoiHeThong::kKhongCoQuyen;
      default:
        return LoiHeThong::kKhac;
    }
  }

  void Xoa(const std::string& duongDan) override { ::unlink(duongDan.c_str()); }

  std::unique_ptr<HoanDung> HoanLenhDung() override { return std::make_unique<HoanTinHieu>(); }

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

#endif  // _WIN32
