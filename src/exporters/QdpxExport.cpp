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
#include "exporters/StreamDeflater.h"
#include "exporters/StableGuids.h"
#include "exporters/XmlOut.h"
#include "text/TextRules.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTimeZone>
#include <charconv>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <tuple>
#include <vector>
#include <zlib.h>

namespace {

using Guid = StableGuids::Text;

// Deflate's fastest level: the XML still shrinks to an eighth, and a large project's XML is
// compressed on a second core as fast as it is written.
constexpr int compression_level = 1;

// A piece of the XML a time goes to the compressor.
constexpr size_t xml_piece_size = 4 << 20;

// A time as the format wants it: "YYYY-MM-DDTHH:MM:SSZ", or empty.
struct UtcText {
    char text[24] = {};
    int size = 0;
    std::string_view view() const { return {text, size_t(size)}; }
    bool empty() const { return size == 0; }
};

// Stored times are local and zone-less; the format wants UTC. The zone's offset is looked up
// once per local hour that has no change of offset within it (a daylight-saving change falls
// on such an hour's edge, and an hour with one inside is converted value by value).
class UtcTimes {
public:
    UtcText of(const std::optional<Timestamp>& stamp) {
        if (!stamp)
            return {};
        const QDate date = stamp->date();
        const QTime time = stamp->time();
        const auto hour = std::make_pair(date.toJulianDay(), time.hour());
        auto found = offset_of_hour.constFind(hour);
        if (found == offset_of_hour.constEnd())
            found = offset_of_hour.insert(hour, steady_offset(date, time.hour()));
        QDateTime u;
        if (*found) {
            u = QDateTime(date, time, Qt::UTC).addSecs(-**found);
        } else {
            QDateTime local(date, time, zone);
            if (!local.isValid()) // a time in a daylight-saving gap: taken as written
                local = QDateTime(date, time, Qt::UTC);
            u = local.toUTC();
        }
        return format(u.date(), u.time());
    }

    // "YYYY-MM-DDTHH:MM:SSZ" (years 0 to 9999).
    static UtcText format(QDate date, QTime time) {
        UtcText out;
        char* p = out.text;
        auto digits = [&p](int value, int count) {
            for (int i = count - 1; i >= 0; --i, value /= 10)
                p[i] = char('0' + value % 10);
            p += count;
        };
        digits(std::clamp(date.year(), 0, 9999), 4);
        *p++ = '-';
        digits(date.month(), 2);
        *p++ = '-';
        digits(date.day(), 2);
        *p++ = 'T';
        digits(time.hour(), 2);
        *p++ = ':';
        digits(time.minute(), 2);
        *p++ = ':';
        digits(time.second(), 2);
        *p++ = 'Z';
        out.size = int(p - out.text);
        return out;
    }

private:
    // The offset of a local hour when it is the same at its first and its last second.
    std::optional<int> steady_offset(QDate date, int hour) const {
        const QDateTime first(date, QTime(hour, 0, 0), zone);
        const QDateTime last(date, QTime(hour, 59, 59), zone);
        if (!first.isValid() || !last.isValid() || first.offsetFromUtc() != last.offsetFromUtc() ||
            first.secsTo(last) != 3599)
            return std::nullopt;
        return first.offsetFromUtc();
    }

    const QTimeZone zone = QTimeZone::systemTimeZone();
    QHash<std::pair<qint64, int>, std::optional<int>> offset_of_hour;
};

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

// A number as text, in a buffer of the caller's.
struct Decimal {
    char text[24];
    std::string_view view;
    explicit Decimal(qint64 n) : view(text, size_t(std::to_chars(text, text + 24, n).ptr - text)) {}
};

bool later(const Timestamp& a, const Timestamp& b) {
    return std::make_tuple(a.date(), a.time(), a.microsecond()) >
           std::make_tuple(b.date(), b.time(), b.microsecond());
}

// The evocations read once: by interview, with their code names, and the values of the
// three free-text code groups.
struct ProjectRows {
    QHash<qint64, QList<Evocacao>> by_interview;
    QHash<qint64, QPair<QString, QString>> names_of; // evocation -> (category, spatiality)
    QSet<QString> elements, relations, periods;
    std::optional<Timestamp> newest;

