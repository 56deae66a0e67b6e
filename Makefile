# The two commands of the README: "make run" and "make test". Each installs only the
# packages its job needs (scripts/install-deps run|test) and builds only what it uses:
# make run the program and its help pages, make test the program, kzo-tool and the tests.
# Benchmarks (BENCH=ON), fuzzers and the Windows build are left to .ci/run.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
BENCH ?= OFF
GENERATOR := $(shell command -v ninja >/dev/null 2>&1 && echo Ninja || echo 'Unix Makefiles')
# A compiler cache where one is installed (CI has one) makes a second build cheap.
LAUNCHER := $(shell command -v ccache >/dev/null 2>&1 && echo -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

.PHONY: all build test run clean

all: build

# A folder configured by "make test" keeps its tests; "make run" in a new one asks for no
# test packages.
define configure
	@test -f $(BUILD)/CMakeCache.txt || cmake -S . -B $(BUILD) -G "$(GENERATOR)" $(LAUNCHER) -DKZO_BENCH=$(BENCH) $(1)
	@cmake -S . -B $(BUILD) -DKZO_BENCH=$(BENCH) $(2) >/dev/null
endef

build:
	@scripts/install-deps test --check >/dev/null 2>&1 || scripts/install-deps test
	$(call configure,-DKZO_TESTS=ON,-DKZO_TESTS=ON)
	cmake --build $(BUILD) -j $(JOBS)

test: build
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

run:
	@scripts/install-deps run --check >/dev/null 2>&1 || scripts/install-deps run
	$(call configure,-DKZO_TESTS=OFF,)
	cmake --build $(BUILD) -j $(JOBS) --target kzobaan
	@scripts/run-kzobaan $(BUILD)

clean:
	rm -rf $(BUILD)
