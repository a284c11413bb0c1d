# make run  - set up, build and start the suite (make build builds it only)
# make test - set up, build and run every test, in the normal build and in the sanitizer build
# make install [PREFIX=/usr/local] [DESTDIR=] [STRIP=] - build and install the programs
#   stripped (STRIP= keeps their symbols); make uninstall removes it
# make accuracy - docs/accuracy.md and its plots: the suite's steam properties and friction
#   factor against today's standards, through tavlor-calc
# make deb  - build the Debian package build-deb/tavlor_VERSION_ARCH.deb and check it
# make python - build the Python module tavlor in $(BUILD)/python and say how to import it
BUILD ?= build
ASAN_BUILD ?= build-asan
DEB_BUILD ?= build-deb
JOBS ?= $(shell nproc)
# The compilers of one build; make test shares JOBS between its two builds.
BUILD_JOBS ?= $(JOBS)
ASAN_JOBS ?= $(JOBS)
PREFIX ?= /usr/local
# Not empty: make install strips the programs it installs.
STRIP ?= yes
# TESTS=ON builds the tests and benchmarks too (make test and make bench set it); unset, a build
# folder keeps what it was configured with, and a new one builds the product alone.
TESTS ?=
TESTS_OPTION = $(if $(TESTS),-DTAVLOR_TESTS=$(TESTS))

.PHONY: all setup build build-asan run test bench accuracy install uninstall deb clean python

all: build

# The packages' install log goes to the build folder, as the build's own does.
setup:
	@bash tools/setup.sh $(BUILD) $(if $(filter ON,$(TESTS)),test)

# Configures and builds folder $(1) with the CMake options $(2), $(3) compilers at a time,
# in one line on the screen. The output goes to $(1)/build.log and is shown only when the
# build fails or the compiler or CMake warns. The inner build runs apart from this make: it
# keeps its own job count and prints no directory lines.
define quiet_build
@echo "Building in $(1)/ (log in $(1)/build.log)..."
@mkdir -p $(1); \
(unset MAKEFLAGS MFLAGS MAKELEVEL; cmake -S . -B $(1) $(2) && cmake --build $(1) -j $(3)) \
  >$(1)/build.log 2>&1; \
status=$$?; \
if [ $$status != 0 ] || grep -qE '(warning|error):|CMake (Warning|Error|Deprecation)' $(1)/build.log; then \
  cat $(1)/build.log; \
fi; \
exit $$status
endef

build: setup
	$(call quiet_build,$(BUILD),$(TESTS_OPTION),$(BUILD_JOBS))

build-asan: setup
	$(call quiet_build,$(ASAN_BUILD),-DTAVLOR_SANITIZE=ON $(TESTS_OPTION),$(ASAN_JOBS))

run: build
	@$(BUILD)/tavlor

# The two builds go side by side in a make of their own, which keeps what each has to say in
# one piece (and warns of no forced job count under make -j); they share the JOBS compilers,
# the larger half to the optimised build, which takes longer. With one, they go one after
# the other. The set-up comes first, on its own, so that its line is on the screen while it
# installs. The tests run in both builds even when the first set fails, so that one run shows
# every failure.
test:
	@bash tools/setup.sh $(BUILD) test
	@asan_jobs=$$(( $(JOBS) / 2 )); build_jobs=$$(( $(JOBS) - asan_jobs )); side_by_side=2; \
	if [ $$asan_jobs -lt 1 ]; then asan_jobs=1; side_by_side=1; fi; \
	env -u MAKEFLAGS $(MAKE) --no-print-directory -j$$side_by_side --output-sync=line \
	  BUILD=$(BUILD) ASAN_BUILD=$(ASAN_BUILD) JOBS=$(JOBS) TESTS=ON \
	  BUILD_JOBS=$$build_jobs ASAN_JOBS=$$asan_jobs build build-asan
	@status=0; \
	for folder in $(BUILD) $(ASAN_BUILD); do \
	  ctest --test-dir $$folder --output-on-failure -j $(JOBS) || status=1; \
	done; \
	exit $$status

