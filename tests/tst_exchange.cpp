// Bringing REFI-QDA projects in: Corvelo's own exports come back whole, another program's file
// comes in through a mapping of its codes, and a malformed or hostile file is refused with
// nothing left on disk.
#include "common/AppError.h"
#include "common/BuildFolder.h"
#include "common/ProjectFolder.h"
#include "database/CoderRepository.h"
#include "database/DatabaseManager.h"
#include "database/EntrevistaRepository.h"
#include "database/EvocacaoRepository.h"
#include "database/NameRepository.h"
#include "database/ProjetoRepository.h"
#include "database/SujeitoRepository.h"
#include "exchange/CodeMapping.h"
#include "exchange/QdeReader.h"
#include "exchange/QdpxExport.h"
#include "exchange/QdpxImport.h"
#include "support/DocxFactory.h"
#include "support/ProjectBuilder.h"
#include "support/TestSupport.h"
#include "ui/common/FileDialog.h"
#include "ui/common/MessageBox.h"
#include "ui/exchange/CodeMappingEditor.h"
#include "ui/exchange/QdpxImportDialog.h"
#include "ui/main_window/MainWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <csignal>
#include <ctime>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The session of the project the database manager has open, which build() and the window fill.
std::shared_ptr<DbSession> session() {
    return DatabaseManager::get_instance().get_session();
}

// The other program's package is kept unzipped so single parts can be changed; zip_folder packs it
// for each test.
const QString foreign_folder = QStringLiteral(CORVELO_TEST_DATA "/refi-qda/outro_programa");
// Corvelo's export of a small project, and what QualCoder wrote after reading it.
const QString peer_folder = QStringLiteral(CORVELO_TEST_DATA "/refi-qda/qualcoder");
const QString own_export = peer_folder + "/bairros-corvelo.qdpx";
const QString peer_export = peer_folder + "/bairros-qualcoder.qdpx";

// Gives an empty array when the file cannot be opened, so a missing fixture shows up as an empty
// part rather than an error.
QByteArray read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Gives an empty array when the package cannot be opened or has no entry of that name.
QByteArray part_of(const QString& qdpx, const QString& name) {
    QuaZip zip(qdpx);
    if (!zip.open(QuaZip::mdUnzip) || !zip.setCurrentFile(name))
        return {};
    QuaZipFile file(&zip);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// project.qde with every GUID made the same, for comparing two exports of one project.
QByteArray without_guids(QByteArray qde) {
    // Static, so the pattern is compiled once. Only lower-case hex is matched, so GUIDs written in
    // upper case would survive the replacement.
    static const QRegularExpression guid(
        QStringLiteral("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"));
    return QString::fromUtf8(qde).replace(guid, QStringLiteral("GUID")).toUtf8();
}

// Everything a project holds, one line a row, each row by its content (keys aside; times to
// the second, which is what the exchange format keeps). Written here in SQL of its own.
QStringList snapshot(DbSession& db) {
    QStringList lines;
    // One table per call. Each row's columns are joined with " | ", with NULL shown as "∅" to keep
    // it apart from an empty string. Rows are sorted within the table, so the row order a database
    // returns, and so its keys, do not matter; the tables follow in a fixed order.
    auto dump = [&](const QString& title, const QString& sql) {
        Statement q = db.run(sql);
        QStringList rows;
        while (q.next()) {
            QStringList fields;
            for (int i = 0; i < q.column_count(); ++i)
                fields << (q.is_null(i) ? QStringLiteral("∅") : q.text(i));
            rows << title + ": " + fields.join(" | ");
        }
        rows.sort();
        lines << rows;
    };
    // Keeps the first 19 characters of a stored time, the date and time to the second, dropping
    // the fraction the exchange format does not carry.
    auto second = [](const QString& column) {
        return QStringLiteral("substr(%1, 1, 19)").arg(column);
    };
    dump("projeto", "SELECT nome, descricao, observacoes_metodologicas, " + second("data_criacao") +
                        " FROM projeto");
    dump("categoria", "SELECT nome FROM categoria_discursiva");
    dump("espacialidade", "SELECT nome FROM espacialidade_discursiva");
    dump("sujeito",
         "SELECT codigo_pseudonimo, nome_opcional, idade, genero, sexualidade, raca_cor, "
         "estado_civil, escolaridade, renda, filhos, municipio, bairro, vila, rua, "
         "numero, autor, idade_autor, bairro_autor, reincidencia_autor, "
         "reincidencia_vitima, registro, ano, sexo_autor, escolaridade_autor FROM sujeito");
    dump("entrevista", "SELECT i.titulo, i.texto_extraido, " + second("i.data_importacao") +
                           ", s.codigo_pseudonimo FROM entrevista i LEFT JOIN sujeito s ON s.id = "
                           "i.sujeito_id");
    // Projects made before coders existed lack the coder tables. The coder column is added only
    // when they exist: an evocation's own coder, or else the project's coder through COALESCE.
    const bool coders = CoderRepository::has_tables(db);
    dump("evocacao",
         "SELECT i.titulo, s.codigo_pseudonimo, c.nome, p.nome, e.trecho_literal, "
         "e.posicao_inicial, e.posicao_final, e.elementos, e.sujeito_relacao, e.periodo, "
         "e.observacoes_analiticas, " +
             second("e.data_criacao") + ", " + second("e.data_edicao") +
             (coders ? QStringLiteral(", COALESCE((SELECT nome FROM codificador_evocacao WHERE "
                                      "evocacao_id = e.id), (SELECT nome FROM "
                                      "codificador_projeto))")
                     : QString()) +
             " FROM evocacao e JOIN entrevista i ON i.id = e.entrevista_id LEFT JOIN sujeito s "
             "ON s.id = e.sujeito_id JOIN categoria_discursiva c ON c.id = e.categoria_id JOIN "
             "espacialidade_discursiva p ON p.id = e.espacialidade_id");
    return lines;
}

// What a peer keeps of a project: the interviews' texts, the subjects and, of each
// evocation, its span, excerpt, codes and notes (not its subject, times or coder). The peer
// makes interview titles unique, so an evocation goes by its interview's text.
QStringList kept_by_a_peer(DbSession& db) {
    // Subjects, categories and spatialities come from the full snapshot; interviews and evocations
    // are read again below without titles, times or subject.
    QStringList rows =
        snapshot(db).filter(QRegularExpression("^(sujeito|categoria|espacialidade): "));
    QStringList texts, evocations;
    Statement q = db.run("SELECT texto_extraido FROM entrevista");
    while (q.next())
        texts << "entrevista: " + q.text(0);
    Statement e = db.run(
        "SELECT i.texto_extraido, c.nome, p.nome, e.trecho_literal, e.posicao_inicial, "
        "e.posicao_final, e.elementos, e.sujeito_relacao, e.periodo, e.observacoes_analiticas "
        "FROM evocacao e JOIN entrevista i ON i.id = e.entrevista_id JOIN categoria_discursiva c "
        "ON c.id = e.categoria_id JOIN espacialidade_discursiva p ON p.id = e.espacialidade_id");
    while (e.next()) {
        QStringList fields;
        for (int i = 0; i < e.column_count(); ++i)
            fields << (e.is_null(i) ? QStringLiteral("∅") : e.text(i));
        evocations << "evocacao: " + fields.join(" | ");
    }
    texts.sort();
    evocations.sort();
    return rows + texts + evocations;
}

// Dereferences the parse result unchecked, so every text passed in must be a time that Timestamp
// parses.
Timestamp at(const char* text) {
    return *Timestamp::from_text(QString::fromLatin1(text));
}

// The projects whose exports must come back whole.
enum Fixture { Small, Empty, Coders, SubjectsAndSpans, SpansOnWhiteSpace };

void build(const QString& root, Fixture fixture) {
    using TestSupport::Excerpt;
    using TestSupport::Interview;
    // The name holds '<' and '&', which must be escaped in the XML and read back unchanged.
    Projeto p;
    p.nome = "Vila Nova <b>&</b>";
    p.descricao = "Estudo de caso.\nSegunda linha.";
    if (fixture == SubjectsAndSpans)
        p.observacoes_metodologicas = "Entrevistas semiestruturadas.";
    TestSupport::ProjectBuilder project(root);
    project.project(p);
    // The empty fixture exports a project row and nothing else.
    if (fixture == Empty)
        return;
    // The emojis lie outside the Basic Multilingual Plane and take two UTF-16 units each, so spans
    // after them show how positions are counted. The tab and line break give white space at span
    // edges.
    const QString text =
        QString::fromUtf8("😀 A praça 🌳 é onde a gente se encontra.\n\tÀ noite, a rua.");
    project
        .subject("MARIA_01",
                 [](Sujeito& s) {
                     s.idade = 54;
                     s.bairro = "Centro";
                 })
        .interview(Interview("Entrevista Maria", text)
                       .subject("MARIA_01")
                       .file("maria.txt", QString("maria.txt")))
        .category("Rua")
        .category("Períodos")
        .spatiality("Praça")
        .spatiality("rua")
        .category("Sem uso");
    // The selection is given when it reaches beyond the excerpt (white space at its ends, which
    // the excerpt leaves out as coding does).
    auto code = [&](const QString& excerpt, const char* categoria, const char* espacialidade) {
        return Excerpt(categoria, espacialidade)
            .of(excerpt)
            .period("noite")
            .relation("vizinhos & amigos")
            .times(at("2024-07-01 09:30:15.123456"), at("2024-07-02 18:00:00.000000"));
    };
    // This span crosses an emoji in its middle.
    project.excerpt(code(QString::fromUtf8("praça 🌳 é"), "Rua", "Praça")
                        .elements("RUA, banco")
                        .notes("nota com <marcas> & \"aspas\"\nem duas linhas"));
    // The coder is set only for the Coders fixture; elsewhere the empty name leaves the evocation
    // with no coder of its own.
    project.excerpt(code(QString::fromUtf8("À noite, a rua."), "Períodos", "rua")
                        .elements("rua")
                        .subject("MARIA_01")
                        .coded_by(fixture == Coders ? "Bruno Müller" : ""));
    if (fixture == Coders)
        project.project_coder("Ana");
    // A second subject fills fields the first leaves empty. A second interview repeats the first
    // one's text and file name, so two sources carry the same name.
    if (fixture == SubjectsAndSpans) {
        project
            .subject("JOAO_02",
                     [](Sujeito& s) {
                         s.nome_opcional = "João";
                         s.genero = "Masculino";
                         s.raca_cor = "Preta";
                         s.filhos = 2;
                         s.ano = 2023;
                         s.escolaridade_autor = "Médio";
                     })
            .interview(Interview("Grupo focal", text).file("maria.txt", QString("maria.txt")));
        // Two evocations of one span, one with a subject of its own.
        project.excerpt(code(QString::fromUtf8("A praça"), "Rua", "Praça").notes("primeira"));
        project.excerpt(code(QString::fromUtf8("A praça"), "Períodos", "rua")
                            .notes("segunda")
                            .subject("JOAO_02"));
    }
    if (fixture == SpansOnWhiteSpace) {
        // Selections that begin or end on white space (a line break, a tab, spaces): the
        // excerpt is shorter than the span, and the notes quote the excerpt.
        project.excerpt(code(QString::fromUtf8("é onde a gente se encontra."), "Rua", "rua")
                            .selected(QString::fromUtf8(" é onde a gente se encontra.\n\t"))
                            .elements("praça")
                            .notes("bordas: espaço antes, quebra e tab depois"));
        project.excerpt(code(QString::fromUtf8("A praça 🌳"), "Períodos", "Praça")
                            .selected(QString::fromUtf8("A praça 🌳 "))
                            .notes("termina num espaço"));
    }
}

// Only project.qde and the files directly in Sources go into the package; anything else in the
// folder, such as the mapping file, stays out. Names in leave_out are skipped.
QString zip_folder(const QString& folder, const QString& target,
                   const QStringList& leave_out = {}) {
    DocxFactory::Parts parts;
    QDir dir(folder);
    parts.append({"project.qde", read(dir.filePath("project.qde"))});
    for (const QString& name : QDir(dir.filePath("Sources")).entryList(QDir::Files))
        if (!leave_out.contains(name))
            parts.append({"Sources/" + name, read(dir.filePath("Sources/" + name))});
    DocxFactory::write_zip(target, parts);
    return target;
}

// Reads the mapping file that sits beside the unzipped package; from_json checks it against this
// project's codes.
CodeMapping foreign_mapping(const Qde::Project& project) {
    return CodeMapping::from_json(read(foreign_folder + "/mapeamento.json"), project);
}

// The program in a process of its own, choosing its own headless platform.
int run_corvelo(const QStringList& arguments, QString* output = nullptr,
                const QString& working_folder = {}) {
    QProcess process;
    if (!working_folder.isEmpty())
        process.setWorkingDirectory(working_folder);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Without this the child would inherit the test's platform variable.
    env.remove("QT_QPA_PLATFORM");
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(CORVELO_BINARY), arguments);
    // Waits up to two minutes. The exit code is read whatever happened, so a child that did not
    // finish is not told apart here.
    process.waitForFinished(120000);
    // Standard output comes first and standard error after it, not interleaved.
    if (output)
        *output =
            QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
    return process.exitCode();
}

