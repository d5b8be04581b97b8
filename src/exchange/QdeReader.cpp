#include "exchange/QdeReader.h"

#include "common/AppError.h"
#include "exchange/ExchangeTime.h"
#include "formats/SaxStream.h"

#include <QCoreApplication>
#include <QSet>
#include <QUuid>
#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr std::string_view qda_ns = "urn:QDA-XML:project:1.0";
const QString part_name = QStringLiteral("project.qde");

// What an element is to the walker, by where it stands.
enum class Kind {
    Outside,
    Project,
    Users,
    CodeBook,
    Codes,
    Code,
    Variables,
    Cases,
    Case,
    VariableValue,
    Sources,
    TextSource,
    Selection,
    SelectionCoding,
    Notes,
    Note,
    Sets,
    Links,
    Graphs,
    OtherSource, // a picture, PDF, audio or video source, passed over whole
    Text,        // an element whose text is kept
    Ignored,     // an element of no use here, with all it holds
};

QString text_of(std::string_view bytes) {
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

// The value of each hex digit, -1 for any other byte.
constexpr std::array<signed char, 256> hex_values = [] {
    std::array<signed char, 256> values{};
    values.fill(-1);
    for (int c = '0'; c <= '9'; ++c)
        values[size_t(c)] = static_cast<signed char>(c - '0');
    for (int c = 'a'; c <= 'f'; ++c)
        values[size_t(c)] = static_cast<signed char>(c - 'a' + 10);
    for (int c = 'A'; c <= 'F'; ++c)
        values[size_t(c)] = static_cast<signed char>(c - 'A' + 10);
    return values;
}();

// Where the 32 hex digits of a GUID (8-4-4-4-12) stand, two per byte.
constexpr std::array<unsigned char, 32> guid_digits = {0,  1,  2,  3,  4,  5,  6,  7,  9,  10, 11,
                                                       12, 14, 15, 16, 17, 19, 20, 21, 22, 24, 25,
                                                       26, 27, 28, 29, 30, 31, 32, 33, 34, 35};

// A GUID as the schema writes it (8-4-4-4-12 hex digits, braces allowed); nothing when the
// text is not one. Files hold hundreds of thousands.
std::optional<QUuid> parse_guid(std::string_view text) {
    if (text.size() == 38 && text.front() == '{' && text.back() == '}')
        text = text.substr(1, 36);
    if (text.size() != 36 || text[8] != '-' || text[13] != '-' || text[18] != '-' ||
        text[23] != '-')
        return std::nullopt;
    std::array<uchar, 16> bytes;
    int invalid = 0; // any digit's -1 makes it negative
    for (size_t i = 0; i < bytes.size(); ++i) {
        const int high = hex_values[static_cast<unsigned char>(text[guid_digits[2 * i]])];
        const int low = hex_values[static_cast<unsigned char>(text[guid_digits[2 * i + 1]])];
        invalid |= high | low;
        bytes[i] = uchar(high << 4 | (low & 0xf));
    }
    if (invalid < 0)
        return std::nullopt;
    return QUuid::fromRfc4122(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}

// The GUID as the model keeps it: lower case, without braces.
QString text_of(const QUuid& guid) {
    return guid.toString(QUuid::WithoutBraces);
}

// An xsd:integer of at least zero (white space around it and a plus sign allowed).
std::optional<qint64> non_negative(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    if (text.size() > 1 && text.front() == '+')
        text.remove_prefix(1);
    qint64 value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty() || value < 0)
        return std::nullopt;
    return value;
}

// GUIDs in order, for finding the ones a file has twice.
struct GuidLess {
    bool operator()(const QUuid& a, const QUuid& b) const {
        return std::tie(a.data1, a.data2, a.data3) < std::tie(b.data1, b.data2, b.data3) ||
               (a.data1 == b.data1 && a.data2 == b.data2 && a.data3 == b.data3 &&
                std::memcmp(a.data4, b.data4, 8) < 0);
    }
};

bool one_of(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Labels of elements for messages are made only when a message is: a file holds hundreds of
// thousands of elements.
class Walker : public SaxHandler {
public:
    void start_element(std::string_view local, std::string_view ns, const xmlChar** attributes,
                       int count) override {
        attributes_ = attributes;
        attribute_count_ = count;
        const Kind parent = stack_.empty() ? Kind::Outside : stack_.back().kind;
        if (parent == Kind::Outside) {
            if (local != "Project" || ns != qda_ns)
                throw AppError(QCoreApplication::translate(
                                   "QdeReader", "project.qde não é um projeto REFI-QDA (o elemento "
                                                "raiz é %1)")
                                   .arg(text_of(local)));
            project_.name = text("name");
            project_.origin = text("origin");
            project_.creating_user =
                optional_guid("creatingUserGUID", [] { return QStringLiteral("Project"); });
            project_.created = text("creationDateTime");
            return push(Kind::Project);
        }
        if (ns != qda_ns)
            return push(parent == Kind::OtherSource ? Kind::OtherSource : Kind::Ignored);
        switch (parent) {
        case Kind::Project:
            return start_in_project(local);
        case Kind::Users:
            if (local == "User")
                project_.users.insert(own_guid([] { return QStringLiteral("User"); }),
                                      text("name"));
            return push(Kind::Ignored);
        case Kind::CodeBook:
            return push(local == "Codes" ? Kind::Codes : Kind::Ignored);
        case Kind::Codes:
        case Kind::Code:
            if (local == "Code")
                return start_code(parent == Kind::Code ? stack_.back().index : -1);
            if (local == "Description" && parent == Kind::Code)
                return capture(&project_.codes[stack_.back().index].description);
            return push(Kind::Ignored);
        case Kind::Variables:
            if (local == "Variable")
                project_.variables.append(
                    {text_of(own_guid([] { return QStringLiteral("Variable"); })), text("name")});
            return push(Kind::Ignored);
        case Kind::Cases:
            if (local != "Case")
                return push(Kind::Ignored);
            cases_after_selections_ = cases_after_selections_ || case_refs_built_;
            project_.cases.append({text_of(own_guid([] { return QStringLiteral("Case"); })),
                                   text("name"),
                                   {},
                                   {},
                                   {}});
            return push(Kind::Case);
        case Kind::Case:
            return start_in_case(local);
        case Kind::VariableValue:
            if (local == "VariableRef") {
                variable_ref_ = reference(
                    [] { return QCoreApplication::translate("QdeReader", "Um VariableValue"); });
                return push(Kind::Ignored);
            }
            // FloatValue is not the schema's, but QualCoder writes its numbers so.
            if (one_of(local, {"TextValue", "BooleanValue", "IntegerValue", "DecimalValue",
                               "FloatValue", "DateValue", "DateTimeValue"}))
                return capture(&variable_value_);
            return push(Kind::Ignored);
        case Kind::Sources:
            return start_source(local);
        case Kind::TextSource:
            return start_in_text_source(local);
        case Kind::Selection:
            return start_in_selection(local);
        case Kind::SelectionCoding:
            if (local == "CodeRef")
                coding_code_ = reference([this] { return coding_label(); });
            return push(Kind::Ignored);
        case Kind::Notes:
            if (local != "Note")
                return push(Kind::Ignored);
            note_ = Qde::Note{own_guid([] { return QStringLiteral("Note"); }),
                              text("name"),
                              {},
                              text("plainTextPath")};
            return push(Kind::Note);
        case Kind::Note:
            if (local == "PlainTextContent")
                return capture(&note_.text);
            return push(Kind::Ignored);
        case Kind::Sets:
            project_.left_out.sets += local == "Set";
            return push(Kind::Ignored);
        case Kind::Links:
            project_.left_out.links += local == "Link";
            return push(Kind::Ignored);
        case Kind::Graphs:
            project_.left_out.graphs += local == "Graph";
            return push(Kind::Ignored);
        case Kind::OtherSource:
            if (local.ends_with("Selection")) {
                ++project_.left_out.other_selections;
                other_guid(local);
            }
            return push(Kind::OtherSource);
        case Kind::Outside:
        case Kind::Text:
        case Kind::Ignored:
            return push(Kind::Ignored);
        }
    }

    void end_element() override {
        const Frame frame = stack_.back();
        stack_.pop_back();
        switch (frame.kind) {
        case Kind::Text:
            if (frame.target) {
                *frame.target = QString::fromUtf8(text_.data(), qsizetype(text_.size()));
            } else { // a selection's description, kept with its source's texts
                Qde::Selection& s = current_selection();
                s.description_at = quint32(current_.texts.size());
                s.description_size = quint32(text_.size());
                current_.texts.append(text_.data(), qsizetype(text_.size()));
            }
            text_.clear();
            break;
        case Kind::VariableValue:
            if (!variable_ref_.isNull()) { // a value of no variable is not kept
                project_.cases.back().values.append({-1, variable_value_});
                variable_refs_.push_back(variable_ref_);
            }
            break;
        case Kind::SelectionCoding:
            if (coding_code_.isNull())
                throw AppError(QCoreApplication::translate("QdeReader", "%1 não tem CodeRef.")
                                   .arg(coding_label()));
            end_coding();
            break;
        case Kind::TextSource: {
            Qde::TextSource& source = project_.sources.back();
            source.selection_count = qint64(current_.list.size());
            source.stored = project_.selections->put(current_);
            current_ = {};
            break;
        }
        case Kind::Note: {
            const QUuid guid = note_.guid; // not taken from the note as it is moved
            project_.notes.emplace(guid, std::move(note_));
            break;
        }
        default:
            break;
        }
    }

    void characters(const char* text, int length) override {
        if (!stack_.empty() && stack_.back().kind == Kind::Text)
            text_.append(text, size_t(length));
    }

    Walker() : project_{} { project_.selections = std::make_shared<Qde::SelectionStore>(); }

    Qde::Project finish() {
        if (!project_seen_)
            throw AppError(QCoreApplication::translate(
                "QdeReader", "project.qde não contém um projeto REFI-QDA."));
        resolve();
        return std::move(project_);
    }

private:
    struct Frame {
        Kind kind;
        int index = -1;            // the code of a Code frame
        QString* target = nullptr; // where a Text frame's text goes
    };

    void push(Kind kind, int index = -1) {
        if (kind == Kind::Project)
            project_seen_ = true;
        stack_.push_back({kind, index, nullptr});
    }
    void capture(QString* target) {
        text_.clear();
        stack_.push_back({Kind::Text, -1, target});
    }

    void start_in_project(std::string_view local) {
        if (local == "Users")
            return push(Kind::Users);
        if (local == "CodeBook")
            return push(Kind::CodeBook);
        if (local == "Variables")
            return push(Kind::Variables);
        if (local == "Cases")
            return push(Kind::Cases);
        if (local == "Sources")
            return push(Kind::Sources);
        if (local == "Notes")
            return push(Kind::Notes);
        if (local == "Sets")
            return push(Kind::Sets);
        if (local == "Links")
            return push(Kind::Links);
        if (local == "Graphs")
            return push(Kind::Graphs);
        if (local == "Description")
            return capture(&project_.description);
        if (local == "NoteRef")
            project_.project_note_refs.append(
                reference([] { return QCoreApplication::translate("QdeReader", "O projeto"); }));
        push(Kind::Ignored);
    }

    void start_code(int parent) {
        Qde::Code code;
        code.name = text("name");
        const QUuid guid =
            own_guid([&code] { return QStringLiteral("Code \"%1\"").arg(code.name); });
        code.guid = text_of(guid);
        const QString codable = text("isCodable");
        code.codable = codable != QLatin1String("false") && codable != QLatin1String("0");
        code.parent = parent;
        const int index = int(project_.codes.size());
        code_index_.insert(guid, index);
        project_.codes.append(std::move(code));
        if (parent >= 0)
            project_.codes[parent].children.append(index);
        push(Kind::Code, index);
    }

    void start_in_case(std::string_view local) {
        Qde::Case& c = project_.cases.back();
        const auto label = [&c] {
            return QCoreApplication::translate("QdeReader", "O caso \"%1\"").arg(c.name);
        };
        if (local == "VariableValue") {
            variable_ref_ = QUuid();
            variable_value_.clear();
            return push(Kind::VariableValue);
        }
        if (local == "SourceRef")
            c.source_refs.append(text_of(reference(label)));
        else if (local == "SelectionRef")
            c.selection_refs.append(reference(label));
        push(Kind::Ignored);
    }

    void start_source(std::string_view local) {
        if (local == "TextSource") {
            Qde::TextSource source;
            source.name = text("name");
            source.guid = text_of(own_guid(
                [&source] { return QStringLiteral("TextSource \"%1\"").arg(source.name); }));
            source.created = text("creationDateTime");
            source.plain_text_path = text("plainTextPath");
            project_.sources.append(std::move(source));
            return push(Kind::TextSource);
        }
        if (one_of(local, {"PictureSource", "PDFSource", "AudioSource", "VideoSource"})) {
            ++project_.left_out.other_sources;
            other_guid(local);
            return push(Kind::OtherSource);
        }
        push(Kind::Ignored);
    }

    void start_in_text_source(std::string_view local) {
        Qde::TextSource& source = project_.sources.back();
        if (local == "PlainTextContent") {
            source.inline_text.emplace();
            return capture(&*source.inline_text);
        }
        if (local == "PlainTextSelection") {
            Qde::Selection s;
            s.name_at = quint32(current_.texts.size());
            append_text(current_.texts, "name");
            s.name_size = quint32(current_.texts.size()) - s.name_at;
            s.codings_at = quint32(current_.codings.size());
            s.notes_at = quint32(current_.note_refs.size());
            const auto label = [this, &s] {
                return QCoreApplication::translate("QdeReader", "O trecho %1")
                    .arg(selection_label(current_, s));
            };
            s.guid = own_guid([this, &s] {
                return QStringLiteral("PlainTextSelection \"%1\"").arg(current_.name(s));
            });
            s.start = position("startPosition", label);
            s.end = position("endPosition", label);
            if (s.end < s.start)
                throw AppError(
                    QCoreApplication::translate("QdeReader", "%1 termina antes de começar (%2–%3).")
                        .arg(label())
                        .arg(s.start)
                        .arg(s.end));
            s.creating_user = user_index(optional_guid("creatingUser", label));
            s.created = time("creationDateTime");
            s.modified = time("modifiedDateTime");
            if (!cases_after_selections_)
                s.subject = subject_of(s.guid);
            current_.list.push_back(s);
            return push(Kind::Selection);
        }
        if (local == "Coding")
            ++project_.left_out.source_codings;
        push(Kind::Ignored);
    }

    void start_in_selection(std::string_view local) {
        Qde::Selection& s = current_selection();
        if (local == "Description") {
            text_.clear();
            return stack_.push_back({Kind::Text, -1, nullptr});
        }
        if (local == "Coding") {
            // Nothing refers to a coding: its GUID is checked, not kept.
            const auto guid = SaxHandler::attribute(attributes_, attribute_count_, "guid");
            if (!guid || !parse_guid(*guid))
                throw AppError(
                    QCoreApplication::translate("QdeReader", "%1 não tem um GUID válido.")
                        .arg(coding_label()));
            // A coding's user stands for the selection's only when the selection names none.
            coding_user_ =
                s.creating_user < 0
                    ? user_index(optional_guid("creatingUser", [this] { return coding_label(); }))
                    : -1;
            coding_code_ = QUuid();
            return push(Kind::SelectionCoding);
        }
        if (local == "NoteRef") {
            const QUuid note = reference([this, &s] {
                return QCoreApplication::translate("QdeReader", "O trecho %1")
                    .arg(selection_label(current_, s));
            });
            late_.push_back({int(project_.sources.size()) - 1, quint32(current_.list.size() - 1),
                             quint32(current_.note_refs.size()), note, true});
            current_.note_refs.push_back(note);
            ++s.notes_count;
        }
        push(Kind::Ignored);
    }

    Qde::Selection& current_selection() { return current_.list.back(); }
    static QString selection_label(const Qde::Selections& selections, const Qde::Selection& s) {
        return QStringLiteral("\"%1\" (%2)").arg(selections.name(s), text_of(s.guid));
    }
    QString coding_label() {
        return QCoreApplication::translate("QdeReader", "Um Coding do trecho %1")
            .arg(selection_label(current_, current_selection()));
    }

    // A coding's code is found as it comes, the code book standing before the sources; one
    // that names no code read so far is looked for at the end.
    void end_coding() {
        int code = -1;
        if (const auto found = code_index_.constFind(coding_code_);
            found != code_index_.constEnd()) {
            code = *found;
            ++project_.codes[code].codings;
        } else {
            late_.push_back({int(project_.sources.size()) - 1, quint32(current_.list.size() - 1),
                             quint32(current_.codings.size()), coding_code_, false});
        }
        current_.codings.push_back({code, coding_user_});
        ++current_selection().codings_count;
    }

    // A selection's or coding's creating user as an index in Project::selection_users.
    int user_index(const QUuid& user) {
        if (user.isNull())
            return -1;
        const auto found = user_index_.constFind(user);
        if (found != user_index_.constEnd())
            return *found;
        project_.selection_users.append(user);
        return *user_index_.insert(user, int(project_.selection_users.size()) - 1);
    }

    // The first case whose SelectionRef names the selection; the refs are marked as found.
    int subject_of(const QUuid& selection) {
        if (!case_refs_built_)
            build_case_refs();
        const qint32 first = case_ref(selection);
        for (qint32 at = first; at >= 0; at = case_refs_[size_t(at)].next)
            case_refs_[size_t(at)].found = true;
        return first >= 0 ? case_refs_[size_t(first)].case_index : -1;
    }
    // The refs in the cases' order; each GUID's first is found through an open table of
    // slots, and links to the next that names the same selection.
    void build_case_refs() {
        case_refs_.clear();
        for (int c = 0; c < project_.cases.size(); ++c)
            for (const QUuid& ref : project_.cases[c].selection_refs)
                case_refs_.push_back({ref, c, -1, false});
        size_t size = 16;
        while (size < 2 * case_refs_.size())
            size *= 2;
        slots_.assign(size, -1);
        std::vector<qint32> last(case_refs_.size(), -1); // of each first, the last of its GUID
        for (qint32 i = 0; i < qint32(case_refs_.size()); ++i) {
            const size_t slot = slot_of(case_refs_[size_t(i)].selection);
            const qint32 first = slots_[slot];
            if (first < 0) {
                slots_[slot] = last[size_t(i)] = i;
                continue;
            }
            case_refs_[size_t(last[size_t(first)])].next = i;
            last[size_t(first)] = i;
        }
        case_refs_built_ = true;
    }
    // The slot of a GUID: its own, or the free one where it would go.
    size_t slot_of(const QUuid& guid) const {
        const size_t mask = slots_.size() - 1;
        for (size_t slot = qHash(guid) & mask;; slot = (slot + 1) & mask)
            if (slots_[slot] < 0 || case_refs_[size_t(slots_[slot])].selection == guid)
                return slot;
    }
    qint32 case_ref(const QUuid& guid) const { return slots_[slot_of(guid)]; }
    bool case_ref_found(const QUuid& selection) const {
        const qint32 at = case_ref(selection);
        return at >= 0 && case_refs_[size_t(at)].found;
    }

    // An attribute's text as UTF-8 at the end of bytes.
    void append_text(QByteArray& bytes, std::string_view name) const {
        const auto value = SaxHandler::attribute(attributes_, attribute_count_, name);
        if (!value)
            return;
        if (value->find("&#38;") == std::string_view::npos) {
            bytes.append(value->data(), qsizetype(value->size()));
            return;
        }
        bytes.append(QByteArray(value->data(), qsizetype(value->size())).replace("&#38;", "&"));
    }
    // An attribute's text. libxml2 hands an attribute's '&' on as "&#38;" unless it replaces
    // entities, which is not asked of it.
    QString text(std::string_view name) const {
        const auto value = SaxHandler::attribute(attributes_, attribute_count_, name);
        if (!value)
            return {};
        QString text = text_of(*value);
        if (value->find("&#38;") != std::string_view::npos)
            text.replace(QLatin1String("&#38;"), QLatin1String("&"));
        return text;
    }
    // The element's own GUID, which no other element may have.
    template <typename Label> QUuid own_guid(Label label) {
        const auto value = SaxHandler::attribute(attributes_, attribute_count_, "guid");
        const auto guid = value ? parse_guid(*value) : std::nullopt;
        if (!guid)
            throw AppError(
                QCoreApplication::translate("QdeReader", "O elemento %1 não tem um GUID válido.")
                    .arg(label()));
        seen_.push_back(*guid); // checked once at the end: a file holds hundreds of thousands
        return *guid;
    }
    // The GUID of something the file holds but Corvelo does not take.
    void other_guid(std::string_view element) {
        const auto value = SaxHandler::attribute(attributes_, attribute_count_, "guid");
        if (!value)
            return;
        const auto guid = parse_guid(*value);
        if (!guid)
            throw AppError(
                QCoreApplication::translate("QdeReader", "O elemento %1 não tem um GUID válido.")
                    .arg(text_of(element)));
        others_.insert(*guid);
    }
    template <typename Label> QUuid optional_guid(std::string_view name, Label label) const {
        const auto value = SaxHandler::attribute(attributes_, attribute_count_, name);
        if (!value || value->empty())
            return {};
        const auto guid = parse_guid(*value);
        if (!guid)
            throw AppError(QCoreApplication::translate(
                               "QdeReader", "O atributo %1 de %2 não é um GUID válido: %3")
                               .arg(text_of(name), label(), text_of(*value)));
        return *guid;
    }
    // A time attribute as a local time; nothing when absent or malformed.
    std::optional<Timestamp> time(std::string_view name) {
        const auto value = SaxHandler::attribute(attributes_, attribute_count_, name);
        if (!value)
            return std::nullopt;
        // Read in place when ASCII and short, as a time is.
        std::array<char16_t, 64> units;
        if (value->size() <= units.size() &&
            std::all_of(value->begin(), value->end(), [](char c) { return (c & 0x80) == 0; })) {
            std::copy(value->begin(), value->end(), units.begin());
            return times_.local(QStringView(units.data(), qsizetype(value->size())));
        }
        return times_.local(text_of(*value));
    }
    // The targetGUID of a reference element.
    template <typename Label> QUuid reference(Label owner) const {
        const auto value = SaxHandler::attribute(attributes_, attribute_count_, "targetGUID");
        const auto guid = value ? parse_guid(*value) : std::nullopt;
        if (!guid)
            throw AppError(QCoreApplication::translate(
                               "QdeReader", "Uma referência de %1 não tem um targetGUID válido.")
                               .arg(owner()));
        return *guid;
    }
    template <typename Label> qint64 position(std::string_view name, Label label) const {
        const auto value = SaxHandler::attribute(attributes_, attribute_count_, name);
        const auto number = value ? non_negative(*value) : std::nullopt;
        if (!number)
            throw AppError(QCoreApplication::translate("QdeReader", "%1 não tem um %2 válido.")
                               .arg(label(), text_of(name)));
        return *number;
    }

    [[noreturn]] static void missing(const QString& owner, const QString& target) {
        throw AppError(QCoreApplication::translate(
                           "QdeReader", "%1 refere-se ao GUID %2, que não existe no arquivo.")
                           .arg(owner, target));
    }

    // Every reference names something in the file; codings and values get their indexes.
    void resolve() {
        std::sort(seen_.begin(), seen_.end(), GuidLess());
        const auto twice = std::adjacent_find(seen_.begin(), seen_.end());
        if (twice != seen_.end())
            throw AppError(QCoreApplication::translate("QdeReader",
                                                       "O GUID %1 aparece em mais de um elemento.")
                               .arg(text_of(*twice)));
        std::vector<QUuid>().swap(seen_);
        resolve_late_refs();
        // Cases written after the sources: their subjects are found now.
        if (!case_refs_built_ || cases_after_selections_) {
            build_case_refs();
            for (int i = 0; i < project_.sources.size(); ++i) {
                if (project_.sources[i].selection_count == 0)
                    continue;
                Qde::Selections selections = project_.selections_of(i);
                for (Qde::Selection& s : selections.list)
                    s.subject = subject_of(s.guid);
                project_.selections->replace(project_.sources[i].stored, selections);
            }
        }
        QHash<QString, int> variable_index;
        for (int i = 0; i < project_.variables.size(); ++i)
            variable_index.insert(project_.variables[i].guid, i);
        QSet<QString> sources;
        for (const QUuid& other : others_) {
            sources.insert(text_of(other));
            subject_of(other); // a selection of another kind may be named too
        }
        for (const Qde::TextSource& source : project_.sources)
            sources.insert(source.guid);
        size_t value = 0;
        for (Qde::Case& c : project_.cases) {
            const QString owner =
                QCoreApplication::translate("QdeReader", "O caso \"%1\"").arg(c.name);
            for (auto& [index, text] : c.values) {
                const QString target = text_of(variable_refs_[value++]);
                const auto found = variable_index.constFind(target);
                if (found == variable_index.constEnd())
                    missing(owner, target);
                index = *found;
            }
            for (const QString& s : c.source_refs)
                if (!sources.contains(s))
                    missing(owner, s);
            for (const QUuid& s : c.selection_refs)
                if (!case_ref_found(s))
                    missing(owner, text_of(s));
        }
        std::vector<CaseRef>().swap(case_refs_);
        std::vector<qint32>().swap(slots_);
        for (const QUuid& note : project_.project_note_refs)
            if (!project_.notes.contains(note))
                missing(QCoreApplication::translate("QdeReader", "O projeto"), text_of(note));
    }

    // The NoteRefs of selections, whose notes come after the sources, and the CodeRefs of
    // codes not read when their coding was, in the order of the file.
    void resolve_late_refs() {
        int loaded = -1;
        Qde::Selections selections;
        bool changed = false;
        const auto load = [&](int source) {
            if (source == loaded)
                return;
            if (changed)
                project_.selections->replace(project_.sources[loaded].stored, selections);
            selections = project_.selections_of(source);
            loaded = source;
            changed = false;
        };
        const auto owner = [&](const LateRef& late) {
            load(late.source);
            return QCoreApplication::translate("QdeReader", "O trecho %1")
                .arg(selection_label(selections, selections.list[late.selection]));
        };
        for (const LateRef& late : late_) {
            if (late.note) {
                if (!project_.notes.contains(late.target))
                    missing(owner(late), text_of(late.target));
                continue;
            }
            const auto found = code_index_.constFind(late.target);
            if (found == code_index_.constEnd())
                missing(owner(late), text_of(late.target));
            load(late.source);
            selections.codings[late.item].code = *found;
            ++project_.codes[*found].codings;
            changed = true;
        }
        if (changed)
            project_.selections->replace(project_.sources[loaded].stored, selections);
        std::vector<LateRef>().swap(late_);
    }

    struct LateRef {
        int source;
        quint32 selection, item; // indexes in the source's selections and codings or NoteRefs
        QUuid target;
        bool note;
    };
    struct CaseRef {
        QUuid selection;
        int case_index;
        qint32 next; // the next ref of the same selection, -1 for none
        bool found;
    };

    Qde::Project project_;
    bool project_seen_ = false;
    std::vector<Frame> stack_;
    std::string text_;
    const xmlChar** attributes_ = nullptr;
    int attribute_count_ = 0;
    std::vector<QUuid> seen_;
    QSet<QUuid> others_;
    QHash<QUuid, int> code_index_;
    QHash<QUuid, int> user_index_;
    Qde::Selections current_; // of the source being read
    std::vector<LateRef> late_;
    // The cases' SelectionRefs by GUID, each with its case, in the cases' order.
    std::vector<CaseRef> case_refs_;
    std::vector<qint32> slots_; // indexes in case_refs_, -1 for a free slot
    bool case_refs_built_ = false, cases_after_selections_ = false;
    // References resolved at the end, in the order their owners appear.
    std::vector<QUuid> variable_refs_;
    QUuid coding_code_, variable_ref_;
    int coding_user_ = -1;
    QString variable_value_;
    ExchangeTime times_;
    Qde::Note note_;
};

} // namespace

namespace {

// Counts the white space the part runs in a row, across the pieces it comes in. The parser
// passes over white space before and after the root unseen, so it is counted as it comes in,
// whatever it stands in. A run longer than the bound is longer than half of it in any piece
// of at most half the bound, so it passes the bound only where it crosses a piece's edges:
// only the white space at each end of a piece is looked at, which keeps the count from
// costing the reading anything.
class WhiteSpaceRuns {
public:
    void check(const char* bytes, qint64 length) {
        constexpr qint64 piece = QdeReader::max_white_space_run / 2;
        for (qint64 at = 0; at < length; at += piece)
            check_piece(bytes + at, std::min(piece, length - at));
    }

private:
    static bool white(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

    void check_piece(const char* bytes, qint64 length) {
        qint64 head = 0;
        while (head < length && white(bytes[head]))
            ++head;
        if (run_ == 0)
            run_start_ = offset_;
        run_ += head;
        if (run_ > QdeReader::max_white_space_run)
            throw AppError(QCoreApplication::translate(
                               "QdeReader", "project.qde tem mais de %1 espaços em branco seguidos "
                                            "(a partir do byte %2): nenhum programa escreve assim "
                                            "um projeto, e o arquivo foi recusado.")
                               .arg(QdeReader::max_white_space_run)
                               .arg(run_start_));
        if (head < length) { // the run ends here; the next one starts at this piece's tail
            qint64 tail = 0;
            while (white(bytes[length - 1 - tail]))
                ++tail;
            run_ = tail;
            run_start_ = offset_ + length - tail;
        }
        offset_ += length;
    }

    qint64 offset_ = 0, run_ = 0, run_start_ = 0;
};

} // namespace

Qde::Project QdeReader::read(const SaxRelay::Produce& produce) {
    Walker walker;
    SaxRelay::parse(walker, part_name, max_depth, [&produce](const SaxRelay::Feed& feed) {
        WhiteSpaceRuns runs;
        produce([&](const char* bytes, qint64 length) {
            runs.check(bytes, length);
            feed(bytes, length);
        });
    });
    return walker.finish();
}

Qde::Project QdeReader::read(const QByteArray& xml) {
    return read([&xml](const SaxRelay::Feed& feed) { feed(xml.constData(), xml.size()); });
}

QString Qde::Project::code_path(int index) const {
    QStringList names;
    for (int i = index; i >= 0; i = codes[i].parent)
        names.prepend(codes[i].name);
    return names.join(QStringLiteral(" > "));
}
