#include "analysis/ChiSquare.h"

#include <QCoreApplication>
#include <boost/math/distributions/chi_squared.hpp>
#include <cmath>
#include <limits>

ChiSquareTest chi_square(const QList<QList<qint64>>& counts) {
    ChiSquareTest test;
    const qsizetype rows = counts.size();
    const qsizetype columns = rows > 0 ? counts[0].size() : 0;
    QList<double> row_total(rows, 0), column_total(columns, 0);
    double n = 0;
    for (qsizetype i = 0; i < rows; ++i)
        for (qsizetype j = 0; j < columns; ++j) {
            row_total[i] += double(counts[i][j]);
            column_total[j] += double(counts[i][j]);
            n += double(counts[i][j]);
        }
    QList<qsizetype> kept_rows, kept_columns;
    for (qsizetype i = 0; i < rows; ++i)
        (row_total[i] > 0 ? kept_rows : test.left_out_rows) << i;
    for (qsizetype j = 0; j < columns; ++j)
        (column_total[j] > 0 ? kept_columns : test.left_out_columns) << j;
    test.residuals = QList<QList<double>>(
        rows, QList<double>(columns, std::numeric_limits<double>::quiet_NaN()));
    if (kept_rows.size() < 2 || kept_columns.size() < 2) {
        // Kept in Portuguese (the command line's JSON carries it); test_summary translates it.
        test.refusal = QString::fromUtf8(
            QT_TRANSLATE_NOOP("Crosstab", "O teste qui-quadrado precisa de ao menos duas linhas e "
                                          "duas colunas com evocações."));
        return test;
    }
    // The totals of the kept rows and columns are those of the whole table: what is left out
    // holds no counts.
    int low = 0;
    for (const qsizetype i : kept_rows)
        for (const qsizetype j : kept_columns) {
            const double expected = row_total[i] * column_total[j] / n;
            const double difference = double(counts[i][j]) - expected;
            test.chi2 += difference * difference / expected;
            if (expected < 5)
                ++low;
            const double spread = expected * (1 - row_total[i] / n) * (1 - column_total[j] / n);
            test.residuals[i][j] = spread > 0 ? difference / std::sqrt(spread) : 0;
        }
    const qsizetype r = kept_rows.size(), c = kept_columns.size();
    test.df = int((r - 1) * (c - 1));
    test.p = boost::math::cdf(
        boost::math::complement(boost::math::chi_squared_distribution<double>(test.df), test.chi2));
    test.cramers_v = std::sqrt(test.chi2 / (n * double(std::min(r, c) - 1)));
    test.low_expected_share = double(low) / double(r * c);
    return test;
}
