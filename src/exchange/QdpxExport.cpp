#include "exchange/QdpxExport.h"

#include "coding/CodingService.h"
#include "coding/SuggestionService.h"
#include "common/AppError.h"
#include "common/SafeFile.h"
#include "database/CodebookRepository.h"
#include "database/CoderRepository.h"
#include "database/DatabaseManager.h"
#include "database/EntrevistaRepository.h"
#include "database/EvocacaoRepository.h"
#include "database/NameRepository.h"
#include "database/ProjetoRepository.h"
#include "database/Schema.h"
#include "database/SqlValues.h"
#include "database/SujeitoRepository.h"
#include "exchange/CodeBookXml.h"
#include "exchange/CodeMapping.h"
#include "exchange/StableGuids.h"
#include "exchange/SubjectVariables.h"
#include "formats/DeflatePieces.h"
#include "formats/XmlOut.h"
#include "formats/ZipArchive.h"
#include "text/TextRules.h"
#include "theme/Themes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryFile>
#include <QThreadPool>
#include <QTimeZone>
#include <QtConcurrent/QtConcurrentMap>
#include <QtConcurrent/QtConcurrentRun>
#include <charconv>
#include <memory>
#include <numeric>
#include <tuple>
#include <unordered_map>
#include <vector>
#include <zlib.h>

namespace {

using Guid = StableGuids::Text;

using DeflatePieces::Deflated;

// ISA-L's level 1: the XML shrinks to a ninth at several hundred megabytes a second.
constexpr int compression_level = 1;

// The XML goes to the compressor a piece of this size at a time.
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
        if (*found && date.isValid() && time.isValid()) {
            // Shifted by the hour's offset by hand: the same as through QDateTime, at a
            // fraction of its cost (an export converts two times per evocation).
            int seconds = time.hour() * 3600 + time.minute() * 60 + time.second() - **found;
            QDate day = date;
            for (; seconds < 0; seconds += 86400)
                day = day.addDays(-1);
            for (; seconds >= 86400; seconds -= 86400)
                day = day.addDays(1);
            return format(day, seconds / 3600, seconds / 60 % 60, seconds % 60);
        } else if (*found) {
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
        return format(date, time.hour(), time.minute(), time.second());
    }
    static UtcText format(QDate date, int hour, int minute, int second) {
        int year = 0, month = 0, day = 0;
        date.getDate(&year, &month, &day); // one conversion of the day for the three
        UtcText out;
        char* p = out.text;
        auto digits = [&p](int value, int count) {
            for (int i = count - 1; i >= 0; --i, value /= 10)
                p[i] = char('0' + value % 10);
            p += count;
        };
        digits(std::clamp(year, 0, 9999), 4);
        *p++ = '-';
        digits(month, 2);
        *p++ = '-';
        digits(day, 2);
        *p++ = 'T';
        digits(hour, 2);
        *p++ = ':';
        digits(minute, 2);
        *p++ = ':';
        digits(second, 2);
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
    explicit Decimal(qint64 n) : view(into(text, n)) {}
    static std::string_view into(char (&text)[24], qint64 n) {
        return {text, size_t(std::to_chars(text, text + 24, n).ptr - text)};
    }
};

bool later(const Timestamp& a, const Timestamp& b) {
    return std::make_tuple(a.date(), a.time(), a.microsecond()) >
           std::make_tuple(b.date(), b.time(), b.microsecond());
}

// An evocation as the file carries it.
struct SelectionRow {
    qint64 id = 0, start = 0, end = 0, categoria = 0, espacialidade = 0;
    QString name;         // the excerpt's first 60 characters
    QStringList elements; // trimmed, each once
    QString relation, period, notes;
    std::optional<Timestamp> created, edited;
};

// The names the free-text groups' codes are made under (the code book's group names).
struct FreeTextGroups {
    std::string elementos, relacoes, periodos;
};

// The values of the three free-text code groups, each with its code's GUID (made once a
// value), and the project's last change, gathered while the evocations are written.
struct ProjectValues {
    QHash<QString, Guid> elements, relations, periods;
    std::optional<Timestamp> newest;

