#include "subjects/SubjectService.h"

#include "common/AppError.h"
#include "database/SujeitoRepository.h"

#include <QCoreApplication>

SubjectService::Saved SubjectService::save(DbSession& session, std::optional<qint64> id,
                                           const QString& codigo,
                                           const std::function<void(Sujeito&)>& fill) {
    Saved saved;
    session.commit_work([&](DbSession& db) {
        Sujeito row;
        if (!id) {
            if (SujeitoRepository::find_by_code(db, codigo)) {
                saved.code_taken = true;
                return;
            }
        } else {
            const auto stored = SujeitoRepository::find(db, *id);
            if (!stored)
                throw AppError(QCoreApplication::translate(
                    "SubjectService", "o sujeito não existe mais no projeto."));
            row = *stored;
            if (stored->codigo_pseudonimo != codigo &&
                SujeitoRepository::find_by_code(db, codigo)) {
                saved.code_taken = true;
                return;
            }
        }
        fill(row);
        row.codigo_pseudonimo = codigo; // the code looked up is the code saved
        if (id)
            SujeitoRepository::update(db, row);
        else
            SujeitoRepository::insert(db, row);
        saved.id = row.id;
    });
    return saved;
}

bool SubjectService::remove(DbSession& session, qint64 id) {
    bool removed = false;
    session.commit_work([&](DbSession& db) {
        if (SujeitoRepository::find(db, id)) {
            SujeitoRepository::remove(db, id);
            removed = true;
        }
    });
    return removed;
}
