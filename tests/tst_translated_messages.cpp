// The program in English: the services' messages, the sentences under a crosstab, the excerpt
// report and the names of the fields, with Portuguese data left as it is.
#include "analysis/Crosstab.h"
#include "analysis/ExcerptReport.h"
#include "coding/CodingChange.h"
#include "common/AppError.h"
#include "common/FileOps.h"
#include "common/Language.h"
#include "common/ProjectFolder.h"
#include "database/DatabaseManager.h"
#include "database/EntrevistaRepository.h"
#include "database/EvocacaoRepository.h"
#include "database/NameRepository.h"
#include "database/ProjetoRepository.h"
#include "exchange/CodeMapping.h"
#include "exchange/QdeReader.h"
#include "exchange/QdpxImport.h"
#include "importers/ImportService.h"
#include "models/EvocationFilter.h"
#include "network/NetworkService.h"
#include "support/LanguageCheck.h"
#include "support/TestSupport.h"
#include "team/CoderCopy.h"
#include "team/ComparisonReport.h"
#include "team/EvocationMerge.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

namespace {

// Path to a REFI-QDA export written by another program, under the test data folder that the
// CORVELO_TEST_DATA macro names. import_summary_in_english expects the counts read from this file:
// 3 interviews, 24 evocations, 5 categories and 4 spatialities.
const QString peer_export =
    QStringLiteral(CORVELO_TEST_DATA "/refi-qda/qualcoder/bairros-qualcoder.qdpx");

// A project.qde of two codes and one case, its body in between.
QByteArray qde_with(const QByteArray& body) {
    // The raw string opens the root element Project in the REFI-QDA namespace with the project
    // name "P". The body is spliced before the closing tag, so each data row writes only the
    // element it tests. Adding a const char* to a QByteArray gives a QByteArray, which is what
    // QdeReader::read takes.
    return R"(<?xml version="1.0" encoding="utf-8"?><Project xmlns="urn:QDA-XML:project:1.0" name="P">)" +
           body + "</Project>";
}

using Call = std::function<void()>;

// Portuguese again when the test ends, however it ends.
auto in_english() {
    // A translation that fails to load only gives a warning. The test goes on, and its comparisons
    // then show which texts stayed in Portuguese.
    if (!Language::apply(Language::Code::English))
        qWarning("the English translation could not be loaded");
    // Callers must bind the guard to a named local, as every test here does with `portuguese`. A
    // discarded temporary would switch back to Portuguese at the end of the same statement. The
    // guard also runs when a QCOMPARE or QVERIFY returns early.
    return qScopeGuard([] { Language::apply(Language::Code::Portuguese); });
}

// Only an AppError is caught, and its message becomes the result; any other exception leaves the
// test. A call that throws nothing yields a sentinel text, so the comparison fails and shows that
// text instead of passing silently.
QString message_of(const Call& call) {
    try {
        call();
    } catch (const AppError& error) {
        return error.message();
    }
    return QStringLiteral("(no error)");
}

// Each call asks the DatabaseManager singleton for its session; nothing is kept here. The session
// therefore always belongs to the database opened last, for example by SmallProject.
std::shared_ptr<DbSession> session() {
    return DatabaseManager::get_instance().get_session();
}

// A project of one interview and three evocations, with plain ASCII names.
struct SmallProject {
    // Declared first, so the folder exists before the constructor opens the database in it.
    // Members are destroyed after the destructor body runs, so close() happens before the folder
    // is removed.
    QTemporaryDir dir;

