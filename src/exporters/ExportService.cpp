#include "exporters/ExportService.h"

#include "common/AppError.h"
#include "database/DatabaseManager.h"
#include "database/EvocacaoRepository.h"
#include "database/FilterQuery.h"
#include "formats/CsvWriter.h"
#include "text/TextRules.h"

#include <QCoreApplication>
#include <QHash>

namespace {

using EvocacaoRepository::ExportRow;

// A stored timestamp to the second, the fraction dropped, never rounded; empty when the
// stored text is no timestamp.
QByteArray seconds_only(QByteArrayView stored) {
    const auto stamp = Timestamp::from_text(QString::fromLatin1(stored.data(), stored.size()));
    return stamp ? stamp->to_text_seconds().toLatin1() : QByteArray();
}

QStringList evocation_columns() {
    return {"id",
            "entrevista_titulo",
            "entrevista_arquivo",
            "sujeito_codigo",
            "categoria_discursiva",
            "espacialidade_discursiva",
            "trecho_literal",
            "posicao_inicial",
            "posicao_final",
            "elementos",
            "sujeito_da_relacao",
            "periodo",
            "observacoes_analiticas",
            "data_criacao",
            "data_edicao"};
}

struct NodeEntry {
    QString id;
    QString label;
    QString type;
};

// The node entries one evocation gives for one crossable field.
QList<NodeEntry> entries_of(const ExportRow& row, const QString& key) {
    const Evocacao& e = row.evocacao;
    auto one_if = [](bool present, const QString& id, const QString& label, const QString& type) {
        return present ? QList<NodeEntry>{{id, label, type}} : QList<NodeEntry>{};
    };
    auto present = [](const std::optional<QString>& value) { return value && !value->isEmpty(); };
    if (key == u"categoria")
        return one_if(row.has_categoria, "cat:" + row.categoria_nome, row.categoria_nome,
                      QStringLiteral("Categoria Discursiva"));
    if (key == u"espacialidade")
        return one_if(row.has_espacialidade, "esp:" + row.espacialidade_nome,
                      row.espacialidade_nome, QStringLiteral("Espacialidade Discursiva"));
    if (key == u"sujeito")
        return one_if(row.has_sujeito, "suj:" + row.sujeito_codigo, row.sujeito_codigo,
                      QStringLiteral("Sujeito Entrevistado"));
    if (key == u"entrevista")
        return one_if(row.has_entrevista, "ent:" + row.entrevista_titulo, row.entrevista_titulo,
                      QStringLiteral("Entrevista"));
    if (key == u"elementos") {
        QList<NodeEntry> entries;
        if (!present(e.elementos))
            return entries;
        for (const QString& piece : e.elementos->split(QLatin1Char(','))) {
            const QString element = TextRules::trimmed(piece);
            if (!element.isEmpty())
                entries.append({"elem:" + TextRules::full_lower(element), element,
                                QStringLiteral("Elemento")});
        }
        return entries;
    }
    if (key == u"sujeito_relacao")
        return one_if(present(e.sujeito_relacao),
                      "sujrel:" + TextRules::full_lower(e.sujeito_relacao.value_or(QString())),
                      e.sujeito_relacao.value_or(QString()), QStringLiteral("Sujeito da Relação"));
    if (key == u"periodo")
        return one_if(present(e.periodo),
                      "per:" + TextRules::full_lower(e.periodo.value_or(QString())),
                      e.periodo.value_or(QString()), QStringLiteral("Período"));
    if (key == u"evocacao")
        return {{"evoc:" + QString::number(e.id),
                 QStringLiteral("Evocação %1: \"%2...\"")
                     .arg(e.id)
                     .arg(TextRules::left_code_points(e.trecho_literal, 25)),
                 QStringLiteral("Evocação")}};
    throw AppError(
        QCoreApplication::translate("ExportService", "Campo desconhecido para a rede: %1")
            .arg(key));
}

// Nodes in order of first appearance, each with the label of its last appearance; edges in
// order of first appearance with their weights.
class GephiNetwork {
public:
    void add(const QList<NodeEntry>& a, const QList<NodeEntry>& b) {
        for (const NodeEntry& entry : a)
            record(entry);
        for (const NodeEntry& entry : b)
            record(entry);
        for (const NodeEntry& x : a) {
            for (const NodeEntry& y : b) {
                if (x.id == y.id)
                    continue;
                const bool ordered = TextRules::code_point_less(x.id, y.id);
                const QPair<QString, QString> key =
                    ordered ? qMakePair(x.id, y.id) : qMakePair(y.id, x.id);
                const auto found = edge_index_.constFind(key);
                if (found != edge_index_.constEnd()) {
                    ++edges_[found.value()].second;
                } else {
                    edge_index_.insert(key, static_cast<int>(edges_.size()));
                    edges_.append({key, 1});
                }
            }
        }
    }

