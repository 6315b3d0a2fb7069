// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtMessageBoxes.h"

#include <QMessageBox>
#include <QScreen>
#include <QTimer>

namespace quandrelo {

namespace {

// Takes the length from the view, so the text need not end in a null, and embedded NULs are kept.
QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

// The resolution message has a title of its own. Each game-over message leaves the title empty, so
// ShowMessage puts the program's name there.
std::pair<QString, QString> QtMessageBoxes::Wording(const RulesMessage& message) {
    if (message.What == RulesMessage::Kind::ResolutionTooLow)
        return {tr("Your current resolution is not big enough to play on this size.  "
                   "Would you like to go to your display control panel now?"),
                tr("Display resolution not high enough!")};
    // An empty reason still yields a full sentence, for example "Something went wrong while saving
    // the settings: an unknown error."
    const QString reason = message.Reason.empty() ? tr("an unknown error") : FromUtf8(message.Reason);
    switch (message.Step) {
        case GameOverStep::SwitchingCompetitionOff:
            return {tr("Something went wrong while switching online competition off: %1.").arg(reason), {}};
        case GameOverStep::DrawingBoard:
            return {tr("Something went wrong while drawing the finished board: %1.").arg(reason), {}};
        case GameOverStep::ShowingResults:
            return {tr("Something went wrong while showing the results: %1.").arg(reason), {}};
        case GameOverStep::PlacingHighScore:
            return {tr("Something went wrong while placing the high score: %1.").arg(reason), {}};
        case GameOverStep::SavingSettings:
            return {tr("Something went wrong while saving the settings: %1.").arg(reason), {}};
    }
    // Reached only for a Step value outside the cases above; both text and title are then empty.
    return {};
}

MessageAnswer QtMessageBoxes::ShowRulesMessage(const RulesMessage& message, MessageButtons buttons) {
    // Passes through std::string because ShowMessage takes views of UTF-8 text, which is what
    // toStdString produces.
    const auto [text, title] = Wording(message);
    return ShowMessage(text.toStdString(), title.toStdString(), buttons);
}

MessageAnswer QtMessageBoxes::ShowMessage(std::string_view text, std::string_view title, MessageButtons buttons) {
    // The box lives on the stack for the length of exec(). parent_ is a QPointer, so it reads as
    // null once the window has been destroyed.
    QMessageBox box(parent_);
    box.setIcon(QMessageBox::NoIcon);
    box.setWindowTitle(title.empty() ? QStringLiteral("Quandrelo") : FromUtf8(title));
    box.setText(FromUtf8(text));
    switch (buttons) {
        case MessageButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
        case MessageButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
        case MessageButtons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
    }
    // Before the main window shows (the first run's question) a box would
    // open in a corner of the screen: it opens in the middle of it instead,
    // once shown and so sized.
    if (!parent_ || !parent_->isVisible()) {
        // A zero-delay timer fires only after exec() has started its event loop and the box has
        // been laid out, so its size is known. The box is the timer's context object, so the timer
        // is dropped along with the box.
        QTimer::singleShot(0, &box, [&box] {
            if (const QScreen* screen = box.screen())
                box.move(screen->availableGeometry().center() - box.rect().center());
        });
    }
    switch (box.exec()) {
        case QMessageBox::Yes: return MessageAnswer::Yes;
        case QMessageBox::No: return MessageAnswer::No;
        case QMessageBox::Cancel: return MessageAnswer::Cancel;
        // Any result other than the three buttons lands here, such as the box being closed without
        // a button. With a lone Ok that counts as Ok; otherwise it counts as Cancel.
        default: return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
    }
}

}  // namespace quandrelo
