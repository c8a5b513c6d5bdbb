# The two commands: `make run` and `make test`. Everything else is their plumbing,
# and `make install` (PREFIX, DESTDIR; stripped programs), `make install-debug`
# (the same with the programs' debug information) and `make package` (a Debian
# package).
BUILD_DIR   ?= build
PREFIX      ?= /usr/local
ASAN_DIR    ?= build-sanitize
FUZZ_DIR    ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_AT_ONCE ?= 1
JOBS        ?= $(shell nproc)
GENERATOR   := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")

.PHONY: run test build deps test-sanitize bench fuzz install install-debug package clean format

run: build
	./$(BUILD_DIR)/tallywix

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

build: deps
	cmake -S . -B $(BUILD_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD_DIR) -j $(JOBS)

# Built with clang, as the fuzzers are: a fault that the order gcc gives to
# a call's arguments hides from `make test` shows here.
test-sanitize:
	@sh tools/install-deps.sh fuzz
	cmake -S . -B $(ASAN_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DTALLYWIX_SANITIZE=ON -DTALLYWIX_BENCH=OFF \
	  -DCMAKE_CXX_COMPILER=clang++
	cmake --build $(ASAN_DIR) -j $(JOBS)
	cd $(ASAN_DIR) && ctest --output-on-failure -j $(JOBS)

# The table of whole-process figures and targets, of the programs as
# `make install` installs them (into the build folder); the Google Benchmark
# programs (build/bench_find, bench_records, bench_sort) run on their own.
BENCH_PREFIX := $(abspath $(BUILD_DIR))/bench-install
bench: build
	DESTDIR= cmake --install $(BUILD_DIR) --strip --prefix "$(BENCH_PREFIX)" > /dev/null
	TALLYWIX_BINARY="$(BENCH_PREFIX)/bin/tallywix" ./$(BUILD_DIR)/bench_table

# Each fuzzer for FUZZ_SECONDS, FUZZ_AT_ONCE of them side by side, from its
# corpus in tests/fuzz/corpus/ (clang).
fuzz:
	@sh tools/install-deps.sh fuzz
	cmake -S . -B $(FUZZ_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALLYWIX_FUZZ=ON \
	  -DCMAKE_CXX_COMPILER=clang++
	cmake --build $(FUZZ_DIR) -j $(JOBS)
	sh tools/run-fuzzers.sh $(FUZZ_DIR) $(FUZZ_SECONDS) $(FUZZ_AT_ONCE)

install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) --strip --prefix "$(PREFIX)"

install-debug: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) --prefix "$(PREFIX)"

package: build
	cmake --build $(BUILD_DIR) --target package

deps:
	@sh tools/install-deps.sh

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR) $(FUZZ_DIR)
