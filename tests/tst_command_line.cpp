// The command line as a user runs it: the built program in a process of its own.
#include "analysis/Crosstab.h"
#include "charts/ReportService.h"
#include "database/DatabaseManager.h"
#include "database/EntrevistaRepository.h"
#include "database/EvocacaoRepository.h"
#include "database/NameRepository.h"
#include "database/ProjetoRepository.h"
#include "exchange/QdpxExport.h"
#include "exporters/ExportService.h"
#include "models/EvocationFilter.h"
#include "support/LanguageCheck.h"
#include "support/ProjectBuilder.h"
#include "support/TestSupport.h"
#include "theme/ChartPalette.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Holds the outcome of one run. The code starts at -1 and the texts start empty, and a run that
// does not finish returns this default, so such a run fails any check that expects an exit code
// from 0 to 3.
struct Run {
    int code = -1;
    QString out;
    QString err;
};

// settings_home, when given, is where the program finds its stored settings.
Run corvelo(const QStringList& arguments, const QString& settings_home = {}) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("QT_QPA_PLATFORM"); // the program chooses its own headless platform
    // The program reads its stored settings from under XDG_CONFIG_HOME, so a test can point it at
    // a folder of its own. When no folder is given, the child keeps the runner's own configuration
    // home.
    if (!settings_home.isEmpty())
        env.insert("XDG_CONFIG_HOME", settings_home);
    process.setProcessEnvironment(env);
    // CORVELO_BINARY is a macro, so the path of the built program is fixed when this test is
    // compiled.
    process.start(QStringLiteral(CORVELO_BINARY), arguments);
    // The wait is 120000 ms, two minutes. On a timeout the default Run goes back with code -1, and
    // the output is not read.
    if (!process.waitForFinished(120000))
        return {};
    // Standard output and standard error are read apart, after the process has exited, and each is
    // decoded as UTF-8, so checks can tell a summary from an error.
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// Runs the program through the shell, so that arguments can be any bytes: in each argument,
// printf's escapes (\\343) are turned into their bytes.
Run corvelo_with_bytes(const QStringList& arguments) {
    // With sh -c, "$0" is the program path and "$1"… are the arguments. For two arguments the
    // script is exec "$0" "$(printf -- "$1")" "$(printf -- "$2")". Each argument is used as
    // printf's format, so a '%' in it would be expanded, and the command substitution drops
    // trailing newlines.
    QString script = QStringLiteral("exec \"$0\"");
    for (qsizetype i = 0; i < arguments.size(); ++i)
        script += QStringLiteral(" \"$(printf -- \"$%1\")\"").arg(i + 1);
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    process.setProcessEnvironment(env);
    // The program path goes in as $0, right after the script, and the arguments follow as $1
    // onward. Because of exec the program replaces the shell, so the exit code read here is the
    // program's own.
    process.start("/bin/sh", QStringList{"-c", script, QStringLiteral(CORVELO_BINARY)} + arguments);
    if (!process.waitForFinished(120000))
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// The text less what a user types as it is in any language: the names of fields and
// attributes, the database's file name, and "Não definida", a name stored in projects.
QString without_keys(QString text) {
    // Collects every key that is meant to stay the same in any language: the filter fields, the
    // crosstab attributes, and the second member of each Gephi field pair.
    QStringList keys = EvocationFilter::fields() + Crosstab::attributes();
    for (const auto& [label, key] : ExportService::gephi_fields())
        keys << key;
    // Each key is removed only as a whole word, with its regex characters escaped. For example,
    // "categoria;Praça" loses "categoria", but "categorias" keeps it, because there is no word
    // boundary between the 'a' and the 's'.
    for (const QString& key : keys)
        text.replace(QRegularExpression("\\b" + QRegularExpression::escape(key) + "\\b"), "");
    // The stored name and the database file name are removed as plain text after the keys.
    return text.replace(QString::fromUtf8("Não definida"), "").replace("projeto.tavessa", "");
}

// The lines of text that still look Portuguese.
QStringList portuguese_lines(const QString& text) {
    // The whole text is cleaned once, before it is split, and the check is then made one line at a
    // time, so the failure message can show just the offending lines.
    QStringList found;
    for (const QString& line : without_keys(text).split('\n'))
        if (TestSupport::looks_portuguese(line))
            found << line;
    return found;
}

// Returns the file's bytes. When the file cannot be opened it returns a marker, so a missing file
// never compares equal to an empty one.
QByteArray bytes_of(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A small project with accents, a line break and an emoji in its texts.
struct Project {
    // Declared first on purpose: root and database are built from dir in declaration order. The
    // folder and everything in it are removed when the Project is destroyed.
    QTemporaryDir dir;
    QString root = dir.path();
    // Commands take either the folder (root) or this database file. export-gephi is given the
    // file, and the other commands are given the folder.
    QString database = dir.filePath("projeto.tavessa");
    Project() {
        TestSupport::ProjectBuilder project(root);
        // Builds one project named "Vila Nova", with one interview stored as maria.txt, two
        // categories and two spatialities.
        project.project("Vila Nova")
            .interview(
                TestSupport::Interview("Entrevista Maria",
                                       QString::fromUtf8("A praça 🌳 é nossa.\nÀ noite, a rua."))
                    .file("maria.txt"))
            .category("Sociabilidade")
            .category("Medo")
            .spatiality("Praça")
            .spatiality("Rua");
        // Excerpt i gets category cats[i % 2] and spatiality esps[(i / 2) % 2]. That gives
        // Sociabilidade/Praça, Medo/Praça, Sociabilidade/Rua, Medo/Rua, then Sociabilidade/Praça
        // again. So Medo has one excerpt in each place, and the fifth excerpt repeats the first
        // pair.
        const QStringList cats = {"Sociabilidade", "Medo"}, esps = {"Praça", "Rua"};
        // Every excerpt has an empty span (0, 0), and its text holds a semicolon, quotes and a
        // line break, which tests how CSV fields are quoted.
        for (int i = 0; i < 5; ++i)
            project.excerpt(TestSupport::Excerpt(cats[i % 2], esps[(i / 2) % 2])
                                .span(0, 0)
                                .of(QString::fromUtf8("trecho; com \"aspas\"\ne linha"))
                                .elements("praça, banco"));
        // Writes the project to projeto.tavessa.
        project.commit();
        // Closes the shared connection, so the process under test opens a file that this process
        // is not holding.
        DatabaseManager::get_instance().close();
    }
    // Opens the project in this process, as the window does.
    void open_here() { DatabaseManager::get_instance().initialize_db(database); }
};

} // namespace

// Each test runs the built program in a child process, and then often compares what it wrote with
// what the same services produce inside this process.
class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before the first test.
    void initTestCase() { TestSupport::enter_test_mode(); }
    // Qt Test calls this after every test function and every data row. It closes any connection
    // that open_here left open, so the next test starts without one.
    void cleanup() { DatabaseManager::get_instance().close(); }

    // The files of each command are byte for byte those of the window's code path.
    void files_match_the_window() {
        // Each command below runs in its own process and writes into out. The in-process files are
        // written into the same folder afterwards, under other names.
        Project p;
        QTemporaryDir out;
        const Run csv = corvelo({"export-csv", p.root, "-o", out.filePath("cli.csv")});
        QCOMPARE(csv.code, 0);
        const Run gephi =
            corvelo({"export-gephi", p.database, "categoria", "elementos", "-o", out.path()});
        QCOMPARE(gephi.code, 0);
        const Run report =
            corvelo({"report", p.root, "-o", out.filePath("fig"), "--theme", "light"});
        QCOMPARE(report.code, 0);
        QCOMPARE(corvelo({"export-qdpx", p.root, "-o", out.filePath("cli.qdpx")}).code, 0);

        // From here on, the same project is opened in this process and the services are called
        // directly, the way the window calls them.
        p.open_here();
        ExportService::export_evocations_to_csv(out.filePath("window.csv"));
        QCOMPARE(bytes_of(out.filePath("cli.csv")), bytes_of(out.filePath("window.csv")));
        ExportService::export_gephi_network(out.filePath("n.csv"), out.filePath("e.csv"),
                                            "categoria", "elementos");
        QCOMPARE(bytes_of(out.filePath("gephi_nodes_categoria_vs_elementos.csv")),
                 bytes_of(out.filePath("n.csv")));
        QCOMPARE(bytes_of(out.filePath("gephi_edges_categoria_vs_elementos.csv")),
                 bytes_of(out.filePath("e.csv")));
        QdpxExport::export_project(out.filePath("window.qdpx"));
        QCOMPARE(bytes_of(out.filePath("cli.qdpx")), bytes_of(out.filePath("window.qdpx")));
        // Uses the light palette, to match the --theme light given to the report command.
        const auto here = ReportService::build(*DatabaseManager::get_instance().get_session(),
                                               ChartPalette::for_theme("light"));
        // Each image saved here under "janela" is compared with the file of the same name that the
        // command wrote under fig/.
        const QStringList mine = ReportService::save_images(here, out.filePath("janela"));
        for (const QString& path : mine)
            QCOMPARE(bytes_of(out.filePath("fig/" + QFileInfo(path).fileName())), bytes_of(path));
        // mid(3) drops the three-byte UTF-8 byte-order mark that starts the CSV, as checked at the
        // end of names_are_taken_as_given, before the file is split into lines.
        const QStringList matrix =
            QString::fromUtf8(bytes_of(out.filePath("fig/matriz_cruzamento.csv")).mid(3))
                .split('\n');
        // The header cell holds one backslash, the C++ "\\", and the cells are separated by
        // semicolons.
        QCOMPARE(matrix.value(0), QString("categoria \\ espacialidade;Praça;Rua"));
        // Medo has one excerpt in Praça and one in Rua, from the pairs built in Project: the
        // second and the fourth.
        QCOMPARE(matrix.value(1), QString("Medo;1;1"));
        const QJsonObject metrics =
            QJsonDocument::fromJson(bytes_of(out.filePath("fig/metricas_rede.json"))).object();
        QCOMPARE(metrics.value("total_de_nos").toInt(), 4);
        // The most connected node is compared with the in-process build's own result, not with a
        // fixed name.
        QCOMPARE(metrics.value("mais_conectado").toString(), here.metrics.most_connected);
    }

    // A read-only command leaves the database file exactly as it was.
    void read_only_commands_change_nothing() {
        Project p;
        // Both the bytes and the modification time are taken, so a write that restores the same
        // content still shows up.
        const QByteArray before = bytes_of(p.database);
        const QDateTime modified = QFileInfo(p.database).lastModified();
        // Waits a little over one second, so a write by the child would change the modification
        // time even on a file system that keeps times in whole seconds.
        QTest::qWait(1100);
        const Run info = corvelo({"info", p.root});
        QCOMPARE(info.code, 0);
        QVERIFY(info.out.contains("Projeto: Vila Nova"));
        QVERIFY(info.out.contains("Evocações: 5"));
        QVERIFY(info.out.contains("Esquema: atual"));
        // The report is written to fig inside the project folder, but this must not touch the
        // database file.
        QCOMPARE(corvelo({"report", p.root, "-o", p.dir.filePath("fig")}).code, 0);
        QCOMPARE(bytes_of(p.database), before);
        QCOMPARE(QFileInfo(p.database).lastModified(), modified);
    }

    void import_writes_the_row() {
        Project p;
        QTemporaryDir sources;
        // The file name is chosen so that the check below can show how a title is derived from it.
        TestSupport::write_file(sources.filePath("joao_02.txt"), "Fala do João.");
        const Run run = corvelo({"import", p.root, sources.filePath("joao_02.txt")});
        QCOMPARE(run.code, 0);
        p.open_here();
        Statement q = DatabaseManager::get_instance().get_session()->run(
            "SELECT titulo, texto_extraido FROM entrevista WHERE nome_arquivo_original = "
            "'joao_02.txt'");
        QVERIFY(q.next());
        // The title comes from the file name: "joao_02" becomes "Joao 02". The text keeps its
        // accent as it was read.
        QCOMPARE(q.text(0), QString("Joao 02"));
        QCOMPARE(q.text(1), QString::fromUtf8("Fala do João."));
        // The imported source is also copied into the project's entrevistas folder, under its own
        // name.
        QVERIFY(QFile::exists(p.root + "/entrevistas/joao_02.txt"));
    }

    // A file whose text is in the project already is named and skipped, unless --duplicates
    // asks for it; skipping is no failure.
    void import_skips_a_text_already_in_the_project() {
        Project p;
        QTemporaryDir sources;
        TestSupport::write_file(sources.filePath("b.txt"), "Fala repetida.");
        TestSupport::write_file(sources.filePath("c.txt"), "Fala nova.");
        // The first import of b.txt, which the next run finds as a duplicate.
        QCOMPARE(corvelo({"import", p.root, sources.filePath("b.txt")}).code, 0);
        // b.txt is skipped and c.txt is imported in one run, and the exit code is still 0.
        const Run again =
            corvelo({"import", p.root, sources.filePath("b.txt"), sources.filePath("c.txt")});
        QCOMPARE(again.code, 0);
        // The notice names the interview that already holds the text. «B» is the title derived
        // from "b.txt".
        QVERIFY2(again.err.contains("Ignorada: b.txt (o texto já está no projeto, na entrevista "
                                    "«B»; use --duplicates para importá-lo outra vez)"),
                 qPrintable(again.err));
        QVERIFY2(again.out.contains("Sucesso! 1 entrevista(s) importada(s), 1 já no projeto "
                                    "ignorada(s)."),
                 qPrintable(again.out));
        // --duplicates is placed before the project folder, so options are taken ahead of the
        // positional arguments too. A forced import gives no skip notice on standard error.
        const Run forced = corvelo({"import", "--duplicates", p.root, sources.filePath("b.txt")});
        QCOMPARE(forced.code, 0);
        QVERIFY(forced.err.isEmpty());
        p.open_here();
        // ORDER BY 1 sorts b.txt before c.txt. b.txt is counted twice, from the first import and
        // the forced one, and c.txt once.
        Statement q = DatabaseManager::get_instance().get_session()->run(
            "SELECT nome_arquivo_original, count(*) FROM entrevista WHERE nome_arquivo_original "
            "IN ('b.txt', 'c.txt') GROUP BY 1 ORDER BY 1");
        QStringList counts;
        while (q.next())
            counts << q.text(0) + "=" + QString::number(q.int64(1));
        QCOMPARE(counts, QStringList({"b.txt=2", "c.txt=1"}));
    }

    // ODT, RTF and PDF written by LibreOffice, through the command: the rows hold their texts.
    void import_takes_every_format() {
        Project p;
        QStringList files;
        // CORVELO_TEST_DATA is a string literal joined to the file prefix at compile time.
        for (const char* extension : {"odt", "rtf", "pdf"})
            files << QStringLiteral(CORVELO_TEST_DATA "/transcricao_formatos.") + extension;
        // Their texts are one text: each imported all the same.
        const Run run = corvelo(QStringList{"import", "--duplicates", p.root} + files);
        // Prints standard error when the run fails.
        QVERIFY2(run.code == 0, qPrintable(run.err));
        p.open_here();
        // ORDER BY 1 sorts the names as odt, pdf, rtf, which is the order the comparison below
        // expects.
        Statement q = DatabaseManager::get_instance().get_session()->run(
            "SELECT nome_arquivo_original, texto_extraido FROM entrevista WHERE "
            "nome_arquivo_original LIKE 'transcricao_formatos.%' ORDER BY 1");
        QStringList names;
        while (q.next()) {
            names << q.text(0);
            QVERIFY2(q.text(1).contains(QString::fromUtf8("Ação, coração, açúcar e pão")),
                     qPrintable(q.text(1)));
        }
        QCOMPARE(names, QStringList({"transcricao_formatos.odt", "transcricao_formatos.pdf",
                                     "transcricao_formatos.rtf"}));
        // The PDF source is copied into entrevistas just like a text file.
        QVERIFY(QFile::exists(p.root + "/entrevistas/transcricao_formatos.pdf"));
    }

    // An older project is read as the window reads it, unchanged; import keeps it as it was
    // in a snapshot before it upgrades it.
    void older_schema_is_read_and_upgraded_with_a_copy() {
        Project p;
        // Starts with no backups folder, so the count of copies after the import is not confused
        // with any earlier copy.
        QVERIFY(QDir(p.root + "/backups").removeRecursively()); // never copied: no folder yet
        {
            // A raw session drops the periodo column, which turns the file into a schema the
            // program reports as "anterior". The session is closed at the end of the block, before
            // any command runs.
            auto raw = DbSession::open(p.database, DbAccess::ReadWrite);
            raw->run("ALTER TABLE evocacao DROP COLUMN periodo");
            raw->commit();
        }
        const QByteArray before = bytes_of(p.database);
        // info, export-csv and report each run on the older schema. All must succeed without
        // changing the file and without creating the backups folder.
        const Run info = corvelo({"info", p.root});
        QCOMPARE(info.code, 0);
        QVERIFY2(info.out.contains("Esquema: anterior"), qPrintable(info.out));
        QTemporaryDir out;
        const Run csv = corvelo({"export-csv", p.root, "-o", out.filePath("antigo.csv")});
        QVERIFY2(csv.code == 0, qPrintable(csv.err));
        QCOMPARE(corvelo({"report", p.root, "-o", out.filePath("fig")}).code, 0);
        QCOMPARE(bytes_of(p.database), before);
        QVERIFY(!QDir(p.root + "/backups").exists());

        TestSupport::write_file(out.filePath("nova.txt"), "Outra fala.");
        // import writes, so it must take a snapshot and then upgrade the schema.
        const Run import = corvelo({"import", p.root, out.filePath("nova.txt")});
        QVERIFY2(import.code == 0, qPrintable(import.err));
        // Exactly one copy is made, named projeto-*.tavessa, and it has the size the file had
        // before.
        const QStringList kept = QDir(p.root + "/backups").entryList({"projeto-*.tavessa"});
        QCOMPARE(kept.size(), 1);
        QCOMPARE(bytes_of(p.root + "/backups/" + kept.first()).size(), before.size());
        // The copy is opened read-only to show that it still lacks periodo.
        auto copy = DbSession::open(p.root + "/backups/" + kept.first(), DbAccess::ReadOnly);
        Statement columns =
            copy->run("SELECT count(*) FROM pragma_table_info('evocacao') WHERE name = 'periodo'");
        QVERIFY(columns.next());
        QCOMPARE(columns.int64(0), 0); // the state before the upgrade

        // The upgraded project's export is the one read from the copy in memory.
        p.open_here();
        ExportService::export_evocations_to_csv(out.filePath("atual.csv"));
        QCOMPARE(bytes_of(out.filePath("antigo.csv")), bytes_of(out.filePath("atual.csv")));
    }

    // A write cut short leaves a journal: readers say so plainly; a writer recovers it.
    void interrupted_write_is_named_then_recovered() {
        Project p;
        // sqlite3 needs the path as bytes, encoded the way the file system expects.
        const QByteArray path = QFile::encodeName(p.database);
        // The child opens the file with sqlite3 directly, starts a change that it never commits,
        // and kills itself with SIGKILL. No rollback or cleanup runs, so the -journal file is left
        // beside the database.
        const pid_t child = ::fork();
        if (child == 0) {
            sqlite3* db = nullptr;
            sqlite3_open(path.constData(), &db);
            // A cache too small for the change spills it into the file before the commit, as
            // a large change does: the journal then holds what the file had.
            sqlite3_exec(db,
                         "PRAGMA cache_size=1; BEGIN; UPDATE evocacao SET trecho_literal = "
                         "'perdido' || hex(zeroblob(50000));",
                         nullptr, nullptr, nullptr);
            ::raise(SIGKILL);
        }
        int status = 0;
        // Waits for the child, so the journal exists before the commands run.
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(QFile::exists(p.database + "-journal"));
        // Two read-only commands. Each must refuse with code 2 and name the interrupted write, and
        // neither may recover the file.
        const QList<QStringList> readers = {{"info", p.root},
                                            {"export-csv", p.root, "-o", p.dir.filePath("x.csv")}};
        for (const QStringList& reader : readers) {
            const Run run = corvelo(reader);
            QCOMPARE(run.code, 2);
            QVERIFY2(run.err.contains("recuperado de uma gravação interrompida"),
                     qPrintable(run.err));
        }
        QTemporaryDir sources;
        TestSupport::write_file(sources.filePath("b.txt"), "b");
        // import is a writer. It recovers the file, removes the journal, and then imports as
        // usual.
        QCOMPARE(corvelo({"import", p.root, sources.filePath("b.txt")}).code, 0);
        QVERIFY(!QFile::exists(p.database + "-journal"));
        p.open_here();
        // Recovery rolled the uncommitted UPDATE back, so no excerpt text starts with 'perdido'.
        Statement q = DatabaseManager::get_instance().get_session()->run(
            "SELECT count(*) FROM evocacao WHERE trecho_literal LIKE 'perdido%'");
        QVERIFY(q.next());
        QCOMPARE(q.int64(0), 0);
    }

    // Names as bytes: one that is not UTF-8 is refused, never replaced by another; a name of
    // the longest length a file system takes is written as given.
    void names_are_taken_as_given_data() {
        // "@" in an argument stands for the project folder. "shown" is how the error must print
        // the name, with its bad byte written as a \x escape.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("shown");
        QTest::newRow("project folder") << QStringList{"info", "@/proj\\343o"} << "proj\\xe3o";
        QTest::newRow("output file")
            << QStringList{"export-csv", "@", "-o", "@/sess\\343o.csv"} << "sess\\xe3o.csv";
    }
    void names_are_taken_as_given() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, shown);
        Project p;
        // Lists the folder, hidden entries included, so the check afterwards proves that the
        // refused name created nothing.
        const QStringList before = QDir(p.root).entryList(QDir::AllEntries | QDir::Hidden);
        for (QString& a : arguments)
            a.replace("@", p.root);
        // Runs through the shell, so the \343 escape reaches the program as a raw byte.
        const Run run = corvelo_with_bytes(arguments);
        QCOMPARE(run.code, 1);
        QVERIFY2(run.err.contains(shown) && run.err.contains("UTF-8"), qPrintable(run.err));
        QCOMPARE(QDir(p.root).entryList(QDir::AllEntries | QDir::Hidden), before);

        // 251 letters plus ".csv" make a 255-byte name, the usual limit for a single file name on
        // Linux file systems.
        const QString longest = p.root + "/" + QString(251, 'e') + ".csv";
        const Run csv = corvelo({"export-csv", p.root, "-o", longest});
        QVERIFY2(csv.code == 0, qPrintable(csv.err));
        // The export starts with the UTF-8 byte-order mark: EF BB BF.
        QVERIFY(bytes_of(longest).startsWith("\xEF\xBB\xBF"));
        // A short name gets the same bytes, so the long name changed nothing in the content.
        QCOMPARE(corvelo({"export-csv", p.root, "-o", p.root + "/curto.csv"}).code, 0);
        QCOMPARE(bytes_of(longest), bytes_of(p.root + "/curto.csv"));
    }

    // Opening a FIFO would wait for a writer forever: it is refused before it is opened.
    void import_refuses_a_fifo() {
        Project p;
        QTemporaryDir sources;
        const QString fifo = sources.filePath("fila.txt");
        // 0600 lets only the owner read and write the FIFO. mkfifo returns 0 on success.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const Run run = corvelo({"import", p.root, fifo});
        // The refusal has code 3, the code this file also expects for an output that cannot be
        // written.
        QCOMPARE(run.code, 3);
        QVERIFY2(run.err.contains("'fila.txt' não é um arquivo comum."), qPrintable(run.err));
        // Nothing was copied into entrevistas.
        QVERIFY(QDir(p.root + "/entrevistas").entryList(QDir::Files | QDir::Hidden).isEmpty());
    }

    // In these rows, code 1 goes with bad commands, arguments and options, code 2 with a project
    // that cannot be found or opened, and code 3 with a failure while working. "@" stands for the
    // project folder, "@foreign" for a folder whose projeto.tavessa is plain text, "@file" for a
    // plain file, "@link" for a symbolic link to the project, and "@name" for the project folder's
    // own name.
    void errors_have_their_exit_code_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown command") << QStringList{"desenhar"} << 1 << "comando desconhecido";
        QTest::newRow("missing project argument") << QStringList{"info"} << 1 << "argumentos";
        QTest::newRow("bad gephi field")
            << QStringList{"export-gephi", "@", "categoria", "cor"} << 1 << "Escolha dois campos";
        QTest::newRow("unknown option") << QStringList{"info", "@", "--cor"} << 1 << "cor";
        QTest::newRow("missing project") << QStringList{"info", "/nao/existe"} << 2
                                         << "O projeto não foi encontrado: /nao/existe";
        QTest::newRow("foreign file")
            << QStringList{"info", "@foreign"} << 2 << "Não foi possível abrir o projeto";
        // "@file/dentro.csv" is a path under a plain file, so it cannot be created, and the error
        // must name um_arquivo.
        QTest::newRow("unwritable output")
            << QStringList{"export-csv", "@", "-o", "@file/dentro.csv"} << 3 << "um_arquivo";
        QTest::newRow("unknown language")
            << QStringList{"--lang", "fr", "info", "@"} << 1 << "idioma desconhecido: fr";
        // Alone, a known language opens the window; an unknown one is refused, not opened.
        QTest::newRow("unknown language alone")
            << QStringList{"--lang", "fr"} << 1 << "idioma desconhecido: fr";
        // --lang is taken out wherever it stands; the messages then follow it.
        QTest::newRow("language after the command")
            << QStringList{"info", "/nao/existe", "--lang=pt"} << 2
            << "O projeto não foi encontrado: /nao/existe";
        // A threshold that is not a number in (0, 1] is refused before any project is read.
        for (const char* threshold : {"nan", "NaN", "inf", "-inf", "0", "1.5", "meio"})
            QTest::addRow("agreement threshold %s", threshold)
                << QStringList{"agreement", "@", "@", "--threshold", threshold} << 1
                << "O limiar deve ser um número maior que 0 e até 1.";
        // The crosstab's columns are the subjects' attributes, and the refusal lists exactly
        // those: never the codes that make its rows.
        const QString attributes =
            "Atributos dos sujeitos: codigo_pseudonimo, genero, idade, sexualidade, raca_cor, "
            "estado_civil, escolaridade, renda, filhos, municipio, bairro, vila, rua, numero, "
            "autor, idade_autor, sexo_autor, bairro_autor, escolaridade_autor, "
            "reincidencia_autor, reincidencia_vitima, registro, ano.";
        // None of these --by values is a subject attribute, not even a code such as categoria or
        // espacialidade, or periodo. So each one gets the same refusal, listing the attributes.
        for (const auto& [rows, by] : {std::pair{"categoria", "espacialidade"},
                                       {"categoria", "categoria"},
                                       {"espacialidade", "categoria"},
                                       {"categoria", "periodo"},
                                       {"categoria", "cor"}})
            QTest::addRow("crosstab --rows %s --by %s", rows, by)
                << QStringList{"crosstab", "@", "--rows", rows, "--by", by} << 1
                << QString("Atributo desconhecido para o cruzamento: '%1'. %2").arg(by, attributes);
        // The same folder, however it is written, is refused before anything is opened.
        for (const char* same : {"@", "@/", "@link", "@/../@name", "@/projeto.tavessa"})
            QTest::addRow("merge with itself as %s", same)
                << QStringList{"merge", "@", same} << 1
                << "Um projeto não pode ser mesclado com ele mesmo";
    }
    void errors_have_their_exit_code() {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QString, message);
        Project p;
        // Creates the plain file behind "@file" inside the project folder.
        TestSupport::write_file(p.dir.filePath("um_arquivo"), "não é pasta");
        QTemporaryDir foreign;
        // This file has the database's name but holds plain text, so opening the project fails
        // with code 2.
        TestSupport::write_file(foreign.filePath("projeto.tavessa"),
                                "isto não é um banco de dados, apenas texto comum.");
        QTemporaryDir elsewhere;
        const QString link = elsewhere.filePath("atalho");
        // The link lives in another temporary folder and points at the project folder, which tests
        // a merge of the project with itself through another path.
        QVERIFY(QFile::link(p.root, link));
        // The named placeholders are replaced first, and then a leading "@" becomes the root. For
        // example, "@/../@name" becomes "@/../<folder>" and then "<root>/../<folder>", which is
        // the project again. If the leading rule ran first, "@name" would be left in the path.
        for (QString& a : arguments) {
            a.replace("@foreign", foreign.path());
            a.replace("@file", p.dir.filePath("um_arquivo"));
            a.replace("@link", link);
            a.replace("@name", QFileInfo(p.root).fileName());
            if (a == "@" || a.startsWith("@/"))
                a = p.root + a.mid(1);
        }
        const Run run = corvelo(arguments);
        QCOMPARE(run.code, code);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        // Every error is exactly one line: after trimming, no newline remains.
        QCOMPARE(run.err.trimmed().count('\n'), 0); // one line
        // Every error starts with the program name.
        QVERIFY2(run.err.startsWith("corvelo: "), qPrintable(run.err));
    }

    // With English chosen, the program's help and every command's help are English; what a
    // user types (field names, default file names) stays as it is.
    // The codebook from the command line: renamed and merged in the project (with a safety
    // copy first), refused with its exit code, and exported as a document and as a .qdc.
    void codebook_commands() {
        // Renaming and merging codes here goes through the program's own commands.
        Project p;
        // Opens, counts and closes again each time, so the file is never held open while a command
        // runs. It returns -1 when the query yields no row.
        auto count = [&](const QString& sql) {
            p.open_here();
            Statement q = DatabaseManager::get_instance().get_session()->run(sql);
            const qint64 n = q.next() ? q.int64(0) : -1;
            DatabaseManager::get_instance().close();
            return n;
        };
        // "medo" finds "Medo", so the old name is matched without regard to case. The message
        // quotes the name as it is stored.
        Run run = corvelo({"rename-code", p.root, "categoria", "medo", "Medo da noite"});
        QCOMPARE(run.code, 0);
        QCOMPARE(run.out.trimmed(), QString("«Medo» agora se chama «Medo da noite»."));
        // The new name clashes with Sociabilidade apart from its case, so the rename is refused
        // with code 3 and the advice to merge instead.
        run = corvelo({"rename-code", p.root, "categoria", "Medo da noite", "SOCIABILIDADE"});
        QCOMPARE(run.code, 3);
        QVERIFY2(run.err.contains("use merge-codes"), qPrintable(run.err));
        // "lugar" is not a kind of code, so this is a usage error with code 1. "Avenida" does not
        // exist, so that one fails with code 3 and names it.
        run = corvelo({"merge-codes", p.root, "lugar", "Praça", "Rua"});
        QCOMPARE(run.code, 1);
        run = corvelo({"merge-codes", p.root, "espacialidade", "Praça", "Avenida"});
        QCOMPARE(run.code, 3);
        QVERIFY2(run.err.contains("«Avenida»"), qPrintable(run.err));
        // After the refusals, both spatialities are still there.
        QCOMPARE(count("SELECT count(*) FROM espacialidade_discursiva"), 2);

        run = corvelo({"merge-codes", p.root, "espacialidade", "Praça", "Rua"});
        QCOMPARE(run.code, 0);
        // Rua had two excerpts, the third and the fourth, and they move to Praça. All five are
        // then in Praça, as the next checks show.
        QCOMPARE(run.out.trimmed(), QString("1 espacialidade mesclada em «Praça»: 2 evocações"));
        QCOMPARE(count("SELECT count(*) FROM espacialidade_discursiva"), 1);
        QCOMPARE(count("SELECT count(*) FROM evocacao e JOIN espacialidade_discursiva p ON p.id = "
                       "e.espacialidade_id WHERE p.nome = 'Praça'"),
                 5);
        // The merge wrote a safety copy into backups first.
        QVERIFY(!QDir(p.root + "/backups").entryList(QDir::Files).isEmpty());

        const QString qdc = p.dir.filePath("livro.qdc");
        run = corvelo({"codebook", p.root, "-o", qdc});
        QCOMPARE(run.code, 0);
        QVERIFY(bytes_of(qdc).contains("name=\"Medo da noite\""));
        // A .txt target is refused with code 1, and no file is left behind.
        run = corvelo({"codebook", p.root, "-o", p.dir.filePath("livro.txt")});
        QCOMPARE(run.code, 1);
        QVERIFY(!QFileInfo::exists(p.dir.filePath("livro.txt")));
        // The surrounding spaces are trimmed, so the old and new names are equal and the command
        // reports that nothing changed, with code 0.
        run = corvelo({"rename-code", p.root, "categoria", " Medo da noite ", "Medo da noite"});
        QCOMPARE(run.code, 0);
        QVERIFY2(run.out.contains("nada mudou"), qPrintable(run.out));
        // With no -o, the document goes to exportacoes/livro_de_codigos.odt. An ODT is a zip
        // package, so it starts with "PK".
        run = corvelo({"--lang", "en", "codebook", p.root});
        QCOMPARE(run.code, 0);
        QVERIFY2(run.out.startsWith("Codebook: "), qPrintable(run.out));
        const QByteArray document = bytes_of(p.root + "/exportacoes/livro_de_codigos.odt");
        QVERIFY(document.startsWith("PK"));
    }

    void help_in_english() {
        // --lang comes before --help here, and after it in the Portuguese run below, so both
        // orders are accepted.
        const Run program = corvelo({"--lang", "en", "--help"});
        QCOMPARE(program.code, 0);
        QVERIFY2(program.out.startsWith("Usage: corvelo [COMMAND PROJECT [options]]"),
                 qPrintable(program.out));
        QVERIFY2(portuguese_lines(program.out).isEmpty(),
                 qPrintable(portuguese_lines(program.out).join('\n')));
        const Run portuguese = corvelo({"--help", "--lang", "pt"});
        QVERIFY(portuguese.out.startsWith("Uso: corvelo [COMANDO PROJETO [opções]]"));
        // The Portuguese help must look Portuguese, which shows that the check is not empty for
        // every text.
        QVERIFY(!portuguese_lines(portuguese.out).isEmpty());

        QStringList names;
        // The command names are read from the English help: the lines after "Commands:", up to the
        // first blank line, taking the first word of each.
        const QString listed = program.out.section("Commands:\n", 1).section("\n\n", 0, 0);
        for (const QString& line : listed.split('\n', Qt::SkipEmptyParts))
            names << line.trimmed().section(' ', 0, 0);
        // Fifteen commands are listed.
        QCOMPARE(names.size(), 15);
        for (const QString& name : names) {
            // Uses the "--lang=en" form. The Portuguese run below puts --lang first.
            const Run help = corvelo({name, "--help", "--lang=en"});
            QCOMPARE(help.code, 0);
            QVERIFY2(help.out.startsWith("Usage: ") && help.out.contains(" [options] " + name),
                     qPrintable(help.out));
            QVERIFY2(help.out.contains("Shows this help."), qPrintable(help.out));
            QVERIFY2(portuguese_lines(help.out).isEmpty(),
                     qPrintable(name + ":\n" + portuguese_lines(help.out).join('\n')));
            const Run ajuda = corvelo({"--lang", "pt", name, "--help"});
            QVERIFY2(ajuda.out.startsWith("Uso: ") && ajuda.out.contains(" [opções] " + name),
                     qPrintable(ajuda.out));
        }
    }

    // The summaries and the errors in English, with the exit codes they have in Portuguese;
    // "stored" chooses English in the settings instead of with --lang.
    void messages_in_english_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("expected");
        // The fixture has one interview and no interviewees, and its five evocations come from the
        // excerpts.
        QTest::newRow("info") << QStringList{"info", "@"} << false << 0
                              << QStringList{"Project: Vila Nova\nInterviews: 1\nInterviewees: 0\n"
                                             "Evocations: 5\nDiscursive categories: ",
                                             "Schema: current"};
        // "stored" rows choose English through the settings file written by messages_in_english,
        // not with --lang.
        QTest::newRow("info, English stored")
            << QStringList{"info", "@"} << true << 0 << QStringList{"Evocations: 5"};
        QTest::newRow("export-csv") << QStringList{"export-csv", "@", "-o", "@/x.csv"} << false << 0
                                    << QStringList{"Evocations exported to: "};
        // "18-29,30-" has an open last range, which is labelled "30 or more". Subjects with no age
        // fall under "(no information)".
        QTest::newRow("crosstab with ranges")
            << QStringList{"crosstab", "@",     "--rows", "categoria",
                           "--by",     "idade", "--bins", "18-29,30-"}
            << false << 0 << QStringList{"30 or more", "(no information)"};
        // nada.txt does not exist, so the import fails with code 3 and its summary counts one
        // failure.
        QTest::newRow("import failure") << QStringList{"import", "@", "@/nada.txt"} << false << 3
                                        << QStringList{"0 interviews imported, 1 failed."};
        QTest::newRow("unknown command") << QStringList{"desenhar"} << false << 1
                                         << QStringList{"unknown command: desenhar (see corvelo "
                                                        "--help)"};
        QTest::newRow("missing project argument")
            << QStringList{"info"} << false << 1
            << QStringList{"incorrect arguments for info (see corvelo info --help)"};
        QTest::newRow("missing project") << QStringList{"info", "/nao/existe"} << false << 2
                                         << QStringList{"Project not found: /nao/existe"};
        QTest::newRow("missing project, English stored")
            << QStringList{"info", "/nao/existe"} << true << 2
            << QStringList{"Project not found: /nao/existe"};
        QTest::newRow("foreign file") << QStringList{"info", "@foreign"} << false << 2
                                      << QStringList{"Could not open the project: "};
        QTest::newRow("bad gephi field")
            << QStringList{"export-gephi", "@", "categoria", "cor"} << false << 1
            << QStringList{"Choose two different fields among: categoria, "};
        QTest::newRow("threshold")
            << QStringList{"agreement", "@", "@", "--threshold", "2"} << false << 1
            << QStringList{"The threshold must be a number greater than "
                           "0 and at most 1."};
        QTest::newRow("crosstab attribute")
            << QStringList{"crosstab", "@", "--rows", "categoria", "--by", "cor"} << false << 1
            << QStringList{"Unknown attribute for the crosstab: 'cor'. Interviewee attributes: "};
        QTest::newRow("merge with itself") << QStringList{"merge", "@", "@/"} << false << 1
                                           << QStringList{"A project cannot be merged with itself"};
        QTest::newRow("copy without a coder")
            << QStringList{"copy-for-coder", "@", "@/copia"} << false << 1
            << QStringList{"Give the coder's name with --coder NAME."};
        // --lang fr is refused, and the message still follows the English stored in the settings.
        QTest::newRow("unknown language, English stored")
            << QStringList{"--lang", "fr", "info", "@"} << true << 1
            << QStringList{"unknown language: fr (use --lang pt or --lang en)"};
    }
    void messages_in_english() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, stored);
        QFETCH(int, code);
        QFETCH(QStringList, expected);
        Project p;
        QTemporaryDir foreign;
        TestSupport::write_file(foreign.filePath("projeto.tavessa"), "apenas texto comum.");
        // A settings folder is always passed, so rows that are not "stored" run with empty
        // settings, apart from the runner's own.
        QTemporaryDir settings;
        for (QString& a : arguments) {
            a.replace("@foreign", foreign.path());
            if (a == "@" || a.startsWith("@/"))
                a = p.root + a.mid(1);
        }
        // Writes language=en into Corvelo/LayoutTheme.conf under the settings folder.
        if (stored) {
            QVERIFY(QDir(settings.path()).mkpath("Corvelo"));
            TestSupport::write_file(settings.filePath("Corvelo/LayoutTheme.conf"),
                                    "[General]\nlanguage=en\n");
        } else {
            // --lang en is appended after the positional arguments, which the program accepts in
            // any place.
            arguments << "--lang"
                      << "en";
        }
        const Run run = corvelo(arguments, settings.path());
        QCOMPARE(run.code, code);
        // Expected texts may be in either stream, so both are searched together.
        const QString all = run.out + run.err;
        for (const QString& text : expected)
            QVERIFY2(all.contains(text), qPrintable(all));
        QVERIFY2(portuguese_lines(all).isEmpty(), qPrintable(all));
    }

    // The summaries of an import and of a merge come out in English; the names the file gave
    // stay as they are.
    void exchange_summaries_in_english() {
        Project p;
        QTemporaryDir out;
        // The exported file is the source for import-qdpx below.
        QCOMPARE(corvelo({"export-qdpx", p.root, "-o", out.filePath("p.qdpx")}).code, 0);
        const QString created = out.filePath("criado");
        const Run imported =
            corvelo({"import-qdpx", out.filePath("p.qdpx"), created, "--lang", "en"});
        QVERIFY2(imported.code == 0, qPrintable(imported.err));
        // The fixture's evocations cover no text: the file's selections are empty.
        QVERIFY2(imported.out.startsWith("Project imported: Vila Nova\nInterviews: 1\nEvocations: "
                                         "0\nInterviewees: 0\nCategories: 2\nSpatialities: 2\n"),
                 qPrintable(imported.out));
        QVERIFY2(imported.out.contains("\n\nLeft out:\n- 5 empty selection(s)\n"),
                 qPrintable(imported.out));
        QVERIFY2(portuguese_lines(imported.out + imported.err).isEmpty(),
                 qPrintable(imported.out + imported.err));

        // Four pairs of a category and a spatiality on one span; the fifth repeats the first.
        const Run merged = corvelo({"merge", created, p.root, "--lang", "en"});
        QVERIFY2(merged.code == 0, qPrintable(merged.err));
        QCOMPARE(merged.out.trimmed(), QString("4 evocations merged, 1 already there."));
    }

    // A name that is not UTF-8 is refused in the language asked for, though nothing runs.
    void refusal_of_a_name_in_english() {
        Project p;
        // The bad byte is in the project path, and --lang en comes after it, so the refusal is in
        // English even though no command runs.
        const Run run = corvelo_with_bytes({"info", p.root + "/proj\\343o", "--lang", "en"});
        QCOMPARE(run.code, 1);
        QVERIFY2(run.err.contains("the argument is not in UTF-8 and cannot be used: ") &&
                     run.err.contains("proj\\xe3o (rename the file or folder)"),
                 qPrintable(run.err));
    }

    // What other programs read is the same byte for byte whatever the language: the CSV and
    // Gephi files, the crossover matrix and the metrics, the REFI-QDA file, the JSON results,
    // the names of the files, and a project created from a REFI-QDA file.
    void outputs_do_not_follow_the_language() {
        Project p;
        QTemporaryDir out;
        QMap<QString, QByteArray> printed;
        // The same commands run once in Portuguese and once in English, each writing into its own
        // folder, out/pt and out/en.
        for (const QString language : {"pt", "en"}) {
            const QString folder = out.filePath(language);
            const QStringList lang{"--lang", language};
            QCOMPARE(
                corvelo(QStringList{"export-csv", p.root, "-o", folder + "/todas.csv"} + lang).code,
                0);
            // --where categoria=Medo adds "_recorte_categoria-medo" to the names of the Gephi,
            // matrix and metrics files, as the expected list shows.
            QCOMPARE(corvelo(QStringList{"export-gephi", p.root, "categoria", "elementos", "-o",
                                         folder, "--where", "categoria=Medo"} +
                             lang)
                         .code,
                     0);
            QCOMPARE(corvelo(QStringList{"report", p.root, "-o", folder + "/fig", "--theme",
                                         "light", "--where", "categoria=Medo"} +
                             lang)
                         .code,
                     0);
            QCOMPARE(
                corvelo(QStringList{"export-qdpx", p.root, "-o", folder + "/p.qdpx"} + lang).code,
                0);
            // The --json output of the crosstab and of the agreement of the project with itself is
            // kept, so the two languages can be compared.
            const Run crosstab =
                corvelo(QStringList{"crosstab", p.root, "--rows", "categoria", "--by", "idade",
                                    "--bins", "18-29,30-", "--json"} +
                        lang);
            QCOMPARE(crosstab.code, 0);
            printed["crosstab " + language] = crosstab.out.toUtf8();
            const Run agreement =
                corvelo(QStringList{"agreement", p.root, p.root, "--json"} + lang);
            QCOMPARE(agreement.code, 0);
            printed["agreement " + language] = agreement.out.toUtf8();
            const QString created = out.filePath("criado_" + language);
            const Run imported =
                corvelo(QStringList{"import-qdpx", out.filePath("pt/p.qdpx"), created} + lang);
            QVERIFY2(imported.code == 0, qPrintable(imported.err));
            // The created project is exported without --lang and lands in the language's folder as
            // criado.csv.
            QCOMPARE(corvelo({"export-csv", created, "-o", folder + "/criado.csv"}).code, 0);
        }
        // The JSON keeps the Portuguese bin label even when run in English.
        QVERIFY(printed["crosstab en"].contains("\"30 ou mais\""));
        QCOMPARE(printed["crosstab en"], printed["crosstab pt"]);
        QVERIFY(!printed["agreement en"].isEmpty());
        QCOMPARE(printed["agreement en"], printed["agreement pt"]);
        // The charts are pictures for a reader, in the reader's language; the rest is data.
        const QStringList data = {"*.csv", "*.json", "*.qdpx"};
        QDir pt(out.filePath("pt")), en(out.filePath("en"));
        QStringList names;
        // The names are gathered from the Portuguese folder and its fig subfolder, with the
        // subfolder as a prefix.
        for (const char* sub : {".", "fig"})
            for (const QString& name : QDir(pt.filePath(sub)).entryList(data, QDir::Files))
                names << QString(sub) + "/" + name;
        QCOMPARE(names,
                 QStringList({"./criado.csv",
                              "./gephi_edges_categoria_vs_elementos_recorte_categoria-medo.csv",
                              "./gephi_nodes_categoria_vs_elementos_recorte_categoria-medo.csv",
                              "./p.qdpx", "./todas.csv",
                              "fig/matriz_cruzamento_recorte_categoria-medo.csv",
                              "fig/metricas_rede_recorte_categoria-medo.json"}));
        // The English folders hold exactly the same data file names.
        for (const char* sub : {".", "fig"})
            QCOMPARE(QDir(en.filePath(sub)).entryList(data, QDir::Files),
                     QDir(pt.filePath(sub)).entryList(data, QDir::Files));
        // Each data file must have the same bytes in both languages. The failure message shows the
        // file's name.
        for (const QString& name : names)
            QVERIFY2(bytes_of(en.filePath(name)) == bytes_of(pt.filePath(name)), qPrintable(name));
    }
};

// Creates the application and runs every test in TestCommandLine.
QTEST_MAIN(TestCommandLine)
#include "tst_command_line.moc"
