#include "records/FirstRun.h"

namespace quandrelo {

void CheckFirstRun(SettingsStore& /*store*/) {}

}  // namespace quandrelo
