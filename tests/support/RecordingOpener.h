// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUrl>
#include <vector>

#include "platform/DesktopOpener.h"

namespace quandrelo::testing {

// The desktop's opener as tests see it: every address asked for, in order,
// and the answer the desktop gives.
class RecordingOpener final : public DesktopOpener {
public:
    bool Open(const QUrl& address) override {
        opened.push_back(address);
        return answer;
    }
    std::vector<QUrl> opened;
    bool answer = true;
};

}  // namespace quandrelo::testing