    void take_newer(const std::optional<Timestamp>& time) {
        if (time && (!newest || later(*time, *newest)))
            newest = time;
    }
    void add(const ProjectValues& other) {
        elements.insert(other.elements);
        relations.insert(other.relations);
        periods.insert(other.periods);
        take_newer(other.newest);
    }
    // The codes of a row's free-text values, in the order it carries them.
    template <typename Visit>
    void codes(const SelectionRow& row, StableGuids& ids, const FreeTextGroups& groups,
               Visit visit) {
        auto code = [&ids](QHash<QString, Guid>& known, const std::string& group,
                           const QString& value) -> const Guid& {
            auto found = known.find(value);
            if (found == known.end())
                found = known.insert(value, ids.of(group, value));
            return *found;
        };
        for (const QString& element : row.elements)
            visit(code(elements, groups.elementos, element));
        if (!row.relation.isEmpty())
            visit(code(relations, groups.relacoes, row.relation));
        if (!row.period.isEmpty())
            visit(code(periods, groups.periodos, row.period));
    }
};

// An evocation as read: its texts as the database holds them (UTF-8), made into a
// SelectionRow on the thread that writes its interview's part.
class StoredSelection {
public:
    explicit StoredSelection(const Statement& q)
        : id(q.int64(0)), start(q.int64(2)), end(q.int64(3)), categoria(q.int64(11)),
          espacialidade(q.int64(12)) {
        std::array<QByteArrayView, text_columns> columns;
        size_t size = 0;
        for (int i = 0; i < text_columns; ++i) {
            if (q.is_null(first_text_column + i))
                nulls |= 1u << i;
            columns[size_t(i)] = q.utf8(first_text_column + i);
            size += size_t(columns[size_t(i)].size());
        }
        texts.reserve(size);
        for (size_t i = 0; i < columns.size(); ++i) {
            texts.append(columns[i].data(), size_t(columns[i].size()));
            ends[i] = texts.size();
        }
    }

    // The excerpt's start, elements, relation subject, period, notes, creation and edit times.
    enum Text { Name, Elements, Relation, Period, Notes, Created, Edited };
    bool is_null(Text t) const { return nulls & (1u << t); }
    QString text(Text t) const { return Statement::text_of(bytes(t)); }
    std::optional<Timestamp> time(Text t) const {
        if (is_null(t))
            return std::nullopt;
        // A stored time is ASCII, read as it is; anything else as text, as everywhere else.
        const QByteArrayView stored = bytes(t);
        const auto time = Timestamp::from_text(QLatin1StringView(stored.data(), stored.size()));
        return time ? time : Timestamp::from_text(text(t));
    }

    qint64 id, start, end, categoria, espacialidade;

    // A text as stored (UTF-8; empty when null).
    QByteArrayView bytes(Text t) const {
        const size_t from = t == 0 ? 0 : ends[size_t(t) - 1];
        return QByteArrayView(texts.data() + from, qsizetype(ends[size_t(t)] - from));
    }

private:
    static constexpr int first_text_column = 4, text_columns = 7;
    std::string texts;
    std::array<size_t, text_columns> ends{};
    unsigned nulls = 0;
};

// The row of a stored evocation; its free-text values and its name left out when all_texts is
// false (the codes then come from FreeTextCodes, the name from the stored bytes).
SelectionRow read_selection(const StoredSelection& stored, bool all_texts = true) {
    using T = StoredSelection::Text;
    SelectionRow row;
    row.id = stored.id;
    row.start = stored.start;
    row.end = stored.end;
    row.categoria = stored.categoria;
    row.espacialidade = stored.espacialidade;
    if (all_texts) {
        row.name = stored.text(T::Name);
        if (!stored.is_null(T::Elements))
            for (const QString& piece : SuggestionService::element_pieces(stored.text(T::Elements)))
                if (!row.elements.contains(piece))
                    row.elements << piece;
        row.relation = TextRules::trimmed(stored.text(T::Relation));
        row.period = TextRules::trimmed(stored.text(T::Period));
    }
    row.notes = stored.text(T::Notes);
    row.created = stored.time(T::Created);
    row.edited = stored.time(T::Edited);
    return row;
}

// The codes of the free-text values of a part's rows, by the bytes the database holds: a
// project repeats a few values over many rows, and each different stored text is split, trimmed
// and looked up once (its values go into the part's values then).
class FreeTextCodes {
public:
    FreeTextCodes(ProjectValues& values, StableGuids& ids, const FreeTextGroups& groups)
        : values(values), ids(ids), groups(groups) {}

    // The row's codes in the order ProjectValues::codes gives them.
    template <typename Visit> void of(const StoredSelection& stored, Visit visit) {
        using T = StoredSelection::Text;
        if (!stored.is_null(T::Elements))
            for (const Guid& code : codes(elements, stored, T::Elements))
                visit(code);
        for (const T column : {T::Relation, T::Period})
            for (const Guid& code :
                 codes(column == T::Relation ? relations : periods, stored, column))
                visit(code);
    }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };
    using Known = std::unordered_map<std::string, std::vector<Guid>, Hash, std::equal_to<>>;

    const std::vector<Guid>& codes(Known& known, const StoredSelection& stored,
                                   StoredSelection::Text column) {
        const QByteArrayView bytes = stored.bytes(column);
        const std::string_view key(bytes.data(), size_t(bytes.size()));
        auto found = known.find(key);
        if (found != known.end())
            return found->second;
        // The row's values as read_selection makes them, this column's alone.
        SelectionRow row;
        const QString text = Statement::text_of(bytes);
        if (column == StoredSelection::Elements) {
            for (const QString& piece : SuggestionService::element_pieces(text))
                if (!row.elements.contains(piece))
                    row.elements << piece;
        } else {
            (column == StoredSelection::Relation ? row.relation : row.period) =
                TextRules::trimmed(text);
        }
        std::vector<Guid> guids;
        values.codes(row, ids, groups, [&guids](const Guid& code) { guids.push_back(code); });
        return known.emplace(std::string(key), std::move(guids)).first->second;
    }

