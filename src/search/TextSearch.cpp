#include "search/TextSearch.h"

#include "common/AppError.h"

#include <QCoreApplication>
#include <QHash>
#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include <unicode/uchar.h>
#include <unicode/ucol.h>
#include <unicode/ucoleitr.h>
#include <unicode/usearch.h>
#include <unicode/uset.h>

// ICU's string search walks the collation elements of every character of the text, some
// 70 ns a character: too slow for a 3,000,000-character transcript while the researcher
// types. A scan looks first for the places where the query's primary weights (what is left
// of letters once case and accents are set aside) could begin, reading each character's
// weights from a table; only those places are handed to ICU, on a small window of text.
// Equal text at any strength has equal primary weights, so the scan passes over nothing ICU
// would find. Characters that join a cluster with their neighbours are never judged by the
// scan: they always go to ICU. Nor is a part of a contraction (the "l" of Catalan's "l·") next
// to anything but a plain character; between two plain ones no contraction can hold it, and
// its weights are its own.

namespace {

void require(UErrorCode status, const char* what) {
    if (U_FAILURE(status))
        throw AppError(
            QCoreApplication::translate("TextSearch", "a busca não pôde ser preparada (%1: %2).")
                .arg(QLatin1String(what), QLatin1String(u_errorName(status))));
}

const UChar* utf16(const QString& text) {
    return reinterpret_cast<const UChar*>(text.utf16());
}

UCollator* open_collator(UCollationStrength strength) {
    UErrorCode status = U_ZERO_ERROR;
    UCollator* collator = ucol_open("pt_BR", &status);
    require(status, "ucol_open");
    ucol_setStrength(collator, strength);
    ucol_setAttribute(collator, UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
    if (U_FAILURE(status))
        ucol_close(collator);
    require(status, "ucol_setAttribute");
    return collator;
}

// The non-zero primary weights of a string, in order.
class PrimaryWeights {
public:
    explicit PrimaryWeights(const UCollator* collator) {
        UErrorCode status = U_ZERO_ERROR;
        elements = ucol_openElements(collator, nullptr, 0, &status);
        require(status, "ucol_openElements");
    }
    ~PrimaryWeights() { ucol_closeElements(elements); }
    PrimaryWeights(const PrimaryWeights&) = delete;
    PrimaryWeights& operator=(const PrimaryWeights&) = delete;

    std::vector<quint32> of(const UChar* text, int32_t length) {
        std::vector<quint32> weights;
        UErrorCode status = U_ZERO_ERROR;
        ucol_setText(elements, text, length, &status);
        for (int32_t element = ucol_next(elements, &status);
             U_SUCCESS(status) && element != UCOL_NULLORDER;
             element = ucol_next(elements, &status)) {
            if (const quint32 primary = ucol_primaryOrder(element))
                weights.push_back(primary);
        }
        require(status, "ucol_next");
        return weights;
    }

private:
    UCollationElements* elements = nullptr;
};

// What the scan knows of one character.
struct CharWeights {
    std::vector<quint32> weights;
    bool unsure = false; // left to ICU
};

// Whether a character is a part of a grapheme cluster other than its base that carries weight
// of its own (ICU never ends a match inside a cluster; weightless accents are never plain, see
// find_all).
bool joins_cluster(UChar32 c, bool weighs) {
    const auto part = u_getIntPropertyValue(c, UCHAR_GRAPHEME_CLUSTER_BREAK);
    if (part == U_GCB_EXTEND)
        return weighs;
    return part != U_GCB_OTHER && part != U_GCB_CR && part != U_GCB_LF && part != U_GCB_CONTROL;
}

// Whether a character may only be judged with its neighbours: part of a contraction, or of a
// cluster.
bool needs_neighbours(const USet* contraction_parts, UChar32 c, bool weighs) {
    return uset_contains(contraction_parts, c) || joins_cluster(c, weighs);
}

// Weights of every character, built once, the first time anything is searched: primary
// weights do not depend on the strength. Code units of the Basic Multilingual Plane are
// looked up in a table: 0 for no weight (accents, format characters), the weight itself when
// there is one, or a mark for more (an expansion, such as "æ") or for unsure. A part of a
// contraction is unsure there; a second table holds its weights as they are between plain
// characters (unsure there too when it weighs nothing or joins a cluster).
class WeightTable {
public:
    static constexpr quint32 unsure = 0x10000u;
    static constexpr quint32 first_expansion = 0x20000u;

    static const WeightTable& instance() {
        static const WeightTable table;
        return table;
    }

    const quint32* classes() const { return classes_.data(); }
    const quint32& between_plain(char16_t unit) const { return between_plain_[unit]; }
    std::span<const quint32> expansion(quint32 c) const { return expansions[c - first_expansion]; }
    CharWeights of_code_point(const UCollator* collator, UChar32 c) const {
        UChar units[2];
        int32_t length = 0;
        UBool error = false;
        U16_APPEND(units, length, 2, c, error);
        CharWeights found{PrimaryWeights(collator).of(units, length), false};
        found.unsure = error || needs_neighbours(contraction_parts, c, !found.weights.empty());
        return found;
    }

private:
    WeightTable() : classes_(0x10000, unsure), between_plain_(0x10000, unsure) {
        UCollator* collator = open_collator(UCOL_PRIMARY);
        UErrorCode status = U_ZERO_ERROR;
        contraction_parts = uset_openEmpty();
        USet* contractions = uset_openEmpty();
        ucol_getContractionsAndExpansions(collator, contractions, nullptr, true, &status);
        // Every code point of every contraction string.
        UChar string[256];
        for (int32_t i = 0, n = uset_getItemCount(contractions); U_SUCCESS(status) && i < n; ++i) {
            UChar32 first = 0, last = 0;
            const int32_t length =
                uset_getItem(contractions, i, &first, &last, string, 256, &status);
            if (length == 0)
                uset_addRange(contraction_parts, first, last);
            for (int32_t k = 0; k < length;) {
                UChar32 c = 0;
                U16_NEXT(string, k, length, c);
                uset_add(contraction_parts, c);
            }
        }
        uset_close(contractions);
        if (U_FAILURE(status))
            ucol_close(collator);
        require(status, "ucol_getContractionsAndExpansions");

        PrimaryWeights weights(collator);
        for (UChar32 unit = 0; unit < 0x10000; ++unit) {
            if (U16_IS_SURROGATE(unit))
                continue; // halves of astral characters are looked up as pairs
            const UChar single = static_cast<UChar>(unit);
            std::vector<quint32> w = weights.of(&single, 1);
            if (joins_cluster(unit, !w.empty()))
                continue;
            const bool in_contraction = uset_contains(contraction_parts, unit);
            if (in_contraction && w.empty())
                continue;
            std::vector<quint32>& table = in_contraction ? between_plain_ : classes_;
            if (w.size() <= 1) {
                table[unit] = w.empty() ? 0 : w.front();
            } else {
                table[unit] = first_expansion + static_cast<quint32>(expansions.size());
                expansions.push_back(std::move(w));
            }
        }
        ucol_close(collator);
    }

    std::vector<quint32> classes_;
    std::vector<quint32> between_plain_;
    std::vector<std::vector<quint32>> expansions;
    USet* contraction_parts = nullptr; // lives as long as the program
};

} // namespace

struct TextSearch::Icu {
    bool folded = true;
    UCollator* collator = nullptr;
    UStringSearch* search = nullptr;
    QString query;
    std::vector<quint32> query_weights;
    const WeightTable& table = WeightTable::instance();
    const quint32* classes = table.classes();
    // Astral characters, weighed as they are met.
    mutable QHash<char32_t, CharWeights> astral;

