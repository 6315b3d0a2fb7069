// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace quandrelo {

namespace {

// "de-DE" → "de_DE", the form the file names use.
QString FileFormOf(const QString& uiLanguage) { return QString(uiLanguage).replace(u'-', u'_'); }

bool IsEnglish(const QString& language) { return language == u"en" || language.startsWith(u"en_"); }

// A desktop may name a language with its region ("de_AT") while we ship one
// file for all its regions ("de"), or with a script ("pt_Latn_BR").
QStringList CandidatesFor(const QString& language) {
    QStringList candidates{language};
    const QStringList parts = language.split(u'_');
    if (parts.size() == 3) candidates << parts[0] + u'_' + parts[2];
    if (parts.size() > 1) candidates << parts[0];
    return candidates;
}

void Install(const QString& file) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(file)) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

}  // namespace

QString TranslationsFolder(const QString& appPath) { return appPath + QStringLiteral("translations/"); }

ChosenLanguage ChooseLanguage(const QStringList& uiLanguages, const QString& folder) {
    for (const QString& uiLanguage : uiLanguages) {
        const QString language = FileFormOf(uiLanguage);
        if (IsEnglish(language)) return {};
        for (const QString& candidate : CandidatesFor(language)) {
            const QString file = folder + QStringLiteral("quandrelo_") + candidate + QStringLiteral(".qm");
            if (QFileInfo(file).isFile()) return {candidate, file};
        }
    }
    return {};
}

QString InstallTranslations(const QString& appPath) {
    const ChosenLanguage chosen = ChooseLanguage(QLocale::system().uiLanguages(), TranslationsFolder(appPath));
    if (chosen.Name.isEmpty()) return {};
    // Qt's own first: a translator installed later is asked first, and the
    // program's texts never share a context with Qt's.
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + u'/';
    for (const QString& candidate : CandidatesFor(chosen.Name)) {
        const QString qtFile = qtFolder + QStringLiteral("qtbase_") + candidate + QStringLiteral(".qm");
        if (QFileInfo(qtFile).isFile()) {
            Install(qtFile);
            break;
        }
    }
    Install(chosen.ProgramFile);
    return chosen.Name;
}

}  // namespace quandrelo
