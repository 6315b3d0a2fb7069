// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace quandrelo {

// The first of the desktop's languages, in their order of preference, for
// which `fileFor` names a file that exists: each tried whole, then without
// its script ("pt_Latn_BR" as "pt_BR"), then as the language alone ("de_AT"
// as "de"). An English entry ends the search with nothing: the texts in the
// code are English. The languages come from the environment, so only a plain
// tag (letters, digits, '_') ever becomes part of a file name.
struct LanguageFile {
    QString Name;  // "de", "pt_BR", ...; empty for English
    QString File;  // empty for English
};
LanguageFile FirstLanguageWithFile(const QStringList& uiLanguages,
                                   const std::function<QString(const QString& language)>& fileFor);

// The language the program speaks, chosen from the desktop's languages in
// their order of preference (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as Qt reads
// them): the first that is English or has a translation in `folder`. English
// needs no file: the texts in the code are English.
struct ChosenLanguage {
    QString Name;          // "de", "pt_BR", ...; empty for English
    QString ProgramFile;   // folder + "quandrelo_<Name>.qm"; empty for English
};
ChosenLanguage ChooseLanguage(const QStringList& uiLanguages, const QString& folder);

// Installs, for the language the desktop asks for, the program's own texts
// from appPath + "translations/" and Qt's own (its standard buttons) from
// Qt's translations folder, on the running application. Returns the
// language's name, empty for English. Call once, before any window is made.
QString InstallTranslations(const QString& appPath);

// The folder of the program's translations below the program folder.
QString TranslationsFolder(const QString& appPath);

}  // namespace quandrelo
