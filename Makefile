# Two entry points for a fresh Debian 12 machine: `make run` and `make test`.
# Each installs the missing Debian packages, configures and builds on its own.

BUILD_DIR ?= build
JOBS ?= $(shell nproc)
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
PACKAGES := $(shell grep -v '^\#' debian-packages.txt)
PROGRAM := $(BUILD_DIR)/ui/game-of-life

.PHONY: all deps configure build run test test-sanitize test-windows windows windows-configure bench bench-windows package clean

all: build

deps:
	@missing=$$(for p in $(PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing missing packages:" $$missing; \
	  $(SUDO) apt-get update -qq && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi

configure: deps
	@[ -f $(BUILD_DIR)/CMakeCache.txt ] || cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run:
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "error: no display found (DISPLAY and WAYLAND_DISPLAY are unset)." >&2; \
	  echo "       Run it on a desktop, or in a virtual X server: xvfb-run -s '-screen 0 1280x1024x24' make run" >&2; \
	  exit 1; \
	fi
	@$(MAKE) --no-print-directory build
	$(PROGRAM)

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory test-sanitize
	@$(MAKE) --no-print-directory test-windows

# The whole suite again under AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer, in a
# build of its own. The soak gets fewer random events there; the leak suppressions cover only
# memory that system libraries keep for themselves.
SANITIZE_DIR ?= build-sanitize
SANITIZE_ENV := QT_QPA_PLATFORM=offscreen SOAK_EVENTS=30000 \
	ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitize/lsan.supp \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

test-sanitize: deps
	@[ -f $(SANITIZE_DIR)/CMakeCache.txt ] || cmake -S . -B $(SANITIZE_DIR) -DLIFE_SANITIZE=ON \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLIFE_BUILD_BENCH=OFF
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && $(SANITIZE_ENV) ctest --output-on-failure -j $(JOBS)

# The native Windows program, cross-compiled with mingw-w64 into one static game-of-life.exe, and
# its tests under Wine on a private Xvfb (prefixes inside the build directory).
WINDOWS_DIR ?= build-windows

windows-configure: deps
	@[ -f $(WINDOWS_DIR)/CMakeCache.txt ] || cmake -S . -B $(WINDOWS_DIR) -DLIFE_BACKEND=win32 \
	  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release

windows: windows-configure
	cmake --build $(WINDOWS_DIR) -j $(JOBS) --target game-of-life

# A Wine process very rarely dies while starting, before the test program runs at all; such a
# test is run once more. A test that fails in the program fails every time and still fails.
test-windows: windows-configure
	cmake --build $(WINDOWS_DIR) -j $(JOBS)
	cd $(WINDOWS_DIR) && ctest --output-on-failure -j $(JOBS) --repeat until-pass:2

bench-windows: windows-configure
	cmake --build $(WINDOWS_DIR) -j $(JOBS) --target life_run_loop_bench
	tools/wine-session.sh start $(WINDOWS_DIR)/wine-session
	tools/wine-run.sh $(WINDOWS_DIR)/wine-session $(WINDOWS_DIR)/bench/windows/life_run_loop_bench.exe; \
	  status=$$?; tools/wine-session.sh stop $(WINDOWS_DIR)/wine-session; exit $$status

bench: build
	$(BUILD_DIR)/bench/life_core_bench
	QT_QPA_PLATFORM=$${QT_QPA_PLATFORM:-offscreen} $(BUILD_DIR)/bench/life_window_bench

# The Debian package lands in the build directory; `apt-get install ./<file>` installs it with its dependencies.
package: build
	cd $(BUILD_DIR) && cpack -G DEB
	@echo "Debian package: $$(ls -t $(BUILD_DIR)/game-of-life_*.deb | head -n 1)"

clean:
	rm -rf $(BUILD_DIR) $(WINDOWS_DIR)
