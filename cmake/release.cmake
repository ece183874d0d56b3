# The release zip: the program folder as a user unpacks it, assembled apart
# from the staged folder (where the program may have run and left memo\,
# JK.ini or config\cache\ behind). Build the target release_zip, or run
# scripts/release.sh for a zip from a clean build.
set(RELEASE_NAME Jotwick-${JOTWICK_VERSION_TAG}-win32)
set(RELEASE_ZIP ${CMAKE_BINARY_DIR}/${RELEASE_NAME}.zip)
set(RELEASE_DIR ${CMAKE_BINARY_DIR}/release/Jotwick)
configure_file(${CMAKE_SOURCE_DIR}/res/readme.txt.in ${CMAKE_BINARY_DIR}/release/readme.txt @ONLY
               NEWLINE_STYLE CRLF)
file(GLOB_RECURSE _release_inputs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/config/* ${CMAKE_SOURCE_DIR}/help/*)
add_custom_command(OUTPUT ${RELEASE_ZIP}
  COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:Jotwick> -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
          -DREADME=${CMAKE_BINARY_DIR}/release/readme.txt -DFOLDER=${RELEASE_DIR} -DZIP=${RELEASE_ZIP}
          -P ${CMAKE_SOURCE_DIR}/cmake/makezip.cmake
  DEPENDS Jotwick ${_release_inputs} ${CMAKE_BINARY_DIR}/release/readme.txt ${CMAKE_SOURCE_DIR}/cmake/makezip.cmake
  COMMENT "Packing ${RELEASE_NAME}.zip")
add_custom_target(release_zip DEPENDS ${RELEASE_ZIP})

# The release test unpacks the zip into an empty folder (the fixture below)
# and starts the program from there.
if(TARGET e2e_release_test)
  set(_unpacked ${CMAKE_BINARY_DIR}/release-unpacked)
  add_dependencies(e2e_release_test release_zip)
  target_link_libraries(e2e_release_test PRIVATE version psapi)
  target_compile_definitions(e2e_release_test PRIVATE
    JOTWICK_RELEASE_ZIP="${RELEASE_ZIP}" JOTWICK_RELEASE_UNPACKED="${_unpacked}")
  add_test(NAME e2e_release_unpack
    COMMAND sh -c "rm -rf '${_unpacked}' && mkdir '${_unpacked}' && cd '${_unpacked}' && exec '${CMAKE_COMMAND}' -E tar xf '${RELEASE_ZIP}'")
  set_tests_properties(e2e_release_unpack PROPERTIES FIXTURES_SETUP release_unpacked)
  set_tests_properties(e2e_release_test PROPERTIES FIXTURES_REQUIRED release_unpacked)
endif()

# The helper that prepares the program folder of the README's pictures
# (scripts/screenshots.sh); built with everything, not a test.
add_executable(jotwick_showcase ${CMAKE_SOURCE_DIR}/tests/tools/showcase.cpp)
target_link_libraries(jotwick_showcase PRIVATE jotwick_core)
