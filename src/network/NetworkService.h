#pragma once

#include "database/EvocacaoRepository.h"

#include <QList>
#include <QString>

// The bipartite network of categories and spatialities joined by the evocations carrying both.
struct NetworkNode {
    QString id; // "cat_{id}" or "esp_{id}"
    QString label;
    QString type; // "Categoria Discursiva" or "Espacialidade Discursiva"
};

struct NetworkEdge {
    int source = 0; // index into Network::nodes
    int target = 0;
    qint64 weight = 0;
    QString type = QStringLiteral("Undirected");
};

struct Network {
    QList<NetworkNode> nodes; // in the order they were added
    QList<NetworkEdge> edges;
};

struct NetworkMetrics {
    qint64 nodes_count = 0;
    qint64 edges_count = 0;
    double density = 0.0;
    double avg_degree = 0.0;
    // As the metrics file writes it ("Nenhum", "{label} (peso total: {weight})"), whatever the
    // language; most_connected_shown says it to a reader.
    QString most_connected = QStringLiteral("Nenhum");
    QString most_connected_label; // empty when the network has no node
    qint64 most_connected_weight = 0;
};

class NetworkService {
public:
    static Network build_network();
    static NetworkMetrics get_network_metrics();

    // From pair counts already read, in the order of each pair's first evocation.
    static Network network_of(const QList<EvocacaoRepository::PairCount>& pairs);
    static NetworkMetrics metrics_of(const Network& network);
    // The most connected node in the chosen language, for the window.
    static QString most_connected_shown(const NetworkMetrics& metrics);
};
