# The two set-up commands of the README, plus a few conveniences.
#   make play   installs what is missing, builds, plays the embedded default level
#   make test   installs what is missing, builds, runs every test
#   make install PREFIX=/opt/burrow   the program and its assets under a prefix (bin/, share/burrow/)
BUILD_DIR ?= build/release
SAN_DIR ?= build/sanitize
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
PREFIX ?= /usr/local
# Leaks the sanitizer reports from inside system libraries (Mesa, X11, SDL's loaded parts) are
# theirs, not the game's; only those are suppressed.
LSAN_SUPPRESSIONS := $(CURDIR)/support/lsan.supp
# Kept loaded in the processes that draw, so its leaks are named (and suppressed) rather than lost
# with the library when the window closes; see tests/app/shell/xvfb_child.hpp.
GL_DRIVER ?= $(firstword $(wildcard /usr/lib/$(shell gcc -dumpmachine)/dri/swrast_dri.so /usr/lib/dri/swrast_dri.so))

.PHONY: deps configure build play test bench install sanitize format clean

deps:
	bash scripts/deps.sh

configure: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

play: build
	$(BUILD_DIR)/src/app/burrow $(ARGS)

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

bench: build
	for b in $(BUILD_DIR)/bench/bench_*; do $$b; done

install: build
	cmake --install $(BUILD_DIR) --prefix $(PREFIX)

# The whole game, desktop program included: its window tests run under Xvfb as in `make test`.
sanitize: deps
	# Line tables only (-g1): the sanitizers' reports keep file and line, and the build is quicker.
	cmake -S . -B $(SAN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DBURROW_SANITIZE=ON \
	  -DBURROW_BENCH=OFF -DBURROW_APP=ON
	cmake --build $(SAN_DIR) -j $(JOBS)
	cd $(SAN_DIR) && BURROW_TEST_GL_PRELOAD=$(GL_DRIVER) ASAN_OPTIONS=detect_leaks=1:verify_asan_link_order=0 \
	  LSAN_OPTIONS=suppressions=$(LSAN_SUPPRESSIONS):print_suppressions=0 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

format:
	git ls-files '*.hpp' '*.cpp' | xargs clang-format -i

clean:
	rm -rf build
