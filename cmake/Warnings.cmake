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
