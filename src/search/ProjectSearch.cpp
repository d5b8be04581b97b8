#include "search/ProjectSearch.h"

#include "database/EntrevistaRepository.h"

namespace {

const QString ellipsis = QStringLiteral("…");

// Moves from `from` in direction step (-1 or +1) over at most context_words words and
// context_chars characters, stopping at a line break; returns where the context ends and
// whether it was cut short of a line break or the text's edge.
qint64 context_edge(const QString& text, qint64 from, int step, bool& cut) {
    const qint64 length = text.size();
    auto at = [&](qint64 i) { return step < 0 ? text.at(i - 1) : text.at(i); };
    auto inside = [&](qint64 i) { return step < 0 ? i > 0 : i < length; };
    qint64 i = from;
    int words = 0;
    bool in_word = false;
    cut = false;
    while (inside(i)) {
        const QChar c = at(i);
        if (c == QLatin1Char('\n'))
            return i;
        if (c.isSpace()) {
            if (in_word && ++words == ProjectSearch::context_words) {
                cut = true;
                return i;
            }
            in_word = false;
        } else {
            in_word = true;
        }
        if (std::abs(i - from) >= ProjectSearch::context_chars) {
            // A very long word: cut between characters, never inside a surrogate pair.
            if (i < length && text.at(i).isLowSurrogate())
                ++i;
            cut = true;
            return i;
        }
        i += step;
    }
    return i;
}

} // namespace

void ProjectSearch::context_of(const QString& text, qint64 start, qint64 end, QString& before,
                               QString& after) {
    bool cut_before = false, cut_after = false;
    const qint64 first = context_edge(text, start, -1, cut_before);
    const qint64 last = context_edge(text, end, +1, cut_after);
    before = text.mid(first, start - first);
    after = text.mid(end, last - end);
    if (cut_before)
        before.prepend(ellipsis);
    if (cut_after)
        after.append(ellipsis);
}

ProjectSearch::Result ProjectSearch::search(DbSession& session, const QString& query,
                                            TextSearch::Sensitivity sensitivity) {
    Result result;
    const TextSearch finder(query, sensitivity);
    EntrevistaRepository::for_each_text(
        session, [&](qint64 id, const QString& titulo, const QString& texto) {
            const QList<TextSearch::Match> matches = finder.find_all(texto);
            if (matches.isEmpty())
                return;
            ++result.interview_count;
            for (const TextSearch::Match& m : matches) {
                Hit hit{id, titulo, m.start, m.end, {}, texto.mid(m.start, m.end - m.start), {}};
                context_of(texto, m.start, m.end, hit.before, hit.after);
                result.hits.append(std::move(hit));
            }
        });
    return result;
}