    ProjectRows(DbSession& session, const Projeto& projeto) : newest(projeto.data_criacao) {
        EvocacaoRepository::for_each_export_row(session, [&](const EvocacaoRepository::ExportRow& r) {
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
            if (e.data_edicao && (!newest || later(*e.data_edicao, *newest)))
                newest = e.data_edicao;
        });
    }
};

struct CodeGroup {
    QString name;
    QString color;
    QStringList values; // code names as stored, in code-point order
    QHash<QString, Guid> guid_of;
};

enum Group { Categorias, Espacialidades, Elementos, Relacoes, Periodos };

QStringList sorted(const QSet<QString>& set) {
    QStringList list(set.begin(), set.end());
    std::sort(list.begin(), list.end(), TextRules::code_point_less);
    return list;
}

// The code book: five groups, names unique across the whole book whatever the case.
void write_code_book(XmlOut& xml, StableGuids& ids, QList<CodeGroup>& groups,
                     QdpxExport::Counts& counts) {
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

    xml.start("CodeBook");
    xml.start("Codes");
    for (CodeGroup& g : groups) {
        const std::string color = g.color.toStdString();
        xml.start("Code");
        xml.ascii_attribute("guid", StableGuids::view(ids.of("grupo", g.name)));
        xml.attribute("name", g.name);
        xml.ascii_attribute("isCodable", "false");
        xml.ascii_attribute("color", color);
        const std::string group_kind = g.name.toStdString();
        for (const QString& value : g.values) {
            const Guid code = ids.of(group_kind, value);
            g.guid_of.insert(value, code);
            xml.start("Code");
            xml.ascii_attribute("guid", StableGuids::view(code));
            xml.attribute("name", unique_name(g, value));
            xml.ascii_attribute("isCodable", "true");
            xml.ascii_attribute("color", color);
            xml.end();
            ++counts.codes;
        }
        xml.end();
    }
    xml.end();
    xml.end();
}

// Subjects: their attributes as typed variables, each subject a case with its interviews.
void write_cases(XmlOut& xml, StableGuids& ids, const QList<Sujeito>& sujeitos,
                 const QList<Entrevista>& interviews, QdpxExport::Counts& counts) {
    if (sujeitos.isEmpty())
        return;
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

    xml.start("Variables");
    auto variable = [&](const QString& name, std::string_view type) {
        xml.start("Variable");
        xml.ascii_attribute("guid", StableGuids::view(ids.of("variavel", name)));
        xml.attribute("name", name);
        xml.ascii_attribute("typeOfVariable", type);
        xml.end();
    };
    for (const auto& [name, field] : text_fields)
        variable(name, "Text");
    for (const auto& [name, field] : int_fields)
        variable(name, "Integer");
    xml.end();

    xml.start("Cases");
    for (const Sujeito& s : sujeitos) {
        xml.start("Case");
        xml.ascii_attribute("guid", StableGuids::view(ids.of("sujeito", s.id)));
        xml.attribute("name", s.codigo_pseudonimo);
        auto value = [&](const QString& name, std::string_view element, const QString& text) {
            xml.start("VariableValue");
            xml.start("VariableRef");
            xml.ascii_attribute("targetGUID", StableGuids::view(ids.of("variavel", name)));
            xml.end();
            xml.text_element(element, text);
            xml.end();
        };
        for (const auto& [name, field] : text_fields)
            if ((s.*field) && !(s.*field)->isEmpty())
                value(name, "TextValue", *(s.*field));
        for (const auto& [name, field] : int_fields)
            if (s.*field)
                value(name, "IntegerValue", QString::number(*(s.*field)));
        for (const Entrevista& e : interviews)
            if (e.sujeito_id == s.id) {
                xml.start("SourceRef");
                xml.ascii_attribute("targetGUID", StableGuids::view(ids.of("entrevista", e.id)));
                xml.end();
            }
        xml.end();
        ++counts.cases;
    }
    xml.end();
}

struct NoteText {
    Guid guid;
    QString name, text;
    UtcText created;
};

// One text per interview; a selection per evocation with its codings, its notes as the
// selection's description and as a note of its own. Returns the texts for the archive.
QList<QPair<QString, QByteArray>> write_sources(XmlOut& xml, StableGuids& ids, UtcTimes& times,
                                                std::string_view user,
                                                const QList<Entrevista>& interviews,
                                                ProjectRows& rows, const QList<CodeGroup>& groups,
                                                QList<NoteText>& notes,
                                                QdpxExport::Counts& counts) {
    QList<QPair<QString, QByteArray>> texts; // file name in the archive, UTF-8 bytes
    if (interviews.isEmpty())
        return texts;
    xml.start("Sources");
    for (const Entrevista& e : interviews) {
        const Guid source = ids.of("entrevista", e.id);
        const QString source_name = QString::fromLatin1(source.data(), source.size());
        QString text = e.texto_extraido;
        text.replace(QLatin1Char('\r'), QLatin1Char('\n')); // LF only, positions kept
        texts.append({QStringLiteral("Sources/%1.txt").arg(source_name), text.toUtf8()});
        xml.start("TextSource");
        xml.ascii_attribute("guid", StableGuids::view(source));
        xml.attribute("name", e.titulo);
        xml.ascii_attribute("plainTextPath",
                            "internal://" + std::string(StableGuids::view(source)) + ".txt");
        xml.ascii_attribute("creatingUser", user);
        if (e.data_importacao)
            xml.ascii_attribute("creationDateTime", times.of(e.data_importacao).view());
        const std::vector<qint64> points = code_point_offsets(text);
        auto point = [&](qint64 utf16) {
            return points[size_t(std::clamp<qint64>(utf16, 0, text.size()))];
        };
        QList<Evocacao> evocations = rows.by_interview.value(e.id);
        std::sort(evocations.begin(), evocations.end(), [](const Evocacao& a, const Evocacao& b) {
            return std::tie(a.posicao_inicial, a.id) < std::tie(b.posicao_inicial, b.id);
        });
        for (const Evocacao& ev : evocations) {
            const UtcText created = times.of(ev.data_criacao);
            const UtcText edited = times.of(ev.data_edicao);
            xml.start("PlainTextSelection");
            xml.ascii_attribute("guid", StableGuids::view(ids.of("evocacao", ev.id)));
            xml.attribute("name", TextRules::left_code_points(ev.trecho_literal, 60));
            xml.ascii_attribute("startPosition", Decimal(point(ev.posicao_inicial)).view);
            xml.ascii_attribute("endPosition", Decimal(point(ev.posicao_final)).view);
            xml.ascii_attribute("creatingUser", user);
            if (!created.empty())
                xml.ascii_attribute("creationDateTime", created.view());
            xml.ascii_attribute("modifyingUser", user);
            if (!edited.empty())
                xml.ascii_attribute("modifiedDateTime", edited.view());
            const QString note_text = ev.observacoes_analiticas.value_or(QString());
            if (!note_text.isEmpty()) // also as the selection's description, which some readers
                                      // show as the memo
                xml.text_element("Description", note_text);
            // "{evocation}/{code GUID}", the key of each of its codings.
            char coding_key[64];
            char* const code_at = std::to_chars(coding_key, coding_key + 24, ev.id).ptr;
            *code_at = '/';
            auto coding = [&](Group group, const QString& value) {
                const auto code = groups[group].guid_of.constFind(value);
                if (code == groups[group].guid_of.constEnd())
                    return;
                std::copy(code->begin(), code->end(), code_at + 1);
                const auto key = std::string_view(coding_key, size_t(code_at + 1 + code->size() - coding_key));
                xml.start("Coding");
                xml.ascii_attribute("guid", StableGuids::view(ids.of_utf8("codificacao", key)));
                xml.ascii_attribute("creatingUser", user);
                if (!created.empty())
                    xml.ascii_attribute("creationDateTime", created.view());
                xml.start("CodeRef");
                xml.ascii_attribute("targetGUID", StableGuids::view(*code));
                xml.end();
                xml.end();
            };
            const auto [categoria, espacialidade] = rows.names_of.value(ev.id);
            coding(Categorias, categoria);
            coding(Espacialidades, espacialidade);
            if (ev.elementos) {
                QSet<QString> seen;
                for (const QString& piece : SuggestionService::element_pieces(*ev.elementos))
                    if (!seen.contains(piece)) {
                        seen.insert(piece);
                        coding(Elementos, piece);
                    }
            }
            if (ev.sujeito_relacao)
                coding(Relacoes, TextRules::trimmed(*ev.sujeito_relacao));
            if (ev.periodo)
                coding(Periodos, TextRules::trimmed(*ev.periodo));
            if (!note_text.isEmpty()) {
                const Guid note = ids.of("nota", ev.id);
                notes.append({note,
                              QStringLiteral("Observações: %1")
                                  .arg(TextRules::left_code_points(ev.trecho_literal, 40)),
                              note_text, edited.empty() ? created : edited});
                xml.start("NoteRef");
                xml.ascii_attribute("targetGUID", StableGuids::view(note));
                xml.end();
            }
            xml.end();
            ++counts.selections;
        }
        xml.end();
        ++counts.sources;
    }
    xml.end();
    return texts;
}

// The archive, written whole before it replaces an earlier file. Entries are dated by the
// project's own last change, not by the clock: two exports of an unchanged project are the
// same bytes. Entries come compressed (raw DEFLATE with its CRC and size) and are written raw.
void write_archive(const QString& path, const QList<QPair<QString, StreamDeflater::Result>>& entries,
                   const QDateTime& entry_time) {
    SafeFile file(path);
    file.open_for_writing();
    QuaZip zip(&file);
    if (!zip.open(QuaZip::mdCreate))
        throw AppError(QStringLiteral("não foi possível criar o arquivo ZIP (código %1)")
                           .arg(zip.getZipError()));
    for (const auto& [name, data] : entries) {
        QuaZipFile entry(&zip);
        QuaZipNewInfo info(name);
        info.dateTime = entry_time;
        info.uncompressedSize = static_cast<quint64>(data.size);
        const bool written = entry.open(QIODevice::WriteOnly, info, nullptr, data.crc, Z_DEFLATED,
                                        compression_level, true) &&
                             entry.write(data.bytes) == data.bytes.size();
        if (written)
            entry.close();
        if (!written || entry.getZipError() != UNZ_OK)
            file.abandon(QStringLiteral("falha ao gravar '%1' no arquivo").arg(name));
    }
    zip.close();
    if (zip.getZipError() != UNZ_OK)
        file.abandon(QStringLiteral("falha ao fechar o arquivo ZIP"));
    file.commit();
}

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
    StableGuids ids(QUuid::createUuidV5(
        QUuid(QStringLiteral("6ba7b811-9dad-11d1-80b4-00c04fd430c8")),
        QStringLiteral("corvelo:%1|%2|%3")
            .arg(projeto->id)
            .arg(projeto->nome, projeto->data_criacao ? projeto->data_criacao->to_text() : QString())));
    UtcTimes times;
    const Guid user_guid = ids.of("usuario", QStringLiteral("1"));
    const std::string_view user = StableGuids::view(user_guid);
    Counts counts;

