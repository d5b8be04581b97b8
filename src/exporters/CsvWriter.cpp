#include "exporters/CsvWriter.h"

#include "common/AppError.h"

namespace {
#ifdef Q_OS_WIN
const QByteArray line_separator = QByteArrayLiteral("\r\n");
#else
const QByteArray line_separator = QByteArrayLiteral("\n");
#endif
} // namespace

CsvWriter::CsvWriter(const QString& path) : file_(path) {
    if (!file_.open(QIODevice::WriteOnly))
        fail();
    if (file_.write("\xEF\xBB\xBF", 3) != 3)
        fail();
}

QString CsvWriter::field(const QString& value) {
    if (!value.contains(QLatin1Char(';')) && !value.contains(QLatin1Char('"')) &&
        !value.contains(QLatin1Char('\r')) && !value.contains(QLatin1Char('\n')))
        return value;
    QString quoted = value;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

void CsvWriter::write_row(const QStringList& fields) {
    QStringList line;
    line.reserve(fields.size());
    for (const QString& value : fields)
        line << field(value);
    const QByteArray bytes = line.join(QLatin1Char(';')).toUtf8() + line_separator;
    if (file_.write(bytes) != bytes.size())
        fail();
}

void CsvWriter::commit() {
    if (!file_.commit())
        throw AppError(file_.errorString());
}

void CsvWriter::fail() {
    const QString message = file_.errorString();
    file_.cancelWriting();
    throw AppError(message);
}
