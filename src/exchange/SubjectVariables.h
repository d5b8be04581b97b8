#pragma once

#include "models/Sujeito.h"

#include <QList>
#include <QString>

// The subject register's fields as variables of the exchange file: the names the export
// writes and the import reads back, each a text or an integer field.
namespace SubjectVariables {

struct Field {
    QString name;
    std::optional<QString> Sujeito::*text = nullptr;
    std::optional<qint64> Sujeito::*number = nullptr;
};

// Text fields first, then integer fields, in the order the export writes them.
const QList<Field>& fields();

// The field a variable of another file stands for: its name compared with the fields' names
// with accents, case, spaces and punctuation ignored ("raca/cor" is "Raça / Cor").
const Field* find(const QString& variable_name);

} // namespace SubjectVariables
