// Finding words in transcripts: the matching rules, project-wide search and coding what was
// found.
#include "search/TextSearch.h"
#include "support/TestSupport.h"

#include <QRandomGenerator>
#include <QTest>

#include <unicode/ucol.h>
#include <unicode/usearch.h>

using Match = TextSearch::Match;
using Sensitivity = TextSearch::Sensitivity;
Q_DECLARE_METATYPE(QList<Match>)
Q_DECLARE_METATYPE(Sensitivity)

namespace {

// ICU's string search over the whole text, as the documentation shows it: the reference
// the search must agree with.
QList<Match> reference_search(const QString& query, const QString& text, Sensitivity sensitivity) {
    QList<Match> matches;
    if (query.isEmpty() || text.isEmpty())
        return matches;
    UErrorCode status = U_ZERO_ERROR;
    UCollator* collator = ucol_open("pt_BR", &status);
    ucol_setStrength(collator, sensitivity == Sensitivity::Folded ? UCOL_PRIMARY : UCOL_TERTIARY);
    ucol_setAttribute(collator, UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
    UStringSearch* search = usearch_openFromCollator(
        reinterpret_cast<const UChar*>(query.utf16()), query.size(),
        reinterpret_cast<const UChar*>(text.utf16()), text.size(), collator, nullptr, &status);
    for (int32_t at = usearch_first(search, &status); U_SUCCESS(status) && at != USEARCH_DONE;
         at = usearch_next(search, &status))
        matches.append({at, at + usearch_getMatchedLength(search)});
    usearch_close(search);
    ucol_close(collator);
    if (U_FAILURE(status))
        qFatal("reference search failed: %s", u_errorName(status));
    return matches;
}

// The text with every code unit outside ASCII written as \uXXXX, for failure messages.
QString escaped(const QString& text) {
    QString out;
    for (const QChar c : text)
        out += c.unicode() < 0x80 ? QString(c) : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    return out;
}

QString spans(const QList<Match>& matches) {
    QStringList out;
    for (const Match& m : matches)
        out << QStringLiteral("[%1,%2)").arg(m.start).arg(m.end);
    return out.join(' ');
}

} // namespace

class TestSearch : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::enter_test_mode(); }

    void matching_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Sensitivity>("sensitivity");
        QTest::addColumn<QString>("expected");
        const auto folded = Sensitivity::Folded;
        const auto exact = Sensitivity::Exact;
        const QString nfd_nao = QStringLiteral("na\u0303o");
        QTest::newRow("folded: case and accents set aside")
            << "nao" << "Não, NÃO e nao." << folded << "[0,3) [5,8) [11,14)";
        QTest::newRow("exact: only the same letters")
            << "nao" << "Não, NÃO e nao." << exact << "[11,14)";
        QTest::newRow("exact: accented query") << "NÃO" << "Não, NÃO e nao." << exact << "[5,8)";
        QTest::newRow("NFD text, NFC query, exact")
            << "não" << ("o " + nfd_nao + " e não") << exact << "[2,6) [9,12)";
        QTest::newRow("NFC text, NFD query, folded")
            << nfd_nao << "Não sei" << folded << "[0,3)";
        QTest::newRow("a letter does not match half of an accented one")
            << "na" << nfd_nao << exact << "";
        QTest::newRow("astral characters before the match")
            << "praça" << "\U0001F333\U0001F333 a praça" << folded << "[7,12)";
        QTest::newRow("astral character inside the match")
            << "rua \U0001F333 velha" << "na Rua \U0001F333 Velha" << folded << "[3,15)";
        QTest::newRow("at the very start and the very end")
            << "rio" << "Rio e rio" << folded << "[0,3) [6,9)";
        QTest::newRow("overlapping candidates: left to right, no overlap")
            << "ana" << "banana" << folded << "[1,4)";
        QTest::newRow("overlapping candidates: repeated letters")
            << "aa" << "aaaaa" << folded << "[0,2) [2,4)";
        QTest::newRow("part of a word") << "pra" << "a praça" << folded << "[2,5)";
        QTest::newRow("c cedilla folded") << "praca" << "PRAÇA" << folded << "[0,5)";
        QTest::newRow("c cedilla exact") << "praca" << "praça" << exact << "";
        QTest::newRow("expansion: ae and æ at primary strength")
            << "aesir" << "Æsir" << folded << "[0,4)";
        QTest::newRow("across a line break") << "rua\nvelha" << "a rua\nvelha" << folded << "[2,11)";
        QTest::newRow("empty query") << "" << "qualquer texto" << folded << "";
        QTest::newRow("empty text") << "rio" << "" << folded << "";
        QTest::newRow("no match") << "mar" << "a serra e o rio" << folded << "";
    }

    void matching() {
        QFETCH(QString, query);
        QFETCH(QString, text);
        QFETCH(Sensitivity, sensitivity);
        QFETCH(QString, expected);
        const QList<Match> found = TextSearch(query, sensitivity).find_all(text);
        QCOMPARE(spans(found), expected);
        // The same as ICU's own search over the whole text.
        QCOMPARE(spans(found), spans(reference_search(query, text, sensitivity)));
    }

    // Texts and queries drawn from pieces that test the quick scan: decomposed accents, a
    // ligature, an expansion, soft hyphens, joiners, astral characters, line breaks.
    void agrees_with_icu_on_random_text() {
        const QStringList pieces = {
            "a", "á", "a\u0301", "A", "ã", "c", "ç", "c\u0327", "n", "N", "o", "Õ", " ", "\n",
            "\U0001F333", "\U0001F1E7\U0001F1F7", "æ", "ae", "\u00AD", "ß", "ss", "\u200D",
            "ﬁ", "fi", "\u0301", "\U0001D400", "x", ",", "\u0915\u093F", "\u1100\u1161",
            // plain letters more often, so that most places are judged by the quick scan
            "a", "n", "o", "a", "n", "o", " ", "A", "N", "ã", "e"};
        QRandomGenerator random(20261215);
        auto draw = [&](int count) {
            QString s;
            for (int i = 0; i < count; ++i)
                s += pieces[random.bounded(pieces.size())];
            return s;
        };
        for (int round = 0; round < 4000; ++round) {
            const QString text = draw(random.bounded(1, 60));
            const QString query = draw(random.bounded(1, 4));
            for (const auto sensitivity : {Sensitivity::Folded, Sensitivity::Exact}) {
                const QString found = spans(TextSearch(query, sensitivity).find_all(text));
                const QString expected = spans(reference_search(query, text, sensitivity));
                if (found != expected)
                    QFAIL(qPrintable(QStringLiteral("query \"%1\" in \"%2\" (%3): %4, ICU: %5")
                                         .arg(escaped(query), escaped(text))
                                         .arg(sensitivity == Sensitivity::Folded ? "folded"
                                                                                 : "exact")
                                         .arg(found, expected)));
            }
        }
    }
};

QTEST_MAIN(TestSearch)
#include "tst_search.moc"
