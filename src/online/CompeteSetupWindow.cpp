// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/CompeteSetupWindow.h"

#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QValidator>
#include <algorithm>

#include "game/Ports.h"
#include "look/DialogLook.h"
#include "online/WebLinks.h"
#include "platform/DesktopOpener.h"

namespace quandrelo {

namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 312;

// The red frames the boxes and their notes sit in.
void AddFrame(QWidget& dialog, const QString& name, QRect place) {
    // lower() puts the frame beneath its siblings, so the labels and boxes drawn inside its border
    // stay on top. The #name selector keeps the border to this frame alone.
    auto* frame = new QFrame(&dialog);
    frame->setObjectName(name);
    frame->setGeometry(place);
    frame->setStyleSheet(QStringLiteral("QFrame#%1 { border: 1px solid %2; background: transparent; }")
                             .arg(name, FromBgr(kRed).name()));
    frame->lower();
}

// The limit holds for typing only: a longer text from the settings file shows
// whole, and the player's edits may shorten it but never lengthen it.
class TypingLimit final : public QValidator {
public:
    // shown_ starts at the loaded text's length and follows each change. So once the player
    // shortens an over-long text, the allowance shrinks with it.
    TypingLimit(int limit, QLineEdit& box) : QValidator(&box), limit_(limit), shown_(box.text().size()) {
        connect(&box, &QLineEdit::textChanged, this, [this](const QString& text) { shown_ = text.size(); });
    }
    State validate(QString& input, int&) const override {
        // This check runs before textChanged updates shown_. For example, with a limit of 20 and a
        // text loaded at 25 characters: typing up to 25 is accepted. After deleting down to 22,
        // the allowance is max(20, 22) = 22, so a 23rd character is refused.
        return input.size() <= std::max(limit_, shown_) ? Acceptable : Invalid;
    }

private:
    qsizetype limit_;
    qsizetype shown_;
};

QLineEdit* AddTextBox(QWidget& dialog, const QString& name, int typingLimit, const std::string& text, QRect place) {
    auto* box = new QLineEdit(&dialog);
    box->setObjectName(name);
    box->setText(QString::fromStdString(text));
    // Cut a paste to fit rather than refuse it.
    box->setMaxLength(std::max(typingLimit, static_cast<int>(box->text().size())));
    // The validator is parented to the box, which owns it.
    box->setValidator(new TypingLimit(typingLimit, *box));
    box->setGeometry(place);
    return box;
}

QPushButton* AddButton(QWidget& dialog, const QString& name, const QString& caption, int left, int top) {
    auto* button = new QPushButton(caption, &dialog);
    button->setObjectName(name);
    ApplyButtonLook(*button);
    // With autoDefault off, a button does not become the dialog's default on taking focus, so
    // Enter in a box does not press it.
    button->setAutoDefault(false);
    button->setGeometry(left, top, 96, 30);
    return button;
}

// What OK makes of a box: the stored text, exactly, unless the player edited
// it; an empty box is "Anonymous".
void Take(const QLineEdit& box, std::string& stored) {
    // An unedited box keeps the stored text exactly, even where it differs from what the box
    // shows. For example, nothing stored and an untouched empty box gives "Anonymous".
    if (box.isModified() || stored.empty()) stored = box.text().isEmpty() ? std::string("Anonymous") : box.text().toStdString();
}

}  // namespace

CompeteSetupWindow::CompeteSetupWindow(Options& options, QWidget* parent) : QDialog(parent), options_(options) {
    setObjectName(QStringLiteral("frmCompeteSetup"));
    ApplyDialogLook(*this, kWidth, kHeight);
    setWindowTitle(tr("Quandrelo Online Competition Setup"));
    // This is cleared as soon as the window is built, whether the player then chooses OK or
    // Cancel.
    options_.ShowSetupOnActivate = false;

    AddDialogLabel(*this, QStringLiteral("Label1"), tr("User Name:"), kWhite, {16, 8, 300, 28});
    AddFrame(*this, QStringLiteral("Shape1"), {12, 38, kWidth - 24, 78});
    // The user name allows 20 typed characters and the e-mail address allows 50, as the typing
    // limits of their boxes.
    txtOnlineUserName_ = AddTextBox(*this, QStringLiteral("txtOnlineUserName"), 20, options_.OnlineUserName,
                                    {24, 48, kWidth - 48, 28});
    AddDialogLabel(*this, QStringLiteral("Label2"), tr("Your name for the online high score lists"), kWhite,
                   {16, 80, kWidth - 32, 30}, Qt::AlignCenter, 11);

    AddDialogLabel(*this, QStringLiteral("Label3"), tr("E-mail Address:"), kWhite, {16, 122, 300, 28});
    AddFrame(*this, QStringLiteral("Shape2"), {12, 152, kWidth - 24, 104});
    txtEmail_ = AddTextBox(*this, QStringLiteral("txtEmail"), 50, options_.Email, {24, 162, kWidth - 48, 28});
    AddDialogLabel(*this, QStringLiteral("Label4"),
                   tr("So you can be notified of your rankings and of Quandrelo updates.\n"
                      "THIS WILL NOT BE GIVEN OUT!"),
                   kWhite, {16, 194, kWidth - 32, 58}, Qt::AlignCenter, 10);

    // Each button is 30 high and sits 46 from the bottom, leaving a 16-pixel margin. The lefts are
    // 24, (480 - 96) / 2 = 192 and 480 - 24 - 96 = 360.
    const int buttonTop = kHeight - 46;
    auto* details = AddButton(*this, QStringLiteral("cmdDetails"), tr("&Details"), 24, buttonTop);
    auto* cancel = AddButton(*this, QStringLiteral("cmdCancel"), tr("&Cancel"), (kWidth - 96) / 2, buttonTop);
    auto* ok = AddButton(*this, QStringLiteral("cmdOK"), tr("&OK"), kWidth - 24 - 96, buttonTop);

    connect(details, &QPushButton::clicked, this, &CompeteSetupWindow::DetailsRequested);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok, &QPushButton::clicked, this, &CompeteSetupWindow::TakeIdentity);
    txtOnlineUserName_->setFocus();
}

void CompeteSetupWindow::TakeIdentity() {
    Take(*txtOnlineUserName_, options_.OnlineUserName);
    Take(*txtEmail_, options_.Email);
    // accept() comes after both boxes are taken, so exec() returns Accepted with the options
    // already updated.
    accept();
}

void ShowCompetitionSetup(Options& options, SettingsSaver& settings, DesktopOpener& opener, const QString& appPath,
                          QWidget* parent) {
    CompeteSetupWindow window(options, parent);
    // The help page's path is worked out once, before the window opens. Details opens it only when
    // a regular file exists there; otherwise the click does nothing and the window stays open.
    const QString helpPage = HelpPageFile(appPath, QLocale::system().uiLanguages());
    QObject::connect(&window, &CompeteSetupWindow::DetailsRequested, &window, [&opener, helpPage] {
        if (QFileInfo(helpPage).isFile()) opener.OpenLocalFile(helpPage);
    });
    // Settings are saved only on OK. Cancel leaves the options as they were, apart from
    // ShowSetupOnActivate, which the constructor has already cleared.
    if (window.exec() == QDialog::Accepted) settings.SaveSettings();
}

}  // namespace quandrelo
