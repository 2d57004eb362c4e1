# make run: install what is missing, build, play.  make test: install, build, run every test.
JOBS ?= $(shell nproc)
BUILD := build
SAN_BUILD := build-san

.PHONY: run test bench build deps format clean deb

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

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 600
	cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DHEXPOP_SANITIZE=ON -DHEXPOP_BENCH=OFF
	cmake --build $(SAN_BUILD) -j $(JOBS)
	cd $(SAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS) --timeout 900

# A Debian package of the game in $(BUILD), with its package dependencies declared.
deb: build
	cd $(BUILD) && cpack -G DEB

bench: build
	$(BUILD)/hexpop_bench

format:
	find src tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(SAN_BUILD)
