#pragma once

#include <QSaveFile>
#include <QString>
#include <QStringList>

// Writes the program's CSV form: UTF-8 with a byte-order mark, ";" between fields, a field
// quoted only when it holds ";", a double quote, CR or LF (quotes doubled inside), every line
// ended by the platform's line separator. The file replaces any earlier one only at commit(),
// so a failure never leaves half a file in place of a good one. Throws AppError.
class CsvWriter {
public:
    explicit CsvWriter(const QString& path);
    void write_row(const QStringList& fields);
    void commit();

    static QString field(const QString& value);

private:
    void fail();

    QSaveFile file_;
};
