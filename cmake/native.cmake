# Native build of the pure logic: unit tests under ASan/UBSan, fuzz targets.
enable_testing()
set(SANITIZE -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
add_compile_options(-Wall -Wextra -g -O1 ${SANITIZE})
add_link_options(${SANITIZE})

set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

add_library(jotwick_pure STATIC ${JOTWICK_PURE_SOURCES})
target_include_directories(jotwick_pure PUBLIC ${CMAKE_SOURCE_DIR}/src)

add_executable(unit_tests ${JOTWICK_UNIT_TESTS})
target_link_libraries(unit_tests PRIVATE jotwick_pure GTest::gtest_main GTest::gmock)
add_test(NAME unit_tests COMMAND unit_tests)

# Each fuzz target links the pure sources compiled with coverage for libFuzzer.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  foreach(src ${JOTWICK_FUZZ_TARGETS})
    get_filename_component(name ${src} NAME_WE)
    add_executable(${name} ${src} ${JOTWICK_PURE_SOURCES})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src)
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  endforeach()
endif()
