#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. Exits with the tests' status.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh
exec ctest --test-dir build --output-on-failure -j "$(nproc)"