bench:
	@env -u MAKEFLAGS $(MAKE) --no-print-directory BUILD=$(BUILD) JOBS=$(JOBS) TESTS=ON build
	$(BUILD)/bench/tavlor_bench

# The module alone, in the build folder as it is configured (TAVLOR_PYTHON is switched on, and
# refused with the packages it needs where they are missing); its output as the build's.
python:
	@bash tools/setup.sh $(BUILD) python
	@echo "Building the Python module in $(BUILD)/ (log in $(BUILD)/build.log)..."
	@mkdir -p $(BUILD); \
	(unset MAKEFLAGS MFLAGS MAKELEVEL; cmake -S . -B $(BUILD) -DTAVLOR_PYTHON=ON $(TESTS_OPTION) && \
	  cmake --build $(BUILD) -j $(JOBS) --target tavlor_python) >$(BUILD)/build.log 2>&1 || \
	  { cat $(BUILD)/build.log; exit 1; }
	@echo "The module tavlor is in $(BUILD)/python: PYTHONPATH=$(BUILD)/python /usr/bin/python3 -c 'import tavlor'"

# The Debian interpreter, for which the Debian modules are installed. ACCURACY_OUT writes the
# page and plots elsewhere (CI compares the page made there with the committed one).
ACCURACY_OUT ?= docs
accuracy: build
	@bash tools/setup.sh $(BUILD) accuracy
	@mkdir -p $(ACCURACY_OUT)
	@/usr/bin/python3 tools/accuracy.py $(BUILD)/tavlor-calc $(ACCURACY_OUT)

# Builds first, unless the build folder belongs to another user: sudo make install installs
# what make build made, and leaves no file of root's in the build that would stop the next
# make build. The install manifest and the list of the folders the install made stay in
# $(BUILD), so that make uninstall removes exactly what the last install put there.
install:
	@if [ ! -d $(BUILD) ] || [ -O $(BUILD) ]; then \
	  env -u MAKEFLAGS $(MAKE) --no-print-directory BUILD=$(BUILD) JOBS=$(JOBS) build; \
	fi
	@DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)" $(if $(STRIP),--strip)

uninstall:
	@bash packaging/uninstall.sh $(BUILD)

# The package is built in a folder of its own, for /usr and with the Debian build flags, by
# debhelper; its log is shown when the build fails or warns. The check that follows looks at
# its contents and control fields and installs it into a throwaway root, never onto this
# machine.
deb:
	@bash tools/setup.sh $(DEB_BUILD) deb
	@mkdir -p $(DEB_BUILD); rm -f debian/debhelper-build-stamp; \
	(unset MAKEFLAGS MFLAGS MAKELEVEL; \
	  DEB_BUILD_OPTIONS="nocheck noautodbgsym parallel=$(JOBS)" \
	  debian/rules binary DEB_BUILD_FOLDER=$(DEB_BUILD) DEB_DESTDIR=$(DEB_BUILD)) \
	  >$(DEB_BUILD)/build.log 2>&1; \
	status=$$?; \
	if [ $$status != 0 ] || grep -qE '(warning|error):|CMake (Warning|Error|Deprecation)' $(DEB_BUILD)/build.log; then \
	  cat $(DEB_BUILD)/build.log; \
	fi; \
	[ $$status = 0 ] || exit $$status; \
	bash packaging/check_deb.sh \
	  $(DEB_BUILD)/tavlor_$$(dpkg-parsechangelog -S Version)_$$(dpkg --print-architecture).deb

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(DEB_BUILD) debian/tavlor debian/.debhelper debian/files \
	  debian/tavlor.substvars debian/tavlor.debhelper.log debian/debhelper-build-stamp \
	  debian/tmp debian/python3-tavlor debian/python3-tavlor.substvars debian/python3-tavlor.*.debhelper
