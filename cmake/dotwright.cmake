# Collects the C++ sources below a folder; an empty list when the folder has none yet.
function(dw_glob_sources out dir)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
  set(${out} ${found} PARENT_SCOPE)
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
# the shared libraries it calls, and none of its code that nothing reaches. Loading and
# relocating the whole shared libstdc++ costs start-up time and most of a megabyte of memory.
# The tests keep the shared runtime; the sanitizers need it.
function(dw_lean_program target)
  target_link_options(${target} PRIVATE -Wl,--as-needed -Wl,--gc-sections
                      -Wl,-z,pack-relative-relocs)
  if(NOT DW_SANITIZE)
    target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc)
  endif()
endfunction()
