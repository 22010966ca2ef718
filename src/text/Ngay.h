// A calendar date, and which dates there are (the Gregorian calendar).
#ifndef GIAIDAU_TEXT_NGAY_H_
#define GIAIDAU_TEXT_NGAY_H_

struct Ngay {
  int ngay;   // 1 to 31
  int thang;  // 1 to 12
  int nam;    // with its century: 2024

  // Whether this date is on the calendar: a month from 1 to 12, and a day of that month (29
  // February in leap years only), in a year from 1 to 9999.
  bool CoThat() const;
};

#endif  // GIAIDAU_TEXT_NGAY_H_
