#pragma once

#include <QString>
#include <optional>

struct EspacialidadeDiscursiva {
    qint64 id = 0;
    QString nome;
    std::optional<QString> descricao;
    std::optional<QString> observacoes;

    bool operator==(const EspacialidadeDiscursiva&) const = default;
};
