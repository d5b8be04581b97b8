#pragma once

#include "database/DbSession.h"
#include "formats/ReportDocument.h"

#include <QCoreApplication>
#include <QString>

// The codebook as a document for a thesis's methods appendix: each domain, each code with its
// definition, coding rule, notes, count of evocations and anchor examples (excerpt, interview,
// subject), under the project's name and the date. ODT, HTML or PDF by the file's extension,
// through the report writer. Throws AppError.
class CodebookDocument {
    Q_DECLARE_TR_FUNCTIONS(CodebookDocument)

public:
    static ReportDocument document(DbSession& session, const QString& project_name);
    static void write(DbSession& session, const QString& project_name, const QString& path);
};
