// The sample tournament of the file format's description, for tests that need a whole, ordinary
// one: two teams of two and one players, two matches. Loading it gives 2 teams and 2 matches; its
// first player is Cau thu A1 (000000001, Viet Nam, 01/01/00, 1m75, Tien dao, 72 kg).
#ifndef GIAIDAU_TESTS_UNIT_GIAI_DAU_MAU_H_
#define GIAIDAU_TESTS_UNIT_GIAI_DAU_MAU_H_

inline constexpr char kGiaiDauMau[] =
    "2\n"
    "Doi A#Tinh A#HLV Doi A\n"
    "2\n"
    "Cau thu A1#000000001#Viet Nam#01/01/00#1m75#Tien dao#72\n"
    "Cau thu A2#000000002#Viet Nam#15/06/01#1m70#Hau ve#68\n"
    "Doi B#Tinh B#HLV Doi B\n"
    "1\n"
    "Cau thu B1#000000003#Viet Nam#20/10/99#1m82#Thu mon#80\n"
    "2\n"
    "05/03/23#San A#Doi A#Doi B#2#1\n"
    "12/03/23#San B#Doi B#Doi A#0#0\n";

#endif  // GIAIDAU_TESTS_UNIT_GIAI_DAU_MAU_H_
