# SPDX-License-Identifier: MIT
# GoogleTest for the test suites, and how their cases become CTest tests.
#
# In a native build GoogleTest is the system's (Debian's libgtest-dev) and
# every test case is a CTest test of its own. In a cross build the system's
# libraries are the host's, so GoogleTest is built from its sources for the
# target (Debian's googletest package, /usr/src/googletest), and each suite
# is one CTest test: every start of a program under the emulator costs about
# a second, once per suite instead of once per case.

set(LUMIC_GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH
    "GoogleTest's sources, built for the target in a cross build")

if(CMAKE_CROSSCOMPILING)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(${LUMIC_GOOGLETEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  if(NOT TARGET GTest::gtest_main)  # GoogleTest from 1.11 on names them itself
    add_library(GTest::gtest ALIAS gtest)
    add_library(GTest::gtest_main ALIAS gtest_main)
  endif()
else()
  find_package(GTest REQUIRED)
endif()
include(GoogleTest)

# lumic_discover_tests(<target>): the suite's cases as CTest tests, named
# as GoogleTest names them. NO_PRETTY_VALUES: otherwise a parameterised
# case's CTest name ends in GoogleTest's printing of its parameter ("# GetParam()
# = ..."), for a struct its bytes, which change from build to build; every
# parameterised suite has a name generator instead (testsupport/case_name.h),
# and scripts/check-test-names.sh keeps it so.
function(lumic_discover_tests target)
  if(CMAKE_CROSSCOMPILING)
    add_test(NAME ${target} COMMAND ${target})
  else()
    gtest_discover_tests(${target} NO_PRETTY_VALUES)
  endif()
endfunction()

# lumic_window_test(<name> SOURCE <file> LIBRARIES <library>... [TIMEOUT <seconds>]):
# a Qt Test suite that drives a window as the program <name> and the CTest
# test of that name, its test class run through moc, linked with the window
# test helpers and Qt Test, and run on the offscreen platform so that it
# needs no display.
function(lumic_window_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "SOURCE;TIMEOUT" "LIBRARIES")
  add_executable(${name} ${arg_SOURCE})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} lumic_gui_testing Qt6::Test)
  lumic_warnings(${name})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
  if(arg_TIMEOUT)
    set_tests_properties(${name} PROPERTIES TIMEOUT ${arg_TIMEOUT})
  endif()
endfunction()
