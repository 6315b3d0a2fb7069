#include "records/ComfortSettings.h"

#include "platform/SettingsStore.h"

namespace quandrelo {

namespace {

const QString kComforts = QStringLiteral("Comforts");
const QString kGroupPreview = QStringLiteral("GroupPreview");

}  // namespace

bool ComfortSettings::GroupPreview() {
    store_.Refresh();
    return store_.Read(kComforts, kGroupPreview, {}).trimmed().compare(QStringLiteral("False"), Qt::CaseInsensitive) != 0;
}

void ComfortSettings::SetGroupPreview(bool on) {
    store_.Write(kComforts, kGroupPreview, on ? QStringLiteral("True") : QStringLiteral("False"));
    saver_.SaveSettings();
}

}  // namespace quandrelo
