// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/CodeEntryWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>

#include "look/DialogLook.h"

namespace quandrelo {

namespace {

// Layout in pixels: the window is 420 wide with 16-pixel margins, so prompt, box and message are
// each 388 wide.
constexpr int kEntryWidth = 420;
constexpr int kMargin = 16;
constexpr int kButtonWidth = 96;
constexpr int kButtonHeight = 30;

// Every button is 96 by 30 at the given top-left corner and, as a child of the dialog, is deleted
// with it.
QPushButton* AddButton(QWidget& dialog, const QString& name, const QString& caption, int left, int top) {
    auto* button = new QPushButton(caption, &dialog);
    button->setObjectName(name);
    ApplyButtonLook(*button);
    button->setGeometry(left, top, kButtonWidth, kButtonHeight);
    return button;
}

// A box of several lines that asks before it takes a paste or a drop.
class BoundedLines final : public QPlainTextEdit {
public:
    BoundedLines(std::function<bool(qsizetype)> fits, QWidget* parent)
        : QPlainTextEdit(parent), fits_(std::move(fits)) {}

protected:
    // Pastes and drops both arrive here; text the check refuses is dropped whole, and data without
    // text goes on to the default handling.
    void insertFromMimeData(const QMimeData* source) override {
        if (source->hasText() && !fits_(source->text().size())) return;
        QPlainTextEdit::insertFromMimeData(source);
    }

private:
    std::function<bool(qsizetype)> fits_;
};

}  // namespace

CodeEntryWindow::CodeEntryWindow(const QString& name, const QString& caption, const QString& prompt, Box box,
                                 Checker checker, QWidget* owner, int longest)
    : QDialog(owner), checker_(std::move(checker)), longest_(longest) {
    setObjectName(name);
    // Heights follow the box: a one-line box puts the message at 80 and the buttons at 128, for a
    // window 174 high; the several-line box gives 160, 208 and 254.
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
        // The one-line box bounds itself, as the line edit cuts longer text to `longest`
        // characters, so only the several-line box needs Fits.
        if (longest > 0) line_->setMaxLength(longest);
    } else {
        lines_ = new BoundedLines([this](qsizetype pasted) { return Fits(pasted); }, this);
        lines_->setObjectName(QStringLiteral("txtCode"));
        lines_->setGeometry(boxPlace);
        lines_->setTabChangesFocus(true);
    }
    message_ = AddDialogLabel(*this, QStringLiteral("lblMessage"), QString(), kRed,
                              {kMargin, messageTop, kEntryWidth - 2 * kMargin, 44}, Qt::AlignLeft | Qt::AlignTop, 10);
    message_->setWordWrap(true);

    // OK sits at 196 and Cancel at 308, leaving a 16-pixel gap between them and a 16-pixel right
    // margin.
    auto* ok = AddButton(*this, QStringLiteral("cmdOK"), tr("&OK"),
                         kEntryWidth - 2 * (kButtonWidth + kMargin), buttonTop);
    auto* cancel = AddButton(*this, QStringLiteral("cmdCancel"), tr("&Cancel"),
                             kEntryWidth - kButtonWidth - kMargin, buttonTop);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &CodeEntryWindow::TryAccept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    if (line_)
        line_->setFocus();
    else
        lines_->setFocus();
}

// Counts what the box would hold once the paste replaces the selection; the document counts one
// more character than its text, hence the minus one. Example: 10 held, 4 selected, 500 pasted,
// bound 200 gives 506, so the reason shows and nothing is pasted.
bool CodeEntryWindow::Fits(qsizetype pasted) {
    if (longest_ <= 0) return true;
    const QTextCursor cursor = lines_->textCursor();
    const qsizetype after = lines_->document()->characterCount() - 1 - (cursor.selectionEnd() - cursor.selectionStart()) + pasted;
    if (after <= longest_) return true;
    message_->setText(tr("That is %n characters; this box takes at most %1. Nothing was pasted.", nullptr,
                         static_cast<int>(after))
                          .arg(longest_));
    return false;
}

QString CodeEntryWindow::Text() const { return line_ ? line_->text() : lines_->toPlainText(); }

// An empty answer from the checker closes the window as accepted; any other answer shows under the
// box, with the text left as it was and focus back in the box.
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
