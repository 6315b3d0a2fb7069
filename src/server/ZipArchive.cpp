// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/ZipArchive.h"

#include <QFile>

#include <zip.h>

#include <memory>

namespace quandrelo::server {

namespace {

struct SourceFree {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};
using Source = std::unique_ptr<zip_source_t, SourceFree>;

// The message is copied into the QString before zip_error_fini releases the error.
QString Problem(zip_error_t* error) {
    const QString text = QString::fromUtf8(zip_error_strerror(error));
    zip_error_fini(error);
    return text;
}

// The archive's bytes, read back from the buffer source it was written to.
std::optional<QByteArray> ReadAll(zip_source_t* source, QString* error) {
    if (zip_source_open(source) != 0) {
        *error = Problem(zip_source_error(source));
        return std::nullopt;
    }
    zip_stat_t stat;
    zip_stat_init(&stat);
    QByteArray bytes;
    // The whole archive is read in one call of the stated size; a short read empties the bytes,
    // which then counts as a failure below.
    if (zip_source_stat(source, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE)) {
        bytes.resize(static_cast<qsizetype>(stat.size));
        if (zip_source_read(source, bytes.data(), stat.size) != static_cast<zip_int64_t>(stat.size)) bytes.clear();
    }
    zip_source_close(source);
    if (bytes.isEmpty()) *error = "the archive could not be read back";
    return bytes.isEmpty() ? std::nullopt : std::optional<QByteArray>(std::move(bytes));
}

}  // namespace

std::optional<QByteArray> MakeZip(const std::vector<std::pair<QString, QByteArray>>& files, QString* error) {
    zip_error_t problem;
    zip_error_init(&problem);
    // An empty buffer source that the archive is written into.
    Source target(zip_source_buffer_create(nullptr, 0, 0, &problem));
    if (!target) {
        *error = Problem(&problem);
        return std::nullopt;
    }
    // The archive frees its source when closed; the buffer must outlive it.
    zip_source_keep(target.get());
    // ZIP_TRUNCATE starts the archive empty, whatever the source holds.
    zip_t* archive = zip_open_from_source(target.get(), ZIP_TRUNCATE, &problem);
    if (!archive) {
        zip_source_free(target.get());  // the reference kept above
        *error = Problem(&problem);
        return std::nullopt;
    }
    for (const auto& [name, bytes] : files) {
        // libzip reads the bytes at zip_close; `files` outlives that.
        zip_source_t* data = zip_source_buffer(archive, bytes.constData(), static_cast<zip_uint64_t>(bytes.size()), 0);
        // When zip_file_add fails, the source still belongs to the caller and is freed here;
        // zip_discard then frees the archive and its reference to target without writing anything.
        if (!data || zip_file_add(archive, name.toUtf8().constData(), data, ZIP_FL_ENC_UTF_8) < 0) {
            if (data) zip_source_free(data);
            *error = QString::fromUtf8(zip_strerror(archive));
            zip_discard(archive);
            return std::nullopt;
        }
    }
    // zip_close reads every added buffer and writes the archive into target, which afterwards
    // holds the bytes read back below.
    if (zip_close(archive) != 0) {
        *error = QString::fromUtf8(zip_strerror(archive));
        zip_discard(archive);
        return std::nullopt;
    }
    // target's last reference is released by its Source when this returns.
    return ReadAll(target.get(), error);
}

bool WriteZipFile(const QString& path, const std::vector<std::pair<QString, QString>>& files, QString* error) {
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    // zip_open reports only an int code, turned into a message through zip_error_init_with_code.
    if (!archive) {
        zip_error_t problem;
        zip_error_init_with_code(&problem, code);
        *error = Problem(&problem);
        return false;
    }
    for (const auto& [name, source] : files) {
        zip_source_t* data = zip_source_file(archive, QFile::encodeName(source).constData(), 0, -1);  // the whole file
        if (!data || zip_file_add(archive, name.toUtf8().constData(), data, ZIP_FL_ENC_UTF_8) < 0) {
            if (data) zip_source_free(data);
            *error = QString::fromUtf8(zip_strerror(archive));
            zip_discard(archive);
            return false;
        }
    }
    if (zip_close(archive) != 0) {
        *error = QString::fromUtf8(zip_strerror(archive));
        zip_discard(archive);
        // A failed close may leave a partial file behind, so whatever is at path is removed and a
        // failure leaves no file there.
        QFile::remove(path);
        return false;
    }
    return true;
}

}  // namespace quandrelo::server
