// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace quorvane {

// The company named on the splash window.
QString companyName();

// The copyright notice: the splash window shows it, and it is the last line
// of the version and copyright text of the help window.
QString copyrightNotice();

// The program's version, major, minor and revision joined by "." (1.0.1).
QString programVersion();

} // namespace quorvane
