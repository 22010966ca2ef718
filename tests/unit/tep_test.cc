// Reading a whole file and replacing a report, in a fresh folder per test: what is read or
// refused, and that a failed or refused write leaves the old report and no other file behind.
#include "platform/Tep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <new>
#include <random>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#ifndef _WIN32
#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;
using nentang::CheDoGhi;
using nentang::KetQuaDoc;

nentang::HeThongTep& gMay = nentang::HeThongTep::CuaMay();

class TepTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device ngauNhien;
    thuMuc_ = fs::temp_directory_path() / ("giaidau-tep-" + std::to_string(ngauNhien()));
    ASSERT_TRUE(fs::create_directory(thuMuc_));
    baoCao_ = (thuMuc_ / "output.TXT").string();
  }
  void TearDown() override {
    std::error_code loi;
    fs::remove_all(thuMuc_, loi);
  }

  std::string DuongDan(const char* ten) const { return (thuMuc_ / ten).string(); }

  static void Viet(const std::string& duongDan, const std::string& noiDung) {
    std::ofstream(duongDan, std::ios::binary) << noiDung;
  }
  static std::string Doc(const std::string& duongDan) {
    std::ifstream vao(duongDan, std::ios::binary);
    std::ostringstream noiDung;
    noiDung << vao.rdbuf();
    return noiDung.str();
  }
  // The names in a folder (the test's own by default), so a temporary file left behind shows.
  std::vector<std::string> Ten(const char* thuMucCon = ".") const {
    std::vector<std::string> ten;
    for (const auto& muc : fs::directory_iterator(thuMuc_ / thuMucCon)) {
      ten.push_back(muc.path().filename().string());
    }
    std::sort(ten.begin(), ten.end());
    return ten;
  }
  // Writes `noiDung` as a report in the given mode.
  bool Ghi(const std::string& noiDung, CheDoGhi cheDo = CheDoGhi::kThayMoi) const {
    return nentang::GhiBaoCao(gMay, baoCao_.c_str(), cheDo,
                              [&noiDung](std::ostream& ra) { ra << noiDung; });
  }

  fs::path thuMuc_;
  std::string baoCao_;
};

using DanhSach = std::vector<std::string>;

// Bytes a text mode would change or stop at: NUL, CR LF, ^Z, a byte above 0x7F.
const std::string kByteLa(
    "a\0b\r\n\x1a"
    "c\xff\n",
    9);

TEST_F(TepTest, DocCaTepReadsEveryByte) {
  Viet(DuongDan("GiaiDau.txt"), kByteLa);
  nentang::NoiDungTep noiDung;
  EXPECT_EQ(KetQuaDoc::kDaDoc,
            nentang::DocCaTep(gMay, DuongDan("GiaiDau.txt").c_str(), 64, &noiDung));
  EXPECT_EQ(kByteLa, noiDung.Xem());

  Viet(DuongDan("rong.txt"), "");
  EXPECT_EQ(KetQuaDoc::kDaDoc, nentang::DocCaTep(gMay, DuongDan("rong.txt").c_str(), 64, &noiDung));
  EXPECT_EQ("", noiDung.Xem());
}

TEST_F(TepTest, DocCaTepTakesUpToTheLimitAndRefusesOneByteMore) {
  Viet(DuongDan("vua.txt"), std::string(1000, 'x'));
  Viet(DuongDan("thua.txt"), std::string(1001, 'x'));
  nentang::NoiDungTep noiDung;
  EXPECT_EQ(KetQuaDoc::kDaDoc,
            nentang::DocCaTep(gMay, DuongDan("vua.txt").c_str(), 1000, &noiDung));
  EXPECT_EQ(1000u, noiDung.Xem().size());
  EXPECT_EQ(KetQuaDoc::kQuaLon,
            nentang::DocCaTep(gMay, DuongDan("thua.txt").c_str(), 1000, &noiDung));
  EXPECT_EQ("", noiDung.Xem());
  EXPECT_EQ(0u, noiDung.sucChua);
}

