// Storing a field of a checked plan into a record's text.
#ifndef GIAIDAU_RECORDS_GANTRUONG_H_
#define GIAIDAU_RECORDS_GANTRUONG_H_

#include <string>
#include <string_view>

// Emptying and appending keeps the text's room, so a reload allocates little, and costs less
// than assign().
inline void GanTruong(std::string* dich, std::string_view giaTri) {
  dich->clear();
  dich->append(giaTri.data(), giaTri.size());
}

#endif  // GIAIDAU_RECORDS_GANTRUONG_H_
