# The shipped program carries no test code: none of the functions and data that the tests'
# support library defines (the headless backend, the robot) is in it.
#   PROGRAM  the program
#   SUPPORT  the tests' support libraries, a list
cmake_policy(VERSION 3.25)

function(defined_symbols file out)
  execute_process(COMMAND nm -C --defined-only ${file} OUTPUT_VARIABLE text
                  COMMAND_ERROR_IS_FATAL ANY)
  # Brackets (operator[], [abi:cxx11]) would hide the list's separators.
  string(REPLACE "[" "<" text "${text}")
  string(REPLACE "]" ">" text "${text}")
  # Only what the file defines for others to link: inline functions and templates (weak) and
  # each file's own locals may have the same names in both.
  string(REGEX MATCHALL "\n[0-9a-f]+ [TDBR] [^\n]+" lines "\n${text}")
  set(names "")
  foreach(l IN LISTS lines)
    string(REGEX REPLACE "^\n[0-9a-f]+ . " "" name "${l}")
    list(APPEND names "${name}")
  endforeach()
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

defined_symbols(${PROGRAM} program)
# A program without symbols would pass for want of any.
if(NOT program MATCHES "Tcustom::")
  message(FATAL_ERROR "${PROGRAM} has no symbols to check")
endif()
set(found "")
foreach(name IN LISTS program)
  if(name MATCHES "HeadlessBackend|dw::Robot")
    list(APPEND found "${name}")
  endif()
endforeach()
foreach(library IN LISTS SUPPORT)
  defined_symbols(${library} support)
  # A library without symbols would pass for want of any.
  if(NOT support)
    message(FATAL_ERROR "${library} has no symbols to check")
  endif()
  foreach(name IN LISTS support)
    if(NOT name MATCHES "^\\.|^_GLOBAL__" AND name IN_LIST program)
      list(APPEND found "${name}")
    endif()
  endforeach()
endforeach()
if(found)
  list(REMOVE_DUPLICATES found)
  list(JOIN found "\n  " found)
  message(FATAL_ERROR "${PROGRAM} holds test code:\n  ${found}")
endif()
