# The two entry points: `make run` builds and starts the program, `make test` builds and runs every test.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
# `make run` builds the program alone, optimised, in a tree of its own (build-run unless BUILD
# is given): no tests, benchmarks or fuzz targets, and none of their packages.
RUN_BUILD = $(if $(filter file,$(origin BUILD)),build-run,$(BUILD))
# Our own source folders: what format, format-check and tidy cover (.clang-tidy's
# HeaderFilterRegex names them too).
SOURCE_DIRS = app editor controls platform tests
empty :=
space := $(empty) $(empty)

.PHONY: run test build deps test-deps bench format format-check package tidy

deps:
	@tools/install-deps.sh

test-deps:
	@tools/install-deps.sh --test

build: deps
	cmake -S . -B $(RUN_BUILD) -DCMAKE_BUILD_TYPE=Release -DDW_TESTS=OFF -DDW_BENCH=OFF \
	    $(CMAKE_FLAGS)
	cmake --build $(RUN_BUILD) -j $(JOBS)

run: build
	$(RUN_BUILD)/dotwright

test: test-deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# clang-tidy with the checks of .clang-tidy over our own sources, by the compile commands of the
# test build; any finding fails, and only findings are printed.
tidy: test-deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	@tools/run-tidy.sh $(BUILD) $(JOBS) "^$(CURDIR)/($(subst $(space),|,$(SOURCE_DIRS)))/"

# An optimised build of its own with the tests' programs (build-bench unless BUILD is given),
# installed inside it; then the benchmark programs, start-up beside the bare SDL2 floor, the
# CPU used while idle, and the peak memory of a 64 MB paste.
bench: BENCH_BUILD = $(if $(filter file,$(origin BUILD)),build-bench,$(BUILD))
bench: test-deps
	cmake -S . -B $(BENCH_BUILD) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	cmake --install $(BENCH_BUILD) --prefix $(BENCH_BUILD)/prefix
	@for b in $(BENCH_BUILD)/tests/bench_*; do [ -x $$b ] && $$b || exit 1; done
	python3 tests/bench/startup.py $(BENCH_BUILD)/prefix/bin/dotwright \
	    $(BENCH_BUILD)/tests/dotwright_sdl_floor
	python3 tests/bench/idle_cpu.py $(BENCH_BUILD)/prefix/bin/dotwright
	python3 tests/bench/paste_memory.py $(BENCH_BUILD)/prefix/bin/dotwright

# The Debian package: the program alone, optimised as `make run` builds it but with debugging
# information for the symbols package, in a tree of its own (build-package unless BUILD is
# given): dotwright_<version>_<arch>.deb and dotwright-dbgsym beside it, made with the umask
# Debian builds with (the archive members carry its permissions).
package: PACKAGE_BUILD = $(if $(filter file,$(origin BUILD)),build-package,$(BUILD))
package: deps
	@tools/install-deps.sh --package
	cmake -S . -B $(PACKAGE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDW_TESTS=OFF \
	    -DDW_BENCH=OFF $(CMAKE_FLAGS)
	cmake --build $(PACKAGE_BUILD) -j $(JOBS)
	cd $(PACKAGE_BUILD) && umask 022 && cpack -G DEB

format:
	find $(SOURCE_DIRS) -name '*.h' -o -name '*.cpp' | xargs clang-format -i

# Fails, naming each place, where a file is not as `make format` would leave it.
format-check:
	find $(SOURCE_DIRS) -name '*.h' -o -name '*.cpp' | \
	    xargs clang-format --dry-run -Werror
