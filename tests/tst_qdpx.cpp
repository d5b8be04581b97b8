// The REFI-QDA export: valid against the standard's schema, positions in code points, stable
// GUIDs, unique code names, and an earlier good file kept when an export fails.
#include "common/AppError.h"
#include "database/CoderRepository.h"
#include "database/DatabaseManager.h"
#include "database/EntrevistaRepository.h"
#include "database/EvocacaoRepository.h"
#include "database/NameRepository.h"
#include "database/ProjetoRepository.h"
#include "database/SujeitoRepository.h"
#include "exchange/QdpxExport.h"
#include "exchange/StableGuids.h"
#include "formats/DeflatePieces.h"
#include "formats/XmlOut.h"
#include "support/ProjectBuilder.h"
#include "support/TestSupport.h"
#include "ui/common/FileDialog.h"
#include "ui/main_window/MainWindow.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <sqlite3.h>
#include <tuple>
#include <zlib.h>

namespace {

std::shared_ptr<DbSession> session() {
    return DatabaseManager::get_instance().get_session();
}

QHash<QString, QByteArray> entries_of(const QString& path) {
    QHash<QString, QByteArray> entries;
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdUnzip))
        return entries;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFile file(&zip);
        file.open(QIODevice::ReadOnly);
        entries.insert(zip.getCurrentFileName(), file.readAll());
        file.close();
    }
    return entries;
}

// xmllint's verdict on the project.qde of the file.
QString schema_check(const QString& qdpx, const QTemporaryDir& dir) {
    const QString qde = dir.filePath("project.qde");
    TestSupport::write_file(qde, entries_of(qdpx).value("project.qde"));
    QProcess lint;
    lint.start("xmllint", {"--noout", "--schema",
                           QStringLiteral(CORVELO_TEST_DATA) + "/refi-qda/Project.xsd", qde});
    lint.waitForFinished(60000);
    return lint.exitCode() == 0 ? QString("valid") : QString::fromUtf8(lint.readAllStandardError());
}

struct Project {
    QTemporaryDir dir;
    qint64 interview = 0;
    QString text = QString::fromUtf8("😀 A praça 🌳 é onde a gente se encontra.\nÀ noite, a rua.");
    Project(bool with_rows = true) {
        using TestSupport::Excerpt;
        TestSupport::ProjectBuilder project(dir.path());
        project.project("Vila Nova", "Estudo de caso.");
        if (!with_rows)
            return;
        project
            .subject("MARIA_01",
                     [](Sujeito& s) {
                         s.idade = 54;
                         s.bairro = "Centro";
                     })
            .interview(TestSupport::Interview("Entrevista Maria", text)
                           .subject("MARIA_01")
                           .file("maria.txt", QString("maria.txt")))
            .category("Rua")
            .spatiality("Praça")
            .spatiality("rua")
            .category("Sem uso")
            .excerpt(Excerpt("Rua", "Praça")
                         .of(QString::fromUtf8("praça 🌳 é"))
                         .elements("RUA, banco")
                         .period("noite")
                         .notes("nota \x01 com controle"))
            .excerpt(Excerpt("Rua", "rua")
                         .of(QString::fromUtf8("À noite, a rua."))
                         .elements("rua")
                         .period("noite"));
        interview = project.interview_id("Entrevista Maria");
    }
};

} // namespace

