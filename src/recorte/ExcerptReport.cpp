#include "recorte/ExcerptReport.h"

#include "common/AppError.h"
#include "database/FilterQuery.h"
#include "exporters/DocumentWriter.h"

#include <QCollator>
#include <QDate>
#include <QLocale>
#include <QMap>
#include <algorithm>

namespace ExcerptReport {
namespace {

using Excerpt = FilterQuery::Excerpt;

QString escaped(const QString& text) {
    return text.toHtmlEscaped();
}

QString group_of(const Excerpt& e, GroupBy by) {
    switch (by) {
    case GroupBy::Categoria: return e.categoria;
    case GroupBy::Espacialidade: return e.espacialidade;
    case GroupBy::Entrevista: return e.entrevista;
    case GroupBy::Sujeito:
        return e.sujeito.isEmpty() ? QStringLiteral("(sem sujeito)") : e.sujeito;
    }
    return {};
}

QString group_title(GroupBy by) {
    switch (by) {
    case GroupBy::Categoria: return QStringLiteral("Categoria");
    case GroupBy::Espacialidade: return QStringLiteral("Espacialidade");
    case GroupBy::Entrevista: return QStringLiteral("Entrevista");
    case GroupBy::Sujeito: return QStringLiteral("Sujeito");
    }
    return {};
}

QString count_text(qsizetype n) {
    return n == 1 ? QStringLiteral("1 evocação")
                  : QStringLiteral("%1 evocações").arg(QLocale(QLocale::Portuguese, QLocale::Brazil).toString(n));
}

QString excerpt_html(const Excerpt& e, GroupBy by) {
    QString html = QStringLiteral("<blockquote><p><i>“%1”</i></p></blockquote>").arg(escaped(e.trecho));
    QStringList facts;
    facts << QStringLiteral("%1, posição %2–%3")
                 .arg(escaped(e.entrevista))
                 .arg(e.posicao_inicial)
                 .arg(e.posicao_final);
    if (by != GroupBy::Categoria && by != GroupBy::Espacialidade)
        facts << QStringLiteral("%1 · %2").arg(escaped(e.categoria), escaped(e.espacialidade));
    else if (by == GroupBy::Espacialidade)
        facts << QStringLiteral("Categoria: %1").arg(escaped(e.categoria));
    if (!e.sujeito.isEmpty())
        facts << QStringLiteral("Sujeito: %1").arg(escaped(e.sujeito));
    if (!e.elementos.isEmpty())
        facts << QStringLiteral("Elementos: %1").arg(escaped(e.elementos));
    if (!e.sujeito_relacao.isEmpty())
        facts << QStringLiteral("Sujeito da relação: %1").arg(escaped(e.sujeito_relacao));
    if (!e.periodo.isEmpty())
        facts << QStringLiteral("Período: %1").arg(escaped(e.periodo));
    html += QStringLiteral("<p>%1</p>").arg(facts.join(QStringLiteral(" · ")));
    if (!e.observacoes.isEmpty())
        html += QStringLiteral("<p>Notas: %1</p>").arg(escaped(e.observacoes));
    return html;
}

} // namespace

std::optional<GroupBy> group_by_named(const QString& name) {
    if (name == QLatin1String("categoria"))
        return GroupBy::Categoria;
    if (name == QLatin1String("espacialidade"))
        return GroupBy::Espacialidade;
    if (name == QLatin1String("entrevista"))
        return GroupBy::Entrevista;
    if (name == QLatin1String("sujeito"))
        return GroupBy::Sujeito;
    return std::nullopt;
}

QString html(DbSession& session, const Options& options, qsizetype* count) {
    QList<Excerpt> excerpts = FilterQuery::excerpts(session, options.filter);
    if (count)
        *count = excerpts.size();
    const GroupBy by = options.group_by;
    QCollator collator(QLocale(QLocale::Portuguese, QLocale::Brazil));
    collator.setNumericMode(true);
    // Groups in Portuguese order; inside a category, its spatialities; then the reading order.
    std::stable_sort(excerpts.begin(), excerpts.end(), [&](const Excerpt& a, const Excerpt& b) {
        if (const int c = collator.compare(group_of(a, by), group_of(b, by)))
            return c < 0;
        if (by == GroupBy::Categoria)
            return collator.compare(a.espacialidade, b.espacialidade) < 0;
        return false;
    });
    QList<QPair<QString, qsizetype>> groups;
    for (const Excerpt& e : excerpts) {
        const QString group = group_of(e, by);
        if (groups.isEmpty() || groups.last().first != group)
            groups.append({group, 0});
        ++groups.last().second;
    }

    const QLocale portuguese(QLocale::Portuguese, QLocale::Brazil);
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"><title>Relatório de "
                                  "Trechos</title></head><body>");
    html += QStringLiteral("<h1>Relatório de Trechos — %1</h1>").arg(escaped(options.project_name));
    html += QStringLiteral("<p>Gerado em %1. Recorte: %2. %3, agrupadas por %4.</p>")
                .arg(portuguese.toString(QDate::currentDate(), QLocale::LongFormat))
                .arg(options.filter.is_empty() ? QStringLiteral("todas as evocações")
                                               : escaped(options.filter.description()))
                .arg(count_text(excerpts.size()))
                .arg(group_title(by).toLower());
    html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\"><tr><th>%1</th>"
                           "<th>Evocações</th></tr>")
                .arg(group_title(by));
    for (const auto& [group, n] : groups)
        html += QStringLiteral("<tr><td>%1</td><td align=\"right\">%2</td></tr>")
                    .arg(escaped(group))
                    .arg(n);
    html += QStringLiteral("</table>");

    QString group, subgroup;
    for (qsizetype i = 0; i < excerpts.size(); ++i) {
        if (options.progress && i % 500 == 0 && !options.progress(i, excerpts.size()))
            throw AppError(QStringLiteral("Relatório cancelado."));
        const Excerpt& e = excerpts[i];
        if (i == 0 || group_of(e, by) != group) {
            group = group_of(e, by);
            subgroup.clear();
            const auto count = std::find_if(groups.begin(), groups.end(),
                                            [&](const auto& g) { return g.first == group; });
            html += QStringLiteral("<h2>%1: %2 (%3)</h2>")
                        .arg(group_title(by), escaped(group), count_text(count->second));
        }
        if (by == GroupBy::Categoria && e.espacialidade != subgroup) {
            subgroup = e.espacialidade;
            html += QStringLiteral("<h3>Espacialidade: %1</h3>").arg(escaped(subgroup));
        }
        html += excerpt_html(e, by);
    }
    return html + QStringLiteral("</body></html>");
}

qsizetype write(DbSession& session, const Options& options, const QString& path) {
    qsizetype count = 0;
    const QString report = html(session, options, &count);
    DocumentWriter::write(report, path);
    return count;
}

} // namespace ExcerptReport
