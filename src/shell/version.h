// The program's version number and its text. Pure logic.
#pragma once

// Digits from the left: major (above the last four), two minor digits, a
// letter suffix (0 none, 1..9 "a".."i") and a stage suffix (9 = release).
constexpr int ProgramVersion = 11409;

// The version text in one static buffer, overwritten by each call:
// 11409 gives "1.14".
const char* FormatVersion(int number);
