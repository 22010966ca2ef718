/*
 * Takes the date from an environment variable when it is valid, otherwise from the local clock.
 */
#include "platform/HomNay.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

Ngay HomNay() {
  if (const char* bien = std::getenv("GIAIDAU_HOM_NAY")) {
    Ngay ngay{};
    char du = '\0';
    // A character after the year would fill `du` and make the count 4, so such text is refused.
    if (std::sscanf(bien, "%2d/%2d/%4d%c", &ngay.ngay, &ngay.thang, &ngay.nam, &du) == 3 &&
        ngay.CoThat()) {
      return ngay;
    }
  }
  const std::time_t bayGio = std::time(nullptr);
  std::tm gio{};
#ifdef _WIN32
  localtime_s(&gio, &bayGio);
#else
  localtime_r(&bayGio, &gio);
#endif
  return Ngay{gio.tm_mday, gio.tm_mon + 1, gio.tm_year + 1900};
}
