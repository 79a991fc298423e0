# Wordloom: `make play` runs the game, `make test` runs every test, `make bench` the benchmarks,
# `make package` builds the Debian package (in $(BUILD_DIR)).
# CONFIG=release (default) or CONFIG=debug (AddressSanitizer + UndefinedBehaviorSanitizer).
CONFIG ?= release
BUILD_DIR ?= build/$(CONFIG)
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
ARGS ?=

ifeq ($(CONFIG),debug)
CMAKE_FLAGS = -DCMAKE_BUILD_TYPE=Debug -DWL_SANITIZE=ON
else
CMAKE_FLAGS = -DCMAKE_BUILD_TYPE=Release
endif

.PHONY: play test bench package deps configure build content assets fuzz soak

deps:
	@bash scripts/install-deps.sh

$(BUILD_DIR)/build.ninja:
	cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS)

configure: deps $(BUILD_DIR)/build.ninja

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

play: build
	$(BUILD_DIR)/wordloom $(ARGS)

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

package: build
	cd $(BUILD_DIR) && cpack -G DEB

bench: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target wl_bench
	@set -e; for b in $(BUILD_DIR)/bench/bench_*; do echo "== $$(basename $$b)"; $$b --benchmark_repetitions=5 --benchmark_report_aggregates_only=true $(ARGS); done

# Content and asset generators use Debian's Python (it has PIL); their output is committed. The challenges'
# crossword layouts come from the game's own generator, built first.
content: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target wl_crossword_layout
	/usr/bin/python3 tools/build_content.py --layout $(BUILD_DIR)/wl_crossword_layout

assets: deps
	/usr/bin/python3 tools/make_sprites.py
	bash tools/make_sounds.sh
	/usr/bin/python3 tools/make_voices.py
	/usr/bin/python3 tools/make_clips.py

# `make fuzz SECONDS=N`: every fuzz target for N seconds, built with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer in build/fuzz (FUZZ_PARALLEL=n runs n at once; FUZZ_TARGETS="A B" picks some).
FUZZ_DIR ?= build/fuzz
SECONDS ?= 60
FUZZ_PARALLEL ?= 1
FUZZ_TARGETS ?=
fuzz: deps
	@test -f $(FUZZ_DIR)/build.ninja || CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -G Ninja \
		-DCMAKE_BUILD_TYPE=RelWithDebInfo -DWL_SANITIZE=ON -DWL_FUZZ=ON -DWL_BUILD_TESTS=OFF -DWL_BUILD_BENCH=OFF
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target wl_fuzz
	bash scripts/fuzz.sh $(FUZZ_DIR) $(SECONDS) $(FUZZ_PARALLEL) $(FUZZ_TARGETS)

# `make soak`: the autoplay bot plays the whole game on a fresh data folder and prints its figures (game and wall
# time, tasks, challenges, restarts, memory, the slowest frames); `make test` plays its first 40 tasks.
soak: build
	WL_SOAK=full $(BUILD_DIR)/tests/tests_soak --gtest_filter='SoakTest.*'
