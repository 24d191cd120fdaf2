# Debian's hardening flags (dpkg-buildflags with hardening=+all): a canary in each function
# with a local array or a local whose address is taken, checked string and memory calls, format
# strings that cannot be attacker data, and a read-only relocation table bound at start-up. PIE
# and a non-executable stack are the toolchain's defaults already.
add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
add_link_options(LINKER:-z,relro LINKER:-z,now)

# The checked calls need the optimiser to know the object sizes, and the sanitizers (also in
# the fuzzing build) do their own, finer checks of the same calls.
if(NOT DW_SANITIZE AND NOT DW_FUZZ)
  add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
endif()
