// Sends itself a stop while a report's write would hold stops back (HeThongTep::HoanLenhDung),
// or without that hold, and says how far it got. On Windows the stop is a console event
// (GenerateConsoleCtrlEvent: every process of the console gets it, this one too), so it needs a
// console; elsewhere a signal.
// Usage: giaidau_hoan_dung hold|free ctrl-c|ctrl-break|sigint|sigterm
//   prints "started", sends the stop, waits 2 s, prints "still running", ends the hold, waits
//   3 s, prints "not stopped" and exits 0. A stop held back ends it between the last two lines.
#ifdef _WIN32
#include <windows.h>
#else
#include <signal.h>
#include <unistd.h>
#endif

#include <chrono>
#include <iostream>
#include <memory>
#include <string>
#include <thread>

#include "platform/HeThongTep.h"

namespace {

bool GuiLenhDung(const std::string& lenh) {
#ifdef _WIN32
  // A process may be started with Ctrl+C ignored (a flag its children inherit); this one takes it.
  if (lenh == "ctrl-c" && ::SetConsoleCtrlHandler(nullptr, FALSE) == 0) return false;
  if (lenh == "ctrl-c") return ::GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0) != 0;
  if (lenh == "ctrl-break") return ::GenerateConsoleCtrlEvent(CTRL_BREAK_EVENT, 0) != 0;
#else
  if (lenh == "sigint") return ::kill(::getpid(), SIGINT) == 0;
  if (lenh == "sigterm") return ::kill(::getpid(), SIGTERM) == 0;
#endif
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: giaidau_hoan_dung hold|free STOP\n";
    return 2;
  }
  std::unique_ptr<HoanDung> hoan;
  if (std::string(argv[1]) == "hold") hoan = HeThongTep::CuaMay().HoanLenhDung();
  std::cout << "started" << std::endl;
  if (!GuiLenhDung(argv[2])) {
    std::cerr << "giaidau_hoan_dung: the stop " << argv[2] << " could not be sent\n";
    return 3;
  }
  std::this_thread::sleep_for(std::chrono::seconds(2));
  std::cout << "still running" << std::endl;
  hoan.reset();
  std::this_thread::sleep_for(std::chrono::seconds(3));
  std::cout << "not stopped" << std::endl;
  return 0;
}
