# SPDX-License-Identifier: MIT
# Warning sets shared by every target.
#   lumic_warnings(<target>)         -Wall -Wextra -Wpedantic (MSVC: /W4)
#   lumic_strict_warnings(<target>)  ... plus the conversion warnings used on
#                                    the byte-level transcription code.
function(lumic_warnings target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4)
  else()
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  endif()
endfunction()

function(lumic_strict_warnings target)
  lumic_warnings(${target})
  if(NOT MSVC)
    target_compile_options(${target} PRIVATE -Wconversion -Wsign-conversion)
  endif()
endfunction()

# GCC 12 warns, in optimised builds, of overlapping copies inside
# std::string's inlined code where none can happen (GCC bug 105329: a
# one-character string assigned or prepended, "accessing
# 9223372036854775810 or more bytes ... may overlap"). Only the files named,
# which hit it, are spared the warning, and only with GCC 12.
#   lumic_no_gcc12_restrict_warning(<source>...)
function(lumic_no_gcc12_restrict_warning)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
     AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    set_property(SOURCE ${ARGN} APPEND PROPERTY COMPILE_OPTIONS -Wno-restrict)
  endif()
endfunction()