    ProjectValues& values;
    StableGuids& ids;
    const FreeTextGroups& groups;
    Known elements, relations, periods;
};

using CodeBookXml::CodeGroup;

enum Group { Categorias, Espacialidades, Elementos, Relacoes, Periodos };

QStringList sorted(QStringList list) {
    std::sort(list.begin(), list.end(), TextRules::code_point_less);
    return list;
}

// Subjects: their attributes as typed variables, each subject a case with its interviews and
// the evocations that name it as their own subject.
void write_cases(XmlOut& xml, StableGuids& ids, const QList<Sujeito>& sujeitos,
                 const std::vector<Entrevista>& interviews,
                 const QHash<qint64, QList<qint64>>& own_evocations, QdpxExport::Counts& counts) {
    if (sujeitos.isEmpty())
        return;
    xml.start("Variables");
    auto variable = [&](const QString& name, std::string_view type) {
        xml.start("Variable");
        xml.ascii_attribute("guid", StableGuids::view(ids.of("variavel", name)));
        xml.attribute("name", name);
        xml.ascii_attribute("typeOfVariable", type);
        xml.end();
    };
    for (const SubjectVariables::Field& field : SubjectVariables::fields())
        variable(field.name, field.text ? "Text" : "Integer");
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
        for (const SubjectVariables::Field& field : SubjectVariables::fields()) {
            if (field.text && (s.*field.text) && !(s.*field.text)->isEmpty())
                value(field.name, "TextValue", *(s.*field.text));
            if (field.number && (s.*field.number))
                value(field.name, "IntegerValue", QString::number(*(s.*field.number)));
        }
        for (const Entrevista& e : interviews)
            if (e.sujeito_id == s.id) {
                xml.start("SourceRef");
                xml.ascii_attribute("targetGUID", StableGuids::view(ids.of("entrevista", e.id)));
                xml.end();
            }
        // Their GUIDs made two at a time.
        const QList<qint64> evocations = own_evocations.value(s.id);
        for (qsizetype first = 0; first < evocations.size(); first += 2) {
            const size_t count = size_t(std::min<qsizetype>(2, evocations.size() - first));
            char digits[2][24];
            std::string_view keys[2];
            for (size_t i = 0; i < count; ++i)
                keys[i] = Decimal::into(digits[i], evocations[first + qsizetype(i)]);
            Guid guids[2];
            ids.of_utf8("evocacao", keys, count, guids);
            for (size_t i = 0; i < count; ++i) {
                xml.start("SelectionRef");
                xml.ascii_attribute("targetGUID", StableGuids::view(guids[i]));
                xml.end();
            }
        }
        xml.end();
        ++counts.cases;
    }
    xml.end();
}

// What every interview's part of the file refers to: the code book's GUIDs and the user.
struct SourceContext {
    QUuid name_space;
    std::string_view user;
    // Where the project keeps coders' names: each coder's User, by evocation (those without
    // a name of their own are the project coder's, when it has one).
    QHash<qint64, Guid> coder_of_evocation;
    std::optional<Guid> project_coder;
    std::string_view user_of(qint64 evocacao_id) const {
        const auto found = coder_of_evocation.constFind(evocacao_id);
        if (found != coder_of_evocation.constEnd())
            return StableGuids::view(*found);
        return project_coder ? StableGuids::view(*project_coder) : user;
    }
    UtcText project_time;                         // for what has no time of its own
    QHash<qint64, Guid> categoria, espacialidade; // the codes by the rows' ids
    FreeTextGroups free_text;
};

// One interview's part of the file, written and compressed on a thread of the pool: its
// TextSource, the Notes of its selections, and its text for Sources/.
struct SourcePart {
    const Entrevista* interview = nullptr;
    std::vector<StoredSelection> rows;
    ProjectValues values; // of its rows
    std::vector<Deflated> source_xml, notes_xml;
    QString text_name;
    Deflated text;
    qint64 selections = 0, notes = 0;
    QString error; // an AppError's message: thrown again on the calling thread
};

