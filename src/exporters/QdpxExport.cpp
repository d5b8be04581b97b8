#include "exporters/QdpxExport.h"

#include "charts/ChartPalette.h"
#include "coding/SuggestionService.h"
#include "common/AppError.h"
#include "common/SafeFile.h"
#include "database/DatabaseManager.h"
#include "database/EntrevistaRepository.h"
#include "database/EvocacaoRepository.h"
#include "database/NameRepository.h"
#include "database/ProjetoRepository.h"
#include "database/SujeitoRepository.h"
#include "text/TextRules.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTimeZone>
#include <QUuid>
#include <QXmlStreamWriter>
#include <cstdio>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <vector>

namespace {

const QString qda_namespace = QStringLiteral("urn:QDA-XML:project:1.0");

// XML 1.0 has no place for most control characters, lone surrogates, U+FFFE and U+FFFF:
// each becomes U+FFFD in the XML. (The texts under Sources/ keep every character.)
QString xml_safe(const QString& text) {
    QString out = text;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const char16_t c = out[i].unicode();
        const bool control = c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r';
        const bool lone_high =
            QChar::isHighSurrogate(c) && (i + 1 >= out.size() || !out[i + 1].isLowSurrogate());
        const bool lone_low = QChar::isLowSurrogate(c) && (i == 0 || !out[i - 1].isHighSurrogate());
        if (control || lone_high || lone_low || c == 0xFFFE || c == 0xFFFF)
            out[i] = QChar(0xFFFD);
    }
    return out;
}

// Stored times are local and zone-less; the format wants UTC.
QString utc(const std::optional<Timestamp>& stamp) {
    if (!stamp)
        return {};
    // The zone's rules read once: a local-time conversion per value would consult the
    // system's zone file every time.
    static const QTimeZone zone = QTimeZone::systemTimeZone();
    QDateTime local(stamp->date(), stamp->time(), zone);
    if (!local.isValid()) // a time in a daylight-saving gap: taken as written
        local = QDateTime(stamp->date(), stamp->time(), Qt::UTC);
    const QDateTime u = local.toUTC();
    char text[32];
    const int n = std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ",
                                u.date().year(), u.date().month(), u.date().day(), u.time().hour(),
                                u.time().minute(), u.time().second());
    return QString::fromLatin1(text, n);
}

// Code-point offsets of every UTF-16 offset of a text (identity when it has no surrogates).
std::vector<qint64> code_point_offsets(const QString& text) {
    std::vector<qint64> offsets(size_t(text.size()) + 1);
    qint64 points = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        offsets[size_t(i)] = points;
        if (i < text.size() &&
            !(text[i].isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate()))
            ++points;
    }
    return offsets;
}

class Writer {
public:
    explicit Writer(const Projeto& projeto)
        : namespace_(QUuid::createUuidV5(
              QUuid(QStringLiteral("6ba7b811-9dad-11d1-80b4-00c04fd430c8")),
              QStringLiteral("corvelo:%1|%2|%3")
                  .arg(projeto.id)
                  .arg(projeto.nome,
                       projeto.data_criacao ? projeto.data_criacao->to_text() : QString()))) {}

    // The same row gets the same GUID in every export of the same project.
    QString guid(const QString& kind, const QString& key) const {
        return QUuid::createUuidV5(namespace_, kind + QLatin1Char('/') + key)
            .toString(QUuid::WithoutBraces);
    }

private:
    QUuid namespace_;
};

struct CodeGroup {
    QString name;
    QString color;
    QStringList values; // code names as stored, in code-point order
    QHash<QString, QString> guid_of;
};

} // namespace

QString QdpxExport::file_name_for(const QString& project_name) {
    QString name = project_name;
    name.remove(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f]")));
    if (name.trimmed().isEmpty())
        name = QStringLiteral("projeto");
    return name + QStringLiteral(".qdpx");
}