TEST_F(TepTest, DocCaTepRefusesAHugeSparseFileWithoutReadingIt) {
  const std::string duongDan = DuongDan("GiaiDau.txt");
  Viet(duongDan, "");
  std::error_code loi;
  fs::resize_file(duongDan, std::uintmax_t{2} << 30, loi);
  if (loi) GTEST_SKIP() << "this file system cannot make a 2 GiB file: " << loi.message();
  nentang::NoiDungTep noiDung;
  const auto batDau = std::chrono::steady_clock::now();
  EXPECT_EQ(KetQuaDoc::kQuaLon, nentang::DocCaTep(gMay, duongDan.c_str(), 64 << 20, &noiDung));
  EXPECT_LT(std::chrono::steady_clock::now() - batDau, std::chrono::seconds(1));
  EXPECT_EQ(0u, noiDung.sucChua);
}

TEST_F(TepTest, DocCaTepCannotOpenWhatIsNotARegularFile) {
  fs::create_directory(thuMuc_ / "thu-muc");
  std::vector<std::string> duongDan = {DuongDan("khong-co.txt"), DuongDan("thu-muc")};
#ifndef _WIN32
  ASSERT_EQ(0, ::mkfifo(DuongDan("fifo").c_str(), 0600));  // opening it must not wait
  ASSERT_EQ(0, ::symlink("khong-co.txt", DuongDan("treo").c_str()));
  ASSERT_EQ(0, ::symlink("vong", DuongDan("vong").c_str()));
  duongDan.insert(duongDan.end(),
                  {DuongDan("fifo"), DuongDan("treo"), DuongDan("vong"), "/dev/zero"});
#else
  duongDan.push_back("NUL");
#endif
  for (const std::string& d : duongDan) {
    SCOPED_TRACE(d);
    nentang::NoiDungTep noiDung;
    EXPECT_EQ(KetQuaDoc::kKhongMoDuoc, nentang::DocCaTep(gMay, d.c_str(), 64 << 20, &noiDung));
    EXPECT_EQ(0u, noiDung.sucChua);
  }
}

#ifdef __linux__
TEST(DocCaTep, ASizeKnownOnlyByReadingIsReadWholeAndStillLimited) {
  // /proc files say they hold nothing; this one holds the test program's command line.
  nentang::NoiDungTep noiDung;
  ASSERT_EQ(KetQuaDoc::kDaDoc, nentang::DocCaTep(gMay, "/proc/self/cmdline", 1 << 20, &noiDung));
  EXPECT_NE(std::string::npos, noiDung.Xem().find("giaidau_unit_tests"));
  const std::size_t dai = noiDung.Xem().size();
  EXPECT_EQ(KetQuaDoc::kQuaLon, nentang::DocCaTep(gMay, "/proc/self/cmdline", dai - 1, &noiDung));
}
#endif

TEST_F(TepTest, ReplaceWritesTheNewReportAndNothingElse) {
  EXPECT_TRUE(Ghi("moi\n"));
  EXPECT_EQ("moi\n", Doc(baoCao_));
  Viet(baoCao_, std::string(100000, 'c'));
  EXPECT_TRUE(Ghi(kByteLa));
  EXPECT_EQ(kByteLa, Doc(baoCao_));
  EXPECT_EQ(DanhSach{"output.TXT"}, Ten());
}

TEST_F(TepTest, AppendKeepsEveryOldByte) {
  EXPECT_TRUE(Ghi("dau\n", CheDoGhi::kNoiThem));  // no file yet: it is made
  // Longer than the write buffer, so the copy goes in several pieces.
  std::string cu = kByteLa;
  for (int i = 0; cu.size() < 200000; ++i) cu += std::to_string(i) + '\n';
  Viet(baoCao_, cu);
  EXPECT_TRUE(Ghi("moi\n", CheDoGhi::kNoiThem));
  EXPECT_EQ(cu + "moi\n", Doc(baoCao_));
  EXPECT_EQ(DanhSach{"output.TXT"}, Ten());
}

TEST_F(TepTest, LongReportInSmallAndLargePiecesArrivesWhole) {
  std::string mong;
  for (int i = 0; mong.size() < 3500000; ++i) mong += "|" + std::to_string(i);
  const std::string khoi(300000, 'k');  // larger than the buffer: written straight through
  ASSERT_TRUE(nentang::GhiBaoCao(gMay, baoCao_.c_str(), CheDoGhi::kThayMoi, [&](std::ostream& ra) {
    for (std::size_t i = 0; i < mong.size(); i += 37) ra << mong.substr(i, 37);
    ra << khoi;
    ra.write(mong.data(), 70000);
  }));
  EXPECT_EQ(mong + khoi + mong.substr(0, 70000), Doc(baoCao_));
}

