#pragma once

#include "exchange/CodeMapping.h"
#include "exchange/QdeProject.h"
#include "models/Timestamp.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <optional>

// The evocations the text selections of an exchange file give under a mapping. Corvelo writes
// a selection per evocation (several on a span that has several); other programs often write
// one per code, so in their files the selections of one source with the same span are one
// selection with all their codings and notes. Which it is, is told by the file's origin, not
// by its codes: a file another program wrote from Corvelo's keeps Corvelo's code groups. Each
// pair of a category and a spatiality among a selection's codes is one evocation. Pure: no
// file, no database.
namespace SelectionPlan {

struct Evocation {
    int source = 0;            // index in Project::sources
    qint64 start = 0, end = 0; // UTF-16 positions in the source's text
    QString categoria, espacialidade;
    std::optional<QString> elementos, sujeito_relacao, periodo, notas;
    std::optional<Timestamp> created, edited;
    QUuid coder;      // the creating user, or null
    int subject = -1; // index in Project::cases, from its SelectionRefs
};

// What the plan of a file says besides its evocations.
struct Totals {
    // Every category and spatiality of the mapping, in the code tree's order, each once (the
    // value of a missing half last, once a selection uses it).
    QStringList categorias, espacialidades;
    qint64 joined = 0;          // selections joined to another of the same span
    qint64 extra_pairs = 0;     // evocations beyond the first of a selection with more codes
    qint64 without_pair = 0;    // no category and no spatiality: left out
    qint64 incomplete = 0;      // one of the two, completed with the missing value
    qint64 incomplete_left = 0; // one of the two, left out (no missing value)
    qint64 empty = 0;           // nothing but white space between start and end: left out
    qint64 without_created = 0; // evocations with no creation time in the file
    qint64 without_edited = 0;  // evocations with a creation time but no edit time
};

// The evocations of a file a source at a time, so that a large file's plan never has to be
// held whole: the totals grow as the sources are planned.
class Planner {
public:
    Planner(const Qde::Project& project, const CodeMapping& mapping);

    // The evocations of the source of that index, whose text is given. Throws AppError for a
    // selection whose positions fall outside it.
    QList<Evocation> source(int index, const QString& text);
    const Totals& totals() const { return totals_; }

private:
    QUuid user(int index) const; // a creating user's GUID, null for none

    const Qde::Project& project_;
    const CodeMapping& mapping_;
    QList<CodeMapping::Role> role_of_code_;
    QStringList value_of_code_;
    Totals totals_;
};

} // namespace SelectionPlan

Q_DECLARE_TYPEINFO(SelectionPlan::Evocation, Q_RELOCATABLE_TYPE);
