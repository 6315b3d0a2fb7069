#pragma once

namespace quandrelo {

class SettingsStore;

// The first-run and upgrade step of the start sequence, run before any
// setting is loaded. It has nothing to do yet: installing the built-in sets
// and the first-run question come with the Plim Set installation.
void CheckFirstRun(SettingsStore& store);

}  // namespace quandrelo
