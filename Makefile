# make run: install what is missing, build, play.  make test: install, build, run every test.
# make fuzz: the fuzz targets for FUZZ_SECONDS each.  make soak: the long runs (bots, kills).
JOBS ?= $(shell nproc)
BUILD := build
# One clang tree under ASan and UBSan serves the sanitizer tests and the fuzz targets.
SAN_BUILD := build-san
FUZZ_SECONDS ?= 600
# A fresh tree uses Ninja (one made before keeps its generator) and precompiled standard headers.
configure = cmake -S . -B $(1) $(if $(wildcard $(1)/CMakeCache.txt),,-G Ninja) -DHEXPOP_PCH=ON

.PHONY: run test bench build configure-build deps format clean san-build fuzz soak deb

deps:
	@scripts/install-deps

build: configure-build
	cmake --build $(BUILD) -j $(JOBS)

# Line tables and function names are enough for a backtrace and build faster than full debug info.
configure-build: deps
	$(call configure,$(BUILD)) -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG"

run: build
	@if [ -n "$$DISPLAY" ] || [ -n "$$WAYLAND_DISPLAY" ]; then \
	  $(BUILD)/hexpop $(ARGS); \
	else \
	  echo "No display found: playing a headless demo (the bot plays level 1)."; \
	  $(BUILD)/hexpop demo $(ARGS); \
	fi

# Optimized, so the fuzzers run fast, with asserts on and line tables for the sanitizers' reports.
san-build: deps
	$(call configure,$(SAN_BUILD)) -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	  -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O2 -gline-tables-only" \
	  -DHEXPOP_SANITIZE=ON -DHEXPOP_FUZZ=ON -DHEXPOP_BENCH=OFF
	cmake --build $(SAN_BUILD) -j $(JOBS)

# The tests build the game binary they run as their first fixture.
test: configure-build san-build
	cmake --build $(BUILD) -j $(JOBS) --target hexpop_tests
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 600
	cd $(SAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS) --timeout 900
	scripts/run-fuzzers $(SAN_BUILD) 30 $(JOBS)

fuzz: san-build
	scripts/run-fuzzers $(SAN_BUILD) $(FUZZ_SECONDS) $(JOBS)

# Every shipped level by both bots on 16 seeds, under the sanitizers and twice in release with the
# same event trace each time; then 200 kills of a process in the middle of saving.
soak: build san-build
	scripts/soak.py $(BUILD)/hexpop $(SAN_BUILD)/hexpop $(JOBS)
	HEXPOP_KILL_TRIALS=200 $(BUILD)/hexpop_tests --gtest_filter=SqliteStore.KillsDuringSavesLeaveOneWholeFlush

# A Debian package of the game in $(BUILD), with its package dependencies declared.
deb: build
	cd $(BUILD) && cpack -G DEB

bench: build
	$(BUILD)/hexpop_bench

format:
	find src tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(SAN_BUILD)