TEST_F(TepTest, ExceptionFromTheWriterLeavesTheOldReport) {
  Viet(baoCao_, "cu\n");
  EXPECT_THROW(nentang::GhiBaoCao(gMay, baoCao_.c_str(), CheDoGhi::kNoiThem,
                                  [](std::ostream& ra) {
                                    ra << std::string(200000, 'x');
                                    throw std::bad_alloc();
                                  }),
               std::bad_alloc);
  EXPECT_EQ("cu\n", Doc(baoCao_));
  EXPECT_EQ(DanhSach{"output.TXT"}, Ten());
}

#ifndef _WIN32

TEST_F(TepTest, FileSizeLimitIsAFailedWriteThatChangesNothing) {
  Viet(baoCao_, "cu\n");
  rlimit cu;
  ASSERT_EQ(0, ::getrlimit(RLIMIT_FSIZE, &cu));
  rlimit chat = cu;
  chat.rlim_cur = 8192;
  ASSERT_EQ(0, ::setrlimit(RLIMIT_FSIZE, &chat));
  // Past the limit the program would end by a signal, were it not turned into an error.
  const bool thay = Ghi(std::string(100000, 'x'));
  const bool noi = Ghi(std::string(100000, 'x'), CheDoGhi::kNoiThem);
  ASSERT_EQ(0, ::setrlimit(RLIMIT_FSIZE, &cu));
  EXPECT_FALSE(thay);
  EXPECT_FALSE(noi);
  EXPECT_EQ("cu\n", Doc(baoCao_));
  EXPECT_EQ(DanhSach{"output.TXT"}, Ten());
}

// The report written in a child that gets `tinHieu` halfway, as `xuLy` says to take it; its
// wait status.
int GhiBiNgatGiuaChung(const std::string& baoCao, int tinHieu, void (*xuLy)(int)) {
  const pid_t con = ::fork();
  if (con == 0) {
    const rlimit khongCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &khongCore);
    ::signal(tinHieu, xuLy);
    const bool daGhi =
        nentang::GhiBaoCao(gMay, baoCao, CheDoGhi::kThayMoi, [tinHieu](std::ostream& ra) {
          ra << "dau\n" << std::string(300000, 'x') << std::flush;
          ::kill(::getpid(), tinHieu);
          ra << std::string(300000, 'x') << "\ncuoi\n";
        });
    ::_exit(daGhi ? 0 : 1);
  }
  int trangThai = 0;
  return ::waitpid(con, &trangThai, 0) == con ? trangThai : -1;
}

TEST_F(TepTest, SignalDuringTheWriteEndsTheProgramAtOnceLeavingTheOldReport) {
  // Ctrl+C, kill, a closed terminal, Ctrl+\, a console gone away: no half report, no
  // temporary file left behind.
  for (const int tinHieu : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) {
    SCOPED_TRACE(tinHieu);
    Viet(baoCao_, "cu\n");
    const int trangThai = GhiBiNgatGiuaChung(baoCao_, tinHieu, SIG_DFL);
    EXPECT_TRUE(WIFSIGNALED(trangThai) && WTERMSIG(trangThai) == tinHieu) << trangThai;
    EXPECT_EQ("cu\n", Doc(baoCao_));
    EXPECT_EQ(DanhSach{"output.TXT"}, Ten());
  }
}

TEST_F(TepTest, SignalIgnoredWhenTheProgramStartedStaysIgnoredDuringTheWrite) {
  // Started under nohup, or in the background: the write goes on to the end.
  for (const int tinHieu : {SIGHUP, SIGINT}) {
    SCOPED_TRACE(tinHieu);
    Viet(baoCao_, "cu\n");
    const int trangThai = GhiBiNgatGiuaChung(baoCao_, tinHieu, SIG_IGN);
    EXPECT_TRUE(WIFEXITED(trangThai) && WEXITSTATUS(trangThai) == 0) << trangThai;
    EXPECT_EQ("dau\n" + std::string(600000, 'x') + "\ncuoi\n", Doc(baoCao_));
    EXPECT_EQ(DanhSach{"output.TXT"}, Ten());
  }
}

