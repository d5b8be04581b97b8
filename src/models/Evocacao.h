#pragma once

#include "models/Timestamp.h"

#include <QString>
#include <optional>

struct Evocacao {
    qint64 id = 0;
    qint64 entrevista_id = 0;
    std::optional<qint64> sujeito_id;
    qint64 categoria_id = 0;
    qint64 espacialidade_id = 0;
    QString trecho_literal;
    qint64 posicao_inicial = 0;
    qint64 posicao_final = 0;
    std::optional<QString> elementos;
    std::optional<QString> sujeito_relacao;
    std::optional<QString> periodo;
    std::optional<QString> observacoes_analiticas;
    std::optional<Timestamp> data_criacao;
    std::optional<Timestamp> data_edicao;

    bool operator==(const Evocacao&) const = default;
};
