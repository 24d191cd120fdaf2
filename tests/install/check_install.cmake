# Installs BUILD into PREFIX and checks what a desktop needs to find and start the program.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(entry ${PREFIX}/share/applications/dotwright.desktop)
foreach(f ${PREFIX}/bin/dotwright ${entry} ${PREFIX}/share/icons/hicolor/32x32/apps/dotwright.xpm)
  if(NOT EXISTS ${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()

file(READ ${entry} text)
string(PREPEND text "\n")
if(NOT text MATCHES "^\n\\[Desktop Entry\\]\n")
  message(FATAL_ERROR "the desktop entry does not start with its group")
endif()
# The categories hold semicolons, so they are no element of a list.
foreach(line Type=Application Name=Dotwright Exec=dotwright Icon=dotwright
             "Categories=Development\;Utility\;")
  string(REPLACE "\\" "" line "${line}")
  string(FIND "${text}" "\n${line}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the desktop entry lacks the line '${line}'")
  endif()
endforeach()
if(NOT text MATCHES "\nComment=[^\n]+\n")
  message(FATAL_ERROR "the desktop entry has no Comment")
endif()

# The validator is not needed to build or test; where it is installed, the entry must pass it.
find_program(validate desktop-file-validate)
if(validate)
  execute_process(COMMAND ${validate} ${entry} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "desktop-file-validate rejects the desktop entry")
  endif()
endif()
