// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/OnlineScoreSubmission.h"

#include <QCoreApplication>

#include "online/DatagramSender.h"
#include "online/GameRecordDatagram.h"
#include "online/OnlineAddresses.h"
#include "online/ScoreRecord.h"

namespace quandrelo {

OnlineScoreSubmission::OnlineScoreSubmission(const GameState& state, Options& options, OnlineAddresses& addresses,
                                             DatagramSender& sender, MessageBoxes& messages)
    : state_(state), options_(options), addresses_(addresses), sender_(sender), messages_(messages) {}

bool OnlineScoreSubmission::SubmitScore() {
    lastError_.clear();
    if (!options_.CompeteOnline || state_.Score <= 0) return true;
    const QByteArray record =
        BuildScoreRecord(state_.SizeOption, options_.OnlineUserName, options_.Email, state_.Score);
    // The server's address is read afresh, so a hand edit counts at once.
    const QString server = addresses_.ScoreServer();
    const uint16_t port = addresses_.ScorePort();
    if (!sender_.Send(record, kLocalPort, server, port, &lastError_)) return false;
    // The record follows the score, so that the server can check the game
    // by playing it again; a game too long for one datagram stays unchecked.
    if (state_.Assisted || state_.Watching) return true;
    const auto checked = BuildGameRecordDatagram(record, state_.Record, addresses_.PlayerKey().toLatin1());
    return !checked || sender_.Send(*checked, kLocalPort, server, port, &lastError_);
}

void OnlineScoreSubmission::ReportUploadFailure() {
    options_.CompeteOnline = false;
    messages_.ShowMessage(
        QCoreApplication::translate("OnlineScoreSubmission", kUploadFailureMessage).toStdString(), "", MessageButtons::Ok);
}

void OnlineScoreSubmission::ResolveServerAhead() { sender_.ResolveAhead(addresses_.ScoreServer()); }

}  // namespace quandrelo
