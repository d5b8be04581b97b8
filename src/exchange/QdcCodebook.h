#pragma once

#include "database/DbSession.h"
#include "models/CodeDomain.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The codebook exchanged with other analysis programs as a REFI-QDA codebook file (.qdc): the
// project's categories and spatialities with their definitions, under the same group codes and
// GUIDs as the project export. Read back, Corvelo's groups give each code its list; a code of
// another program's tree goes to the list the caller names.
class QdcCodebook {
    Q_DECLARE_TR_FUNCTIONS(QdcCodebook)

public:
    // Writes the file whole or not at all; returns how many codes it holds. Throws AppError.
    static int write(DbSession& session, const QString& path);

    struct Code {
        QString name;
        QString description;
        std::optional<CodeDomain> domain; // none: not under one of Corvelo's groups
    };
    // The codable codes of the file, in its order. Throws AppError naming what is wrong.
    static QList<Code> read(const QString& path);

    // Adds the file's codes that the project lacks (with their definitions), and gives an
    // existing code the file's definition where it has none of its own. A definition that
    // differs is kept and named in differing. One transaction. Throws AppError.
    struct Imported {
        int added = 0;
        int completed = 0;
        QStringList differing;
    };
    static Imported import(DbSession& session, const QString& path, CodeDomain other_codes);
    static QString summary(const Imported& imported);

    static constexpr qint64 max_file_bytes = 64LL * 1024 * 1024;
};
