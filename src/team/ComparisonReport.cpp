/*
 * Turns a finished CodingComparison::Result into four outputs: an indented JSON document, a
 * plain-text summary, a CSV of the disagreements, and an HTML report that DocumentWriter writes to
 * a path. Nothing is recomputed here; every number comes from the Result. measures() gives the
 * shared list of summary rows, so the text summary and the HTML summary table show the same
 * measures in the same order. shown() formats every optional figure in both views, and
 * method_text() supplies the method paragraphs that report_html splits on blank lines.
 */
#include "team/ComparisonReport.h"

#include "common/AppError.h"
#include "common/SafeFile.h"
#include "common/ShownLocale.h"
#include "formats/CsvWriter.h"
#include "formats/DocumentWriter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTextDocument>
#include <QTextDocumentWriter>

namespace ComparisonReport {
namespace {

using Figures = CodingComparison::DomainFigures;

// An absent coefficient becomes JSON null rather than 0, so a reader can tell "undefined" apart
// from a real zero agreement.
QJsonValue number(const std::optional<double>& value) {
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

// Builds one domain's block. Counts are cast to double because QJsonValue keeps numbers as
// doubles. per_code and confusion are keyed by code name, as in the Result's maps.
QJsonObject domain_json(const Figures& f) {
    QJsonObject per_code;
    for (const auto& [name, code] : f.per_code)
        per_code.insert(name, QJsonObject{{QStringLiteral("k_u_alpha"), number(code.k_u_alpha)},
                                          {QStringLiteral("coverage"), code.coverage}});
    // Nested as A's code → B's code → pair count. A cell appears only where the Result's map has
    // one, so absent combinations are simply missing keys rather than zeros.
    QJsonObject confusion;
    for (const auto& [a, row] : f.confusion) {
        QJsonObject cells;
        for (const auto& [b, count] : row)
            cells.insert(b, double(count));
        confusion.insert(a, cells);
    }
    return {{QStringLiteral("u_alpha"), number(f.u_alpha)},
            {QStringLiteral("u_alpha_binary"), number(f.u_alpha_binary)},
            {QStringLiteral("cu_alpha"), number(f.cu_alpha)},
            {QStringLiteral("per_code"), per_code},
            {QStringLiteral("pairs"), double(f.pairs)},
            {QStringLiteral("only_a"), double(f.only_a)},
            {QStringLiteral("only_b"), double(f.only_b)},
            {QStringLiteral("percent_agreement"), number(f.percent_agreement)},
            {QStringLiteral("cohen_kappa"), number(f.cohen_kappa)},
            {QStringLiteral("krippendorff_alpha"), number(f.krippendorff_alpha)},
            {QStringLiteral("confusion"), confusion}};
}

// d is 0 for the discursive category and anything else for the spatiality. figures_of follows the
// same convention, so the two stay in step inside report_html's domain loop.
QString domain_name(int d) {
    return d == 0 ? QCoreApplication::translate("ComparisonReport", "Categoria discursiva")
                  : QCoreApplication::translate("ComparisonReport", "Espacialidade discursiva");
}

const Figures& figures_of(const CodingComparison::Result& r, int d) {
    return d == 0 ? r.categoria : r.espacialidade;
}

// side 0 is A and 1 is B. QStringList::value returns an empty string for a missing index, so a
// project without a coder name shows only its letter. For example, a name "X" on side 0 gives "A
// (X)", while an empty name on side 1 gives "B".
QString coder_label(const CodingComparison::Result& r, int side) {
    const QString name = r.coders.value(side);
    const QString letter = side == 0 ? QStringLiteral("A") : QStringLiteral("B");
    return name.isEmpty() ? letter : QStringLiteral("%1 (%2)").arg(letter, name);
}

// Applied to every text that comes from the projects (titles, code names, excerpts, coder names)
// before it goes into the HTML.
QString escaped(const QString& text) {
    return text.toHtmlEscaped();
}

QString heading(const QString& text) {
    return QStringLiteral("<h2>%1</h2>").arg(text);
}

QString table_start() {
    return QStringLiteral("<table border=\"1\" cellpadding=\"4\">");
}

// Headers are inserted as given, without escaping; the callers pass only translated fixed labels
// and the literal "A", "B" and "(k)uα".
QString header_row(const QStringList& headers) {
    QString row = QStringLiteral("<tr>");
    for (const QString& header : headers)
        row += QStringLiteral("<th>%1</th>").arg(header);
    return row + QStringLiteral("</tr>");
}

// The paired excerpts, and those only coder A or only coder B marked.
QString pairs_header() {
    return QCoreApplication::translate("ComparisonReport", "Pares / só A / só B");
}

} // namespace

// Six rows, each with a label and the category and spatiality values. The last two rows set the
// alpha flag to false, so the text and HTML views add no Krippendorff reading to the kappa and the
// percent agreement. The order here is the row order in both views.
QList<Measure> measures(const Figures& c, const Figures& e) {
    auto translated = [](const char* text) {
        return QCoreApplication::translate("ComparisonReport", text);
    };
    return {
        //: Krippendorff's unitizing alpha: agreement on where excerpts begin and end, and their
        //: codes.
        {translated(QT_TRANSLATE_NOOP("ComparisonReport", "uα (limites e códigos)")), c.u_alpha,
         e.u_alpha},
        //: Krippendorff's |uα: agreement on what was marked as relevant at all.
        {translated(QT_TRANSLATE_NOOP("ComparisonReport", "|uα (trechos marcados)")),
         c.u_alpha_binary, e.u_alpha_binary},
        //: Krippendorff's cuα: agreement on the codes where both coders marked the text.
        {translated(QT_TRANSLATE_NOOP("ComparisonReport", "cuα (códigos onde ambos marcaram)")),
         c.cu_alpha, e.cu_alpha},
        //: Paired excerpts: one of each coder, matched by their overlap.
        {translated(QT_TRANSLATE_NOOP("ComparisonReport", "α de Krippendorff (trechos pareados)")),
         c.krippendorff_alpha, e.krippendorff_alpha},
        {translated(QT_TRANSLATE_NOOP("ComparisonReport", "κ de Cohen (trechos pareados)")),
         c.cohen_kappa, e.cohen_kappa, false},
        {translated(
             QT_TRANSLATE_NOOP("ComparisonReport", "Concordância percentual (trechos pareados)")),
         c.percent_agreement, e.percent_agreement, false},
    };
}

// An undefined figure shows as an em dash. Otherwise the value gets three decimals with the shown
// locale's decimal mark, e.g. 0.8 becomes "0,800" in a locale that uses a comma. Coverage, a plain
// double, reaches this through an implicit optional.
QString shown(const std::optional<double>& value) {
    if (!value)
        return QStringLiteral("—");
    return shown_locale().toString(*value, 'f', 3);
}

// Per interview, only the title, length and both domains' figures are written, not entrevista_a.
// The overall figures go under "overall". Disagreements are not part of the JSON;
// write_disagreements_csv carries them.
QByteArray to_json(const CodingComparison::Result& r) {
    QJsonArray interviews;
    for (const auto& i : r.interviews)
        interviews.append(
            QJsonObject{{QStringLiteral("title"), i.title},
                        {QStringLiteral("length"), double(i.length)},
                        {QStringLiteral("categoria"), domain_json(i.categoria)},
                        {QStringLiteral("espacialidade"), domain_json(i.espacialidade)}});
    const QJsonObject root{
        {QStringLiteral("threshold"), r.threshold},
        {QStringLiteral("coders"), QJsonArray::fromStringList(r.coders)},
        {QStringLiteral("interviews"), interviews},
        {QStringLiteral("unpaired"),
         QJsonObject{{QStringLiteral("a"), QJsonArray::fromStringList(r.unpaired_a)},
                     {QStringLiteral("b"), QJsonArray::fromStringList(r.unpaired_b)}}},
        {QStringLiteral("overall"),
         QJsonObject{{QStringLiteral("categoria"), domain_json(r.categoria)},
                     {QStringLiteral("espacialidade"), domain_json(r.espacialidade)}}}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// Lines up a fixed-width table. A negative field width in QString::arg pads on the right, so the
// measure column is left-aligned in 42 characters and the category column in 10.
QString to_text(const CodingComparison::Result& r) {
    QStringList lines;
    //: %1 and %2 are the two coders ("A (name)" and "B (name)").
    lines << QCoreApplication::translate("ComparisonReport", "Codificadores: %1 e %2")
                 .arg(coder_label(r, 0), coder_label(r, 1));
    lines << QCoreApplication::translate("ComparisonReport", "Entrevistas pareadas: %1")
                 .arg(r.interviews.size());
    //: The interviews without a pair that only project A has; %1 is their titles.
    if (!r.unpaired_a.isEmpty())
        lines << QCoreApplication::translate("ComparisonReport", "Só em A: %1")
                     .arg(r.unpaired_a.join(QStringLiteral(", ")));
    if (!r.unpaired_b.isEmpty())
        lines << QCoreApplication::translate("ComparisonReport", "Só em B: %1")
                     .arg(r.unpaired_b.join(QStringLiteral(", ")));
    lines << QCoreApplication::translate("ComparisonReport", "Limiar de sobreposição (Jaccard): %1")
                 .arg(shown_locale().toString(r.threshold, 'f', 2));
    lines << QString();
    //: The header of the measures' table: the measure, then its value for the categories and
    //: the spatialities.
    lines << QStringLiteral("%1  %2  %3")
                 .arg(QCoreApplication::translate("ComparisonReport", "Medida"), -42)
                 .arg(QCoreApplication::translate("ComparisonReport", "Categoria"), -10)
                 .arg(QCoreApplication::translate("ComparisonReport", "Espacialidade"));
    for (const Measure& m : measures(r.categoria, r.espacialidade)) {
        QString line = QStringLiteral("%1  %2  %3")
                           .arg(m.label, -42)
                           .arg(shown(m.categoria), -10)
                           .arg(shown(m.espacialidade), -13);
        // The reading follows both values in the order category / spatiality, e.g. "(confiável /
        // provisório)". trimmed() then drops the padding left after the last column when there is
        // no reading.
        if (m.alpha) // Krippendorff's reading goes with the alphas only
            line += QStringLiteral("  (%1 / %2)")
                        .arg(CodingComparison::reading(m.categoria),
                             CodingComparison::reading(m.espacialidade));
        lines << line.trimmed();
    }
    //: Paired excerpts, and those only coder A or only coder B marked.
    lines << QCoreApplication::translate("ComparisonReport", "Pares: %1; só A: %2; só B: %3")
                 .arg(r.categoria.pairs)
                 .arg(r.categoria.only_a)
                 .arg(r.categoria.only_b);
    // Counts every disagreement over both domains, as listed in r.disagreements.
    lines << QCoreApplication::translate("ComparisonReport", "Divergências: %1")
                 .arg(r.disagreements.size());
    return lines.join(QLatin1Char('\n'));
}

// Writes 13 columns: interview, position and kind, then five fields for A and five for B. Rows
// follow r.disagreements, which is by interview, then position. commit() is called only after
// every row has been written.
void write_disagreements_csv(const CodingComparison::Result& r, const QString& path) {
    CsvWriter csv(path);
    csv.write_row({QStringLiteral("entrevista"), QStringLiteral("posicao"), QStringLiteral("tipo"),
                   QStringLiteral("inicio_a"), QStringLiteral("fim_a"), QStringLiteral("trecho_a"),
                   QStringLiteral("categoria_a"), QStringLiteral("espacialidade_a"),
                   QStringLiteral("inicio_b"), QStringLiteral("fim_b"), QStringLiteral("trecho_b"),
                   QStringLiteral("categoria_b"), QStringLiteral("espacialidade_b")});
    for (const auto& d : r.disagreements) {
        QStringList fields = {d.interview, QString::number(d.position), d.kind};
        // A comes before B, matching the header. A missing side still adds five empty fields, so
        // the columns after it keep their place.
        for (const auto& side : {d.a, d.b}) {
            if (side)
                fields << QString::number(side->start) << QString::number(side->end) << side->trecho
                       << side->categoria << side->espacialidade;
            else
                fields << QString() << QString() << QString() << QString() << QString();
        }
        csv.write_row(fields);
    }
    csv.commit();
}

// The threshold is shown with two decimals in the reader's decimal mark. report_html splits this
// text on blank lines into paragraphs, so a translation must keep its paragraph breaks as "\n\n".
QString method_text(double threshold) {
    const QString t = shown_locale().toString(threshold, 'f', 2);
    //: How the comparison's figures were computed, in the report and the comparison window.
    //: Keep the references as they are; %1 is the overlap threshold; the numbers use the
    //: language's decimal mark.
    return QCoreApplication::translate(
               "ComparisonReport",
               "As entrevistas dos dois projetos foram pareadas pelo texto extraído idêntico; as "
               "que "
               "só existem num dos lados foram deixadas de fora. Em cada projeto contam só as "
               "evocações do seu próprio codificador. Cada domínio (categoria discursiva e "
               "espacialidade discursiva) foi avaliado à parte.\n\n"
               "Família alfa de unitização (Krippendorff 2019, Content Analysis, 4ª ed., seção "
               "12.6; Krippendorff, Mathet, Bouvry e Widlöcher 2016, Quality & Quantity 50): o "
               "contínuo é o texto da entrevista, em posições; no total, os textos das entrevistas "
               "pareadas são postos um após o outro. O que nenhuma evocação cobre é lacuna. uα "
               "mede a concordância sobre limites e códigos; |uα, apenas sobre o que foi marcado "
               "como relevante; cuα, sobre os códigos onde os dois codificadores marcaram; (k)uα, "
               "sobre cada código, com a sua cobertura (a parte das coincidências do código que "
               "encontra uma evocação do outro codificador). Quando evocações de um mesmo "
               "codificador se sobrepõem num domínio, as de mesmo código são unidas e, entre "
               "códigos diferentes, a que começa primeiro (a mais longa, no mesmo início) fica com "
               "o trecho comum.\n\n"
               "Trechos pareados: uma evocação de A e uma de B formam um par quando a sobreposição "
               "de Jaccard dos seus trechos (comprimento comum / comprimento conjunto) é de pelo "
               "menos %1; os pares são escolhidos um a um, da maior sobreposição para a menor. "
               "Sobre os pares: concordância percentual, κ de Cohen (Cohen 1960, Educational and "
               "Psychological Measurement 20) e α de Krippendorff nominal (Krippendorff 2011, "
               "Computing Krippendorff's Alpha-Reliability).\n\n"
               "Leitura de Krippendorff: α ≥ 0,800 confiável; de 0,667 a 0,800, conclusões "
               "provisórias; abaixo de 0,667, não confiável. Um coeficiente sem variação a "
               "comparar é indefinido (—).")
        .arg(t);
}

// Builds the report in this order: title and coders, unpaired interviews, the summary table, the
// per-interview table, then per domain the per-code table and the confusion matrix, then the
// disagreements and the method. The title is used both in <title> and in <h1>.
QString report_html(const CodingComparison::Result& r) {
    const QString title = QCoreApplication::translate("ComparisonReport", "Comparação de "
                                                                          "codificações");
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"><title>%1</title></head>"
                                  "<body>")
                       .arg(title);
    //: %1 and %2 are the two coders, %3 the number of paired interviews, %4 the overlap
    //: threshold.
    html += QStringLiteral("<h1>%1</h1><p>%2</p>")
                .arg(title, QCoreApplication::translate(
                                "ComparisonReport", "Codificadores: %1 e %2. Entrevistas pareadas: "
                                                    "%3. Limiar de sobreposição: %4.")
                                .arg(escaped(coder_label(r, 0)), escaped(coder_label(r, 1)))
                                .arg(r.interviews.size())
                                .arg(shown_locale().toString(r.threshold, 'f', 2)));
    // Shown when either list is non-empty. A side with no unpaired interviews then appears as an
    // empty list after its label.
    if (!r.unpaired_a.isEmpty() || !r.unpaired_b.isEmpty())
        //: %1 is the titles of the interviews only project A has, %2 those only B has.
        html += QStringLiteral("<p>%1</p>")
                    .arg(QCoreApplication::translate("ComparisonReport",
                                                     "Entrevistas sem par — só em A: %1; só em B: "
                                                     "%2.")
                             .arg(escaped(r.unpaired_a.join(QStringLiteral(", "))),
                                  escaped(r.unpaired_b.join(QStringLiteral(", ")))));
    //: A heading of the comparison report: the figures over all paired interviews.
    html += heading(QCoreApplication::translate("ComparisonReport", "Resumo")) + table_start() +
            header_row({QCoreApplication::translate("ComparisonReport", "Medida"), domain_name(0),
                        domain_name(1)});
    // For alpha rows a cell reads like "0,812 (confiável)"; for the kappa and percent-agreement
    // rows it shows only the number.
    for (const Measure& m : measures(r.categoria, r.espacialidade)) {
        auto cell = [&](const std::optional<double>& v) {
            return m.alpha ? QStringLiteral("%1 (%2)").arg(shown(v), CodingComparison::reading(v))
                           : shown(v);
        };
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td></tr>")
                    .arg(escaped(m.label), cell(m.categoria), cell(m.espacialidade));
    }
    // The pair counts span both domain columns and come from the category domain's figures, shown
    // as pairs / only A / only B.
    html += QStringLiteral("<tr><td>%1</td><td colspan=\"2\">%2 / %3 / %4</td></tr></table>")
                .arg(pairs_header())
                .arg(r.categoria.pairs)
                .arg(r.categoria.only_a)
                .arg(r.categoria.only_b);
    html += heading(QCoreApplication::translate("ComparisonReport", "Por entrevista")) +
            table_start() +
            header_row({QCoreApplication::translate("ComparisonReport", "Entrevista"),
                        //: The length of an interview's text, in positions.
                        QCoreApplication::translate("ComparisonReport", "Posições"),
                        QCoreApplication::translate("ComparisonReport", "uα categoria"),
                        QCoreApplication::translate("ComparisonReport", "uα espacialidade"),
                        QCoreApplication::translate("ComparisonReport", "cuα categoria"),
                        QCoreApplication::translate("ComparisonReport", "cuα espacialidade"),
                        QCoreApplication::translate("ComparisonReport", "κ categoria"),
                        QCoreApplication::translate("ComparisonReport", "κ espacialidade"),
                        pairs_header()});
    // Nine columns. The multi-argument arg call fills %3 to %8 with the two domains' uα, cuα and κ
    // in that order. The last call fills %9 with the category's pairs / only A / only B.
    for (const auto& i : r.interviews)
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td>"
                               "<td>%6</td><td>%7</td><td>%8</td><td>%9</td></tr>")
                    .arg(escaped(i.title))
                    .arg(i.length)
                    .arg(shown(i.categoria.u_alpha), shown(i.espacialidade.u_alpha),
                         shown(i.categoria.cu_alpha), shown(i.espacialidade.cu_alpha),
                         shown(i.categoria.cohen_kappa), shown(i.espacialidade.cohen_kappa))
                    .arg(QStringLiteral("%1 / %2 / %3")
                             .arg(i.categoria.pairs)
                             .arg(i.categoria.only_a)
                             .arg(i.categoria.only_b));
    html += QStringLiteral("</table>");
    // Runs once per domain, 0 for the category and 1 for the spatiality, using the same index
    // convention as domain_name and figures_of.
    for (int d = 0; d < 2; ++d) {
        const Figures& f = figures_of(r, d);
        //: A heading of the comparison report; %1 is "Discursive category" or "Discursive
        //: spatiality".
        html += heading(QCoreApplication::translate("ComparisonReport", "%1: por código")
                            .arg(domain_name(d))) +
                table_start() +
                header_row({QCoreApplication::translate("ComparisonReport", "Código"),
                            QStringLiteral("(k)uα"),
                            //: The share of a code's coincidences that meet the other coder's.
                            QCoreApplication::translate("ComparisonReport", "Cobertura")});
        // Rows follow the std::map's order of code names. Coverage is a plain share, formatted
        // like the coefficients with three decimals.
        for (const auto& [name, code] : f.per_code)
            html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td></tr>")
                        .arg(escaped(name), shown(code.k_u_alpha), shown(code.coverage));
        //: %1 is "Discursive category" or "Discursive spatiality"; the rows are coder A's
        //: codes, the columns coder B's.
        html += QStringLiteral("</table>") +
                heading(QCoreApplication::translate("ComparisonReport",
                                                    "%1: matriz de confusão (linhas: A; colunas: "
                                                    "B)")
                            .arg(domain_name(d)));
        // The columns are the union of B's codes over all rows, so every row gets the same columns
        // even when its own map lacks some of them. For example, rows {x: {p}} and {y: {q}} give
        // columns p and q for both rows.
        QStringList columns;
        for (const auto& [a, cells] : f.confusion)
            for (const auto& [b, count] : cells)
                if (!columns.contains(b))
                    columns << b;
        // QStringList::sort is case-sensitive by default, so the columns may order differently
        // from the rows, which follow the std::map's ordering of A's codes.
        columns.sort();
        html += table_start() + QStringLiteral("<tr><th></th>");
        for (const QString& b : columns)
            html += QStringLiteral("<th>%1</th>").arg(escaped(b));
        html += QStringLiteral("</tr>");
        for (const auto& [a, cells] : f.confusion) {
            html += QStringLiteral("<tr><th>%1</th>").arg(escaped(a));
            for (const QString& b : columns) {
                // A combination that no pair produced is shown as 0 instead of an empty cell.
                const auto it = cells.find(b);
                html += QStringLiteral("<td>%1</td>").arg(it == cells.end() ? 0 : it->second);
            }
            html += QStringLiteral("</tr>");
        }
        html += QStringLiteral("</table>");
    }
    html += heading(QCoreApplication::translate("ComparisonReport", "Divergências")) +
            table_start() +
            header_row({QCoreApplication::translate("ComparisonReport", "Entrevista"),
                        //: Where a disagreement starts in the interview's text.
                        QCoreApplication::translate("ComparisonReport", "Posição"),
                        //: The kind of a disagreement.
                        QCoreApplication::translate("ComparisonReport", "Tipo"),
                        QStringLiteral("A"), QStringLiteral("B")});
    // Renders one side as the quoted excerpt followed by its category / spatiality. A side with no
    // excerpt gives an empty cell.
    auto side = [](const std::optional<CodingComparison::Excerpt>& e) {
        if (!e)
            return QString();
        return QStringLiteral("“%1” — %2 / %3")
            .arg(escaped(e->trecho), escaped(e->categoria), escaped(e->espacialidade));
    };
    // The stored kind, as the CSV writes it, is passed through shown_kind so the report shows it
    // in the chosen language. All project text in the row is escaped.
    for (const auto& d : r.disagreements)
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td></tr>")
                    .arg(escaped(d.interview))
                    .arg(d.position)
                    .arg(escaped(CodingComparison::shown_kind(d.kind)), side(d.a), side(d.b));
    //: A heading of the comparison report: how the figures were computed.
    html += QStringLiteral("</table>") +
            heading(QCoreApplication::translate("ComparisonReport", "Método"));
    // Each paragraph is escaped, so any markup-like characters in a translation appear as text.
    for (const QString& paragraph : method_text(r.threshold).split(QStringLiteral("\n\n")))
        html += QStringLiteral("<p>%1</p>").arg(escaped(paragraph));
    html += QStringLiteral("</body></html>");
    return html;
}

// The HTML is built in full in memory before DocumentWriter::write receives it with the target
// path.
void write_report(const CodingComparison::Result& r, const QString& path) {
    DocumentWriter::write(report_html(r), path);
}

} // namespace ComparisonReport
