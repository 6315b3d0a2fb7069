// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/HighScoreEntryWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "look/DialogLook.h"
#include "platform/FreshKeysOnly.h"

namespace quandrelo {

HighScoreEntryWindow::HighScoreEntryWindow(Options& options, SoundEvents& sounds, QWidget* parent)
    : QDialog(parent), options_(options), txtUserName_(new QLineEdit(this)), cmdOK_(new QPushButton(this)) {
    setObjectName(QStringLiteral("frmHighScore"));
    // It opens at the end of a turn the player may still be holding a key for.
    IgnoreAutoRepeatedKeys(*this);
    ApplyDialogLook(*this, 320, 140, /*closeBox=*/false);
    setWindowTitle(tr("YOU GOT A HIGH SCORE!"));

    auto* prompt = new QLabel(tr("Enter your name:"), this);
    prompt->setObjectName(QStringLiteral("Label1"));
    ApplyLabelLook(*prompt, kWhite);
    prompt->setGeometry(16, 12, 288, 28);

    txtUserName_->setObjectName(QStringLiteral("txtUserName"));
    txtUserName_->setMaxLength(15);
    txtUserName_->setGeometry(16, 48, 288, 28);
    txtUserName_->setText(QString::fromStdString(options_.PlayerName));
    txtUserName_->selectAll();

    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdOK_->setText(tr("&OK"));
    ApplyButtonLook(*cmdOK_);
    cmdOK_->setAutoDefault(false);
    cmdOK_->setGeometry(120, 94, 80, 30);

    // Enter in the box is OK and types nothing; no default button, so it acts once.
    connect(txtUserName_, &QLineEdit::returnPressed, this, &HighScoreEntryWindow::TakeName);
    connect(cmdOK_, &QPushButton::clicked, this, &HighScoreEntryWindow::TakeName);
    txtUserName_->setFocus();

    sounds.PlaySoundEvent("highscore");
}

void HighScoreEntryWindow::TakeName() {
    const QString typed = txtUserName_->text();
    options_.PlayerName = typed.isEmpty() ? std::string("Anonymous") : typed.toStdString();
    accept();
}

}  // namespace quandrelo
