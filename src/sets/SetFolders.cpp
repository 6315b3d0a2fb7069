#include "sets/SetFolders.h"

#include "sets/SetFiles.h"

namespace quandrelo {

QString SetsRootOf(const QString& appPath) { return appPath + QStringLiteral("plimsets/"); }

bool SetNameStaysInsideSetsRoot(const QString& setName) {
    return !setName.contains(u'/') && !setName.contains(u'\\') && !setName.contains(QChar(0)) &&
           setName != QStringLiteral(".") && setName != QStringLiteral("..");
}

QString FindPlimSetFolder(const SetFiles& files, const QString& appPath, const QString& setName) {
    if (!SetNameStaysInsideSetsRoot(setName)) return {};
    return files.FindSetFolder(SetsRootOf(appPath), setName);
}

QString SoundFileName(const QString& eventName) { return eventName + QStringLiteral(".wav"); }

}  // namespace quandrelo
