# Shortcuts over the CMake presets; the scripts install what is missing.
.PHONY: run test asan
run:
	scripts/run.sh
test:
	scripts/test.sh default
asan:
	scripts/test.sh asan
