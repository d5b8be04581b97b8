#include "analysis/Crosstab.h"

#include "common/AppError.h"
#include "common/ShownLocale.h"
#include "database/FilterQuery.h"
#include "formats/CsvWriter.h"

#include <QCollator>
#include <QCoreApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <algorithm>

namespace Crosstab {
namespace {

// The range's name: in Portuguese for the files, or in the chosen language for a reader.
QString bin_label(const Bin& bin, bool translated) {
    if (bin.min && bin.max)
        return *bin.min == *bin.max ? QString::number(*bin.min)
                                    : QStringLiteral("%1–%2").arg(*bin.min).arg(*bin.max);
    //: An open range of a numeric attribute, "60 or more"
    const char* at_least = QT_TRANSLATE_NOOP("Crosstab", "%1 ou mais");
    //: An open range of a numeric attribute, "up to 17"
    const char* at_most = QT_TRANSLATE_NOOP("Crosstab", "até %1");
    const char* text = bin.min ? at_least : at_most;
    return (translated ? QCoreApplication::translate("Crosstab", text) : QString::fromUtf8(text))
        .arg(bin.min ? *bin.min : *bin.max);
}

std::optional<qint64> number(const QString& text, const QString& spec) {
    if (text.trimmed().isEmpty())
        return std::nullopt;
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    if (!ok)
        throw AppError(QCoreApplication::translate(
                           "Crosstab", "Faixa inválida: '%1'. Use, por exemplo, 18-29,30-59,60-.")
                           .arg(spec));
    return value;
}

QJsonValue figure(double value, bool defined) {
    return defined && std::isfinite(value) ? QJsonValue(value) : QJsonValue();
}

} // namespace

QList<Bin> parse_bins(const QString& text) {
    QList<Bin> bins;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const qsizetype dash = part.indexOf(QLatin1Char('-'), 1); // a leading '-' is a sign
        Bin bin;
        if (dash < 0) {
            bin.min = bin.max = number(part, part);
        } else {
            bin.min = number(part.left(dash), part);
            bin.max = number(part.mid(dash + 1), part);
        }
        if (!bin.min && !bin.max)
            throw AppError(
                QCoreApplication::translate("Crosstab", "Faixa vazia em '%1'.").arg(text));
        if (bin.min && bin.max && *bin.min > *bin.max)
            throw AppError(
                QCoreApplication::translate("Crosstab", "Faixa invertida: '%1'.").arg(part));
        bin.label = bin_label(bin, false);
        bin.shown = bin_label(bin, true);
        bins << bin;
    }
    if (bins.isEmpty())
        throw AppError(QCoreApplication::translate("Crosstab", "Nenhuma faixa em '%1'.").arg(text));
    return bins;
}

qint64 Table::total() const {
    qint64 sum = 0;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        sum += missing[i];
        for (const qint64 n : counts[i])
            sum += n;
    }
    return sum;
}

const QStringList& attributes() {
    static const QStringList names = [] {
        QStringList fields = EvocationFilter::fields();
        for (const char* evocation_field :
             {"categoria", "espacialidade", "entrevista", "periodo", "elementos", "codificador"})
            fields.removeAll(QLatin1String(evocation_field));
        return fields;
    }();
    return names;
}

