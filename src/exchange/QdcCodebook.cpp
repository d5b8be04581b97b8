#include "exchange/QdcCodebook.h"

#include "coding/CodingService.h"
#include "common/AppError.h"
#include "common/SafeFile.h"
#include "database/CodebookRepository.h"
#include "database/NameRepository.h"
#include "database/ProjetoRepository.h"
#include "exchange/CodeBookXml.h"
#include "exchange/CodeMapping.h"
#include "formats/XmlOut.h"
#include "theme/Themes.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

const QString& group_name(CodeDomain domain) {
    const auto& groups = CodeMapping::export_groups();
    return groups[domain == CodeDomain::Categoria ? 0 : 1].first;
}

// The name as the project stores it: the writer tells apart names that differ only in case by
// the group's name after them ("Medo (Categorias Discursivas)", "... 2)"), which goes again.
QString stored_name(const QString& written, std::optional<CodeDomain> domain) {
    QString name = written.trimmed();
    if (!domain)
        return name;
    const QRegularExpression suffix(
        QStringLiteral(" \\(%1( \\d+)?\\)$").arg(QRegularExpression::escape(group_name(*domain))));
    return name.remove(suffix);
}

bool is_automatic(const std::optional<QString>& description) {
    return !description || description->trimmed().isEmpty() ||
           *description == CodingService::auto_description();
}

qint64 find_or_create(DbSession& db, CodeDomain domain, const QString& name,
                      const QString& description, bool& created) {
    auto make = [&](auto entity, auto find, auto insert) {
        if (const auto found = find(db, name))
            return found->id;
        entity.nome = name;
        if (!description.trimmed().isEmpty())
            entity.descricao = description;
        created = true;
        return insert(db, entity);
    };
    if (domain == CodeDomain::Categoria)
        return make(CategoriaDiscursiva{}, &CategoriaRepository::find_nocase,
                    &CategoriaRepository::insert);
    return make(EspacialidadeDiscursiva{}, &EspacialidadeRepository::find_nocase,
                &EspacialidadeRepository::insert);
}

} // namespace

int QdcCodebook::write(DbSession& session, const QString& path) {
    const auto projeto = ProjetoRepository::first(session);
    if (!projeto)
        throw AppError(tr("o projeto não tem registro de projeto."));
    const CodeColours& colours = Themes::find(QStringLiteral("light")).codes;
    QList<CodeBookXml::CodeGroup> groups;
    for (const CodeDomain domain : {CodeDomain::Categoria, CodeDomain::Espacialidade}) {
        CodeBookXml::CodeGroup group;
        group.name = group_name(domain);
        group.color = domain == CodeDomain::Categoria ? colours.categorias : colours.espacialidades;
        for (const CodebookEntry& code : CodebookRepository::entries(session, domain)) {
            group.values << code.nome;
            if (!is_automatic(code.descricao))
                group.definitions.insert(code.nome, *code.descricao);
        }
        groups << group;
    }
    StableGuids ids(CodeBookXml::name_space_of(*projeto));
    SafeFile file(path);
    file.open_for_writing();
    int codes = 0;
    try {
        XmlOut xml(
            [&file](std::string_view piece) {
                if (file.write(piece.data(), qint64(piece.size())) != qint64(piece.size()))
                    file.abandon(tr("falha ao gravar o livro de códigos."));
            },
            64 * 1024);
        codes = CodeBookXml::write(
            xml, ids, groups,
            {"urn:QDA-XML:codebook:1.0",
             QStringLiteral("Corvelo %1").arg(QCoreApplication::applicationVersion())});
        xml.finish();
        file.commit();
    } catch (...) {
        file.cancel();
        throw;
    }
    return codes;
}

QList<QdcCodebook::Code> QdcCodebook::read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(tr("não foi possível abrir %1: %2").arg(path, file.errorString()));
    if (file.size() > max_file_bytes)
        throw AppError(tr("o livro de códigos tem mais de %1 MB e não foi lido.")
                           .arg(max_file_bytes / (1024 * 1024)));
    QXmlStreamReader xml(&file);
    QList<Code> codes;
    // For each open Code: the domain its children take, and the code being read (or none).
    struct Open {
        std::optional<CodeDomain> domain;
        qsizetype code = -1;
    };
    QList<Open> open;
    bool in_codebook = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QStringView name = xml.name();
            if (name == QLatin1String("CodeBook") || name == QLatin1String("Project")) {
                in_codebook = true;
            } else if (name == QLatin1String("Code")) {
                if (open.size() > 64)
                    throw AppError(tr("o livro de códigos aninha códigos demais."));
                const auto attributes = xml.attributes();
                const QString code_name = attributes.value(QLatin1String("name")).toString();
                const bool codable =
                    attributes.value(QLatin1String("isCodable")) != QLatin1String("false");
                Open here{open.isEmpty() ? std::nullopt : open.last().domain, -1};
                if (open.isEmpty()) {
                    for (const CodeDomain d : {CodeDomain::Categoria, CodeDomain::Espacialidade})
                        if (!codable && code_name == group_name(d))
                            here.domain = d;
                }
                if (codable && !code_name.trimmed().isEmpty()) {
                    codes << Code{stored_name(code_name, here.domain), QString(), here.domain};
                    here.code = codes.size() - 1;
                }
                open << here;
            } else if (name == QLatin1String("Description") && !open.isEmpty() &&
                       open.last().code >= 0) {
                codes[open.last().code].description =
                    xml.readElementText(QXmlStreamReader::IncludeChildElements);
            } else if (name == QLatin1String("Sources") || name == QLatin1String("Cases")) {
                xml.skipCurrentElement(); // a project's other parts: not the codebook's
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("Code") && !open.isEmpty()) {
            open.removeLast();
        }
    }
    if (xml.hasError())
        throw AppError(tr("o livro de códigos não é um XML válido (linha %1): %2")
                           .arg(xml.lineNumber())
                           .arg(xml.errorString()));
    if (!in_codebook)
        throw AppError(tr("o arquivo não é um livro de códigos REFI-QDA (.qdc)."));
    return codes;
}

QdcCodebook::Imported QdcCodebook::import(DbSession& session, const QString& path,
                                          CodeDomain other_codes) {
    const QList<Code> codes = read(path);
    Imported imported;
    session.commit_work([&](DbSession& db) {
        if (!db.in_transaction())
            db.begin(DbSession::Begin::Writing);
        for (const Code& code : codes) {
            const CodeDomain domain = code.domain.value_or(other_codes);
            bool created = false;
            const qint64 id = find_or_create(db, domain, code.name, code.description, created);
            if (created) {
                ++imported.added;
                continue;
            }
            if (code.description.trimmed().isEmpty())
                continue;
            auto entry = CodebookRepository::entry(db, domain, id);
            if (!entry)
                continue;
            if (is_automatic(entry->descricao)) {
                entry->descricao = code.description;
                CodebookRepository::set_guide(db, domain, *entry);
                ++imported.completed;
            } else if (entry->descricao->trimmed() != code.description.trimmed()) {
                imported.differing << entry->nome;
            }
        }
    });
    return imported;
}

QString QdcCodebook::summary(const Imported& imported) {
    QString text = tr("%1 códigos novos, %2 definições completadas.")
                       .arg(imported.added)
                       .arg(imported.completed);
    if (!imported.differing.isEmpty())
        //: %1 lists the codes whose definition in the file differs from the project's.
        text += QLatin1Char(' ') + tr("Definições diferentes mantidas como estavam: %1.")
                                       .arg(imported.differing.join(QStringLiteral(", ")));
    return text;
}
