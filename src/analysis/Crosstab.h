#pragma once

#include "analysis/ChiSquare.h"
#include "database/DbSession.h"
#include "models/EvocationFilter.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Evocations counted by category (or spatiality) against the values of one subject attribute,
// numeric ones in ranges, with Pearson's chi-square test. Evocations without a subject, or
// whose subject lacks the attribute (or falls in no range), form the "(sem informação)"
// column, which is shown but left out of the test.
namespace Crosstab {

enum class Rows { Categoria, Espacialidade };

struct Bin {
    std::optional<qint64> min, max; // both ends included
    QString label;                  // "18–29", "60 ou mais", as the CSV file names it
    QString shown;                  // the same in the chosen language ("60 or more")
};
// "18-29,30-59,60-" → three ranges. Throws AppError.
QList<Bin> parse_bins(const QString& text);

struct Table {
    QString attribute;
    QStringList rows;
    QStringList columns;
    QStringList columns_shown;   // as a reader sees them: ranges in the chosen language
    QList<QList<qint64>> counts; // rows × columns, without the missing column
    QList<qint64> missing;       // per row: "(sem informação)"
    ChiSquareTest test;
    qint64 total() const;
};

// As the CSV file names the column; missing_label_shown() is how a reader sees it.
inline const QString missing_label = QStringLiteral("(sem informação)");
QString missing_label_shown();

// The subject attributes a crosstab takes as columns, in the order a dialog lists them: the
// recorte's fields less the evocation's own (its codes, interview, period, elements, coder).
const QStringList& attributes();

Table compute(DbSession& session, Rows rows, const QString& attribute, const QList<Bin>& bins = {},
              const EvocationFilter& filter = {});

// What the test leaves out of the table, as the sentence under it says it (the window and the
// command line alike): the "(sem informação)" column, and the rows and columns without counts
// once that column is set aside.
QString left_out_text(const Table& table);

// How the figures of the test's sentence are written: as the window shows them to a reader
// (the chosen language's decimal sign, a comma in Portuguese; p to three places or "< 0,001";
// figures listed with ";"), or as the command line prints them (decimal point, p to four
// significant digits, figures listed with ",").
enum class Figures { Portuguese, Plain };
// The test's result as the sentence under the table says it (the window and the command line
// alike): its figures, and the warning when too many expected counts are small; or the
// refusal, when the test does not apply.
QString test_summary(const ChiSquareTest& test, Figures figures);

// {"rows": [...], "columns": [...], "counts": [[...]], "missing": [...], "chi2": x, "df": n,
//  "p": x, "cramers_v": x, "residuals": [[...]], "left_out_rows": [...],
//  "left_out_columns": [...]} (null figures when the test does not apply, null residuals in
//  the rows and columns left out).
QByteArray to_json(const Table& table);
// The table in the program's CSV form: the counts with the missing column last, a total
// column, then the adjusted residuals of the tested cells.
void write_csv(const Table& table, const QString& path);

} // namespace Crosstab
