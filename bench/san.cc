// The floor of a run's CPU time: what any program that loads GiaiDau.txt and prints a listing
// must do, and nothing else. It reads the file whole, writes as many bytes to standard output
// as the program does, and, when asked, as many to output.TXT the safe way the program writes a
// report (a temporary file beside it, flushed to disk, renamed over it). The bytes written are
// the file's own, over again, so it holds no memory but the file's.
// Usage: giaidau_san FILE STDOUT_BYTES [REPORT_BYTES]
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

bool GhiLap(int fd, const char* du, std::size_t co, unsigned long long soByte) {
  while (soByte > 0) {
    const std::size_t phan = soByte < co ? static_cast<std::size_t>(soByte) : co;
    const ssize_t n = write(fd, du, phan);
    if (n <= 0) return false;
    soByte -= static_cast<unsigned long long>(n);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: giaidau_san FILE STDOUT_BYTES [REPORT_BYTES]\n");
    return 2;
  }
  const int vao = open(argv[1], O_RDONLY);
  struct stat tt {};
  if (vao < 0 || fstat(vao, &tt) != 0 || tt.st_size <= 0) return 1;
  const auto co = static_cast<std::size_t>(tt.st_size);
  char* const du = static_cast<char*>(std::malloc(co));
  if (du == nullptr) return 1;
  std::size_t daDoc = 0;
  while (daDoc < co) {
    const ssize_t n = read(vao, du + daDoc, co - daDoc);
    if (n <= 0) return 1;
    daDoc += static_cast<std::size_t>(n);
  }
  close(vao);
  if (!GhiLap(1, du, co, std::strtoull(argv[2], nullptr, 10))) return 1;
  if (argc > 3) {
    const int tam = open("output.TXT.san-tmp", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (tam < 0 || !GhiLap(tam, du, co, std::strtoull(argv[3], nullptr, 10)) || fsync(tam) != 0 ||
        close(tam) != 0 || rename("output.TXT.san-tmp", "output.TXT") != 0) {
      return 1;
    }
  }
  return 0;
}
