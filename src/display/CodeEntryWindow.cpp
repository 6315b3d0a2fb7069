#include "display/CodeEntryWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "look/DialogLook.h"

namespace quandrelo {

namespace {

constexpr int kEntryWidth = 420;
constexpr int kMargin = 16;
constexpr int kButtonWidth = 96;
constexpr int kButtonHeight = 30;

QPushButton* AddButton(QWidget& dialog, const QString& name, const QString& caption, int left, int top) {
    auto* button = new QPushButton(caption, &dialog);
    button->setObjectName(name);
    ApplyButtonLook(*button);
    button->setGeometry(left, top, kButtonWidth, kButtonHeight);
    return button;
}

}  // namespace

CodeEntryWindow::CodeEntryWindow(const QString& name, const QString& caption, const QString& prompt, Box box,
                                 Checker checker, QWidget* owner)
    : QDialog(owner), checker_(std::move(checker)) {
    setObjectName(name);
    const int boxHeight = box == Box::OneLine ? 30 : 110;
    const int messageTop = 44 + boxHeight + 6;
    const int buttonTop = messageTop + 48;
    ApplyDialogLook(*this, kEntryWidth, buttonTop + kButtonHeight + kMargin);
    setWindowTitle(caption);

    AddDialogLabel(*this, QStringLiteral("lblPrompt"), prompt, kWhite, {kMargin, 8, kEntryWidth - 2 * kMargin, 30});
    const QRect boxPlace(kMargin, 44, kEntryWidth - 2 * kMargin, boxHeight);
    if (box == Box::OneLine) {
        line_ = new QLineEdit(this);
        line_->setObjectName(QStringLiteral("txtCode"));
        line_->setGeometry(boxPlace);
        line_->setFont(GameFont(12));
    } else {
        lines_ = new QPlainTextEdit(this);
        lines_->setObjectName(QStringLiteral("txtCode"));
        lines_->setGeometry(boxPlace);
        lines_->setTabChangesFocus(true);
    }
    message_ = AddDialogLabel(*this, QStringLiteral("lblMessage"), QString(), kRed,
                              {kMargin, messageTop, kEntryWidth - 2 * kMargin, 44}, Qt::AlignLeft | Qt::AlignTop, 10);
    message_->setWordWrap(true);

    auto* ok = AddButton(*this, QStringLiteral("cmdOK"), QStringLiteral("&OK"),
                         kEntryWidth - 2 * (kButtonWidth + kMargin), buttonTop);
    auto* cancel = AddButton(*this, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"),
                             kEntryWidth - kButtonWidth - kMargin, buttonTop);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &CodeEntryWindow::TryAccept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    if (line_)
        line_->setFocus();
    else
        lines_->setFocus();
}

QString CodeEntryWindow::Text() const { return line_ ? line_->text() : lines_->toPlainText(); }

void CodeEntryWindow::TryAccept() {
    const QString refusal = checker_(Text());
    if (refusal.isEmpty()) {
        accept();
        return;
    }
    message_->setText(refusal);
    if (line_)
        line_->setFocus();
    else
        lines_->setFocus();
}

}  // namespace quandrelo
