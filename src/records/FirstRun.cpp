// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/FirstRun.h"

#include "ProgramVersion.h"
#include "platform/DesktopOpener.h"
#include "platform/SettingsStore.h"
#include "records/BuiltInSets.h"
#include "records/StoredValues.h"

namespace quandrelo {

namespace {

const QString kThisVersion = QString::fromLatin1(kProgramVersion);

}  // namespace

FirstRun::FirstRun(SettingsStore& store, QString appPath, QString dataPath, Options& options, MessageBoxes& messages,
                   DesktopOpener& opener)
    : store_(store),
      appPath_(std::move(appPath)),
      dataPath_(std::move(dataPath)),
      options_(options),
      messages_(messages),
      opener_(opener) {}

void FirstRun::CheckFirstRun() {
    const StoredValue& flag = FirstRunFlag();
    const StoredValue& version = CurrentVersionValue();
    const bool firstRun = FlagOf(flag, store_.Read(flag.Section, flag.Key, flag.Default));
    const bool newVersion = firstRun || store_.Read(version.Section, version.Key, version.Default) != kThisVersion;
    if (!newVersion) return;

    if (firstRun) {
        // Without staged files this is still the first run, but nothing is
        // left to install from: it is over whatever happens next, so it is on
        // disk before the question, and a game closed or killed while the
        // question is open starts as an ordinary start.
        if (!StagingFolderHasFiles(dataPath_)) {
            EndFirstRun();
            store_.Save();
        }
        InstallBuiltInSets();
        EndFirstRun();
    } else {
        const MessageAnswer view = messages_.ShowMessage(
            tr("Would you like to view the changes.txt file?  This contains a list of changes made to the new "
                 "version of Quandrelo").toStdString(),
            tr("View Changes?").toStdString(), MessageButtons::YesNo);
        // The desktop's own viewer shows it; the game goes on at once.
        if (view == MessageAnswer::Yes) opener_.OpenLocalFile(appPath_ + QStringLiteral("changes.txt"));
        InstallBuiltInSets();
    }
    // Kept on disk now, so a start that ends before its first save is not
    // taken for a first run again. A save that fails here is told by the
    // next one, which the start makes anyway.
    store_.Save();
}

// The version goes with the flag: without it the next start would take the
// file for one of an older version and offer its changes.
void FirstRun::EndFirstRun() {
    const StoredValue& flag = FirstRunFlag();
    const StoredValue& version = CurrentVersionValue();
    store_.Write(flag.Section, flag.Key, FlagText(false));
    store_.Write(version.Section, version.Key, kThisVersion);
}

void FirstRun::InstallBuiltInSets() {
    MoveStagedSetFiles(dataPath_);
    const MessageAnswer compete = messages_.ShowMessage(
        tr("Would you like to set up your options to compete online against other Quandrelo gamers?").toStdString(),
        tr("Setup Online Competition?").toStdString(), MessageButtons::YesNo);
    if (compete == MessageAnswer::Yes) {
        options_.CompeteOnline = true;
        options_.ShowSetupOnActivate = true;
        const StoredValue& compete = CompeteOnlineValue();
        store_.Write(compete.Section, compete.Key, FlagText(true));
    } else {
        messages_.ShowMessage(tr("You can setup online competition options later, by choosing Options/Competition "
                                   "Setup!  Enjoy the game!").toStdString(),
                              tr("FYI").toStdString(), MessageButtons::Ok);
    }
}

}  // namespace quandrelo
