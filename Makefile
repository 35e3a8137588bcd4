# The everyday commands. Each installs the Debian packages that it lacks, then drives the CMake presets.
JOBS ?= $(shell nproc)
README_SCENES = bar candlestick inter_line donut surface contour

.PHONY: build bench gallery readme-images test test-asan test-tsan test-i386 format check-format clean packages packages-i386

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

readme-images: gallery
	mkdir -p docs/images
	mogrify -path docs/images -strip -define png:compression-level=9 $(README_SCENES:%=build/gallery/%.png)

test: packages
	$(call test,release)

test-asan test-tsan: test-%: packages
	$(call test,$*)

test-i386: packages-i386
	$(call test,i386)

format: packages
	$(sources) | xargs -0 clang-format -i

check-format: packages
	$(sources) | xargs -0 clang-format --dry-run --Werror

clean:
	rm -rf build

packages:
	@scripts/install-packages

packages-i386:
	@scripts/install-packages --i386
