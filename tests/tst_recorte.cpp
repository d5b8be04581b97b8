// Recortes (filters over the evocations) and the crosstab by subject attribute with its
// chi-square test.
#include "analysis/ChiSquare.h"
#include "analysis/Crosstab.h"
#include "charts/ReportService.h"
#include "common/AppError.h"
#include "database/CoderRepository.h"
#include "database/DatabaseManager.h"
#include "database/EntrevistaRepository.h"
#include "database/EvocacaoRepository.h"
#include "database/FilterQuery.h"
#include "database/NameRepository.h"
#include "database/ProjetoRepository.h"
#include "database/SavedFilterRepository.h"
#include "database/SujeitoRepository.h"
#include "models/EvocationFilter.h"
#include "support/ProjectBuilder.h"
#include "support/TestSupport.h"
#include "theme/ChartPalette.h"
#include "ui/common/FileDialog.h"
#include "ui/main_window/MainWindow.h"
#include "ui/recorte/CrosstabDialog.h"
#include "ui/recorte/FilterDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

namespace {

// Fetched from the DatabaseManager singleton at each call rather than kept, so every query in a
// test uses whatever session the singleton holds at that moment.
std::shared_ptr<DbSession> session() {
    return DatabaseManager::get_instance().get_session();
}

// Three subjects (two women of different ages and neighbourhoods, one man), a subject without
// gender, two interviews (one with a subject of its own), evocations coded on both, some with
// their own subject, some taking the interview's, some with none.
struct Study {
    // Declared before root on purpose: members are built in declaration order, so the directory
    // exists when root reads its path.
    QTemporaryDir dir;
    QString root = dir.path();
    Study() {
        using TestSupport::Excerpt;
        // Returns a setter that captures the three values by copy; the optionals let S04 have
        // neither gender nor neighbourhood while keeping an age.
        auto person = [](std::optional<QString> genero, qint64 idade,
                         std::optional<QString> bairro) {
            return [=](Sujeito& s) {
                s.genero = genero;
                s.idade = idade;
                s.bairro = bairro;
            };
        };
        // Each title also names the interview's text file, and the tests below match interviews by
        // these exact titles.
        const QString first = "Entrevista Um";    // its subject: S02
        const QString second = "Entrevista Dois"; // no subject
        TestSupport::ProjectBuilder project(root);
        // "Medo" and "medo" are kept as two categories differing only in case; the filter,
        // ordering and crosstab tests rely on them staying apart.
        project.project("Recortes")
            .subject("S01", person("Feminino", 24, "Centro"))
            .subject("S02", person("Feminino", 61, "Vila Nova"))
            .subject("S03", person("Masculino", 35, "Centro"))
            .subject("S04", person(std::nullopt, 40, std::nullopt))
            .interview(TestSupport::Interview(first, QString(200, 'x'))
                           .subject("S02")
                           .file(first + ".txt", first + ".txt"))
            .interview(TestSupport::Interview(second, QString(200, 'x'))
                           .file(second + ".txt", second + ".txt"))
            .category("Medo")
            .category("medo")
            .category("Sociabilidade")
            .spatiality("Rua")
            .spatiality("Praça");
        // The position of an excerpt in this list is the k in its text "trecho k", which the
        // report tests search for; only the second-to-last Medo excerpt ends with no subject,
        // because its interview has none either.
        const QList<Excerpt> rows = {
            Excerpt("Medo", "Rua")
                .in(first)
                .subject("S01")
                .elements("poste, escuro")
                .period("noite"),
            Excerpt("Medo", "Praça").in(first).subject("S01").elements("banco").period("noite"),
            Excerpt("Medo", "Rua").in(first).elements("escuro").period("dia"), // the interview's:
                                                                               // S02
            Excerpt("Sociabilidade", "Praça").in(first),
            Excerpt("Sociabilidade", "Rua")
                .in(first)
                .subject("S03")
                .elements("bar, escuro")
                .period("noite"),
            Excerpt("medo", "Rua").in(second).subject("S03").elements("poste").period("noite"),
            Excerpt("Medo", "Praça").in(second).elements("banco"), // no subject at all
            Excerpt("Sociabilidade", "Praça")
                .in(second)
                .subject("S04")
                .elements("praça")
                .period("dia"),
            Excerpt("Sociabilidade", "Rua").in(second).subject("S02").elements("escuro, poste"),
        };
        // Each excerpt gets its own span, k·10 to k·10+5, so for k = 8 it is 80–85, inside the
        // 200-character texts.
        int k = 0;
        for (Excerpt row : rows) {
            // The text mixes an accent, Cyrillic, an emoji and a literal "<b>", so each output
            // format must keep them whole and escape the tag; k = 3 gives "trecho 3 — Москва 🌳
            // <b>".
            project.excerpt(
                row.span(k * 10, k * 10 + 5).of(QStringLiteral("trecho %1 — Москва 🌳 <b>").arg(k)));
            ++k;
        }
    }
};

// The program in a process of its own, choosing its own headless platform.
void start_corvelo(QProcess& process, const QStringList& arguments) {
    // Starts from the test's own environment and only drops the platform choice, so the child
    // keeps everything else.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("QT_QPA_PLATFORM");
    process.setProcessEnvironment(env);
    // Only starts the program; each caller waits for it to finish before reading output or reusing
    // the same QProcess for the next run.
    process.start(QStringLiteral(CORVELO_BINARY), arguments);
}

// Navarro (2018), Learning Statistics with R, version 0.6, §12.2 and §12.4: the chapek9 data,
// choice (puppy, flower, data) by species (robot, human), published as X² = 10.722, df = 2,
// p = 0.004697 and Cramér's V = 0.244. Here the choices are categories, the species a gender
// (robots aged 30, humans 50), and a fourth category is coded only by a subject without gender
// or age and with no subject at all: a row with nothing outside "(sem informação)".
struct Chapek {
    QTemporaryDir dir;
    QString root = dir.path();
    Chapek() {
        // The age is optional here, unlike Study's, because X01 is given neither gender nor age.
        auto person = [](std::optional<QString> genero, std::optional<qint64> idade) {
            return [=](Sujeito& s) {
                s.genero = genero;
                s.idade = idade;
            };
        };
        TestSupport::ProjectBuilder project(root);
        project.project("Chapek 9")
            .subject("R01", person("Robô", 30))
            .subject("H01", person("Humano", 50))
            .subject("X01")
            .interview(TestSupport::Interview("Portão", QString(2000, 'x'))
                           .file("portao.txt", "portao.txt"))
            .spatiality("Capital");
        // Shared by every call of code, so the excerpts take consecutive one-character spans; 185
        // are coded in all, which fits the 2000-character text.
        int k = 0;
        auto code = [&](const QString& name, const QString& sujeito, int times) {
            // Advances both counters in one step, so k keeps rising across calls while n counts
            // only this call.
            for (int n = 0; n < times; ++n, ++k)
                project.excerpt(
                    TestSupport::Excerpt(name, "Capital").span(k, k + 1).subject(sujeito));
        };
        // These six calls form the published 2×3 table: the robot R01 gives 13, 30, 44 (87) and
        // the human H01 gives 15, 13, 65 (93), 180 in all.
        code("Cachorro", "R01", 13);
        code("Cachorro", "H01", 15);
        code("Flor", "R01", 30);
        code("Flor", "H01", 13);
        code("Dados", "R01", 44);
        code("Dados", "H01", 65);
        // These five evocations, three with X01 and two passed an empty subject, make the row that
        // lies wholly in "(sem informação)".
        code("Sem resposta", "X01", 3);
        code("Sem resposta", "", 2);
    }
};

// The where text is appended to the query unescaped, so callers pass SQL fragments with literal
// values; the aliases own and its are the evocation's subject and the interview's.
qint64 count_by_sql(const QString& where) {
    // Written here, apart from the service: the subject is the evocation's or its interview's.
    Statement q = session()->run(
        "SELECT count(*) FROM evocacao e JOIN entrevista i ON i.id = e.entrevista_id "
        "LEFT JOIN sujeito own ON own.id = e.sujeito_id LEFT JOIN sujeito its ON its.id = "
        "i.sujeito_id JOIN categoria_discursiva c ON c.id = e.categoria_id "
        "JOIN espacialidade_discursiva p ON p.id = e.espacialidade_id WHERE " +
        where);
    // Returns -1 when no row comes back, which filter_counts rejects before comparing.
    return q.next() ? q.int64(0) : -1;
}

} // namespace

