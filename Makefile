# make run    builds, starts talvix700 on the demo home folder; ARGS="..."
#             passes the program's switches and options (ARGS="TEACHER")
# make test   builds the test build (sanitizers on), runs every test
# make bench  builds the benchmarks (optimised, not run)
# make deps   installs what is missing; each target above runs it first. On a
#             machine without make, run `bash scripts/install-deps.sh` first.
JOBS ?= $(shell nproc)
BUILD ?= build
TEST_BUILD ?= build-test
WERROR ?= $(if $(CI),ON,OFF)

.PHONY: deps build run test bench clean format

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALVIX_TESTS=OFF -DTALVIX_WERROR=$(WERROR)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	bash scripts/run-demo.sh $(BUILD) $(ARGS)

test: deps
	cmake -S . -B $(TEST_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTALVIX_SANITIZE=ON -DTALVIX_WERROR=$(WERROR)
	cmake --build $(TEST_BUILD) -j $(JOBS)
	bash scripts/run-tests.sh $(TEST_BUILD)

bench: deps
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTALVIX_TESTS=OFF -DTALVIX_BENCH=ON -DTALVIX_WERROR=$(WERROR)
	cmake --build build-bench -j $(JOBS)

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(TEST_BUILD) build-bench
