# The stored form, the desktop icons and the message box's icons are what their tools make of
# their sources: the tools run on a copy of the sources, and what they write must match the
# committed files byte for byte.
#   SOURCE  the source tree
#   WORK    a scratch folder
#   PYTHON  the Python interpreter
cmake_policy(VERSION 3.25)

set(generated editor/custom.dfm data/dotwright-32.png data/dotwright-256.png
              platform/winapi/message_box_pictures.cpp)

file(REMOVE_RECURSE ${WORK})
file(COPY ${SOURCE}/tools DESTINATION ${WORK})
file(COPY ${SOURCE}/editor/pictures ${SOURCE}/editor/custom.dfm.in DESTINATION ${WORK}/editor)
file(COPY ${SOURCE}/platform/winapi/pictures DESTINATION ${WORK}/platform/winapi)
file(GLOB_RECURSE inputs LIST_DIRECTORIES false RELATIVE ${WORK} ${WORK}/*)

foreach(tool make_form make_icon make_box_icons)
  execute_process(COMMAND ${PYTHON} -B ${WORK}/tools/${tool}.py RESULT_VARIABLE code
                  OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "tools/${tool}.py failed (${code}):\n${out}")
  endif()
endforeach()

file(GLOB_RECURSE written LIST_DIRECTORIES false RELATIVE ${WORK} ${WORK}/*)
list(REMOVE_ITEM written ${inputs})
list(SORT written)
set(want ${generated})
list(SORT want)
if(NOT written STREQUAL want)
  message(FATAL_ERROR "the tools wrote ${written}, not ${want}")
endif()

set(differ "")
foreach(f IN LISTS generated)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/${f} ${SOURCE}/${f}
                  RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    list(APPEND differ ${f})
  endif()
endforeach()
if(differ)
  list(JOIN differ ", " differ)
  message(FATAL_ERROR "not what the tools make of their sources: ${differ} (run "
                      "tools/make_form.py, tools/make_icon.py and tools/make_box_icons.py and "
                      "commit what they write)")
endif()
file(REMOVE_RECURSE ${WORK})