// A selection per evocation with its codings, its notes as the selection's description and as
// a note of its own.
void write_source(SourcePart& part, const SourceContext& context) {
    const Entrevista& e = *part.interview;
    StableGuids ids(context.name_space);
    UtcTimes times;
    const std::string_view user = context.user;
    auto compress_into = [](std::vector<Deflated>& pieces) {
        return [&pieces](std::string_view piece) {
            pieces.push_back(DeflatePieces::compress(piece, compression_level));
        };
    };
    XmlOut xml(compress_into(part.source_xml), xml_piece_size, XmlOut::Part::Fragment);
    XmlOut notes(compress_into(part.notes_xml), xml_piece_size, XmlOut::Part::Fragment);

    const Guid source = ids.of("entrevista", e.id);
    QString text = e.texto_extraido;
    text.replace(QLatin1Char('\r'), QLatin1Char('\n')); // LF only, positions kept
    part.text_name = QStringLiteral("Sources/%1.txt")
                         .arg(QLatin1String(source.data(), qsizetype(source.size())));
    const QByteArray utf8 = text.toUtf8();
    part.text = DeflatePieces::compress_whole(
        std::string_view(utf8.constData(), size_t(utf8.size())), compression_level);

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
    std::sort(part.rows.begin(), part.rows.end(),
              [](const StoredSelection& a, const StoredSelection& b) {
                  return std::tie(a.start, a.id) < std::tie(b.start, b.id);
              });
    part.selections = qint64(part.rows.size());
    std::vector<Guid> codes; // copies: a value's code may move as the next is added
    std::vector<std::string> coding_keys;
    std::vector<std::string_view> key_views;
    std::vector<Guid> coding_guids;
    FreeTextCodes free_text(part.values, ids, context.free_text);
    for (const StoredSelection& stored : part.rows) {
        const SelectionRow row = read_selection(stored, false);
        part.values.take_newer(row.edited);
        const UtcText created = times.of(row.created);
        const UtcText edited = times.of(row.edited);
        const std::string_view coder = context.user_of(row.id);
        xml.start("PlainTextSelection");
        xml.ascii_attribute("guid", StableGuids::view(ids.of("evocacao", row.id)));
        const QByteArrayView stored_name = stored.bytes(StoredSelection::Name);
        if (!xml.utf8_attribute("name", stored_name))
            xml.attribute("name", Statement::text_of(stored_name));
        xml.ascii_attribute("startPosition", Decimal(point(row.start)).view);
        xml.ascii_attribute("endPosition", Decimal(point(row.end)).view);
        xml.ascii_attribute("creatingUser", coder);
        if (!created.empty())
            xml.ascii_attribute("creationDateTime", created.view());
        xml.ascii_attribute("modifyingUser", user);
        if (!edited.empty())
            xml.ascii_attribute("modifiedDateTime", edited.view());
        if (!row.notes.isEmpty()) // also as the selection's description, which some readers
                                  // show as the memo
            xml.text_element("Description", row.notes);
        // Its codes, then each coding's GUID, of "{evocation}/{code GUID}" (made two at a time).
        auto find = [](const QHash<qint64, Guid>& guids, qint64 id) -> const Guid* {
            const auto found = guids.constFind(id);
            return found == guids.constEnd() ? nullptr : &*found;
        };
        codes.clear();
        for (const Guid* code : {find(context.categoria, row.categoria),
                                 find(context.espacialidade, row.espacialidade)})
            if (code)
                codes.push_back(*code);
        free_text.of(stored, [&](const Guid& code) { codes.push_back(code); });
        char id_text[24];
        const std::string_view evocation(
            id_text,
            size_t(std::to_chars(id_text, id_text + sizeof id_text, row.id).ptr - id_text));
        coding_keys.resize(codes.size());
        key_views.resize(codes.size());
        for (size_t i = 0; i < codes.size(); ++i) {
            std::string& key = coding_keys[i];
            key.assign(evocation);
            key += '/';
            key.append(codes[i].data(), codes[i].size());
            key_views[i] = key;
        }
        coding_guids.resize(codes.size());
        ids.of_utf8("codificacao", key_views.data(), key_views.size(), coding_guids.data());
        for (size_t i = 0; i < codes.size(); ++i) {
            xml.start("Coding");
            xml.ascii_attribute("guid", StableGuids::view(coding_guids[i]));
            xml.ascii_attribute("creatingUser", coder);
            if (!created.empty())
                xml.ascii_attribute("creationDateTime", created.view());
            xml.start("CodeRef");
            xml.ascii_attribute("targetGUID", StableGuids::view(codes[i]));
            xml.end();
            xml.end();
        }
        if (!row.notes.isEmpty()) {
            const Guid note = ids.of("nota", row.id);
            xml.start("NoteRef");
            xml.ascii_attribute("targetGUID", StableGuids::view(note));
            xml.end();
            notes.start("Note");
            notes.ascii_attribute("guid", StableGuids::view(note));
            notes.attribute("name", QStringLiteral("Observações: %1")
                                        .arg(TextRules::left_code_points(
                                            stored.text(StoredSelection::Name), 40)));
            notes.ascii_attribute("creatingUser", user);
            const UtcText& note_time = edited.empty() ? created : edited;
            // Some readers stop at a note without a date.
            notes.ascii_attribute("creationDateTime", note_time.empty()
                                                          ? context.project_time.view()
                                                          : note_time.view());
            notes.text_element("PlainTextContent", row.notes);
            notes.end();
            ++part.notes;
        }
        xml.end();
    }
    xml.end();
    xml.finish();
    notes.finish();
}

