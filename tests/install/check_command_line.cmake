# --help and --version answer without a display and end at once with 0; any other argument is
# ignored, so the program goes on to open its window, which fails here for want of a display.
#   PROGRAM  the program to run
set(no_display ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
               --unset=SDL_VIDEODRIVER)

function(run_program out_code out_text)
  execute_process(COMMAND ${no_display} ${PROGRAM} ${ARGN} TIMEOUT 20 RESULT_VARIABLE code
                  OUTPUT_VARIABLE text ERROR_VARIABLE errors)
  set(${out_code} "${code}" PARENT_SCOPE)
  set(${out_text} "${text}${errors}" PARENT_SCOPE)
endfunction()

# Each case: the arguments (separated by '|'), the exit code, a pattern the output matches,
# separated by '~'.
set(cases
    "--version~0~^Dotwright 1\\.0\\.0\n$"
    "--help~0~^Usage: dotwright \\[--help \\| --version\\]\n"
    "--help~0~\n  DOTWRIGHT_SCALE [^\n]+\n  DISPLAY [^\n]+\n  SDL_VIDEODRIVER [^\n]+\n"
    "--help~0~man dotwright"
    "--frobnicate|--version~0~^Dotwright 1\\.0\\.0\n$"
    "--version|--help~0~^Dotwright 1\\.0\\.0\n$"
    "--frobnicate~1~cannot open a display"
    "-version~1~cannot open a display")
foreach(c IN LISTS cases)
  string(REGEX MATCH "^([^~]*)~([^~]*)~(.*)$" parts "${c}")
  set(args "${CMAKE_MATCH_1}")
  set(want_code "${CMAKE_MATCH_2}")
  set(pattern "${CMAKE_MATCH_3}")
  string(REPLACE "|" ";" arg_list "${args}")
  run_program(code text ${arg_list})
  if(NOT code STREQUAL want_code OR NOT text MATCHES "${pattern}")
    message(FATAL_ERROR "dotwright ${args}: exit ${code}, want ${want_code}; output:\n${text}")
  endif()
endforeach()

# Output that cannot be written is a failure, not a silent success.
if(EXISTS /dev/full)
  execute_process(COMMAND ${no_display} ${PROGRAM} --help OUTPUT_FILE /dev/full TIMEOUT 20
                  RESULT_VARIABLE code ERROR_VARIABLE errors)
  if(code EQUAL 0 OR NOT errors MATCHES "cannot write")
    message(FATAL_ERROR "dotwright --help >/dev/full: exit ${code}: ${errors}")
  endif()
endif()
