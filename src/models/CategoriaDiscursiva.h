#pragma once

#include <QString>
#include <optional>

struct CategoriaDiscursiva {
    qint64 id = 0;
    QString nome;
    std::optional<QString> descricao;
    std::optional<QString> observacoes;

    bool operator==(const CategoriaDiscursiva&) const = default;
};