// Each slot builds its own Study or Chapek in a fresh temporary directory, then checks the same
// figures through the library, the command-line process or the window.
class TestRecorte : public QObject {
    Q_OBJECT

private slots:
    // QTest runs this once, before the first test slot.
    void initTestCase() { TestSupport::enter_test_mode(); }

    // Each row pairs conditions with an independent SQL where-clause counted by count_by_sql and
    // the description the filter should give; "1" counts all nine evocations.
    void filter_counts_data() {
        QTest::addColumn<QStringList>("conditions");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("description");
        QTest::newRow("empty") << QStringList() << "1"
                               << "";
        // A subject condition takes the evocation's own subject when it has one and otherwise the
        // interview's; the OR form, the COALESCE/CASE form and the plain CASE form below all say
        // this.
        QTest::newRow("gender, own or the interview's subject")
            << QStringList{"genero=Feminino"}
            << "(own.id IS NOT NULL AND own.genero = 'Feminino') OR "
               "(own.id IS NULL AND its.genero = 'Feminino')"
            << "gênero = Feminino";
        // The CASE inside COALESCE keeps an evocation whose own subject lacks a neighbourhood from
        // falling back to the interview's subject.
        QTest::newRow("values of one field are OR, fields are AND")
            << QStringList{"bairro=Centro,Vila Nova", "espacialidade=Rua"}
            << "COALESCE(own.bairro, CASE WHEN own.id IS NULL THEN its.bairro END) IN "
               "('Centro', 'Vila Nova') AND p.nome = 'Rua'"
            << "bairro = Centro, Vila Nova; espacialidade = Rua";
        QTest::newRow("age range, both ends included")
            << QStringList{"idade=24..40"}
            << "COALESCE(own.idade, CASE WHEN own.id IS NULL THEN its.idade END) BETWEEN 24 AND 40"
            << "idade 24–40";
        QTest::newRow("open range")
            << QStringList{"idade=60.."}
            << "CASE WHEN own.id IS NULL THEN its.idade ELSE own.idade END >= 60"
            << "idade ≥ 60";
        // Compared case-sensitively, "medo" takes only the one excerpt in that lower-case
        // category, not the four under "Medo".
        QTest::newRow("names compare exactly") << QStringList{"categoria=medo"} << "c.nome = 'medo'"
                                               << "categoria = medo";
        // Elements are stored as comma-separated text and must match a whole item; in this study
        // "poste" appears in exactly three stored strings, listed in the SQL.
        QTest::newRow("one of the elements, exactly")
            << QStringList{"elementos=poste"}
            << "e.elementos IN ('poste', 'poste, escuro', 'escuro, poste')"
            << "elemento = poste";
        QTest::newRow("period and interview")
            << QStringList{"periodo=noite", "entrevista=Entrevista Um"}
            << "e.periodo = 'noite' AND i.titulo = 'Entrevista Um'"
            << "período = noite; entrevista = Entrevista Um";
        // The SQL "0" is always false, so the expected count is zero.
        QTest::newRow("nothing matches") << QStringList{"genero=Outro"} << "0"
                                         << "gênero = Outro";
    }
    // Conditions are parsed and set one by one; the service count must equal the independent SQL
    // count, which is never negative here.
    void filter_counts() {
        QFETCH(QStringList, conditions);
        QFETCH(QString, sql);
        QFETCH(QString, description);
        Study study;
        EvocationFilter filter;
        for (const QString& c : conditions)
            filter.set(EvocationFilter::parse(c));
        const qint64 expected = count_by_sql(sql);
        QVERIFY(expected >= 0);
        QCOMPARE(FilterQuery::count(*session(), filter), expected);
        QCOMPARE(filter.description(), description);
    }

