#!/usr/bin/env bash
# Fails when a C++ source of the project differs from its clang-format form.
# The bank tables keep one question per line inside clang-format off blocks;
# the .inc row fragments are data, not code, and are left as written.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.h' '*.cpp')
clang-format --dry-run --Werror "${files[@]}"
echo "formatting: ${#files[@]} files clean"
