# Installs BUILD into PREFIX and checks what a desktop needs to find and start the program.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(entry ${PREFIX}/share/applications/dotwright.desktop)
set(metainfo ${PREFIX}/share/metainfo/example.dotwright.Dotwright.metainfo.xml)
set(doc ${PREFIX}/share/doc/dotwright)
foreach(f ${PREFIX}/bin/dotwright ${entry} ${metainfo} ${doc}/copyright ${doc}/changelog.Debian.gz
          ${PREFIX}/share/man/man1/dotwright.1.gz)
  if(NOT EXISTS ${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()

# Each icon is a PNG whose header gives the size of its folder: the signature, then the IHDR
# chunk's length (13) and type, then the width and height as big-endian words.
foreach(size 32 256)
  set(icon ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/dotwright.png)
  if(NOT EXISTS ${icon})
    message(FATAL_ERROR "not installed: ${icon}")
  endif()
  file(READ ${icon} head LIMIT 24 HEX)
  math(EXPR side "${size}" OUTPUT_FORMAT HEXADECIMAL)
  string(REGEX REPLACE "^0x" "" side "${side}")
  string(LENGTH "${side}" digits)
  math(EXPR pad "8 - ${digits}")
  string(REPEAT "0" ${pad} zeros)
  set(word "${zeros}${side}")
  if(NOT head STREQUAL "89504e470d0a1a0a0000000d49484452${word}${word}")
    message(FATAL_ERROR "${icon} is no ${size} x ${size} PNG: ${head}")
  endif()
endforeach()

file(READ ${entry} text)
string(PREPEND text "\n")
if(NOT text MATCHES "^\n\\[Desktop Entry\\]\n")
  message(FATAL_ERROR "the desktop entry does not start with its group")
endif()
# The categories hold semicolons, so they are no element of a list. One main category, so the
# menu lists the program once.
foreach(line Type=Application Name=Dotwright Exec=dotwright Icon=dotwright "Categories=Development\;"
             "Keywords=glyph\;character\;LCD\;dot matrix\;font\;pattern\;")
  string(REPLACE "\\" "" line "${line}")
  string(FIND "${text}" "\n${line}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the desktop entry lacks the line '${line}'")
  endif()
endforeach()
if(NOT text MATCHES "\nComment=[^\n]+\n")
  message(FATAL_ERROR "the desktop entry has no Comment")
endif()

# Both files pass their validators with nothing to warn about: desktop-file-validate reports a
# warning but still succeeds, appstreamcli fails on warnings but not on its hints ("I:").
foreach(tool desktop-file-validate appstreamcli)
  find_program(have_${tool} ${tool})
  if(NOT have_${tool})
    message(FATAL_ERROR "${tool} is missing: tools/install-deps.sh --test installs it")
  endif()
endforeach()
execute_process(COMMAND desktop-file-validate ${entry} RESULT_VARIABLE result
                OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT result EQUAL 0 OR NOT report STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate:\n${report}")
endif()
execute_process(COMMAND appstreamcli validate --no-net --no-color ${metainfo}
                RESULT_VARIABLE result OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT result EQUAL 0 OR report MATCHES "(^|\n)[EW]: ")
  message(FATAL_ERROR "appstreamcli rejects the metainfo file:\n${report}")
endif()
file(READ ${metainfo} xml)
foreach(part "<id>example\\.dotwright\\.Dotwright</id>" "<project_license>MIT</project_license>"
             "<release version=\"1\\.0\\.0\" date=\"[0-9-]+\"" "<screenshot type=\"default\">")
  if(NOT xml MATCHES "${part}")
    message(FATAL_ERROR "the metainfo file lacks ${part}")
  endif()
endforeach()
