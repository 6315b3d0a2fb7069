// SPDX-License-Identifier: GPL-3.0-or-later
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

#include <sys/stat.h>

namespace quandrelo::server {

namespace {

// Single files over 16 MiB (16 << 20 bytes) are never served or zipped; a whole ZIP's input stops
// at 64 MiB.
constexpr qint64 kLargestFile = 16 << 20;
constexpr qint64 kLargestZip = 64 << 20;
// The shortest time between two looks at every set folder's stamp when building the index.
constexpr std::chrono::seconds kFolderLookEvery{5};
// How long a browser waits before it asks again for a ZIP being packed.
constexpr int kRetryAfterSeconds = 2;

PageReply NotFound() {
    return {404, "text/html; charset=utf-8",
            ProblemPage("No such Plim Set", "There is no such set or file here. The sets are listed at /plimsets/."),
            {}};
}

// QFile::size works before open, so a large file is refused without being read. The read is still
// capped at kLargestFile in case the file grows in between.
std::optional<QByteArray> ReadSmallFile(const QString& path) {
    QFile file(path);
    if (file.size() > kLargestFile || !file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.read(kLargestFile);
}

}  // namespace

// The root is canonical so ListedFolder and InsideFile can compare canonical paths against it by
// prefix.
PlimSetPages::PlimSetPages(QString root) : root_(QFileInfo(root).canonicalFilePath()) {}

// `path` starts with "/plimsets/". For example, "/plimsets/Foo.zip" gives rest "Foo.zip", which
// goes to Zip("Foo"). "/plimsets/Foo/blocks.bmp" splits into two parts and goes to Picture.
// "/plimsets/" gives an empty rest and the index, and any other shape answers 404.
PageReply PlimSetPages::Answer(const QString& path) {
    const QString rest = path.section('/', 2);  // after "/plimsets/"
    if (rest.isEmpty()) return Index();
    if (!rest.contains('/') && rest.endsWith(".zip", Qt::CaseInsensitive)) return Zip(rest.chopped(4));
    const QStringList parts = rest.split('/');
    if (parts.size() == 2) return Picture(parts[0], parts[1]);
    return NotFound();
}

// The modification time in nanoseconds plus the inode, so a folder replaced by another with the
// same time still counts as changed. When stat fails, a default Stamp is returned.
PlimSetPages::Stamp PlimSetPages::StampOf(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) return {};
    return {int64_t{status.st_mtim.tv_sec} * 1'000'000'000 + status.st_mtim.tv_nsec, static_cast<uint64_t>(status.st_ino)};
}

// The list is rebuilt only when the root's own stamp changes, which happens when a set folder is
// added, removed or renamed. A stamp whose ModifiedNs is negative never counts as unchanged.
// Clearing index_ here makes the next Index rebuild its page.
const std::vector<std::pair<QString, QString>>& PlimSetPages::Listed() {
    const Stamp now = StampOf(root_);
    if (now == listedAt_ && now.ModifiedNs >= 0) return listed_;
    listedAt_ = now;
    listed_.clear();
    folders_.clear();
    index_.clear();
    if (const std::optional<SetFolderList> sets = DiskSetFiles().ListSetFolders(root_)) {
        for (const QString& name : sets->names) {
            // Names whose real path leaves the root are dropped, such as a link to a folder
            // elsewhere.
            if (const QString folder = ListedFolder(name); !folder.isEmpty()) {
                listed_.emplace_back(name, folder);
                folders_.emplace(name, folder);
            }
        }
    }
    return listed_;
}

// Calls Listed first, so a lookup sees a set as soon as it appears in the root.
QString PlimSetPages::SetFolder(const QString& name) {
    Listed();
    const auto found = folders_.find(name);
    return found == folders_.end() ? QString() : found->second;
}

// The trailing "/" in the prefix test rejects the root itself and siblings such as "/srv/sets2"
// when the root is "/srv/sets". The "/" appended to the result lets later checks compare
// folder-relative paths.
QString PlimSetPages::ListedFolder(const QString& listed) const {
    const QString folder = QFileInfo(root_ + "/" + listed).canonicalFilePath();
    return folder.startsWith(root_ + "/") ? folder + "/" : QString();
}

// The found file's real path must lie under the root, so a link inside a set folder pointing
// outside it yields an empty string.
QString PlimSetPages::InsideFile(const QString& folder, const QString& name) const {
    const QString found = DiskSetFiles().FindPresentFile(folder, name);
    if (found.isEmpty()) return {};
    const QString real = QFileInfo(found).canonicalFilePath();
    return real.startsWith(root_ + "/") ? real : QString();
}

PageReply PlimSetPages::Index() {
    const std::vector<std::pair<QString, QString>>& listed = Listed();
    // A set's pictures or author changed: its folder's time did. Looking at
    // thousands of folders costs more than the page itself, so it is done
    // at most every kFolderLookEvery; a set added or removed shows at once.
    const auto now = std::chrono::steady_clock::now();
    // An empty index_ forces a look, whether this is the first call or Listed has just changed.
    // The stamps of all folders are folded into one number: the list's length, then for each
    // folder, multiply by 1000003 and XOR in its time and inode. The page is rebuilt only when
    // that number differs.
    if (index_.isEmpty() || now - foldersLookedAt_ >= kFolderLookEvery) {
        foldersLookedAt_ = now;
        uint64_t stamp = listed.size();
        for (const auto& [name, folder] : listed) {
            const Stamp folderStamp = StampOf(folder);
            stamp = stamp * 1'000'003 ^ static_cast<uint64_t>(folderStamp.ModifiedNs) ^ folderStamp.Inode;
        }
        if (stamp != indexStamp_) index_.clear();
        indexStamp_ = stamp;
    }
    if (index_.isEmpty()) {
        std::vector<SetCard> cards;
        for (const auto& [name, folder] : listed) {
            // The title starts as the folder name. In author.txt, the first line is the author and
            // a non-blank second line replaces the title.
            SetCard card{name, name, {}, !InsideFile(folder, kBackgroundFileName).isEmpty(),
                         !InsideFile(folder, kBlocksFileName).isEmpty()};
            if (const QString author = InsideFile(folder, kAuthorFileName); !author.isEmpty()) {
                const QStringList lines = DiskSetFiles().ReadTextLines(author).value_or(QStringList());
                if (!lines.isEmpty()) card.Author = lines[0].trimmed();
                if (lines.size() > 1 && !lines[1].trimmed().isEmpty()) card.Title = lines[1].trimmed();
            }
            cards.push_back(std::move(card));
        }
        index_ = PlimSetsPage(cards);
    }
    // The cached page is sent, so the cards are not rebuilt on every request.
    PageReply reply{200, "text/html; charset=utf-8", index_, {}};
    // The cards show the sets' own pictures, from this server only.
    reply.Headers.emplace_back("Content-Security-Policy",
                               "default-src 'none'; img-src 'self'; style-src 'unsafe-inline'; base-uri 'none'; "
                               "form-action 'none'");
    return reply;
}

// Only the two picture names are served, in any letter case; everything else, and any missing,
// unreadable or too-large file, answers 404.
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
    // Files too large are left out, and past kLargestZip in all the rest too.
    ZipShelf::Contents contents;
    qint64 total = 0;
    // Files are taken in name order. `total` grows even for the file that pushes it past
    // kLargestZip, so every file after that one is left out too.
    for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name)) {
        const QString path = InsideFile(folder, name);
        const QFileInfo info(path);
        if (path.isEmpty() || info.size() > kLargestFile || (total += info.size()) > kLargestZip) continue;
        // Each entry is stored under "set/name", so the archive unpacks into a folder named after
        // the set.
        contents.Files.emplace_back(set + "/" + name, path);
        // One line per file with its name, size and modification time in milliseconds, so the
        // signature changes whenever any of these does.
        contents.Signature +=
            QString("%1 %2 %3\n").arg(name).arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch());
    }
    const ZipShelf::Found zip = zips_->Find(set, contents);
    // While the ZIP is being packed, the 503 page refreshes itself and sends Retry-After with the
    // same two seconds; any other state that is not Ready gets a plain 503 page.
    if (zip.Now != ZipShelf::State::Ready) {
        const bool packing = zip.Now == ZipShelf::State::Packing;
        PageReply wait{503, "text/html; charset=utf-8",
                       packing ? ProblemPage("Packing this set", "This set is being packed for download. "
                                                                 "The download starts by itself in a moment.",
                                             kRetryAfterSeconds)
                               : ProblemPage("Download unavailable",
                                             "This set cannot be packed just now. Please try again later."),
                       {}};
        if (packing) wait.Headers.emplace_back("Retry-After", QByteArray::number(kRetryAfterSeconds));
        return wait;
    }
    PageReply reply{200, "application/zip", {}, {}};
    // The ZIP is sent from its file, so its size does not add to the server's memory.
    reply.BodyFile = zip.Path;
    // filename* carries the UTF-8 name percent-encoded, so set names beyond ASCII reach the
    // browser intact.
    reply.Headers.emplace_back("Content-Disposition",
                               "attachment; filename*=UTF-8''" + QUrl::toPercentEncoding(set + ".zip"));
    return reply;
}

}  // namespace quandrelo::server