// Evocations as read, by the index of their interview's part, and those of no listed interview.
struct ScannedRows {
    std::vector<std::vector<StoredSelection>> by_part;
    std::vector<StoredSelection> unlisted;
};

ScannedRows scan_evocations(DbSession& session, EvocacaoRepository::IdRange range,
                            const QHash<qint64, size_t>& part_index) {
    ScannedRows rows;
    rows.by_part.resize(size_t(part_index.size()));
    EvocacaoRepository::for_each_exchange_row(session, range, [&](const Statement& q) {
        const auto part = part_index.constFind(q.int64(1));
        (part == part_index.constEnd() ? rows.unlisted : rows.by_part[*part]).emplace_back(q);
    });
    return rows;
}

// Every evocation, read in two halves of the keys at once, each on a handle of its own, when
// the database gives them: reading is a good part of the export, and nothing else can run
// before it ends.
std::vector<ScannedRows> read_evocations(DbSession& session,
                                         const QHash<qint64, size_t>& part_index) {
    const auto keys = EvocacaoRepository::id_range(session);
    if (!keys)
        return {};
    std::shared_ptr<DbSession> lower_reader, upper_reader;
    if (keys->first < keys->last) {
        try {
            lower_reader = session.open_reader();
            upper_reader = session.open_reader();
        } catch (const AppError&) { // the project's own handle reads them all then
        }
    }
    if (!lower_reader || !upper_reader)
        return {scan_evocations(session, *keys, part_index)};
    const qint64 middle = std::midpoint(keys->first, keys->last);
    QString upper_error;
    QFuture<ScannedRows> upper = QtConcurrent::run([&]() -> ScannedRows {
        try {
            return scan_evocations(*upper_reader, {middle + 1, keys->last}, part_index);
        } catch (const AppError& error) {
            upper_error = error.message();
            return {};
        }
    });
    std::vector<ScannedRows> halves;
    try {
        halves.push_back(scan_evocations(*lower_reader, {keys->first, middle}, part_index));
    } catch (...) {
        upper.waitForFinished();
        throw;
    }
    halves.push_back(upper.takeResult());
    if (!upper_error.isEmpty())
        throw AppError(upper_error);
    return halves;
}

// Compressed pieces of project.qde in the file's order, with the CRC and size of their data:
// in memory, or for what may be large, in a file of their own that nobody else sees (unlinked
// at once where the system allows, so that nothing is left behind, even after a kill).
class PieceRun {
public:
    PieceRun() = default;
    explicit PieceRun(const QString& folder) {
        for (const QString& place : {folder, QDir::tempPath()}) {
            spill = std::make_unique<QTemporaryFile>(
                QDir(place).filePath(QStringLiteral(".corvelo-qdpx-XXXXXX")));
            if (spill->open()) {
                QFile::remove(spill->fileName()); // fails harmlessly where files in use stay
                return;
            }
        }
        throw AppError(QCoreApplication::translate(
                           "QdpxExport", "não foi possível criar um arquivo temporário (%1).")
                           .arg(spill->errorString()));
    }

    void add(const Deflated& piece) {
        crc = quint32(crc32_combine(crc, piece.crc, z_off_t(piece.size)));
        size += piece.size;
        if (!spill) {
            kept.push_back(piece.bytes);
        } else if (spill->write(piece.bytes) != piece.bytes.size()) {
            throw AppError(QCoreApplication::translate(
                               "QdpxExport", "falha ao gravar um arquivo temporário (%1).")
                               .arg(spill->errorString()));
        }
    }

    // Hands the compressed bytes over in order; false once write refused them.
    bool write_to(const std::function<bool(QByteArrayView)>& write) const {
        for (const QByteArray& bytes : kept)
            if (!write(bytes))
                return false;
        if (!spill)
            return true;
        if (!spill->flush() || !spill->seek(0))
            return false;
        QByteArray chunk(1 << 20, Qt::Uninitialized);
        for (;;) {
            const qint64 read = spill->read(chunk.data(), chunk.size());
            if (read < 0)
                return false;
            if (read == 0)
                return true;
            if (!write(QByteArrayView(chunk.constData(), read)))
                return false;
        }
    }

    quint32 crc = 0;
    qint64 size = 0;

private:
    std::vector<QByteArray> kept;
    std::unique_ptr<QTemporaryFile> spill;
};