    SmallProject() {
        // This must come before the first session() call, since every repository call below goes
        // through that session.
        TestSupport::open_database_in(dir);
        Projeto projeto;
        projeto.nome = "P";
        ProjetoRepository::insert(*session(), projeto);
        Entrevista e;
        e.titulo = "E";
        e.nome_arquivo_original = "e.txt";
        e.caminho_relativo_arquivo = "entrevistas/e.txt";
        e.texto_extraido = "one two three";
        // The returned key links each evocation below to this interview.
        const qint64 interview = EntrevistaRepository::insert(*session(), e);
        CategoriaDiscursiva fear, home;
        fear.nome = "Fear";
        home.nome = "Home";
        const qint64 fear_id = CategoriaRepository::insert(*session(), fear);
        const qint64 home_id = CategoriaRepository::insert(*session(), home);
        EspacialidadeDiscursiva street;
        street.nome = "Street";
        const qint64 street_id = EspacialidadeRepository::insert(*session(), street);
        // Fear is used twice and Home once, so the excerpt report shows both "2 evocations" and "1
        // evocation". All three evocations share Street, so the subset espacialidade=Street keeps
        // all three.
        for (const qint64 category : {fear_id, fear_id, home_id}) {
            Evocacao ev;
            ev.entrevista_id = interview;
            ev.categoria_id = category;
            ev.espacialidade_id = street_id;
            // Positions 0 to 3 of "one two three" cover "one". The report prints them as "position
            // 0–3".
            ev.trecho_literal = "one";
            ev.posicao_inicial = 0;
            ev.posicao_final = 3;
            EvocacaoRepository::insert(*session(), ev);
        }
        // All the inserts are committed once, before any test reads the rows.
        session()->commit();
    }
    ~SmallProject() { DatabaseManager::get_instance().close(); }
};

} // namespace

// Lets std::function serve as a QTest data column, through addColumn<Call> and QFETCH.
Q_DECLARE_METATYPE(Call)