    // The coder as a field: the evocation's own, else the project's; refused where no coders
    // are kept.
    void coder_recorte() {
        // The same "codificador" condition is first refused, then counted once coders exist.
        Study study;
        EvocationFilter filter;
        filter.set(EvocationFilter::parse("codificador=Bruno"));
        // Before any coder is recorded the field is not offered and counting with it throws an
        // AppError.
        QVERIFY(!FilterQuery::available_fields(*session()).contains("codificador"));
        try {
            FilterQuery::count(*session(), filter);
            QFAIL("should be refused");
        } catch (const AppError& error) {
            QVERIFY(error.message().contains("não registra codificadores"));
        }
        // One project coder and two evocations with their own coder; the other seven fall back to
        // the project's.
        session()->commit_work([](DbSession& s) {
            CoderRepository::set_project_coder(s, "Ana");
            CoderRepository::set_evocation_coder(s, 1, "Bruno");
            CoderRepository::set_evocation_coder(s, 2, "Bruno");
        });
        QVERIFY(FilterQuery::available_fields(*session()).contains("codificador"));
        // Only the two evocations coded by Bruno match.
        QCOMPARE(FilterQuery::count(*session(), filter), 2);
        // Setting the same field again replaces the earlier condition: 7 here, where keeping both
        // as AND would give 0.
        filter.set(EvocationFilter::parse("codificador=Ana"));
        QCOMPARE(FilterQuery::count(*session(), filter), 7);
        // Lists both the per-evocation coder and the project coder, sorted.
        QCOMPARE(FilterQuery::distinct_values(*session(), "codificador"),
                 QStringList({"Ana", "Bruno"}));
    }

