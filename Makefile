# Two entry points for a fresh Debian 12 machine: `make run` and `make test`.
# Each installs the missing Debian packages, configures and builds on its own.

BUILD_DIR ?= build
JOBS ?= $(shell nproc)
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
PACKAGES := $(shell grep -v '^\#' debian-packages.txt)
PROGRAM := $(BUILD_DIR)/ui/game-of-life

.PHONY: all deps configure build run test bench package clean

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

bench: build
	$(BUILD_DIR)/bench/life_core_bench
	QT_QPA_PLATFORM=$${QT_QPA_PLATFORM:-offscreen} $(BUILD_DIR)/bench/life_window_bench

# The Debian package lands in the build directory; `apt-get install ./<file>` installs it with its dependencies.
package: build
	cd $(BUILD_DIR) && cpack -G DEB
	@echo "Debian package: $$(ls -t $(BUILD_DIR)/game-of-life_*.deb | head -n 1)"

clean:
	rm -rf $(BUILD_DIR)
