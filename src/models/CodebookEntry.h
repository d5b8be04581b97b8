#pragma once

#include <QList>
#include <QString>
#include <optional>

// One code of the codebook: a category or a spatiality with its definition (descricao), its
// notes, its coding rule and its anchor examples (evocations chosen to show the code at work).
struct CodebookEntry {
    qint64 id = 0;
    QString nome;
    std::optional<QString> descricao;
    std::optional<QString> observacoes;
    std::optional<QString> regra;
    QList<qint64> exemplos; // evocation ids, in the order chosen
    int evocacoes = 0;      // how many evocations carry the code

    bool operator==(const CodebookEntry&) const = default;
};

// An anchor example as the codebook shows and prints it.
struct AnchorExample {
    qint64 evocacao_id = 0;
    qint64 entrevista_id = 0;
    QString trecho;
    QString entrevista;
    std::optional<QString> sujeito; // the subject's pseudonym
    int posicao_inicial = 0;
    int posicao_final = 0;
};
