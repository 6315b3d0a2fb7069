#include "server/PlimSetPages.h"

#include "server/Pages.h"
#include "server/ServerLog.h"
#include "server/ZipArchive.h"
#include "sets/DiskSetFiles.h"
#include "sets/SetFolders.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <numeric>

namespace quandrelo::server {

namespace {

constexpr qint64 kLargestFile = 16 << 20;
constexpr qint64 kLargestZip = 64 << 20;
// All the archives kept at once; past it they are made afresh.
constexpr qint64 kMostKept = 128 << 20;

PageReply NotFound() {
    return {404, "text/html; charset=utf-8",
            ProblemPage("No such Plim Set", "There is no such set or file here. The sets are listed at /plimsets/."),
            {}};
}

std::optional<QByteArray> ReadSmallFile(const QString& path) {
    QFile file(path);
    if (file.size() > kLargestFile || !file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.read(kLargestFile);
}

}  // namespace

PlimSetPages::PlimSetPages(QString root) : root_(QFileInfo(root).canonicalFilePath()) {}

PageReply PlimSetPages::Answer(const QString& path) {
    const QString rest = path.section('/', 2);  // after "/plimsets/"
    if (rest.isEmpty()) return Index();
    if (!rest.contains('/') && rest.endsWith(".zip", Qt::CaseInsensitive)) return Zip(rest.chopped(4));
    const QStringList parts = rest.split('/');
    if (parts.size() == 2) return Picture(parts[0], parts[1]);
    return NotFound();
}

QString PlimSetPages::SetFolder(const QString& name) const {
    const std::optional<SetFolderList> sets = DiskSetFiles().ListSetFolders(root_);
    return sets && sets->names.contains(name) ? ListedFolder(name) : QString();
}

QString PlimSetPages::ListedFolder(const QString& listed) const {
    const QString folder = QFileInfo(root_ + "/" + listed).canonicalFilePath();
    return folder.startsWith(root_ + "/") ? folder + "/" : QString();
}

QString PlimSetPages::InsideFile(const QString& folder, const QString& name) const {
    const QString found = DiskSetFiles().FindPresentFile(folder, name);
    if (found.isEmpty()) return {};
    const QString real = QFileInfo(found).canonicalFilePath();
    return real.startsWith(root_ + "/") ? real : QString();
}

PageReply PlimSetPages::Index() {
    std::vector<SetCard> cards;
    if (const std::optional<SetFolderList> sets = DiskSetFiles().ListSetFolders(root_)) {
        for (const QString& name : sets->names) {
            const QString folder = ListedFolder(name);
            if (folder.isEmpty()) continue;
            SetCard card{name, name, {}, !InsideFile(folder, kBackgroundFileName).isEmpty(),
                         !InsideFile(folder, kBlocksFileName).isEmpty()};
            if (const QString author = InsideFile(folder, kAuthorFileName); !author.isEmpty()) {
                const QStringList lines = DiskSetFiles().ReadTextLines(author).value_or(QStringList());
                if (!lines.isEmpty()) card.Author = lines[0].trimmed();
                if (lines.size() > 1 && !lines[1].trimmed().isEmpty()) card.Title = lines[1].trimmed();
            }
            cards.push_back(std::move(card));
        }
    }
    PageReply reply{200, "text/html; charset=utf-8", PlimSetsPage(cards), {}};
    // The cards show the sets' own pictures, from this server only.
    reply.Headers.emplace_back("Content-Security-Policy",
                               "default-src 'none'; img-src 'self'; style-src 'unsafe-inline'; base-uri 'none'; "
                               "form-action 'none'");
    return reply;
}

PageReply PlimSetPages::Picture(const QString& set, const QString& file) {
    const bool blocks = file.compare(kBlocksFileName, Qt::CaseInsensitive) == 0;
    if (!blocks && file.compare(kBackgroundFileName, Qt::CaseInsensitive) != 0) return NotFound();
    const QString folder = SetFolder(set);
    const QString path = folder.isEmpty() ? QString() : InsideFile(folder, blocks ? kBlocksFileName : kBackgroundFileName);
    const std::optional<QByteArray> bytes = path.isEmpty() ? std::nullopt : ReadSmallFile(path);
    if (!bytes) return NotFound();
    return {200, blocks ? "image/bmp" : "image/jpeg", *bytes, {}};
}

PageReply PlimSetPages::Zip(const QString& set) {
    const QString folder = SetFolder(set);
    if (folder.isEmpty()) return NotFound();
    // What goes in: every present file directly in the folder that stays inside the root.
    std::vector<std::pair<QString, QString>> entries;  // name in the folder, real path
    QString signature;
    for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name)) {
        const QString path = InsideFile(folder, name);
        const QFileInfo info(path);
        if (path.isEmpty() || info.size() > kLargestFile) continue;
        entries.emplace_back(name, path);
        signature += QString("%1 %2 %3\n").arg(name).arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch());
    }
    Zipped& kept = zips_[set];
    if (kept.Bytes.isEmpty() || kept.Signature != signature) {
        std::vector<std::pair<QString, QByteArray>> files;
        qint64 total = 0;
        for (const auto& [name, path] : entries) {
            std::optional<QByteArray> bytes = ReadSmallFile(path);
            if (!bytes || (total += bytes->size()) > kLargestZip) continue;
            files.emplace_back(set + "/" + name, std::move(*bytes));
        }
        QString problem;
        std::optional<QByteArray> zip = MakeZip(files, &problem);
        if (!zip) {
            zips_.erase(set);
            SayProblem(QString("cannot make the ZIP of the Plim Set %1: %2").arg(set, problem));
            return {503, "text/html; charset=utf-8",
                    ProblemPage("Download unavailable", "This set cannot be packed just now. Please try again later."),
                    {}};
        }
        const qint64 keptBytes = std::accumulate(zips_.begin(), zips_.end(), qint64{0},
                                                 [](qint64 sum, const auto& entry) { return sum + entry.second.Bytes.size(); });
        if (keptBytes + zip->size() > kMostKept) zips_.clear();
        zips_[set] = {signature, std::move(*zip)};
    }
    PageReply reply{200, "application/zip", zips_[set].Bytes, {}};
    reply.Headers.emplace_back("Content-Disposition",
                               "attachment; filename*=UTF-8''" + QUrl::toPercentEncoding(set + ".zip"));
    return reply;
}

}  // namespace quandrelo::server
