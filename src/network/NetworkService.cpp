#include "network/NetworkService.h"

#include "database/DatabaseManager.h"
#include "database/EvocacaoRepository.h"

#include <QCoreApplication>
#include <QHash>

Network NetworkService::build_network() {
    auto session = DatabaseManager::get_instance().get_session();
    return network_of(EvocacaoRepository::count_by_pair(*session));
}

Network NetworkService::network_of(const QList<EvocacaoRepository::PairCount>& pairs) {
    // One row per (category, spatiality) pair in the order of its first evocation: adding the
    // pairs in that order adds nodes and edges exactly as walking the evocations by id would.
    Network network;
    QHash<QString, int> index_of;
    auto node_index = [&](const QString& id, const QString& label, const QString& type) {
        const auto found = index_of.constFind(id);
        if (found != index_of.constEnd())
            return found.value();
        network.nodes.append({id, label, type});
        index_of.insert(id, static_cast<int>(network.nodes.size() - 1));
        return static_cast<int>(network.nodes.size() - 1);
    };
    for (const auto& pair : pairs) {
        const int source = node_index(QStringLiteral("cat_%1").arg(pair.categoria_id),
                                      pair.categoria_nome, QStringLiteral("Categoria Discursiva"));
        const int target =
            node_index(QStringLiteral("esp_%1").arg(pair.espacialidade_id), pair.espacialidade_nome,
                       QStringLiteral("Espacialidade Discursiva"));
        network.edges.append({source, target, pair.count});
    }
    return network;
}

NetworkMetrics NetworkService::get_network_metrics() {
    return metrics_of(build_network());
}

NetworkMetrics NetworkService::metrics_of(const Network& network) {
    NetworkMetrics metrics;
    const qint64 n = network.nodes.size();
    if (n == 0)
        return metrics;
    const qint64 e = network.edges.size();
    metrics.nodes_count = n;
    metrics.edges_count = e;
    metrics.density =
        n > 1 ? 2.0 * static_cast<double>(e) / (static_cast<double>(n) * (n - 1)) : 0.0;
    metrics.avg_degree = 2.0 * static_cast<double>(e) / static_cast<double>(n);

    QList<qint64> weighted(n, 0);
    for (const NetworkEdge& edge : network.edges) {
        weighted[edge.source] += edge.weight;
        weighted[edge.target] += edge.weight;
    }
    int best = 0;
    for (int i = 1; i < n; ++i)
        if (weighted[i] > weighted[best]) // ties: the node added first wins
            best = i;
    metrics.most_connected_label = network.nodes[best].label;
    metrics.most_connected_weight = weighted[best];
    metrics.most_connected =
        QStringLiteral("%1 (peso total: %2)").arg(network.nodes[best].label).arg(weighted[best]);
    return metrics;
}

QString NetworkService::most_connected_shown(const NetworkMetrics& metrics) {
    if (metrics.nodes_count == 0)
        //: No node is the most connected: the network is empty
        return QCoreApplication::translate("NetworkService", "Nenhum");
    //: The most connected node of the network and the sum of its edges' weights
    return QCoreApplication::translate("NetworkService", "%1 (peso total: %2)")
        .arg(metrics.most_connected_label)
        .arg(metrics.most_connected_weight);
}