mode_t Bit(const std::string& duongDan) {
  struct stat thongTin;
  return ::lstat(duongDan.c_str(), &thongTin) == 0 ? (thongTin.st_mode & 07777) : 0;
}

TEST_F(TepTest, ReplacedReportKeepsItsBitsAndANewOneFollowsTheUmask) {
  const mode_t umaskCu = ::umask(027);
  EXPECT_TRUE(Ghi("moi\n"));
  EXPECT_EQ(0640u, Bit(baoCao_));
  ::umask(umaskCu);

  for (mode_t bit : {0604, 0660, 0755}) {
    ASSERT_EQ(0, ::chmod(baoCao_.c_str(), bit));
    EXPECT_TRUE(Ghi("lan nua\n", bit == 0660 ? CheDoGhi::kNoiThem : CheDoGhi::kThayMoi));
    EXPECT_EQ(bit, Bit(baoCao_));
  }
}

TEST_F(TepTest, ReplacedReportKeepsItsSetuidSetgidAndStickyBits) {
  // In the user's own group: Linux drops setgid on a file whose group the user is not in.
  ASSERT_EQ(0, ::chown(thuMuc_.c_str(), static_cast<uid_t>(-1), ::getegid()));
  ASSERT_EQ(0, ::chmod(thuMuc_.c_str(), 0755));
  Viet(baoCao_, "cu\n");
  ASSERT_EQ(0, ::chown(baoCao_.c_str(), static_cast<uid_t>(-1), ::getegid()));
  for (mode_t bit : {04755, 02750, 01644, 07700}) {
    for (CheDoGhi cheDo : {CheDoGhi::kThayMoi, CheDoGhi::kNoiThem}) {
      SCOPED_TRACE(testing::Message() << std::oct << bit);
      ASSERT_EQ(0, ::chmod(baoCao_.c_str(), bit));
      ASSERT_EQ(bit, Bit(baoCao_));
      EXPECT_TRUE(Ghi("moi\n", cheDo));
      EXPECT_EQ(bit, Bit(baoCao_));
    }
  }
}

