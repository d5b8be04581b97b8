#pragma once

#include <QPair>
#include <QString>
#include <QStringList>

// Writes the project's evocations as CSV files. Only reads the database; throws AppError.
class ExportService {
public:
    static QString export_evocations_to_csv(const QString& dest_filepath);

    // Field keys that the Gephi export can cross, in dialog order, with their labels.
    static const QList<QPair<QString, QString>>& gephi_fields(); // (label, key)
    static QPair<QString, QString>
    export_gephi_network(const QString& nodes_filepath, const QString& edges_filepath,
                         const QString& field_a = QStringLiteral("categoria"),
                         const QString& field_b = QStringLiteral("espacialidade"));
};
