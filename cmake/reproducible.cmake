# The same commit builds the same bytes wherever it is checked out and built: the folders are
# kept out of the debugging information and out of __FILE__, so the build ID, which covers
# both, does not change either. GCC tries the last map first, so the build tree, which may lie
# inside the source tree, comes last.
add_compile_options(-ffile-prefix-map=${CMAKE_SOURCE_DIR}=. -ffile-prefix-map=${CMAKE_BINARY_DIR}=.)
