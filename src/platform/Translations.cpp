// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

namespace quandrelo {

namespace {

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

LanguageFile FirstLanguageWithFile(const QStringList& uiLanguages,
                                   const std::function<QString(const QString& language)>& fileFor) {
    static const QRegularExpression plainTag(QStringLiteral("^[A-Za-z0-9_]+$"));
    for (QString language : uiLanguages) {
        language.replace(u'-', u'_');  // "de-DE" as the file names write it
        if (!plainTag.match(language).hasMatch()) continue;
        if (language.section(u'_', 0, 0).compare(QLatin1String("en"), Qt::CaseInsensitive) == 0) return {};
        for (const QString& candidate : CandidatesFor(language)) {
            const QString file = fileFor(candidate);
            if (QFileInfo(file).isFile()) return {candidate, file};
        }
    }
    return {};
}

ChosenLanguage ChooseLanguage(const QStringList& uiLanguages, const QString& folder) {
    const LanguageFile found = FirstLanguageWithFile(
        uiLanguages, [&](const QString& language) { return folder + QStringLiteral("quandrelo_%1.qm").arg(language); });
    return {found.Name, found.File};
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