    // Each row is a --where text and a part of the expected AppError message.
    void parse_refuses_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("no equals") << "genero"
                                   << "Condição inválida";
        QTest::newRow("unknown field") << "cor_favorita=azul"
                                       << "Campo desconhecido: 'cor_favorita'";
        // A field text carrying SQL is refused as an unknown field name.
        QTest::newRow("field through SQL") << "s.genero OR 1=1"
                                           << "Campo desconhecido";
        QTest::newRow("no value") << "genero="
                                  << "Condição sem valor";
        QTest::newRow("range of words") << "idade=dez..vinte"
                                        << "Intervalo inválido";
        // A reversed range is refused as empty, not swapped.
        QTest::newRow("reversed range") << "idade=40..20"
                                        << "Intervalo vazio";
    }
    void parse_refuses() {
        QFETCH(QString, text);
        QFETCH(QString, message);
        try {
            EvocationFilter::parse(text);
            QFAIL("should be refused");
        } catch (const AppError& error) {
            QVERIFY2(error.message().contains(message), qPrintable(error.message()));
        }
    }

    // A saved recorte (perhaps written by another person's program into a shared project) is
    // read through the dialog that offers it and checked as a --where condition is: integers
    // exact to the int64 limits, stored as strings of digits; the older form, plain JSON
    // numbers, still read where it is exact.
    void saved_recorte_is_checked_data() {
        // The raw bytes are stored as a saved recorte, so rows can hold any shape another program
        // might write.
        QTest::addColumn<QByteArray>("json");
        // An empty refusal means the recorte loads with no message box and gives the description.
        QTest::addColumn<QString>("refusal"); // empty when the recorte is read
        QTest::addColumn<QString>("description");
        QTest::newRow("int64 limits")
            << QByteArray(
                   R"([{"field":"idade","min":"-9223372036854775808","max":"9223372036854775807"}])")
            << ""
            << "idade -9223372036854775808–9223372036854775807";
        // 2^53 + 1 is the smallest positive integer a double cannot hold, so only the digit-string
        // form keeps it exact.
        QTest::newRow("2^53 + 1")
            << QByteArray(R"([{"field":"ano","min":"9007199254740993","max":"9007199254740993"}])")
            << ""
            << "ano 9007199254740993";
        QTest::newRow("older form")
            << QByteArray(
                   R"([{"field":"idade","min":18,"max":29},{"field":"genero","values":["Feminino"]}])")
            << ""
            << "idade 18–29; gênero = Feminino";
        // As a double this value rounds to 2^63, one past the int64 maximum, so the old numeric
        // form is refused.
        QTest::newRow("older form, int64 limit")
            << QByteArray(R"([{"field":"idade","max":9.2233720368547758e18}])")
            << "Intervalo inválido"
            << "";
        // Read as a JSON number 9007199254740993 becomes the double 9007199254740992, so it is
        // refused rather than silently changed.
        QTest::newRow("older form, 2^53 + 1")
            << QByteArray(R"([{"field":"ano","min":9007199254740993}])") << "Intervalo inválido"
            << "";
        QTest::newRow("min > max")
            << QByteArray(R"([{"field":"idade","min":"40","max":"20"}])") << "Intervalo vazio"
            << "";
        QTest::newRow("min > max, older form")
            << QByteArray(R"([{"field":"idade","min":40,"max":20}])") << "Intervalo vazio"
            << "";
        QTest::newRow("fraction") << QByteArray(R"([{"field":"idade","min":18.5}])")
                                  << "Intervalo inválido"
                                  << "";
        QTest::newRow("fraction as text")
            << QByteArray(R"([{"field":"idade","max":"29.5"}])") << "Intervalo inválido"
            << "";
        QTest::newRow("unknown field")
            << QByteArray(R"([{"field":"cor","values":["azul"]}])") << "Campo desconhecido: 'cor'"
            << "";
        // A key the reader does not know is refused, and the message names it.
        QTest::newRow("unknown key")
            << QByteArray(R"([{"field":"genero","values":["Feminino"],"negar":true}])") << "negar"
            << "";
        // Ranges belong to numeric fields and value lists to text fields; mixing them is refused.
        QTest::newRow("range of a text field")
            << QByteArray(R"([{"field":"genero","min":"1"}])") << "Condição inválida"
            << "";
        QTest::newRow("values of a numeric field")
            << QByteArray(R"([{"field":"idade","values":["30"]}])") << "Condição inválida"
            << "";
        // A value that is only whitespace counts as no value.
        QTest::newRow("blank value")
            << QByteArray(R"([{"field":"genero","values":[" "]}])") << "Condição sem valor"
            << "";
        QTest::newRow("value not text")
            << QByteArray(R"([{"field":"genero","values":[3]}])") << "Condição inválida"
            << "";
    }
    // The foreign recorte is put in the project, then chosen in the dialog as a user would.
    void saved_recorte_is_checked() {
        QFETCH(QByteArray, json);
        QFETCH(QString, refusal);
        QFETCH(QString, description);
        Study study;
        session()->commit_work(
            [&](DbSession& s) { SavedFilterRepository::save(s, "Alheio", json); });
        // Called before the dialog exists, so box_count and last_box_* below reflect what this
        // dialog raises.
        TestSupport::reset_seams();
        FilterDialog dialog(*session(), {}, nullptr);
        const int index = dialog.saved_combo->findText("Alheio");
        // Index 0 is not a saved recorte, so a found entry has index 1 or more.
        QVERIFY(index > 0);
        dialog.saved_combo->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt sends only on user interaction, so it
        // is emitted by hand to trigger loading.
        emit dialog.saved_combo->activated(index);
        if (refusal.isEmpty()) {
            QCOMPARE(TestSupport::box_count(), 0);
            QCOMPARE(dialog.filter().description(), description);
        } else {
            QCOMPARE(TestSupport::box_count(), 1);
            QCOMPARE(TestSupport::last_box_title(), QString("Aviso"));
            QVERIFY2(TestSupport::last_box_text().contains(refusal),
                     qPrintable(TestSupport::last_box_text()));
            // A refused recorte leaves the dialog's filter empty instead of partly applied.
            QVERIFY(dialog.filter().is_empty()); // nothing of it taken
        }
    }

    // Bounds typed in the dialog at the int64 limits come back exactly once saved.
    void saved_recorte_keeps_integers_exact() {
        Study study;
        TestSupport::reset_seams();
        {
            // The dialog lives only in this block, so it is gone before the stored bytes are read.
            FilterDialog dialog(*session(), {}, nullptr);
            dialog.field_combo->setCurrentIndex(dialog.field_combo->findData("ano"));
            dialog.range_edit->setText("9007199254740993..9223372036854775807");
            dialog.add_condition();
            dialog.field_combo->setCurrentIndex(dialog.field_combo->findData("idade"));
            // A range with no lower end, its upper end the int64 minimum.
            dialog.range_edit->setText("..-9223372036854775808");
            dialog.add_condition();
            QCOMPARE(TestSupport::box_count(), 0);
            dialog.save_as("Limites");
        }
        // Beyond 2^53 as strings of digits; an ordinary bound stays a number, as older
        // versions read it.
        const QByteArray stored = SavedFilterRepository::find(*session(), "Limites").value();
        // Bounds beyond 2^53 are written as digit strings, so they survive a double-based JSON
        // reader.
        QVERIFY2(stored.contains(R"("min":"9007199254740993")") &&
                     stored.contains(R"("max":"-9223372036854775808")"),
                 stored.constData());
        {
            FilterDialog dialog(*session(), {}, nullptr);
            dialog.field_combo->setCurrentIndex(dialog.field_combo->findData("idade"));
            dialog.range_edit->setText("18..29");
            dialog.add_condition();
            dialog.save_as("Jovens");
        }
        // Bounds a double holds exactly stay plain numbers; the keys come out sorted, as
        // QJsonObject keeps them.
        QCOMPARE(SavedFilterRepository::find(*session(), "Jovens").value(),
                 QByteArray(R"([{"field":"idade","max":29,"min":18}])"));
        // Reading "Limites" back through a new dialog must give the same integers with no message
        // box.
        FilterDialog again(*session(), {}, nullptr);
        const int index = again.saved_combo->findText("Limites");
        again.saved_combo->setCurrentIndex(index);
        emit again.saved_combo->activated(index);
        QCOMPARE(TestSupport::box_count(), 0);
        QCOMPARE(again.filter().conditions.size(), 2);
        QCOMPARE(again.filter().conditions[0].min, std::optional<qint64>(9007199254740993LL));
        QCOMPARE(again.filter().conditions[0].max,
                 std::optional<qint64>(std::numeric_limits<qint64>::max()));
        // An open lower end stays empty rather than turning into a number.
        QCOMPARE(again.filter().conditions[1].min, std::nullopt);
        QCOMPARE(again.filter().conditions[1].max,
                 std::optional<qint64>(std::numeric_limits<qint64>::min()));
    }

    // Agresti (2007), An Introduction to Categorical Data Analysis, 2nd ed., Table 2.5 and
    // §2.4.5–2.4.6: party identification by gender (General Social Survey). X² = 30.1, df = 2,
    // adjusted residuals 4.50, 0.70, −5.32 for females (the negatives for males).
    void chi_square_against_agresti() {
        // Two rows (females, males) by three parties; N = 2757.
        const ChiSquareTest test = chi_square({{762, 327, 468}, {484, 239, 477}});
        QVERIFY(!test.refusal);
        QCOMPARE(test.df, 2);
        // Rounded to two decimals before comparing, since the published figures have two.
        QCOMPARE(std::round(test.chi2 * 100) / 100, 30.07);
        // exp(−30.07 / 2) is about 2.95e-7, inside the window.
        QVERIFY(test.p > 2.9e-7 && test.p < 3.0e-7); // df = 2: p = exp(−X²/2)
        const QList<double> females{4.50, 0.70, -5.32};
        for (int j = 0; j < 3; ++j) {
            QCOMPARE(std::round(test.residuals[0][j] * 100) / 100, females[j]);
            // With two rows, each column's adjusted residuals are equal and of opposite sign.
            QCOMPARE(std::round(test.residuals[1][j] * 100) / 100, -females[j]);
        }
        // min(rows − 1, columns − 1) = 1, so V = sqrt(30.07 / 2757) ≈ 0.104.
        QCOMPARE(std::round(test.cramers_v * 1000) / 1000, 0.104); // sqrt(X² / (2757 · 1))
        // The smallest expected count, 1200 · 566 / 2757, is about 246, far above 5.
        QVERIFY(!test.low_expected_warning());
    }

    void chi_square_degenerate_data() {
        QTest::addColumn<QList<QList<qint64>>>("counts");
        QTest::addColumn<QString>("refusal");
        // Each table below has, once empty rows and columns are dropped, fewer than two rows or
        // columns.
        QTest::newRow("one row") << QList<QList<qint64>>{{3, 4}} << "ao menos duas linhas";
        QTest::newRow("one column") << QList<QList<qint64>>{{3}, {4}} << "ao menos duas linhas";
        QTest::newRow("empty table") << QList<QList<qint64>>{} << "ao menos duas linhas";
        // An empty row or column is left out; what remains is too small to test.
        QTest::newRow("one column with counts")
            << QList<QList<qint64>>{{3, 0}, {4, 0}} << "ao menos duas linhas";
        // The all-zero first row is dropped, leaving a 1×2 table.
        QTest::newRow("one row with counts")
            << QList<QList<qint64>>{{0, 0}, {4, 2}} << "ao menos duas linhas";
    }
    void chi_square_degenerate() {
        QFETCH(QList<QList<qint64>>, counts);
        QFETCH(QString, refusal);
        const ChiSquareTest test = chi_square(counts);
        QVERIFY(test.refusal);
        QVERIFY2(test.refusal->contains(refusal), qPrintable(*test.refusal));
        // Even a refused test carries finite chi2 and p, so code that prints them gets numbers,
        // not NaN.
        QVERIFY(std::isfinite(test.chi2) && std::isfinite(test.p));
    }

    void crosstab_by_gender_with_missing_column() {
        Study study;
        // Rows are the categories, columns the distinct genders of the subjects the evocations
        // resolve to.
        const auto table =
            Crosstab::compute(*session(), Crosstab::Rows::Categoria, QStringLiteral("genero"));
        QCOMPARE(table.rows, QStringList({"medo", "Medo", "Sociabilidade"})); // Portuguese order
        QCOMPARE(table.columns, QStringList({"Feminino", "Masculino"}));
        // medo: caio → M 1. Medo: ana ×2, bia (interview's) → F 3; no subject → missing 1.
        // Sociabilidade: bia (interview's), bia → F 2; caio → M 1; S04 → missing.
        QCOMPARE(table.counts, (QList<QList<qint64>>{{0, 1}, {3, 0}, {2, 1}}));
        // Evocations with no subject or no gender go into missing, kept apart from counts.
        QCOMPARE(table.missing, (QList<qint64>{0, 1, 1}));
        // The total counts missing too: 7 in the columns plus 2 missing gives 9.
        QCOMPARE(table.total(), 9);
        QVERIFY(!table.test.refusal);
        // The test still runs on small counts, but flags the warning.
        QVERIFY(table.test.low_expected_warning()); // every expected count is under 5
    }

    void crosstab_by_age_bins_under_a_filter() {
        Study study;
        EvocationFilter filter;
        filter.set(EvocationFilter::parse("espacialidade=Rua"));
        const auto table =
            Crosstab::compute(*session(), Crosstab::Rows::Categoria, QStringLiteral("idade"),
                              Crosstab::parse_bins("18-29,30-59,60-"), filter);
        QCOMPARE(table.columns, QStringList({"18–29", "30–59", "60 ou mais"}));
        // Rua: ana 24 Medo; bia 61 Medo (interview's); caio 35 Sociabilidade; caio 35 medo;
        // bia 61 Sociabilidade.
        QCOMPARE(table.rows, QStringList({"medo", "Medo", "Sociabilidade"})); // Portuguese order
        QCOMPARE(table.counts, (QList<QList<qint64>>{{0, 1, 0}, {1, 0, 1}, {0, 1, 1}}));
        // Every subject reached on "Rua" has an age, so nothing is missing.
        QCOMPARE(table.missing, (QList<qint64>{0, 0, 0}));
    }

    // A category whose evocations all lack the attribute, and ranges nobody falls in, are left
    // out of the test, which runs on the rest and gives the published figures; the sentence
    // under the table names them, in the window and on the command line alike.
    void crosstab_leaves_empty_rows_and_columns_out_data() {
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("bins");
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<QString>("left_out");
        // The sentence for the "Sem resposta" row, whose five evocations all fall in "(sem
        // informação)".
        const QString row = QStringLiteral(
            "A linha \"Sem resposta\" (todas as evocações em \"(sem informação)\") fica fora do "
            "teste.");
        // Only the two genders present become columns; X01's evocations go to "(sem informação)".
        QTest::newRow("empty row") << "genero"
                                   << "" << QStringList{"Humano", "Robô"} << row;
        // The robots' age 30 and the humans' 50 leave 18–29 and 40–49 empty; dropping them leaves
        // the same 2×3 table, so the same figures.
        QTest::newRow("empty row and empty ranges")
            << "idade"
            << "18-29,30-39,40-49,50-" << QStringList{"18–29", "30–39", "40–49", "50 ou mais"}
            << row + " As colunas \"18–29\" e \"40–49\" (nenhuma evocação) ficam fora do teste.";
    }
    // Checks one study three ways: command-line JSON, command-line text, and the window's dialog.
    void crosstab_leaves_empty_rows_and_columns_out() {
        QFETCH(QString, attribute);
        QFETCH(QString, bins);
        QFETCH(QStringList, columns);
        QFETCH(QString, left_out);
        Chapek study;
        // 5 = the three evocations of X01 plus the two without a subject.
        const QString missing = "A coluna \"(sem informação)\" (5 evocações sem sujeito ou sem o "
                                "atributo) é mostrada, mas fica fora do teste.";

        QStringList arguments{"crosstab", study.root, "--rows", "categoria", "--by", attribute};
        if (!bins.isEmpty())
            arguments << "--bins" << bins;
        QProcess process;
        start_corvelo(process, arguments + QStringList{"--json"});
        // Waits up to 60 seconds for the child process.
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 0);
        const QJsonObject json = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
        QCOMPARE(json["rows"].toArray(), QJsonArray({"Cachorro", "Dados", "Flor", "Sem resposta"}));
        QCOMPARE(json["columns"].toArray(), QJsonArray::fromStringList(columns));
        QVERIFY2(!json.contains("refusal"), qPrintable(json["refusal"].toString()));
        // Each figure is rounded to the published number of decimals before comparing.
        QCOMPARE(std::round(json["chi2"].toDouble() * 1000) / 1000, 10.722);
        QCOMPARE(json["df"].toInt(), 2);
        QCOMPARE(std::round(json["p"].toDouble() * 1e6) / 1e6, 0.004697);
        QCOMPARE(std::round(json["cramers_v"].toDouble() * 1000) / 1000, 0.244);
        QCOMPARE(json["left_out_rows"].toArray(), QJsonArray({"Sem resposta"}));
        const QJsonArray residuals = json["residuals"].toArray();
        // The row left out of the test has null residuals in the JSON, while a tested row has
        // numbers.
        QVERIFY(residuals[3].toArray()[1].isNull()); // the row left out has none
        QVERIFY(residuals[0].toArray()[1].isDouble());

        // The same QProcess is reused once the previous run has finished.
        start_corvelo(process, arguments);
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 0);
        const QString text = QString::fromUtf8(process.readAllStandardOutput());
        // The command line writes decimal points and p to six decimals; the window below writes
        // commas and three.
        QVERIFY2(text.contains("χ² = 10.722, gl = 2, p = 0.004697, V de Cramér = 0.244"),
                 qPrintable(text));
        // The missing-column sentence comes first, then the left-out sentence, joined by one
        // space.
        QVERIFY2(text.contains(missing + " " + left_out), qPrintable(text));

        // Limited to the evocations whose subject has the attribute, the "(sem informação)"
        // column is empty and leaves nothing out: the sentence says it is empty.
        start_corvelo(process, arguments + QStringList{"--where", "genero=Humano,Robô"});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 0);
        const QString limited = QString::fromUtf8(process.readAllStandardOutput());
        QVERIFY2(limited.contains("χ² = "), qPrintable(limited));
        // A left-out sentence may appear only in the same words as without the condition.
        QVERIFY2(!limited.contains("fica fora do teste") || limited.contains(left_out),
                 qPrintable(limited));
        QVERIFY2(limited.contains("A coluna \"(sem informação)\" não tem evocações."),
                 qPrintable(limited));
        QVERIFY2(!limited.contains("é mostrada"), qPrintable(limited));

        // The window: its command opens the dialog, the fields are filled and "Calcular" is
        // clicked.
        TestSupport::reset_seams();
        MainWindow window;
        window.project_root = study.root;
        window.active_project = ProjetoRepository::first(*session());
        window.update_project_ui_state();
        QString shown;
        int shown_columns = 0;
        // Fires inside the modal dialog's event loop, which open_crosstab starts; the lambda fills
        // the fields, computes, reads the results and accepts so open_crosstab returns.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<CrosstabDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->attribute_combo->setCurrentIndex(dialog->attribute_combo->findData(attribute));
            dialog->bins_edit->setText(bins);
            QTest::mouseClick(dialog->compute_button, Qt::LeftButton);
            shown = dialog->test_label->text();
            shown_columns = dialog->table_widget->columnCount();
            dialog->accept();
        });
        window.open_crosstab();
        // The table widget shows one column more than the attribute's columns, for "(sem
        // informação)".
        QCOMPARE(shown_columns, columns.size() + 1);
        // p = 0.004697 is shown as 0,005: three decimals with a decimal comma.
        QVERIFY2(shown.contains("χ² = 10,722, gl = 2, p = 0,005; V de Cramér = 0,244."),
                 qPrintable(shown));
        QVERIFY2(shown.endsWith(missing + " " + left_out), qPrintable(shown));
        // A successful computation raises no message box.
        QCOMPARE(TestSupport::box_count(), 0);
    }

    // The test's sentence is one sentence in the window and on the command line: the same
    // words, warning included, each with its own way of writing the figures.
    void crosstab_summary_same_in_window_and_command_line_data() {
        QTest::addColumn<bool>("chapek");
        QTest::addColumn<QString>("figures");
        QTest::addColumn<bool>("warning");
        // The published table, whose figures the window must show.
        QTest::newRow("published figures") << true << "χ² = 10,722, gl = 2, p = 0,005" << false;
        // Study's small counts, where only the warning is checked, not the figures.
        QTest::newRow("small expected counts") << false << "" << true;
    }
    void crosstab_summary_same_in_window_and_command_line() {
        QFETCH(bool, chapek);
        QFETCH(QString, figures);
        QFETCH(bool, warning);
        // Both studies are optional so only the chosen one is built, and its temporary directory
        // lasts until the test ends.
        std::optional<Chapek> chapek_study;
        std::optional<Study> study;
        QString root;
        if (chapek)
            root = chapek_study.emplace().root;
        else
            root = study.emplace().root;

        QProcess process;
        start_corvelo(process, {"crosstab", root, "--rows", "categoria", "--by", "genero"});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 0);
        // The sentence is the one printed line containing "χ²".
        const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split('\n');
        const auto line = std::find_if(lines.begin(), lines.end(),
                                       [](const QString& l) { return l.contains("χ²"); });
        QVERIFY(line != lines.end());
        const QString printed = *line;

        TestSupport::reset_seams();
        MainWindow window;
        window.project_root = root;
        window.active_project = ProjetoRepository::first(*session());
        window.update_project_ui_state();
        QString shown;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<CrosstabDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->attribute_combo->setCurrentIndex(dialog->attribute_combo->findData("genero"));
            QTest::mouseClick(dialog->compute_button, Qt::LeftButton);
            shown = dialog->test_label->text();
            dialog->accept();
        });
        window.open_crosstab();
        QCOMPARE(TestSupport::box_count(), 0);
        // The window adds a sentence on coloured cells that the command line lacks, so the text is
        // cut there.
        const qsizetype colours = shown.indexOf(" Células coloridas");
        QVERIFY2(colours > 0, qPrintable(shown));
        shown.truncate(colours);
        if (!figures.isEmpty())
            QVERIFY2(shown.contains(figures), qPrintable(shown));
        QCOMPARE(shown.contains("Atenção: "), warning);

        // Figures (and the mark that lists them) set aside, the two say the same.
        auto words = [](QString text) {
            // Each figure, with an optional "< " before it and an optional exponent, becomes "#";
            // ";" becomes ",", so "p = 0.004697, V" and "p = 0,005; V" both read "p = #, V".
            static const QRegularExpression figure("(< )?\\d+([.,]\\d+)?(e[-+]\\d+)?");
            return text.replace(figure, "#").replace(';', ',');
        };
        QCOMPARE(words(printed), words(shown));
        QVERIFY(shown.startsWith("Teste qui-quadrado de independência: χ² = "));
    }

    // The report through the command, in each format: every excerpt of the recorte exactly
    // once, in order (category, then spatiality, then interview and position), accents,
    // Cyrillic and emoji intact; the PDF read back by pdftotext.
    void excerpt_report_in_every_format() {
        Study study;
        // Category, spatiality, interview title, then position: "medo" (5), Medo on Praça in
        // "Dois" (6) and "Um" (1), Medo on Rua (0, 2), then Sociabilidade the same way (7, 3, 8,
        // 4).
        const QList<int> order{5, 6, 1, 0, 2, 7, 3, 8, 4};
        auto run = [&](const QStringList& arguments) {
            QProcess process;
            start_corvelo(process, arguments);
            // Waits up to two minutes and returns the exit code for the caller to compare.
            process.waitForFinished(120000);
            return process.exitCode();
        };
        // Each expected excerpt must appear exactly once and after the previous one; any index not
        // listed must not appear at all.
        auto check_order = [&](const QString& text, const QList<int>& expected) {
            qsizetype at = -1;
            for (const int k : expected) {
                const QString needle = QStringLiteral("trecho %1 ").arg(k);
                QCOMPARE(text.count(needle), 1);
                const qsizetype here = text.indexOf(needle);
                QVERIFY2(here > at, qPrintable(needle));
                at = here;
            }
            for (int k = 0; k < 9; ++k)
                if (!expected.contains(k))
                    QVERIFY(!text.contains(QStringLiteral("trecho %1 ").arg(k)));
        };

        const QString odt = study.dir.filePath("trechos.odt");
        QCOMPARE(run({"excerpts", study.root, "-o", odt}), 0);
        // An ODT file is a zip archive whose text lies in content.xml.
        QuaZip zip(odt);
        QVERIFY(zip.open(QuaZip::mdUnzip));
        QVERIFY(zip.setCurrentFile("content.xml"));
        QuaZipFile content(&zip);
        QVERIFY(content.open(QIODevice::ReadOnly));
        const QString xml = QString::fromUtf8(content.readAll());
        check_order(xml, order);
        // The tag typed into the excerpt is escaped as entities, while the Cyrillic and emoji stay
        // as written.
        QVERIFY(xml.contains(QStringLiteral("Москва 🌳 &lt;b&gt;")));

        const QString html = study.dir.filePath("trechos.html");
        QCOMPARE(run({"excerpts", study.root, "-o", html, "--where", "genero=Feminino"}), 0);
        QFile html_file(html);
        QVERIFY(html_file.open(QIODevice::ReadOnly));
        const QString page = QString::fromUtf8(html_file.readAll());
        // Excerpts 0 and 1 have S01; 2 and 3 take the first interview's S02; 8 has S02 of its own.
        check_order(page, {1, 0, 2, 3, 8}); // the women's: ana's, and bia's through her interview
        QVERIFY(page.contains(QStringLiteral("Recorte: gênero = Feminino")));

        const QString pdf = study.dir.filePath("trechos.pdf");
        // Grouped by interview the order differs, so only the presence of each excerpt is checked.
        QCOMPARE(run({"excerpts", study.root, "-o", pdf, "--group-by", "entrevista"}), 0);
        QProcess text;
        // "-" sends pdftotext's output to standard output, read below.
        text.start("pdftotext", {"-enc", "UTF-8", pdf, "-"});
        QVERIFY(text.waitForFinished(60000));
        const QString shown = QString::fromUtf8(text.readAllStandardOutput());
        for (int k = 0; k < 9; ++k)
            QVERIFY2(shown.contains(QStringLiteral("trecho %1 — Москва").arg(k)),
                     qPrintable(shown));
    }

    // Where the project keeps coders, every quotation names its coder (the evocation's own,
    // else the project's); a project without coders gets no word of them.
    void excerpt_report_names_the_coder() {
        Study study;
        const QString html = study.dir.filePath("trechos.html");
        // An empty string stands for a failed run or an unreadable file.
        auto report = [&] {
            QProcess process;
            start_corvelo(process, {"excerpts", study.root, "-o", html});
            process.waitForFinished(120000);
            QFile file(html);
            return process.exitCode() == 0 && file.open(QIODevice::ReadOnly)
                       ? QString::fromUtf8(file.readAll())
                       : QString();
        };
        const QString without = report();
        QCOMPARE(without.count("trecho "), 9);
        // Neither capitalisation of the word may appear without coders.
        QVERIFY(!without.contains("Codificador") && !without.contains("codificador"));

        session()->commit_work([](DbSession& s) {
            CoderRepository::set_project_coder(s, "Ana");
            CoderRepository::set_evocation_coder(s, 1, "Bruno"); // trecho 0
            CoderRepository::set_evocation_coder(s, 2, "Bruno"); // trecho 1
        });
        const QString with = report();
        // One coder line for each of the nine excerpts.
        QCOMPARE(with.count("Codificador: "), 9);
        for (int k = 0; k < 9; ++k) {
            const qsizetype quote = with.indexOf(QStringLiteral("trecho %1 ").arg(k));
            // The coder label must fall after its excerpt and before the next one.
            const qsizetype coder = with.indexOf("Codificador: ", quote);
            const qsizetype next = with.indexOf("trecho ", quote + 1);
            QVERIFY2(quote >= 0 && coder > quote && (next < 0 || coder < next), qPrintable(with));
            // 13 is the length of "Codificador: ", so the five characters that follow are the
            // name.
            QVERIFY(with.mid(coder + 13, 5).startsWith(k < 2 ? "Bruno" : "Ana"));
        }
    }

    // The report (charts, matrix, metrics) of a recorte counts what the recorte holds.
    void filtered_report_counts() {
        Study study;
        EvocationFilter filter;
        filter.set(EvocationFilter::parse("genero=Feminino"));
        // The report is built only from the women's five evocations.
        const auto report =
            ReportService::build(*session(), ChartPalette::for_theme("claro"), filter);
        const QString women = "COALESCE(own.genero, CASE WHEN own.id IS NULL THEN its.genero END) "
                              "= 'Feminino'";
        // Among the women only "Medo" and "Sociabilidade" appear; the one "medo" evocation has the
        // man S03.
        QCOMPARE(report.category_counts.size(), 2);
        for (const auto& [name, n] : report.category_counts)
            QCOMPARE(n, count_by_sql(women + " AND c.nome = '" + name + "'"));
        qint64 in_matrix = 0;
        for (const auto& row : report.matrix.counts)
            for (const qint64 n : row)
                in_matrix += n;
        // The matrix sums to the same five evocations.
        QCOMPARE(in_matrix, count_by_sql(women));
        QVERIFY(!report.category_chart.isNull());
    }

    // A filtered CSV export through the command: its own file name, the recorte's rows only.
    void filtered_csv_export_keeps_its_own_name() {
        Study study;
        QProcess process;
        start_corvelo(process, {"export-csv", study.root, "--where", "genero=Feminino", "--where",
                                "espacialidade=Rua"});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 0);
        const QString folder = study.root + "/exportacoes/";
        // A filtered export does not write the default file name.
        QVERIFY(!QFile::exists(folder + "todas_as_evocacoes.csv"));
        // The name joins each condition as field-value, in lower case.
        QFile csv(folder + "evocacoes_recorte_genero-feminino_espacialidade-rua.csv");
        QVERIFY2(csv.open(QIODevice::ReadOnly), qPrintable(QDir(folder).entryList().join(",")));
        // After trimming, the first line is the header, so rows are lines minus one.
        const QList<QByteArray> lines = csv.readAll().trimmed().split('\n');
        // Women on the street: rows 0 (ana), 2 (bia, her interview's subject) and 8 (bia).
        QCOMPARE(
            lines.size() - 1,
            qsizetype(count_by_sql(
                "COALESCE(own.genero, CASE WHEN own.id IS NULL THEN its.genero END) = 'Feminino' "
                "AND p.nome = 'Rua'")));
        QCOMPARE(lines.size() - 1, 3);
        for (const QByteArray& line : lines.mid(1))
            QVERIFY2(line.contains("Rua"), line.constData());
    }

    // The window: a recorte made in the dialog and saved by name, shown over the reports, then
    // followed by the CSV export, the crosstab and the excerpt report.
    void recorte_through_the_window() {
        Study study;
        TestSupport::reset_seams();
        MainWindow window;
        window.project_root = study.root;
        window.active_project = ProjetoRepository::first(*session());
        window.update_project_ui_state();
        // With no recorte the label shows all nine evocations.
        QCOMPARE(window.recorte_label->text(), QString("Recorte: todas as evocações (9)"));

        FilterDialog dialog(*session(), window.active_filter, &window);
        dialog.field_combo->setCurrentIndex(dialog.field_combo->findData("genero"));
        // Two genders to choose from; S04's missing gender is not offered.
        QCOMPARE(dialog.values_list->count(), 2); // Feminino, Masculino
        dialog.values_list->item(0)->setCheckState(Qt::Checked);
        dialog.add_condition();
        QCOMPARE(dialog.conditions_table->rowCount(), 1);
        // The count is updated as soon as the condition is added.
        QCOMPARE(dialog.count_label->text(), QString("5 de 9 evocações no recorte."));
        dialog.save_as("Mulheres");
        // The window takes the dialog's filter as its active recorte.
        window.set_recorte(dialog.filter());
        QCOMPARE(window.recorte_label->text(),
                 QString("Recorte: gênero = Feminino — 5 de 9 evocações"));
        FilterDialog again(*session(), {}, &window);
        // The only saved recorte sits at index 1, after entry 0.
        QCOMPARE(again.saved_combo->findText("Mulheres"), 1);
        again.saved_combo->setCurrentIndex(1);
        emit again.saved_combo->activated(1);
        QCOMPARE(again.filter().conditions, window.active_filter.conditions);

        const QString csv = study.dir.filePath("mulheres.csv");
        // The next file dialog is answered with this path; asked() records the path the window
        // suggested.
        FileDialog::queue_file_names({csv});
        window.export_evocations_csv();
        QVERIFY(FileDialog::asked().last().directory.endsWith(
            "exportacoes/evocacoes_recorte_genero-feminino.csv"));
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The header plus the five women's evocations.
        QCOMPARE(file.readAll().trimmed().split('\n').size(), 6); // header and five rows

        CrosstabDialog crosstab(*session(), window.active_filter, study.root, &window);
        crosstab.attribute_combo->setCurrentIndex(crosstab.attribute_combo->findData("idade"));
        crosstab.bins_edit->setText("18-29,30-");
        crosstab.compute();
        // The women's ages (24 and 61) fall under "18-29" and the open "30-".
        QCOMPARE(crosstab.table().columns, QStringList({"18–29", "30 ou mais"}));
        // Two age columns plus the "(sem informação)" column.
        QCOMPARE(crosstab.table_widget->columnCount(), 3);
        QVERIFY(crosstab.test_label->text().contains("(sem informação)"));
        const QString table_csv = study.dir.filePath("cruzamento.csv");
        FileDialog::queue_file_names({table_csv});
        crosstab.export_csv_button->click();
        QVERIFY(QFile::exists(table_csv));

        const QString report = study.dir.filePath("trechos.html");
        FileDialog::queue_file_names({report});
        // Accepts the report's input dialog with its default choice, if one opens.
        QTimer::singleShot(0, [] {
            if (auto* choice = qobject_cast<QInputDialog*>(QApplication::activeModalWidget()))
                choice->accept();
        });
        window.write_excerpt_report();
        QFile page(report);
        QVERIFY2(page.open(QIODevice::ReadOnly), qPrintable(TestSupport::last_box_text()));
        const QString html = QString::fromUtf8(page.readAll());
        // Only the five excerpts of the recorte reach the report.
        QCOMPARE(html.count("trecho "), 5);
        QVERIFY(html.contains("Recorte: gênero = Feminino"));
    }

    // The command, in a process of its own: the JSON has the documented keys and numbers.
    void crosstab_command_json() {
        Study study;
        QProcess process;
        // Keeps the six evocations that have a period.
        start_corvelo(process, {"crosstab", study.root, "--rows", "categoria", "--by", "genero",
                                "--json", "--where", "periodo=noite,dia"});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 0);
        const QJsonObject json = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
        QCOMPARE(json["rows"].toArray(), QJsonArray({"medo", "Medo", "Sociabilidade"}));
        QCOMPARE(json["columns"].toArray(), QJsonArray({"Feminino", "Masculino"}));
        // With a period: medo M 1; Medo F 3; Sociabilidade M 1 and S04 (no gender) missing.
        QCOMPARE(json["counts"].toArray(),
                 QJsonArray({QJsonArray({0, 1}), QJsonArray({3, 0}), QJsonArray({0, 1})}));
        QCOMPARE(json["missing"].toArray(), QJsonArray({0, 0, 1}));
        QVERIFY(json["chi2"].isDouble());
        QCOMPARE(json["df"].toInt(), 2);
        QVERIFY(json["p"].isDouble() && json["cramers_v"].isDouble());
        QCOMPARE(json["residuals"].toArray().size(), 3);

        start_corvelo(process, {"crosstab", study.root, "--rows", "categoria", "--by", "genero",
                                "--bins", "1-2"});
        QVERIFY(process.waitForFinished(60000));
        // Bins given for a text attribute end the command with exit code 1 and a message on
        // standard error.
        QCOMPARE(process.exitCode(), 1);
        QVERIFY(process.readAllStandardError().contains("Faixas só se aplicam"));
    }
};

// Creates the application object the dialogs and window need, then runs every slot in order.
QTEST_MAIN(TestRecorte)
#include "tst_recorte.moc"