// The evocations of each interview, read as its part is written: a query of its own when the
// file has the index by interview, else all read at once (a project of an earlier version
// opened read-only), in two halves of the keys.
class SelectionSource {
public:
    SelectionSource(DbSession& session, const std::vector<Entrevista>& interviews)
        : session(session) {
        if (Schema::has_indexes(session))
            return;
        QHash<qint64, size_t> part_index; // by interview id
        for (size_t i = 0; i < interviews.size(); ++i)
            part_index.insert(interviews[i].id, i);
        preloaded.resize(interviews.size());
        for (ScannedRows& scanned : read_evocations(session, part_index)) {
            for (size_t i = 0; i < preloaded.size(); ++i)
                std::move(scanned.by_part[i].begin(), scanned.by_part[i].end(),
                          std::back_inserter(preloaded[i]));
            std::move(scanned.unlisted.begin(), scanned.unlisted.end(),
                      std::back_inserter(unlisted));
        }
        loaded = true;
    }

    std::vector<StoredSelection> of(size_t index, qint64 entrevista_id) {
        if (loaded)
            return std::move(preloaded[index]);
        std::vector<StoredSelection> rows;
        EvocacaoRepository::for_each_exchange_row_of(
            session, entrevista_id, [&rows](const Statement& q) { rows.emplace_back(q); });
        return rows;
    }

    // Those of no listed interview: their codes still go in the code book.
    template <typename Visit> void of_no_interview(Visit visit) {
        if (loaded) {
            for (const StoredSelection& stored : unlisted)
                visit(stored);
            return;
        }
        EvocacaoRepository::for_each_exchange_row_of_no_interview(
            session, [&visit](const Statement& q) { visit(StoredSelection(q)); });
    }

private:
    DbSession& session;
    bool loaded = false;
    std::vector<std::vector<StoredSelection>> preloaded;
    std::vector<StoredSelection> unlisted;
};

// One User per coder, where the project keeps their names: the project coder, and the coder of
// each evocation made by another. Returns them by name.
QMap<QString, Guid> coder_users(DbSession& session, StableGuids& ids, SourceContext& context) {
    QMap<QString, Guid> users;
    const auto own_coder = CoderRepository::project_coder(session);
    if (own_coder) {
        context.project_coder = ids.of("codificador", *own_coder);
        users.insert(*own_coder, *context.project_coder);
    }
    const QHash<qint64, QString> evocation_coders = CoderRepository::evocation_coders(session);
    for (auto it = evocation_coders.constBegin(); it != evocation_coders.constEnd(); ++it) {
        auto known = users.find(*it);
        if (known == users.end())
            known = users.insert(*it, ids.of("codificador", *it));
        context.coder_of_evocation.insert(it.key(), *known);
    }
    return users;
}

// The code book's five groups, the categories' and spatialities' names in them (the free-text
// groups are filled once every evocation is read), and the codes of the rows' ids.
QList<CodeGroup> code_groups(DbSession& session, StableGuids& ids, SourceContext& context) {
    // The code book's colours are the light theme's, whatever theme the window shows.
    const CodeColours& colours = Themes::find(QStringLiteral("light")).codes;
    const auto& names = CodeMapping::export_groups();
    QList<CodeGroup> groups = {
        {names[Categorias].first, colours.categorias, CategoriaRepository::all_names(session)},
        {names[Espacialidades].first, colours.espacialidades,
         EspacialidadeRepository::all_names(session)},
        {names[Elementos].first, colours.elementos, {}},
        {names[Relacoes].first, colours.relacoes, {}},
        {names[Periodos].first, colours.periodos, {}},
    };
    for (auto [repository_names, guids, group] :
         {std::tuple{CategoriaRepository::names_by_id(session), &context.categoria, Categorias},
          std::tuple{EspacialidadeRepository::names_by_id(session), &context.espacialidade,
                     Espacialidades}}) {
        const std::string kind = groups[group].name.toStdString();
        for (auto name = repository_names.constBegin(); name != repository_names.constEnd(); ++name)
            guids->insert(name.key(), ids.of(kind, *name));
    }
    // A definition the researcher wrote goes with its code; the one written when coding created
    // the code says nothing about it.
    for (const auto& [domain, group] : {std::pair{CodeDomain::Categoria, Categorias},
                                        std::pair{CodeDomain::Espacialidade, Espacialidades}})
        for (const CodebookEntry& code : CodebookRepository::entries(session, domain))
            if (code.descricao && *code.descricao != CodingService::auto_description())
                groups[group].definitions.insert(code.nome, *code.descricao);
    context.free_text = {groups[Elementos].name.toStdString(), groups[Relacoes].name.toStdString(),
                         groups[Periodos].name.toStdString()};
    return groups;
}

std::vector<Entrevista> interviews_by_title(DbSession& session) {
    std::vector<Entrevista> interviews;
    for (const auto& entry : EntrevistaRepository::list_by_title(session))
        if (auto e = EntrevistaRepository::find(session, entry.id))
            interviews.push_back(std::move(*e));
    return interviews;
}

