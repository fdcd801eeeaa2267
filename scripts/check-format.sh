#!/usr/bin/env bash
# Checks that every C++ file of the tree follows the checked-in .clang-format
# style; lists the files that do not and fails. With --fix, formats them.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
command -v clang-format >/dev/null || "$here/scripts/setup.sh"
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
# One clang-format run over every file; it names each file that differs.
if out="$(clang-format --dry-run --Werror "${files[@]}" 2>&1)"; then
  echo "Formatting: all ${#files[@]} files follow the checked-in style."
  exit 0
fi
echo "Not formatted with the checked-in style (run scripts/check-format.sh --fix):"
bad="$(grep -oE '^[^:]+\.(cpp|h):[0-9]+:[0-9]+: (error|warning):' <<<"$out" | cut -d: -f1 | sort -u)" ||
  bad="$out"
sed 's/^/  /' <<<"$bad"
exit 1
