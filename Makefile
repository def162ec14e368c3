# A thin cover over the CMake presets. Every target installs what it needs first.
JOBS ?= $(shell nproc)
SOURCES = $(shell find src tests bench -name '*.cpp' -o -name '*.hpp')

.PHONY: run build test lint format bench screens clean packages

run: build ## Build the game and play it; pass options as ARGS="--profile DIR"
	build/release/bin/quorvane $(ARGS)

build: build/release/build.ninja ## Build the three programs into build/release/bin
	cmake --build --preset release -j $(JOBS) --target programs

test: build/check/build.ninja build/tsan/build.ninja build/release/build.ninja ## Every test under the sanitizers, tests/battle and tests/server also under ThreadSanitizer, the recorded battles on the release build, and each bench briefly
	cmake --build --preset check -j $(JOBS) --target all benchmarks
	ctest --preset check -j $(JOBS)
	cmake --build --preset tsan -j $(JOBS)
	ctest --preset tsan -j $(JOBS)
	cmake --build --preset fingerprints -j $(JOBS)
	ctest --preset fingerprints -j $(JOBS)

lint: build/check/build.ninja ## Check formatting and run clang-tidy
	@clang-format-19 --dry-run --Werror $(SOURCES)
	python3 tools/tidy.py --jobs $(JOBS) build/check

format: packages ## Format the sources in place
	@clang-format-19 -i $(SOURCES)

bench: build/release/build.ninja ## Measure the release build
	cmake --build --preset release -j $(JOBS) --target benchmarks
	@missed=""; for program in build/release/bin/*_bench; do \
		echo "== $$program"; $$program || missed="$$missed $${program##*/}"; done; \
	if [ -n "$$missed" ]; then echo "== limits missed by:$$missed"; exit 1; fi

screens: build/release/build.ninja ## Write every screenshot and contact sheet to build/screens
	cmake --build --preset release -j $(JOBS) --target journeys_tests
	tools/screens.sh $(JOBS)

clean:
	rm -rf build

packages:
	@tools/install_packages.sh

build/%/build.ninja: | packages
	cmake --preset $*
