#include "database/ProjetoRepository.h"

#include "database/SqlValues.h"

using namespace SqlValues;

qint64 ProjetoRepository::insert(DbSession& session, Projeto& projeto) {
    projeto.data_criacao = Timestamp::now();
    return insert_keeping_date(session, projeto);
}

qint64 ProjetoRepository::insert_keeping_date(DbSession& session, Projeto& projeto) {
    session.run(QStringLiteral("INSERT INTO projeto (nome, descricao, data_criacao, "
                               "observacoes_metodologicas) VALUES (?, ?, ?, ?)"),
                {projeto.nome, to_sql(projeto.descricao), to_sql(projeto.data_criacao),
                 to_sql(projeto.observacoes_metodologicas)});
    projeto.id = session.last_insert_id();
    return projeto.id;
}

std::optional<Projeto> ProjetoRepository::first(DbSession& session) {
    Statement query = session.run(
        QStringLiteral("SELECT id, nome, descricao, data_criacao, observacoes_metodologicas "
                       "FROM projeto ORDER BY id LIMIT 1"));
    if (!query.next())
        return std::nullopt;
    Projeto projeto;
    projeto.id = query.int64(0);
    projeto.nome = query.text(1);
    projeto.descricao = opt_text(query, 2);
    projeto.data_criacao = opt_time(query, 3);
    projeto.observacoes_metodologicas = opt_text(query, 4);
    return projeto;
}
