#include "team/CodingComparison.h"

#include "agreement/CodingAgreement.h"
#include "agreement/ExcerptMatching.h"
#include "agreement/UnitizingAlpha.h"
#include "database/CoderRepository.h"
#include "database/EntrevistaRepository.h"
#include "database/EvocacaoRepository.h"
#include "database/NameRepository.h"

#include "common/AppError.h"

#include <QCoreApplication>
#include <QFuture>
#include <QHash>
#include <QtConcurrent>
#include <algorithm>

namespace {

using Domain = CodingComparison::Domain;

struct Coded {
    qint64 start = 0;
    qint64 end = 0;
    QString categoria;
    QString espacialidade;
    qint64 ids[2] = {0, 0}; // the category's and the spatiality's keys in its project
    int codes[2] = {0, 0};  // the code book's numbers of the two names
    int code(Domain d) const { return codes[d == Domain::Categoria ? 0 : 1]; }
};

struct Interview {
    qint64 id = 0;
    QString titulo;
    QString texto;
    QList<Coded> coded; // by start, then end
};

struct Side {
    QString coder;
    QList<Interview> interviews;                       // by title
    QHash<qint64, QString> categorias, espacialidades; // names by key
};

// Codes are the same code whatever their case, as names are in a project; each gets a number.
class CodeBook {
public:
    int number(const QString& name) {
        const QString key = name.toCaseFolded();
        auto it = numbers_.constFind(key);
        if (it != numbers_.constEnd())
            return *it;
        const int n = int(names_.size());
        numbers_.insert(key, n);
        names_.append(name);
        return n;
    }
    const QString& name(int number) const { return names_[number]; }

private:
    QHash<QString, int> numbers_;
    QStringList names_;
};

// One project as the comparison needs it: its own coder's evocations only, by interview.
Side read_side(DbSession& session) {
    Side side;
    side.coder = CoderRepository::project_coder(session).value_or(QString());
    const QHash<qint64, QString> own_names = CoderRepository::evocation_coders(session);
    side.categorias = CategoriaRepository::names_by_id(session);
    side.espacialidades = EspacialidadeRepository::names_by_id(session);
    QHash<qint64, qsizetype> index;
    EntrevistaRepository::for_each_text(
        session, [&](qint64 id, const QString& titulo, const QString& texto) {
            index.insert(id, side.interviews.size());
            side.interviews.append({id, titulo, texto, {}});
        });
    EvocacaoRepository::for_each_coded_span(session, [&](const EvocacaoRepository::CodedSpan& e) {
        const auto own = own_names.constFind(e.id);
        if (own != own_names.constEnd() && *own != side.coder)
            return; // brought in from another coder
        const auto at = index.constFind(e.entrevista_id);
        if (at == index.constEnd())
            return;
        side.interviews[*at].coded.append({e.posicao_inicial,
                                           e.posicao_final,
                                           side.categorias.value(e.categoria_id),
                                           side.espacialidades.value(e.espacialidade_id),
                                           {e.categoria_id, e.espacialidade_id}});
    });
    for (Interview& interview : side.interviews)
        std::stable_sort(interview.coded.begin(), interview.coded.end(),
                         [](const Coded& x, const Coded& y) {
                             return std::tie(x.start, x.end) < std::tie(y.start, y.end);
                         });
    return side;
}

// Both projects read at once, each on its own connection and thread (one after the other when
// both are the same connection, which is for one thread at a time).
std::pair<Side, Side> read_sides(DbSession& a, DbSession& b) {
    if (&a == &b) {
        Side side = read_side(a);
        return {side, side};
    }
    std::optional<QString> failure;
    QFuture<Side> other = QtConcurrent::run([&b, &failure] {
        try {
            return read_side(b);
        } catch (const AppError& error) {
            failure = error.message();
            return Side();
        }
    });
    Side side_a;
    try {
        side_a = read_side(a);
    } catch (...) {
        other.waitForFinished();
        throw;
    }
    Side side_b = other.result();
    if (failure)
        throw AppError(*failure);
    return {std::move(side_a), std::move(side_b)};
}

// Each name numbered once, not once per evocation; a code row gone missing reads as a code
// without a name, as the exports show it.
void number_codes(Side& side, CodeBook& book) {
    QHash<qint64, int> numbers[2];
    for (int d = 0; d < 2; ++d) {
        const auto& names = d == 0 ? side.categorias : side.espacialidades;
        for (auto it = names.constBegin(); it != names.constEnd(); ++it)
            numbers[d].insert(it.key(), book.number(*it));
    }
    for (Interview& interview : side.interviews)
        for (Coded& c : interview.coded)
            for (int d = 0; d < 2; ++d) {
                const auto found = numbers[d].constFind(c.ids[d]);
                c.codes[d] = found != numbers[d].constEnd() ? *found : book.number(QString());
            }
}

// What the matched excerpts of one domain add up to: pairs by (A's code, B's code).
struct MatchedTally {
    std::map<std::pair<int, int>, qint64> confusion;
    qint64 pairs = 0, only_a = 0, only_b = 0;
};

void fill_matched(CodingComparison::DomainFigures& figures, const MatchedTally& tally,
                  const CodeBook& book) {
    figures.pairs = tally.pairs;
    figures.only_a = tally.only_a;
    figures.only_b = tally.only_b;
    // The codes that occur, each a row and a column of the table.
    std::map<int, std::size_t> index;
    for (const auto& [codes, count] : tally.confusion) {
        index.emplace(codes.first, 0);
        index.emplace(codes.second, 0);
    }
    std::size_t next = 0;
    for (auto& [code, at] : index)
        at = next++;
    CodingAgreement::Confusion matrix(index.size(), std::vector<qint64>(index.size(), 0));
    for (const auto& [codes, count] : tally.confusion) {
        matrix[index[codes.first]][index[codes.second]] += count;
        figures.confusion[book.name(codes.first)][book.name(codes.second)] += count;
    }
    figures.percent_agreement = CodingAgreement::percent_agreement(matrix);
    figures.cohen_kappa = CodingAgreement::cohen_kappa(matrix);
    figures.krippendorff_alpha = CodingAgreement::nominal_alpha_of_table(matrix);
}

void fill_unitizing(CodingComparison::DomainFigures& figures,
                    const std::vector<std::vector<UnitizingAlpha::Unit>>& coders, qint64 length,
                    const CodeBook& book) {
    const auto r = UnitizingAlpha::compute_clean(coders, length);
    figures.u_alpha = r.u_alpha;
    figures.u_alpha_binary = r.u_alpha_binary;
    figures.cu_alpha = r.cu_alpha;
    for (const auto& [code, per] : r.per_code)
        figures.per_code[book.name(code)] = {per.k_u_alpha, per.coverage};
}

// An excerpt as the span's text (the stored excerpt is the same text, trimmed).
CodingComparison::Excerpt excerpt_of(const Coded& c, const QString& text) {
    return {c.start, c.end, text.mid(c.start, c.end - c.start), c.categoria, c.espacialidade};
}

// One pair of interviews: its figures, its disagreements, and what the whole adds up from it.
struct PairFigures {
    CodingComparison::InterviewFigures figures;
    QList<CodingComparison::Disagreement> disagreements;
    std::vector<UnitizingAlpha::Unit> units[2][2]; // [domain][side], cleaned
    MatchedTally tally[2];
};

PairFigures figures_of(const Interview& ia, const Interview& ib, double threshold,
                       const CodeBook& book) {
    using Disagreement = CodingComparison::Disagreement;
    PairFigures one;
    CodingComparison::InterviewFigures& figures = one.figures;
    figures.title = ia.titulo;
    figures.entrevista_a = ia.id;
    figures.length = ia.texto.size();

    std::vector<ExcerptMatching::Span> spans_a, spans_b;
    auto span_of = [](const Coded& c) {
        return ExcerptMatching::Span{c.start, c.end, {c.codes[0], c.codes[1]}};
    };
    for (const Coded& c : ia.coded)
        spans_a.push_back(span_of(c));
    for (const Coded& c : ib.coded)
        spans_b.push_back(span_of(c));
    const auto matching = ExcerptMatching::match(spans_a, spans_b, threshold);

    const Domain domains[] = {Domain::Categoria, Domain::Espacialidade};
    for (int d = 0; d < 2; ++d) {
        const Domain domain = domains[d];
        CodingComparison::DomainFigures& target =
            d == 0 ? figures.categoria : figures.espacialidade;
        std::vector<std::vector<UnitizingAlpha::Unit>> units = {{}, {}};
        // Cleaned once here; placed one after another, they stay clean over all interviews.
        for (int side = 0; side < 2; ++side) {
            for (const Coded& c : (side == 0 ? ia : ib).coded)
                units[side].push_back({c.start, c.end, c.code(domain)});
            units[side] = UnitizingAlpha::without_overlaps(std::move(units[side]), figures.length);
        }
        fill_unitizing(target, units, figures.length, book);
        one.units[d][0] = std::move(units[0]);
        one.units[d][1] = std::move(units[1]);

        MatchedTally& tally = one.tally[d];
        for (const auto& pair : matching.pairs)
            ++tally.confusion[{ia.coded[pair.a].code(domain), ib.coded[pair.b].code(domain)}];
        tally.pairs = qint64(matching.pairs.size());
        tally.only_a = qint64(matching.only_a.size());
        tally.only_b = qint64(matching.only_b.size());
        fill_matched(target, tally, book);
    }

    // What the two coders did not do alike, side by side.
    QList<Disagreement>& here = one.disagreements;
    for (const auto& pair : matching.pairs) {
        const Coded& x = ia.coded[pair.a];
        const Coded& y = ib.coded[pair.b];
        QStringList kinds;
        if (x.codes[0] != y.codes[0])
            kinds << QStringLiteral("categoria diferente");
        if (x.codes[1] != y.codes[1])
            kinds << QStringLiteral("espacialidade diferente");
        if (x.start != y.start || x.end != y.end)
            kinds << QStringLiteral("limites diferentes");
        if (!kinds.isEmpty())
            here.append({ia.titulo, ia.id, std::min(x.start, y.start), excerpt_of(x, ia.texto),
                         excerpt_of(y, ia.texto), kinds.join(QStringLiteral(", "))});
    }
    for (std::size_t k : matching.only_a)
        here.append({ia.titulo, ia.id, ia.coded[k].start, excerpt_of(ia.coded[k], ia.texto),
                     std::nullopt, QStringLiteral("só A")});
    for (std::size_t k : matching.only_b)
        here.append({ia.titulo, ia.id, ib.coded[k].start, std::nullopt,
                     excerpt_of(ib.coded[k], ia.texto), QStringLiteral("só B")});
    std::stable_sort(here.begin(), here.end(), [](const Disagreement& x, const Disagreement& y) {
        return x.position < y.position;
    });
    return one;
}

} // namespace

