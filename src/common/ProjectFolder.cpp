#include "common/ProjectFolder.h"

#include "common/AppError.h"
#include "common/FileOps.h"
#include "common/PendingFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

QString cleaned(QString name) {
    // Project files of qualitative analysis programs (QualCoder, REFI-QDA, NVivo, ATLAS.ti,
    // MAXQDA, HyperRESEARCH, Corvelo); a point followed by anything else stays ("2024.2").
    static const QRegularExpression extension(
        QStringLiteral(
            "\\.(qda|qdpx|qdc|qde|nvpx?|atlproj\\d*|hpr\\d+|mx\\d+|mex\\d*|tavessa)\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    name.remove(extension);
    QString safe;
    safe.reserve(name.size());
    for (const QChar c : std::as_const(name)) {
        const bool control = c.category() == QChar::Other_Control ||
                             c.category() == QChar::Separator_Line ||
                             c.category() == QChar::Separator_Paragraph;
        safe += control || QStringLiteral("/\\?%*:|\"<>").contains(c) ? QLatin1Char(' ') : c;
    }
    safe = safe.simplified();
    // A long name is cut where a file system still takes the folder (and its files) under it.
    constexpr int longest = 100;
    if (safe.size() > longest) {
        safe.truncate(longest);
        if (safe.back().isHighSurrogate())
            safe.chop(1);
    }
    // Leading dots hide a folder; trailing dots and spaces are dropped by some file systems.
    qsizetype start = 0, end = safe.size();
    while (start < end && (safe[start] == QLatin1Char('.') || safe[start].isSpace()))
        ++start;
    while (end > start && (safe[end - 1] == QLatin1Char('.') || safe[end - 1].isSpace()))
        --end;
    return safe.mid(start, end - start);
}

} // namespace

QString ProjectFolder::offered_name(const QString& name, const QString& fallback) {
    QString base = cleaned(name);
    if (base.isEmpty())
        base = cleaned(fallback);
    if (base.isEmpty())
        base = QStringLiteral("Projeto importado");
    return QStringLiteral("Corvelo ") + base;
}

QString ProjectFolder::free_path(const QString& parent, const QString& name) {
    const QDir folder(parent);
    QString path = folder.filePath(name);
    for (int n = 2; QFileInfo::exists(path) || QFileInfo(path).isSymLink(); ++n)
        path = folder.filePath(QStringLiteral("%1 (%2)").arg(name).arg(n));
    return path;
}

void ProjectFolder::ensure_present(const QString& root) {
    if (!QFileInfo(root).isDir())
        throw AppError(QCoreApplication::translate("ProjectFolder",
                                                   "A pasta do projeto não foi encontrada: %1")
                           .arg(root));
}

const QStringList& ProjectFolder::sub_folders() {
    static const QStringList folders = {QStringLiteral("entrevistas"),
                                        QStringLiteral("exportacoes"), QStringLiteral("graficos"),
                                        QStringLiteral("backups")};
    return folders;
}

QString ProjectFolder::make_layout(const QString& root) {
    const QDir folder(root);
    FileOps::make_path(root);
    for (const QString& sub : sub_folders())
        FileOps::make_path(folder.filePath(sub));
    return folder.filePath(QLatin1String(database_file_name));
}

void ProjectFolder::remove_stale_temporaries(const QString& root) {
    PendingFile::remove_stale(root);
    for (const QString& sub : sub_folders())
        PendingFile::remove_stale(QDir(root).filePath(sub));
}