    ~Icu() {
        if (search)
            usearch_close(search);
        if (collator)
            ucol_close(collator);
    }

    // Whether the code unit at i is a character of one weight of its own, outside any cluster
    // or contraction with its neighbours; the text's edges count as such.
    bool plain_unit(const char16_t* text, qsizetype length, qsizetype i) const {
        if (i < 0 || i >= length)
            return true;
        const quint32 c = classes[text[i]];
        return c != 0 && c < WeightTable::unsure;
    }

    // The weights of the character at i, its length in code units, and whether it is unsure.
    std::span<const quint32> weights_at(const char16_t* text, qsizetype length, qsizetype i,
                                        int& units, bool& is_unsure) const {
        const char16_t unit = text[i];
        units = 1;
        is_unsure = false;
        if (!QChar::isSurrogate(unit)) [[likely]] {
            const quint32* c = &classes[unit];
            if (*c == WeightTable::unsure) {
                const quint32& alone = table.between_plain(unit);
                if (alone == WeightTable::unsure || !plain_unit(text, length, i - 1) ||
                    !plain_unit(text, length, i + 1)) {
                    is_unsure = true;
                    return {};
                }
                c = &alone;
            }
            if (*c < WeightTable::unsure)
                return {c, *c == 0 ? 0u : 1u};
            return table.expansion(*c);
        }
        if (!QChar::isHighSurrogate(unit) || i + 1 >= length ||
            !QChar::isLowSurrogate(text[i + 1])) {
            is_unsure = true; // a lone half
            return {};
        }
        units = 2;
        const char32_t code_point = QChar::surrogateToUcs4(unit, text[i + 1]);
        auto found = astral.find(code_point);
        if (found == astral.end())
            found = astral.insert(code_point, table.of_code_point(collator, code_point));
        is_unsure = found->unsure;
        return found->weights;
    }
};

TextSearch::TextSearch(const QString& query, Sensitivity sensitivity) : icu(new Icu) {
    icu->query = query;
    if (query.isEmpty())
        return;
    icu->folded = sensitivity == Sensitivity::Folded;
    icu->collator = open_collator(icu->folded ? UCOL_PRIMARY : UCOL_TERTIARY);
    // A query that weighs nothing at this strength (a zero-width space, a soft hyphen, a word
    // joiner; only accents when folding) would match an empty stretch at every position: it
    // finds nothing, as an empty query does.
    if (ucol_strcoll(icu->collator, utf16(query), static_cast<int32_t>(query.size()), nullptr, 0) ==
        UCOL_EQUAL)
        return;
    UErrorCode status = U_ZERO_ERROR;
    // Any text will do until a window is set: ICU refuses none.
    icu->search = usearch_openFromCollator(utf16(icu->query), static_cast<int32_t>(query.size()),
                                           utf16(icu->query), static_cast<int32_t>(query.size()),
                                           icu->collator, nullptr, &status);
    require(status, "usearch_openFromCollator");
    icu->query_weights =
        PrimaryWeights(icu->collator).of(utf16(query), static_cast<int32_t>(query.size()));
}

TextSearch::~TextSearch() = default;

QList<TextSearch::Match> TextSearch::find_all(const QString& text) const {
    QList<Match> matches;
    if (!icu->search || text.isEmpty())
        return matches;
    const auto* units = reinterpret_cast<const char16_t*>(text.utf16());
    const qsizetype length = text.size();

    // ICU's matches over [from, to) that start at or after not_before, handed to visit until
    // it returns false.
    auto search_window = [&](qsizetype from, qsizetype to, qsizetype not_before, auto visit) {
        UErrorCode status = U_ZERO_ERROR;
        usearch_setText(icu->search, reinterpret_cast<const UChar*>(units + from),
                        static_cast<int32_t>(to - from), &status);
        require(status, "usearch_setText");
        for (int32_t at = usearch_following(
                 icu->search, static_cast<int32_t>(std::max(not_before, from) - from), &status);
             U_SUCCESS(status) && at != USEARCH_DONE; at = usearch_next(icu->search, &status)) {
            const int32_t length = usearch_getMatchedLength(icu->search);
            if (length <= 0)
                continue; // never an empty match: there is nothing to mark or code
            if (!visit(Match{from + at, from + at + length}))
                break;
        }
        require(status, "usearch_next");
    };

    const std::span<const quint32> query(icu->query_weights);
    if (query.empty()) {
        // Nothing for the scan to look for (a query of accents or format characters).
        search_window(0, length, 0, [&](const Match& m) { return matches.append(m), true; });
        return matches;
    }
    // A character of one weight of its own, outside any cluster with its neighbours; the
    // text's edges count as such.
    auto is_plain = [&](qsizetype i) {
        if (i < 0 || i >= length)
            return true;
        const quint32 c = icu->classes[units[i]];
        return c != 0 && c < WeightTable::unsure && !QChar::isSurrogate(units[i]);
    };

    qsizetype last_end = 0;
    qsizetype at = 0;
    qsizetype windowed = 0; // code units handed to ICU so far
    const quint32* classes = icu->classes;
    const quint32 first_weight = query.front();
    while (at < length) {
        // Most characters are told apart by their one weight alone (surrogates and expansions
        // are marked at or above unsure in the table and go the long way).
        const quint32 c = classes[units[at]];
        if (c < WeightTable::unsure && c != first_weight) {
            ++at;
            continue;
        }
        int step = 0;
        bool unsure = false;
        const auto first = icu->weights_at(units, length, at, step, unsure);
        if (!unsure && (first.empty() || first.front() != query.front())) {
            at += step;
            continue;
        }
        // Follow the query's weights as far as the table can tell.
        bool candidate = false;
        qsizetype end = at;
        std::size_t matched = 0;
        while (end < length) {
            int n = 0;
            const auto weights = icu->weights_at(units, length, end, n, unsure);
            if (unsure) {
                candidate = true;
                break;
            }
            if (weights.size() > query.size() - matched ||
                !std::equal(weights.begin(), weights.end(), query.begin() + matched))
                break;
            matched += weights.size();
            end += n;
            if (matched == query.size()) {
                candidate = true;
                break;
            }
        }
        if (!candidate) {
            at += step;
            continue;
        }
        // Folded, with every weight known and a plain character (or the text's edge) on each
        // side, the place is a match just as ICU would report it.
        if (icu->folded && !unsure && is_plain(at - 1) && is_plain(end)) {
            matches.append({at, end});
            last_end = at = end;
            continue;
        }
        // Else ICU decides, on a window with context on each side: it judges a match's edges by
        // the characters around them. The window reaches over what is not plain (accents,
        // joiners, cluster parts, however many: ICU's match takes them all) and one more
        // character. Windows that grow too large end in one search by ICU alone (below).
        qsizetype from = at;
        auto reach_back_over_clusters = [&] {
            while (from > 0 && !is_plain(from - 1))
                --from;
        };
        auto take_one_more = [&] {
            from -= (from > 1 && QChar::isLowSurrogate(units[from - 1])) ? 2 : 1;
        };
        reach_back_over_clusters();
        if (from > 0) {
            take_one_more();
            // That character may itself be joined to the one before (after a prepended mark,
            // such as U+0600, or before an accent): the window starts at a plain character
            // that nothing joins to what it leaves out, the base of any accent it holds.
            while (from > 0 && !is_plain(from - 1)) {
                reach_back_over_clusters();
                if (from > 0)
                    take_one_more();
            }
        }
        const qsizetype known_end =
            unsure ? std::min(length, end + 2 * icu->query.size() + 16) : end;
        qsizetype to = known_end;
        while (to < length && !is_plain(to))
            ++to;
        if (to < length)
            to += (QChar::isHighSurrogate(units[to]) && to + 1 < length) ? 2 : 1;
        // Text where almost every place must go to ICU (a script the table leaves unsure) is
        // searched by ICU alone from here on, rather than window by window.
        windowed += to - from;
        if (windowed > length) {
            search_window(0, length, last_end,
                          [&](const Match& m) { return matches.append(m), true; });
            return matches;
        }

        std::optional<Match> found;
        search_window(from, to, last_end, [&](const Match& m) {
            // A match further on is taken when the scan gets there, with its own context.
            if (m.start <= at)
                found = m;
            return false;
        });
        if (found) {
            matches.append(*found);
            last_end = found->end;
            at = std::max(found->end, at + step);
        } else {
            at += step;
        }
    }
    return matches;
}
