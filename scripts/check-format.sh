#!/usr/bin/env bash
# Fails on any C++ file that clang-format (the .clang-format at the top)
# would change; `clang-format -i FILE` fixes one.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror; then
  echo "check-format: the files above are not formatted (clang-format -i FILE)" >&2
  exit 1
fi
echo "check-format: every file is formatted"
