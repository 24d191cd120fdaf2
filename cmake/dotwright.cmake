# Collects the C++ sources of a folder and the folders below it (with TOP, of that folder alone).
# A folder without any is a wrong path or a half-done move, never a part to leave out.
function(dw_glob_sources out dir)
  cmake_parse_arguments(arg "TOP" "" "" ${ARGN})
  if(arg_TOP)
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
  else()
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
  endif()
  if(NOT found)
    message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}/${dir} holds no .cpp file")
  endif()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# A static library of one folder's sources (see dw_glob_sources for TOP). Each is listed in the
# global property DW_LIBRARIES (the tests' support libraries add themselves), so that builds
# which treat every library alike (the fuzz build's instrumentation) cannot miss a new one.
function(dw_add_library target dir)
  dw_glob_sources(src ${dir} ${ARGN})
  add_library(${target} STATIC ${src})
  set_property(GLOBAL APPEND PROPERTY DW_LIBRARIES ${target})
endfunction()

# Compiles a file's bytes into a target as `const unsigned char <symbol>[]` and
# `const unsigned long <symbol>_size`, so the program carries it without reading files.
function(dw_embed_file target file symbol)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/embed/${symbol}.cpp)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DIN=${file} -DOUT=${out} -DSYMBOL=${symbol}
            -P ${PROJECT_SOURCE_DIR}/cmake/embed.cmake
    DEPENDS ${file} ${PROJECT_SOURCE_DIR}/cmake/embed.cmake
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
endfunction()

# Links the shipped program lean: its own copy of the parts of the C++ runtime it uses, only
# the shared libraries it calls, none of its code that nothing reaches, and its start-up code
# together. Loading and relocating the whole shared libstdc++ costs start-up time and most of
# a megabyte of memory.
# The tests keep the shared runtime; the sanitizers need it.
function(dw_lean_program target)
  target_link_options(${target} PRIVATE -Wl,--as-needed -Wl,--gc-sections
                      -Wl,-z,pack-relative-relocs)
  if(NOT DW_SANITIZE)
    target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc)
    # The C library first of the libraries the program names (a sanitizer's runtime must be
    # first instead): the dynamic linker looks every library's symbols up in that order, most
    # are the C library's, and each library ahead of it costs a miss on nearly every look-up.
    target_link_options(${target} PRIVATE LINKER:--push-state,--no-as-needed -l:libc.so.6
                        LINKER:--pop-state)
  endif()
  # The code that runs at start-up goes first, together: the kernel maps code in 64 KB windows
  # around each page touched, so scattered start-up code would bring in nearly all of it
  # (tools/startup_order.py writes the list).
  set(order ${PROJECT_SOURCE_DIR}/cmake/startup_order.ld)
  target_link_options(${target} PRIVATE -Wl,-T,${order})
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${order})
endfunction()
