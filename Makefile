# Quantora: `make run` builds and starts the program, `make test` builds and runs every test.
BUILD_DIR ?= build
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run test bench sanitize clang clang-check clean format-check

all: build

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS)

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@$(BUILD_DIR)/bin/Quantora

test: build
	@ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

# Fails when a tracked source file differs from the repository's clang-format style.
format-check: deps
	@git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

bench: build
	@for b in $(BUILD_DIR)/bin/bench_*; do echo "== $$b"; $$b; done

# Everything under AddressSanitizer and UndefinedBehaviorSanitizer (float-to-integer
# overflow included), in its own tree.
sanitize:
	@$(MAKE) test BUILD_DIR=build-asan CMAKE_FLAGS="-DQUANTORA_SANITIZE=ON -DQUANTORA_BUILD_BENCH=OFF"

# The whole tree, the fuzz programs included, built with clang in its own tree;
# a warning fails the build. The tree is built with the fuzz programs'
# sanitizers, and the tools that make the predefined systems run during the
# build: leaks are not looked for there (the sanitizer build's tests do).
clang:
	@ASAN_OPTIONS=detect_leaks=0 $(MAKE) build BUILD_DIR=build-clang CMAKE_FLAGS="-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DQUANTORA_BUILD_FUZZ=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON"

# What CI asks of clang: that the whole tree, the fuzz programs included,
# compiles with it and no warning, in its own tree. Clang's warnings come
# from its front end alone, so the check is neither optimised nor
# instrumented and has no debug information.
clang-check:
	@$(MAKE) build BUILD_DIR=build-clang-check CMAKE_FLAGS="-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DQUANTORA_DEBUG_INFO=OFF -DQUANTORA_BUILD_FUZZ=ON -DQUANTORA_FUZZ_INSTRUMENT=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=ON"

clean:
	@rm -rf $(BUILD_DIR)
