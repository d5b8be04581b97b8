#include "stats/ChiSquare.h"

#include <boost/math/distributions/chi_squared.hpp>
#include <cmath>

namespace {

QString name_of(const QStringList& names, qsizetype i, const QString& fallback) {
    return i < names.size() ? names[i] : fallback.arg(i + 1);
}

} // namespace

ChiSquareTest chi_square(const QList<QList<qint64>>& counts, const QStringList& row_names,
                         const QStringList& column_names) {
    ChiSquareTest test;
    const qsizetype rows = counts.size();
    const qsizetype columns = rows > 0 ? counts[0].size() : 0;
    if (rows < 2 || columns < 2) {
        test.refusal = QStringLiteral("O teste qui-quadrado precisa de ao menos duas linhas e duas "
                                      "colunas com evocações.");
        return test;
    }
    QList<double> row_total(rows, 0), column_total(columns, 0);
    double n = 0;
    for (qsizetype i = 0; i < rows; ++i)
        for (qsizetype j = 0; j < columns; ++j) {
            row_total[i] += double(counts[i][j]);
            column_total[j] += double(counts[i][j]);
            n += double(counts[i][j]);
        }
    for (qsizetype i = 0; i < rows; ++i)
        if (row_total[i] == 0) {
            test.refusal = QStringLiteral("A linha '%1' não tem evocações; o teste qui-quadrado não "
                                          "se aplica.")
                               .arg(name_of(row_names, i, QStringLiteral("%1")));
            return test;
        }
    for (qsizetype j = 0; j < columns; ++j)
        if (column_total[j] == 0) {
            test.refusal = QStringLiteral("A coluna '%1' não tem evocações; o teste qui-quadrado "
                                          "não se aplica.")
                               .arg(name_of(column_names, j, QStringLiteral("%1")));
            return test;
        }
    int low = 0;
    test.residuals = QList<QList<double>>(rows, QList<double>(columns, 0));
    for (qsizetype i = 0; i < rows; ++i)
        for (qsizetype j = 0; j < columns; ++j) {
            const double expected = row_total[i] * column_total[j] / n;
            const double difference = double(counts[i][j]) - expected;
            test.chi2 += difference * difference / expected;
            if (expected < 5)
                ++low;
            const double spread =
                expected * (1 - row_total[i] / n) * (1 - column_total[j] / n);
            test.residuals[i][j] = spread > 0 ? difference / std::sqrt(spread) : 0;
        }
    test.df = int((rows - 1) * (columns - 1));
    test.p = boost::math::cdf(
        boost::math::complement(boost::math::chi_squared_distribution<double>(test.df), test.chi2));
    test.cramers_v = std::sqrt(test.chi2 / (n * double(std::min(rows, columns) - 1)));
    test.low_expected_share = double(low) / double(rows * columns);
    return test;
}
