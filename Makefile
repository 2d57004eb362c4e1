# make run: install what is missing, build, play.  make test: install, build, run every test.
# make fuzz: the fuzz targets for FUZZ_SECONDS each.  make soak: the long runs (bots, kills).
JOBS ?= $(shell nproc)
BUILD := build
SAN_BUILD := build-san
FUZZ_BUILD := build-fuzz
FUZZ_SECONDS ?= 600

.PHONY: run test bench build deps format clean san-build fuzz-build fuzz soak deb

deps:
	@scripts/install-deps

$(BUILD)/Makefile: CMakeLists.txt
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: deps $(BUILD)/Makefile
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -n "$$DISPLAY" ] || [ -n "$$WAYLAND_DISPLAY" ]; then \
	  $(BUILD)/hexpop $(ARGS); \
	else \
	  echo "No display found: playing a headless demo (the bot plays level 1)."; \
	  $(BUILD)/hexpop demo $(ARGS); \
	fi

san-build: deps
	cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DHEXPOP_SANITIZE=ON -DHEXPOP_BENCH=OFF
	cmake --build $(SAN_BUILD) -j $(JOBS)

test: build san-build fuzz-build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 600
	cd $(SAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS) --timeout 900
	scripts/run-fuzzers $(FUZZ_BUILD) 30

fuzz-build: deps
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
	  -DCMAKE_CXX_COMPILER=clang++ -DHEXPOP_FUZZ=ON -DHEXPOP_TESTS=OFF -DHEXPOP_BENCH=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_level_reader fuzz_board_play

fuzz: fuzz-build
	scripts/run-fuzzers $(FUZZ_BUILD) $(FUZZ_SECONDS)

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
	rm -rf $(BUILD) $(SAN_BUILD) $(FUZZ_BUILD)