class TestTranslatedMessages : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before every other slot.
    void initTestCase() { TestSupport::enter_test_mode(); }

    // What a service throws reads in English, the parts it quotes (a field's name, the
    // reader's complaint under the importer's) too.
    void service_messages_in_english_data() {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QString>("message");
        // The field is named, but nothing follows the '=' sign.
        QTest::newRow("condition without a value")
            << Call([] { EvocationFilter::parse("genero="); })
            << "Condition without a value: 'genero='.";
        // A min without a max on a text field. from_json turns it into the condition text
        // 'genero=1..' and puts that under the saved-subset sentence. The field appears by its
        // English heading, "gender", while the quoted condition keeps the column name.
        QTest::newRow("range for a text field")
            << Call([] { EvocationFilter::from_json(R"([{"field":"genero","min":1}])"); })
            << "The saved subset cannot be used. Invalid condition: 'genero=1..'. gender is not a "
               "numeric field: use FIELD=VALUE[,VALUE].";
        // "abc" is not in the form MIN..MAX, so age gets the range message.
        QTest::newRow("range of words")
            << Call([] { EvocationFilter::parse("idade=abc"); })
            << "Invalid range in 'idade=abc': use MIN..MAX with whole numbers.";
        // A list of values on a numeric field is refused, which is the reverse case of the
        // text-field row above.
        QTest::newRow("saved subset")
            << Call([] { EvocationFilter::from_json(R"([{"field":"idade","values":["x"]}])"); })
            << "The saved subset cannot be used. Invalid condition: 'idade=x'. age is a numeric "
               "field: use FIELD=MIN..MAX.";
        // The first bound is larger than the second.
        QTest::newRow("inverted range")
            << Call([] { Crosstab::parse_bins("30-18"); }) << "Inverted range: '30-18'.";
        // No file is ever created. The expected message comes from the extension alone and lists
        // the extensions that are accepted.
        QTest::newRow("unsupported extension")
            << Call([] { ImportService::extract_text("notes.xyz"); })
            << "Unsupported file extension: .xyz. Only .txt, .docx, .odt, .fodt, .rtf and .pdf "
               "are supported.";
        // The temporary folder is a directory, not a file. The expected message quotes only the
        // folder's last component, through dirName(), not the full path.
        QTest::newRow("a folder for a file")
            << Call([] { FileOps::read_regular_file(QDir::tempPath(), 1024); })
            << "'" + QDir(QDir::tempPath()).dirName() + "' is not a regular file.";
        // This message ends with the path itself and has no final period.
        QTest::newRow("missing project folder")
            << Call([] { ProjectFolder::ensure_present("/nonexistent/project"); })
            << "The project folder was not found: /nonexistent/project";
        // The root element is Projeto rather than Project. The message names the root element that
        // was found.
        QTest::newRow("not a project")
            << Call([] { QdeReader::read(QByteArray("<Projeto/>")); })
            << "project.qde is not a REFI-QDA project (its root element is Projeto)";
        // Two Code elements carry one GUID, so the reader refuses the file.
        QTest::newRow("GUID twice") << Call([] {
            QdeReader::read(
                qde_with(R"(<CodeBook><Codes><Code guid="00000000-0000-4000-8000-000000000001" )"
                         R"(name="A" isCodable="true"/><Code )"
                         R"(guid="00000000-0000-4000-8000-000000000001" name="B" )"
                         R"(isCodable="true"/></Codes></CodeBook>)"));
        }) << "The GUID 00000000-0000-4000-8000-000000000001 appears in more than one element.";
        // The SourceRef points to a GUID that no element of the file defines.
        QTest::newRow("reference to nothing")
            << Call([] {
                   QdeReader::read(
                       qde_with(R"(<Cases><Case guid="00000000-0000-4000-8000-000000000002" )"
                                R"(name="C"><SourceRef )"
                                R"(targetGUID="00000000-0000-4000-8000-000000000009"/>)"
                                R"(</Case></Cases>)"));
               })
            << "The case \"C\" refers to the GUID 00000000-0000-4000-8000-000000000009, which "
               "is not in the file.";
        // startPosition 2 is greater than endPosition 1. The message joins the two numbers with an
        // en dash.
        QTest::newRow("selection that ends before it starts")
            << Call([] {
                   QdeReader::read(qde_with(
                       R"(<Sources><TextSource guid="00000000-0000-4000-8000-000000000003" )"
                       R"(name="S"><PlainTextContent>abc</PlainTextContent><PlainTextSelection )"
                       R"(guid="00000000-0000-4000-8000-000000000004" name="T" )"
                       R"(startPosition="2" endPosition="1"/></TextSource></Sources>)"));
               })
            << "The selection \"T\" (00000000-0000-4000-8000-000000000004) ends before it "
               "starts (2–1).";
        // The mapping keys are code names from the project just read. The sentence is in English,
        // but the accepted roles are listed as the JSON spells them.
        QTest::newRow("unknown role in a mapping")
            << Call([] {
                   const Qde::Project project = QdeReader::read(qde_with(
                       R"(<CodeBook><Codes><Code guid="00000000-0000-4000-8000-000000000001" )"
                       R"(name="A" isCodable="true"/></Codes></CodeBook>)"));
                   CodeMapping::from_json(R"({"codigos": {"A": "lugar"}})", project);
               })
            << "The mapping gives the code \"A\" an unknown role: \"lugar\" (use categoria, "
               "espacialidade, elemento, sujeito_relacao, periodo, ignorar).";
    }
    // Runs once for each data row.
    void service_messages_in_english() {
        QFETCH(Call, call);
        QFETCH(QString, message);
        // The switch to English comes after QFETCH. The guard restores Portuguese when the slot
        // returns, whether the comparison passes or fails.
        const auto portuguese = in_english();
        QCOMPARE(message_of(call), message);
    }

    // A document the reader refuses: the importer's words and the package's, both English.
    void import_failure_in_english() {
        // A .docx file whose content is not a ZIP archive. The expected message joins the
        // importer's prefix and the package's own reason.
        QTemporaryDir dir;
        const QString path = dir.filePath("broken.docx");
        TestSupport::write_file(path, "not a zip archive");
        const auto portuguese = in_english();
        QCOMPARE(message_of([&] { ImportService::extract_text(path); }),
                 QString("Error reading DOCX file: the file is not a valid DOCX package (ZIP file "
                         "missing, empty, truncated or corrupted)"));
    }

    // The sentences under a crosstab, with English figures; the refusal kept for the command
    // line's JSON stays as it was written.
    void crosstab_sentences_in_english() {
        const auto portuguese = in_english();
        Crosstab::Table table;
        table.rows = QStringList{"A", "B", "C"};
        // "60-" is an open-ended bin. Each Bin keeps a label for the CSV file and a shown text
        // that follows the language.
        const QList<Crosstab::Bin> bins = Crosstab::parse_bins("18-29,30-59,60-");
        QCOMPARE(bins[2].label, QString("60 ou mais")); // as the CSV file names it
        for (const Crosstab::Bin& bin : bins) {
            table.columns << bin.label;
            table.columns_shown << bin.shown;
        }
        // The shown texts use an en dash and English words, while the labels above stay as the CSV
        // file names them.
        QCOMPARE(table.columns_shown, QStringList({"18–29", "30–59", "60 or more"}));
        // Row C and the third column are all zeros. That leaves the test a 2×2 table,
        // [[1,2],[3,1]].
        table.counts = {{1, 2, 0}, {3, 1, 0}, {0, 0, 0}};
        // Row C has 2 evocations without information. These appear in the "(no information)"
        // column and explain why the whole of row C is left out.
        table.missing = {0, 0, 2};
        table.test = chi_square(table.counts);
        QCOMPARE(
            Crosstab::left_out_text(table),
            QString("The column \"(no information)\" (2 evocations without an interviewee "
                    "or without the attribute) is shown, but left out of the test. The row "
                    "\"C\" (all its evocations in \"(no information)\") is left out of the "
                    "test. The column \"60 or more\" (no evocations) is left out of the test."));

        // All counts lie on the diagonal, so the rows and columns are fully dependent. The
        // expected text has Cramér's V = 1.000 and p below 0.001.
        const ChiSquareTest strong = chi_square({{60, 0}, {0, 60}});
        QVERIFY(!strong.refusal);
        // χ² in the expected text is taken from strong.chi2 itself, so only its formatting is
        // checked. That formatting has an English decimal point, even with Figures::Portuguese
        // passed while English is in effect.
        QCOMPARE(Crosstab::test_summary(strong, Crosstab::Figures::Portuguese),
                 QString("Chi-square test of independence: χ² = %1, df = 1, p = < 0.001; "
                         "Cramér's V = 1.000.")
                     .arg(QLocale(QLocale::English).toString(strong.chi2, 'f', 3)));

        // A single row is too few for the test, so chi_square sets a refusal.
        const ChiSquareTest refused = chi_square({{3, 4}});
        QCOMPARE(Crosstab::test_summary(refused, Crosstab::Figures::Plain),
                 QString("The chi-square test needs at least two rows and two columns with "
                         "evocations."));
        // The stored refusal is still the Portuguese sentence, even though test_summary gave the
        // English one above.
        QVERIFY(refused.refusal->startsWith("O teste qui-quadrado"));
    }

    // The excerpt report of a small project: every text of the program in English, the date in
    // English, the project's names as they are.
    void excerpt_report_in_english() {
        // Built before the switch, so it is destroyed after the guard has restored Portuguese.
        SmallProject project;
        const auto portuguese = in_english();
        ExcerptReport::Options options;
        options.project_name = "P";
        // Street is shared by all three evocations, so the subset keeps them all.
        options.filter.set(EvocationFilter::parse("espacialidade=Street"));
        const QString html = ExcerptReport::document(*session(), options).html("Excerpt Report");
        // The expected date uses the current date in the US English long format, the same form the
        // report is expected to print.
        for (const QString& expected :
             {QString("<h1>Excerpt Report — P</h1>"),
              "Generated on " + QLocale(QLocale::English, QLocale::UnitedStates)
                                    .toString(QDate::currentDate(), QLocale::LongFormat),
              QString("Subset: spatiality = Street. 3 evocations, grouped by category."),
              QString("<th>Category</th><th>Evocations</th>"),
              QString("<h2>Category: Fear (2 evocations)</h2>"),
              QString("<h2>Category: Home (1 evocation)</h2>"), QString("Spatiality: Street"),
              QString("E, position 0–3")})
            QVERIFY2(html.contains(expected), qPrintable(expected + "\n" + html));
        // These are the report's own words in Portuguese. The project's names are plain ASCII
        // English, so none of them can match by accident.
        for (const char* portuguese_word :
             {"Relatório", "Gerado", "evocações", "evocação", "posição", "Espacialidade"})
            QVERIFY2(!html.contains(QString::fromUtf8(portuguese_word)), portuguese_word);
    }

    // Field names, a subset's description, the network's most connected node and the undo
    // texts; the metrics file keeps its Portuguese value.
    void names_and_descriptions_in_english() {
        const auto portuguese = in_english();
        // heading maps a column name to the name shown for it.
        QCOMPARE(EvocationFilter::heading("raca_cor"), QString("Race / Colour"));
        QCOMPARE(EvocationFilter::heading("codigo_pseudonimo"),
                 QString("Interviewee (Code / Pseudonym)"));
        EvocationFilter filter;
        // Two set calls add up to two conditions. The description joins them with "; " in the
        // order they were set, keeps the value Feminino as data, and writes the range with an en
        // dash.
        filter.set(EvocationFilter::parse("genero=Feminino"));
        filter.set(EvocationFilter::parse("idade=18..29"));
        QCOMPARE(filter.description(), QString("gender = Feminino; age 18–29"));

        // Two nodes joined by a single edge, whose last field is 2. The English text names A with
        // total weight 2.
        Network network;
        network.nodes = {{"cat_1", "A", "Categoria Discursiva"},
                         {"esp_1", "X", "Espacialidade Discursiva"}};
        network.edges = {{0, 1, 2}};
        const NetworkMetrics metrics = NetworkService::metrics_of(network);
        QCOMPARE(NetworkService::most_connected_shown(metrics), QString("A (total weight: 2)"));
        // The metrics themselves keep the Portuguese text, which is the value the metrics file
        // holds. Only most_connected_shown follows the language.
        QCOMPARE(metrics.most_connected, QString("A (peso total: 2)"));
        // Default metrics have no node, so the shown text is "None".
        QCOMPARE(NetworkService::most_connected_shown(NetworkMetrics{}), QString("None"));

        CodingChange change;
        change.kind = CodingChange::Kind::Batch;
        // Three default evocations. The batch's description counts them as excerpts.
        change.batch = QList<Evocacao>(3);
        QCOMPARE(change.description(), QString("coding of 3 excerpts"));
    }

    // The agreement report and the terminal's table follow the language: the measures, the
    // readings, the kinds of disagreement, the figures with a decimal point; the CSV file and
    // the JSON stay as scripts read them.
    void agreement_report_in_english() {
        CodingComparison::Result result;
        result.threshold = 0.5;
        result.coders = QStringList{"Ann", "Bea"};
        // Nothing is unpaired in A, so the report writes "only in A: ;" with an empty list.
        result.unpaired_b = QStringList{"Extra"};
        CodingComparison::InterviewFigures interview;
        interview.title = "One";
        interview.length = 40;
        result.interviews << interview;
        // These values draw three readings: 0.85 reliable, 0.7 tentative and 0.2 not reliable.
        // Spatiality's Krippendorff α is never set and is expected as "— (undefined)".
        result.categoria.u_alpha = 0.85;
        result.categoria.krippendorff_alpha = 0.7;
        result.categoria.cohen_kappa = 0.5;
        result.espacialidade.u_alpha = 0.2;
        // Per-code figures are printed with three decimals: 0.900 and 0.750.
        result.categoria.per_code["Fear"] = {0.9, 0.75};
        result.categoria.confusion["Fear"]["Home"] = 1;
        result.categoria.pairs = 1;
        result.categoria.only_a = 1;
        // The kind of disagreement is stored in Portuguese. The HTML report translates it, while
        // the CSV file below keeps it as written.
        result.disagreements << CodingComparison::Disagreement{
            "One",
            1,
            3,
            CodingComparison::Excerpt{3, 8, "walk", "Fear", "Street"},
            CodingComparison::Excerpt{3, 10, "walk to", "Home", "Street"},
            "categoria diferente, limites diferentes"};
        // B has no excerpt here, so the kind is "só A", shown as "only A".
        result.disagreements << CodingComparison::Disagreement{
            "One",        1,     20, CodingComparison::Excerpt{20, 26, "square", "Fear", "Square"},
            std::nullopt, "só A"};

        // Created before the guard, so it is removed only after Portuguese is back.
        QTemporaryDir dir;
        const auto portuguese = in_english();
        const QString html = ComparisonReport::report_html(result);
        for (const QString& expected :
             {QString("<h1>Comparison of codings</h1><p>Coders: A (Ann) and B (Bea). Paired "
                      "interviews: 1. Overlap threshold: 0.50.</p>"),
              QString("<p>Interviews without a pair — only in A: ; only in B: Extra.</p>"),
              QString("<tr><td>uα (boundaries and codes)</td><td>0.850 (reliable)</td>"
                      "<td>0.200 (not reliable)</td></tr>"),
              QString("<td>Krippendorff's α (paired excerpts)</td><td>0.700 (tentative)</td>"
                      "<td>— (undefined)</td>"),
              QString("<td>Pairs / only A / only B</td>"),
              QString("<h2>Discursive category: by code</h2>"),
              QString("<tr><td>Fear</td><td>0.900</td><td>0.750</td></tr>"),
              QString("<h2>Discursive spatiality: confusion matrix (rows: A; columns: B)</h2>"),
              QString("<td>different category, different boundaries</td>"),
              QString("<td>only A</td>"), QString("<h2>Method</h2>"), QString("is at least 0.50;")})
            QVERIFY2(html.contains(expected), qPrintable(expected + "\n" + html));
        // Every text of the report in English: only the tags and the data are left to read.
        QString words = html;
        // Tags are removed so that only the report's text and the data remain. The data (Ann, Bea,
        // Fear, walk) is English, so any Portuguese found can only come from the program.
        words.remove(QRegularExpression("<[^>]*>"));
        QVERIFY2(!TestSupport::looks_portuguese(words), qPrintable(words));

        // The terminal's version of the report. It repeats the header lines in plain text, one per
        // line.
        const QString text = ComparisonReport::to_text(result);
        QVERIFY2(text.startsWith("Coders: A (Ann) and B (Bea)\nPaired interviews: 1\n"
                                 "Only in B: Extra\nOverlap threshold (Jaccard): 0.50\n"),
                 qPrintable(text));
        QVERIFY2(text.contains("Pairs: 1; only A: 1; only B: 0\nDisagreements: 2"),
                 qPrintable(text));
        QVERIFY2(!TestSupport::looks_portuguese(text), qPrintable(text));

        // What other programs read does not change with the language.
        const QString csv = dir.filePath("divergencias.csv");
        ComparisonReport::write_disagreements_csv(result, csv);
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString written = QString::fromUtf8(file.readAll());
        QVERIFY2(written.contains("entrevista;posicao;tipo;inicio_a;"), qPrintable(written));
        QVERIFY2(written.contains(";categoria diferente, limites diferentes;"),
                 qPrintable(written));
        QVERIFY2(written.contains(";só A;"), qPrintable(written));
        // The JSON key and number keep their form whatever the language.
        QVERIFY(ComparisonReport::to_json(result).contains("\"u_alpha\": 0.85"));
    }

    // The copy for a second coder refuses in English.
    void coder_copy_refusal_in_english() {
        SmallProject project;
        QTemporaryDir target;
        const auto portuguese = in_english();
        CoderCopy::Options options;
        options.coder = "Ann";
        // The spaces around " Ann " do not make a different name. The expected refusal shows that
        // the names are compared after trimming.
        options.own_coder = " Ann ";
        QCOMPARE(
            message_of([&] { CoderCopy::create(*session(), target.filePath("copy"), options); }),
            QString("The two coders must have different names."));
        // A coder made only of spaces counts as no name.
        options.coder = " ";
        QCOMPARE(
            message_of([&] { CoderCopy::create(*session(), target.filePath("copy"), options); }),
            QString("Enter the name of the copy's coder."));
    }

    // The import's summary of a file a peer program wrote: the counts, what the file does not
    // hold, and the names the file gave kept as they are.
    void import_summary_in_english() {
        QTemporaryDir work;
        const auto portuguese = in_english();
        // mapping_without_asking is dereferenced, so it must hold a mapping for this file.
        const auto opened = QdpxImport::open(peer_export);
        const auto summary = QdpxImport::create_project(opened, *opened.mapping_without_asking(),
                                                        work.filePath("novo"));
        const QString text = QdpxImport::summary_text(summary);
        // The count of interviewees is left unchecked, because the prefix stops right after its
        // label.
        QVERIFY2(text.startsWith("Project imported: refi_import.qda\nInterviews: 3\nEvocations: "
                                 "24\nInterviewees: "),
                 qPrintable(text));
        // The file's own names are kept in the summary, while the notes and the missing items read
        // in English.
        QVERIFY2(
            text.contains("\nCategories: 5\nSpatialities: 4\nCodes in the file: 42\nCode "
                          "groups: 5\n\nNotes:\n- 87 selection(s) of the same excerpt joined into "
                          "one\n\nMissing from the file:\n- links to interviewees: "
                          "none of the 3 case(s) names a source or a selection, so the "
                          "interviews and evocations have no interviewee\n- date of editing "
                          "in 24 evocation(s): the date of creation is used"),
            qPrintable(text));
        QVERIFY2(!TestSupport::looks_portuguese(text), qPrintable(text));
    }

    // The merge's summary, each part in the singular and the plural, and a value that differs
    // named by its field; the values themselves stay as they are.
    void merge_summary_in_english() {
        const auto portuguese = in_english();
        // Every count is 1 and there is one unpaired interview, so each part takes its singular
        // form.
        EvocationMerge::Summary one;
        one.merged = 1;
        one.existing = 1;
        one.completed = 1;
        one.without_codes = 1;
        one.unpaired = {"E2"};
        QCOMPARE(one.text(), QString("1 evocation merged, 1 already there (1 completed), 1 without "
                                     "a category or spatiality in the other project (not "
                                     "merged), 1 interview without a match: E2."));
        // Zero merged evocations takes the plural. The parts whose counts stay zero, completed and
        // without codes, are left out of the text.
        EvocationMerge::Summary many;
        many.merged = 0;
        many.existing = 3;
        many.unpaired = {"E2", "E3"};
        // The first difference has no coder name and is shown as "other project"; the other 20 are
        // named Ann. The field "Período" is shown by its English name, Period.
        for (int i = 0; i < 21; ++i)
            many.differences.append({"E1", 0, 3, "Período", "noite", "dia", i == 0 ? "" : "Ann"});
        const QString text = many.text();
        QVERIFY2(text.startsWith("0 evocations merged, 3 already there, 2 interviews without a "
                                 "match: E2, E3.\n\nDiffering values, kept as they are in this "
                                 "project:\nE1, 0–3, Period: \"noite\" (other project: "
                                 "\"dia\")\nE1, 0–3, Period: \"noite\" (Ann: \"dia\")\n"),
                 qPrintable(text));
        // Of the 21 differences, 20 are listed, and the last one is summed up in the closing line.
        QVERIFY2(text.endsWith("\n… and 1 more."), qPrintable(text));
    }
};

QTEST_MAIN(TestTranslatedMessages)
#include "tst_translated_messages.moc"
