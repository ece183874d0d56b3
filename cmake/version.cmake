# The version of the build, read from the one place it is kept
# (src/shell/product.h), and the values that the version resource and the
# release zip's name are made from. The tag follows VersionTag() in
# src/shell/version.cpp; a test compares the two on the built program.
set(_product_header ${CMAKE_SOURCE_DIR}/src/shell/product.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_product_header})
file(STRINGS ${_product_header} _line REGEX "^#define JOTWICK_VERSION_NUMBER [0-9]+$")
string(REGEX REPLACE ".* ([0-9]+)$" "\\1" JOTWICK_VERSION_NUMBER "${_line}")
if(NOT JOTWICK_VERSION_NUMBER MATCHES "^[0-9]+$")
  message(FATAL_ERROR "no JOTWICK_VERSION_NUMBER in ${_product_header}")
endif()

math(EXPR JOTWICK_VERSION_MAJOR "${JOTWICK_VERSION_NUMBER} / 10000")
math(EXPR JOTWICK_VERSION_MINOR "(${JOTWICK_VERSION_NUMBER} / 100) % 100")
math(EXPR JOTWICK_VERSION_LETTER "(${JOTWICK_VERSION_NUMBER} / 10) % 10")
math(EXPR JOTWICK_VERSION_STAGE "${JOTWICK_VERSION_NUMBER} % 10")

set(_letters "" a b c d e f g h i)
set(_stages -alpha -beta -beta2 -beta3 -beta4 -rc1 -rc2 -rc3 -rc4 "")
list(GET _letters ${JOTWICK_VERSION_LETTER} _letter)
list(GET _stages ${JOTWICK_VERSION_STAGE} _stage)
if(JOTWICK_VERSION_MINOR LESS 10)
  set(_minor "0${JOTWICK_VERSION_MINOR}")
else()
  set(_minor "${JOTWICK_VERSION_MINOR}")
endif()
set(JOTWICK_VERSION_TAG "${JOTWICK_VERSION_MAJOR}.${_minor}${_letter}${_stage}")

file(STRINGS ${_product_header} _line REGEX "^#define JOTWICK_COPYRIGHT \".*\"$")
string(REGEX REPLACE "^#define JOTWICK_COPYRIGHT \"(.*)\"$" "\\1" JOTWICK_COPYRIGHT "${_line}")
if(JOTWICK_COPYRIGHT STREQUAL "")
  message(FATAL_ERROR "no JOTWICK_COPYRIGHT in ${_product_header}")
endif()
