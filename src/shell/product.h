/* The product's facts that the program and its resource script share: the
   version number and the copyright line. Plain preprocessor definitions,
   so that the resource compiler reads this same file (res/version.rc) and
   the build reads the number from it for the release zip's name. */
#pragma once

/* Digits from the left: major (above the last four), two minor digits, a
   letter suffix (0 none, 1..9 "a".."i") and a stage suffix (9 = release). */
#define JOTWICK_VERSION_NUMBER 11409

#define JOTWICK_COPYRIGHT "Copyright (C) 2026 The Jotwick developers"
