#pragma once

#include "models/Timestamp.h"

#include <QString>
#include <optional>

struct Projeto {
    qint64 id = 0;
    QString nome;
    std::optional<QString> descricao;
    std::optional<Timestamp> data_criacao;
    std::optional<QString> observacoes_metodologicas;
};
