# Entry points for a fresh Debian 12 machine: `make run`, `make test` and `make package`.
# Each installs the Debian packages it is missing, configures and builds on its own.

JOBS ?= $(shell nproc)
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

# Each configuration has a directory of its own, so switching between them never rebuilds the
# other one or reuses a build made with different options.
BUILD_DIR ?= build
PROGRAM_DIR ?= build-program
SANITIZE_DIR ?= build-sanitize
BUILD_OPTIONS := -DCMAKE_BUILD_TYPE=Release -DLIFE_SANITIZE=OFF -DLIFE_BUILD_TESTS=ON -DLIFE_BUILD_BENCH=ON -DLIFE_CORE_ONLY=OFF
PROGRAM_OPTIONS := -DCMAKE_BUILD_TYPE=Release -DLIFE_SANITIZE=OFF -DLIFE_BUILD_TESTS=OFF -DLIFE_BUILD_BENCH=OFF -DLIFE_CORE_ONLY=OFF
SANITIZE_OPTIONS := -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLIFE_SANITIZE=ON -DLIFE_BUILD_TESTS=ON -DLIFE_BUILD_BENCH=OFF -DLIFE_CORE_ONLY=OFF
PROGRAM := $(PROGRAM_DIR)/ui/game-of-life

# The package lists (packages/NAME.txt) each command needs. Later backends add lists of their own.
RUN_LISTS := run
TEST_LISTS := run test package windows web
WINDOWS_LISTS := run windows
WEB_LISTS := run web
BENCH_LISTS := run test
PACKAGE_LISTS := run package

# The package names in the named lists, one a line: comments and blank lines left out.
package_names = sed -e 's/\#.*//' -e 's/[[:space:]]//g' -e '/^$$/d' $(foreach list,$(1),packages/$(list).txt)