// Runs check once a dialog of type T is the modal one (the window reads the file on another
// thread first, so the dialog comes a few turns of the event loop later).
template <typename T> void when_shown(const std::function<void(T*)>& check) {
    // Polls every 10 ms until a dialog of type T is modal, then stops and deletes itself, so check
    // runs once.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, check] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            check(dialog);
        }
    });
    timer->start();
}

QStringList entries_beside(const QString& folder) {
    // Hidden entries are included so the build folders count, and "." and ".." are left out.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

QStringList build_folders_in(const QString& folder) {
    // Build folders are the hidden entries whose names start with that prefix.
    return entries_beside(folder).filter(QRegularExpression("^\\.corvelo-copia-"));
}

// Two lists of rows equal, the first difference named.
void compare_rows(const QStringList& actual, const QStringList& expected) {
    // Compares row by row up to the shorter length, so a failure prints the first differing pair;
    // sizes are checked only after.
    for (qsizetype i = 0; i < std::min(actual.size(), expected.size()); ++i)
        QCOMPARE(actual[i], expected[i]);
    QCOMPARE(actual.size(), expected.size());
}

} // namespace

class TestExchange : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Times go to UTC and back: a zone with summer time shows an hour lost on the way.
        qputenv("TZ", "Europe/Berlin");
        // tzset makes the C library take up the new TZ, which setting the variable alone does not.
        tzset();
        TestSupport::enter_test_mode();
    }
    // Each slot opens projects through the manager; closing after each slot keeps one slot's
    // project from being current in the next.
    void cleanup() { DatabaseManager::get_instance().close(); }

    // Each project exported and imported gives the same rows, and exporting what came in gives
    // the same project.qde but for the GUIDs.
    void corvelo_export_comes_back_whole_data() {
        // The fixture travels as an int because the enum is not registered as a test data type.
        QTest::addColumn<int>("fixture");
        QTest::newRow("small") << int(Small);
        QTest::newRow("empty") << int(Empty);
        QTest::newRow("coders") << int(Coders);
        QTest::newRow("subjects of their own, shared spans") << int(SubjectsAndSpans);
        QTest::newRow("spans beginning or ending on white space") << int(SpansOnWhiteSpace);
    }
    void corvelo_export_comes_back_whole() {
        QFETCH(int, fixture);
        QTemporaryDir original, work;
        // build() leaves the new project open in the manager, which is what snapshot(*session())
        // and the export read.
        build(original.path(), Fixture(fixture));
        const QStringList before = snapshot(*session());
        const QString first = work.filePath("a.qdpx");
        QdpxExport::export_project(first);

        const auto opened = QdpxImport::open(first);
        // An export of this program carries its own mapping, so no mapping is asked for.
        QVERIFY(opened.corvelo_mapping);
        const auto summary =
            QdpxImport::create_project(opened, *opened.corvelo_mapping, work.filePath("novo"));
        QVERIFY(summary.left_out.isEmpty());
        QVERIFY(summary.notes.isEmpty());
        // The imported project is opened apart from the manager, read-only, so the original stays
        // current.
        auto imported = DbSession::open(summary.database_path, DbAccess::ReadOnly);
        const QStringList after = snapshot(*imported);
        // Sizes first, then line by line, so a difference names the row that changed.
        QCOMPARE(after.size(), before.size());
        for (qsizetype i = 0; i < before.size(); ++i)
            QCOMPARE(after[i], before[i]);
        // Each interview's text is in a file of the project.
        Statement files =
            imported->run("SELECT caminho_relativo_arquivo, texto_extraido FROM entrevista");
        // The interview files were written into the new folder; each must hold exactly the
        // interview's stored text.
        while (files.next())
            QCOMPARE(QString::fromUtf8(read(work.filePath("novo/" + files.text(0)))),
                     files.text(1));
        // The handle is released before the manager opens the same database for the second export.
        imported->release();

        // The imported project becomes current, so the export that follows is of what came in.
        DatabaseManager::get_instance().initialize_db(summary.database_path);
        const QString second = work.filePath("b.qdpx");
        QdpxExport::export_project(second);
        // GUIDs are made anew on each export; with them masked, the two project.qde parts must
        // match byte for byte.
        QCOMPARE(without_guids(part_of(second, "project.qde")),
                 without_guids(part_of(first, "project.qde")));
    }

    // QualCoder reads Corvelo's export and writes a selection per code, keeping the five code
    // groups: its file comes back as the 24 evocations Corvelo exported, with everything the
    // peer kept, and the summary says what the file no longer holds instead of inventing it.
    void peer_round_trip() {
        QTemporaryDir work;
        const auto own = QdpxImport::open(own_export);
        // The program's own file needs no asking; its project, read back, is the baseline for the
        // peer's file.
        const auto own_summary = QdpxImport::create_project(own, *own.mapping_without_asking(),
                                                            work.filePath("proprio"));
        QCOMPARE(own_summary.evocations, 24);
        QVERIFY(own_summary.missing.isEmpty());
        const QStringList expected =
            kept_by_a_peer(*DbSession::open(own_summary.database_path, DbAccess::ReadOnly));
        // The 24 is the count the summary above reports for the program's own file.
        QCOMPARE(expected.filter(QRegularExpression("^evocacao: ")).size(), 24);

        const auto peer = QdpxImport::open(peer_export);
        const auto mapping = peer.mapping_without_asking();
        QVERIFY(mapping); // the groups still say what their codes are
        const auto summary = QdpxImport::create_project(peer, *mapping, work.filePath("par"));
        QCOMPARE(summary.evocations, 24);
        // Five categories and four spatialities come out of the groups; the group codes themselves
        // are counted apart below.
        QCOMPARE(summary.categorias, 5);
        QCOMPARE(summary.espacialidades, 4);
        auto db = DbSession::open(summary.database_path, DbAccess::ReadOnly);
        compare_rows(kept_by_a_peer(*db), expected);
        // The file has 3 cases but none cites a source or selection, so no links are made. The
        // peer keeps no edit times, so each edit time is the creation time.
        QCOMPARE(summary.missing,
                 QStringList({"ligações de sujeitos: nenhum dos 3 caso(s) cita uma fonte ou um "
                              "trecho, e as entrevistas e evocações ficam sem sujeito",
                              "data de edição em 24 evocação(ões): fica a de criação"}));
        // Said, not invented: no links, and each edit time is the creation time.
        Statement invented = db->run(
            "SELECT (SELECT count(*) FROM entrevista WHERE sujeito_id IS NOT NULL) + (SELECT "
            "count(*) FROM evocacao WHERE sujeito_id IS NOT NULL OR data_edicao IS NOT "
            "data_criacao)");
        QVERIFY(invented.next());
        QCOMPARE(invented.int64(0), 0);
        // The group codes counted apart from the codes.
        QCOMPARE(summary.codes, 42);
        QCOMPARE(summary.group_codes, 5);
        db->release();

        // The command reads the same rows, and says the same.
        QString output;
        // The command writes the same summary to its output and makes the project file under the
        // given folder.
        QCOMPARE(run_corvelo({"import-qdpx", peer_export, work.filePath("comando")}, &output), 0);
        QVERIFY2(output.contains("Evocações: 24\n") &&
                     output.contains("Códigos do arquivo: 42\nGrupos de códigos: 5\n") &&
                     output.contains("O arquivo não traz:\n- ligações de sujeitos: nenhum dos 3 "
                                     "caso(s)"),
                 qPrintable(output));
        // The command names the database projeto.tavessa inside the folder it is given.
        compare_rows(kept_by_a_peer(*DbSession::open(work.filePath("comando/projeto.tavessa"),
                                                     DbAccess::ReadOnly)),
                     expected);
    }

    // A file of another program's habits, through the mapping file.
    void other_programs_file_through_a_mapping() {
        QTemporaryDir work;
        const QString qdpx = zip_folder(foreign_folder, work.filePath("outro.qdpx"));
        const auto opened = QdpxImport::open(qdpx);
        // A package from another program carries no mapping of this program's own, so one must be
        // supplied.
        QVERIFY(!opened.corvelo_mapping);
        // Codes are listed in file order; the last is a code for general memos, which the mapping
        // leaves out.
        QCOMPARE(opened.project.codes[opened.project.codes.size() - 1].name,
                 QString("Memos gerais"));
        const auto summary = QdpxImport::create_project(opened, foreign_mapping(opened.project),
                                                        work.filePath("novo"));
        QCOMPARE(summary.project_name, QString("Mobilidade no Bairro"));
        QCOMPARE(summary.interviews, 2);
        QCOMPARE(summary.evocations, 5);
        QCOMPARE(summary.subjects, 1);
        // Each note counts one kind of change. Two selections of one span were merged into one.
        // One selection with two codes of a role became one evocation per pair. One selection with
        // a single role got "Não definida" for the other.
        QCOMPARE(summary.notes,
                 QStringList({"1 seleção(ões) do mesmo trecho juntada(s) numa só",
                              "1 evocação(ões) a mais, de seleções com mais de uma categoria ou "
                              "espacialidade (uma por par)",
                              "1 seleção(ões) com só um dos dois códigos completada(s) com \"Não "
                              "definida\""}));
        // What was not brought in, each with its count: non-text sources and selections, a
        // selection with no mapped code, a set, and a variable with no subject field.
        QCOMPARE(summary.left_out,
                 QStringList({"2 fonte(s) que não são texto (imagem, PDF, áudio ou vídeo)",
                              "2 seleção(ões) que não são de texto (gráficas, de PDF, de áudio ou "
                              "de vídeo)",
                              "1 seleção(ões) sem categoria nem espacialidade", "1 conjunto(s)",
                              "variáveis sem campo no cadastro de sujeitos: Profissão"}));
        // One evocation had no edit time and takes its creation time; two had no creation time and
        // keep it empty.
        QCOMPARE(summary.missing,
                 QStringList({"data de edição em 1 evocação(ões): fica a de criação",
                              "data de criação em 2 evocação(ões): fica vazia"}));

        auto db = DbSession::open(summary.database_path, DbAccess::ReadOnly);
        const QStringList rows = snapshot(*db);
        const QStringList expected = {
            "projeto: Mobilidade no Bairro | Estudo sobre a mobilidade de idosos. | Entrevistas "
            "de 2024 no bairro. | 2024-03-05 15:30:00",
            "categoria: Medo",
            "categoria: Pertencimento",
            "espacialidade: Lugares",
            "espacialidade: Não definida",
            "espacialidade: Ponto de ônibus",
            "espacialidade: Praça",
            "sujeito: Dona Lúcia | ∅ | 67 | Feminino | ∅ | Parda | ∅ | ∅ | ∅ | ∅ | ∅ | ∅ | ∅ | ∅ | "
            "∅ | ∅ | ∅ | ∅ | ∅ | ∅ | ∅ | ∅ | ∅ | ∅",
        };
        // On failure the message prints every row read, to show what came in instead.
        for (const QString& line : expected)
            QVERIFY2(rows.contains(line), qPrintable(line + "\n" + rows.join('\n')));
        // The source's text without the byte-order mark, the positions after 🚌 and 𝄞 in
        // UTF-16, the selection of one span with its code and note joined to the other.
        QVERIFY(rows.contains(
            "evocacao: Entrevista Lúcia | ∅ | Medo | Praça | praça escura | 47 | 59 | lâmpada | "
            "∅ | ∅ | A praça sem luz assusta. | 2024-03-06 11:00:00 | 2024-03-06 11:00:00 | "
            "Helena Souza"));
        // One selection coded with two spatialities gives two evocations, one per spatiality,
        // identical otherwise.
        for (const char* place : {"Praça", "Ponto de ônibus"})
            QVERIFY(rows.contains(
                QString(
                    "evocacao: Entrevista Lúcia | ∅ | Pertencimento | %1 | encontrar os "
                    "vizinhos no ponto de ônibus | 90 | 130 | ∅ | vizinhos | à noite | Gosta do "
                    "encontro. | 2024-03-07 10:15:30 | 2024-03-08 12:00:00 | Rafael Lima")
                    .arg(QString::fromUtf8(place))));
        // Named by the case's SelectionRef; a category without spatiality completed.
        QVERIFY(rows.contains("evocacao: Entrevista Lúcia | Dona Lúcia | Medo | Não definida | "
                              "Tenho medo de assalto. | 141 | 163 | ∅ | ∅ | ∅ | ∅ | ∅ | ∅ | "
                              "Helena Souza"));
        // The second source starts its own positions at 0. Its selection has no times in the file,
        // so both stay empty.
        QVERIFY(rows.contains("evocacao: Anotações de campo | ∅ | Pertencimento | Praça | Praça "
                              "cheia no domingo. | 0 | 23 | ∅ | ∅ | ∅ | ∅ | ∅ | ∅ | Rafael Lima"));
        // A source without a date takes the day it came in.
        const QRegularExpression notes_row("^entrevista: Anotações de campo \\| Praça cheia no "
                                           "domingo\\. \\| \\d{4}-\\d\\d-\\d\\d "
                                           "\\d\\d:\\d\\d:\\d\\d \\| ∅$");
        // The source had no date, so its import time is today's and is matched by pattern rather
        // than by value.
        QCOMPARE(rows.filter(notes_row).size(), 1);
        // The interview is linked to the subject whose case cites the source.
        Statement interview = db->run(
            "SELECT texto_extraido, s.codigo_pseudonimo FROM entrevista i JOIN sujeito s ON s.id "
            "= i.sujeito_id WHERE titulo = 'Entrevista Lúcia'");
        QVERIFY(interview.next());
        QVERIFY(interview.text(0).startsWith("Entrevista com Dona Lúcia"));
        QCOMPARE(interview.text(1), QString("Dona Lúcia"));
        // With no coder of its own in the file, the project coder is taken from it.
        QCOMPARE(CoderRepository::project_coder(*db), std::optional<QString>("Helena Souza"));
    }

    void mapping_files_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("error");
        // Each row gives a mapping text and a fragment its error message must hold; an empty
        // fragment means the mapping is accepted.
        QTest::newRow("not JSON") << QByteArray("{codigos") << "não é um JSON válido";
        QTest::newRow("unknown code")
            << QByteArray(R"({"codigos": {"Lugares > Rua": "categoria"}})")
            << "cita o código \"Lugares > Rua\", que não existe";
        QTest::newRow("unknown role")
            << QByteArray(R"({"codigos": {"Temas": "tema"}})") << "papel desconhecido: \"tema\"";
        // A number is refused for "sem_par"; it takes a name or null.
        QTest::newRow("bad missing value") << QByteArray(R"({"sem_par": 3})") << "\"sem_par\"";
        // A code can be named by its GUID in braces instead of its path; a null "sem_par" leaves
        // no value for a missing half.
        QTest::newRow("by GUID, and no missing value")
            << QByteArray(R"({"codigos": {"{00000000-0000-4000-8000-000000000010}": "categoria",
                                          "Lugares": "espacialidade"}, "sem_par": null})")
            << QString();
    }
    void mapping_files() {
        QFETCH(QByteArray, json);
        QFETCH(QString, error);
        const auto project = QdeReader::read(read(foreign_folder + "/project.qde"));
        if (!error.isEmpty()) {
            try {
                CodeMapping::from_json(json, project);
                // Reached only if from_json did not throw.
                QFAIL("a bad mapping was taken");
            } catch (const AppError& e) {
                QVERIFY2(e.message().contains(error), qPrintable(e.message()));
            }
            return;
        }
        const CodeMapping mapping = CodeMapping::from_json(json, project);
        QVERIFY(!mapping.missing_value);
        // A child takes its parent's role; what the file gives back reads the same.
        int praca = 0;
        // Finds Praça's index by scanning the codes in file order.
        while (project.codes[praca].name != QString::fromUtf8("Praça"))
            ++praca;
        // Praça has no role of its own in this mapping; it takes its parent's role, spatiality.
        QCOMPARE(mapping.role_of(project, praca), CodeMapping::Role::Espacialidade);
        // Written back to JSON and read again, the mapping must give the same role for every code
        // and still have no missing value.
        const CodeMapping again = CodeMapping::from_json(mapping.to_json(project), project);
        for (int i = 0; i < project.codes.size(); ++i)
            QCOMPARE(again.role_of(project, i), mapping.role_of(project, i));
        QVERIFY(!again.missing_value);
    }

    // Without a value for the missing half, the selection stays out and the summary says so.
    void selections_without_a_pair_left_out() {
        QTemporaryDir work;
        const auto opened = QdpxImport::open(zip_folder(foreign_folder, work.filePath("o.qdpx")));
        CodeMapping mapping = foreign_mapping(opened.project);
        // Without this value, a selection coded with only one of the two roles cannot be
        // completed.
        mapping.missing_value.reset();
        const auto summary = QdpxImport::create_project(opened, mapping, work.filePath("novo"));
        // Five evocations with the value, four without: the one selection with a single role stays
        // out.
        QCOMPARE(summary.evocations, 4);
        QVERIFY(summary.left_out.contains(
            "1 seleção(ões) com categoria sem espacialidade (ou o contrário)"));
    }

    // A selection coded with a group code that is not codable still takes the group's role:
    // its name comes in as a category at its first use, after the mapping's own.
    void selection_coded_with_a_group_code() {
        QTemporaryDir work;
        QByteArray qde = read(foreign_folder + "/project.qde");
        // This reference to the Medo code is swapped for one to the group that the mapping marks
        // as category.
        const QByteArray medo = R"(<CodeRef targetGUID="00000000-0000-4000-8000-000000000011"/>)";
        QVERIFY(qde.contains(medo));
        // Only the first occurrence is replaced, through the position-and-length overload.
        qde.replace(qde.indexOf(medo), medo.size(),
                    R"(<CodeRef targetGUID="00000000-0000-4000-8000-000000000010"/>)");
        const QString qdpx = work.filePath("grupo.qdpx");
        DocxFactory::write_zip(
            qdpx,
            {{"project.qde", qde}, {"Sources/t1.txt", read(foreign_folder + "/Sources/t1.txt")}});
        const auto opened = QdpxImport::open(qdpx);
        const auto summary = QdpxImport::create_project(opened, foreign_mapping(opened.project),
                                                        work.filePath("novo"));
        // The group's name is added to the two categories the mapping's codes give.
        QCOMPARE(summary.categorias, 3);
        auto db = DbSession::open(summary.database_path, DbAccess::ReadOnly);
        Statement names = db->run("SELECT nome FROM categoria_discursiva ORDER BY id");
        QStringList categorias;
        while (names.next())
            categorias << names.text(0);
        // Ordered by id, the group's category comes after the mapping's own, created when first
        // used.
        QCOMPARE(categorias, QStringList({"Medo", "Pertencimento", "Temas"}));
        QCOMPARE(snapshot(*db)
                     .filter(QRegularExpression("^evocacao: Entrevista Lúcia \\| ∅ \\| Temas \\| "
                                                "Praça \\| praça escura \\|"))
                     .size(),
                 1);
    }

    // A note that selections of two sources name comes into the evocations of both; the notes
    // are read after every source.
    void note_of_two_sources() {
        QTemporaryDir work;
        QByteArray qde = read(foreign_folder + "/project.qde");
        // The end of the last selection of the second source, where the note reference is added.
        const QByteArray last = "<CodeRef targetGUID=\"00000000-0000-4000-8000-000000000021\"/>"
                                "</Coding>\n      </PlainTextSelection>\n    </TextSource>";
        QVERIFY(qde.contains(last));
        // A reference to a note used elsewhere is added after the selection's coding, so that note
        // is now named from both sources.
        qde.replace(last,
                    QByteArray(last).replace(
                        "</Coding>", "</Coding><NoteRef "
                                     "targetGUID=\"00000000-0000-4000-8000-000000000090\"/>"));
        const QString qdpx = work.filePath("nota.qdpx");
        DocxFactory::write_zip(
            qdpx,
            {{"project.qde", qde}, {"Sources/t1.txt", read(foreign_folder + "/Sources/t1.txt")}});
        const auto opened = QdpxImport::open(qdpx);
        const auto summary = QdpxImport::create_project(opened, foreign_mapping(opened.project),
                                                        work.filePath("novo"));
        auto db = DbSession::open(summary.database_path, DbAccess::ReadOnly);
        Statement notes = db->run("SELECT i.titulo, e.posicao_inicial FROM evocacao e JOIN "
                                  "entrevista i ON i.id = e.entrevista_id WHERE "
                                  "e.observacoes_analiticas = ? ORDER BY e.id",
                                  {QStringLiteral("A praça sem luz assusta.")});
        QStringList named;
        while (notes.next())
            named << notes.text(0) + " " + notes.text(1);
        // The note reaches the evocation in the first source at 47 and the one in the second at 0.
        // It is read after both sources, not just after the first.
        QCOMPARE(named, QStringList({"Entrevista Lúcia 47", "Anotações de campo 0"}));
    }

    // A file of many selections comes in whole, whatever the order of its parts: their subjects
    // from cases written before or after the sources, their codes from a code book written
    // before or after them, their notes from the end of the file.
    void many_selections_data() {
        // Each row gives the order in which the four parts are written into project.qde.
        QTest::addColumn<QStringList>("order");
        QTest::newRow("the schema's order")
            << QStringList({"CodeBook", "Cases", "Sources", "Notes"});
        QTest::newRow("cases after the sources")
            << QStringList({"CodeBook", "Sources", "Cases", "Notes"});
        QTest::newRow("code book last") << QStringList({"Cases", "Sources", "Notes", "CodeBook"});
    }
    void many_selections() {
        QFETCH(QStringList, order);
        // Three sources of 60,000 selections each gives 180,000 selections.
        constexpr int sources = 3, per_source = 60000; // more than is kept in memory
        // Builds a GUID from a kind in the first group and a number in the last. For example,
        // guid(3, 5) is "00000003-0000-4000-8000-000000000005", so GUIDs of different kinds never
        // clash.
        const auto guid = [](int kind, int n) {
            return QStringLiteral("%1-0000-4000-8000-%2")
                .arg(kind, 8, 10, QLatin1Char('0'))
                .arg(n, 12, 10, QLatin1Char('0'))
                .toUtf8();
        };
        QHash<QString, QByteArray> parts;
        // Two groups, each with one codable child: Temas over Medo and Lugares over Praça.
        parts["CodeBook"] = "<CodeBook><Codes><Code guid=\"" + guid(1, 1) +
                            "\" name=\"Temas\" isCodable=\"false\"><Code guid=\"" + guid(1, 2) +
                            "\" name=\"Medo\" isCodable=\"true\"/></Code><Code guid=\"" +
                            guid(1, 3) + "\" name=\"Lugares\" isCodable=\"false\"><Code guid=\"" +
                            guid(1, 4) +
                            "\" name=\"Praça\" isCodable=\"true\"/></Code></Codes>"
                            "</CodeBook>\n";
        // The two cases split the selections by parity of their number.
        QByteArray cases[2];
        QByteArray& body = parts["Sources"];
        body = "<Sources>\n";
        QList<std::pair<QString, QByteArray>> texts;
        for (int s = 0; s < sources; ++s) {
            body += "<TextSource guid=\"" + guid(2, s) + "\" name=\"Fonte " +
                    QByteArray::number(s) + "\" plainTextPath=\"internal://t" +
                    QByteArray::number(s) + ".txt\">\n";
            // Each text is 60,000 'x', so every span from i to i + 1 lies inside it.
            texts.append({QStringLiteral("Sources/t%1.txt").arg(s), QByteArray(per_source, 'x')});
            for (int i = 0; i < per_source; ++i) {
                const int n = s * per_source + i;
                // Every selection is coded with both Medo and Praça, so each becomes one
                // evocation.
                body += "<PlainTextSelection guid=\"" + guid(3, n) + "\" name=\"s" +
                        QByteArray::number(n) + "\" startPosition=\"" + QByteArray::number(i) +
                        "\" endPosition=\"" + QByteArray::number(i + 1) + "\"><Coding guid=\"" +
                        guid(4, 2 * n) + "\"><CodeRef targetGUID=\"" + guid(1, 2) +
                        "\"/></Coding><Coding guid=\"" + guid(4, 2 * n + 1) +
                        "\"><CodeRef targetGUID=\"" + guid(1, 4) + "\"/></Coding>";
                // Every seventh selection names note n % 3. Of 180,000 selections, 25,715 have a
                // number that is a multiple of 7, which leaves 154,285 with no note. Since 7k mod
                // 3 equals k mod 3, the notes split 8,572, 8,572 and 8,571.
                if (n % 7 == 0)
                    body += "<NoteRef targetGUID=\"" + guid(5, n % 3) + "\"/>";
                body += "</PlainTextSelection>\n";
                // Each selection goes into case "Par" or "Ímpar" by parity, 90,000 each.
                cases[n % 2] += "<SelectionRef targetGUID=\"" + guid(3, n) + "\"/>";
            }
            body += "</TextSource>\n";
        }
        body += "</Sources>\n";
        parts["Cases"] = "<Cases><Case guid=\"" + guid(6, 0) + "\" name=\"Par\">" + cases[0] +
                         "</Case><Case guid=\"" + guid(6, 1) + "\" name=\"Ímpar\">" + cases[1] +
                         "</Case></Cases>\n";
        parts["Notes"] = "<Notes>";
        for (int n = 0; n < 3; ++n)
            parts["Notes"] += "<Note guid=\"" + guid(5, n) +
                              "\" name=\"n\"><PlainTextContent>nota " + QByteArray::number(n) +
                              "</PlainTextContent></Note>";
        parts["Notes"] += "</Notes>\n";
        QByteArray qde = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Project "
                         "xmlns=\"urn:QDA-XML:project:1.0\" name=\"Muitas\">\n";
        // The parts are joined in the row's order; only their order in the file changes.
        for (const QString& part : order)
            qde += parts[part];
        qde += "</Project>\n";
        DocxFactory::Parts package = {{"project.qde", qde}};
        package.append(texts);
        QTemporaryDir work;
        const QString qdpx = work.filePath("muitas.qdpx");
        DocxFactory::write_zip(qdpx, package);

        const auto opened = QdpxImport::open(qdpx);
        // The selection count is checked before any mapping is applied.
        QCOMPARE(opened.project.selection_count(), qint64(sources * per_source));
        // The groups are named in the mapping, and each child takes its group's role.
        const CodeMapping mapping = CodeMapping::from_json(
            R"({"codigos": {"Temas": "categoria", "Lugares": "espacialidade"}})", opened.project);
        const auto summary = QdpxImport::create_project(opened, mapping, work.filePath("novo"));
        QCOMPARE(summary.evocations, qint64(sources * per_source));
        auto db = DbSession::open(summary.database_path, DbAccess::ReadOnly);
        const auto rows = [&db](const QString& sql) {
            QStringList lines;
            Statement q = db->run(sql);
            while (q.next())
                lines << q.text(0) + " " + q.text(1);
            return lines;
        };
        // ORDER BY 1 puts "Par" before "Ímpar", since SQLite's default collation compares bytes
        // and 'P' sorts before the UTF-8 lead byte of 'Í'.
        QCOMPARE(rows("SELECT s.codigo_pseudonimo, count(*) FROM evocacao e JOIN sujeito s ON "
                      "s.id = e.sujeito_id GROUP BY 1 ORDER BY 1"),
                 QStringList({"Par 90000", "Ímpar 90000"}));
        // Evocations with no note group under an empty value, which sorts first; the counts are
        // those worked out at the note loop.
        QCOMPARE(
            rows("SELECT observacoes_analiticas, count(*) FROM evocacao GROUP BY 1 ORDER BY 1"),
            QStringList({" 154285", "nota 0 8572", "nota 1 8572", "nota 2 8571"}));
        QCOMPARE(rows("SELECT c.nome || '/' || s.nome, count(*) FROM evocacao e JOIN "
                      "categoria_discursiva c ON c.id = e.categoria_id JOIN "
                      "espacialidade_discursiva s ON s.id = e.espacialidade_id GROUP BY 1"),
                 QStringList({"Medo/Praça 180000"}));
        // The last selection of the last source, where it stands.
        QCOMPARE(rows("SELECT i.titulo, e.posicao_inicial FROM evocacao e JOIN entrevista i ON "
                      "i.id = e.entrevista_id ORDER BY e.id DESC LIMIT 1"),
                 QStringList({"Fonte 2 59999"}));
    }

    // Each malformed or hostile file is refused with a message naming what is wrong, and the
    // folder it was to go in holds nothing new.
    void hostile_files_refused_data() {
        QTest::addColumn<QByteArray>("qde");  // empty: the fixture's own
        QTest::addColumn<QByteArray>("text"); // of Sources/t1.txt; empty: the fixture's
        QTest::addColumn<QByteArray>("raw");  // the file itself, not a package built here
        QTest::addColumn<QString>("error");
        const QByteArray qde = read(foreign_folder + "/project.qde");
        // Replaces every occurrence. The Q_ASSERT checks that the pattern is present only in debug
        // builds.
        auto with = [&](const char* from, const QByteArray& to) {
            QByteArray changed = qde;
            Q_ASSERT(changed.contains(from));
            return changed.replace(from, to);
        };
        QTest::newRow("not a package") << QByteArray() << QByteArray()
                                       << QByteArray("isto não é zip") << "pacote REFI-QDA válido";
        {
            // The directory exists only in this block; the package bytes are read before it goes.
            QTemporaryDir dir;
            const QByteArray whole = read(zip_folder(foreign_folder, dir.filePath("inteiro.qdpx")));
            // The first two thirds of a valid package leave it unreadable as a package.
            QTest::newRow("package cut short")
                << QByteArray() << QByteArray() << whole.left(whole.size() * 2 / 3)
                << "pacote REFI-QDA válido";
        }
        // "-" is not written as is: hostile_files_refused reads it as a package with a text but no
        // project.qde.
        QTest::newRow("no project.qde")
            << QByteArray() << QByteArray() << QByteArray("-") << "não contém project.qde";
        QTest::newRow("not a project") << QByteArray("<Projeto/>") << QByteArray() << QByteArray()
                                       << "não é um projeto REFI-QDA";
        QTest::newRow("cut short") << qde.left(qde.size() / 2) << QByteArray() << QByteArray()
                                   << "XML inválido em 'project.qde'";
        // An internal DTD with an entity is refused by name, whatever it defines.
        QTest::newRow("entities") << with(
                                         "<Project ",
                                         "<!DOCTYPE Project [<!ENTITY a \"aaaaaaaa\">]>\n<Project ")
                                  << QByteArray() << QByteArray() << "DTD";
        // 3,000 nested elements go past the limit of 1,000 levels named in the message.
        QTest::newRow("nesting") << with("<Description>Estudo",
                                         QByteArray("<Description>") +
                                             QByteArray("<x>").repeated(3000) + "Estudo")
                                 << QByteArray() << QByteArray() << "aninhados em mais de 1000";
        // 0xFF never occurs in UTF-8, so the XML becomes invalid.
        QTest::newRow("invalid UTF-8 in the XML") << with("Pertencimento", "Pertenc\xff")
                                                  << QByteArray() << QByteArray() << "XML inválido";
        QTest::newRow("past the end of the text")
            << with("endPosition=\"199\"", "endPosition=\"9999\"") << QByteArray() << QByteArray()
            << "\"Trabalhei fora\" (00000000-0000-4000-8000-000000000105) da fonte "
               "\"Entrevista Lúcia\" vai além do fim do texto";
        QTest::newRow("negative position")
            << with("startPosition=\"162\"", "startPosition=\"-3\"") << QByteArray() << QByteArray()
            << "\"Trabalhei fora\" (00000000-0000-4000-8000-000000000105) não tem um "
               "startPosition válido";
        QTest::newRow("path out of the package")
            << with("internal://t1.txt", "internal://../t1.txt") << QByteArray() << QByteArray()
            << "sai do pacote";
        QTest::newRow("path on the disk") << with("internal://t1.txt", "absolute:///etc/passwd")
                                          << QByteArray() << QByteArray() << "fora do pacote";
        QTest::newRow("text not in the package")
            << with("internal://t1.txt", "internal://t9.txt") << QByteArray() << QByteArray()
            << "não está no pacote";
        // The pattern reaches into the next selection's opening tag, so only the reference ending
        // the selection just before it is changed.
        QTest::newRow("code of nothing")
            << with("<CodeRef targetGUID=\"00000000-0000-4000-8000-000000000011\"/></Coding>\n     "
                    " </PlainTextSelection>\n      <PlainTextSelection "
                    "guid=\"00000000-0000-4000-8000-000000000105\"",
                    "<CodeRef targetGUID=\"00000000-0000-4000-8000-000000000999\"/></Coding>\n     "
                    " </PlainTextSelection>\n      <PlainTextSelection "
                    "guid=\"00000000-0000-4000-8000-000000000105\"")
            << QByteArray() << QByteArray()
            << "O trecho \"Tenho medo\" (00000000-0000-4000-8000-000000000104) refere-se ao GUID "
               "00000000-0000-4000-8000-000000000999, que não existe no arquivo.";
        QTest::newRow("note of nothing")
            << with("<NoteRef targetGUID=\"00000000-0000-4000-8000-000000000091\"/>",
                    "<NoteRef targetGUID=\"00000000-0000-4000-8000-000000000092\"/>")
            << QByteArray() << QByteArray()
            << "O projeto refere-se ao GUID 00000000-0000-4000-8000-000000000092";
        QTest::newRow("note of nothing in the second source")
            << with("<CodeRef targetGUID=\"00000000-0000-4000-8000-000000000021\"/></Coding>\n "
                    "     </PlainTextSelection>\n    </TextSource>",
                    "<CodeRef targetGUID=\"00000000-0000-4000-8000-000000000021\"/></Coding>"
                    "<NoteRef targetGUID=\"00000000-0000-4000-8000-000000000999\"/>\n "
                    "     </PlainTextSelection>\n    </TextSource>")
            << QByteArray() << QByteArray()
            << "O trecho \"Praça cheia\" (00000000-0000-4000-8000-000000000111) refere-se ao GUID "
               "00000000-0000-4000-8000-000000000999, que não existe no arquivo.";
        QTest::newRow("case of no selection")
            << with("<SelectionRef targetGUID=\"00000000-0000-4000-8000-000000000104\"/>",
                    "<SelectionRef targetGUID=\"00000000-0000-4000-8000-000000000199\"/>")
            << QByteArray() << QByteArray()
            << "O caso \"Dona Lúcia\" refere-se ao GUID 00000000-0000-4000-8000-000000000199, que "
               "não existe no arquivo.";
        // A case may point at a selection that is not text; that is no error, so the error column
        // is empty.
        QTest::newRow("case of an audio selection")
            << with("<SelectionRef targetGUID=\"00000000-0000-4000-8000-000000000104\"/>",
                    "<SelectionRef targetGUID=\"00000000-0000-4000-8000-000000000301\"/>")
            << QByteArray() << QByteArray() << QString();
        // The same holds for a case citing a source that is not text.
        QTest::newRow("case of no source")
            << with("<SourceRef targetGUID=\"00000000-0000-4000-8000-000000000300\"/>",
                    "<SourceRef targetGUID=\"00000000-0000-4000-8000-000000000301\"/>")
            << QByteArray() << QByteArray() << QString();
        QTest::newRow("GUID twice")
            << with("guid=\"00000000-0000-4000-8000-000000000012\"",
                    "guid=\"00000000-0000-4000-8000-000000000011\"")
            << QByteArray() << QByteArray() << "aparece em mais de um elemento";
        QTest::newRow("not a GUID")
            << with("guid=\"00000000-0000-4000-8000-000000000060\"", "guid=\"memos\"")
            << QByteArray() << QByteArray()
            << "O elemento Code \"Memos gerais\" não tem um GUID válido.";
        QTest::newRow("invalid UTF-8 in a text")
            << QByteArray() << QByteArray("Eu n\xe3o passo") << QByteArray()
            << "O texto da fonte \"Entrevista Lúcia\"";
    }
    void hostile_files_refused() {
        QFETCH(QByteArray, qde);
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, raw);
        QFETCH(QString, error);
        QTemporaryDir work;
        const QString qdpx = work.filePath("arquivo.qdpx");
        // The "-" sentinel: a package whose only entry is a text.
        if (raw == "-") {
            DocxFactory::write_zip(qdpx, {{"Sources/t1.txt", "texto"}});
        } else if (!raw.isEmpty()) {
            // The row's bytes are written as the whole file, not packed here.
            TestSupport::write_file(qdpx, raw);
        } else {
            // Any part the row leaves empty is the fixture's own.
            DocxFactory::write_zip(
                qdpx, {{"project.qde", qde.isEmpty() ? read(foreign_folder + "/project.qde") : qde},
                       {"Sources/t1.txt",
                        text.isEmpty() ? read(foreign_folder + "/Sources/t1.txt") : text}});
        }
        QString message;
        try {
            const auto opened = QdpxImport::open(qdpx);
            // The mapping is read only after open succeeds; a failure in either step lands in
            // message.
            QdpxImport::create_project(opened, foreign_mapping(opened.project),
                                       work.filePath("novo"));
        } catch (const AppError& e) {
            message = e.message();
        }
        if (error.isEmpty()) { // a case may name an audio source: something the file has
            QVERIFY2(message.isEmpty(), qPrintable(message));
            return;
        }
        QVERIFY2(message.contains(error), qPrintable(message));
        // After a refusal the work folder holds only the package: no destination folder and no
        // build folder are left.
        QCOMPARE(entries_beside(work.path()), QStringList({"arquivo.qdpx"}));
    }

    // White space running longer than any layout of the file needs is refused where the run
    // passes the bound, wherever it stands (the parser skips some of it unseen); a run of just
    // the bound is read.
    void long_white_space_refused_data() {
        QTest::addColumn<QByteArray>("after"); // where the run goes: after the first of these
        QTest::addColumn<int>("beyond");       // characters beyond the bound
        // Just under the bound leaves room for the line end and indentation beside the run.
        for (const char* after : {"?>", "<Users>", "<Description>Estudo", "</Project>"})
            for (const int beyond : {-64, 1})
                QTest::addRow("%s, %s the bound", after, beyond > 0 ? "over" : "under")
                    << QByteArray(after) << beyond;
    }
    void long_white_space_refused() {
        QFETCH(QByteArray, after);
        QFETCH(int, beyond);
        QTemporaryDir work;
        QByteArray qde = read(foreign_folder + "/project.qde");
        const qsizetype at = qde.indexOf(after) + after.size();
        // If the marker were missing, indexOf would give -1 and at would fall one short of
        // after.size().
        QVERIFY(at >= after.size());
        qde.insert(
            at, QByteArray(QdeReader::max_white_space_run + beyond, ' ').replace(1000, 2, "\r\n"));
        const QString qdpx = work.filePath("brancos.qdpx");
        DocxFactory::write_zip(
            qdpx,
            {{"project.qde", qde}, {"Sources/t1.txt", read(foreign_folder + "/Sources/t1.txt")}});
        QString message;
        try {
            QdpxImport::open(qdpx);
        } catch (const AppError& e) {
            message = e.message();
        }
        // A run under the bound, plus the line ends and indentation beside it, is read without
        // complaint.
        if (beyond < 0) {
            QVERIFY2(message.isEmpty(), qPrintable(message));
            return;
        }
        QVERIFY2(message.startsWith(QString("project.qde tem mais de %1 espaços em branco seguidos")
                                        .arg(QdeReader::max_white_space_run)),
                 qPrintable(message));
    }

    // A part of endless white space is read no further than the bound.
    void white_space_read_no_further_than_the_bound() {
        const QByteArray head =
            "<?xml version=\"1.0\"?><Project xmlns=\"urn:QDA-XML:project:1.0\" name=\"x\">";
        // 64 KiB of line breaks, fed 1,024 times: 64 MiB in all, with no element closing.
        const QByteArray spaces(64 * 1024, '\n');
        qint64 fed = 0;
        QString message;
        try {
            // The reader pulls its input through this callback. Its error is raised from within
            // feed, which ends the loop below before all chunks are given.
            QdeReader::read([&](const SaxRelay::Feed& feed) {
                fed += head.size();
                feed(head.constData(), head.size());
                for (int i = 0; i < 1024; ++i) { // 64 MiB
                    fed += spaces.size();
                    feed(spaces.constData(), spaces.size());
                }
                feed("</Project>", 10);
            });
        } catch (const AppError& e) {
            message = e.message();
        }
        QVERIFY2(message.contains("espaços em branco seguidos"), qPrintable(message));
        // fed counts each chunk before it is given, so the reader must stop within one chunk after
        // the run passes the bound.
        QVERIFY2(fed <= head.size() + QdeReader::max_white_space_run + spaces.size(),
                 qPrintable(QString::number(fed)));
    }

    // The hidden folder of a build whose process was killed is removed when the next build
    // starts beside it; one that is still being built is left alone.
    void abandoned_build_folders_removed() {
        QTemporaryDir work;
        const auto opened = QdpxImport::open(zip_folder(foreign_folder, work.filePath("o.qdpx")));
        // The pipe carries the live build folder's name back, so the parent waits until that
        // folder exists.
        int ready[2];
        QCOMPARE(::pipe(ready), 0);
        // This child creates a build folder and then sleeps without ever finishing, standing for a
        // build still in progress.
        const pid_t live = ::fork();
        if (live == 0) {
            BuildFolder build(work.filePath("vivo"));
            const QByteArray name = QFileInfo(build.path()).fileName().toUtf8();
            (void)!::write(ready[1], name.constData(), size_t(name.size()));
            for (;;)
                ::pause(); // until killed
        }
        bool live_running = true;
        // A failed check returns early from the slot; the guard then kills and reaps the sleeping
        // child so it does not outlive the test.
        const auto end_live = qScopeGuard([&] {
            if (live_running) {
                ::kill(live, SIGKILL);
                ::waitpid(live, nullptr, 0);
            }
        });
        // One byte is kept for the terminating zero, so the name is read as a C string.
        char name[64] = {};
        QVERIFY(::read(ready[0], name, sizeof name - 1) > 0);
        const QString building = QString::fromUtf8(name);
        // This child writes half a project into its build folder, then kills itself with SIGKILL,
        // so no destructor runs and the folder is left behind.
        const pid_t dead = ::fork();
        if (dead == 0) {
            BuildFolder build(work.filePath("morto"));
            QFile half(build.path() + "/projeto.tavessa");
            if (half.open(QIODevice::WriteOnly))
                half.write("meio projeto");
            half.close();
            ::raise(SIGKILL);
        }
        int status = 0;
        QCOMPARE(::waitpid(dead, &status, 0), dead);
        // WIFSIGNALED confirms the child ended by the signal, not by an exit.
        QVERIFY(WIFSIGNALED(status));
        // Both folders exist before the next build: the one in progress and the abandoned one.
        QCOMPARE(build_folders_in(work.path()).size(), 2);

        QdpxImport::create_project(opened, foreign_mapping(opened.project), work.filePath("novo"));
        // The build removed only the abandoned folder; the one whose process still runs remains.
        QCOMPARE(build_folders_in(work.path()), QStringList({building}));
        QVERIFY(QFileInfo(work.filePath("novo/projeto.tavessa")).isFile());

        // Once its process is gone too, the next build (the command's) removes it.
        ::kill(live, SIGKILL);
        // Reaped here, so the guard must not kill it again.
        QCOMPARE(::waitpid(live, &status, 0), live);
        live_running = false;
        // The command's build, in its own process, now removes the folder left by the killed
        // child.
        QCOMPARE(run_corvelo({"import-qdpx", work.filePath("o.qdpx"), work.filePath("outro"),
                              "--mapping", foreign_folder + "/mapeamento.json"}),
                 0);
        QCOMPARE(build_folders_in(work.path()), QStringList());
        ::close(ready[0]);
        ::close(ready[1]);
    }

    // An empty folder is taken; one with files in it is not, and stays as it was.
    void destination_folder() {
        QTemporaryDir work;
        const auto opened = QdpxImport::open(zip_folder(foreign_folder, work.filePath("o.qdpx")));
        // An empty existing folder is accepted as the destination.
        QDir(work.path()).mkdir("vazia");
        QVERIFY(QFileInfo(QdpxImport::create_project(opened, foreign_mapping(opened.project),
                                                     work.filePath("vazia"))
                              .database_path)
                    .isFile());
        QDir(work.path()).mkdir("cheia");
        TestSupport::write_file(work.filePath("cheia/nota.txt"), "minha");
        try {
            QdpxImport::create_project(opened, foreign_mapping(opened.project),
                                       work.filePath("cheia"));
            QFAIL("a folder with files was taken");
        } catch (const AppError& e) {
            QVERIFY(e.message().startsWith("A pasta de destino já existe e não está vazia"));
        }
        // The refused folder keeps only the user's file: nothing was written into it.
        QCOMPARE(entries_beside(work.filePath("cheia")), QStringList({"nota.txt"}));
        // No build folder is left beside the destinations after either call.
        QCOMPARE(entries_beside(work.path()), QStringList({"cheia", "o.qdpx", "vazia"}));
    }

    // The command: a Corvelo export with no mapping, another program's file with its mapping
    // file (and a clear refusal without one), rows read back from the new projects.
    void import_command() {
        QTemporaryDir original, work;
        build(original.path(), SubjectsAndSpans);
        const QStringList before = snapshot(*session());
        // Closed before the command opens the same project from its own process.
        DatabaseManager::get_instance().close();
        // The command exports the project folder given to it, to the path after -o.
        QCOMPARE(run_corvelo({"export-qdpx", original.path(), "-o", work.filePath("a.qdpx")}), 0);
        QString output;
        QCOMPARE(
            run_corvelo({"import-qdpx", work.filePath("a.qdpx"), work.filePath("novo")}, &output),
            0);
        QVERIFY2(output.contains("Evocações: 4"), qPrintable(output));
        // The command's export and import together give exactly the rows built here.
        QCOMPARE(
            snapshot(*DbSession::open(work.filePath("novo/projeto.tavessa"), DbAccess::ReadOnly)),
            before);

        const QString foreign = zip_folder(foreign_folder, work.filePath("outro.qdpx"));
        // Without a mapping, the command exits with 1, shows the option and names a code needing a
        // role, and makes no folder.
        QCOMPARE(run_corvelo({"import-qdpx", foreign, work.filePath("outro")}, &output), 1);
        QVERIFY2(output.contains("--mapping MAPA.json") && output.contains("\"Temas\""),
                 qPrintable(output));
        QVERIFY(!QFileInfo::exists(work.filePath("outro")));
        QCOMPARE(run_corvelo({"import-qdpx", foreign, work.filePath("outro"), "--mapping",
                              foreign_folder + "/mapeamento.json"},
                             &output),
                 0);
        QVERIFY2(output.contains("Evocações: 5") && output.contains("Profissão"),
                 qPrintable(output));
        auto db = DbSession::open(work.filePath("outro/projeto.tavessa"), DbAccess::ReadOnly);
        Statement count = db->run("SELECT count(*) FROM evocacao");
        QVERIFY(count.next());
        QCOMPARE(count.int64(0), 5);

        // A file without codes asks no mapping: its texts and cases come in.
        const QString uncoded = work.filePath("sem_codigos.qdpx");
        // The text sits inside project.qde as PlainTextContent, with no file in Sources, and a
        // case cites the source.
        DocxFactory::write_zip(
            uncoded,
            {{"project.qde",
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
              "<Project xmlns=\"urn:QDA-XML:project:1.0\" name=\"Só textos\" origin=\"Outro\">"
              "<Cases><Case guid=\"00000000-0000-4000-8000-000000000002\" name=\"ANA\">"
              "<SourceRef targetGUID=\"00000000-0000-4000-8000-000000000001\"/></Case></Cases>"
              "<Sources><TextSource guid=\"00000000-0000-4000-8000-000000000001\" name=\"Ana\">"
              "<PlainTextContent>Moro aqui há vinte anos.</PlainTextContent></TextSource></Sources>"
              "</Project>"}});
        QCOMPARE(run_corvelo({"import-qdpx", uncoded, work.filePath("textos")}, &output), 0);
        // With no codes there is nothing to map: one interview, no evocations and one subject from
        // the case.
        QVERIFY2(output.contains("Entrevistas: 1\nEvocações: 0\nSujeitos: 1"), qPrintable(output));

        // The help text holds an example mapping with "sem_par" and a code marked to be ignored.
        QCOMPARE(run_corvelo({"import-qdpx", "--help"}, &output), 0);
        QVERIFY(output.contains("\"sem_par\": \"Não definida\"") &&
                output.contains("\"Lugares > Fora do bairro\": \"ignorar\""));
    }

    void offered_folder_names_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("folder");
        // A trailing extension such as ".NVPX" is dropped, but "2024.2" is kept as part of the
        // name.
        QTest::newRow("a program's file extension") << "Estudo.NVPX"
                                                    << "e"
                                                    << "Corvelo Estudo";
        QTest::newRow("a point that is no extension") << "Pesquisa 2024.2"
                                                      << "e"
                                                      << "Corvelo Pesquisa 2024.2";
        // Characters a file system refuses become spaces, and runs of them collapse: "Vila:
        // Norte/Sul <2024>?" gives "Vila Norte Sul 2024".
        QTest::newRow("characters a file system refuses") << "Vila: Norte/Sul <2024>?"
                                                          << "e"
                                                          << "Corvelo Vila Norte Sul 2024";
        QTest::newRow("control characters") << "Bairro\tAlto\nLeste\x01"
                                            << "e"
                                            << "Corvelo Bairro Alto Leste";
        // Dots and spaces are trimmed from both ends, so a folder offered this way is never
        // hidden.
        QTest::newRow("dots at the ends") << "..oculto. . "
                                          << "e"
                                          << "Corvelo oculto";
        QTest::newRow("accents kept") << "Memórias de São João"
                                      << "e"
                                      << "Corvelo Memórias de São João";
        // When the project name leaves nothing, the file's name is used in its place.
        QTest::newRow("nothing left: the file's name") << " .qda "
                                                       << ".arquivo do par"
                                                       << "Corvelo arquivo do par";
        // When neither leaves anything, a fixed default is offered.
        QTest::newRow("nothing anywhere") << "***"
                                          << "..."
                                          << "Corvelo Projeto importado";
    }
    void offered_folder_names() {
        QFETCH(QString, name);
        QFETCH(QString, file);
        QFETCH(QString, folder);
        QCOMPARE(ProjectFolder::offered_name(name, file), folder);
    }

    // A peer names its project after its own file ("refi_import.qda"): the folder offered for
    // it has no extension. The command, given no folder, makes that one in the current folder,
    // the next time one beside it.
    void peer_project_folder_named_cleanly() {
        QTemporaryDir work;
        MainWindow window;
        window.show();
        QString offered;
        // when_shown polls rather than using a single timer, because the dialog appears only after
        // the file has been read.
        when_shown<QdpxImportDialog>([&](QdpxImportDialog* dialog) {
            offered = dialog->folder_input->text();
            dialog->cancel_btn->click();
        });
        FileDialog::queue_file_names({peer_export});
        window.import_qdpx_action->trigger();
        // The peer named its project after its own file; the ".qda" is dropped from the offered
        // folder.
        QCOMPARE(QFileInfo(offered).fileName(), QString("Corvelo refi_import"));

        QString output;
        // Given no destination, the command makes the offered folder in its working directory.
        QCOMPARE(run_corvelo({"import-qdpx", peer_export}, &output, work.path()), 0);
        const QString folder = work.filePath("Corvelo refi_import");
        QVERIFY2(output.contains("Projeto criado em: " + folder + "\n"), qPrintable(output));
        auto db = DbSession::open(folder + "/projeto.tavessa", DbAccess::ReadOnly);
        Statement count = db->run("SELECT count(*) FROM evocacao");
        QVERIFY(count.next());
        QCOMPARE(count.int64(0), 24);
        db->release();
        // A second run finds that folder taken and adds " (2)".
        QCOMPARE(run_corvelo({"import-qdpx", peer_export}, &output, work.path()), 0);
        QVERIFY2(output.contains("Projeto criado em: " + folder + " (2)\n"), qPrintable(output));
        QCOMPARE(entries_beside(work.path()),
                 QStringList({"Corvelo refi_import", "Corvelo refi_import (2)"}));
    }

    // Through the window: a file of another program asks for the mapping (refused until a
    // category and a spatiality are marked), the mapping is saved for next time, the project is
    // created and opened; a file of Corvelo's export asks no mapping.
    void through_the_window() {
        QTemporaryDir work;
        const QString qdpx = zip_folder(foreign_folder, work.filePath("outro.qdpx"));
        MainWindow window;
        window.show();
        const QString saved_mapping = work.filePath("mapa.json");
        when_shown<QdpxImportDialog>([&](QdpxImportDialog* dialog) {
            // A file from another program comes with a mapping editor in the dialog.
            QVERIFY(dialog->editor);
            // A failed check returns from here: the dialog must not stay open waiting.
            bool finished = false;
            // Rejects the dialog if a check fails before the import, so the modal loop ends and
            // the test goes on.
            const auto closed = qScopeGuard([&] {
                if (!finished)
                    dialog->reject();
            });
            // No project open: offered among the documents; taken here into the test's folder.
            QCOMPARE(QFileInfo(dialog->folder_input->text()).fileName(),
                     QString("Corvelo Mobilidade no Bairro"));
            dialog->folder_input->setText(work.filePath("Corvelo Mobilidade no Bairro"));
            // Importing before any code has a role is refused with the required-fields box.
            dialog->import_btn->click();
            QCOMPARE(TestSupport::last_box_title(), QString("Campos obrigatórios"));
            CodeMappingEditor* editor = dialog->editor;
            // Finds a code's row by exact name anywhere in the tree and gives the combo in column
            // 2. It returns null if the name is missing or used more than once.
            auto box_of = [&](const QString& code) -> QComboBox* {
                const auto items =
                    editor->tree->findItems(code, Qt::MatchExactly | Qt::MatchRecursive);
                return items.size() == 1
                           ? qobject_cast<QComboBox*>(editor->tree->itemWidget(items[0], 2))
                           : nullptr;
            };
            for (const auto& [code, role] : {std::pair{"Temas", "Categoria"},
                                             {"Lugares", "Espacialidade"},
                                             {"Fora do bairro", "Ignorar"},
                                             {"Objetos", "Elemento"},
                                             {"Com quem", "Sujeito da relação"},
                                             {"Quando", "Período"}}) {
                QComboBox* box = box_of(QString::fromUtf8(code));
                QVERIFY(box);
                box->setCurrentIndex(box->findText(QString::fromUtf8(role)));
                QCOMPARE(box->currentText(), QString::fromUtf8(role));
            }
            // A child code's first choice takes its parent's role, with that role named.
            QCOMPARE(box_of(QString::fromUtf8("Praça"))->itemText(0),
                     QString("Como o pai (Espacialidade)"));
            // The counts follow the roles chosen: codes and codings for the category and
            // spatiality roles.
            QCOMPARE(editor->counts_label->text(),
                     QString("Categorias: 2 código(s), 4 codificação(ões) · Espacialidades: 3 "
                             "código(s), 4 codificação(ões)"));
            // The mapping is saved to the queued path before importing.
            FileDialog::queue_file_names({saved_mapping});
            editor->save_btn->click();
            // Set before the click so the guard does not reject a dialog that the import closes.
            finished = true;
            dialog->import_btn->click();
        });
        FileDialog::queue_file_names({qdpx});
        // The queued Yes answers the question asked after the import; the checks below then find
        // the new project open.
        MessageBox::queue_answer(QMessageBox::Yes);
        window.import_qdpx_action->trigger();
        QCOMPARE(TestSupport::last_box_title(), QString("Projeto Importado"));
        QVERIFY(TestSupport::last_box_text().contains("Evocações: 5"));
        QVERIFY(window.active_project);
        QCOMPARE(window.active_project->nome, QString("Mobilidade no Bairro"));
        QCOMPARE(window.interview_list->count(), 2);
        // The saved mapping means what the test's mapping file means.
        const auto project = QdeReader::read(read(foreign_folder + "/project.qde"));
        const CodeMapping saved = CodeMapping::from_json(read(saved_mapping), project);
        const CodeMapping expected = foreign_mapping(project);
        // The saved file must give every code the role the mapping file gives it, and the same
        // value for a missing half.
        for (int i = 0; i < project.codes.size(); ++i)
            QCOMPARE(saved.role_of(project, i), expected.role_of(project, i));
        QCOMPARE(saved.missing_value, expected.missing_value);

        const QString own = work.filePath("proprio.qdpx");
        // Exports the project now open in the window to get a package of this program's own.
        QdpxExport::export_project(own);
        when_shown<QdpxImportDialog>([&](QdpxImportDialog* dialog) {
            // Cancel is clicked however the check ends, so the dialog never stays open.
            const auto closed = qScopeGuard([dialog] { dialog->cancel_btn->click(); });
            QVERIFY(!dialog->editor);
        });
        FileDialog::queue_file_names({own});
        window.import_qdpx_action->trigger();
        // Cancelling made no second folder for the same project.
        QVERIFY(!QFileInfo::exists(work.filePath("Corvelo Mobilidade no Bairro (2)")));
    }
};

QTEST_MAIN(TestExchange)
#include "tst_exchange.moc"
