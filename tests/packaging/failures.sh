# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the packaging checks. `fail MESSAGE` reports a failed check and
# goes on, so that one run names every fault; `passed MESSAGE` ends the
# checks: status 1 if any failed, else MESSAGE.
errors=0
fail() {
    echo "FAIL: $*" >&2
    errors=$((errors + 1))
}
passed() {
    [ "$errors" -eq 0 ] || exit 1
    echo "$*"
}