CodingComparison::Result CodingComparison::compare(DbSession& a, DbSession& b, double threshold) {
    Result result;
    result.threshold = threshold;
    auto sides = read_sides(a, b);
    Side& side_a = sides.first; // named variables, which lambdas can capture
    Side& side_b = sides.second;
    CodeBook book;
    number_codes(side_a, book);
    number_codes(side_b, book);
    result.coders = {side_a.coder, side_b.coder};

    // Interviews pair by identical text, in A's order; each of B's pairs once.
    QHash<QString, QList<qsizetype>> b_by_text;
    for (qsizetype j = 0; j < side_b.interviews.size(); ++j)
        b_by_text[side_b.interviews[j].texto].append(j);
    QList<std::pair<qsizetype, qsizetype>> paired;
    QList<bool> b_paired(side_b.interviews.size(), false);
    for (qsizetype i = 0; i < side_a.interviews.size(); ++i) {
        auto it = b_by_text.find(side_a.interviews[i].texto);
        if (it == b_by_text.end() || it->isEmpty()) {
            result.unpaired_a << side_a.interviews[i].titulo;
            continue;
        }
        const qsizetype j = it->takeFirst();
        b_paired[j] = true;
        paired.append({i, j});
    }
    for (qsizetype j = 0; j < side_b.interviews.size(); ++j)
        if (!b_paired[j])
            result.unpaired_b << side_b.interviews[j].titulo;

    // Each interview on its own, on the thread pool; then the whole, in A's order.
    const auto each = QtConcurrent::blockingMapped<std::vector<PairFigures>>(
        paired, [&](const std::pair<qsizetype, qsizetype>& pair) {
            return figures_of(side_a.interviews[pair.first], side_b.interviews[pair.second],
                              threshold, book);
        });
    std::vector<std::vector<UnitizingAlpha::Unit>> overall_units[2] = {{{}, {}}, {{}, {}}};
    MatchedTally overall_tally[2];
    qint64 offset = 0;
    for (const PairFigures& one : each) {
        for (int d = 0; d < 2; ++d) {
            for (int side = 0; side < 2; ++side)
                for (const UnitizingAlpha::Unit& u : one.units[d][side])
                    overall_units[d][side].push_back({offset + u.start, offset + u.end, u.code});
            for (const auto& [codes, count] : one.tally[d].confusion)
                overall_tally[d].confusion[codes] += count;
            overall_tally[d].pairs += one.tally[d].pairs;
            overall_tally[d].only_a += one.tally[d].only_a;
            overall_tally[d].only_b += one.tally[d].only_b;
        }
        result.disagreements.append(one.disagreements);
        result.interviews.append(one.figures);
        offset += one.figures.length;
    }
    for (int d = 0; d < 2; ++d) {
        DomainFigures& target = d == 0 ? result.categoria : result.espacialidade;
        fill_unitizing(target, overall_units[d], offset, book);
        fill_matched(target, overall_tally[d], book);
    }
    return result;
}

