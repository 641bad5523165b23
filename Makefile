# Two commands do all the set-up on a fresh Debian machine:
#   make run   - installs what is missing, builds, creates the demo database and opens the main window
#   make test  - installs what is missing, builds and runs every test
BUILD ?= build
DEMO_DB ?= $(BUILD)/demo.db
JOBS ?= $(shell nproc)
# Extra cache settings for the first configure (CI: -DKORVA_DEBUG_INFO=OFF).
CMAKE_FLAGS ?=

DEB_PACKAGES = cmake ninja-build g++ pkg-config ccache \
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools \
  libgl-dev libsqlite3-dev libpq-dev postgresql-15 postgresql-15-orafce libcurl4-openssl-dev nlohmann-json3-dev libcpp-httplib-dev \
  googletest libgtest-dev libgmock-dev libbenchmark-dev poppler-utils fonts-dejavu-core fonts-liberation2 valgrind

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all deps configure build run test bench clean

all: build

deps:
	@missing=$$(for p in $(DEB_PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) apt-get update -qq && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The demo database is made again whenever its scripts change.
$(DEMO_DB): $(wildcard database/schema/*.sql database/demo/*.sql) | build
	rm -f $(foreach f,$(DEMO_DB) $(DEMO_DB).auto $(DEMO_DB).seq,$(f) $(f)-wal $(f)-shm)
	$(BUILD)/app/korva-db create $(DEMO_DB) --demo

run: build $(DEMO_DB)
	$(BUILD)/app/korva-host --database $(DEMO_DB)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: configure
	cmake --build $(BUILD) -j $(JOBS) --target benchmarks
	@for b in $(BUILD)/bench/*_bench; do echo "== $$b"; $$b || exit 1; done

clean:
	rm -rf $(BUILD)