// Runs `kiemTra` as a user without extra rights: root may write any file, so rights tested as
// root prove nothing. Run as root, it gives root up in a child process first.
::testing::AssertionResult NhuNguoiThuong(const std::function<bool()>& kiemTra) {
  if (::geteuid() != 0) {
    return kiemTra() ? ::testing::AssertionSuccess() : ::testing::AssertionFailure();
  }
  const passwd* nobody = ::getpwnam("nobody");
  if (nobody == nullptr) return ::testing::AssertionFailure() << "no user nobody";
  const uid_t uid = nobody->pw_uid;
  const gid_t gid = nobody->pw_gid;
  const pid_t con = ::fork();
  if (con == 0) {
    const bool duoc =
        ::setgroups(0, nullptr) == 0 && ::setgid(gid) == 0 && ::setuid(uid) == 0 && kiemTra();
    ::_exit(duoc ? 0 : 1);
  }
  int trangThai = 0;
  if (con < 0 || ::waitpid(con, &trangThai, 0) != con) {
    return ::testing::AssertionFailure() << "no child process";
  }
  if (WIFEXITED(trangThai) && WEXITSTATUS(trangThai) == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "as user nobody: status " << trangThai;
}

TEST_F(TepTest, ReportItsUserMayNotWriteStays) {
  Viet(baoCao_, "cu\n");
  ASSERT_EQ(0, ::chmod(baoCao_.c_str(), 0444));
  // The folder lets anyone replace the file; its own bits must still be heeded.
  ASSERT_EQ(0, ::chmod(thuMuc_.c_str(), 0777));
  EXPECT_TRUE(
      NhuNguoiThuong([this] { return !Ghi("moi\n") && !Ghi("moi\n", CheDoGhi::kNoiThem); }));
  EXPECT_EQ("cu\n", Doc(baoCao_));
  EXPECT_EQ(0444u, Bit(baoCao_));
  EXPECT_EQ(DanhSach{"output.TXT"}, Ten());
}

TEST_F(TepTest, FolderThatTakesNoNewFileKeepsTheReportItHolds) {
  // The file could be written in place, but not replaced as one change.
  Viet(baoCao_, "cu\n");
  ASSERT_EQ(0, ::chmod(baoCao_.c_str(), 0666));
  ASSERT_EQ(0, ::chmod(thuMuc_.c_str(), 0555));
  EXPECT_TRUE(NhuNguoiThuong([this] { return !Ghi("moi\n"); }));
  ::chmod(thuMuc_.c_str(), 0755);
  EXPECT_EQ("cu\n", Doc(baoCao_));
}

TEST_F(TepTest, FolderThatCannotBeReadTakesTheReportWithoutTheLock) {
  // Writing and searching the folder is all a report needs; its lock needs to read it too.
  Viet(baoCao_, "cu\n");
  ASSERT_EQ(0, ::chmod(baoCao_.c_str(), 0666));
  ASSERT_EQ(0, ::chmod(thuMuc_.c_str(), 0333));
  EXPECT_TRUE(NhuNguoiThuong([this] { return Ghi("moi\n") && Ghi("them\n", CheDoGhi::kNoiThem); }));
  ::chmod(thuMuc_.c_str(), 0755);
  EXPECT_EQ("moi\nthem\n", Doc(baoCao_));
  EXPECT_EQ(DanhSach{"output.TXT"}, Ten());
}

TEST_F(TepTest, LinkToARegularFileHasThatFileReplacedAndStays) {
  fs::create_directory(thuMuc_ / "noi-khac");
  const std::string dich = DuongDan("noi-khac/bao-cao.txt");
  Viet(dich, "cu\n");
  ASSERT_EQ(0, ::chmod(dich.c_str(), 0604));
  ASSERT_EQ(0, ::symlink("noi-khac/bao-cao.txt", baoCao_.c_str()));

  EXPECT_TRUE(Ghi("noi\n", CheDoGhi::kNoiThem));
  EXPECT_EQ("cu\nnoi\n", Doc(dich));
  EXPECT_TRUE(Ghi("moi\n"));
  EXPECT_EQ("moi\n", Doc(dich));
  EXPECT_EQ(0604u, Bit(dich));
  EXPECT_EQ(fs::path("noi-khac/bao-cao.txt"), fs::read_symlink(baoCao_));
  EXPECT_EQ((DanhSach{"noi-khac", "output.TXT"}), Ten());
  EXPECT_EQ(DanhSach{"bao-cao.txt"}, Ten("noi-khac"));
}

// What is not a regular file, nor a link to one, is refused before the writer runs, without
// waiting, and stays as it was.
TEST_F(TepTest, AnythingButARegularFileIsRefusedAtOnce) {
  struct {
    const char* ten;
    void (*tao)(const std::string& duongDan);
  } cases[] = {
      {"folder", [](const std::string& d) { fs::create_directory(d); }},
      {"FIFO", [](const std::string& d) { ::mkfifo(d.c_str(), 0600); }},
      {"dangling link", [](const std::string& d) { fs::create_symlink("khong-co", d); }},
      {"link loop", [](const std::string& d) { fs::create_symlink("output.TXT", d); }},
      {"link to a folder", [](const std::string& d) { fs::create_directory_symlink(".", d); }},
      {"link to a device", [](const std::string& d) { fs::create_symlink("/dev/null", d); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ten);
    fs::remove(baoCao_);
    c.tao(baoCao_);
    const fs::file_status truoc = fs::symlink_status(baoCao_);
    for (CheDoGhi cheDo : {CheDoGhi::kThayMoi, CheDoGhi::kNoiThem}) {
      bool daViet = false;
      EXPECT_FALSE(nentang::GhiBaoCao(gMay, baoCao_.c_str(), cheDo,
                                      [&daViet](std::ostream&) { daViet = true; }));
      EXPECT_FALSE(daViet);
    }
    EXPECT_EQ(truoc.type(), fs::symlink_status(baoCao_).type());
    EXPECT_EQ(DanhSach{"output.TXT"}, Ten());
    EXPECT_FALSE(fs::exists(DuongDan("khong-co")));
  }
}

#endif  // _WIN32

}  // namespace
