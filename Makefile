# The two commands: `make run` and `make test`. Everything else is their plumbing,
# and `make install` (PREFIX, DESTDIR) and `make package` (a Debian package).
BUILD_DIR   ?= build
PREFIX      ?= /usr/local
ASAN_DIR    ?= build-sanitize
FUZZ_DIR    ?= build-fuzz
FUZZ_SECONDS ?= 60
JOBS        ?= $(shell nproc)
GENERATOR   := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")

.PHONY: run test build deps test-sanitize bench fuzz install package clean format

run: build
	./$(BUILD_DIR)/tallywix

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

build: deps
	cmake -S . -B $(BUILD_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD_DIR) -j $(JOBS)

test-sanitize: deps
	cmake -S . -B $(ASAN_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DTALLYWIX_SANITIZE=ON -DTALLYWIX_BENCH=OFF
	cmake --build $(ASAN_DIR) -j $(JOBS)
	cd $(ASAN_DIR) && ctest --output-on-failure -j $(JOBS)

# The table of whole-process figures and targets; the Google Benchmark
# programs (build/bench_find, bench_records, bench_sort) run on their own.
bench: build
	./$(BUILD_DIR)/bench_table

# Each fuzzer for FUZZ_SECONDS, from its corpus in tests/fuzz/corpus/ (clang).
fuzz:
	@sh tools/install-deps.sh fuzz
	cmake -S . -B $(FUZZ_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALLYWIX_FUZZ=ON \
	  -DCMAKE_CXX_COMPILER=clang++
	cmake --build $(FUZZ_DIR) -j $(JOBS)
	sh tools/run-fuzzers.sh $(FUZZ_DIR) $(FUZZ_SECONDS)

install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) --prefix "$(PREFIX)"

package: build
	cmake --build $(BUILD_DIR) --target package

deps:
	@sh tools/install-deps.sh

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR) $(FUZZ_DIR)
