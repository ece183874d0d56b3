# Windows build: the program, its staged folder and the tests that run under Wine.
include(ExternalProject)
enable_testing()
enable_language(RC)

add_compile_options(-Wall -Wextra)
add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0501 WINVER=0x0501 _WIN32_IE=0x0600)
# A self-contained program: static C and C++ runtime, nothing beyond the system DLLs.
add_link_options(-static -static-libgcc -static-libstdc++)
set(JOTWICK_WIN_LIBS comctl32 comdlg32 shell32 shlwapi ole32 oleaut32 uuid gdi32 imm32 user32 kernel32)

# ctest runs the Windows test programs through this wrapper (see the script).
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh)

set(JOTWICK_ENTRY ${CMAKE_SOURCE_DIR}/src/mainwindow/winmain_win.cpp)
set(JOTWICK_LIB_SOURCES ${JOTWICK_ALL_SOURCES})
list(REMOVE_ITEM JOTWICK_LIB_SOURCES ${JOTWICK_ENTRY})
add_library(jotwick_core STATIC ${JOTWICK_LIB_SOURCES})
target_include_directories(jotwick_core PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(jotwick_core PUBLIC ${JOTWICK_WIN_LIBS})

# The version, the manifest and the version resource come from one number.
include(${CMAKE_SOURCE_DIR}/cmake/version.cmake)
set(GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
configure_file(${CMAKE_SOURCE_DIR}/res/jotwick.manifest.in ${GENERATED_DIR}/jotwick.manifest @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/res/versioninfo.h.in ${GENERATED_DIR}/versioninfo.h @ONLY)

# Icons, cursor and manifest: in the program and in every test program, so
# the tests run with the same common controls as the program.
set(JOTWICK_RC ${CMAKE_SOURCE_DIR}/res/jotwick.rc)
set(CMAKE_RC_FLAGS "${CMAKE_RC_FLAGS} -I${CMAKE_SOURCE_DIR}/res -I${GENERATED_DIR} -I${CMAKE_SOURCE_DIR}/src")
set_source_files_properties(${JOTWICK_RC} PROPERTIES OBJECT_DEPENDS ${GENERATED_DIR}/jotwick.manifest)
set(JOTWICK_VERSION_RC ${CMAKE_SOURCE_DIR}/res/version.rc)
set_source_files_properties(${JOTWICK_VERSION_RC} PROPERTIES
  OBJECT_DEPENDS "${GENERATED_DIR}/versioninfo.h;${CMAKE_SOURCE_DIR}/src/shell/product.h")

# The staged program folder: ready to zip and copy to a Windows machine.
set(STAGE_DIR ${CMAKE_BINARY_DIR}/Jotwick)
add_executable(Jotwick WIN32 ${JOTWICK_ENTRY} ${JOTWICK_RC} ${JOTWICK_VERSION_RC})
target_link_libraries(Jotwick PRIVATE jotwick_core)
set_target_properties(Jotwick PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${STAGE_DIR})
# Copied on every build, so an edited config file reaches the staged folder
# even when the program itself is up to date.
add_custom_target(stage ALL
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/config ${STAGE_DIR}/config
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/help ${STAGE_DIR}/help
  DEPENDS Jotwick
  COMMENT "Staging the program folder")

# GoogleTest for mingw.
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

# Shared helpers of the Wine tests (temporary program folders, scripted message boxes).
file(GLOB SUPPORT_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp)
add_library(test_support STATIC ${SUPPORT_SOURCES})
target_link_libraries(test_support PUBLIC jotwick_core GTest::gtest)
target_include_directories(test_support PUBLIC ${CMAKE_SOURCE_DIR}/tests/support)
target_compile_definitions(test_support PUBLIC
  JOTWICK_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
  JOTWICK_STAGE_DIR="${STAGE_DIR}")

# One test program per file; all of them share one Wine desktop, so they run
# one at a time (the "wine" resource lock) while native tests run beside them.
function(jotwick_wine_tests kind)
  file(GLOB files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${kind}/*_test.cpp)
  foreach(src ${files})
    get_filename_component(name ${src} NAME_WE)
    set(target ${kind}_${name})
    add_executable(${target} ${src} ${JOTWICK_RC})
    target_link_libraries(${target} PRIVATE test_support GTest::gtest_main)
    add_test(NAME ${target} COMMAND ${target})
    set_tests_properties(${target} PROPERTIES RESOURCE_LOCK wine TIMEOUT 300)
    if(kind STREQUAL "e2e")
      add_dependencies(${target} stage)
    endif()
  endforeach()
endfunction()
jotwick_wine_tests(wine)
jotwick_wine_tests(e2e)

include(${CMAKE_SOURCE_DIR}/cmake/release.cmake)

# The native build of the pure logic, with sanitizers and fuzzers.
find_program(NATIVE_CXX NAMES clang++ clang++-14 g++ REQUIRED)
find_program(NATIVE_CC NAMES clang clang-14 gcc REQUIRED)
set(NATIVE_DIR ${CMAKE_BINARY_DIR}/native)
ExternalProject_Add(native
  SOURCE_DIR ${CMAKE_SOURCE_DIR}
  BINARY_DIR ${NATIVE_DIR}
  CMAKE_ARGS -DJOTWICK_NATIVE=ON -DCMAKE_CXX_COMPILER=${NATIVE_CXX} -DCMAKE_C_COMPILER=${NATIVE_CC}
             -DCMAKE_BUILD_TYPE=Debug -G ${CMAKE_GENERATOR}
  BUILD_ALWAYS ON
  INSTALL_COMMAND "")
add_test(NAME native_unit_tests COMMAND ${NATIVE_DIR}/unit_tests)
foreach(src ${JOTWICK_FUZZ_TARGETS})
  get_filename_component(name ${src} NAME_WE)
  # A short, bounded run from the kept corpus; new finds go to a scratch folder.
  set(corpus ${CMAKE_SOURCE_DIR}/tests/fuzz/corpus/${name})
  add_test(NAME native_${name}
    COMMAND sh -c "mkdir -p '${NATIVE_DIR}/corpus_${name}' '${corpus}' && exec '${NATIVE_DIR}/${name}' -max_total_time=10 -timeout=5 '${NATIVE_DIR}/corpus_${name}' '${corpus}'")
  set_tests_properties(native_${name} PROPERTIES TIMEOUT 120)
endforeach()

# Benchmarks: built with everything, run by hand (not tests).
file(GLOB BENCH_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/bench/*_bench.cpp)
foreach(src ${BENCH_SOURCES})
  get_filename_component(name ${src} NAME_WE)
  string(REGEX REPLACE "_bench$" "" name ${name})
  add_executable(bench_${name} ${src})
  target_link_libraries(bench_${name} PRIVATE test_support)
  add_dependencies(bench_${name} Jotwick)
endforeach()

# The rooms of src/ include one another in one direction only.
add_test(NAME include_direction COMMAND sh ${CMAKE_SOURCE_DIR}/scripts/check-includes.sh ${CMAKE_SOURCE_DIR}/src)
