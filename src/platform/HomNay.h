// Today's date on this machine, the one thing the program asks the clock: a match added without
// a date is dated today.
#ifndef GIAIDAU_PLATFORM_HOMNAY_H_
#define GIAIDAU_PLATFORM_HOMNAY_H_

#include "text/Ngay.h"

// Today in local time; or, when the environment variable GIAIDAU_HOM_NAY holds a date written
// dd/mm/yyyy that is on the calendar (for the tests, so that a run's transcript does not depend on
// its day), that date.
Ngay HomNay();

#endif  // GIAIDAU_PLATFORM_HOMNAY_H_
