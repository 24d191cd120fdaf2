# Builds the Debian package twice, from the source tree and from a copy of it elsewhere, each
# in a fresh optimised tree without the tests, and checks what Debian's tools see in it and
# that both builds give the same bytes.
#   SOURCE   the source tree          WORK       a scratch folder of this test's own
#   GENERATOR, COMPILER               the build tree's, so the nested builds match it
#   JOBS     parallel compile jobs
#   VERSION  the project's version
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(run)
  cmake_parse_arguments(ARG "" "DIR;OUTPUT" "COMMAND" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${WORK})
  endif()
  execute_process(COMMAND ${ARG_COMMAND} WORKING_DIRECTORY ${ARG_DIR} RESULT_VARIABLE result
                  OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT result EQUAL 0)
    list(JOIN ARG_COMMAND " " shown)
    message(FATAL_ERROR "'${shown}' failed (${result}):\n${out}")
  endif()
  if(ARG_OUTPUT)
    set(${ARG_OUTPUT} "${out}" PARENT_SCOPE)
  endif()
endfunction()

function(expect text pattern what)
  if(NOT text MATCHES "${pattern}")
    message(FATAL_ERROR "${what}: no match for '${pattern}' in:\n${text}")
  endif()
endfunction()

foreach(tool lintian dpkg-deb dpkg-shlibdeps file readelf git)
  find_program(have_${tool} ${tool})
  if(NOT have_${tool})
    message(FATAL_ERROR "${tool} is missing: tools/install-deps.sh --test installs it")
  endif()
endforeach()

# The commit's date, which the first build finds for itself and the second is given, as a
# packager outside the checkout would give it.
run(COMMAND git -C ${SOURCE} log -1 --format=%ct OUTPUT epoch)
string(STRIP "${epoch}" epoch)
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(epoch $ENV{SOURCE_DATE_EPOCH})
endif()

# The copy holds what git would check out, plus any new file not yet committed.
set(copy ${WORK}/elsewhere/source-copy)
file(MAKE_DIRECTORY ${copy})
execute_process(COMMAND git -C ${SOURCE} ls-files --cached --others --exclude-standard
                COMMAND tar -C ${SOURCE} -cf - --ignore-failed-read -T -
                COMMAND tar -C ${copy} -xf -
                RESULTS_VARIABLE results)
if(NOT results MATCHES "^0;0;0$")
  message(FATAL_ERROR "copying the source failed: ${results}")
endif()

# Packages are made with the umask Debian's own builds use: CPack gives the archive members
# the permissions the umask leaves.
set(builds ${WORK}/a ${WORK}/elsewhere/second-build)
set(sources ${SOURCE} ${copy})
foreach(i 0 1)
  list(GET builds ${i} dir)
  list(GET sources ${i} src)
  run(COMMAND ${CMAKE_COMMAND} -S ${src} -B ${dir} -G ${GENERATOR}
              -DCMAKE_CXX_COMPILER=${COMPILER} -DCMAKE_BUILD_TYPE=RelWithDebInfo
              -DDW_TESTS=OFF -DDW_BENCH=OFF)
  run(COMMAND ${CMAKE_COMMAND} --build ${dir} -j ${JOBS})
  if(i EQUAL 0)
    run(COMMAND sh -c "umask 022 && unset SOURCE_DATE_EPOCH && cpack -G DEB" DIR ${dir})
  else()
    run(COMMAND sh -c "umask 022 && SOURCE_DATE_EPOCH=${epoch} cpack -G DEB" DIR ${dir})
  endif()
endforeach()

