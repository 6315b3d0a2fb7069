// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

namespace quandrelo {

// A player's sound file is read whole before it is played. The sound library
// allocates whatever a chunk's header claims before it reads the chunk, so a
// few bytes claiming a gigabyte of sound would cost a gigabyte: every size in
// `wave` (a RIFF file of at least 12 bytes) is cut to what the file really
// holds. A file whose sizes are true is left as it is.
void ClampChunkSizes(QByteArray& wave);

}  // namespace quandrelo
