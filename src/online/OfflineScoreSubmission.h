#pragma once

#include "game/Ports.h"

namespace quandrelo {

// Stands in until scores are sent to the competition server: sends nothing
// and so never fails.
class OfflineScoreSubmission final : public ScoreSubmission {
public:
    bool SubmitScore() override { return true; }
    void ReportUploadFailure() override {}
};

}  // namespace quandrelo
