# Shortcuts over the CMake presets; the scripts install what is missing.
.PHONY: run test asan bench package
run:
	scripts/run.sh
test:
	scripts/test.sh default
asan:
	scripts/test.sh asan
bench:
	bench/run.sh
package:
	scripts/package.sh
