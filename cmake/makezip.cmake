# Script mode (cmake -P): lays out the program folder FOLDER from the built
# PROGRAM, config\ and help\ of SOURCE_DIR and README, and packs it into ZIP
# with the files at the top of the zip. Nothing else goes in: no memo\, no
# JK.ini, no config\cache\.
foreach(var PROGRAM SOURCE_DIR README FOLDER ZIP)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "makezip.cmake needs -D${var}=...")
  endif()
endforeach()

file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER})
file(COPY ${PROGRAM} DESTINATION ${FOLDER})
file(COPY ${SOURCE_DIR}/config ${SOURCE_DIR}/help DESTINATION ${FOLDER} PATTERN cache EXCLUDE)
file(COPY ${README} DESTINATION ${FOLDER})

file(GLOB_RECURSE entries RELATIVE ${FOLDER} ${FOLDER}/*)
list(SORT entries)
file(REMOVE ${ZIP})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${ZIP} --format=zip -- ${entries}
                WORKING_DIRECTORY ${FOLDER} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "could not pack ${ZIP}")
endif()