Table compute(DbSession& session, Rows rows, const QString& attribute, const QList<Bin>& bins,
              const EvocationFilter& filter) {
    const QString row_field =
        rows == Rows::Categoria ? QStringLiteral("categoria") : QStringLiteral("espacialidade");
    if (!attributes().contains(attribute))
        throw AppError(QCoreApplication::translate("Crosstab",
                                                   "Atributo desconhecido para o cruzamento: '%1'.")
                           .arg(attribute));
    const bool numeric = EvocationFilter::is_numeric(attribute);
    if (!bins.isEmpty() && !numeric)
        throw AppError(QCoreApplication::translate(
                           "Crosstab", "Faixas só se aplicam a campos numéricos; '%1' não é.")
                           .arg(attribute));
    const QList<FilterQuery::PairCount> pairs =
        FilterQuery::count_by(session, filter, row_field, attribute);

    Table table;
    table.attribute = attribute;
    // The column of a value: its bin, or the value itself; -1 for "(sem informação)".
    QStringList values;
    auto column_name = [&](const QVariant& value) -> std::optional<QString> {
        if (!value.isValid() || value.toString().trimmed().isEmpty())
            return std::nullopt;
        if (!bins.isEmpty()) {
            bool ok = false;
            const qint64 n = value.toLongLong(&ok);
            if (!ok)
                return std::nullopt;
            for (const Bin& bin : bins)
                if ((!bin.min || n >= *bin.min) && (!bin.max || n <= *bin.max))
                    return bin.label;
            return std::nullopt;
        }
        return value.toString();
    };
    QSet<QString> row_set, column_set;
    for (const auto& pair : pairs) {
        row_set.insert(pair.first);
        if (const auto column = column_name(pair.second))
            column_set.insert(*column);
    }
    QCollator collator(QLocale(QLocale::Portuguese, QLocale::Brazil));
    collator.setNumericMode(true);
    auto by_name = [&collator](const QString& a, const QString& b) {
        return collator.compare(a, b) < 0;
    };
    table.rows = QStringList(row_set.begin(), row_set.end());
    std::sort(table.rows.begin(), table.rows.end(), by_name);
    if (!bins.isEmpty()) {
        for (const Bin& bin : bins) { // every range, an empty one too
            table.columns << bin.label;
            table.columns_shown << bin.shown;
        }
    } else {
        table.columns = QStringList(column_set.begin(), column_set.end());
        std::sort(table.columns.begin(), table.columns.end(), by_name);
        table.columns_shown = table.columns;
    }
    QHash<QString, qsizetype> row_index, column_index;
    for (qsizetype i = 0; i < table.rows.size(); ++i)
        row_index.insert(table.rows[i], i);
    for (qsizetype j = 0; j < table.columns.size(); ++j)
        column_index.insert(table.columns[j], j);
    table.counts = QList<QList<qint64>>(table.rows.size(), QList<qint64>(table.columns.size(), 0));
    table.missing = QList<qint64>(table.rows.size(), 0);
    for (const auto& pair : pairs) {
        const qsizetype i = row_index.value(pair.first);
        if (const auto column = column_name(pair.second))
            table.counts[i][column_index.value(*column)] += pair.count;
        else
            table.missing[i] += pair.count;
    }
    table.test = chi_square(table.counts);
    return table;
}

QString missing_label_shown() {
    //: The crosstab's column of evocations whose interviewee lacks the attribute
    return QCoreApplication::translate("Crosstab", "(sem informação)");
}

QString test_summary(const ChiSquareTest& test, Figures figures) {
    // The refusal stays as chi_square wrote it (the command line's JSON carries it); the
    // sentence is in the chosen language.
    if (test.refusal)
        return QCoreApplication::translate("Crosstab", test.refusal->toUtf8().constData());
    const QLocale shown = shown_locale();
    const bool portuguese = figures == Figures::Portuguese;
    auto fixed = [&](double value, int places) {
        return portuguese ? shown.toString(value, 'f', places)
                          : QString::number(value, 'f', places);
    };
    const QString p = !portuguese      ? QString::number(test.p, 'g', 4)
                      : test.p < 0.001 ? QStringLiteral("< ") + shown.toString(0.001, 'f', 3)
                                       : shown.toString(test.p, 'f', 3);
    //: %1 chi-square, %2 degrees of freedom, %3 p-value, %4 a separator (";" or ","), %5
    //: Cramér's V
    QString text = QCoreApplication::translate("Crosstab",
                                               "Teste qui-quadrado de independência: χ² = %1, gl = "
                                               "%2, p = %3%4 V de Cramér = %5.")
                       .arg(fixed(test.chi2, 3))
                       .arg(test.df)
                       .arg(p, portuguese ? QStringLiteral(";") : QStringLiteral(","))
                       .arg(fixed(test.cramers_v, 3));
    if (test.low_expected_warning())
        text += QCoreApplication::translate("Crosstab",
                                            " Atenção: %1 % das células têm contagem esperada "
                                            "menor que 5 (acima de 20 %, o teste é pouco "
                                            "confiável).")
                    .arg(fixed(test.low_expected_share * 100, 1));
    return text;
}

