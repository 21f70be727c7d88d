#!/usr/bin/env bash
# Compiles the platform layer's Windows files with MinGW-w64 without linking, so the Windows
# side never rots unseen on a Linux machine without a Windows Qt (those files use no Qt).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
compiler=x86_64-w64-mingw32-g++-posix
command -v "$compiler" >/dev/null || { echo "$compiler is missing (tools/setup.sh)" >&2; exit 1; }
cd "$root"
files=(calc/platform/*_windows.cpp)
# One compiler run per file, two at a time: each takes about a second.
printf '%s\n' "${files[@]}" |
    xargs -P 2 -I{} "$compiler" -std=c++20 -Wall -Wextra -Werror -fsyntax-only -I. {}
echo "platform layer for Windows: ${#files[@]} files compile"
