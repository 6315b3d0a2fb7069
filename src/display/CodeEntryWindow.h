// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace quandrelo {

// A small window with one box for something to type or paste (a board code,
// a game record) and OK and Cancel. OK asks the program's checker; a text it
// refuses keeps the window open with the reason under the box and the text
// as it was, so the player can mend it. A text longer than `longest`
// characters (0: no bound) is refused as it is pasted, with a message, so
// that a stray paste of megabytes never reaches the box's layout or the checker.
class CodeEntryWindow final : public QDialog {
    Q_OBJECT
public:
    // Why a text is refused, or an empty text when it is taken.
    using Checker = std::function<QString(const QString& text)>;
    enum class Box { OneLine, Several };

    CodeEntryWindow(const QString& name, const QString& caption, const QString& prompt, Box box, Checker checker,
                    QWidget* owner, int longest = 0);

    QString Text() const;

private:
    void TryAccept();
    bool Fits(qsizetype pasted);

    Checker checker_;
    QLineEdit* line_ = nullptr;
    QPlainTextEdit* lines_ = nullptr;
    QLabel* message_ = nullptr;
    int longest_ = 0;
};

}  // namespace quandrelo
