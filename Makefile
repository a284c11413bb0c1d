# make run  - set up, build and start the suite
# make test - set up, build and run every test, in the normal build and in the sanitizer build
BUILD ?= build
ASAN_BUILD ?= build-asan
JOBS ?= $(shell nproc)

.PHONY: all setup build build-asan run test bench clean

all: build

setup:
	@bash tools/setup.sh

# Configures and builds folder $(1) with the CMake options $(2). The output goes to
# $(1)/build.log and is shown only when the build fails or the compiler or CMake warns, so a
# clean build leaves the screen as it was. The inner build runs apart from this make: it
# keeps its own job count and prints no directory lines.
define quiet_build
mkdir -p $(1); \
(unset MAKEFLAGS MFLAGS MAKELEVEL; cmake -S . -B $(1) $(2) && cmake --build $(1) -j $(JOBS)) \
  >$(1)/build.log 2>&1; \
status=$$?; \
if [ $$status != 0 ] || grep -qE '(warning|error):|CMake (Warning|Error|Deprecation)' $(1)/build.log; then \
  cat $(1)/build.log; \
fi; \
exit $$status
endef

build: setup
	@$(call quiet_build,$(BUILD))

build-asan: setup
	@$(call quiet_build,$(ASAN_BUILD),-DTAVLOR_SANITIZE=ON)

run: build
	@$(BUILD)/tavlor

# The two builds go side by side in a make of their own, which keeps what each has to say in
# one piece (and warns of no forced job count under make -j). The tests run in both builds
# even when the first set fails, so that one run shows every failure.
test:
	@env -u MAKEFLAGS $(MAKE) --no-print-directory -j2 --output-sync \
	  BUILD=$(BUILD) ASAN_BUILD=$(ASAN_BUILD) JOBS=$(JOBS) build build-asan
	@status=0; \
	for folder in $(BUILD) $(ASAN_BUILD); do \
	  ctest --test-dir $$folder --output-on-failure -j $(JOBS) || status=1; \
	done; \
	exit $$status

bench: build
	$(BUILD)/bench/tavlor_bench

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
