# The everyday commands. Each installs the Debian packages that it lacks, then drives the CMake presets.
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 600
FUZZ_TARGETS ?= $(basename $(notdir $(wildcard fuzz/targets/*.cpp)))
TIDY_FOLDERS ?= engine runtime plugins host examples bench tests fuzz
README_SCENES = bar candlestick inter_line donut surface contour

.PHONY: build bench gallery readme-images check-readme-images test test-asan test-tsan test-i386 test-widths
.PHONY: build-fuzz fuzz
.PHONY: format check-format tidy clean packages packages-i386 packages-fuzz

# $(call build,PRESET) and $(call test,PRESET)
build = cmake --preset $(1) && cmake --build --preset $(1) --parallel $(JOBS)
test = $(call build,$(1)) && ctest --preset $(1) --parallel $(JOBS)
sources = git ls-files -z '*.c' '*.cpp' '*.h'

build: packages
	$(call build,release)

# CASES is a regular expression, as in: make bench CASES=growth/bar
bench: packages
	$(call build,release) --target bench
	build/release/bench/bench --benchmark_filter='$(CASES)'

gallery: packages
	$(call build,release) --target gallery
	build/release/examples/gallery/gallery build/release/Plotwerk.so build/gallery

# The README's pictures are the gallery's: readme-images draws them anew, check-readme-images fails when they are not.
readme-images: gallery
	mkdir -p docs/images
	mogrify -path docs/images -strip -define png:compression-level=9 $(README_SCENES:%=build/gallery/%.png)

check-readme-images:
	rm -rf build/readme-images && mkdir -p build/readme-images
	cp $(README_SCENES:%=build/gallery/%.png) build/readme-images
	scripts/compare-pictures docs/images build/readme-images

test: packages
	$(call test,release)

test-asan test-tsan: test-%: packages
	$(call test,$*)

test-i386: packages-i386
	$(call test,i386)

# The i386 tests leave their gallery behind.
test-widths: gallery test-i386
	scripts/compare-pictures build/gallery build/i386/gallery

# Compiles every fuzz target with the fuzz build's own compiler, without running any.
build-fuzz: packages-fuzz
	$(call build,fuzz)

fuzz: build-fuzz
	printf '%s\n' $(FUZZ_TARGETS) | xargs -P $(JOBS) -I {} scripts/fuzz {} $(FUZZ_SECONDS) -verbosity=0

format: packages
	$(sources) | xargs -0 clang-format -i

check-format: packages
	$(sources) | xargs -0 clang-format --dry-run --Werror

# Any finding fails. clang-tidy reads the release build's commands, less the tuning options that only GCC knows.
tidy: packages
	@scripts/install-packages --tidy
	cmake --preset release
	mkdir -p build/tidy
	sed -E 's/ -fvect-cost-model=[a-z]+//g' build/release/compile_commands.json >build/tidy/compile_commands.json
	git ls-files -z $(TIDY_FOLDERS:%='%/*.cpp') | xargs -0 -n 1 -P $(JOBS) clang-tidy-16 -p build/tidy --quiet -extra-arg=-w

clean:
	rm -rf build

packages:
	@scripts/install-packages

packages-i386:
	@scripts/install-packages --i386

packages-fuzz:
	@scripts/install-packages --fuzz
