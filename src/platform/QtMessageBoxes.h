// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>
#include <utility>

#include "game/Ports.h"

namespace quandrelo {

// Modal message boxes without an icon, over the given parent window.
class QtMessageBoxes final : public MessageBoxes {
    Q_DECLARE_TR_FUNCTIONS(QtMessageBoxes)

public:
    explicit QtMessageBoxes(QWidget* parent) : parent_(parent) {}
    MessageAnswer ShowMessage(std::string_view text, std::string_view title, MessageButtons buttons) override;
    MessageAnswer ShowRulesMessage(const RulesMessage& message, MessageButtons buttons) override;

    // The rules' message in the player's language: its text and its title
    // (empty for the program's title).
    static std::pair<QString, QString> Wording(const RulesMessage& message);

private:
    QPointer<QWidget> parent_;
};

}  // namespace quandrelo
