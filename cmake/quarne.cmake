# Build helpers shared by every folder.

# Tcl and Tk of the distribution.
add_library(quarne_tcltk INTERFACE)
target_include_directories(quarne_tcltk INTERFACE ${TCL_INCLUDE_PATH} ${TK_INCLUDE_PATH})
target_link_libraries(quarne_tcltk INTERFACE ${TK_LIBRARY} ${TCL_LIBRARY})

# quarne_library(name SOURCES ... DEPS ...)
# A static library over the given sources. Includes are rooted at the project
# folder: #include "host/et.h".
function(quarne_library name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${A_DEPS})
endfunction()

# quarne_folder_sources(var [EXCLUDE name ...]): the .cpp files of the current
# folder, without the excluded file names.
function(quarne_folder_sources var)
  cmake_parse_arguments(A "" "" "EXCLUDE" ${ARGN})
  file(GLOB src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(x ${A_EXCLUDE})
    list(REMOVE_ITEM src ${CMAKE_CURRENT_SOURCE_DIR}/${x})
  endforeach()
  set(${var} ${src} PARENT_SCOPE)
endfunction()

# quarne_embed(output FILES f ... [EXTRA symbol=file ...])
# Compiles files into a C++ source at build time: FILES become the built-in file
# set Et_FileSet (in the given order, name = file name without folder), each
# EXTRA becomes a NUL-terminated byte array `symbol` with `symbol_size`.
function(quarne_embed output)
  cmake_parse_arguments(A "" "" "FILES;EXTRA" ${ARGN})
  set(deps)
  foreach(f ${A_FILES})
    list(APPEND deps ${PROJECT_SOURCE_DIR}/${f})
  endforeach()
  foreach(e ${A_EXTRA})
    string(REGEX REPLACE "^[^=]*=" "" f "${e}")
    list(APPEND deps ${PROJECT_SOURCE_DIR}/${f})
  endforeach()
  string(REPLACE ";" "|" files_arg "${A_FILES}")
  string(REPLACE ";" "|" extra_arg "${A_EXTRA}")
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DOUT=${output}
            "-DFILES=${files_arg}" "-DEXTRA=${extra_arg}"
            -P ${PROJECT_SOURCE_DIR}/cmake/embed.cmake
    DEPENDS ${deps} ${PROJECT_SOURCE_DIR}/cmake/embed.cmake
    COMMENT "Compiling in ${A_FILES} ${A_EXTRA}"
    VERBATIM)
endfunction()

# quarne_unit_tests(name DEPS ...): one GoogleTest executable over the test_*.cpp
# files of the current folder, registered with CTest.
find_package(GTest REQUIRED)
include(GoogleTest)
function(quarne_unit_tests name)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  file(GLOB src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/test_*.cpp)
  add_executable(${name} ${src})
  target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
endfunction()
