/*
 * Builds the codebook as a sequence of report blocks: a title with the project's name, the
 * generation date in the default locale's long format, then one section per domain, categories
 * before spatialities. add_domain reads each domain's codes through CodebookService and writes a
 * table of names and counts, then a subsection per code with its guide texts and anchor examples.
 * write only renders what document builds, passing the path and a fixed title to the report
 * writer.
 */
#include "codebook/CodebookDocument.h"

#include "codebook/CodebookService.h"

#include <QDate>
#include <QLocale>

namespace {

void add_domain(ReportDocument& doc, DbSession& session, CodeDomain domain, const QString& heading,
                const QString& code_column) {
    const QList<CodebookEntry> codes = CodebookService::entries(session, domain);
    doc.add(ReportDocument::Kind::Heading, heading);
    // An empty domain still gets its heading, followed by one paragraph in place of the table and
    // subsections.
    if (codes.isEmpty()) {
        doc.add(ReportDocument::Kind::Paragraph, CodebookDocument::tr("Nenhum código."));
        return;
    }
    const QLocale locale;
    // The first row is the header; each code adds a row whose count is formatted by the default
    // locale, so thousands may be grouped.
    QList<QStringList> table{{code_column, CodebookDocument::tr("Evocações")}};
    for (const CodebookEntry& code : codes)
        table << QStringList{code.nome, locale.toString(code.evocacoes)};
    doc.add_table(table);
    for (const CodebookEntry& code : codes) {
        //: A code's heading in the codebook: its name and how many evocations carry it.
        doc.add(ReportDocument::Kind::Subheading,
                CodebookDocument::tr("%1 (%Ln evocações)", nullptr, code.evocacoes).arg(code.nome));
        // A definition line always appears, with a placeholder when there is none; rule and notes
        // below appear only when present.
        doc.add(ReportDocument::Kind::Paragraph,
                CodebookDocument::tr("Definição: %1")
                    .arg(code.descricao.value_or(CodebookDocument::tr("(sem definição)"))));
        if (code.regra)
            doc.add(ReportDocument::Kind::Paragraph,
                    CodebookDocument::tr("Regra de codificação: %1").arg(*code.regra));
        if (code.observacoes)
            doc.add(ReportDocument::Kind::Paragraph,
                    CodebookDocument::tr("Observações: %1").arg(*code.observacoes));
        // Anchors are fetched code by code; an example without a subject gets the shorter note.
        for (const AnchorExample& example : CodebookService::anchors(session, code)) {
            doc.add(ReportDocument::Kind::Quote, QStringLiteral("“%1”").arg(example.trecho));
            doc.add(ReportDocument::Kind::Note,
                    example.sujeito
                        //: Under an anchor example: the interview and the subject's pseudonym.
                        ? CodebookDocument::tr("Exemplo âncora — %1, sujeito %2")
                              .arg(example.entrevista, *example.sujeito)
                        : CodebookDocument::tr("Exemplo âncora — %1").arg(example.entrevista));
        }
    }
}

} // namespace

ReportDocument CodebookDocument::document(DbSession& session, const QString& project_name) {
    ReportDocument doc;
    doc.add(ReportDocument::Kind::Title, tr("Livro de Códigos — %1").arg(project_name));
    doc.add(ReportDocument::Kind::Paragraph,
            tr("Gerado em %1.").arg(QLocale().toString(QDate::currentDate(), QLocale::LongFormat)));
    add_domain(doc, session, CodeDomain::Categoria, tr("Categorias Discursivas"), tr("Categoria"));
    add_domain(doc, session, CodeDomain::Espacialidade, tr("Espacialidades Discursivas"),
               tr("Espacialidade"));
    return doc;
}

void CodebookDocument::write(DbSession& session, const QString& project_name, const QString& path) {
    document(session, project_name).write(path, tr("Livro de Códigos"));
}