    const QList<NodeEntry>& nodes() const { return nodes_; }
    const QList<QPair<QPair<QString, QString>, qint64>>& edges() const { return edges_; }

private:
    void record(const NodeEntry& entry) {
        const auto found = node_index_.constFind(entry.id);
        if (found != node_index_.constEnd()) {
            nodes_[found.value()] = entry;
            return;
        }
        node_index_.insert(entry.id, static_cast<int>(nodes_.size()));
        nodes_.append(entry);
    }

    QList<NodeEntry> nodes_;
    QHash<QString, int> node_index_;
    QList<QPair<QPair<QString, QString>, qint64>> edges_;
    QHash<QPair<QString, QString>, int> edge_index_;
};

// The evocations a recorte keeps; nullopt (every evocation, the unfiltered path) for none.
std::optional<QSet<qint64>> kept_ids(DbSession& session, const EvocationFilter& filter) {
    if (filter.is_empty())
        return std::nullopt;
    return FilterQuery::matching_ids(session, filter);
}

} // namespace

QString ExportService::export_evocations_to_csv(const QString& dest_filepath,
                                                const EvocationFilter& filter) {
    auto session = DatabaseManager::get_instance().get_session();
    const auto kept = kept_ids(*session, filter);
    CsvWriter writer(dest_filepath);
    writer.write_row(evocation_columns());
    EvocacaoRepository::for_each_table_row(*session, [&writer, &kept](const Statement& row) {
        if (kept && !kept->contains(row.int64(0)))
            return;
        writer.add_number(row.int64(0));
        for (int column = 1; column <= 6; ++column)
            writer.add_utf8(row.utf8(column));
        writer.add_number(row.int64(7));
        writer.add_number(row.int64(8));
        for (int column = 9; column <= 12; ++column)
            writer.add_utf8(row.utf8(column));
        for (int column = 13; column <= 14; ++column)
            writer.add_utf8(seconds_only(row.utf8(column)));
        writer.end_row();
    });
    writer.commit();
    return dest_filepath;
}

const QList<QPair<QString, QString>>& ExportService::gephi_fields() {
    static const QList<QPair<QString, QString>> fields = {
        {QStringLiteral("Categoria Discursiva"), QStringLiteral("categoria")},
        {QStringLiteral("Espacialidade Discursiva"), QStringLiteral("espacialidade")},
        {QStringLiteral("Sujeito Entrevistado"), QStringLiteral("sujeito")},
        {QStringLiteral("Entrevista"), QStringLiteral("entrevista")},
        {QStringLiteral("Elementos da Relação"), QStringLiteral("elementos")},
        {QStringLiteral("Sujeito da Relação"), QStringLiteral("sujeito_relacao")},
        {QStringLiteral("Período"), QStringLiteral("periodo")},
        {QStringLiteral("Evocação (Trecho)"), QStringLiteral("evocacao")},
    };
    return fields;
}

QPair<QString, QString> ExportService::export_gephi_network(const QString& nodes_filepath,
                                                            const QString& edges_filepath,
                                                            const QString& field_a,
                                                            const QString& field_b,
                                                            const EvocationFilter& filter) {
    auto session = DatabaseManager::get_instance().get_session();
    const auto kept = kept_ids(*session, filter);
    GephiNetwork network;
    EvocacaoRepository::for_each_export_row(*session, [&](const ExportRow& row) {
        if (kept && !kept->contains(row.evocacao.id))
            return;
        network.add(entries_of(row, field_a), entries_of(row, field_b));
    });

    // Both files are written whole before either replaces its earlier version.
    CsvWriter nodes(nodes_filepath);
    nodes.write_row({QStringLiteral("Id"), QStringLiteral("Label"), QStringLiteral("Type")});
    for (const NodeEntry& node : network.nodes())
        nodes.write_row({node.id, node.label, node.type});

    CsvWriter edges(edges_filepath);
    edges.write_row({QStringLiteral("Source"), QStringLiteral("Target"), QStringLiteral("Weight"),
                     QStringLiteral("Type")});
    for (const auto& [key, weight] : network.edges())
        edges.write_row(
            {key.first, key.second, QString::number(weight), QStringLiteral("Undirected")});
    CsvWriter::commit_all({&nodes, &edges});
    return {nodes_filepath, edges_filepath};
}
