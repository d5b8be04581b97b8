#pragma once

#include "database/DbSession.h"

#include <QStringList>
#include <optional>

// The values the coding dialog offers as suggestions, kept in memory for the open project:
// read in one scan, reused while the database is unchanged, extended in place when the
// program itself adds an evocation, and read again after any other change (an edit, a
// deletion, another process writing).
class SuggestionService {
public:
    struct Lists {
        QStringList categorias;       // every category name, code-point order
        QStringList espacialidades;   // every spatiality name, code-point order
        QStringList elementos;        // distinct trimmed pieces of the elements, code-point order
        QStringList sujeitos_relacao; // distinct non-empty values, code-point order
        QStringList periodos;
    };

    static const Lists& lists(DbSession& session);

    // Adds the values of an evocation just added and committed through session.
    static void note_added(DbSession& session, qint64 evocacao_id);

    // Elements are stored as comma-separated text: each trimmed piece is one suggestion.
    static QStringList element_pieces(const QString& stored);
};
