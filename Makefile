# Entry points for a fresh Debian 12 machine: `make run`, `make test` and `make package`.
# Each installs the Debian packages it is missing, configures and builds on its own.

JOBS ?= $(shell nproc)
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

# Each configuration is a preset of CMakePresets.json with a directory of its own, so switching
# between them never rebuilds the other one or reuses a build made with different options. These
# are the presets' directories.
BUILD_DIR := build
PROGRAM_DIR := build-program
SANITIZE_DIR := build-sanitize
WIN32_DIR := build-win32
WEB_DIR := build-web
PROGRAM := $(PROGRAM_DIR)/ui/game-of-life

# The package lists (packages/NAME.txt) each command needs: building installs the build's needs,
# the test commands add the tools that run the tests.
RUN_LISTS := build run
BUILD_LISTS := build run test
BENCH_LISTS := build run test
PACKAGE_LISTS := build run package
TEST_SANITIZE_LISTS := build run test test-tools package
WIN32_LISTS := build win32
TEST_WIN32_LISTS := $(WIN32_LISTS) win32-test
BENCH_WIN32_LISTS := $(TEST_WIN32_LISTS)
WEB_LISTS := build web
TEST_WEB_LISTS := $(WEB_LISTS) web-test
BENCH_WEB_LISTS := $(TEST_WEB_LISTS)
FUZZ_LISTS := build test
TEST_LISTS := $(TEST_SANITIZE_LISTS) $(TEST_WIN32_LISTS) $(TEST_WEB_LISTS)

# The package names in the named lists, one a line and each once: comments and blank lines left out.
package_names = sed -e 's/\#.*//' -e 's/[[:space:]]//g' -e '/^$$/d' $(foreach list,$(1),packages/$(list).txt) | awk '!seen[$$0]++'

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

# $(call configure,PRESET,DIR): configures DIR from its preset unless that is done. CMake writes
# the build system only when configuring succeeds, so a configuration that failed is run again.
configure = @[ -f $(2)/Makefile ] || [ -f $(2)/build.ninja ] || cmake --preset $(1)

COMMANDS := run build bench package test test-sanitize win32 test-win32 bench-win32 web test-web bench-web soak fuzz
.PHONY: all deps $(COMMANDS) serve clean $(addprefix packages-for-,$(COMMANDS))

all: build

# Every package any command installs.
deps:
	$(call install_packages,$(TEST_LISTS))

build:
	$(call install_packages,$(BUILD_LISTS))
	$(call configure,full,$(BUILD_DIR))
	cmake --build --preset full -j $(JOBS)

# Only the program and the libraries it links, in a configuration without tests or benchmarks.
run:
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "error: no display found (DISPLAY and WAYLAND_DISPLAY are unset)." >&2; \
	  echo "       Run it on a desktop, or in a virtual X server: xvfb-run -s '-screen 0 1280x1024x24' make run" >&2; \
	  exit 1; \
	fi
	$(call install_packages,$(RUN_LISTS))
	$(call configure,program,$(PROGRAM_DIR))
	cmake --build --preset program -j $(JOBS) --target game-of-life
	$(PROGRAM)

test: build
	$(call install_packages,$(TEST_LISTS))
	ctest --preset full -j $(JOBS)
	@$(MAKE) --no-print-directory test-sanitize
	@$(MAKE) --no-print-directory test-win32
	@$(MAKE) --no-print-directory test-web

# The whole suite again under AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer, in a
# build of its own. The soak gets fewer random events there; the leak suppressions cover only
# memory that system libraries keep for themselves.
test-sanitize:
	$(call install_packages,$(TEST_SANITIZE_LISTS))
	$(call configure,sanitize,$(SANITIZE_DIR))
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

# The native Windows program, cross-compiled with mingw-w64 into one static game-of-life.exe, and
# its tests under Wine on a private Xvfb (prefixes inside the build directory).
win32:
	$(call install_packages,$(WIN32_LISTS))
	$(call configure,win32,$(WIN32_DIR))
	cmake --build --preset win32 -j $(JOBS) --target game-of-life

# Wine's loader very rarely dies while starting, before the test program runs at all;
# tools/wine-run.sh runs only that once more, and says so. Every other failure fails.
test-win32:
	$(call install_packages,$(TEST_WIN32_LISTS))
	$(call configure,win32,$(WIN32_DIR))
	cmake --build --preset win32 -j $(JOBS)
	ctest --preset win32 -j $(JOBS)

bench-win32:
	$(call install_packages,$(BENCH_WIN32_LISTS))
	$(call configure,win32,$(WIN32_DIR))
	cmake --build --preset win32 -j $(JOBS) --target life_run_loop_bench
	tools/wine-session.sh start $(WIN32_DIR)/wine-session
	tools/wine-run.sh $(WIN32_DIR)/wine-session $(WIN32_DIR)/bench/win32/life_run_loop_bench.exe; \
	  status=$$?; tools/wine-session.sh stop $(WIN32_DIR)/wine-session; exit $$status

