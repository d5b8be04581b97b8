// The command line as a user runs it: the built program in a process of its own.
#include "charts/ChartPalette.h"
#include "charts/ReportService.h"
#include "database/DatabaseManager.h"
#include "database/EntrevistaRepository.h"
#include "database/EvocacaoRepository.h"
#include "database/NameRepository.h"
#include "database/ProjetoRepository.h"
#include "exporters/ExportService.h"
#include "exporters/QdpxExport.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run {
    int code = -1;
    QString out;
    QString err;
};

Run corvelo(const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("QT_QPA_PLATFORM"); // the program chooses its own headless platform
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(CORVELO_BINARY), arguments);
    if (!process.waitForFinished(120000))
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

QByteArray bytes_of(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A small project with accents, a line break and an emoji in its texts.
struct Project {
    QTemporaryDir dir;
    QString root = dir.path();
    QString database = dir.filePath("projeto.tavessa");
    Project() {
        QDir().mkpath(root + "/exportacoes");
        DatabaseManager::get_instance().initialize_db(database);
        DatabaseManager::get_instance().get_session()->commit_work([](DbSession& s) {
            Projeto p;
            p.nome = "Vila Nova";
            ProjetoRepository::insert(s, p);
            Entrevista e;
            e.titulo = "Entrevista Maria";
            e.nome_arquivo_original = "maria.txt";
            e.caminho_relativo_arquivo = "entrevistas/maria.txt";
            e.texto_extraido = QString::fromUtf8("A praça 🌳 é nossa.\nÀ noite, a rua.");
            const qint64 entrevista = EntrevistaRepository::insert(s, e);
            QList<qint64> cats, esps;
            for (const char* n : {"Sociabilidade", "Medo"}) {
                CategoriaDiscursiva c;
                c.nome = QString::fromUtf8(n);
                cats << CategoriaRepository::insert(s, c);
            }
            for (const char* n : {"Praça", "Rua"}) {
                EspacialidadeDiscursiva c;
                c.nome = QString::fromUtf8(n);
                esps << EspacialidadeRepository::insert(s, c);
            }
            for (int i = 0; i < 5; ++i) {
                Evocacao ev;
                ev.entrevista_id = entrevista;
                ev.categoria_id = cats[i % 2];
                ev.espacialidade_id = esps[(i / 2) % 2];
                ev.trecho_literal = QString::fromUtf8("trecho; com \"aspas\"\ne linha");
                ev.elementos = "praça, banco";
                EvocacaoRepository::insert(s, ev);
            }
        });
        DatabaseManager::get_instance().close();
    }
    // Opens the project in this process, as the window does.
    void open_here() { DatabaseManager::get_instance().initialize_db(database); }
};

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::enter_test_mode(); }
    void cleanup() { DatabaseManager::get_instance().close(); }

    // The files of each command are byte for byte those of the window's code path.
    void files_match_the_window() {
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
        const auto here = ReportService::build(*DatabaseManager::get_instance().get_session(),
                                               ChartPalette::for_theme("light"));
        const QStringList mine = ReportService::save_images(here, out.filePath("janela"));
        for (const QString& path : mine)
            QCOMPARE(bytes_of(out.filePath("fig/" + QFileInfo(path).fileName())), bytes_of(path));
        const QStringList matrix =
            QString::fromUtf8(bytes_of(out.filePath("fig/matriz_cruzamento.csv")).mid(3))
                .split('\n');
        QCOMPARE(matrix.value(0), QString("categoria \\ espacialidade;Praça;Rua"));
        QCOMPARE(matrix.value(1), QString("Medo;1;1"));
        const QJsonObject metrics =
            QJsonDocument::fromJson(bytes_of(out.filePath("fig/metricas_rede.json"))).object();
        QCOMPARE(metrics.value("total_de_nos").toInt(), 4);
        QCOMPARE(metrics.value("mais_conectado").toString(), here.metrics.most_connected);
    }

    // A read-only command leaves the database file exactly as it was.
    void read_only_commands_change_nothing() {
        Project p;
        const QByteArray before = bytes_of(p.database);
        const QDateTime modified = QFileInfo(p.database).lastModified();
        QTest::qWait(1100);
        const Run info = corvelo({"info", p.root});
        QCOMPARE(info.code, 0);
        QVERIFY(info.out.contains("Projeto: Vila Nova"));
        QVERIFY(info.out.contains("Evocações: 5"));
        QVERIFY(info.out.contains("Esquema: atual"));
        QCOMPARE(corvelo({"report", p.root, "-o", p.dir.filePath("fig")}).code, 0);
        QCOMPARE(bytes_of(p.database), before);
        QCOMPARE(QFileInfo(p.database).lastModified(), modified);
    }

    void import_writes_the_row() {
        Project p;
        QTemporaryDir sources;
        TestSupport::write_file(sources.filePath("joao_02.txt"), "Fala do João.");
        const Run run = corvelo({"import", p.root, sources.filePath("joao_02.txt")});
        QCOMPARE(run.code, 0);
        p.open_here();
        Statement q = DatabaseManager::get_instance().get_session()->run(
            "SELECT titulo, texto_extraido FROM entrevista WHERE nome_arquivo_original = "
            "'joao_02.txt'");
        QVERIFY(q.next());
        QCOMPARE(q.text(0), QString("Joao 02"));
        QCOMPARE(q.text(1), QString::fromUtf8("Fala do João."));
        QVERIFY(QFile::exists(p.root + "/entrevistas/joao_02.txt"));
    }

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
        QTest::newRow("unwritable output")
            << QStringList{"export-csv", "@", "-o", "@file/dentro.csv"} << 3 << "um_arquivo";
    }
    void errors_have_their_exit_code() {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QString, message);
        Project p;
        TestSupport::write_file(p.dir.filePath("um_arquivo"), "não é pasta");
        QTemporaryDir foreign;
        TestSupport::write_file(foreign.filePath("projeto.tavessa"),
                                "isto não é um banco de dados, apenas texto comum.");
        for (QString& a : arguments) {
            a.replace("@foreign", foreign.path());
            a.replace("@file", p.dir.filePath("um_arquivo"));
            if (a == "@")
                a = p.root;
        }
        const Run run = corvelo(arguments);
        QCOMPARE(run.code, code);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QCOMPARE(run.err.trimmed().count('\n'), 0); // one line
        QVERIFY2(run.err.startsWith("corvelo: "), qPrintable(run.err));
    }
};

QTEST_MAIN(TestCommandLine)
#include "tst_command_line.moc"
