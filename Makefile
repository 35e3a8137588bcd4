# The everyday commands. Each installs the Debian packages that it lacks, then drives the CMake presets.
JOBS ?= $(shell nproc)

.PHONY: build test test-asan test-tsan test-i386 format check-format clean packages packages-i386

# $(call build,PRESET) and $(call test,PRESET)
build = cmake --preset $(1) && cmake --build --preset $(1) --parallel $(JOBS)
test = $(call build,$(1)) && ctest --preset $(1) --parallel $(JOBS)
sources = git ls-files -z '*.c' '*.cpp' '*.h'

build: packages
	$(call build,release)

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
