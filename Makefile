# SPDX-License-Identifier: MIT
# Shortcuts over the CMake presets; the scripts install what is missing.
.PHONY: run test asan bench package web test-web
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
web:
	scripts/web.sh
test-web:
	scripts/test-web.sh
