// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ComfortSettings.h"

#include "platform/SettingsStore.h"
#include "records/StoredValues.h"

namespace quandrelo {

namespace {

// Keys of the [Comforts] section; the game's own values live in other sections.
const QString kComforts = QStringLiteral("Comforts");
const QString kGroupPreview = QStringLiteral("GroupPreview");
const QString kWindowLeft = QStringLiteral("WindowLeft");
const QString kWindowTop = QStringLiteral("WindowTop");

}  // namespace

// A flag that ParseFlag does not accept, including an absent one read as empty, falls back to on.
bool ComfortSettings::GroupPreview() {
    store_.Refresh();
    return ParseFlag(store_.Read(kComforts, kGroupPreview, {})).value_or(true);
}

// Saved at once through the saver, unlike SetWindowPlace.
void ComfortSettings::SetGroupPreview(bool on) {
    store_.Write(kComforts, kGroupPreview, FlagText(on));
    saver_.SaveSettings();
}

// Both coordinates must read as whole numbers after trimming, or there is no place: " 40 " and ""
// give nullopt, never a half-known point.
std::optional<QPoint> ComfortSettings::WindowPlace() {
    store_.Refresh();
    bool leftRead = false, topRead = false;
    const int left = store_.Read(kComforts, kWindowLeft, {}).trimmed().toInt(&leftRead);
    const int top = store_.Read(kComforts, kWindowTop, {}).trimmed().toInt(&topRead);
    if (!leftRead || !topRead) return std::nullopt;
    return QPoint(left, top);
}

// Nothing is saved here; the save made when the program closes writes these.
void ComfortSettings::SetWindowPlace(QPoint place) {
    store_.Write(kComforts, kWindowLeft, QString::number(place.x()));
    store_.Write(kComforts, kWindowTop, QString::number(place.y()));
}

}  // namespace quandrelo