// The interviews' parts of project.qde and their texts, with what they hold.
struct WrittenSources {
    PieceRun sources, evocation_notes;
    QList<ZipArchive::Entry> texts;
    ProjectValues values; // of every evocation, those of no listed interview too
    qint64 selections = 0, notes = 0;
};

// The interviews' parts are written and compressed on the threads of the pool, a few at a
// time, each reading its own evocations, and go to files of their own as they are done: the
// evocations of a large project are never all in memory.
WrittenSources write_sources(DbSession& session, const std::vector<Entrevista>& interviews,
                             const SourceContext& context, StableGuids& ids, const Projeto& projeto,
                             const QString& folder) {
    WrittenSources written{
        PieceRun(folder), PieceRun(folder), {}, {{}, {}, {}, projeto.data_criacao}, 0, 0};
    SelectionSource selections(session, interviews);
    selections.of_no_interview([&](const StoredSelection& stored) {
        const SelectionRow row = read_selection(stored);
        written.values.take_newer(row.edited);
        written.values.codes(row, ids, context.free_text, [](const Guid&) {});
    });
    // While the pool writes a batch of parts, this thread reads the evocations of the next.
    const size_t batch = size_t(std::max(1, QThreadPool::globalInstance()->maxThreadCount())) * 2;
    auto read_batch = [&](size_t first) {
        std::vector<SourcePart> parts(std::min(batch, interviews.size() - first));
        for (size_t i = 0; i < parts.size(); ++i) {
            parts[i].interview = &interviews[first + i];
            parts[i].rows = selections.of(first + i, interviews[first + i].id);
        }
        return parts;
    };
    const auto write_part = [&context](SourcePart& part) {
        try {
            write_source(part, context);
        } catch (const AppError& error) {
            part.error = error.message();
        }
        part.rows = {};
    };
    std::vector<SourcePart> parts = interviews.empty() ? std::vector<SourcePart>() : read_batch(0);
    for (size_t first = 0; first < interviews.size(); first += batch) {
        QFuture<void> writing = QtConcurrent::map(parts, write_part);
        std::vector<SourcePart> next;
        try {
            if (first + batch < interviews.size())
                next = read_batch(first + batch);
        } catch (...) {
            writing.waitForFinished();
            throw;
        }
        writing.waitForFinished();
        for (SourcePart& part : parts) {
            if (!part.error.isEmpty())
                throw AppError(part.error);
            written.values.add(part.values);
            written.selections += part.selections;
            written.notes += part.notes;
            for (const Deflated& piece : part.source_xml)
                written.sources.add(piece);
            for (const Deflated& piece : part.notes_xml)
                written.evocation_notes.add(piece);
            written.texts.append({part.text_name, std::move(part.text)});
        }
        parts = std::move(next);
    }
    return written;
}

// The Project element's attributes and its Users: Corvelo's own, then each coder's.
void write_project_start(XmlOut& xml, const Projeto& projeto, const SourceContext& context,
                         const ProjectValues& values, const QMap<QString, Guid>& coders,
                         UtcTimes& times) {
    const std::string_view user = context.user;
    xml.start("Project");
    xml.ascii_attribute("xmlns", "urn:QDA-XML:project:1.0");
    xml.attribute("name", projeto.nome);
    xml.ascii_attribute("origin", "Corvelo " CORVELO_VERSION);
    // The project coder, where the project keeps one, is the project's creating user.
    xml.ascii_attribute("creatingUserGUID",
                        context.project_coder ? StableGuids::view(*context.project_coder) : user);
    if (projeto.data_criacao)
        xml.ascii_attribute("creationDateTime", times.of(projeto.data_criacao).view());
    xml.ascii_attribute("modifyingUserGUID", user);
    if (values.newest)
        xml.ascii_attribute("modifiedDateTime", times.of(values.newest).view());

    xml.start("Users");
    xml.start("User");
    xml.ascii_attribute("guid", user);
    xml.ascii_attribute("name", "Corvelo");
    xml.end();
    for (auto coder = coders.constBegin(); coder != coders.constEnd(); ++coder) {
        xml.start("User");
        xml.ascii_attribute("guid", StableGuids::view(*coder));
        xml.attribute("name", coder.key());
        xml.end();
    }
    xml.end();
}

// project.qde's own pieces: the head (before the sources), what lies between the sources and
// the evocations' notes, and the rest; the writer hands its pieces to each run in turn as it
// reaches it.
struct QdeRuns {
    explicit QdeRuns(const QString& folder) : head(folder) {}
    PieceRun head, between, tail;
    PieceRun* run = &head;
};