list(GET builds 0 a)
list(GET builds 1 b)
file(GLOB debs RELATIVE ${a} ${a}/*.deb ${a}/*.ddeb)
list(SORT debs)
# The first Debian revision of the version, for the machine's own architecture.
run(COMMAND dpkg --print-architecture OUTPUT arch)
string(STRIP "${arch}" arch)
set(stem ${VERSION}-1_${arch})
if(NOT debs STREQUAL "dotwright-dbgsym_${stem}.ddeb;dotwright_${stem}.deb")
  message(FATAL_ERROR "unexpected packages: ${debs}")
endif()
set(deb ${a}/dotwright_${stem}.deb)
set(dbgsym ${a}/dotwright-dbgsym_${stem}.ddeb)

foreach(p ${debs})
  file(SHA256 ${a}/${p} one)
  file(SHA256 ${b}/${p} two)
  if(NOT one STREQUAL two)
    message(FATAL_ERROR "${p} differs between the two builds")
  endif()
endforeach()

# Lintian as Debian 12 has it: no error and no warning, in either package.
run(COMMAND lintian --fail-on error,warning --display-info ${deb} ${dbgsym} OUTPUT report)
if(report MATCHES "(^|\n)[EW]: ")
  message(FATAL_ERROR "lintian:\n${report}")
endif()

run(COMMAND dpkg-deb -f ${deb} Package Version Depends Recommends OUTPUT fields)
expect("${fields}" "Package: dotwright\nVersion: 1\\.0\\.0-1\n" "the control fields")
foreach(dep "libc6 \\(>= 2\\.3[4-9]\\)" "libsdl2-2\\.0-0 \\(>= 2\\.0\\.18\\)"
            "libfreetype6 \\(>= [0-9.]+\\)" "libfontconfig1 \\(>= [0-9.]+\\)"
            fonts-wine fonts-liberation2 fonts-dejavu-core xdg-utils)
  expect("${fields}" "\nDepends: ([^\n]*, )?${dep}(,|\n)" "Depends")
endforeach()
if(fields MATCHES "\nRecommends:")
  message(FATAL_ERROR "the fonts are dependencies, not recommendations:\n${fields}")
endif()

run(COMMAND dpkg-deb -c ${deb} OUTPUT listing)
foreach(f usr/bin/dotwright usr/share/doc/dotwright/copyright
          usr/share/doc/dotwright/changelog.Debian.gz usr/share/man/man1/dotwright.1.gz
          usr/share/applications/dotwright.desktop
          usr/share/metainfo/example.dotwright.Dotwright.metainfo.xml)
  expect("${listing}" " root/root [^\n]* \\./${f}\n" "the file list")
endforeach()
expect("${listing}" "-rwxr-xr-x root/root [^\n]* \\./usr/bin/dotwright\n" "the program's mode")

# The installed program: stripped, hardened, and its symbols in the debug package under its
# build ID.
run(COMMAND dpkg-deb -x ${deb} ${WORK}/root)
set(program ${WORK}/root/usr/bin/dotwright)
run(COMMAND readelf -W -h -l -d -S -n --dyn-syms ${program} OUTPUT elf)
expect("${elf}" "Type: +DYN \\(Position-Independent Executable" "PIE")
expect("${elf}" "GNU_RELRO" "RELRO")
expect("${elf}" "FLAGS_1\\)[^\n]*NOW" "immediate binding (-z now)")
expect("${elf}" "GNU_STACK[^\n]* RW  " "a non-executable stack")
expect("${elf}" "__stack_chk_fail" "the stack protector")
expect("${elf}" "__[a-z]+_chk@" "_FORTIFY_SOURCE's checked calls")
if(elf MATCHES "\\.debug_info|\\.symtab|\\.comment")
  message(FATAL_ERROR "the installed program is not stripped")
endif()
string(REGEX MATCH "Build ID: ([0-9a-f][0-9a-f])([0-9a-f]+)" id "${elf}")
run(COMMAND dpkg-deb -c ${dbgsym} OUTPUT symbols)
expect("${symbols}"
       "-rw-r--r-- root/root [^\n]* \\./usr/lib/debug/\\.build-id/${CMAKE_MATCH_1}/${CMAKE_MATCH_2}\\.debug\n"
       "the debug package's symbol file")
run(COMMAND dpkg-deb -f ${dbgsym} Package Depends OUTPUT fields)
expect("${fields}" "Package: dotwright-dbgsym\nDepends: dotwright \\(= 1\\.0\\.0-1\\)" "dbgsym")

# The compressed files carry no name and no date (gzip -n), at the best compression (-9).
foreach(f man/man1/dotwright.1.gz doc/dotwright/changelog.Debian.gz)
  file(READ ${WORK}/root/usr/share/${f} head LIMIT 10 HEX)
  expect("${head}" "^1f8b0800000000000203$" "the gzip header of ${f}")
endforeach()
run(COMMAND gzip -dc ${WORK}/root/usr/share/man/man1/dotwright.1.gz OUTPUT page)
expect("${page}" "^\\.TH DOTWRIGHT 1 " "the manual page")
file(REMOVE_RECURSE ${WORK})
