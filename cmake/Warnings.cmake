# Warning sets shared by every target.
#   lumic_warnings(<target>)         -Wall -Wextra -Wpedantic
#   lumic_strict_warnings(<target>)  ... plus the conversion warnings used on
#                                    the byte-level transcription code.
function(lumic_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
endfunction()

function(lumic_strict_warnings target)
  lumic_warnings(${target})
  target_compile_options(${target} PRIVATE -Wconversion -Wsign-conversion)
endfunction()