QString CodingComparison::reading(const std::optional<double>& alpha) {
    //: Krippendorff's reading of an agreement coefficient (alpha).
    if (!alpha)
        return QCoreApplication::translate("CodingComparison", "indefinido");
    if (*alpha >= 0.800)
        return QCoreApplication::translate("CodingComparison", "confiável");
    if (*alpha >= 0.667)
        //: Krippendorff's reading of an alpha between .667 and .800: tentative conclusions.
        return QCoreApplication::translate("CodingComparison", "provisório");
    return QCoreApplication::translate("CodingComparison", "não confiável");
}

QString CodingComparison::shown_kind(const QString& kind) {
    // The kinds as the result keeps them (and the CSV file writes them), each with its text.
    static const char* const kinds[] = {
        //: A disagreement between two coders: they gave the excerpt different categories.
        QT_TRANSLATE_NOOP("CodingComparison", "categoria diferente"),
        //: A disagreement between two coders: they gave the excerpt different spatialities.
        QT_TRANSLATE_NOOP("CodingComparison", "espacialidade diferente"),
        //: A disagreement between two coders: their excerpts start or end apart.
        QT_TRANSLATE_NOOP("CodingComparison", "limites diferentes"),
        //: A disagreement between two coders: an excerpt only coder A marked.
        QT_TRANSLATE_NOOP("CodingComparison", "só A"),
        //: A disagreement between two coders: an excerpt only coder B marked.
        QT_TRANSLATE_NOOP("CodingComparison", "só B"),
    };
    QStringList parts = kind.split(QStringLiteral(", "));
    for (QString& part : parts)
        for (const char* known : kinds)
            if (part == QString::fromUtf8(known)) {
                part = QCoreApplication::translate("CodingComparison", known);
                break;
            }
    return parts.join(QStringLiteral(", "));
}