# $(call install_packages,LIST...): installs the packages of the named lists that are missing.
define install_packages
	@names=$$($(call package_names,$(1))) || exit 1; \
	missing=$$(for p in $$names; do \
	  dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing missing packages:" $$missing; \
	  $(SUDO) apt-get update -qq && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	fi
endef

# $(call configure,DIR,OPTIONS): configures DIR with OPTIONS unless that is done; stops if DIR was
# configured with another value for any of them. CMake writes the build system only when
# configuring succeeds, so a configuration that failed is run again.
define configure
	@if [ -f $(1)/CMakeCache.txt ]; then \
	  for option in $(patsubst -D%,%,$(2)); do \
	    grep -q "^$${option%%=*}:[A-Z]*=$${option#*=}$$" $(1)/CMakeCache.txt || { \
	      echo "error: $(1) was configured with another $${option%%=*}; this build needs -D$$option." >&2; \
	      echo "       Remove $(1) (make clean) and try again." >&2; \
	      exit 1; }; \
	  done; \
	fi; \
	[ -f $(1)/Makefile ] || [ -f $(1)/build.ninja ] || cmake -S . -B $(1) $(2)
endef

.PHONY: all deps build run test test-sanitize bench package clean packages-for-run packages-for-test \
	packages-for-bench packages-for-package packages-for-windows packages-for-web windows windows-configure test-windows bench-windows \
	web serve test-web bench-web

all: build

deps:
	$(call install_packages,$(TEST_LISTS))

build: deps
	$(call configure,$(BUILD_DIR),$(BUILD_OPTIONS))
	cmake --build $(BUILD_DIR) -j $(JOBS)

# Only the program and the libraries it links, in a configuration without tests or benchmarks.
run:
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "error: no display found (DISPLAY and WAYLAND_DISPLAY are unset)." >&2; \
	  echo "       Run it on a desktop, or in a virtual X server: xvfb-run -s '-screen 0 1280x1024x24' make run" >&2; \
	  exit 1; \
	fi
	$(call install_packages,$(RUN_LISTS))
	$(call configure,$(PROGRAM_DIR),$(PROGRAM_OPTIONS))
	cmake --build $(PROGRAM_DIR) -j $(JOBS) --target game-of-life
	$(PROGRAM)

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory test-sanitize
	@$(MAKE) --no-print-directory test-windows
	@$(MAKE) --no-print-directory test-web

# The whole suite again under AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer, in a
# build of its own. The soak gets fewer random events there; the leak suppressions cover only
# memory that system libraries keep for themselves.
SANITIZE_ENV := QT_QPA_PLATFORM=offscreen SOAK_EVENTS=30000 \
	ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitize/lsan.supp \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

test-sanitize: deps
	$(call configure,$(SANITIZE_DIR),$(SANITIZE_OPTIONS))
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && $(SANITIZE_ENV) ctest --output-on-failure -j $(JOBS)

# The native Windows program, cross-compiled with mingw-w64 into one static game-of-life.exe, and
# its tests under Wine on a private Xvfb (prefixes inside the build directory).
WINDOWS_DIR ?= build-windows
WINDOWS_OPTIONS := -DLIFE_BACKEND=win32 -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release

windows-configure:
	$(call install_packages,$(WINDOWS_LISTS))
	$(call configure,$(WINDOWS_DIR),$(WINDOWS_OPTIONS))

windows: windows-configure
	cmake --build $(WINDOWS_DIR) -j $(JOBS) --target game-of-life

# A Wine process very rarely dies while starting, before the test program runs at all; such a
# test is run once more. A test that fails in the program fails every time and still fails.
test-windows: windows-configure
	$(call install_packages,$(TEST_LISTS))
	cmake --build $(WINDOWS_DIR) -j $(JOBS)
	cd $(WINDOWS_DIR) && ctest --output-on-failure -j $(JOBS) --repeat until-pass:2

bench-windows: windows-configure
	cmake --build $(WINDOWS_DIR) -j $(JOBS) --target life_run_loop_bench
	tools/wine-session.sh start $(WINDOWS_DIR)/wine-session
	tools/wine-run.sh $(WINDOWS_DIR)/wine-session $(WINDOWS_DIR)/bench/windows/life_run_loop_bench.exe; \
	  status=$$?; tools/wine-session.sh stop $(WINDOWS_DIR)/wine-session; exit $$status

# The same program compiled to WebAssembly with Debian's Emscripten: build-web/site holds the page,
# the program's .js and .wasm, the icon and the font, for any static web server.
WEB_DIR ?= build-web
SERVE_PORT ?= 8000
# Debian's python3-selenium is installed for Debian's own Python, which need not be the first
# python3 on the PATH.
WEB_PYTHON ?= /usr/bin/python3

web:
	$(call install_packages,$(WEB_LISTS))
	@if [ -f $(WEB_DIR)/CMakeCache.txt ] && ! grep -q '^LIFE_BACKEND:STRING=web$$' $(WEB_DIR)/CMakeCache.txt; then \
	  echo "error: $(WEB_DIR) was configured for another backend. Remove it (make clean) and try again." >&2; \
	  exit 1; \
	fi
	@[ -f $(WEB_DIR)/Makefile ] || emcmake cmake -S . -B $(WEB_DIR) -DLIFE_BACKEND=web \
	  -DCMAKE_BUILD_TYPE=Release -DLIFE_BUILD_BENCH=OFF
	cmake --build $(WEB_DIR) -j $(JOBS)

serve: web
	@echo "Serving $(WEB_DIR)/site at http://127.0.0.1:$(SERVE_PORT)/ (Ctrl+C stops it)"
	cd $(WEB_DIR)/site && python3 -m http.server $(SERVE_PORT) --bind 127.0.0.1

# The core and platform tests under Node, and the page in headless Chromium.
test-web: web
	cd $(WEB_DIR) && ctest --output-on-failure -j $(JOBS)

# The real run loop at Fast in headless Chromium, with painting and message processing.
bench-web: web
	$(WEB_PYTHON) bench/web/run-loop-bench.py $(WEB_DIR)/site

bench:
	$(call install_packages,$(BENCH_LISTS))
	$(call configure,$(BUILD_DIR),$(BUILD_OPTIONS))
	cmake --build $(BUILD_DIR) -j $(JOBS) --target life_core_bench life_window_bench
	$(BUILD_DIR)/bench/life_core_bench
	QT_QPA_PLATFORM=$${QT_QPA_PLATFORM:-offscreen} $(BUILD_DIR)/bench/life_window_bench

# The Debian package is made from the program's own build and lands in its directory;
# `apt-get install ./<file>` installs it with its dependencies.
package:
	$(call install_packages,$(PACKAGE_LISTS))
	$(call configure,$(PROGRAM_DIR),$(PROGRAM_OPTIONS))
	cmake --build $(PROGRAM_DIR) -j $(JOBS)
	cd $(PROGRAM_DIR) && cpack -G DEB
	@echo "Debian package: $$(ls -t $(PROGRAM_DIR)/game-of-life_*.deb | head -n 1)"

# Prints the packages a command installs, one a line, e.g. `make -s packages-for-run`.
packages-for-run packages-for-test packages-for-bench packages-for-package packages-for-windows packages-for-web: packages-for-%:
	@$(call package_names,$($(shell echo $* | tr a-z A-Z)_LISTS))

clean:
	rm -rf $(BUILD_DIR) $(PROGRAM_DIR) $(SANITIZE_DIR) $(WINDOWS_DIR) $(WEB_DIR)

# The pattern reader's fuzzer for longer than the suite's short run: FUZZ_SECONDS from the
# committed corpus. A crashing input lands in FUZZ_DIR as crash-*.
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 600

.PHONY: fuzz
fuzz:
	$(call install_packages,test)
	tests/fuzz/run.sh $(FUZZ_DIR) -max_total_time=$(FUZZ_SECONDS)
