#pragma once

#include "server/PageRoutes.h"
#include "server/ScoreStore.h"

#include <QUrlQuery>

#include <memory>

namespace quandrelo::server {

// The competition's site: "/" (the welcome page) and "/top50.asp?size=N"
// (the best fifty of size N, 1 to 5); anything else gets a page that says
// what went wrong. Reads the scores through a connection of its own.
class CompetitionPages : public PageRoutes {
public:
    explicit CompetitionPages(std::unique_ptr<ScoreStore> scores);

    PageReply Answer(const PageRequest& request) override;
    PageReply Refusal(int status) override;

private:
    PageReply Welcome(const QUrlQuery& query);
    PageReply TopFifty(const QUrlQuery& query);

    std::unique_ptr<ScoreStore> scores_;
};

}  // namespace quandrelo::server
