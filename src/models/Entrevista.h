#pragma once

#include "models/Timestamp.h"

#include <QString>
#include <optional>

struct Entrevista {
    qint64 id = 0;
    QString titulo;
    QString nome_arquivo_original;
    QString caminho_relativo_arquivo;
    QString texto_extraido;
    std::optional<Timestamp> data_importacao;
    std::optional<qint64> sujeito_id;
};
