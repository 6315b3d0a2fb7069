// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "sets/LoadedPlimSet.h"

namespace quandrelo {

struct Options;
class PlimSetMenuMarks;
class SetFiles;

// LoadPlimSet: makes the set named by Options::PlimSetName the current one.
class PlimSetLoader {
public:
    // `dataPath` is the folder that holds plimsets/ (see ProgramFolders), ending in "/".
    PlimSetLoader(QString dataPath, Options& options, PlimSetMenuMarks& marks, const SetFiles& files);

    // Checks the set's entry in the Plim Sets menu and reads its strip,
    // background and text colour. A set whose folder does not count as present
    // becomes "default"; every file the set lacks, or that cannot be read as
    // it should, is replaced by the built-in picture or white. The caller hands
    // the result to the work surfaces; nothing is drawn here.
    LoadedPlimSet LoadPlimSet();

private:
    QString dataPath_;
    Options& options_;
    PlimSetMenuMarks& marks_;
    const SetFiles& files_;
};

}  // namespace quandrelo