    ProjectRows rows(*session, *projeto);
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
        {QStringLiteral("Elementos"), QStringLiteral("#40a02b"), sorted(rows.elements), {}},
        {QStringLiteral("Sujeitos da Relação"), QStringLiteral("#df8e1d"), sorted(rows.relations), {}},
        {QStringLiteral("Períodos"), QStringLiteral("#179287"), sorted(rows.periods), {}},
    };
    QList<Entrevista> interviews;
    for (const auto& entry : EntrevistaRepository::list_by_title(*session))
        if (const auto e = EntrevistaRepository::find(*session, entry.id))
            interviews << *e;

    // The XML is compressed piece by piece while it is written.
    StreamDeflater qde(compression_level);
    XmlOut xml([&qde](std::string piece) { qde.add(std::move(piece)); }, xml_piece_size);
    xml.start("Project");
    xml.ascii_attribute("xmlns", "urn:QDA-XML:project:1.0");
    xml.attribute("name", projeto->nome);
    xml.ascii_attribute("origin", "Corvelo " CORVELO_VERSION);
    xml.ascii_attribute("creatingUserGUID", user);
    if (projeto->data_criacao)
        xml.ascii_attribute("creationDateTime", times.of(projeto->data_criacao).view());
    xml.ascii_attribute("modifyingUserGUID", user);
    if (rows.newest)
        xml.ascii_attribute("modifiedDateTime", times.of(rows.newest).view());

    xml.start("Users");
    xml.start("User");
    xml.ascii_attribute("guid", user);
    xml.ascii_attribute("name", "Corvelo");
    xml.end();
    xml.end();

    write_code_book(xml, ids, groups, counts);
    write_cases(xml, ids, SujeitoRepository::all_by_code(*session), interviews, counts);
    QList<NoteText> notes;
    const auto texts =
        write_sources(xml, ids, times, user, interviews, rows, groups, notes, counts);

    // The project's description and methodological notes, and the evocations' notes.
    UtcText project_time = times.of(projeto->data_criacao);
    if (project_time.empty())
        project_time = UtcTimes::format(QDate(1970, 1, 1), QTime(0, 0));
    QList<Guid> project_notes;
    for (const auto& [kind, text] :
         {qMakePair(QStringLiteral("Descrição do projeto"), projeto->descricao),
          qMakePair(QStringLiteral("Observações metodológicas"),
                    projeto->observacoes_metodologicas)})
        if (text && !text->isEmpty()) {
            const Guid note = ids.of("nota-projeto", kind);
            notes.append({note, kind, *text, project_time});
            project_notes << note;
        }
    if (!notes.isEmpty()) {
        xml.start("Notes");
        for (const NoteText& n : notes) {
            xml.start("Note");
            xml.ascii_attribute("guid", StableGuids::view(n.guid));
            xml.attribute("name", n.name);
            xml.ascii_attribute("creatingUser", user);
            // Some readers stop at a note without a date.
            xml.ascii_attribute("creationDateTime",
                                n.created.empty() ? project_time.view() : n.created.view());
            xml.text_element("PlainTextContent", n.text);
            xml.end();
        }
        xml.end();
    }
    if (projeto->descricao && !projeto->descricao->isEmpty())
        xml.text_element("Description", *projeto->descricao);
    for (const Guid& note : project_notes) {
        xml.start("NoteRef");
        xml.ascii_attribute("targetGUID", StableGuids::view(note));
        xml.end();
    }
    xml.finish();

    QList<QPair<QString, StreamDeflater::Result>> entries;
    entries.append({QStringLiteral("project.qde"), qde.finish()});
    for (const auto& [name, bytes] : texts) // small: compressed here, in one go
        entries.append({name, StreamDeflater::compress_whole(
                                  std::string_view(bytes.constData(), size_t(bytes.size())),
                                  compression_level)});
    write_archive(path, entries,
                  rows.newest ? rows.newest->date_time() : QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
    return counts;
}
