// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QKeySequence>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTranslator>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "i18n/EveryWindow.h"
#include "support/TestApplication.h"

namespace quandrelo::testing {
namespace {

// The language's translations installed for as long as it lives: the
// program's own from the build's program folder, Qt's own for the standard
// buttons, as the game installs them at its start.
class InstalledLanguage {
public:
    explicit InstalledLanguage(const QString& language) {
        if (language.isEmpty()) return;
        Install(QStringLiteral(QUANDRELO_TRANSLATIONS) + QStringLiteral("quandrelo_") + language + QStringLiteral(".qm"));
        const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + u'/';
        for (const QString& name : {language, language.section(u'_', 0, 0)}) {
            const QString qt = qtFolder + QStringLiteral("qtbase_") + name + QStringLiteral(".qm");
            if (QFileInfo(qt).isFile()) {
                Install(qt);
                break;
            }
        }
    }
    ~InstalledLanguage() {
        for (const auto& translator : translators_) QCoreApplication::removeTranslator(translator.get());
    }
    bool ProgramLoaded() const { return programLoaded_; }

private:
    void Install(const QString& file) {
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(file)) return;
        if (file.contains(QStringLiteral("/quandrelo_"))) programLoaded_ = true;
        QCoreApplication::installTranslator(translator.get());
        translators_.push_back(std::move(translator));
    }

    std::vector<std::unique_ptr<QTranslator>> translators_;
    bool programLoaded_ = false;
};

QString WithoutMnemonic(QString text) { return text.remove(QRegularExpression(QStringLiteral("&(?!&)"))); }

// The key that Alt plus it presses, upper-cased; empty without one.
QString AccessKey(const QString& text) {
    const QKeySequence mnemonic = QKeySequence::mnemonic(text);
    return mnemonic.isEmpty() ? QString() : mnemonic.toString().toUpper();
}

// Every label and button of `window` whose text is wider (or, wrapped or on
// several lines, taller) than its box, or that lies outside the window.
std::vector<std::string> Clipped(QWidget& window) {
    std::vector<std::string> clipped;
    const QRect inside = window.rect();
    const auto report = [&](const QWidget& widget, const QString& text, const QString& why) {
        clipped.push_back((widget.objectName() + QStringLiteral(" \"") + text + QStringLiteral("\" ") + why).toStdString());
    };
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->text().isEmpty() || label->isHidden()) continue;
        const QRect box = label->contentsRect();
        const QFontMetrics metrics(label->font());
        if (!inside.contains(label->geometry())) report(*label, label->text(), QStringLiteral("lies outside the window"));
        if (label->wordWrap()) {
            if (label->heightForWidth(box.width()) > box.height())
                report(*label, label->text(), QStringLiteral("wraps to more lines than its box holds"));
            continue;
        }
        const QStringList lines = label->text().split(u'\n');
        int widest = 0;
        for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
        if (widest > box.width())
            report(*label, label->text(),
                   QStringLiteral("needs %1 pixels, has %2").arg(widest).arg(box.width()));
        if (lines.size() > 1 && lines.size() * metrics.lineSpacing() > box.height())
            report(*label, label->text(), QStringLiteral("has more lines than its box holds"));
    }
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->text().isEmpty() || button->isHidden()) continue;
        // The flat buttons draw their text with a few pixels of frame on either side.
        const int needed = QFontMetrics(button->font()).horizontalAdvance(WithoutMnemonic(button->text())) + 6;
        if (!inside.contains(button->geometry())) report(*button, button->text(), QStringLiteral("lies outside the window"));
        if (needed > button->width())
            report(*button, button->text(), QStringLiteral("needs %1 pixels, has %2").arg(needed).arg(button->width()));
    }
    return clipped;
}

// Access keys used twice among `captions`, as "key: caption, caption".
std::vector<std::string> Clashes(const QStringList& captions) {
    std::map<QString, QStringList> byKey;
    for (const QString& caption : captions)
        if (const QString key = AccessKey(caption); !key.isEmpty()) byKey[key] << caption;
    std::vector<std::string> clashes;
    for (const auto& [key, holders] : byKey)
        if (holders.size() > 1) clashes.push_back((key + QStringLiteral(": ") + holders.join(QStringLiteral(", "))).toStdString());
    return clashes;
}

QStringList VisibleCaptions(const QList<QAction*>& actions) {
    QStringList captions;
    for (const QAction* action : actions)
        if (action->isVisible() && !action->isSeparator()) captions << action->text();
    return captions;
}

// Every menu of `window`'s menu bar, the bar itself first, by name.
std::vector<std::pair<QString, QStringList>> MenusOf(QWidget& window) {
    std::vector<std::pair<QString, QStringList>> menus;
    const QMenuBar* bar = window.findChild<QMenuBar*>();
    if (!bar) return menus;
    menus.emplace_back(QStringLiteral("menu bar"), VisibleCaptions(bar->actions()));
    for (const QMenu* menu : window.findChildren<QMenu*>()) menus.emplace_back(menu->objectName(), VisibleCaptions(menu->actions()));
    return menus;
}

QStringList DialogCaptions(QWidget& window) {
    QStringList captions;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (!button->isHidden()) captions << button->text();
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->buddy()) captions << label->text();
    return captions;
}

class TranslationFitTest : public ::testing::TestWithParam<const char*> {};

TEST_P(TranslationFitTest, everyTextFitsItsBoxAndNoTwoAccessKeysClash) {
    TestApplication();
    const QString language = QString::fromLatin1(GetParam());
    const bool english = language == u"en";
    InstalledLanguage installed(english ? QString() : language);
    ASSERT_TRUE(english || installed.ProgramLoaded()) << "no translation built for " << GetParam();
    // An empty translation loads too, and would leave every window English.
    ASSERT_TRUE(english || QCoreApplication::translate("MainMenus", "&New Game") != u"&New Game") << "an empty translation";
    EveryWindow every;
    for (EveryWindow::Window& window : every.Make()) {
        SCOPED_TRACE(window.name.toStdString());
        for (const std::string& clipped : Clipped(*window.widget)) ADD_FAILURE() << clipped;
        // The English keeps the access keys it has always had, two of them
        // alike: &Size and &Sound in Options, &Balls and &Bing in Plim Sets.
        if (english) continue;
        for (const auto& [menu, captions] : MenusOf(*window.widget))
            for (const std::string& clash : Clashes(captions)) ADD_FAILURE() << menu.toStdString() << ": " << clash;
        for (const std::string& clash : Clashes(DialogCaptions(*window.widget))) ADD_FAILURE() << clash;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationFitTest, ::testing::Values("en", "de", "fr", "es", "it", "pt_BR", "ru"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace quandrelo::testing
