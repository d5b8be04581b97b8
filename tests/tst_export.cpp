/*
 * Tests the export paths: CSV field quoting, the evocation table file, the Gephi node and edge
 * files, the main-window commands that drive them, and what a failed, killed or full-disk write
 * leaves behind. Each test builds its own project in a temporary directory through Project, which
 * wraps the test project builder and remembers which interviews and subjects it has already
 * inserted. Exports are read back as raw bytes or as lines after the byte-order mark. init resets
 * the test seams before every test and cleanup closes the database after it, so message boxes and
 * file dialogs are observed through FileDialog and TestSupport from a clean state.
 */
#include "common/AppError.h"
#include "common/SafeFile.h"
#include "database/DatabaseManager.h"
#include "database/EntrevistaRepository.h"
#include "database/EvocacaoRepository.h"
#include "database/NameRepository.h"
#include "database/ProjetoRepository.h"
#include "database/SujeitoRepository.h"
#include "exporters/ExportService.h"
#include "formats/CsvWriter.h"
#include "support/ProjectBuilder.h"
#include "support/TestSupport.h"
#include "ui/common/FileDialog.h"
#include "ui/common/MessageBox.h"
#include "ui/main_window/GephiExportDialog.h"
#include "ui/main_window/MainWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <ctime>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The database singleton's shared session, used for raw SQL that goes around the builder.
std::shared_ptr<DbSession> session() {
    return DatabaseManager::get_instance().get_session();
}

// A readable marker instead of empty bytes when the file cannot be opened, so a comparison against
// expected content fails visibly instead of matching an empty expectation.
QByteArray read_all(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "<missing>";
    return f.readAll();
}

// The file's lines after the byte-order mark (which must be there).
QStringList lines_of(const QString& path) {
    const QByteArray bytes = read_all(path);
    // The UTF-8 byte-order mark is three bytes, skipped by mid(3); markers instead of exceptions
    // let the failing QCOMPARE show what was wrong with the file.
    if (!bytes.startsWith("\xEF\xBB\xBF"))
        return {"<no BOM>"};
    QString text = QString::fromUtf8(bytes.mid(3));
    if (!text.endsWith('\n'))
        return {"<no final line separator>"};
    // Dropping the final separator keeps split from yielding a trailing empty element: "a\nb\n"
    // gives ["a", "b"].
    text.chop(1);
    return text.split('\n');
}

// One evocation to insert; an empty sujeito means no subject, and unset optional fields reach the
// builder as absent.
struct Evo {
    QString entrevista = "Entrevista";
    QString categoria = "C";
    QString espacialidade = "E";
    QString sujeito;
    QString trecho = "trecho";
    std::optional<QString> elementos, relacao, periodo, notas;
};

} // namespace
// Registered at global scope so QList<Evo> can be a QTest data column.
Q_DECLARE_METATYPE(Evo)
namespace {

// A project whose evocations are described by Evo rows, inserted in order.
struct Project {
    QTemporaryDir dir;
    // Declared after dir so the temporary directory exists when the builder is constructed from
    // its path.
    TestSupport::ProjectBuilder builder{dir.path()};

    // Every test starts with one committed project named "P".
    Project() { builder.exact_code_names().project("P").commit(); }
    // The interview of that title, made when missing (or fresh: another of the same title).
    qint64 interview(const QString& titulo, bool fresh = false) {
        // Only the first request for a title inserts an interview; fresh inserts another interview
        // with the same title even when one is known.
        if (fresh || !known_interviews.contains(titulo)) {
            builder.interview(
                TestSupport::Interview(titulo, "").file(titulo + ".txt", "entrevistas/x"));
            known_interviews.insert(titulo);
        }
        return builder.interview_id(titulo);
    }
    qint64 add(const Evo& evo, std::optional<qint64> interview_id = {}) {
        // Subjects are inserted once per code, and an evocation without one skips this step.
        if (!evo.sujeito.isEmpty() && !known_subjects.contains(evo.sujeito)) {
            builder.subject(evo.sujeito);
            known_subjects.insert(evo.sujeito);
        }
        // The argument of value_or is evaluated even when an id is given, so the interview named
        // in evo.entrevista is created if unknown. The span starts at 3 and covers the excerpt's
        // length: "trecho" gives 3 to 9.
        builder.excerpt(TestSupport::Excerpt(evo.categoria, evo.espacialidade)
                            .in(interview_id.value_or(interview(evo.entrevista)))
                            .span(3, 3 + evo.trecho.size())
                            .of(evo.trecho)
                            .subject(evo.sujeito)
                            .elements(evo.elementos)
                            .relation(evo.relacao)
                            .period(evo.periodo)
                            .notes(evo.notas));
        // Each evocation is committed on its own, so ids follow insertion order starting at 1.
        builder.commit();
        return builder.last_evocation_id();
    }
    // Exports are placed under the project's exportacoes folder.
    QString file(const QString& name) const { return dir.filePath("exportacoes/" + name); }

