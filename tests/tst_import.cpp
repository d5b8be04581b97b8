/*
 * Tests for importing interview files into a project. They cover how a file name becomes a title,
 * how .txt bytes are decoded, and how DOCX text is extracted, including hostile packages. They
 * also check how copies are named and recovered after a crash, and how the main window's import
 * command reports its results. Most tests open a temporary project through
 * TestSupport::ImportProject, call ImportService::import_interview, then check the files in the
 * project's entrevistas folder and the count of entrevista rows. Window tests queue file-dialog
 * names and message-box answers before triggering a command, since those dialogs answer from the
 * queues. Several tests fork a child that kills itself with SIGKILL, leaving half-finished state
 * for the next import or project opening to resolve.
 */
#include "common/AppError.h"
#include "common/PendingFile.h"
#include "database/DatabaseManager.h"
#include "database/EntrevistaRepository.h"
#include "database/ProjetoRepository.h"
#include "database/SujeitoRepository.h"
#include "importers/DocxReader.h"
#include "importers/ImportService.h"
#include "importers/TextDecoder.h"
#include "support/DocxFactory.h"
#include "support/TestSupport.h"
#include "ui/common/FileDialog.h"
#include "ui/common/MessageBox.h"
#include "ui/main_window/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

using DocxFactory::p;

namespace {

// Asks the manager for the session on every call rather than keeping one, so helpers follow a
// database that a test closes and reopens.
std::shared_ptr<DbSession> session() {
    return DatabaseManager::get_instance().get_session();
}

// Counts every interview row. count(*) always yields exactly one row, so next() is not checked.
int interview_rows() {
    Statement q = session()->run("SELECT count(*) FROM entrevista");
    q.next();
    return q.value(0).toInt();
}

// Sorted file names in root/entrevistas. Hidden files are included so that dot-named temporaries
// left by an import show up. A missing folder gives an empty list.
QStringList copies_in(const QString& root) {
    return QDir(root + "/entrevistas").entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Overwrites a 32-bit field of the named entry's local and central headers (offsets from each
// header's signature): a zip whose headers lie about a part.
void patch_zip_entry(QByteArray& zip, const QByteArray& name, int local_offset, int central_offset,
                     quint32 value) {
    // Walks every occurrence of the header signature and reads the little-endian 16-bit name
    // length at length_at. When the name at name_at matches, it writes value little-endian over
    // the four bytes at offset, e.g. 0x12345678 becomes 78 56 34 12. The search resumes at at + 4
    // so the same header is not found twice.
    const auto patch = [&](const QByteArray& signature, int name_at, int length_at, int offset) {
        for (qsizetype at = zip.indexOf(signature); at >= 0; at = zip.indexOf(signature, at + 4)) {
            const quint16 length =
                quint16(uchar(zip[at + length_at]) | uchar(zip[at + length_at + 1]) << 8);
            if (zip.mid(at + name_at, length) != name)
                continue;
            for (int i = 0; i < 4; ++i)
                zip[at + offset + i] = char(value >> (8 * i));
        }
    };
    // Zip local file headers hold the name length at byte 26 and the name from byte 30. Central
    // directory headers hold them at 28 and 46. Both copies are patched so a reader sees the same
    // lie whichever header it trusts.
    patch(QByteArray("PK\x03\x04", 4), 30, 26, local_offset);
    patch(QByteArray("PK\x01\x02", 4), 46, 28, central_offset);
}

// Absolute path of a fixture under the test data folder given by CORVELO_TEST_DATA.
QString data(const QString& name) {
    return QStringLiteral(CORVELO_TEST_DATA) + QLatin1Char('/') + name;
}

// Returns the AppError message from reading the package with the given limits, or an empty string
// when reading succeeds. A fixture that reads cleanly therefore fails the caller's contains()
// check.
QString docx_error(const QString& path, const DocxReader::Limits& limits = {}) {
    try {
        DocxReader::read_text(path, limits);
    } catch (const AppError& e) {
        return e.message();
    }
    return {};
}

// A project folder with an open database and a project row.
using Project = TestSupport::ImportProject;

} // namespace

// project_db_dir lives as long as the test object. The full-disk test keeps its database there,
// off the small file system it fills.
class TestImport : public QObject {
    Q_OBJECT

    QTemporaryDir project_db_dir;

private slots:
    // Runs once, before any test.
    void initTestCase() { TestSupport::enter_test_mode(); }
    // Before each test: seams are reset and any database left open is closed, so no test inherits
    // another's session.
    void init() {
        TestSupport::reset_seams();
        DatabaseManager::get_instance().close();
    }

