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
// as it was, so the player can mend it.
class CodeEntryWindow final : public QDialog {
    Q_OBJECT
public:
    // Why a text is refused, or an empty text when it is taken.
    using Checker = std::function<QString(const QString& text)>;
    enum class Box { OneLine, Several };

    CodeEntryWindow(const QString& name, const QString& caption, const QString& prompt, Box box, Checker checker,
                    QWidget* owner);

    QString Text() const;

private:
    void TryAccept();

    Checker checker_;
    QLineEdit* line_ = nullptr;
    QPlainTextEdit* lines_ = nullptr;
    QLabel* message_ = nullptr;
};

}  // namespace quandrelo
