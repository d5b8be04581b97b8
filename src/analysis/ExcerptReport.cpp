/*
 * Builds the excerpt report: every evocation the recorte lets through, grouped by category,
 * spatiality, interview or subject, each quoted with its facts. document fetches the excerpts and
 * orders them by group name in Brazilian Portuguese collation, and by spatiality under each
 * category, keeping the reading order inside a group. It then adds a title, a summary sentence, a
 * table of counts per group and, group by group, headings, quotes and notes to a ReportDocument.
 * write builds the same document and saves it to a path.
 */
#include "analysis/ExcerptReport.h"

#include "common/AppError.h"
#include "common/ShownLocale.h"
#include "database/CoderRepository.h"
#include "database/FilterQuery.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDate>
#include <QHash>
#include <QLocale>
#include <QMap>
#include <algorithm>

namespace ExcerptReport {
namespace {

using Excerpt = FilterQuery::Excerpt;

// All subjectless excerpts fall into one translated "(sem sujeito)" group instead of a group with
// an empty name.
QString group_of(const Excerpt& e, GroupBy by) {
    switch (by) {
    case GroupBy::Categoria:
        return e.categoria;
    case GroupBy::Espacialidade:
        return e.espacialidade;
    case GroupBy::Entrevista:
        return e.entrevista;
    case GroupBy::Sujeito:
        return e.sujeito.isEmpty() ? QCoreApplication::translate("ExcerptReport", "(sem sujeito)")
                                   : e.sujeito;
    }
    return {};
}

QString group_title(GroupBy by) {
    switch (by) {
    case GroupBy::Categoria:
        return QCoreApplication::translate("ExcerptReport", "Categoria");
    case GroupBy::Espacialidade:
        return QCoreApplication::translate("ExcerptReport", "Espacialidade");
    case GroupBy::Entrevista:
        return QCoreApplication::translate("ExcerptReport", "Entrevista");
    case GroupBy::Sujeito:
        return QCoreApplication::translate("ExcerptReport", "Sujeito");
    }
    return {};
}

// Exactly 1 takes the singular. Every other count, 0 included, takes the plural, with the number
// written in the shown locale's digits and separators.
QString count_text(qsizetype n) {
    return n == 1 ? QCoreApplication::translate("ExcerptReport", "1 evocação")
                  : QCoreApplication::translate("ExcerptReport", "%1 evocações")
                        .arg(shown_locale().toString(n));
}

// The facts under a quotation: where it is, what the coding says besides its group, and who
// coded it (empty where the project keeps no coders).
QString excerpt_facts(const Excerpt& e, GroupBy by, const QString& coder) {
    QStringList facts;
    facts << QCoreApplication::translate("ExcerptReport", "%1, posição %2–%3")
                 .arg(e.entrevista)
                 .arg(e.posicao_inicial)
                 .arg(e.posicao_final);
    // The grouping decides what the note repeats. By category, the category is the heading and the
    // spatiality a subheading, so neither is added. By spatiality, only the category is added. By
    // interview or subject, both are added.
    if (by == GroupBy::Entrevista || by == GroupBy::Sujeito)
        facts << QStringLiteral("%1 · %2").arg(e.categoria, e.espacialidade);
    else if (by == GroupBy::Espacialidade)
        facts << QCoreApplication::translate("ExcerptReport", "Categoria: %1").arg(e.categoria);
    if (!e.sujeito.isEmpty())
        facts << QCoreApplication::translate("ExcerptReport", "Sujeito: %1").arg(e.sujeito);
    if (!e.elementos.isEmpty())
        facts << QCoreApplication::translate("ExcerptReport", "Elementos: %1").arg(e.elementos);
    if (!e.sujeito_relacao.isEmpty())
        facts << QCoreApplication::translate("ExcerptReport", "Sujeito da relação: %1")
                     .arg(e.sujeito_relacao);
    if (!e.periodo.isEmpty())
        facts << QCoreApplication::translate("ExcerptReport", "Período: %1").arg(e.periodo);
    if (!coder.isEmpty())
        facts << QStringLiteral("Codificador: %1").arg(coder);
    QString text = facts.join(QStringLiteral(" · "));
    // Notes go on a line of their own after the joined facts.
    if (!e.observacoes.isEmpty())
        text += QLatin1Char('\n') +
                QCoreApplication::translate("ExcerptReport", "Notas: %1").arg(e.observacoes);
    return text;
}

} // namespace

std::optional<GroupBy> group_by_named(const QString& name) {
    // Names must match exactly, in lower case. Anything else gives nullopt for the caller to
    // refuse.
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

ReportDocument document(DbSession& session, const Options& options, qsizetype* count) {
    QList<Excerpt> excerpts = FilterQuery::excerpts(session, options.filter);
    // The count is taken before sorting. The sort keeps every excerpt, so this is also the number
    // the report shows.
    if (count)
        *count = excerpts.size();
    const GroupBy by = options.group_by;
    // Groups in Portuguese order; inside a category, its spatialities; then the reading order
    // (the order the rows come in). The few distinct names are ranked once, then the
    // excerpts sort on numbers.
    QCollator collator(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // Numeric mode compares runs of digits as numbers, so "Entrevista 2" sorts before "Entrevista
    // 10".
    collator.setNumericMode(true);
    // Maps each distinct name to its place in collation order; for example, ["b", "a", "b"] gives
    // a→0 and b→1.
    auto ranks_of = [&collator](QStringList names) {
        names.removeDuplicates();
        std::sort(names.begin(), names.end(), [&collator](const QString& a, const QString& b) {
            return collator.compare(a, b) < 0;
        });
        QHash<QString, int> rank;
        for (int i = 0; i < names.size(); ++i)
            rank.insert(names[i], i);
        return rank;
    };
    QStringList group_names, spatialities;
    for (const Excerpt& e : excerpts) {
        group_names << group_of(e, by);
        spatialities << e.espacialidade;
    }
    const QHash<QString, int> group_rank = ranks_of(group_names);
    const QHash<QString, int> spatiality_rank = ranks_of(spatialities);
    // The key is (group rank, spatiality rank or 0, original index). The index breaks ties, so
    // excerpts with the same group and spatiality keep the order the query returned them in.
    // Spatiality ranks only count when grouping by category.
    std::vector<std::pair<std::pair<int, int>, qsizetype>> order;
    order.reserve(size_t(excerpts.size()));
    for (qsizetype i = 0; i < excerpts.size(); ++i)
        order.push_back(
            {{group_rank.value(group_of(excerpts[i], by)),
              by == GroupBy::Categoria ? spatiality_rank.value(excerpts[i].espacialidade) : 0},
             i});
    std::sort(order.begin(), order.end());
    QList<Excerpt> sorted;
    sorted.reserve(excerpts.size());
    for (const auto& [key, i] : order)
        sorted.append(std::move(excerpts[i]));
    excerpts = std::move(sorted);
    // Each distinct name has its own rank, so after the sort each group is one contiguous run.
    // Counting runs therefore gives one entry per group, in the order the loop below meets them.
    QList<QPair<QString, qsizetype>> groups;
    for (const Excerpt& e : excerpts) {
        const QString group = group_of(e, by);
        if (groups.isEmpty() || groups.last().first != group)
            groups.append({group, 0});
        ++groups.last().second;
    }

    ReportDocument doc;
    doc.add(ReportDocument::Kind::Title,
            QCoreApplication::translate("ExcerptReport", "Relatório de Trechos — %1")
                .arg(options.project_name));
    doc.add(ReportDocument::Kind::Paragraph,
            QCoreApplication::translate("ExcerptReport",
                                        "Gerado em %1. Recorte: %2. %3, agrupadas por %4.")
                .arg(shown_locale().toString(QDate::currentDate(), QLocale::LongFormat))
                .arg(options.filter.is_empty()
                         ? QCoreApplication::translate("ExcerptReport", "todas as evocações")
                         : options.filter.description())
                .arg(count_text(excerpts.size()))
                .arg(group_title(by).toLower()));
    QList<QStringList> counts{
        {group_title(by), QCoreApplication::translate("ExcerptReport", "Evocações")}};
    for (const auto& [group, n] : groups)
        counts << QStringList{group, QString::number(n)};
    doc.add_table(counts);

    // An evocation's coder is its own, else the project's. A project of one researcher has no
    // coder tables, and its report stays as it was.
    QHash<qint64, QString> own_coders;
    QString project_coder;
    if (CoderRepository::has_tables(session)) {
        own_coders = CoderRepository::evocation_coders(session);
        // project_coder stays empty when the project names none, so those evocations get no coder
        // line.
        project_coder = CoderRepository::project_coder(session).value_or(QString());
    }

    QString group, subgroup;
    qsizetype group_index = -1;
    for (qsizetype i = 0; i < excerpts.size(); ++i) {
        // Progress is reported at excerpts 0, 500, 1000 and so on. A false return stops the report
        // with an error instead of producing a partial document.
        if (options.progress && i % 500 == 0 && !options.progress(i, excerpts.size()))
            throw AppError(QCoreApplication::translate("ExcerptReport", "Relatório cancelado."));
        const Excerpt& e = excerpts[i];
        // group_index moves in step with groups, since both walk the same sorted list, so
        // groups[group_index] holds this group's count.
        if (i == 0 || group_of(e, by) != group) {
            group = group_of(e, by);
            // Clearing subgroup makes a new category open with a spatiality subheading, even when
            // that spatiality matches the last one of the previous category.
            subgroup.clear();
            ++group_index;
            doc.add(ReportDocument::Kind::Heading,
                    QStringLiteral("%1: %2 (%3)")
                        .arg(group_title(by), group, count_text(groups[group_index].second)));
        }
        if (by == GroupBy::Categoria && (e.espacialidade != subgroup || i == 0)) {
            subgroup = e.espacialidade;
            doc.add(
                ReportDocument::Kind::Subheading,
                QCoreApplication::translate("ExcerptReport", "Espacialidade: %1").arg(subgroup));
        }
        doc.add(ReportDocument::Kind::Quote, QStringLiteral("“%1”").arg(e.trecho));
        // The coder is looked up by the evocation's id, falling back to project_coder.
        doc.add(ReportDocument::Kind::Note,
                excerpt_facts(e, by, own_coders.value(e.id, project_coder)));
    }
    return doc;
}

qsizetype write(DbSession& session, const Options& options, const QString& path) {
    // Returns the number of excerpts in the report, which document fills in through count.
    qsizetype count = 0;
    const ReportDocument doc = document(session, options, &count);
    doc.write(path, QCoreApplication::translate("ExcerptReport", "Relatório de Trechos"));
    return count;
}

} // namespace ExcerptReport