QString left_out_text(const Table& table) {
    auto quoted = [](const QStringList& names, const QList<qsizetype>& indices) {
        QStringList out;
        for (const qsizetype i : indices)
            out << QStringLiteral("\"%1\"").arg(names[i]);
        if (out.size() < 2)
            return out.join(QString());
        const QString last = out.takeLast();
        //: A list's last two names: "A", "B" and "C"
        return QCoreApplication::translate("Crosstab", "%1 e %2")
            .arg(out.join(QStringLiteral(", ")), last);
    };
    qint64 missing = 0;
    for (const qint64 n : table.missing)
        missing += n;
    const QString missing_shown = missing_label_shown();
    QStringList sentences;
    if (missing == 0) // nothing is left out through it
        sentences << QCoreApplication::translate("Crosstab", "A coluna \"%1\" não tem evocações.")
                         .arg(missing_shown);
    else
        sentences
            << QCoreApplication::translate("Crosstab",
                                           "A coluna \"%1\" (%2 sem sujeito ou sem o "
                                           "atributo) é mostrada, mas fica fora do teste.")
                   .arg(missing_shown,
                        missing == 1
                            ? QCoreApplication::translate("Crosstab", "1 evocação")
                            : QCoreApplication::translate("Crosstab", "%1 evocações").arg(missing));
    const QList<qsizetype>& rows = table.test.left_out_rows;
    if (rows.size() == 1)
        sentences << QCoreApplication::translate("Crosstab", "A linha %1 (todas as evocações em "
                                                             "\"%2\") fica fora do teste.")
                         .arg(quoted(table.rows, rows), missing_shown);
    else if (rows.size() > 1)
        sentences << QCoreApplication::translate("Crosstab", "As linhas %1 (todas as evocações "
                                                             "em \"%2\") ficam fora do teste.")
                         .arg(quoted(table.rows, rows), missing_shown);
    const QList<qsizetype>& columns = table.test.left_out_columns;
    const QStringList& shown_columns =
        table.columns_shown.size() == table.columns.size() ? table.columns_shown : table.columns;
    if (columns.size() == 1)
        sentences << QCoreApplication::translate("Crosstab",
                                                 "A coluna %1 (nenhuma evocação) fica fora do "
                                                 "teste.")
                         .arg(quoted(shown_columns, columns));
    else if (columns.size() > 1)
        sentences << QCoreApplication::translate("Crosstab",
                                                 "As colunas %1 (nenhuma evocação) ficam fora do "
                                                 "teste.")
                         .arg(quoted(shown_columns, columns));
    return sentences.join(QLatin1Char(' '));
}

QByteArray to_json(const Table& table) {
    auto numbers = [](const QList<qint64>& list) {
        QJsonArray array;
        for (const qint64 n : list)
            array.append(double(n));
        return array;
    };
    QJsonArray counts, residuals;
    for (const auto& row : table.counts)
        counts.append(numbers(row));
    const bool tested = !table.test.refusal.has_value();
    for (const auto& row : table.test.residuals) {
        QJsonArray values;
        for (const double r : row)
            values.append(figure(r, tested));
        residuals.append(values);
    }
    QJsonObject object{{"rows", QJsonArray::fromStringList(table.rows)},
                       {"columns", QJsonArray::fromStringList(table.columns)},
                       {"counts", counts},
                       {"missing", numbers(table.missing)},
                       {"chi2", figure(table.test.chi2, tested)},
                       {"df", tested ? QJsonValue(table.test.df) : QJsonValue()},
                       {"p", figure(table.test.p, tested)},
                       {"cramers_v", figure(table.test.cramers_v, tested)},
                       {"residuals", tested ? QJsonValue(residuals) : QJsonValue(QJsonArray())}};
    QJsonArray left_out_rows, left_out_columns;
    for (const qsizetype i : table.test.left_out_rows)
        left_out_rows.append(table.rows[i]);
    for (const qsizetype j : table.test.left_out_columns)
        left_out_columns.append(table.columns[j]);
    object.insert("left_out_rows", left_out_rows);
    object.insert("left_out_columns", left_out_columns);
    if (table.test.refusal)
        object.insert("refusal", *table.test.refusal);
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

void write_csv(const Table& table, const QString& path) {
    CsvWriter csv(path);
    csv.write_row(QStringList{QString()} + table.columns +
                  QStringList{missing_label, QStringLiteral("Total")});
    for (qsizetype i = 0; i < table.rows.size(); ++i) {
        csv.add_field(table.rows[i]);
        qint64 total = table.missing[i];
        for (const qint64 n : table.counts[i]) {
            csv.add_number(n);
            total += n;
        }
        csv.add_number(table.missing[i]);
        csv.add_number(total);
        csv.end_row();
    }
    if (!table.test.refusal) {
        csv.write_row({});
        csv.write_row(QStringList{QStringLiteral("Resíduos ajustados")} + table.columns);
        for (qsizetype i = 0; i < table.rows.size(); ++i) {
            QStringList row{table.rows[i]};
            for (qsizetype j = 0; j < table.columns.size(); ++j)
                row << (table.test.tested(i, j)
                            ? QString::number(table.test.residuals[i][j], 'f', 2)
                            : QString());
            csv.write_row(row);
        }
    }
    csv.commit();
}

} // namespace Crosstab