// The evocations' notes are written with their interviews' parts: here, around them, the
// project's description and methodological notes as notes of their own, the project's
// Description and the references to its notes.
void write_project_notes(XmlOut& xml, QdeRuns& runs, StableGuids& ids, const Projeto& projeto,
                         const SourceContext& context, qint64 evocation_notes) {
    struct ProjectNote {
        Guid guid;
        QString name, text;
    };
    QList<ProjectNote> project_notes;
    for (const auto& [kind, text] :
         {qMakePair(QStringLiteral("Descrição do projeto"), projeto.descricao),
          qMakePair(QStringLiteral("Observações metodológicas"),
                    projeto.observacoes_metodologicas)})
        if (text && !text->isEmpty())
            project_notes.append({ids.of("nota-projeto", kind), kind, *text});
    if (evocation_notes > 0 || !project_notes.isEmpty()) {
        xml.start("Notes");
        xml.flush();
        runs.run = &runs.tail;
        for (const ProjectNote& note : project_notes) {
            xml.start("Note");
            xml.ascii_attribute("guid", StableGuids::view(note.guid));
            xml.attribute("name", note.name);
            xml.ascii_attribute("creatingUser", context.user);
            xml.ascii_attribute("creationDateTime", context.project_time.view());
            xml.text_element("PlainTextContent", note.text);
            xml.end();
        }
        xml.end();
    }
    if (projeto.descricao && !projeto.descricao->isEmpty())
        xml.text_element("Description", *projeto.descricao);
    for (const ProjectNote& note : project_notes) {
        xml.start("NoteRef");
        xml.ascii_attribute("targetGUID", StableGuids::view(note.guid));
        xml.end();
    }
}

// The file: project.qde from its runs in order, then the texts; the ZIP's times are those of
// the newest change, or a fixed one, so that one project gives the same bytes at every export.
void write_package(const QString& path, const QdeRuns& runs, WrittenSources& written) {
    // Without Notes, what the writer left after the sources is in "between", and the
    // evocations' notes run is empty: the order below holds either way.
    const std::vector<const PieceRun*> qde_runs = {&runs.head, &written.sources, &runs.between,
                                                   &written.evocation_notes, &runs.tail};
    ZipArchive::Entry qde{QStringLiteral("project.qde"), {}, false, {}};
    for (const PieceRun* piece_run : qde_runs) {
        qde.data.crc =
            quint32(crc32_combine(qde.data.crc, piece_run->crc, z_off_t(piece_run->size)));
        qde.data.size += piece_run->size;
    }
    qde.chunks = [&qde_runs](const std::function<bool(QByteArrayView)>& write) {
        for (const PieceRun* piece_run : qde_runs)
            if (!piece_run->write_to(write))
                return;
        write(DeflatePieces::stream_end());
    };
    QList<ZipArchive::Entry> entries;
    entries.append(std::move(qde));
    entries.append(std::move(written.texts));
    ZipArchive::write(path, entries,
                      written.values.newest ? written.values.newest->date_time()
                                            : QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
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
        throw AppError(
            QCoreApplication::translate("QdpxExport", "o projeto não tem registro de projeto."));
    SourceContext context;
    context.name_space = CodeBookXml::name_space_of(*projeto);
    StableGuids ids(context.name_space);
    UtcTimes times;
    const Guid user_guid = ids.of("usuario", QStringLiteral("1"));
    context.user = StableGuids::view(user_guid);
    context.project_time = times.of(projeto->data_criacao);
    if (context.project_time.empty())
        context.project_time = UtcTimes::format(QDate(1970, 1, 1), QTime(0, 0));
    const QMap<QString, Guid> coders = coder_users(*session, ids, context);
    QList<CodeGroup> groups = code_groups(*session, ids, context);
    const std::vector<Entrevista> interviews = interviews_by_title(*session);

    // The sources first; the project's head (code book and cases), which needs the values found
    // in them all, is written last and placed first.
    const QString folder = QFileInfo(path).absolutePath();
    WrittenSources written = write_sources(*session, interviews, context, ids, *projeto, folder);
    groups[Elementos].values = sorted(written.values.elements.keys());
    groups[Relacoes].values = sorted(written.values.relations.keys());
    groups[Periodos].values = sorted(written.values.periods.keys());

    Counts counts;
    counts.selections = written.selections;
    QdeRuns runs(folder);
    XmlOut xml(
        [&runs](std::string_view piece) {
            runs.run->add(DeflatePieces::compress(piece, compression_level));
        },
        xml_piece_size);
    write_project_start(xml, *projeto, context, written.values, coders, times);
    counts.codes += CodeBookXml::write(xml, ids, groups);
    write_cases(xml, ids, SujeitoRepository::all_by_code(*session), interviews,
                EvocacaoRepository::own_subjects(*session), counts);
    if (!interviews.empty()) {
        xml.start("Sources");
        xml.flush();
        counts.sources = qint64(interviews.size());
        runs.run = &runs.between;
        xml.end();
    }
    write_project_notes(xml, runs, ids, *projeto, context, written.notes);
    xml.finish();

    write_package(path, runs, written);
    return counts;
}
