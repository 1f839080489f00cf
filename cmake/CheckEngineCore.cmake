# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when the engine core knows a device: a file under engine/ outside engine/devices/
# that includes a header of engine/devices/ (by its path from the top of the tree,
# "engine/devices/ppDevices.h", by any other path through devices/, or by its bare name), or
# a core that links Qt Widgets or Qt Print Support.
#   cmake -DSOURCE_DIR=<top of the tree> -DCORE_LINKS=<libraries the core links, comma-separated>
#         -P CheckEngineCore.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()
set(faults "")

file(GLOB device_headers RELATIVE ${SOURCE_DIR}/engine/devices ${SOURCE_DIR}/engine/devices/*.h)
if(NOT device_headers)
  message(FATAL_ERROR "no headers found under ${SOURCE_DIR}/engine/devices")
endif()
file(GLOB_RECURSE core_files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/engine/*.cpp ${SOURCE_DIR}/engine/*.h)
foreach(f ${core_files})
  if(f MATCHES "^engine/devices/")
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/${f} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line ${includes})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*" "\\1" name "${line}")
    get_filename_component(base "${name}" NAME)
    if(name MATCHES "(^|/)devices/" OR base IN_LIST device_headers)
      list(APPEND faults "${f} includes the device header ${name}")
    endif()
  endforeach()
endforeach()

if(NOT CORE_LINKS)
  message(FATAL_ERROR "CORE_LINKS is not set")
endif()
string(REPLACE "," ";" CORE_LINKS "${CORE_LINKS}")
foreach(lib ${CORE_LINKS})
  if(lib MATCHES "Widgets|PrintSupport")
    list(APPEND faults "the engine core links ${lib}")
  endif()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "The engine core knows a device:\n  ${text}")
endif()
list(LENGTH core_files n)
message(STATUS "engine core: ${n} files, no device header; links ${CORE_LINKS}")
