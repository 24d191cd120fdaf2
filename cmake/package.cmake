# The Debian package of the installed tree: `cpack -G DEB` in the build tree, or `make package`.
# Beside it comes dotwright-dbgsym, the debugging symbols that CPack splits off the binary.

# Files a Debian package carries beside the program: the licence in the machine-readable
# format, the packaging's change log and the manual page, both compressed as Debian wants
# them (gzip -n keeps the name and time out of the header, so the bytes are reproducible).
set(dw_gzipped "")
foreach(pair "data/debian/changelog:changelog.Debian.gz" "data/dotwright.1:dotwright.1.gz")
  string(REPLACE ":" ";" pair "${pair}")
  list(GET pair 0 in)
  list(GET pair 1 out)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/package/${out})
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/package
    COMMAND gzip -9n -c ${CMAKE_CURRENT_SOURCE_DIR}/${in} > ${out}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${in}
    VERBATIM)
  list(APPEND dw_gzipped ${out})
endforeach()
add_custom_target(dotwright_package_files ALL DEPENDS ${dw_gzipped})
list(GET dw_gzipped 0 dw_changelog)
list(GET dw_gzipped 1 dw_manual)
install(FILES data/debian/copyright ${dw_changelog} DESTINATION share/doc/dotwright)
install(FILES ${dw_manual} DESTINATION share/man/man1)
install(FILES data/debian/lintian-overrides DESTINATION share/lintian/overrides RENAME dotwright)

# The compilers' version strings are of no use in the installed program.
if(CMAKE_OBJCOPY)
  install(CODE "execute_process(COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment
                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/dotwright\" COMMAND_ERROR_IS_FATAL ANY)")
endif()

set(CPACK_PACKAGE_NAME dotwright)
set(CPACK_PACKAGE_VENDOR "The Dotwright authors")
set(CPACK_PACKAGE_CONTACT "The Dotwright authors <authors@dotwright.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "draw a 5 x 8 dot pattern and read its rows as numbers")
# One line of the control file each; CPack indents them and marks the empty one.
set(CPACK_PACKAGE_DESCRIPTION
    "Dotwright draws the shape of a custom glyph for a character LCD module: a grid
of 5 x 8 dots. Each row of the grid is shown as a number in decimal,
hexadecimal and binary, and typing a row's decimal value lights its dots at
once.

Five buttons reset, fill, invert, flip and mirror the whole pattern, and the
window menu copies the pattern as source text for Arduino, C or MicroPython,
pastes one back, and undoes and redoes every change.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://dotwright.example/")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
    GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SOURCE dotwright)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# CPack strips the binary itself when it splits off the symbols; stripping before would leave
# it nothing to split.
set(CPACK_STRIP_FILES OFF)
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/cmake/debug_package.cmake)
# The libraries and their versions come from dpkg-shlibdeps. The fonts and the opener are
# found at run time, so no library names them: Wine's bitmap "MS Sans Serif" and Liberation
# Sans give the window its look (without them the button captions do not fit), DejaVu Sans
# stands in for any other face.
# fontconfig is opened at run time too, for a family the window does not use itself, and so is
# FreeType, for what the glyph store does not hold: the version of each is the one of the
# newest call the program makes (FcConfigGetFilename, FT_Reference_Face).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
string(CONCAT CPACK_DEBIAN_PACKAGE_DEPENDS "libfreetype6 (>= 2.4.2), libfontconfig1 (>= 2.14.1), "
       "fonts-dejavu-core, fonts-liberation2, fonts-wine, xdg-utils")
# The file dates in the package come from SOURCE_DATE_EPOCH: the last commit's date unless the
# caller set one, read when the package is made so a new commit needs no new configure.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/package/project_config.cmake)
file(CONFIGURE OUTPUT ${CPACK_PROJECT_CONFIG_FILE} CONTENT [=[
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git -C "@CMAKE_CURRENT_SOURCE_DIR@" log -1 --format=%ct
                  OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET
                  RESULT_VARIABLE result)
  if(result EQUAL 0 AND epoch MATCHES "^[0-9]+$")
    set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
  endif()
endif()
]=] @ONLY)
include(CPack)
