#include "exchange/SelectionPlan.h"

#include "common/AppError.h"
#include "text/TextRules.h"

#include <QCoreApplication>
#include <QHash>
#include <numeric>
#include <vector>

namespace SelectionPlan {
namespace {

using Role = CodeMapping::Role;

void add_once(QStringList& list, const QString& value) {
    if (!value.isEmpty() && !list.contains(value))
        list.append(value);
}

std::optional<QString> joined(const QStringList& values) {
    if (values.isEmpty())
        return std::nullopt;
    return values.join(QStringLiteral(", "));
}

// UTF-16 offsets of the code points of a text, and the count of its code points.
class CodePoints {
public:
    explicit CodePoints(const QString& text) {
        bool astral = false;
        for (const QChar c : text)
            astral = astral || c.isHighSurrogate();
        if (!astral) {
            count_ = text.size();
            return;
        }
        for (qsizetype i = 0; i < text.size(); ++i) {
            offsets_.push_back(i);
            if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
                ++i;
        }
        offsets_.push_back(text.size());
        count_ = qint64(offsets_.size()) - 1;
    }
    qint64 count() const { return count_; }
    qint64 utf16(qint64 point) const { return offsets_.empty() ? point : offsets_[size_t(point)]; }

private:
    std::vector<qint64> offsets_; // empty when every code point is one UTF-16 unit
    qint64 count_ = 0;
};

// Whether the span holds nothing but white space (an empty one included).
bool blank(const QString& text, qint64 start, qint64 end) {
    for (qint64 i = start; i < end; ++i)
        if (!TextRules::is_white_space(text.at(i).unicode()))
            return false;
    return true;
}

// What the codings and notes of the selections of one span say.
struct SpanCodes {
    QStringList categorias, espacialidades, elementos, relacoes, periodos, notes;
};

} // namespace

Planner::Planner(const Qde::Project& project, const CodeMapping& mapping)
    : project_(project), mapping_(mapping) {
    for (int i = 0; i < project.codes.size(); ++i) {
        role_of_code_.append(mapping.role_of(project, i));
        value_of_code_.append(mapping.value_of(project, i));
        if (!project.codes[i].codable)
            continue;
        if (role_of_code_[i] == Role::Categoria)
            add_once(totals_.categorias, value_of_code_[i]);
        else if (role_of_code_[i] == Role::Espacialidade)
            add_once(totals_.espacialidades, value_of_code_[i]);
    }
}

QUuid Planner::user(int index) const {
    return index < 0 ? QUuid() : project_.selection_users[index];
}

QList<Evocation> Planner::source(int s, const QString& text) {
    const Qde::TextSource& source = project_.sources[s];
    const Qde::Selections selections = project_.selections_of(s);
    const CodePoints points(text);
    // The selections of each span, in the order the spans first appear: the first of a span
    // heads it, and each selection links to the next of its span.
    const qsizetype count = qsizetype(selections.list.size());
    std::vector<qsizetype> next(size_t(count), -1), heads;
    if (project_.from_corvelo()) {
        heads.resize(size_t(count));
        std::iota(heads.begin(), heads.end(), 0);
    } else {
        QHash<std::pair<qint64, qint64>, std::pair<qsizetype, qsizetype>> span; // first, last
        for (qsizetype i = 0; i < count; ++i) {
            const Qde::Selection& selection = selections.list[size_t(i)];
            auto found = span.find({selection.start, selection.end});
            if (found == span.end()) {
                span.insert({selection.start, selection.end}, {i, i});
                heads.push_back(i);
            } else {
                next[size_t(found->second)] = i;
                found->second = i;
            }
        }
    }
    totals_.joined += count - qint64(heads.size());

    QList<Evocation> evocations;
    evocations.reserve(qsizetype(heads.size()));
    for (const qsizetype head : heads) {
        const Qde::Selection& first = selections.list[size_t(head)];
        if (first.end > points.count())
            throw AppError(
                QCoreApplication::translate("SelectionPlan",
                                            "O trecho \"%1\" (%2) da fonte \"%3\" vai além do fim "
                                            "do texto (posição %4; o texto tem %5 caracteres).")
                    .arg(selections.name(first), first.guid.toString(QUuid::WithoutBraces),
                         source.name)
                    .arg(first.end)
                    .arg(points.count()));
        const qint64 start = points.utf16(first.start), end = points.utf16(first.end);
        if (blank(text, start, end)) { // coding never makes an evocation of a blank selection
            ++totals_.empty;
            continue;
        }
        SpanCodes codes;
        Evocation evocation;
        // The coder: the first selection's creating user, else the first named further on.
        evocation.coder = user(first.creating_user);
        for (qsizetype at = head; at >= 0; at = next[size_t(at)]) {
            const Qde::Selection* selection = &selections.list[size_t(at)];
            for (const Qde::Coding& coding : selections.codings_of(*selection)) {
                const QString& value = value_of_code_[coding.code];
                switch (role_of_code_[coding.code]) {
                case Role::Categoria:
                    add_once(codes.categorias, value);
                    break;
                case Role::Espacialidade:
                    add_once(codes.espacialidades, value);
                    break;
                case Role::Elemento:
                    add_once(codes.elementos, value);
                    break;
                case Role::SujeitoRelacao:
                    add_once(codes.relacoes, value);
                    break;
                case Role::Periodo:
                    add_once(codes.periodos, value);
                    break;
                case Role::Ignorar:
                case Role::None:
                    break;
                }
                if (evocation.coder.isNull())
                    evocation.coder = user(coding.user);
            }
            if (selection->description_size > 0)
                add_once(codes.notes, selections.description(*selection));
            for (const QUuid& note : selections.note_refs_of(*selection))
                add_once(codes.notes, project_.notes.constFind(note)->text); // checked on reading
            if (evocation.coder.isNull())
                evocation.coder = user(selection->creating_user);
            if (!evocation.created)
                evocation.created = selection->created;
            if (selection->modified)
                evocation.edited = selection->modified;
            if (evocation.subject < 0)
                evocation.subject = selection->subject;
        }

        if (codes.categorias.isEmpty() && codes.espacialidades.isEmpty()) {
            ++totals_.without_pair;
            continue;
        }
        if (codes.categorias.isEmpty() || codes.espacialidades.isEmpty()) {
            if (!mapping_.missing_value) {
                ++totals_.incomplete_left;
                continue;
            }
            ++totals_.incomplete;
            const bool no_category = codes.categorias.isEmpty();
            (no_category ? codes.categorias : codes.espacialidades).append(*mapping_.missing_value);
            add_once(no_category ? totals_.categorias : totals_.espacialidades,
                     *mapping_.missing_value);
        }
        evocation.source = s;
        evocation.start = start;
        evocation.end = end;
        evocation.elementos = joined(codes.elementos);
        evocation.sujeito_relacao = joined(codes.relacoes);
        evocation.periodo = joined(codes.periodos);
        if (!codes.notes.isEmpty())
            evocation.notas = codes.notes.join(QStringLiteral("\n\n"));
        const qint64 pairs = codes.categorias.size() * codes.espacialidades.size();
        totals_.extra_pairs += pairs - 1;
        if (!evocation.created)
            totals_.without_created += pairs;
        else if (!evocation.edited)
            totals_.without_edited += pairs;
        for (const QString& categoria : codes.categorias)
            for (const QString& espacialidade : codes.espacialidades) {
                evocation.categoria = categoria;
                evocation.espacialidade = espacialidade;
                const bool last = &categoria == &codes.categorias.constLast() &&
                                  &espacialidade == &codes.espacialidades.constLast();
                evocations.append(last ? std::move(evocation) : evocation);
            }
    }
    return evocations;
}

} // namespace SelectionPlan