QdpxExport::Counts QdpxExport::export_project(const QString& path) {
    auto session = DatabaseManager::get_instance().get_session();
    const auto projeto = ProjetoRepository::first(*session);
    if (!projeto)
        throw AppError(QStringLiteral("o projeto não tem registro de projeto."));
    const Writer ids(*projeto);
    const QString user = ids.guid(QStringLiteral("usuario"), QStringLiteral("1"));
    Counts counts;

    // Evocations by interview, in list order.
    QHash<qint64, QList<Evocacao>> by_interview;
    QHash<qint64, QPair<QString, QString>> names_of; // evocation -> (category, spatiality)
    QSet<QString> elements, relations, periods;
    std::optional<Timestamp> newest = projeto->data_criacao;
    EvocacaoRepository::for_each_export_row(*session, [&](const EvocacaoRepository::ExportRow& r) {
        const Evocacao& e = r.evocacao;
        by_interview[e.entrevista_id].append(e);
        names_of.insert(e.id, {r.categoria_nome, r.espacialidade_nome});
        if (e.elementos)
            for (const QString& piece : SuggestionService::element_pieces(*e.elementos))
                elements.insert(piece);
        if (e.sujeito_relacao && !TextRules::trimmed(*e.sujeito_relacao).isEmpty())
            relations.insert(TextRules::trimmed(*e.sujeito_relacao));
        if (e.periodo && !TextRules::trimmed(*e.periodo).isEmpty())
            periods.insert(TextRules::trimmed(*e.periodo));
        if (e.data_edicao && (!newest || newest->to_text() < e.data_edicao->to_text()))
            newest = e.data_edicao;
    });
    auto sorted = [](const QSet<QString>& set) {
        QStringList list(set.begin(), set.end());
        std::sort(list.begin(), list.end(), TextRules::code_point_less);
        return list;
    };

    // The code book: five groups; names unique across the whole book, whatever the case.
    const ChartPalette palette = ChartPalette::for_theme(QStringLiteral("light"));
    QList<CodeGroup> groups = {
        {QStringLiteral("Categorias Discursivas"),
         palette.primary,
         CategoriaRepository::all_names(*session),
         {}},
        {QStringLiteral("Espacialidades Discursivas"),
         palette.secondary,
         EspacialidadeRepository::all_names(*session),
         {}},
        {QStringLiteral("Elementos"), QStringLiteral("#40a02b"), sorted(elements), {}},
        {QStringLiteral("Sujeitos da Relação"), QStringLiteral("#df8e1d"), sorted(relations), {}},
        {QStringLiteral("Períodos"), QStringLiteral("#179287"), sorted(periods), {}},
    };
    QHash<QString, int> uses; // folded name -> how many codes bear it
    for (const CodeGroup& g : groups) {
        uses[g.name.toCaseFolded()] += 1;
        for (const QString& v : g.values)
            uses[v.toCaseFolded()] += 1;
    }
    // A repeated name takes its group's name; one still repeated (values differing only in
    // case within a group) takes a number as well.
    QSet<QString> taken;
    for (const CodeGroup& g : groups)
        taken.insert(g.name.toCaseFolded());
    auto unique_name = [&](const CodeGroup& g, const QString& value) {
        QString name = uses.value(value.toCaseFolded()) > 1
                           ? QStringLiteral("%1 (%2)").arg(value, g.name)
                           : value;
        for (int n = 2; taken.contains(name.toCaseFolded()); ++n)
            name = QStringLiteral("%1 (%2 %3)").arg(value, g.name).arg(n);
        taken.insert(name.toCaseFolded());
        return name;
    };

    QByteArray qde;
    QXmlStreamWriter xml(&qde);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDefaultNamespace(qda_namespace);
    xml.writeStartElement(qda_namespace, QStringLiteral("Project"));
    xml.writeAttribute(QStringLiteral("name"), xml_safe(projeto->nome));
    xml.writeAttribute(QStringLiteral("origin"), QStringLiteral("Corvelo " CORVELO_VERSION));
    xml.writeAttribute(QStringLiteral("creatingUserGUID"), user);
    if (projeto->data_criacao)
        xml.writeAttribute(QStringLiteral("creationDateTime"), utc(projeto->data_criacao));
    xml.writeAttribute(QStringLiteral("modifyingUserGUID"), user);
    if (newest)
        xml.writeAttribute(QStringLiteral("modifiedDateTime"), utc(newest));

    xml.writeStartElement(QStringLiteral("Users"));
    xml.writeEmptyElement(QStringLiteral("User"));
    xml.writeAttribute(QStringLiteral("guid"), user);
    xml.writeAttribute(QStringLiteral("name"), QStringLiteral("Corvelo"));
    xml.writeEndElement();

    xml.writeStartElement(QStringLiteral("CodeBook"));
    xml.writeStartElement(QStringLiteral("Codes"));
    for (CodeGroup& g : groups) {
        xml.writeStartElement(QStringLiteral("Code"));
        xml.writeAttribute(QStringLiteral("guid"), ids.guid(QStringLiteral("grupo"), g.name));
        xml.writeAttribute(QStringLiteral("name"), g.name);
        xml.writeAttribute(QStringLiteral("isCodable"), QStringLiteral("false"));
        xml.writeAttribute(QStringLiteral("color"), g.color);
        for (const QString& value : g.values) {
            const QString code = ids.guid(g.name, value);
            g.guid_of.insert(value, code);
            const QString name = unique_name(g, value);
            xml.writeEmptyElement(QStringLiteral("Code"));
            xml.writeAttribute(QStringLiteral("guid"), code);
            xml.writeAttribute(QStringLiteral("name"), xml_safe(name));
            xml.writeAttribute(QStringLiteral("isCodable"), QStringLiteral("true"));
            xml.writeAttribute(QStringLiteral("color"), g.color);
            ++counts.codes;
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();

    // Subjects: their attributes as typed variables, each subject a case.
    const QList<Sujeito> sujeitos = SujeitoRepository::all_by_code(*session);
    using TextField = std::optional<QString> Sujeito::*;
    using IntField = std::optional<qint64> Sujeito::*;
    const QList<QPair<QString, TextField>> text_fields = {
        {QStringLiteral("Nome"), &Sujeito::nome_opcional},
        {QStringLiteral("Gênero"), &Sujeito::genero},
        {QStringLiteral("Sexualidade"), &Sujeito::sexualidade},
        {QStringLiteral("Raça / Cor"), &Sujeito::raca_cor},
        {QStringLiteral("Estado Civil"), &Sujeito::estado_civil},
        {QStringLiteral("Escolaridade"), &Sujeito::escolaridade},
        {QStringLiteral("Renda Mensal"), &Sujeito::renda},
        {QStringLiteral("Município"), &Sujeito::municipio},
        {QStringLiteral("Bairro"), &Sujeito::bairro},
        {QStringLiteral("Vila"), &Sujeito::vila},
        {QStringLiteral("Rua"), &Sujeito::rua},
        {QStringLiteral("Número"), &Sujeito::numero},
        {QStringLiteral("Autor"), &Sujeito::autor},
        {QStringLiteral("Bairro do Autor"), &Sujeito::bairro_autor},
        {QStringLiteral("Reincidência do Autor"), &Sujeito::reincidencia_autor},
        {QStringLiteral("Reincidência da Vítima"), &Sujeito::reincidencia_vitima},
        {QStringLiteral("Registro"), &Sujeito::registro},
        {QStringLiteral("Sexo do Autor"), &Sujeito::sexo_autor},
        {QStringLiteral("Escolaridade do Autor"), &Sujeito::escolaridade_autor}};
    const QList<QPair<QString, IntField>> int_fields = {
        {QStringLiteral("Idade"), &Sujeito::idade},
        {QStringLiteral("Número de Filhos"), &Sujeito::filhos},
        {QStringLiteral("Idade do Autor"), &Sujeito::idade_autor},
        {QStringLiteral("Ano"), &Sujeito::ano}};
    const QList<EntrevistaRepository::ListEntry> entries =
        EntrevistaRepository::list_by_title(*session);
    QList<Entrevista> interviews;
    for (const auto& entry : entries)
        if (const auto e = EntrevistaRepository::find(*session, entry.id))
            interviews << *e;

    if (!sujeitos.isEmpty()) {
        xml.writeStartElement(QStringLiteral("Variables"));
        auto variable = [&](const QString& name, const char* type) {
            xml.writeEmptyElement(QStringLiteral("Variable"));
            xml.writeAttribute(QStringLiteral("guid"), ids.guid(QStringLiteral("variavel"), name));
            xml.writeAttribute(QStringLiteral("name"), name);
            xml.writeAttribute(QStringLiteral("typeOfVariable"), QString::fromLatin1(type));
        };
        for (const auto& [name, field] : text_fields)
            variable(name, "Text");
        for (const auto& [name, field] : int_fields)
            variable(name, "Integer");
        xml.writeEndElement();

        xml.writeStartElement(QStringLiteral("Cases"));
        for (const Sujeito& s : sujeitos) {
            xml.writeStartElement(QStringLiteral("Case"));
            xml.writeAttribute(QStringLiteral("guid"),
                               ids.guid(QStringLiteral("sujeito"), QString::number(s.id)));
            xml.writeAttribute(QStringLiteral("name"), xml_safe(s.codigo_pseudonimo));
            auto value = [&](const QString& name, const char* element, const QString& text) {
                xml.writeStartElement(QStringLiteral("VariableValue"));
                xml.writeEmptyElement(QStringLiteral("VariableRef"));
                xml.writeAttribute(QStringLiteral("targetGUID"),
                                   ids.guid(QStringLiteral("variavel"), name));
                xml.writeTextElement(QString::fromLatin1(element), text);
                xml.writeEndElement();
            };
            for (const auto& [name, field] : text_fields)
                if ((s.*field) && !(s.*field)->isEmpty())
                    value(name, "TextValue", xml_safe(*(s.*field)));
            for (const auto& [name, field] : int_fields)
                if (s.*field)
                    value(name, "IntegerValue", QString::number(*(s.*field)));
            for (const Entrevista& e : interviews)
                if (e.sujeito_id == s.id) {
                    xml.writeEmptyElement(QStringLiteral("SourceRef"));
                    xml.writeAttribute(
                        QStringLiteral("targetGUID"),
                        ids.guid(QStringLiteral("entrevista"), QString::number(e.id)));
                }
            xml.writeEndElement();
            ++counts.cases;
        }
        xml.writeEndElement();
    }

    // Sources: one text per interview, a selection per evocation with its codes and notes.
    struct NoteText {
        QString guid, name, text, created;
    };
    QList<NoteText> notes;
    QList<QPair<QString, QByteArray>> texts; // file name in the archive, UTF-8 bytes
    if (!interviews.isEmpty())
        xml.writeStartElement(QStringLiteral("Sources"));
    for (const Entrevista& e : interviews) {
        const QString source = ids.guid(QStringLiteral("entrevista"), QString::number(e.id));
        QString text = e.texto_extraido;
        text.replace(QLatin1Char('\r'), QLatin1Char('\n')); // LF only, positions kept
        texts.append({QStringLiteral("Sources/%1.txt").arg(source), text.toUtf8()});
        xml.writeStartElement(QStringLiteral("TextSource"));
        xml.writeAttribute(QStringLiteral("guid"), source);
        xml.writeAttribute(QStringLiteral("name"), xml_safe(e.titulo));
        xml.writeAttribute(QStringLiteral("plainTextPath"),
                           QStringLiteral("internal://%1.txt").arg(source));
        xml.writeAttribute(QStringLiteral("creatingUser"), user);
        if (e.data_importacao)
            xml.writeAttribute(QStringLiteral("creationDateTime"), utc(e.data_importacao));
        const std::vector<qint64> points = code_point_offsets(text);
        auto point = [&](qint64 utf16) {
            return points[size_t(std::clamp<qint64>(utf16, 0, text.size()))];
        };
        QList<Evocacao> rows = by_interview.value(e.id);
        std::sort(rows.begin(), rows.end(), [](const Evocacao& a, const Evocacao& b) {
            return a.posicao_inicial != b.posicao_inicial ? a.posicao_inicial < b.posicao_inicial
                                                          : a.id < b.id;
        });
        for (const Evocacao& ev : rows) {
            const QString selection = ids.guid(QStringLiteral("evocacao"), QString::number(ev.id));
            const QString created = utc(ev.data_criacao);
            const QString edited = utc(ev.data_edicao);
            xml.writeStartElement(QStringLiteral("PlainTextSelection"));
            xml.writeAttribute(QStringLiteral("guid"), selection);
            xml.writeAttribute(QStringLiteral("name"),
                               xml_safe(TextRules::left_code_points(ev.trecho_literal, 60)));
            xml.writeAttribute(QStringLiteral("startPosition"),
                               QString::number(point(ev.posicao_inicial)));
            xml.writeAttribute(QStringLiteral("endPosition"),
                               QString::number(point(ev.posicao_final)));
            xml.writeAttribute(QStringLiteral("creatingUser"), user);
            if (!created.isEmpty())
                xml.writeAttribute(QStringLiteral("creationDateTime"), created);
            xml.writeAttribute(QStringLiteral("modifyingUser"), user);
            if (!edited.isEmpty())
                xml.writeAttribute(QStringLiteral("modifiedDateTime"), edited);
            const QString note_text = ev.observacoes_analiticas.value_or(QString());
            if (!note_text.isEmpty()) // also as the selection's description, which some readers
                                      // show as the memo
                xml.writeTextElement(QStringLiteral("Description"), xml_safe(note_text));
            auto coding = [&](int group, const QString& value) {
                const QString code = groups[group].guid_of.value(value);
                if (code.isEmpty())
                    return;
                xml.writeStartElement(QStringLiteral("Coding"));
                xml.writeAttribute(QStringLiteral("guid"),
                                   ids.guid(QStringLiteral("codificacao"),
                                            QString::number(ev.id) + QLatin1Char('/') + code));
                xml.writeAttribute(QStringLiteral("creatingUser"), user);
                if (!created.isEmpty())
                    xml.writeAttribute(QStringLiteral("creationDateTime"), created);
                xml.writeEmptyElement(QStringLiteral("CodeRef"));
                xml.writeAttribute(QStringLiteral("targetGUID"), code);
                xml.writeEndElement();
            };
            const auto [categoria, espacialidade] = names_of.value(ev.id);
            coding(0, categoria);
            coding(1, espacialidade);
            if (ev.elementos) {
                QSet<QString> seen;
                for (const QString& piece : SuggestionService::element_pieces(*ev.elementos))
                    if (!seen.contains(piece)) {
                        seen.insert(piece);
                        coding(2, piece);
                    }
            }
            if (ev.sujeito_relacao)
                coding(3, TextRules::trimmed(*ev.sujeito_relacao));
            if (ev.periodo)
                coding(4, TextRules::trimmed(*ev.periodo));
            if (!note_text.isEmpty()) {
                const QString note = ids.guid(QStringLiteral("nota"), QString::number(ev.id));
                notes.append({note,
                              QStringLiteral("Observações: %1")
                                  .arg(TextRules::left_code_points(ev.trecho_literal, 40)),
                              note_text, edited.isEmpty() ? created : edited});
                xml.writeEmptyElement(QStringLiteral("NoteRef"));
                xml.writeAttribute(QStringLiteral("targetGUID"), note);
            }
            xml.writeEndElement();
            ++counts.selections;
        }
        xml.writeEndElement();
        ++counts.sources;
    }
    if (!interviews.isEmpty())
        xml.writeEndElement();

    // The project's description and methodological notes, and the evocations' notes.
    const QString project_time = utc(projeto->data_criacao).isEmpty()
                                     ? QStringLiteral("1970-01-01T00:00:00Z")
                                     : utc(projeto->data_criacao);
    QStringList project_notes;
    for (const auto& [kind, text] :
         {qMakePair(QStringLiteral("Descrição do projeto"), projeto->descricao),
          qMakePair(QStringLiteral("Observações metodológicas"),
                    projeto->observacoes_metodologicas)})
        if (text && !text->isEmpty()) {
            const QString note = ids.guid(QStringLiteral("nota-projeto"), kind);
            notes.append({note, kind, *text, project_time});
            project_notes << note;
        }
    if (!notes.isEmpty()) {
        xml.writeStartElement(QStringLiteral("Notes"));
        for (const NoteText& n : notes) {
            xml.writeStartElement(QStringLiteral("Note"));
            xml.writeAttribute(QStringLiteral("guid"), n.guid);
            xml.writeAttribute(QStringLiteral("name"), xml_safe(n.name));
            xml.writeAttribute(QStringLiteral("creatingUser"), user);
            // Some readers stop at a note without a date.
            xml.writeAttribute(QStringLiteral("creationDateTime"),
                               n.created.isEmpty() ? project_time : n.created);
            xml.writeTextElement(QStringLiteral("PlainTextContent"), xml_safe(n.text));
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    if (projeto->descricao && !projeto->descricao->isEmpty())
        xml.writeTextElement(QStringLiteral("Description"), xml_safe(*projeto->descricao));
    for (const QString& note : project_notes) {
        xml.writeEmptyElement(QStringLiteral("NoteRef"));
        xml.writeAttribute(QStringLiteral("targetGUID"), note);
    }
    xml.writeEndElement();
    xml.writeEndDocument();

    // The archive, written whole before it replaces an earlier file.
    SafeFile file(path);
    file.open_for_writing();
    QuaZip zip(&file);
    if (!zip.open(QuaZip::mdCreate))
        throw AppError(QStringLiteral("não foi possível criar o arquivo ZIP (código %1)")
                           .arg(zip.getZipError()));
    // Entries dated by the project's own last change, not by the clock: two exports of an
    // unchanged project are the same bytes.
    const QDateTime entry_time =
        newest ? newest->date_time() : QDateTime(QDate(2000, 1, 1), QTime(0, 0));
    auto add = [&](const QString& name, const QByteArray& bytes) {
        QuaZipFile entry(&zip);
        QuaZipNewInfo info(name);
        info.dateTime = entry_time;
        const bool written =
            entry.open(QIODevice::WriteOnly, info) && entry.write(bytes) == bytes.size();
        entry.close();
        if (!written || entry.getZipError() != UNZ_OK)
            file.abandon(QStringLiteral("falha ao gravar '%1' no arquivo").arg(name));
    };
    add(QStringLiteral("project.qde"), qde);
    for (const auto& [name, bytes] : texts)
        add(name, bytes);
    zip.close();
    if (zip.getZipError() != UNZ_OK)
        file.abandon(QStringLiteral("falha ao fechar o arquivo ZIP"));
    file.commit();
    return counts;
}
