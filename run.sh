#!/usr/bin/env bash
# Installs what is missing, builds, and runs biblija with the arguments given.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh > /dev/null
exec build/bin/biblija "$@"