    // Runs the Gephi export and returns (node lines, edge lines) without headers.
    QPair<QStringList, QStringList> gephi(const QString& a, const QString& b) {
        ExportService::export_gephi_network(file("n.csv"), file("e.csv"), a, b);
        // mid(1) drops each file's header row.
        return {lines_of(file("n.csv")).mid(1), lines_of(file("e.csv")).mid(1)};
    }

private:
    QSet<QString> known_interviews, known_subjects;
};

// The expected first line of the evocation table: fifteen columns separated by semicolons.
const QString header =
    "id;entrevista_titulo;entrevista_arquivo;sujeito_codigo;categoria_discursiva;"
    "espacialidade_discursiva;trecho_literal;posicao_inicial;posicao_final;elementos;"
    "sujeito_da_relacao;periodo;observacoes_analiticas;data_criacao;data_edicao";

} // namespace

class TestExport : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::enter_test_mode(); }
    void init() { TestSupport::reset_seams(); }
    void cleanup() { DatabaseManager::get_instance().close(); }

    // Fields holding a semicolon, quote, line feed or carriage return are quoted, inner quotes are
    // doubled, and commas stay bare because the delimiter is the semicolon.
    void csv_fields_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("written");
        QTest::newRow("plain") << "praça central"
                               << "praça central";
        QTest::newRow("semicolon") << "a;b"
                                   << "\"a;b\"";
        QTest::newRow("quote doubled") << "disse \"não\""
                                       << "\"disse \"\"não\"\"\"";
        QTest::newRow("line feed kept") << "um\ndois"
                                        << "\"um\ndois\"";
        QTest::newRow("carriage return") << "um\rdois"
                                         << "\"um\rdois\"";
        QTest::newRow("comma is not special") << "a, b"
                                              << "a, b";
        QTest::newRow("empty") << ""
                               << "";
    }
    void csv_fields() {
        QFETCH(QString, value);
        QFETCH(QString, written);
        QCOMPARE(CsvWriter::field(value), written);
    }

    // An empty project still yields a BOM, a header and a final newline; the Gephi call here uses
    // the overload without field names.
    void empty_project_gives_header_only() {
        Project p;
        ExportService::export_evocations_to_csv(p.file("x.csv"));
        QCOMPARE(read_all(p.file("x.csv")), "\xEF\xBB\xBF" + header.toUtf8() + "\n");
        ExportService::export_gephi_network(p.file("n.csv"), p.file("e.csv"));
        QCOMPARE(read_all(p.file("n.csv")), QByteArray("\xEF\xBB\xBFId;Label;Type\n"));
        QCOMPARE(read_all(p.file("e.csv")), QByteArray("\xEF\xBB\xBFSource;Target;Weight;Type\n"));
    }

    void evocation_table_rows() {
        Project p;
        Evo first;
        first.entrevista = "Segunda";
        first.trecho = "linha um\nlinha dois";
        first.notas = "nota com \"aspas\"; e ponto e vírgula";
        first.sujeito = "S1";
        first.elementos = "praça, rio";
        Evo second;
        second.entrevista = "Primeira";
        second.categoria = "Água";
        p.add(first);
        p.add(second);
        // Adding first again gives a third row with id 3 and the same two-line excerpt.
        p.add(first);
        // A creation time with microseconds and no edit time on row 1: the file shows whole
        // seconds and an empty last field, so the line ends with the separator.
        session()->run("UPDATE evocacao SET data_criacao = '2024-03-05 14:07:09.999999', "
                       "data_edicao = NULL WHERE id = 1");
        session()->commit();
        ExportService::export_evocations_to_csv(p.file("x.csv"));
        // Split after the BOM on raw newlines, so a quoted multi-line excerpt spans two list
        // entries.
        const QString text = QString::fromUtf8(read_all(p.file("x.csv")).mid(3));
        const QStringList lines = text.split('\n');
        QCOMPARE(lines[0], header);
        QCOMPARE(lines[1], QString("1;Segunda;Segunda.txt;S1;C;E;\"linha um"));
        QCOMPARE(lines[2].section(';', 0, 0), QString("linha dois\""));
        // "linha um\nlinha dois" is 19 characters, so its span is 3 to 22; the empty relation and
        // period fields give ";;".
        QVERIFY(
            lines[2].contains(";3;22;praça, rio;;;\"nota com \"\"aspas\"\"; e ponto e vírgula\";"
                              "2024-03-05 14:07:09;"));
        QVERIFY(lines[2].endsWith("2024-03-05 14:07:09;"));
        // Without a subject the subject column is empty; the five-field tail is elements,
        // relation, period and notes all empty.
        QVERIFY(lines[3].startsWith("2;Primeira;Primeira.txt;;Água;E;trecho;3;9;;;;;"));
        QVERIFY(lines[4].startsWith("3;Segunda;"));
        QCOMPARE(lines[6], QString()); // the last line ends with its separator too
        // Header, two lines for row 1, one for row 2, two for row 3, and the empty string after
        // the final separator make seven.
        QCOMPARE(lines.size(), 7);
    }

    void gephi_networks_data() {
        QTest::addColumn<QList<Evo>>("evocations");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QStringList>("nodes");
        QTest::addColumn<QStringList>("edges");
        Evo ax, bx;
        ax.categoria = "A";
        ax.espacialidade = "X";
        bx.categoria = "B";
        bx.espacialidade = "X";
        // Nodes appear in order of first use, the field-a node before the field-b node within an
        // evocation; the repeated pair (A, X) gives weight 2.
        QTest::newRow("categoria vs espacialidade")
            << QList<Evo>{ax, ax, bx} << "categoria"
            << "espacialidade"
            << QStringList({"cat:A;A;Categoria Discursiva", "esp:X;X;Espacialidade Discursiva",
                            "cat:B;B;Categoria Discursiva"})
            << QStringList({"cat:A;esp:X;2;Undirected", "cat:B;esp:X;1;Undirected"});
        Evo elements;
        elements.entrevista = "Rua";
        // Elements are split on commas, trimmed and empty entries dropped; "Praça" and "praça"
        // share one id, so that edge weighs 2, and the smaller id by string, "elem:", is written
        // as Source even though entrevista is field a.
        elements.elementos = " Praça , ,praça,rio";
        QTest::newRow("elem: sorts before ent:, repeats add weight")
            << QList<Evo>{elements} << "entrevista"
            << "elementos"
            << QStringList(
                   {"ent:Rua;Rua;Entrevista", "elem:praça;praça;Elemento", "elem:rio;rio;Elemento"})
            << QStringList({"elem:praça;ent:Rua;2;Undirected", "elem:rio;ent:Rua;1;Undirected"});
        Evo capital, small;
        capital.elementos = "Praça";
        small.elementos = "praça";
        // When two spellings share a node, the label of the later evocation is kept.
        QTest::newRow("one element node, later label")
            << QList<Evo>{capital, small} << "elementos"
            << "categoria"
            << QStringList({"elem:praça;praça;Elemento", "cat:C;C;Categoria Discursiva"})
            << QStringList({"cat:C;elem:praça;2;Undirected"});
        Evo no_subject;
        no_subject.categoria = "Sozinha";
        Evo with_subject;
        with_subject.sujeito = "S1";
        // An evocation with no subject still adds its other node but no edge, so cat:Sozinha
        // appears first.
        QTest::newRow("missing subject: node without edge")
            << QList<Evo>{no_subject, with_subject} << "sujeito"
            << "categoria"
            << QStringList({"cat:Sozinha;Sozinha;Categoria Discursiva",
                            "suj:S1;S1;Sujeito Entrevistado", "cat:C;C;Categoria Discursiva"})
            << QStringList({"cat:C;suj:S1;1;Undirected"});
        Evo quoted;
        quoted.trecho = "ele disse \"vai\"";
        quoted.relacao = "Vizinho";
        quoted.periodo = "NOITE";
        // The evocation label is "Evocação <id>: " plus the quoted excerpt and an ellipsis even
        // for a 15-character excerpt, written with doubled quotes; the relation id is lower-cased
        // while its label keeps the case.
        QTest::newRow("excerpt label, lower-cased ids")
            << QList<Evo>{quoted} << "evocacao"
            << "sujeito_relacao"
            << QStringList({"evoc:1;\"Evocação 1: \"\"ele disse \"\"vai\"\"...\"\"\";Evocação",
                            "sujrel:vizinho;Vizinho;Sujeito da Relação"})
            << QStringList({"evoc:1;sujrel:vizinho;1;Undirected"});
    }
    void gephi_networks() {
        QFETCH(QList<Evo>, evocations);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QStringList, nodes);
        QFETCH(QStringList, edges);
        Project p;
        // Rows are inserted in list order, so evocation ids and first-use node order follow the
        // data.
        for (const Evo& evo : evocations)
            p.add(evo);
        const auto [n, e] = p.gephi(a, b);
        QCOMPARE(n, nodes);
        QCOMPARE(e, edges);
    }

    void edge_ids_ordered_by_code_point() {
        // U+FB01 comes before U+1F333 by code point, after it by UTF-16 unit.
        Project p;
        Evo evo;
        evo.elementos = QString::fromUcs4(U"\U0001F333, \uFB01m");
        p.add(evo);
        // Pairing the field with itself joins the two elements of one evocation to each other.
        const auto [nodes, edges] = p.gephi("elementos", "elementos");
        // Both orders of the pair meet in one key: one edge, weight 2.
        QCOMPARE(edges,
                 QStringList({QString::fromUcs4(U"elem:\uFB01m;elem:\U0001F333;2;Undirected")}));
    }

    void two_interviews_with_one_title_form_one_node() {
        Project p;
        Evo evo;
        evo.entrevista = "Mesma";
        // Each add is given an interview id directly; the second call inserts a second interview
        // with the same title.
        p.add(evo, p.interview("Mesma"));
        p.add(evo, p.interview("Mesma", true));
        const auto [nodes, edges] = p.gephi("entrevista", "categoria");
        QCOMPARE(nodes,
                 QStringList({"ent:Mesma;Mesma;Entrevista", "cat:C;C;Categoria Discursiva"}));
        // Interview nodes are keyed by title, so both evocations meet in one ent:Mesma node and
        // the edge weighs 2.
        QCOMPARE(edges, QStringList({"cat:C;ent:Mesma;2;Undirected"}));
    }

    void gephi_files_parse_with_python_csv() {
        const QString python = QStandardPaths::findExecutable("python3");
        // A missing python3 fails the test instead of skipping it.
        QVERIFY2(!python.isEmpty(), "python3 is installed by scripts/install-deps.sh");
        Project p;
        Evo evo;
        evo.trecho = "linha; com \"aspas\"\ne quebra";
        evo.elementos = "praça, rio";
        p.add(evo);
        p.add(evo);
        ExportService::export_gephi_network(p.file("n.csv"), p.file("e.csv"), "evocacao",
                                            "elementos");
        QProcess process;
        // The script opens both files with utf-8-sig to strip the BOM and newline='' so quoted
        // line breaks stay inside a field, checks every row has 3 or 4 columns, prints the data
        // row counts, then the first node's label.
        process.start(python, {"-c",
                               "import csv,sys\n"
                               "for path, width in ((sys.argv[1], 3), (sys.argv[2], 4)):\n"
                               "    with open(path, newline='', encoding='utf-8-sig') as f:\n"
                               "        rows = list(csv.reader(f, delimiter=';'))\n"
                               "    assert all(len(r) == width for r in rows), rows\n"
                               "    print(len(rows) - 1)\n"
                               "with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:\n"
                               "    print(list(csv.reader(f, delimiter=';'))[1][1])\n",
                               p.file("n.csv"), p.file("e.csv")});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);
        // Four nodes (two evocations, praça, rio) and four edges (each evocation to both
        // elements); the label keeps the first 25 code points of the excerpt before the ellipsis.
        QCOMPARE(
            QString::fromUtf8(process.readAllStandardOutput()),
            QString("4\n4\nEvocação 1: \"linha; com \"aspas\"\ne queb...\"\n")); // 25 code points
    }

    // The commands.
    void evocation_csv_command() {
        Project p;
        p.add(Evo{});
        MainWindow window;
        window.project_root = p.dir.path();
        // With nothing queued the dialog gives no file name: no message box and no file, but the
        // caption, suggested path and filter it was asked with are recorded.
        FileDialog::queue_file_names({});
        window.export_evocations_csv();
        QCOMPARE(TestSupport::box_count(), 0);
        QCOMPARE(FileDialog::asked().last().caption, QString("Exportar Evocações para CSV"));
        QCOMPARE(FileDialog::asked().last().directory,
                 p.dir.path() + "/exportacoes/todas_as_evocacoes.csv");
        QCOMPARE(FileDialog::asked().last().filter, QString("Arquivos CSV (*.csv)"));
        QVERIFY(!QFile::exists(p.file("todas_as_evocacoes.csv")));

        FileDialog::queue_file_names({p.file("todas_as_evocacoes.csv")});
        window.export_evocations_csv();
        QCOMPARE(TestSupport::last_box_title(), QString("Sucesso"));
        QCOMPARE(TestSupport::last_box_text(),
                 "Evocações exportadas com sucesso para:\n" + p.file("todas_as_evocacoes.csv"));
        // Header plus the single evocation row.
        QCOMPARE(lines_of(p.file("todas_as_evocacoes.csv")).size(), 2);

        // A path in a folder that does not exist ends in the error box instead of an exception.
        FileDialog::queue_file_names({p.dir.filePath("nao/existe/x.csv")});
        window.export_evocations_csv();
        QCOMPARE(TestSupport::last_box_title(), QString("Erro na Exportação"));
        QVERIFY(TestSupport::last_box_text().startsWith("Erro ao exportar arquivo: "));
    }

    void failed_write_keeps_the_earlier_file() {
        Project p;
        p.add(Evo{});
        const QString target = p.file("x.csv");
        ExportService::export_evocations_to_csv(target);
        // The bytes of the first, successful export, to compare after the failing one.
        const QByteArray good = read_all(target);
        session()->run("DROP TABLE evocacao"); // the next read fails mid-way through the export
        QVERIFY_THROWS_EXCEPTION(AppError, ExportService::export_evocations_to_csv(target));
        session()->rollback();
        QCOMPARE(read_all(target), good);
    }

    // An export killed half-way leaves the earlier file as it was and nothing beside it.
    void killed_export_leaves_nothing() {
        Project p;
        const QString target = p.file("evocacoes.csv");
        TestSupport::write_file(target, "antigo");
        // The child writes a mebibyte through SafeFile and kills itself with SIGKILL, so no
        // destructor or cleanup code runs before it dies.
        const pid_t child = ::fork();
        if (child == 0) {
            SafeFile file(target);
            file.open_for_writing();
            file.write(QByteArray(1 << 20, 'x'));
            ::raise(SIGKILL);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFSIGNALED(status));
        QCOMPARE(read_all(target), QByteArray("antigo"));
        // Hidden files are listed too, so a leftover temporary file of any name would show up
        // beside the target.
        QCOMPARE(QDir(QFileInfo(target).path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList({"evocacoes.csv"}));
    }

    void gephi_dialog_and_command() {
        GephiExportDialog dialog;
        QCOMPARE(dialog.windowTitle(), QString("Exportar Rede para Gephi - Cruzamento de Campos"));
        // Each combo offers eight fields; the defaults map to the keys categoria and
        // espacialidade, and index 7 maps to evocacao.
        QCOMPARE(dialog.combo_a->count(), 8);
        QCOMPARE(dialog.combo_b->currentText(), QString("Espacialidade Discursiva"));
        QCOMPARE(dialog.get_selected_fields(),
                 qMakePair(QString("categoria"), QString("espacialidade")));
        dialog.combo_b->setCurrentIndex(7);
        QCOMPARE(dialog.get_selected_fields().second, QString("evocacao"));

        Project p;
        p.add(Evo{});
        MainWindow window;
        window.project_root = p.dir.path();
        auto run_with = [&window](int a, int b, bool accept) {
            // export_gephi_network blocks in the modal dialog, so the timer callback runs inside
            // that dialog's event loop, sets both combos and clicks OK or Cancel.
            QTimer::singleShot(0, [a, b, accept] {
                auto* d = qobject_cast<GephiExportDialog*>(QApplication::activeModalWidget());
                // A failure here only returns from the callback, so the dialog stays open and the
                // test stalls instead of reporting.
                QVERIFY(d);
                d->combo_a->setCurrentIndex(a);
                d->combo_b->setCurrentIndex(b);
                (accept ? d->ok_btn : d->cancel_btn)->click();
            });
            window.export_gephi_network();
        };
        // Cancelling shows no box at all.
        run_with(0, 1, false);
        QCOMPARE(TestSupport::box_count(), 0);
        // The same field on both sides is refused with a warning and nothing is written.
        run_with(2, 2, true);
        QCOMPARE(
            TestSupport::last_box_text(),
            QString(
                "Por favor, selecione campos diferentes para os Nós A e B para formar a rede."));
        QVERIFY(QDir(p.dir.filePath("exportacoes")).isEmpty());

        // Indices 3 and 4 are entrevista and elementos; the file names are built from those keys.
        run_with(3, 4, true);
        QCOMPARE(TestSupport::last_box_title(), QString("Sucesso"));
        QCOMPARE(TestSupport::last_box_text(),
                 "Rede (entrevista vs elementos) exportada com sucesso!\n\nNós: "
                 "gephi_nodes_entrevista_vs_elementos.csv\nArestas: "
                 "gephi_edges_entrevista_vs_elementos.csv\n\nNa pasta: " +
                     p.dir.path() + "/exportacoes");
        QVERIFY(QFile::exists(p.file("gephi_edges_entrevista_vs_elementos.csv")));

        // With the export folder removed the command fails and shows the network error box.
        QDir(p.dir.filePath("exportacoes")).removeRecursively();
        run_with(0, 1, true);
        QCOMPARE(TestSupport::last_box_title(), QString("Erro na Exportação de Rede"));
        QVERIFY(TestSupport::last_box_text().startsWith("Erro ao exportar rede: "));
    }

    // A full disk: the system's reason is reported and the earlier file stays whole.
    void full_disk_keeps_the_earlier_file_and_says_why() {
        TestSupport::SmallDisk disk;
        if (!disk.mounted())
            QSKIP("needs a small file system of its own (root)");
        Project p;
        Evo long_excerpt;
        // Fifty excerpts of 200 two-byte characters make an export large enough not to fit once
        // the disk is filled.
        long_excerpt.trecho = QString(200, QChar(u'á'));
        for (int i = 0; i < 50; ++i)
            p.add(long_excerpt);
        const QString target = disk.path() + "/todas.csv";
        TestSupport::write_file(target, "antigo");
        disk.fill();
        try {
            ExportService::export_evocations_to_csv(target);
            QFAIL("the export should fail on a full disk");
        } catch (const AppError& e) {
            // The system's error text must be carried in the AppError message.
            QVERIFY2(e.message().contains("No space left on device"), qPrintable(e.message()));
        }
        QCOMPARE(read_all(target), QByteArray("antigo"));
        // Only the filler and the untouched target remain, so no partial or temporary file is
        // left.
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList({"filler", "todas.csv"}));
    }

    // The edge file cannot be written: neither file is replaced.
    void gephi_failure_replaces_neither_file() {
        Project p;
        p.add(Evo{});
        const QString nodes = p.file("nos.csv");
        TestSupport::write_file(nodes, "nós antigos");
        // The edge path lies in a folder that does not exist, so that write fails after the node
        // file has been prepared.
        QVERIFY_THROWS_EXCEPTION(
            AppError, ExportService::export_gephi_network(nodes, p.dir.filePath("nao/existe/a.csv"),
                                                          "categoria", "espacialidade"));
        QCOMPARE(read_all(nodes), QByteArray("nós antigos"));
        // No temporary node file is left next to the old one.
        QCOMPARE(QDir(p.dir.filePath("exportacoes")).entryList(QDir::Files | QDir::Hidden),
                 QStringList({"nos.csv"}));
    }

    // Stored times are zone-less text: one that falls in a daylight-saving gap of the local
    // zone is written as stored, not dropped.
    void time_in_a_daylight_saving_gap_is_kept() {
        // isNull tells an unset TZ apart from an empty one, so the original state can be restored
        // exactly.
        const QByteArray zone = qgetenv("TZ");
        qputenv("TZ", "America/Sao_Paulo");
        ::tzset();
        Project p;
        p.add(Evo{});
        session()->commit_work([](DbSession& s) {
            s.run("UPDATE evocacao SET data_criacao = '2018-11-04 00:30:00.250000', "
                  "data_edicao = '2018-11-04 00:59:59'");
        });
        ExportService::export_evocations_to_csv(p.file("x.csv"));
        const QStringList lines = lines_of(p.file("x.csv"));
        // The zone is restored before the assertion, since a failing QVERIFY2 returns early and
        // would leave the test process in the São Paulo zone.
        if (zone.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", zone);
        ::tzset();
        // Fractional seconds are cut and both stored times appear as written, including the one
        // inside the gap.
        QVERIFY2(lines.value(1).endsWith(";2018-11-04 00:30:00;2018-11-04 00:59:59"),
                 qPrintable(lines.value(1)));
    }
};

// Creates the application object that the widget tests need and runs every private slot in order.
QTEST_MAIN(TestExport)
#include "tst_export.moc"
