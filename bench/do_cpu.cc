// Runs a program once and prints the CPU time and page faults it alone used, from the kernel's
// account of the child (wait4): "user_us system_us minor_faults major_faults". The program
// reads standard input from the file given and writes its standard output to /dev/null.
// Usage: giaidau_do_cpu INPUT PROGRAM [ARGUMENTS...]
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: giaidau_do_cpu INPUT PROGRAM [ARGUMENTS...]\n");
    return 2;
  }
  const pid_t con = fork();
  if (con < 0) {
    std::perror("fork");
    return 2;
  }
  if (con == 0) {
    const int vao = open(argv[1], O_RDONLY);
    const int ra = open("/dev/null", O_WRONLY);
    if (vao < 0 || ra < 0 || dup2(vao, 0) < 0 || dup2(ra, 1) < 0) _exit(126);
    execv(argv[2], argv + 2);
    _exit(127);
  }
  int trangThai = 0;
  rusage dung{};
  if (wait4(con, &trangThai, 0, &dung) != con) {
    std::perror("wait4");
    return 2;
  }
  if (!WIFEXITED(trangThai) || WEXITSTATUS(trangThai) != 0) {
    std::fprintf(stderr, "giaidau_do_cpu: %s did not end with status 0\n", argv[2]);
    return 1;
  }
  const auto us = [](const timeval& t) {
    return static_cast<long long>(t.tv_sec) * 1000000 + t.tv_usec;
  };
  std::printf("%lld %lld %ld %ld\n", us(dung.ru_utime), us(dung.ru_stime), dung.ru_minflt,
              dung.ru_majflt);
  return 0;
}
