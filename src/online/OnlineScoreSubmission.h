// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

#include "game/GameState.h"
#include "game/Ports.h"

namespace quandrelo {

class DatagramSender;
class OnlineAddresses;

// The message shown when a score could not be sent.
inline constexpr const char* kUploadFailureMessage =
    QT_TRANSLATE_NOOP("OnlineScoreSubmission",
                      "Error uploading your score!  Online competition disabled.  If you wish to compete online, "
                      "please establish a valid internet connection, then choose Options/Compete Online");

// Sends each finished game's score to the competition server as one datagram
// from local port 5554, while the player competes and the score is above 0,
// and after it the game's record (GameRecordDatagram.h) for the server to
// check, unless the game was assisted or watched. A send that fails switches
// competing off and tells the player so; the Compete Online mark follows when
// the main window re-marks its menus after the turn.
class OnlineScoreSubmission final : public ScoreSubmission {
public:
    static constexpr uint16_t kLocalPort = 5554;

    OnlineScoreSubmission(const GameState& state, Options& options, OnlineAddresses& addresses, DatagramSender& sender,
                          MessageBoxes& messages);

    bool SubmitScore() override;
    void ReportUploadFailure() override;

    // Looks the server's name up now, so the end of the next game need not.
    void ResolveServerAhead();

    // Why the last send failed, for whoever wants to know; empty after a success.
    const QString& LastError() const { return lastError_; }

private:
    const GameState& state_;
    Options& options_;
    OnlineAddresses& addresses_;
    DatagramSender& sender_;
    MessageBoxes& messages_;
    QString lastError_;
};

}  // namespace quandrelo
