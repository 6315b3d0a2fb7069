// SPDX-License-Identifier: GPL-3.0-or-later
#include "sets/SetFolders.h"

#include "sets/SetFiles.h"

namespace quandrelo {

// Plain concatenation: `dataPath` must already end in "/" for the result to be a folder below it.
QString SetsRootOf(const QString& dataPath) { return dataPath + QStringLiteral("plimsets/"); }

// Also refuses a NUL character; every other name passes, the empty one included.
bool SetNameStaysInsideSetsRoot(const QString& setName) {
    return !setName.contains(u'/') && !setName.contains(u'\\') && !setName.contains(QChar(0)) &&
           setName != QStringLiteral(".") && setName != QStringLiteral("..");
}

QString FindPlimSetFolder(const SetFiles& files, const QString& dataPath, const QString& setName) {
    if (!SetNameStaysInsideSetsRoot(setName)) return {};
    return files.FindSetFolder(SetsRootOf(dataPath), setName);
}

QString SoundFileName(const QString& eventName) { return eventName + QStringLiteral(".wav"); }

}  // namespace quandrelo
