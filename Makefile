# Two entry points for a fresh Debian 12 machine: `make run` and `make test`.
# Each installs the missing Debian packages, configures and builds on its own.

BUILD_DIR ?= build
JOBS ?= $(shell nproc)
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
PACKAGES := $(shell grep -v '^\#' debian-packages.txt)
PROGRAM := $(BUILD_DIR)/ui/game-of-life

.PHONY: all deps configure build run test test-sanitize test-web web serve bench bench-web package clean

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
	@$(MAKE) --no-print-directory test-web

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

bench: build
	$(BUILD_DIR)/bench/life_core_bench
	QT_QPA_PLATFORM=$${QT_QPA_PLATFORM:-offscreen} $(BUILD_DIR)/bench/life_window_bench
	@$(MAKE) --no-print-directory bench-web

# The same program compiled to WebAssembly with Debian's Emscripten: build-web/site holds the page,
# the program's .js and .wasm, the icon and the font, for any static web server.
WEB_DIR ?= build-web
SERVE_PORT ?= 8000
# Debian's python3-selenium is installed for Debian's own Python, which need not be the first
# python3 on the PATH.
WEB_PYTHON ?= /usr/bin/python3

web: deps
	@[ -f $(WEB_DIR)/CMakeCache.txt ] || emcmake cmake -S . -B $(WEB_DIR) -DLIFE_BACKEND=web \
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

# The Debian package lands in the build directory; `apt-get install ./<file>` installs it with its dependencies.
package: build
	cd $(BUILD_DIR) && cpack -G DEB
	@echo "Debian package: $$(ls -t $(BUILD_DIR)/game-of-life_*.deb | head -n 1)"

clean:
	rm -rf $(BUILD_DIR) $(WEB_DIR)
