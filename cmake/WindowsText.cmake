# The texts the Windows zip carries beside giaidau.exe, in Windows form: CR LF line ends, which
# cmd needs to find its labels and old Notepads to break lines; with BOM also a UTF-8 byte order
# mark, by which every Notepad tells UTF-8 from the ANSI code page. The sources stay LF.
#
#   giaidau_windows_text(SOURCE [BOM])   adds ${CMAKE_BINARY_DIR}/windows/<name of SOURCE> to
#                                        GIAIDAU_WINDOWS_TEXTS, made at build time
#
# Run as a script (cmake -DIN=... -DOUT=... [-DBOM=ON] -P WindowsText.cmake), it makes one.
if(CMAKE_SCRIPT_MODE_FILE)
  file(READ "${IN}" text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  if(BOM)
    string(ASCII 239 187 191 bom)
    string(PREPEND text "${bom}")
  endif()
  file(WRITE "${OUT}" "${text}")
  return()
endif()

function(giaidau_windows_text source)
  get_filename_component(name "${source}" NAME)
  set(input ${PROJECT_SOURCE_DIR}/${source})
  set(output ${CMAKE_BINARY_DIR}/windows/${name})
  set(bom OFF)
  if(ARGV1 STREQUAL "BOM")
    set(bom ON)
  endif()
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DIN=${input} -DOUT=${output} -DBOM=${bom}
            -P ${PROJECT_SOURCE_DIR}/cmake/WindowsText.cmake
    DEPENDS ${input} ${PROJECT_SOURCE_DIR}/cmake/WindowsText.cmake
    COMMENT "Windows line ends for ${name}"
    VERBATIM)
  set(GIAIDAU_WINDOWS_TEXTS ${GIAIDAU_WINDOWS_TEXTS} ${output} PARENT_SCOPE)
endfunction()
