// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

#include "game/Ports.h"

namespace quandrelo {

// Modal message boxes without an icon, over the given parent window.
class QtMessageBoxes final : public MessageBoxes {
public:
    explicit QtMessageBoxes(QWidget* parent) : parent_(parent) {}
    MessageAnswer ShowMessage(std::string_view text, std::string_view title, MessageButtons buttons) override;

private:
    QPointer<QWidget> parent_;
};

}  // namespace quandrelo
