// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ComfortSettings.h"

#include "platform/SettingsStore.h"
#include "records/StoredValues.h"

namespace quandrelo {

namespace {

const QString kComforts = QStringLiteral("Comforts");
const QString kGroupPreview = QStringLiteral("GroupPreview");

}  // namespace

bool ComfortSettings::GroupPreview() {
    store_.Refresh();
    return ParseFlag(store_.Read(kComforts, kGroupPreview, {})).value_or(true);
}

void ComfortSettings::SetGroupPreview(bool on) {
    store_.Write(kComforts, kGroupPreview, FlagText(on));
    saver_.SaveSettings();
}

}  // namespace quandrelo
