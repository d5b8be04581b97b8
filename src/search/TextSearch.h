#pragma once

#include <QList>
#include <QString>
#include <memory>

// Finds a word or phrase in transcript text the way a Portuguese reader expects, by
// collation (ICU string search): with folding, "nao" finds "não" and "NÃO"; text in
// decomposed form (NFD) matches a query in composed form and the other way round. Matches
// do not overlap and are reported as UTF-16 positions of the text as given, which are the
// reader's positions.
class TextSearch {
public:
    enum class Sensitivity {
        Folded, // case and accents ignored
        Exact,  // case and accents told apart
    };
    struct Match {
        qint64 start = 0;
        qint64 end = 0;
        bool operator==(const Match&) const = default;
    };

    // An empty query finds nothing. Throws AppError when the collation cannot be set up.
    TextSearch(const QString& query, Sensitivity sensitivity);
    ~TextSearch();
    TextSearch(const TextSearch&) = delete;
    TextSearch& operator=(const TextSearch&) = delete;

    // Every match in text, in order.
    QList<Match> find_all(const QString& text) const;

private:
    struct Icu;
    std::unique_ptr<Icu> icu;
};
