// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "server/PageRoutes.h"
#include "server/PlimSetPages.h"
#include "server/ScoreStore.h"

#include <QDate>
#include <QUrlQuery>

#include <functional>
#include <memory>

namespace quandrelo::server {

// The competition's site:
//   /                                  the welcome page
//   /top50.asp?size=N[&checked=1]      the best fifty of size N (1 to 5), checked games ticked
//   /daily.asp?size=N[&date=Y-M-D]     the best fifty checked games on the board of a day (today, UTC)
//   /top50.json, /daily.json           the same lists for other programs
//   /plimsets/...                      the Plim Sets, when a folder of them is served
// Anything else gets a page that says what went wrong. Reads the scores
// through a connection of its own.
class CompetitionPages : public PageRoutes {
public:
    using Today = std::function<QDate()>;
    CompetitionPages(std::unique_ptr<ScoreStore> scores, Today today, std::unique_ptr<PlimSetPages> sets = nullptr);

    PageReply Answer(const PageRequest& request) override;
    PageReply Refusal(int status) override;

private:
    enum class Format { Html, Json };
    PageReply Welcome(const QUrlQuery& query, Format format);
    PageReply TopFifty(const QUrlQuery& query, Format format);
    PageReply Daily(const QUrlQuery& query, Format format);

    std::unique_ptr<ScoreStore> scores_;
    Today today_;
    std::unique_ptr<PlimSetPages> sets_;
};

QDate TodayUtc();

}  // namespace quandrelo::server