    // Each row gives a name, the stem and extension split_file_name must return, and the expected
    // title. An empty title means the import is refused. Titles lowercase the stem and capitalise
    // each word. Underscores become spaces, hyphens, dots and apostrophes are kept as word
    // boundaries, and a letter after a leading digit is capitalised, as "2a_rodada" gives "2A
    // Rodada".
    void file_names_data() {
        QTest::addColumn<QString>("file_name");
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("title"); // empty: refused with the extension message
        QTest::newRow("plain") << "entrevista_maria_01.txt"
                               << "entrevista_maria_01"
                               << ".txt"
                               << "Entrevista Maria 01";
        QTest::newRow("upper") << "JOÃO-SILVA.txt"
                               << "JOÃO-SILVA"
                               << ".txt"
                               << "João-Silva";
        QTest::newRow("apostrophe") << "d'ávila.txt"
                                    << "d'ávila"
                                    << ".txt"
                                    << "D'Ávila";
        QTest::newRow("digit first") << "2a_rodada.txt"
                                     << "2a_rodada"
                                     << ".txt"
                                     << "2A Rodada";
        QTest::newRow("letter digit") << "e1_joana.txt"
                                      << "e1_joana"
                                      << ".txt"
                                      << "E1 Joana";
        QTest::newRow("upper extension") << "Campo.TXT"
                                         << "Campo"
                                         << ".TXT"
                                         << "Campo";
        QTest::newRow("docx mixed case") << "Rio.Docx"
                                         << "Rio"
                                         << ".Docx"
                                         << "Rio";
        QTest::newRow("two dots") << "a.b.txt"
                                  << "a.b"
                                  << ".txt"
                                  << "A.B";
        // A leading dot does not start an extension: ".txt" is all stem, with no extension, and so
        // is refused.
        QTest::newRow("only leading dot") << ".txt"
                                          << ".txt"
                                          << ""
                                          << "";
        QTest::newRow("leading dots then ext") << "..notas.txt"
                                               << "..notas"
                                               << ".txt"
                                               << "..Notas";
        // A trailing dot yields the extension "." itself, which is not a supported type.
        QTest::newRow("trailing dot") << "name."
                                      << "name"
                                      << "."
                                      << "";
        QTest::newRow("no extension") << "entrevista"
                                      << "entrevista"
                                      << ""
                                      << "";
        QTest::newRow("other type") << "mapa.png"
                                    << "mapa"
                                    << ".png"
                                    << "";
    }
    // Accepted names keep the original file name for the copy. The relative path is built with the
    // platform separator, and no subject is linked.
    void file_names() {
        QFETCH(QString, file_name);
        QFETCH(QString, stem);
        QFETCH(QString, extension);
        QFETCH(QString, title);
        const auto parts = ImportService::split_file_name(file_name);
        QCOMPARE(parts.stem, stem);
        QCOMPARE(parts.extension, extension);

        Project project;
        // DOCX rows get a real package written over the placeholder bytes, since a DOCX is read as
        // a zip. Both kinds end up with the text "texto".
        const bool docx = extension.toLower() == ".docx";
        QByteArray bytes = "texto";
        const QString path = project.source(file_name, bytes);
        if (docx)
            QVERIFY(DocxFactory::write_docx(path, p("texto")));
        if (title.isEmpty()) {
            try {
                ImportService::import_interview(path, project.root);
                QFAIL("should be refused");
            } catch (const AppError& e) {
                QCOMPARE(e.message(), QString("Extensão de arquivo não suportada: %1. Somente "
                                              ".txt, .docx, .odt, .fodt, .rtf e .pdf são "
                                              "suportados.")
                                          .arg(extension.toLower()));
            }
            // A refused file leaves neither a copy nor a row.
            QVERIFY(copies_in(project.root).isEmpty());
            QCOMPARE(interview_rows(), 0);
            return;
        }
        const Entrevista e = ImportService::import_interview(path, project.root);
        QCOMPARE(e.titulo, title);
        QCOMPARE(e.nome_arquivo_original, file_name);
        QCOMPARE(e.caminho_relativo_arquivo,
                 "entrevistas" + QString(QDir::separator()) + file_name);
        QCOMPARE(e.texto_extraido, QString("texto"));
        QVERIFY(e.data_importacao.has_value());
        QCOMPARE(e.sujeito_id, std::nullopt);
        QCOMPARE(copies_in(project.root), QStringList({file_name}));
    }

