#pragma once

#include "database/DbSession.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>

// Two coders' codings of the same interviews, compared: interviews are paired by identical
// extracted text; on each side only the evocations of that project's own coder count. For each
// domain (the discursive category and the discursive spatiality), per interview and over all
// paired interviews (their texts placed one after another): Krippendorff's unitizing alpha
// family, and the figures of excerpts matched one to one by overlap. Reads only. Throws AppError.
class CodingComparison {
public:
    enum class Domain { Categoria, Espacialidade };

    struct CodeFigures {
        std::optional<double> k_u_alpha;
        double coverage = 0;
    };
    struct DomainFigures {
        std::optional<double> u_alpha;
        std::optional<double> u_alpha_binary;
        std::optional<double> cu_alpha;
        std::map<QString, CodeFigures> per_code; // by code name
        qint64 pairs = 0;
        qint64 only_a = 0;
        qint64 only_b = 0;
        std::optional<double> percent_agreement;
        std::optional<double> cohen_kappa;
        std::optional<double> krippendorff_alpha;
        std::map<QString, std::map<QString, qint64>> confusion; // A's code → B's code → pairs
    };
    struct InterviewFigures {
        QString title; // as in A
        qint64 entrevista_a = 0;
        qint64 length = 0; // in stored positions
        DomainFigures categoria;
        DomainFigures espacialidade;
    };
    // One excerpt of a disagreement; absent on the side that has none.
    struct Excerpt {
        qint64 start = 0;
        qint64 end = 0;
        QString trecho;
        QString categoria;
        QString espacialidade;
    };
    struct Disagreement {
        QString interview;       // A's title
        qint64 entrevista_a = 0; // to open it in A
        qint64 position = 0;     // the first start of the two
        std::optional<Excerpt> a;
        std::optional<Excerpt> b;
        QString kind; // "categoria diferente", "espacialidade diferente", "limites diferentes",
                      // "só A", "só B" (several joined by ", "), as the CSV file writes it
    };
    struct Result {
        double threshold = 0.5;
        QStringList coders; // A's and B's names ("" where a project has none)
        QList<InterviewFigures> interviews;
        QStringList unpaired_a;
        QStringList unpaired_b;
        DomainFigures categoria;
        DomainFigures espacialidade;
        QList<Disagreement> disagreements; // by interview, then position
    };

    static constexpr double default_threshold = 0.5;

    static Result compare(DbSession& a, DbSession& b, double threshold = default_threshold);
    // The same figures for any number of coders' units is UnitizingAlpha's; this is the two-
    // project view of them.

    // Krippendorff's reading of an alpha: "confiável" (≥ .800), "provisório" (.667 to .800),
    // "não confiável" (below), or "indefinido".
    static QString reading(const std::optional<double>& alpha);
    // A disagreement's kind as a reader sees it, in the chosen language.
    static QString shown_kind(const QString& kind);
};