# The same program compiled to WebAssembly with Debian's Emscripten: build-web/site holds the page,
# the program's .js and .wasm, the icon and the font, for any static web server.
SERVE_PORT ?= 8000
# Debian's python3-selenium is installed for Debian's own Python, which need not be the first
# python3 on the PATH.
WEB_PYTHON ?= /usr/bin/python3

web:
	$(call install_packages,$(WEB_LISTS))
	$(call configure,web,$(WEB_DIR))
	cmake --build --preset web -j $(JOBS)

# Sends each file's .br or .gz copy that the build wrote when the browser accepts it.
serve: web
	python3 tools/serve-site.py $(WEB_DIR)/site --port $(SERVE_PORT) --bind 127.0.0.1

# The core and platform tests under Node, and the page in headless Chromium, audited by the
# Lighthouse and axe-core that tests/e2e/audit pins (npm ci, from the npm registry). A Node that
# brings its own npm needs no Debian npm.
test-web: web
	$(call install_packages,$(TEST_WEB_LISTS))
	@command -v npm >/dev/null || { $(SUDO) apt-get update -qq && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$($(call package_names,web-audit)); }
	cd tests/e2e/audit && npm ci --no-audit --no-fund --loglevel=error
	ctest --preset web -j $(JOBS)

# The real run loop at Fast in headless Chromium, with painting and message processing; the site's
# bytes, raw and compressed, and Lighthouse's paint times on its mobile profile.
bench-web: web
	$(call install_packages,$(BENCH_WEB_LISTS))
	cd tests/e2e/audit && npm ci --no-audit --no-fund --loglevel=error
	$(WEB_PYTHON) bench/web/run-loop-bench.py $(WEB_DIR)/site
	$(WEB_PYTHON) bench/web/site-bench.py $(WEB_DIR)/site

# The end-to-end soak with a long budget (5000 random events a target; `make test` sends 150) on the
# desktop program, and on the Windows program and the page when their builds are there. Each run
# prints its seed first; a failure names the last actions.
SOAK_LISTS := $(TEST_LISTS)
soak: build
	$(call install_packages,$(SOAK_LISTS))
	ctest --preset soak
	@if [ -f $(WIN32_DIR)/CMakeCache.txt ]; then \
	  cmake --build --preset win32 -j $(JOBS) && ctest --preset soak-win32; fi
	@if [ -f $(WEB_DIR)/CMakeCache.txt ]; then \
	  cmake --build --preset web -j $(JOBS) && ctest --preset soak-web; fi

# The core and window benchmarks, and the run loop in the browser (with the page's weight and paint
# times) and under Wine when their builds are there (BENCH_ALL=1 makes them first); the figures go
# to docs/benchmarks.md.
bench:
	$(call install_packages,$(BENCH_LISTS))
	$(call configure,full,$(BUILD_DIR))
	cmake --build --preset full -j $(JOBS) --target life_core_bench life_window_bench
	@if [ -n "$(BENCH_ALL)" ]; then $(MAKE) --no-print-directory web win32; fi
	@if [ -f $(WEB_DIR)/CMakeCache.txt ]; then $(MAKE) --no-print-directory web && \
	  (cd tests/e2e/audit && npm ci --no-audit --no-fund --loglevel=error); fi
	@if [ -f $(WIN32_DIR)/CMakeCache.txt ]; then \
	  cmake --build --preset win32 -j $(JOBS) --target life_run_loop_bench; fi
	python3 tools/bench-report.py --build $(BUILD_DIR) --out docs/benchmarks.md --web-site $(WEB_DIR)/site \
	  --web-python $(WEB_PYTHON) --win32-build $(WIN32_DIR)

# The Debian package is made from the program's own build and lands in its directory;
# `apt-get install ./<file>` installs it with its dependencies.
package:
	$(call install_packages,$(PACKAGE_LISTS))
	$(call configure,program,$(PROGRAM_DIR))
	cmake --build --preset program -j $(JOBS)
	cd $(PROGRAM_DIR) && cpack -G DEB
	@echo "Debian package: $$(ls -t $(PROGRAM_DIR)/game-of-life_*.deb | head -n 1)"

# Prints the packages a command installs, one a line, e.g. `make -s packages-for-run`.
$(addprefix packages-for-,$(COMMANDS)): packages-for-%:
	@$(call package_names,$($(subst -,_,$(shell echo $* | tr a-z A-Z))_LISTS))

# The pattern reader's fuzzer for longer than the suite's short run: FUZZ_SECONDS from the
# committed corpus. A crashing input lands in FUZZ_DIR as crash-*.
FUZZ_DIR := build-fuzz
FUZZ_SECONDS ?= 600

.PHONY: fuzz
fuzz:
	$(call install_packages,$(FUZZ_LISTS))
	tests/fuzz/run.sh $(FUZZ_DIR) -max_total_time=$(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD_DIR) $(PROGRAM_DIR) $(SANITIZE_DIR) $(WIN32_DIR) $(WEB_DIR) $(FUZZ_DIR)
