#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Pearson's chi-square test of independence on a table of counts, with Cramér's V and the
// adjusted standardized residuals (Agresti 2007, An Introduction to Categorical Data
// Analysis, 2nd ed., §2.4). A table the test does not apply to (fewer than two rows or
// columns, a row or column with no counts) gets a refusal saying why, and no figures.
struct ChiSquareTest {
    std::optional<QString> refusal;
    double chi2 = 0;
    int df = 0;
    double p = 1;
    double cramers_v = 0;
    // (observed − expected) / sqrt(expected · (1 − row share) · (1 − column share)).
    QList<QList<double>> residuals;
    // Share of cells whose expected count is under 5; above 20 % the test is unreliable.
    double low_expected_share = 0;
    bool low_expected_warning() const { return low_expected_share > 0.20; }
};

// row_names and column_names only word the refusal.
ChiSquareTest chi_square(const QList<QList<qint64>>& counts, const QStringList& row_names = {},
                         const QStringList& column_names = {});
