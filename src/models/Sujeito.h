#pragma once

#include <QString>
#include <optional>

struct Sujeito {
    qint64 id = 0;
    QString codigo_pseudonimo;
    std::optional<QString> nome_opcional;
    std::optional<qint64> idade;
    std::optional<QString> genero;
    std::optional<QString> sexualidade;
    std::optional<QString> raca_cor;
    std::optional<QString> estado_civil;
    std::optional<QString> escolaridade;
    std::optional<QString> renda;
    std::optional<qint64> filhos;
    std::optional<QString> municipio;
    std::optional<QString> bairro;
    std::optional<QString> vila;
    std::optional<QString> rua;
    std::optional<QString> numero;
    std::optional<QString> autor;
    std::optional<qint64> idade_autor;
    std::optional<QString> bairro_autor;
    std::optional<QString> reincidencia_autor;
    std::optional<QString> reincidencia_vitima;
    std::optional<QString> registro;
    std::optional<qint64> ano;
    std::optional<QString> sexo_autor;
    std::optional<QString> escolaridade_autor;

    bool operator==(const Sujeito&) const = default;
};
