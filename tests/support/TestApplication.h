// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QApplication;

namespace quandrelo::testing {

// The one QApplication of a test program, made on first use: never before
// gtest has listed the tests.
QApplication& TestApplication();

}  // namespace quandrelo::testing