    // A null text marks bytes that must be refused. The empty row expects QString(""), which is
    // not null, so it must decode to empty text. Valid UTF-8 is taken as is, BOM included.
    // Otherwise a UTF-16 BOM selects UTF-16, and other bytes fall back to a one-character-per-byte
    // decoding.
    void decoding_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text"); // null: undecodable
        QTest::newRow("utf-8") << QByteArray("S\xC3\xA3o Jo\xC3\xA3o") << QString("São João");
        QTest::newRow("utf-8 keeps its BOM")
            << QByteArray("\xEF\xBB\xBFol\xC3\xA1") << QString(QChar(0xFEFF)) + "olá";
        // Each CR LF pair and each lone CR becomes a single LF: "a\r\nb\rc\n\r\n" gives
        // "a\nb\nc\n\n".
        QTest::newRow("CR LF and lone CR")
            << QByteArray("a\r\nb\rc\n\r\n") << QString("a\nb\nc\n\n");
        QTest::newRow("empty") << QByteArray() << QString("");
        QTest::newRow("windows-1252 quotes and dash")
            << QByteArray("\x93"
                          "casa\x94 \x96 p\xE1tio")
            << QString::fromUtf16(u"\u201Ccasa\u201D \u2013 pátio");
        QTest::newRow("byte undefined in 1252 gives latin-1")
            << QByteArray("a\x81\xE9") << QString::fromUtf16(u"a\u0081é");
        // After UTF-16 decoding, line endings are normalised as for UTF-8, so the CR LF pair
        // becomes one LF.
        QTest::newRow("utf-16 LE with BOM") << QByteArray("\xFF\xFE"
                                                          "a\x00\xE3\x00\r\x00\n\x00",
                                                          10)
                                            << QString("aã\n");
        QTest::newRow("utf-16 BE with BOM, astral")
            << QByteArray("\xFE\xFF\xD8\x3D\xDE\x00", 6) << QString::fromUcs4(U"\U0001F600");
        // A high surrogate followed by a plain character is not valid UTF-16, and no fallback is
        // tried once the BOM has chosen UTF-16.
        QTest::newRow("utf-16 broken surrogate") << QByteArray("\xFF\xFE\x00\xD8"
                                                               "a\x00",
                                                               6)
                                                 << QString();
        // Strict UTF-8 decoding rejects these bytes, so they fall back to the single-byte
        // decoding, one character each.
        QTest::newRow("overlong slash is not utf-8")
            << QByteArray("\xC0\xAF") << QString::fromUtf16(u"\u00C0\u00AF");
        QTest::newRow("encoded surrogate is not utf-8")
            << QByteArray("\xED\xA0\x80") << QString::fromUtf16(u"\u00ED\u00A0\u20AC");
    }
    void decoding() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QTemporaryDir dir;
        const QString path = dir.filePath("t.txt");
        TestSupport::write_file(path, bytes);
        // Only a null expected text takes this branch, which requires the exact decode error
        // message.
        if (text.isNull()) {
            try {
                ImportService::extract_text_from_txt(path);
                QFAIL("should not decode");
            } catch (const AppError& e) {
                QCOMPARE(e.message(), QString("Não foi possível decodificar o arquivo TXT usando "
                                              "codificações comuns (UTF-8, Latin-1, etc.)."));
            }
            return;
        }
        QCOMPARE(ImportService::extract_text_from_txt(path), text);
    }

    // A file that cannot be opened reports the operating system's error text.
    void missing_txt_reports_system_text() {
        try {
            ImportService::extract_text_from_txt("/nao/existe.txt");
            QFAIL("should fail");
        } catch (const AppError& e) {
            QVERIFY(e.message().contains("No such file"));
        }
    }

    // Three imports of the same file produce x.txt, x_1.txt and x_2.txt. The unrelated file "y" is
    // neither touched nor counted as a clash.
    void repeated_imports_get_free_copy_names() {
        Project project;
        const QString path = project.source("x.txt", "conteúdo");
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0640) == 0);
        // Access and modification times with distinct nanoseconds, so the copy's timestamps can be
        // checked to the nanosecond.
        struct timespec times[2] = {{1000000000, 123456789}, {1100000000, 987654321}};
        QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0);
        TestSupport::write_file(project.root + "/entrevistas/y", "a file that is not in the way");

        QList<qint64> ids;
        for (int i = 0; i < 3; ++i)
            ids << ImportService::import_interview(path, project.root).id;
        QCOMPARE(copies_in(project.root), QStringList({"x.txt", "x_1.txt", "x_2.txt", "y"}));
        Statement q = session()->run(
            "SELECT titulo, nome_arquivo_original, caminho_relativo_arquivo FROM entrevista "
            "ORDER BY id");
        QStringList rows;
        while (q.next())
            rows << q.value(0).toString() + "|" + q.value(1).toString() + "|" +
                        q.value(2).toString();
        // All three rows share the title and original name; only the relative path differs.
        QCOMPARE(rows, QStringList({"X|x.txt|entrevistas/x.txt", "X|x.txt|entrevistas/x_1.txt",
                                    "X|x.txt|entrevistas/x_2.txt"}));
        struct stat copy {};
        QVERIFY(::stat(QFile::encodeName(project.root + "/entrevistas/x_2.txt").constData(),
                       &copy) == 0);
        // The copy keeps the source's permission bits and modification time.
        QCOMPARE(copy.st_mode & 07777, 0640u);
        QCOMPARE(qint64(copy.st_mtim.tv_sec), qint64(1100000000));
        QCOMPARE(qint64(copy.st_mtim.tv_nsec), qint64(987654321));
        // Reading the source for its text may have moved its access time: the copy follows it.
        struct stat source {};
        QVERIFY(::stat(QFile::encodeName(path).constData(), &source) == 0);
        QCOMPARE(qint64(copy.st_atim.tv_sec), qint64(source.st_atim.tv_sec));
        QCOMPARE(qint64(copy.st_atim.tv_nsec), qint64(source.st_atim.tv_nsec));
        QFile f(project.root + "/entrevistas/x_1.txt");
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("conteúdo"));
    }

    // Each row gives the stored text as raw UTF-8. An empty .txt stores an empty string, a BOM is
    // stored as text, and a DOCX whose only paragraph is empty stores an empty string.
    void stored_text_is_exactly_the_extracted_text_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("stored_utf8");
        QTest::newRow("empty txt") << "vazia.txt" << QByteArray() << QByteArray();
        QTest::newRow("txt with UTF-8 BOM") << "bom.txt"
                                            << QByteArray("\xEF\xBB\xBFPra\xC3\xA7"
                                                          "a")
                                            << QByteArray("\xEF\xBB\xBFPra\xC3\xA7"
                                                          "a");
        QTest::newRow("only a BOM")
            << "so_bom.txt" << QByteArray("\xEF\xBB\xBF") << QByteArray("\xEF\xBB\xBF");
        QTest::newRow("docx with one empty paragraph")
            << "vazia.docx" << QByteArray("docx:<w:p/>") << QByteArray();
    }
    // Through the real import: the row holds the text byte for byte, never NULL.
    void stored_text_is_exactly_the_extracted_text() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, stored_utf8);
        Project project;
        QString path = project.sources.filePath(name);
        // A "docx:" prefix marks body XML to wrap into a package; other rows are written as raw
        // bytes.
        if (bytes.startsWith("docx:"))
            QVERIFY(DocxFactory::write_docx(path, QString::fromUtf8(bytes.mid(5))));
        else
            path = project.source(name, bytes);
        ImportService::import_interview(path, project.root);
        Statement q =
            session()->run("SELECT typeof(texto_extraido), hex(texto_extraido) FROM entrevista");
        QVERIFY(q.next());
        // typeof must be 'text', which rules out NULL and blob. Comparing hex checks every byte,
        // and the hex of an empty value is an empty string.
        QCOMPARE(q.text(0), QString("text"));
        QCOMPARE(q.text(1).toLatin1(), stored_utf8.toHex().toUpper());
    }

    // Each row makes a file the import must refuse before reading any of its contents, with the
    // exact message given.
    void txt_refused_before_reading_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("link to an endless device") << "device"
                                                   << "'sem_fim.txt' não é um arquivo comum.";
        // Opening a FIFO for reading would wait for a writer forever.
        QTest::newRow("FIFO named .txt") << "fifo:fila.txt"
                                         << "'fila.txt' não é um arquivo comum.";
        // A DOCX is refused for the same reason, with the DOCX read error prefixed.
        QTest::newRow("FIFO named .docx")
            << "fifo:fila.docx"
            << "Erro ao ler arquivo DOCX: 'fila.docx' não é um arquivo comum.";
        // The size in the message is the file's size in MB: 300 × 1024 × 1024 bytes reads as 300
        // MB.
        QTest::newRow("over the size limit")
            << "large"
            << "O arquivo tem 300 MB, acima do limite de 256 MB para arquivos de texto.";
    }
    void txt_refused_before_reading() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        Project project;
        QString path;
        if (kind == "device") {
            path = project.sources.filePath("sem_fim.txt");
            // A symlink named .txt pointing at /dev/zero, which would yield bytes without end. The
            // import must look at the file type and refuse it as not a regular file.
            QVERIFY(QFile::link("/dev/zero", path));
        } else if (kind.startsWith("fifo:")) {
            path = project.sources.filePath(kind.mid(5));
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            path = project.source("grande.txt", "");
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.resize(300LL * 1024 * 1024)); // sparse: no data is written
        }
        try {
            ImportService::import_interview(path, project.root);
            QFAIL("import should fail");
        } catch (const AppError& e) {
            QCOMPARE(e.message(), reason);
        }
        // A refusal before reading leaves no copy and no row.
        QVERIFY(copies_in(project.root).isEmpty());
        QCOMPARE(interview_rows(), 0);
    }

    // A copy that cannot be completed leaves nothing under any name, and says why.
    void copy_on_full_disk_leaves_no_partial_file() {
        // A 512 KiB file system of the test's own. Without one the test is skipped, as the skip
        // message says it needs root.
        TestSupport::SmallDisk disk(512 * 1024);
        if (!disk.mounted())
            QSKIP("needs a small file system of its own (root)");
        QVERIFY(QDir().mkpath(disk.path() + "/entrevistas"));
        // The database sits in project_db_dir, off the small disk, so only the copy can run out of
        // space.
        TestSupport::open_database_in(project_db_dir);
        const QString source = project_db_dir.filePath("longa.txt");
        // A 200 KiB source, larger than whatever room fill() leaves.
        TestSupport::write_file(source, QByteArray(200 * 1024, 'a'));
        disk.fill();
        try {
            ImportService::import_interview(source, disk.path());
            QFAIL("import should fail");
        } catch (const AppError& e) {
            // The message carries the system's out-of-space text.
            QVERIFY2(e.message().contains("No space left on device"), qPrintable(e.message()));
        }
        // Hidden files are listed too, so a temporary left under any name would fail this check.
        QVERIFY(QDir(disk.path() + "/entrevistas").entryList(QDir::Files | QDir::Hidden).isEmpty());
        QCOMPARE(interview_rows(), 0);
    }

    // An existing subject id is stored on the interview. An id with no subject row, 999 here,
    // imports with no subject rather than failing.
    void subject_is_linked_only_when_it_exists() {
        Project project;
        Sujeito s;
        s.codigo_pseudonimo = "S1";
        SujeitoRepository::insert(*session(), s);
        session()->commit();
        const QString path = project.source("a.txt", "a");
        QCOMPARE(ImportService::import_interview(path, project.root, s.id).sujeito_id, s.id);
        QCOMPARE(ImportService::import_interview(path, project.root, 999).sujeito_id, std::nullopt);
    }

    // The copy is named only once its row is committed: a failed insert leaves no file.
    void failed_insert_leaves_no_copy() {
        // The database path is read before closing so the same file can be reopened below.
        Project project;
        const QString path = project.source("a.txt", "a");
        const QString database = DatabaseManager::get_instance().db_path();
        DatabaseManager::get_instance().close();
        try {
            ImportService::import_interview(path, project.root);
            QFAIL("should fail without a database");
        } catch (const AppError& e) {
            // With no database open, the import fails with the manager's not-initialised message
            // and makes no copy.
            QCOMPARE(e.message(), DatabaseManager::not_initialized_message());
        }
        QVERIFY(copies_in(project.root).isEmpty());
        // Reopened read-only, the insert fails with SQLite's own message, and again no copy is
        // left.
        DatabaseManager::get_instance().initialize_db(database, DbAccess::ReadOnly);
        try {
            ImportService::import_interview(path, project.root);
            QFAIL("should fail on a read-only database");
        } catch (const AppError& e) {
            QCOMPARE(e.message(), QString("attempt to write a readonly database"));
        }
        QVERIFY(copies_in(project.root).isEmpty());
        // Reopened for writing, no row exists from either failed attempt.
        DatabaseManager::get_instance().initialize_db(database);
        QCOMPARE(interview_rows(), 0);
        // The missing entrevistas folder is created, with its parents.
        const QString root = project.dir.filePath("outra/pasta");
        ImportService::import_interview(path, root);
        QCOMPARE(copies_in(root), QStringList({"a.txt"}));
    }

    // What a killed import left is removed by the next one; a copy being made now is not.
    void next_import_removes_what_a_killed_one_left() {
        Project project;
        const QString folder = project.root + "/entrevistas";
        // The child stops with SIGKILL, so no destructor or cleanup of PendingFile runs.
        const pid_t child = ::fork();
        if (child == 0) {
            // A writer killed half-way, with nothing cleaned up.
            PendingFile copy(folder, PendingFile::Naming::Named);
            ::write(copy.fd(), "meia cópia", 10);
            ::raise(SIGKILL);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFSIGNALED(status));
        // The killed writer leaves exactly one hidden file, named with the ".corvelo-" prefix.
        QCOMPARE(copies_in(project.root).size(), 1);
        const QString left = copies_in(project.root).first();
        QVERIFY(left.startsWith(".corvelo-"));
        // A "-journal" file beside the leftover; the expected listing below shows it is removed
        // along with it.
        TestSupport::write_file(folder + "/" + left + "-journal", "diário");

        // A PendingFile still held by this process: the next import must leave its temporary file
        // in place while removing the dead child's.
        PendingFile live(folder, PendingFile::Naming::Named);
        ImportService::import_interview(project.source("b.txt", "b"), project.root);
        QCOMPARE(
            copies_in(project.root),
            QStringList({QFileInfo(QFile::decodeName(live.temporary_path())).fileName(), "b.txt"}));
        QCOMPARE(interview_rows(), 1);
    }

    // A kill between the commit of the interview's row and the naming of its copy leaves the
    // copy under its hidden name; the next import, or opening the project, gives it its name
    // (the row keeps it), and removes the copy of an import killed before its commit.
    void kill_between_commit_and_naming() {
        Project project;
        // The project's database file. Parent and children open it separately.
        const QString database = project.dir.filePath("projeto.tavessa");
        const QString folder = project.root + "/entrevistas";
        // In a process of its own, with a database handle of its own, killed at the seam.
        const auto killed_import = [&](const QString& path) {
            DatabaseManager::get_instance().close();
            const pid_t child = ::fork();
            if (child == 0) {
                DatabaseManager::get_instance().initialize_db(database);
                ImportService::between_commit_and_naming = [] { ::raise(SIGKILL); };
                try {
                    ImportService::import_interview(path, project.root);
                } catch (...) {
                }
                ::_exit(0);
            }
            int status = 0;
            QCOMPARE(::waitpid(child, &status, 0), child);
            QVERIFY(WIFSIGNALED(status));
            DatabaseManager::get_instance().initialize_db(database);
        };
        const auto read_copy = [&](const QString& name) {
            QFile copy(folder + "/" + name);
            // A missing copy reads as an empty array, so a wrong name fails the content check
            // rather than crashing.
            return copy.open(QIODevice::ReadOnly) ? copy.readAll() : QByteArray();
        };
        const auto paths = [] {
            Statement q =
                session()->run("SELECT caminho_relativo_arquivo FROM entrevista ORDER BY id");
            QStringList paths;
            while (q.next())
                paths << q.text(0);
            return paths;
        };

        // After the killed import, the row exists but its copy still has a dot-prefixed hidden
        // name.
        killed_import(project.source("a.txt", "texto de a"));
        QCOMPARE(interview_rows(), 1); // committed
        const QStringList left = copies_in(project.root);
        QCOMPARE(left.size(), 1);
        QVERIFY2(left.first().startsWith('.'), qPrintable(left.first()));
        // The next import gives the leftover copy its name from the row ("a.txt") before adding
        // its own.
        ImportService::import_interview(project.source("b.txt", "b"), project.root);
        QCOMPARE(copies_in(project.root), QStringList({"a.txt", "b.txt"}));
        QCOMPARE(read_copy("a.txt"), QByteArray("texto de a"));
        QCOMPARE(paths(), QStringList({"entrevistas/a.txt", "entrevistas/b.txt"}));

        // Opening the project does the same; a copy reserved by an import killed before its
        // commit goes.
        killed_import(project.source("c.txt", "texto de c"));
        // A second child writes a copy, reserves "d.txt" and dies before any row exists for it.
        const pid_t child = ::fork();
        if (child == 0) {
            PendingFile copy(folder);
            (void)!::write(copy.fd(), "sem linha", 9);
            copy.reserve(folder + "/d.txt");
            ::raise(SIGKILL);
        }
        QCOMPARE(::waitpid(child, nullptr, 0), child);
        // Four entries: a.txt and b.txt, plus what the two killed children left.
        QCOMPARE(copies_in(project.root).size(), 4);
        // The window opens the project itself, so this process's handle is closed first.
        DatabaseManager::get_instance().close();
        MainWindow window;
        // The queued name answers the open-project file dialog.
        FileDialog::queue_file_names({database});
        window.open_project_dialog();
        QVERIFY(window.active_project);
        // Opening the project names c.txt from its committed row and removes everything of the
        // uncommitted d.
        QCOMPARE(copies_in(project.root), QStringList({"a.txt", "b.txt", "c.txt"}));
        QCOMPARE(read_copy("c.txt"), QByteArray("texto de c"));
        QCOMPARE(paths(),
                 QStringList({"entrevistas/a.txt", "entrevistas/b.txt", "entrevistas/c.txt"}));
    }

    // Each row gives document body XML and the expected text. Text is built from pieces joined by
    // "\n". Body paragraphs and content controls come first, in order, then the text of body-level
    // tables. In the first row the pieces Antes, Depois, c1, c1b, c2, d1 and the empty last cell
    // give "Antes\nDepois\nc1\nc1b\nc2\nd1\n".
    void docx_text_data() {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("text");
        QTest::newRow("table between paragraphs")
            << p("Antes") + "<w:tbl><w:tr><w:tc>" + p("c1") + p("c1b") + "</w:tc><w:tc>" + p("c2") +
                   "</w:tc></w:tr><w:tr><w:tc>" + p("d1") + "</w:tc><w:tc>" + p("") +
                   "</w:tc></w:tr></w:tbl>" + p("Depois")
            << "Antes\nDepois\nc1\nc1b\nc2\nd1\n";
        // An empty paragraph is a piece of its own: "a", "" and "b" join to "a\n\nb".
        QTest::newRow("empty paragraph is an empty piece")
            << p("a") + "<w:p/>" + p("b") << "a\n\nb";
        QTest::newRow("runs in links, smart tags, fields, insertions, content controls")
            << "<w:p><w:r><w:t>Veja </w:t></w:r><w:hyperlink r:id=\"x\" "
               "xmlns:r=\"urn:r\"><w:r><w:t>o mapa</w:t></w:r></w:hyperlink><w:smartTag><w:r><w:t>"
               " de</w:t></w:r></w:smartTag><w:fldSimple w:instr=\"PAGE\"><w:r><w:t> 3</w:t></w:r>"
               "</w:fldSimple><w:ins><w:r><w:t> hoje</w:t></w:r></w:ins><w:sdt><w:sdtPr><w:alias "
               "w:val=\"x\"/></w:sdtPr><w:sdtContent><w:r><w:t>!</w:t></w:r></w:sdtContent>"
               "</w:sdt></w:p>"
            << "Veja o mapa de 3 hoje!";
        // Tab-stop definitions in paragraph properties add nothing. A w:tab run gives "\t", and
        // both w:br and w:cr give "\n".
        QTest::newRow("tab stops are not text, tabs and breaks are")
            << "<w:p><w:pPr><w:tabs><w:tab w:val=\"left\" w:pos=\"720\"/></w:tabs><w:rPr><w:b/>"
               "</w:rPr></w:pPr><w:r><w:rPr><w:b/></w:rPr><w:t>P:</w:t><w:tab/><w:t>linha</w:t>"
               "<w:br/><w:t>outra</w:t><w:cr/><w:t>fim</w:t></w:r></w:p>"
            << "P:\tlinha\noutra\nfim";
        // Deleted text and field instructions are dropped; the field's shown result "7" is kept.
        QTest::newRow("deleted text and field codes left out")
            << "<w:p><w:r><w:t>a</w:t></w:r><w:del><w:r><w:delText>apagado</w:delText></w:r>"
               "</w:del><w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText>PAGE"
               "</w:instrText></w:r><w:r><w:fldChar w:fldCharType=\"separate\"/></w:r><w:r><w:t>7"
               "</w:t></w:r><w:r><w:fldChar w:fldCharType=\"end\"/></w:r></w:p>"
            << "a7";
        // Unlike a table, a body-level content control adds its paragraphs where it stands.
        QTest::newRow("body-level content control keeps its place")
            << p("um") + "<w:sdt><w:sdtPr/><w:sdtContent>" + p("dois") + p("três") +
                   "</w:sdtContent></w:sdt>" + p("quatro")
            << "um\ndois\ntrês\nquatro";
        // A cell continuing a vertical merge adds nothing, not even an empty piece, so the text
        // has no blank line before "y".
        QTest::newRow("merged cells once")
            << "<w:tbl><w:tr><w:tc><w:tcPr><w:gridSpan w:val=\"2\"/></w:tcPr>" + p("largo") +
                   "</w:tc></w:tr><w:tr><w:tc><w:tcPr><w:vMerge w:val=\"restart\"/></w:tcPr>" +
                   p("alto") + "</w:tc><w:tc>" + p("x") +
                   "</w:tc></w:tr><w:tr><w:tc><w:tcPr>"
                   "<w:vMerge/></w:tcPr>" +
                   p("") + "</w:tc><w:tc>" + p("y") + "</w:tc></w:tr></w:tbl>"
            << "largo\nalto\nx\ny";
        // Neither the text box content nor the fallback text is read; only "fora" remains.
        QTest::newRow("text boxes and alternate content are not read")
            << "<w:p><w:r><w:t>fora</w:t></w:r><w:r><mc:AlternateContent><mc:Choice "
               "Requires=\"wps\">"
               "<w:drawing><w:txbxContent>" +
                   p("caixa") +
                   "</w:txbxContent></w:drawing></mc:Choice>"
                   "<mc:Fallback><w:pict><w:t>caixa</w:t></w:pict></mc:Fallback></"
                   "mc:AlternateContent>"
                   "</w:r></w:p>"
            << "fora";
        // A table inside a cell is skipped, so "interna" never appears.
        QTest::newRow("nested table is not a body table")
            << "<w:tbl><w:tr><w:tc>" + p("externa") + "<w:tbl><w:tr><w:tc>" + p("interna") +
                   "</w:tc></w:tr></w:tbl></w:tc></w:tr></w:tbl>"
            << "externa";
    }
    void docx_text() {
        QFETCH(QString, body);
        QFETCH(QString, text);
        QTemporaryDir dir;
        const QString path = dir.filePath("d.docx");
        QVERIFY(DocxFactory::write_docx(path, body));
        QCOMPARE(ImportService::extract_text_from_docx(path), text);
    }

    // The package relationships point at conteudo/principal.xml. The text must come from that
    // part, written in the strict namespace, and not from the decoy word/document.xml.
    void docx_strict_namespace_and_main_part_from_relationships() {
        QTemporaryDir dir;
        const QString path = dir.filePath("strict.docx");
        QVERIFY(DocxFactory::write_zip(
            path, {{"_rels/.rels", DocxFactory::package_rels("/conteudo/principal.xml")},
                   {"word/document.xml", DocxFactory::document_xml(p("isca"))},
                   {"conteudo/principal.xml",
                    DocxFactory::document_xml(
                        p("estrito"), "http://purl.oclc.org/ooxml/wordprocessingml/main")}}));
        QCOMPARE(ImportService::extract_text_from_docx(path), QString("estrito"));
    }

    // Fixtures in the test data folder, each with the full text expected from it.
    void docx_made_by_word_processor_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("text");
        QTest::newRow("paragraphs, table, hyperlink")
            << "entrevista_writer.docx"
            << "Entrevistador: Como é morar no bairro?\nEntrevistada: A praça é onde a gente se "
               "encontra. Depois do rio fica a ponte.\nVeja o mapa da cidade para entender.\n"
               "Nome\nBairro\nMaria\nVila Nova";
        QTest::newRow("tab stops, line break, merged header")
            << "tabelas_e_tabulacoes_writer.docx"
            << "Pergunta:\tOnde você mora?\nResposta longa\nem duas linhas.\n\nFim da entrevista."
               "\nCabeçalho mesclado\nA1\nA1 segunda linha\nB1";
    }
    void docx_made_by_word_processor() {
        QFETCH(QString, file);
        QFETCH(QString, text);
        QCOMPARE(ImportService::extract_text_from_docx(QString(CORVELO_TEST_DATA) + "/" + file),
                 text);
    }

    // Each row names a kind of broken or hostile package and a substring its error message must
    // contain.
    void hostile_docx_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("not a zip") << "not_zip"
                                   << "não é um pacote DOCX válido";
        QTest::newRow("empty file") << "empty"
                                    << "não é um pacote DOCX válido";
        QTest::newRow("truncated archive") << "truncated"
                                           << "não é um pacote DOCX válido";
        QTest::newRow("corrupted data (CRC)") << "crc"
                                              << "CRC";
        QTest::newRow("zip bomb") << "bomb"
                                  << "excede o limite";
        QTest::newRow("compressed part, wrong CRC") << "crc_deflated"
                                                    << "CRC";
        QTest::newRow("header declares less than the part inflates to") << "lying_size"
                                                                        << "excede o limite";
        QTest::newRow("header declares more than the part inflates to")
            << "short_part"
            << "não é um pacote DOCX válido";
        QTest::newRow("malformed xml") << "malformed"
                                       << "XML inválido";
        QTest::newRow("entity expansion") << "entities"
                                          << "DTD";
        QTest::newRow("no main document") << "no_main"
                                          << "documento principal";
        QTest::newRow("not a word document") << "no_body"
                                             << "corpo não encontrado";
        QTest::newRow("deeply nested content controls") << "nested_sdt"
                                                        << "aninhados em mais de 1000 níveis";
        QTest::newRow("deeply nested tables") << "nested_tables"
                                              << "aninhados em mais de 1000 níveis";
    }
    void hostile_docx() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        Project project;
        const QString path = project.sources.filePath("hostil.docx");
        const QByteArray rels = DocxFactory::package_rels();
        // Default limits, unless a row lowers them below.
        DocxReader::Limits limits;
        if (kind == "not_zip") {
            TestSupport::write_file(path, "PK? not really a zip archive, just text");
        } else if (kind == "empty") {
            TestSupport::write_file(path, "");
        } else if (kind == "truncated") {
            // A package of about 5000 characters cut to half its size.
            QVERIFY(DocxFactory::write_docx(path, p(QString(5000, 'a'))));
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            f.resize(f.size() / 2);
        } else if (kind == "crc") {
            // Finding "intacto" in the raw bytes shows the text lies in the file as written.
            // Changing one byte keeps every size valid, so only the CRC check can catch it.
            const QByteArray doc = DocxFactory::document_xml(p("conteúdo original intacto"));
            QVERIFY(DocxFactory::write_zip(
                path, {{"_rels/.rels", rels}, {"word/document.xml", doc}}, true));
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QByteArray bytes = f.readAll();
            const qsizetype at = bytes.indexOf("intacto");
            QVERIFY(at > 0);
            bytes[at] = 'I';
            f.seek(0);
            f.write(bytes);
        } else if (kind == "bomb") {
            // Headers say little; the data inflates far past the limit.
            const QByteArray doc = DocxFactory::document_xml(QString(8 * 1024 * 1024, ' '));
            QVERIFY(
                DocxFactory::write_zip(path, {{"_rels/.rels", rels}, {"word/document.xml", doc}}));
            // Eight MiB of spaces compress to under 100 KiB, so the compressed size alone does not
            // reveal the part's size.
            QVERIFY(QFileInfo(path).size() < 100 * 1024);
            limits.max_part_bytes = 1024 * 1024;
        } else if (kind == "crc_deflated" || kind == "lying_size" || kind == "short_part") {
            const QByteArray doc = DocxFactory::document_xml(
                p(QString(kind == "lying_size" ? 4 * 1024 * 1024 : 50, 'a')));
            QVERIFY(
                DocxFactory::write_zip(path, {{"_rels/.rels", rels}, {"word/document.xml", doc}}));
            QFile zip(path);
            QVERIFY(zip.open(QIODevice::ReadOnly));
            QByteArray bytes = zip.readAll();
            zip.close();
            if (kind == "crc_deflated")
                patch_zip_entry(bytes, "word/document.xml", 14, 16, 0x12345678);
            else // the uncompressed size
                patch_zip_entry(bytes, "word/document.xml", 22, 24,
                                kind == "lying_size" ? 100 : quint32(doc.size() + 10));
            TestSupport::write_file(path, bytes);
            limits.max_part_bytes = 1024 * 1024;
        } else if (kind == "malformed") {
            QVERIFY(DocxFactory::write_zip(
                path, {{"_rels/.rels", rels},
                       {"word/document.xml", "<w:document xmlns:w=\"x\"><w:body><w:p>"}}));
        } else if (kind == "entities") {
            // Entities nested three deep, each level ten times the one before. The message must
            // mention the DTD, so the declaration itself is refused rather than expanded.
            QVERIFY(DocxFactory::write_zip(
                path,
                {{"_rels/.rels", rels},
                 {"word/document.xml",
                  "<?xml version=\"1.0\"?><!DOCTYPE d [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b "
                  "\"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;"
                  "&b;\">]><w:document xmlns:w=\"http://schemas.openxmlformats.org/"
                  "wordprocessingml/2006/main\"><w:body><w:p><w:r><w:t>&c;&c;&c;</w:t></w:r>"
                  "</w:p></w:body></w:document>"}}));
        } else if (kind == "no_main") {
            QVERIFY(DocxFactory::write_zip(path, {{"_rels/.rels", rels}, {"outro.xml", "<a/>"}}));
        } else if (kind == "nested_sdt" || kind == "nested_tables") {
            // A small file whose nesting would exhaust a reader that recurses per level.
            const QString open =
                kind == "nested_sdt" ? "<w:sdt><w:sdtContent>" : "<w:tbl><w:tr><w:tc>";
            const QString close =
                kind == "nested_sdt" ? "</w:sdtContent></w:sdt>" : "</w:tc></w:tr></w:tbl>";
            // 31000 levels of nesting compress to under 64 KiB. The message states a limit of 1000
            // levels.
            QVERIFY(DocxFactory::write_docx(path, open.repeated(31000) + p("fundo") +
                                                      close.repeated(31000)));
            QVERIFY(QFileInfo(path).size() < 64 * 1024);
        } else if (kind == "no_body") {
            // The main part's root is not a Word document, so no body is found.
            QVERIFY(DocxFactory::write_zip(
                path, {{"_rels/.rels", rels}, {"word/document.xml", "<planilha/>"}}));
        }
        const QString message = docx_error(path, limits);
        QVERIFY2(message.contains(reason), qPrintable(message));

        // The default limit is far larger than these two fixtures.
        if (kind != "bomb" && kind != "lying_size") {
            try {
                ImportService::import_interview(path, project.root);
                QFAIL("import should fail");
            } catch (const AppError& e) {
                // The import wraps the reader's message with the DOCX prefix, fails, and leaves no
                // copy or row.
                QVERIFY2(e.message().startsWith("Erro ao ler arquivo DOCX: "),
                         qPrintable(e.message()));
                QVERIFY(e.message().contains(reason));
            }
            QVERIFY(copies_in(project.root).isEmpty());
            QCOMPARE(interview_rows(), 0);
        }
    }

    // The window command.
    void command_without_project_warns() {
        // With no active project, the import button only warns, and no file dialog is asked for.
        MainWindow window;
        window.import_btn->click();
        QCOMPARE(TestSupport::last_box_title(), QString("Aviso"));
        QCOMPARE(TestSupport::last_box_text(),
                 QString("Por favor, crie um novo projeto ou abra um projeto existente antes de "
                         "importar entrevistas."));
        QVERIFY(FileDialog::asked().isEmpty());
    }

    // Each row gives the chosen files, the summary box's title and text, and the titles listed
    // afterwards, sorted and including the interview "Velha" imported first. ruim.docx holds plain
    // text, so it is not a zip package.
    void command_reports_each_file_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("all imported")
            << QStringList({"b_um.txt", "a_dois.docx"}) << "Sucesso"
            << "Sucesso! 2 entrevista(s) importada(s)." << QStringList({"A Dois", "B Um", "Velha"});
        QTest::newRow("second fails")
            << QStringList({"boa.txt", "ruim.docx"}) << "Importação Concluída com Alertas"
            << "Importados: 1 arquivo(s).\n\nErros:\nruim.docx: Erro ao ler arquivo DOCX: o "
               "arquivo não é um pacote DOCX válido (arquivo ZIP ausente, vazio, truncado ou "
               "corrompido)"
            << QStringList({"Boa", "Velha"});
        QTest::newRow("only failures")
            << QStringList({"x.jpg", "ruim.docx"}) << "Importação Concluída com Alertas"
            << "Importados: 0 arquivo(s).\n\nErros:\nx.jpg: Extensão de arquivo não suportada: "
               ".jpg. Somente .txt, .docx, .odt, .fodt, .rtf e .pdf são suportados.\nruim.docx: "
               "Erro ao ler arquivo DOCX: o "
               "arquivo não é um pacote DOCX válido (arquivo ZIP ausente, vazio, truncado ou "
               "corrompido)"
            << QStringList({"Velha"});
    }
    // The window is given a project root and the first project row, as opening a project would.
    void command_reports_each_file() {
        QFETCH(QStringList, files);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(QStringList, listed);
        Project project;
        MainWindow window;
        window.project_root = project.root;
        window.active_project = ProjetoRepository::first(*session());
        // An interview imported and selected before the command runs.
        ImportService::import_interview(project.source("velha.txt", "v"), project.root);
        window.refresh_interview_list();
        window.interview_list->setCurrentRow(0);
        QStringList paths;
        for (const QString& name : files) {
            const QString path = project.source(name, "conteúdo");
            if (name == "a_dois.docx")
                QVERIFY(DocxFactory::write_docx(path, p("docx")));
            paths << path;
        }
        FileDialog::queue_file_names(paths);
        window.import_btn->click();
        QCOMPARE(FileDialog::asked().last().caption, QString("Importar Entrevistas"));
        QCOMPARE(FileDialog::asked().last().filter,
                 QString("Documentos Suportados (*.txt *.docx *.odt *.fodt *.rtf *.pdf)"));
        // One summary box per command, however many files succeed or fail.
        QCOMPARE(TestSupport::box_count(), 1);
        QCOMPARE(TestSupport::last_box_title(), title);
        QCOMPARE(TestSupport::last_box_text(), text);
        QStringList shown;
        for (int i = 0; i < window.interview_list->count(); ++i)
            shown << window.interview_list->item(i)->text();
        QCOMPARE(shown, listed);
        // A list left untouched keeps the interview on show.
        QCOMPARE(window.selected_interview.has_value(), listed.size() == 1);
    }

    // A file whose text the project holds already is imported again only when the researcher
    // says so; the others of the same command go in either way.
    void repeated_text_asks_before_importing() {
        // The first import stores "mesmo texto"; copia.txt repeats that text and nova.txt does
        // not.
        Project project;
        MainWindow window;
        window.project_root = project.root;
        window.active_project = ProjetoRepository::first(*session());
        ImportService::import_interview(project.source("velha_01.txt", "mesmo texto"),
                                        project.root);
        const QStringList paths = {project.source("copia.txt", "mesmo texto"),
                                   project.source("nova.txt", "outro texto")};
        // The No answer is queued before the command so the duplicate question finds it.
        MessageBox::queue_answer(QMessageBox::No);
        FileDialog::queue_file_names(paths);
        window.import_interview();
        // Two boxes: the duplicate question, then the summary.
        QCOMPARE(TestSupport::box_count(), 2);
        QCOMPARE(MessageBox::shown().first().kind, MessageBox::Kind::Question);
        QCOMPARE(MessageBox::shown().first().text,
                 QString("O texto de «copia.txt» já está no projeto, na entrevista «Velha 01».\n\n"
                         "Importá-lo outra vez?"));
        QCOMPARE(TestSupport::last_box_text(),
                 QString("Importadas: 1 entrevista(s). Já estavam no projeto e não foram "
                         "importadas de novo: copia.txt."));
        // Declining skips only copia.txt, leaving no copy of it, while nova.txt is still imported.
        QCOMPARE(interview_rows(), 2);
        QVERIFY(!QFile::exists(project.root + "/entrevistas/copia.txt"));
        QCOMPARE(window.interview_list->count(), 2);

        MessageBox::reset();
        // The same file again, answered Yes: it is imported and its copy appears.
        MessageBox::queue_answer(QMessageBox::Yes);
        FileDialog::queue_file_names({paths.first()});
        window.import_interview();
        QCOMPARE(TestSupport::box_count(), 2);
        QCOMPARE(TestSupport::last_box_text(), QString("Sucesso! 1 entrevista(s) importada(s)."));
        QCOMPARE(interview_rows(), 3);
        QVERIFY(QFile::exists(project.root + "/entrevistas/copia.txt"));
    }

    void command_cancel_stops_before_next_file() {
        Project project;
        MainWindow window;
        window.project_root = project.root;
        window.active_project = ProjetoRepository::first(*session());
        QStringList paths;
        for (const char* name : {"um.txt", "dois.txt", "tres.txt"})
            paths << project.source(name, "x");
        FileDialog::queue_file_names(paths);
        // The progress dialog lets events through between files: press its cancel button while
        // it names the second file.
        QStringList labels;
        QTimer poll;
        // A zero-interval timer runs whenever the progress dialog lets events through. It records
        // the label and cancels once the label names dois.txt. After cancelling it returns early,
        // so later labels are not recorded.
        connect(&poll, &QTimer::timeout, &window, [&] {
            auto* progress = window.findChild<QProgressDialog*>();
            if (!progress || progress->wasCanceled())
                return;
            labels << progress->labelText();
            if (progress->labelText().contains("dois.txt"))
                progress->cancel();
        });
        poll.start(0);
        window.import_interview();
        poll.stop();
        // Cancelling while dois.txt is named stops the import before that file, so only um.txt is
        // imported. The summary lists dois.txt and tres.txt as not imported.
        QCOMPARE(labels, QStringList({"Lendo um.txt (1 de 3)...", "Lendo dois.txt (2 de 3)..."}));
        QCOMPARE(interview_rows(), 1);
        QCOMPARE(TestSupport::last_box_title(), QString("Importação Cancelada"));
        QCOMPARE(TestSupport::last_box_text(),
                 QString("Importados: 1 arquivo(s).\n\nNão importados (importação cancelada):\n"
                         "dois.txt\ntres.txt"));
        QCOMPARE(window.interview_list->count(), 1);
    }

    void command_cancelled_file_dialog_does_nothing() {
        Project project;
        MainWindow window;
        window.project_root = project.root;
        // An empty list stands for a closed file dialog: the command stops without any box.
        FileDialog::queue_file_names({});
        window.import_interview();
        QCOMPARE(TestSupport::box_count(), 0);
    }

    // A folder of transcripts dropped on the window: every supported file imported through the
    // menu's path, the photo named in the summary and left alone.
    void folder_dropped_on_the_window() {
        Project project;
        MainWindow window;
        window.project_root = project.root;
        window.active_project =
            ProjetoRepository::first(*DatabaseManager::get_instance().get_session());
        QTemporaryDir drop;
        // The same transcript in four formats, each copied under a name showing its format.
        for (const char* extension : {"docx", "odt", "rtf", "pdf"})
            QVERIFY(
                QFile::copy(data(QString("transcricao_formatos.") + extension),
                            drop.filePath(QString("entrevista_") + extension + "." + extension)));
        // An unsupported file in the same folder.
        TestSupport::write_file(drop.filePath("foto.jpg"), "\xff\xd8\xff");
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(drop.path())});
        // Dropped on the interview list, which passes it to the window.
        QWidget* target = window.interview_list->viewport();
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        // The ODT and the RTF hold the DOCX's text: each is imported again when asked.
        MessageBox::queue_answer(QMessageBox::Yes);
        MessageBox::queue_answer(QMessageBox::Yes);
        QApplication::sendEvent(target, &dropped);
        // Both queued answers are used, so both duplicate questions were asked.
        QCOMPARE(MessageBox::pending_answers(), 0);
        QCOMPARE(TestSupport::last_box_text(),
                 QString("Sucesso! 4 entrevista(s) importada(s); ignorados: foto.jpg."));
        QCOMPARE(window.interview_list->count(), 4);
        QCOMPARE(project.rows(), 4);
        QStringList copies = project.copies();
        // Each copy keeps its dropped name.
        QCOMPARE(copies, QStringList({"entrevista_docx.docx", "entrevista_odt.odt",
                                      "entrevista_pdf.pdf", "entrevista_rtf.rtf"}));
        // An ignored file is left in the dropped folder.
        QVERIFY(QFile::exists(drop.filePath("foto.jpg")));
    }
};

// Builds the test runner's main, which creates the application object and runs every private slot
// of TestImport.
QTEST_MAIN(TestImport)
#include "tst_import.moc"
