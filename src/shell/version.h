// The program's version number and its text. Pure logic.
#pragma once
#include "shell/product.h"

#include <string>

// The one version number; see shell/product.h for its digits.
constexpr int ProgramVersion = JOTWICK_VERSION_NUMBER;

// The version text in one static buffer, overwritten by each call:
// 11409 gives "1.14".
const char* FormatVersion(int number);

// The version as it may stand in a file name or a version resource: plain
// ASCII, the stage spelled out. 11409 gives "1.14", 11415 "1.14a-rc1",
// 20500 "2.05-alpha", 20513 "2.05a-beta3".
std::string VersionTag(int number);
