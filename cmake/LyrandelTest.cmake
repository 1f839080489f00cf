# SPDX-License-Identifier: GPL-3.0-or-later
# lyrandel_add_test(NAME SOURCES a.cpp ... LIBS lib ... [TIMEOUT s] [ENV K=V ...] [ARGS a ...])
# Every test runs headless and has a timeout, so a modal window left open fails.
function(lyrandel_add_test name)
  cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS;ENV;LABELS;ARGS" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 60)
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
  # The header-only helpers of tests/support are there for every test.
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/${name})
  # Each test has a folder of its own, so that files it puts beside itself stay its own.
  add_test(NAME ${name} COMMAND ${name} ${T_ARGS} WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests/${name})
  # LYRANDEL_TEST_TIMEOUT: the test's waits last until shortly before ctest would stop it
  # (tests/support/TestDeadline.h).
  # DBUS_SESSION_BUS_ADDRESS: no test talks to the desktop's session bus (a test that needs
  # one starts its own with dbus-run-session). Without any address, a program on an X
  # display asks libdbus to start a bus for it, which forks from a program whose font thread
  # may be running: under AddressSanitizer that fork can hang the start for good.
  set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LYRANDEL_SOURCE_DIR=${CMAKE_SOURCE_DIR};LYRANDEL_BUILD_DIR=${CMAKE_BINARY_DIR};LYRANDEL_TEST_TIMEOUT=${T_TIMEOUT};DBUS_SESSION_BUS_ADDRESS=unix:path=${CMAKE_BINARY_DIR}/no-session-bus;${T_ENV}")
  if(T_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
  endif()
endfunction()