class TestQdpx : public QObject {
    Q_OBJECT

private slots:
    // With coders' names kept, each coder is a User and each selection and its codings name
    // their coder; the file stays valid.
    void coders_are_users() {
        Project p;
        session()->commit_work([](DbSession& s) {
            CoderRepository::set_project_coder(s, "Ana");
            CoderRepository::set_evocation_coder(s, 2, "Bruno Müller");
        });
        const QString path = p.dir.filePath("codificadores.qdpx");
        QdpxExport::export_project(path);
        QCOMPARE(schema_check(path, p.dir), QString("valid"));
        QXmlStreamReader xml(entries_of(path).value("project.qde"));
        QHash<QString, QString> users; // name → guid
        QStringList selection_users, coding_users;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            const auto a = xml.attributes();
            if (xml.name() == QLatin1String("User"))
                users.insert(a.value("name").toString(), a.value("guid").toString());
            else if (xml.name() == QLatin1String("PlainTextSelection"))
                selection_users << a.value("creatingUser").toString();
            else if (xml.name() == QLatin1String("Coding"))
                coding_users << a.value("creatingUser").toString();
        }
        QCOMPARE(users.keys().size(), 3);
        QVERIFY(users.contains("Corvelo") && users.contains("Ana") &&
                users.contains("Bruno Müller"));
        QCOMPARE(selection_users, QStringList({users["Ana"], users["Bruno Müller"]}));
        QVERIFY(coding_users.contains(users["Bruno Müller"]));
        QVERIFY(!coding_users.contains(users["Corvelo"]));
    }

    // Pieces compressed apart join into one stream that inflates to the whole data, with the
    // whole data's CRC; no piece at all is an empty stream.
    void pieces_join_into_one_stream_data() {
        QTest::addColumn<QList<int>>("sizes");
        QTest::newRow("no piece") << QList<int>{};
        QTest::newRow("one piece") << QList<int>{1000};
        QTest::newRow("many pieces, an empty one among them") << QList<int>{70000, 0, 5, 300000, 1};
    }
    void pieces_join_into_one_stream() {
        QFETCH(QList<int>, sizes);
        std::vector<DeflatePieces::Deflated> pieces;
        std::string whole;
        unsigned seed = 1;
        for (int size : sizes) {
            std::string piece;
            for (int i = 0; i < size; ++i)
                piece +=
                    char("<a b=\"c\">praça</a>\n"[(seed = seed * 1103515245 + 12345) % 7 + i % 13]);
            whole += piece;
            pieces.push_back(DeflatePieces::compress(piece, 1));
        }
        const auto result = DeflatePieces::join(pieces);
        QCOMPARE(result.size, qint64(whole.size()));
        QCOMPARE(result.crc, quint32(crc32(0, reinterpret_cast<const Bytef*>(whole.data()),
                                           uInt(whole.size()))));
        z_stream stream{};
        QCOMPARE(inflateInit2(&stream, -MAX_WBITS), Z_OK);
        std::string inflated(whole.size() + 16, '\0');
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(result.bytes.constData()));
        stream.avail_in = uInt(result.bytes.size());
        stream.next_out = reinterpret_cast<Bytef*>(inflated.data());
        stream.avail_out = uInt(inflated.size());
        QCOMPARE(inflate(&stream, Z_FINISH), Z_STREAM_END); // the final block is there
        QCOMPARE(stream.avail_in, 0u);
        inflated.resize(stream.total_out);
        inflateEnd(&stream);
        QVERIFY(inflated == whole);
    }

    // The XML writer escapes and keeps out what XML 1.0 has no place for, and hands the
    // document over in pieces at element starts.
    void xml_writer_escapes_and_splits() {
        std::string document;
        int pieces = 0;
        XmlOut xml(
            [&](std::string_view piece) {
                document += piece;
                ++pieces;
            },
            16);
        xml.start("A");
        xml.attribute("v", QString::fromUtf8("<\"&>\t\n\r\x01") + QChar(0xD800) + "x" +
                               QChar(0xFFFF) + QString::fromUtf8("😀é"));
        xml.text_element("T", QString::fromUtf8("a<b & \"c\"\n\td\r"));
        xml.start("E");
        xml.end();
        xml.finish();
        QCOMPARE(
            QString::fromStdString(document),
            QString::fromUtf8("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                              "<A v=\"&lt;&quot;&amp;&gt;&#9;&#10;&#13;\uFFFD\uFFFDx\uFFFD😀é\">\n"
                              "<T>a&lt;b &amp; &quot;c&quot;\n\td&#13;</T>\n"
                              "<E/>\n</A>\n"));
        QVERIFY(pieces > 1);
    }

    // An attribute given as stored bytes is written as its text would be, or not at all (the
    // caller then writes the text).
    void xml_writer_takes_utf8_as_text_data() {
        QTest::addColumn<QByteArray>("utf8");
        QTest::addColumn<bool>("taken");
        QTest::newRow("markup and controls") << QByteArray("<\"&>\t\n\r\x01 a") << true;
        QTest::newRow("accents and 3 bytes") << QByteArray("praça é € 中") << true;
        QTest::newRow("U+FFFF") << QByteArray("a\xEF\xBF\xBF") << false;
        QTest::newRow("4 bytes") << QByteArray("🌳") << false;
        QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << false;
        QTest::newRow("invalid byte") << QByteArray("a\xFF") << false;
        QTest::newRow("cut short") << QByteArray("a\xC3") << false;
    }
    void xml_writer_takes_utf8_as_text() {
        QFETCH(QByteArray, utf8);
        QFETCH(bool, taken);
        auto written = [](auto write) {
            std::string document;
            XmlOut xml([&](std::string_view piece) { document += piece; }, 1 << 10,
                       XmlOut::Part::Fragment);
            xml.start("A");
            write(xml);
            xml.finish();
            return document;
        };
        const std::string as_text =
            written([&](XmlOut& xml) { xml.attribute("v", QString::fromUtf8(utf8)); });
        bool took = false;
        const std::string as_utf8 =
            written([&](XmlOut& xml) { took = xml.utf8_attribute("v", utf8); });
        QCOMPARE(took, taken);
        if (taken)
            QCOMPARE(QString::fromStdString(as_utf8), QString::fromStdString(as_text));
        else
            QCOMPARE(QString::fromStdString(as_utf8), QStringLiteral("\n<A/>"));
    }

    void initTestCase() { TestSupport::enter_test_mode(); }
    void cleanup() { DatabaseManager::get_instance().close(); }

    void valid_against_the_schema_data() {
        QTest::addColumn<bool>("with_rows");
        QTest::newRow("small project") << true;
        QTest::newRow("empty project") << false;
    }
    void valid_against_the_schema() {
        QFETCH(bool, with_rows);
        Project p(with_rows);
        const QString path = p.dir.filePath("p.qdpx");
        QdpxExport::export_project(path);
        QCOMPARE(schema_check(path, p.dir), QString("valid"));

        // Every entry inflates whole to its CRC, and unpacks as a file others can read.
        QuaZip zip(path);
        QVERIFY(zip.open(QuaZip::mdUnzip));
        for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
            QuaZipFileInfo64 info;
            QVERIFY(zip.getCurrentFileInfo(&info));
            QCOMPARE(info.getPermissions() & (QFileDevice::ReadOwner | QFileDevice::ReadOther),
                     QFileDevice::ReadOwner | QFileDevice::ReadOther);
            QuaZipFile file(&zip);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll().size(), qsizetype(info.uncompressedSize));
            file.close();
            QCOMPARE(file.getZipError(), UNZ_OK);
        }
    }

    // Read back as another program would: every selection spans the excerpt's code points,
    // and carries every code of its evocation.
    void selections_round_trip() {
        Project p;
        const QString path = p.dir.filePath("p.qdpx");
        const auto counts = QdpxExport::export_project(path);
        QCOMPARE(counts.selections, 2);
        const auto entries = entries_of(path);
        QXmlStreamReader xml(entries.value("project.qde"));
        QHash<QString, QString> code_names;
        QString source_text;
        QStringList spans, codes_of_first, names;
        bool in_first = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            const auto a = xml.attributes();
            if (xml.name() == u"Code") {
                code_names.insert(a.value("guid").toString(), a.value("name").toString());
                names << a.value("name").toString();
            } else if (xml.name() == u"TextSource") {
                const QString file = "Sources/" + a.value("plainTextPath").toString().mid(11);
                source_text = QString::fromUtf8(entries.value(file));
                QCOMPARE(a.value("plainTextPath").toString().left(11), QString("internal://"));
            } else if (xml.name() == u"PlainTextSelection") {
                const QList<uint> points = source_text.toUcs4();
                const qsizetype start = a.value("startPosition").toLongLong();
                const qsizetype end = a.value("endPosition").toLongLong();
                spans << QString::fromUcs4(
                    reinterpret_cast<const char32_t*>(points.constData()) + start, end - start);
                in_first = spans.size() == 1;
            } else if (xml.name() == u"CodeRef" && in_first) {
                codes_of_first << code_names.value(a.value("targetGUID").toString());
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(source_text, p.text);
        QCOMPARE(spans, QStringList({QString::fromUtf8("praça 🌳 é"),
                                     QString::fromUtf8("À noite, a rua.")}));
        // "Rua" the category, "rua" the spatiality and "rua" the element stay apart.
        QCOMPARE(codes_of_first, QStringList({"Rua (Categorias Discursivas)", "Praça",
                                              "RUA (Elementos)", "banco", "noite"}));
        QSet<QString> folded;
        for (const QString& n : names)
            folded.insert(n.toCaseFolded());
        QCOMPARE(folded.size(), names.size());
        // The control character in the notes never reaches the XML.
        QVERIFY(!entries.value("project.qde").contains('\x01'));
        QVERIFY(entries.value("project.qde").contains("nota \xEF\xBF\xBD com controle"));
    }

    // The GUIDs are RFC 4122 version-5 GUIDs of "kind/key": the same as Qt's own, key as text,
    // as a number, and long enough to take more than one block of the hash.
    void guids_are_name_based() {
        const QUuid name_space = QUuid::createUuid();
        StableGuids ids(name_space);
        const QString long_key = QString::fromUtf8("praça ").repeated(30);
        for (const auto& [kind, key, guid] :
             {std::tuple{QString("evocacao"), QString("42"), ids.of("evocacao", 42)},
              std::tuple{QString("Elementos"), long_key, ids.of("Elementos", long_key)},
              std::tuple{QString("grupo"), QString(), ids.of("grupo", QString())}})
            QCOMPARE(
                QString::fromLatin1(guid.data(), qsizetype(guid.size())),
                QUuid::createUuidV5(name_space, kind + '/' + key).toString(QUuid::WithoutBraces));
        // Every length of a message around the ends of one, two and three blocks, one key at a
        // time and in pairs (of as many blocks and of a block more).
        std::vector<std::string> keys;
        for (int length = 0; length <= 160; ++length)
            keys.push_back(std::string(size_t(length), 'k'));
        const std::vector<std::string_view> views(keys.begin(), keys.end());
        std::vector<StableGuids::Text> pairs(views.size());
        for (size_t i = 0; i < views.size(); i += 2)
            ids.of_utf8("nota", views.data() + i, std::min<size_t>(2, views.size() - i),
                        pairs.data() + i);
        for (size_t i = 0; i < views.size(); ++i) {
            const QString key = QString::fromStdString(keys[i]);
            const QString expected =
                QUuid::createUuidV5(name_space, "nota/" + key).toString(QUuid::WithoutBraces);
            for (const auto& guid : {ids.of("nota", key), pairs[i]})
                QCOMPARE(QString::fromLatin1(guid.data(), qsizetype(guid.size())), expected);
        }
    }

    // Interviews' evocations are read an interview at a time through the index by interview;
    // a project an earlier version wrote, opened read-only, has no such index and is read
    // whole: the file is the same either way, evocations of a missing interview included.
    void same_file_with_and_without_the_index_by_interview() {
        Project p;
        {
            TestSupport::ProjectBuilder project(*session());
            project.interview(
                TestSupport::Interview("Entrevista João",
                                       "Perto do rio, o campo; longe do rio, a escola.")
                    .file("joao.txt", QString("joao.txt")));
            // Keys out of the order of their starts, and one start shared (codes 1 and 1).
            for (const auto& [start, end, elements] :
                 {std::tuple{25, 37, QString("escola")}, std::tuple{0, 12, QString("rio")},
                  std::tuple{14, 22, QString("campo")}, std::tuple{0, 5, QString("perto")}})
                project.excerpt(
                    TestSupport::Excerpt("Rua", "Praça").span(start, end).elements(elements));
            project.commit();
        }
        {
            // An evocation whose interview is gone: its element is still a code of the book.
            sqlite3* raw = nullptr;
            QCOMPARE(sqlite3_open(QFile::encodeName(session()->path()).constData(), &raw),
                     SQLITE_OK);
            QCOMPARE(sqlite3_exec(raw,
                                  "INSERT INTO evocacao (entrevista_id, categoria_id, "
                                  "espacialidade_id, trecho_literal, posicao_inicial, "
                                  "posicao_final, elementos) VALUES (999, 1, 1, 'x', 0, 1, "
                                  "'órfão')",
                                  nullptr, nullptr, nullptr),
                     SQLITE_OK);
            sqlite3_close(raw);
        }
        auto bytes = [](const QString& path) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        const QString database = session()->path();
        QdpxExport::export_project(p.dir.filePath("com_indice.qdpx"));
        DatabaseManager::get_instance().close();
        {
            sqlite3* raw = nullptr;
            QCOMPARE(sqlite3_open(QFile::encodeName(database).constData(), &raw), SQLITE_OK);
            QCOMPARE(
                sqlite3_exec(raw, "DROP INDEX ix_evocacao_entrevista", nullptr, nullptr, nullptr),
                SQLITE_OK);
            sqlite3_close(raw);
        }
        DatabaseManager::get_instance().open_existing(database, DbAccess::ReadOnly);
        QdpxExport::export_project(p.dir.filePath("sem_indice.qdpx"));
        const QByteArray with_index = bytes(p.dir.filePath("com_indice.qdpx"));
        QVERIFY(!with_index.isEmpty());
        QCOMPARE(bytes(p.dir.filePath("sem_indice.qdpx")), with_index);
        QuaZip zip(p.dir.filePath("com_indice.qdpx"));
        QVERIFY(zip.open(QuaZip::mdUnzip) && zip.setCurrentFile("project.qde"));
        QuaZipFile qde(&zip);
        QVERIFY(qde.open(QIODevice::ReadOnly));
        const QByteArray xml = qde.readAll();
        QVERIFY(xml.contains("name=\"órfão\""));
        // The selections of the second interview by start, then key.
        const qsizetype joao = xml.indexOf("name=\"Entrevista João\"");
        QVERIFY(joao > 0);
        QStringList starts;
        QXmlStreamReader reader(xml.mid(xml.lastIndexOf('<', joao)));
        while (reader.readNextStartElement() || !reader.atEnd()) {
            if (reader.isStartElement() && reader.name() == QLatin1String("PlainTextSelection"))
                starts << reader.attributes().value("startPosition").toString() + "-" +
                              reader.attributes().value("endPosition").toString();
            if (reader.isEndElement() && reader.name() == QLatin1String("TextSource"))
                break;
            reader.readNext();
        }
        QCOMPARE(starts, QStringList({"0-12", "0-5", "14-22", "25-37"}));
    }

    void guids_are_stable() {
        Project p;
        QdpxExport::export_project(p.dir.filePath("a.qdpx"));
        QTest::qWait(1100); // a second later: nothing of the clock may reach the file
        QdpxExport::export_project(p.dir.filePath("b.qdpx"));
        QFile a(p.dir.filePath("a.qdpx")), b(p.dir.filePath("b.qdpx"));
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        QCOMPARE(a.readAll(), b.readAll());
    }

    void failed_export_keeps_the_earlier_file() {
        Project p;
        const QString path = p.dir.filePath("p.qdpx");
        QdpxExport::export_project(path);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray good = f.readAll();
        f.close();
        session()->commit_work([](DbSession& s) { s.run("DROP TABLE sujeito"); });
        QVERIFY_THROWS_EXCEPTION(AppError, QdpxExport::export_project(path));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), good);
        QCOMPARE(QDir(p.dir.path()).entryList({"*qdpx*"}, QDir::Files | QDir::Hidden),
                 QStringList({"p.qdpx"}));
    }

    // The window's command: proposed place, filter, and the counts in its box.
    void window_command() {
        Project p;
        MainWindow window;
        window.project_root = p.dir.path();
        window.active_project = ProjetoRepository::first(*session());
        window.update_project_ui_state();
        const QString target = p.dir.filePath("exportacoes/Vila Nova.qdpx");
        QDir().mkpath(p.dir.filePath("exportacoes"));
        FileDialog::queue_file_names({target});
        window.export_qdpx_action->trigger();
        QCOMPARE(FileDialog::asked().last().directory, target);
        QCOMPARE(FileDialog::asked().last().filter, QString("Projeto REFI-QDA (*.qdpx)"));
        QCOMPARE(TestSupport::last_box_title(), QString("Sucesso"));
        QVERIFY(TestSupport::last_box_text().contains("Trechos codificados: 2"));
        QVERIFY(entries_of(target).contains("project.qde"));
        FileDialog::queue_file_names({p.dir.filePath("nao/existe/x.qdpx")});
        window.export_qdpx_action->trigger();
        QVERIFY(TestSupport::last_box_text().startsWith("Erro ao exportar projeto: "));
    }
};

QTEST_MAIN(TestQdpx)
#include "tst_qdpx.moc"
