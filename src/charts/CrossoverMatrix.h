#pragma once

#include <QList>
#include <QStringList>

// Evocation counts per category (rows) and spatiality (columns), labels in code-point order.
struct CrossoverMatrix {
    QStringList row_labels;
    QStringList column_labels;
    QList<QList<qint64>> counts; // counts[row][column]

    bool is_empty() const { return row_labels.isEmpty() || column_labels.isEmpty(); }
    qint64 max_count() const;
    qint64 min_count() const;
};
