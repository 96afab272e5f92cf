#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a fresh scratch prefix, as a user would with
# `cmake --install`, for the checks that follow.
#   install-tree.sh CMAKE BUILD-FOLDER PREFIX
set -euo pipefail
cmake=$1 build=$2 prefix=$3
rm -rf "$prefix"
"$cmake" --install "$build" --prefix "$prefix"
