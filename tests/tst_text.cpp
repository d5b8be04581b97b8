/*
 * Data-driven Qt Test checks of the TextRules string helpers. Each *_data slot builds rows of
 * input and expected strings, and QTest runs the matching slot once per row, reading the columns
 * by name with QFETCH. The other slots assert ordering, prefix and lowercasing directly, using
 * characters that take two UTF-16 units.
 */
#include "text/TextRules.h"

#include <QTest>

class TestText : public QObject {
    Q_OBJECT

private slots:
    void title_case_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        // The input already has spaces, so this row checks only that each word is capitalized.
        QTest::newRow("underscores become spaces upstream") << "entrevista maria 01"
                                                            << "Entrevista Maria 01";
        QTest::newRow("upper with hyphen") << "JOÃO-SILVA"
                                           << "João-Silva";
        QTest::newRow("apostrophe") << "d'ávila"
                                    << "D'Ávila";
        // "2a" becomes "2A": a digit ends a word, so the following letter is capitalized as the
        // start of a new one.
        QTest::newRow("digit ends a word") << "2a rodada"
                                           << "2A Rodada";
        QTest::newRow("letter after digit") << "e1 joana"
                                            << "E1 Joana";
        // The expected result is one unit longer, so title-casing may map one character to two and
        // need not keep the length.
        QTest::newRow("full title-case mapping") << "ßtraße"
                                                 << "Sstraße";
        QTest::newRow("digraph title case") << "ǆemal"
                                            << "ǅemal";
        // Leading and trailing spaces survive, so title_case does not trim.
        QTest::newRow("not trimmed") << " a "
                                     << " A ";
    }
    void title_case() {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(TextRules::title_case(input), expected);
    }

    void trimming_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("ascii") << " \t a b \n"
                               << "a b";
        QTest::newRow("no-break and ideographic")
            << QString::fromUtf16(u"\u00a0\u3000x\u2029") << "x";
        QTest::newRow("information separators") << QString::fromUtf16(u"\u001cx\u001f") << "x";
        // The zero width space is kept, so trimmed does not count it as white space.
        QTest::newRow("zero width space is not white")
            << QString::fromUtf16(u"\u200bx") << QString::fromUtf16(u"\u200bx");
        QTest::newRow("only blanks") << QString::fromUtf16(u" \u2028 ") << "";
    }
    void trimming() {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(TextRules::trimmed(input), expected);
    }

    void code_point_order() {
        const QString astral = QString::fromUcs4(U"\U0001F600");
        const QString private_use = QString::fromUtf16(u"\uE000");
        // The emoji is a surrogate pair whose first unit sorts below U+E000, so plain QString
        // comparison puts it first. code_point_less compares whole code points and puts U+E000
        // first.
        QVERIFY(astral < private_use); // QString orders UTF-16 units
        QVERIFY(TextRules::code_point_less(private_use, astral));
        QStringList names = {"alto", "Água", "Zona", "Zona"};
        std::sort(names.begin(), names.end(), TextRules::code_point_less);
        // 'Z' (0x5A) sorts before 'a' (0x61), and 'a' before 'Á' (0xC1). Equal names stay
        // adjacent.
        QCOMPARE(names, QStringList({"Zona", "Zona", "alto", "Água"}));
        // A proper prefix compares as less and yields -1.
        QCOMPARE(TextRules::code_point_compare("ab", "abc"), -1);
    }

    void left_code_points() {
        const QString text = QString::fromUcs4(U"a\U0001F600b");
        // A count of 2 keeps both units of the emoji, three UTF-16 units in all. A count past the
        // end returns the whole text.
        QCOMPARE(TextRules::left_code_points(text, 2), QString::fromUcs4(U"a\U0001F600"));
        QCOMPARE(TextRules::left_code_points(text, 10), text);
    }

    void full_lower() {
        // Full lowercasing turns İ into two code points, i followed by U+0307.
        QCOMPARE(TextRules::full_lower("ÁGUA İ"), QString::fromUtf16(u"água i\u0307"));
    }
};

// No QApplication is created, so these tests must not need one.
QTEST_APPLESS_MAIN(TestText)
#include "tst_text.moc"
