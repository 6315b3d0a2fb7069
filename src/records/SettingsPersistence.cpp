// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/SettingsPersistence.h"

#include "platform/SettingsStore.h"
#include "records/OnlineSettings.h"

namespace quandrelo {

SettingsPersistence::SettingsPersistence(SettingsStore& store, PersistentRecords records, MessageBoxes& messages,
                                         QString appPath)
    : store_(store), records_(records), messages_(messages), appPath_(std::move(appPath)) {}

// This bundles references to the live records plus the program path. StoredValues reads into them
// and writes from them.
StoredRecords SettingsPersistence::Stored() const {
    return {records_.State, records_.Settings, records_.Counters, records_.HighScores, appPath_};
}

void SettingsPersistence::SaveSettings() {
    // Sound events save hundreds of times a click: when nothing changed here or
    // on disk since the last save, there is nothing to do.
    const bool reread = store_.Refresh();
    const StoredRecords records = Stored();
    // A save is skipped only when the file was not reloaded, the store holds no unsaved change,
    // and the records equal the snapshot from the last successful save.
    if (!reread && !store_.HasUnsavedChanges() && lastSaved_ && lastSaved_->Matches(records)) return;

    WriteStoredValues(store_, records);
    // The online keys are added after the values, so they go out in the same Save call.
    OnlineSettings::AddAbsentKeys(store_);
    QString reason;
    const bool saved = store_.Save(&reason);
    // A snapshot is kept only after a successful save. After a failure it is cleared, so the next
    // call tries to write again.
    if (saved)
        lastSaved_ = StoredSnapshot::Of(records);
    else
        lastSaved_.reset();
    // The message about a file set aside is shown once for each backup path, not on every later
    // save.
    if (saved && !store_.BackupPath().isEmpty() && store_.BackupPath() != reportedBackup_) ReportFileSetAside();
    if (!saved && !failureReported_) ReportFailure(reason);
}

void SettingsPersistence::ReportFailure(const QString& reason) {
    // Once per run: a full disk must not turn every click into a message box.
    failureReported_ = true;
    const QString text = tr("Your settings could not be saved to \"%1\": %2.\n\n"
                            "You can go on playing, but what changes from now on may not be kept.")
                             .arg(store_.FilePath(), reason);
    // The message box uses only an OK button, and its answer is ignored.
    messages_.ShowMessage(text.toStdString(), "", MessageButtons::Ok);
}

void SettingsPersistence::ReportFileSetAside() {
    reportedBackup_ = store_.BackupPath();
    const QString text = tr("Your settings file \"%1\" could not be read, so the game started with its "
                            "default settings.\n\nThe unreadable file was kept as \"%2\".")
                             .arg(store_.FilePath(), reportedBackup_);
    messages_.ShowMessage(text.toStdString(), "", MessageButtons::Ok);
}

void SettingsPersistence::LoadSettings(Game& game) {
    store_.Refresh();
    // Clearing the snapshot means the first save after loading always writes, even when the
    // records look unchanged.
    lastSaved_.reset();
    ReadStoredValues(store_, Stored());
    // The board is sized only after every value has been read, so it uses the size option just
    // loaded.
    game.ApplySizeOption();
}

}  // namespace quandrelo
