/*
 * Exercises the code book on a small study: name folding and slip detection, grouping of
 * near-duplicate codes, merge with undo and redo, rename and delete, and the codebook file
 * written, validated, exported and read back. Each test builds its own Study, which opens a fresh
 * database in a temporary folder. The helpers below reach that database through the
 * DatabaseManager singleton. cleanup closes it after every test, so no state passes from one test
 * to the next. Message checks depend on the Portuguese language set once in initTestCase.
 */
#include "codebook/CodebookService.h"
#include "codebook/NameFolding.h"
#include "coding/CodingService.h"
#include "common/AppError.h"
#include "common/Language.h"
#include "database/DatabaseManager.h"
#include "database/EntrevistaRepository.h"
#include "database/EvocacaoRepository.h"
#include "database/ProjetoRepository.h"
#include "exchange/QdcCodebook.h"
#include "exchange/QdpxExport.h"
#include "support/TestSupport.h"
#include "team/CoderCopy.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

// Dereferences the current session, so it may only be called while a database is open, as it is
// after a Study is built.
DbSession& db() {
    return *DatabaseManager::get_instance().get_session();
}

// A part of a zip file, through the system's unzip.
QByteArray part_of(const QString& zip, const QString& part) {
    QProcess unzip;
    // With -p, unzip writes the named member to standard output rather than to disk, so the bytes
    // can be read straight from the process.
    unzip.start("unzip", {"-p", zip, part});
    // If unzip is absent or fails, the result is an empty array, and the GUID comparisons that use
    // it then fail.
    unzip.waitForFinished(60000);
    return unzip.readAllStandardOutput();
}

// The GUID of the code of that name in a code book's XML.
QString guid_of(const QByteArray& xml, const QString& name) {
    // The pattern needs the guid attribute directly before name, in that order, and escapes the
    // name so that regex characters in it match literally. With no match, captured(1) is empty.
    const QRegularExpression code(QStringLiteral("<Code guid=\"([0-9a-f-]+)\" name=\"%1\"")
                                      .arg(QRegularExpression::escape(name)));
    return code.match(QString::fromUtf8(xml)).captured(1);
}

bool table_exists(const QString& name) {
    // sqlite_master lists every table of the open database, so a count above zero means the named
    // table was created.
    Statement query =
        db().run(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = ?"), {name});
    return query.next() && query.int64(0) > 0;
}

// A study coded by hand, with the slips a code list gathers over months: the accented capitals
// that SQLite's NOCASE does not fold make "EXCLUSÃO PATRIMONIAL" a second code.
struct Study {
    // Owns the folder that holds the study's database, which is deleted with the Study.
    QTemporaryDir dir;
    qint64 interview = 0;
    // Repeated names in the list overwrite their entry with the id the coding gave them, so each
    // distinct name keeps one id.
    QHash<QString, qint64> category; // by name

    // Builds one project with one interview of 200 placeholder characters, commits it, then codes
    // eight excerpts with the same spatiality, all under the single "A rua".
    Study() {
        TestSupport::open_database_in(dir);
        Projeto projeto;
        projeto.nome = QStringLiteral("Estudo");
        ProjetoRepository::insert(db(), projeto);
        Entrevista entrevista;
        entrevista.titulo = QStringLiteral("E1");
        entrevista.nome_arquivo_original = QStringLiteral("e1.txt");
        entrevista.caminho_relativo_arquivo = QStringLiteral("entrevistas/e1.txt");
        entrevista.texto_extraido = QString(200, QLatin1Char('x'));
        interview = EntrevistaRepository::insert(db(), entrevista);
        db().commit();
        // The eight entries yield six categories: both spellings of "Exclusão patrimonial" have
        // two evocations each, and Medo, Pertencimento and the two spellings of Segregação have
        // one each.
        const QStringList codes = {
            "Exclusão patrimonial", "Exclusão patrimonial", "EXCLUSÃO PATRIMONIAL", "Medo",
            "Pertencimento",        "EXCLUSÃO PATRIMONIAL", "Segergação",           "Segregação"};
        for (qsizetype i = 0; i < codes.size(); ++i) {
            CodingService::Answers answers;
            answers.categoria = codes[i];
            answers.espacialidade = QStringLiteral("A rua");
            // Excerpt i spans offsets i*10 to i*10+4, so the eight excerpts never overlap; excerpt
            // 0 is 0 to 4 and excerpt 7 is 70 to 74.
            const CodingChange change = CodingService::code_excerpt(
                db(), interview, QStringLiteral("xxxx"), i * 10, i * 10 + 4, answers);
            category.insert(codes[i], change.after->categoria_id);
        }
    }

    // Finds the entry by the id recorded for the name rather than by the name itself, so it still
    // finds a code after a rename.
    CodebookEntry entry(const QString& name) const {
        for (const CodebookEntry& e : CodebookService::entries(db(), CodeDomain::Categoria))
            if (e.id == category.value(name))
                return e;
        // A default entry stands for a code that no longer exists; the delete test checks that its
        // id is 0.
        return {};
    }
    // Returns the order that for_each visits, so comparing two of these lists also checks that no
    // evocation changed its code.
    QList<qint64> codes_of_evocations() const {
        QList<qint64> codes;
        EvocacaoRepository::for_each(db(), [&](const Evocacao& e) { codes << e.categoria_id; });
        return codes;
    }
};

} // namespace

class TestCodebook : public QObject {
    Q_OBJECT

private slots:
    // Every expected message and summary below is in Portuguese, so the language must be set
    // before any test runs.
    void initTestCase() { QVERIFY(Language::apply(Language::Code::Portuguese)); }
    // Closing after each test lets the next Study open its own database.
    void cleanup() { DatabaseManager::get_instance().close(); }

    // Rows marked true must be taken as one code, either because they fold to the same text or
    // because they are one slip apart.
    void names_fold_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("one_code");
        QTest::newRow("case") << "Medo"
                              << "medo" << true;
        QTest::newRow("accented capitals") << "Exclusão patrimonial"
                                           << "EXCLUSÃO PATRIMONIAL" << true;
        QTest::newRow("accent left out") << "Violência"
                                         << "Violencia" << true;
        QTest::newRow("spaces") << " Centro  da cidade"
                                << "centro da cidade " << true;
        QTest::newRow("dropped letter") << "Pertencimento"
                                        << "Pertencimeto" << true;
        QTest::newRow("swapped pair") << "Segregação"
                                      << "Segergação" << true;
        QTest::newRow("changed letter") << "Estranhamento"
                                        << "Estranhanento" << true;
        // One changed letter, yet not one code: short words count as different words.
        QTest::newRow("short words are words") << "Rua"
                                               << "Lua" << false;
        // Two slips, here a swap and a moved accent, are too far apart.
        QTest::newRow("two slips") << "Segregação"
                                   << "Segergaçõa" << false;
        QTest::newRow("unrelated") << "Pertencimento"
                                   << "Estranhamento" << false;
        // A whole added word is more than a slip.
        QTest::newRow("one word inside another") << "Medo"
                                                 << "Medo da noite" << false;
    }
    void names_fold() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, one_code);
        const QString x = NameFolding::fold(a);
        const QString y = NameFolding::fold(b);
        // Both names are folded before the slip check, so a case or accent difference alone never
        // counts as a slip.
        QCOMPARE(x == y || NameFolding::one_slip_apart(x, y), one_code);
        // Also checks that the slip test gives the same answer whichever name comes first.
        QCOMPARE(NameFolding::one_slip_apart(y, x), NameFolding::one_slip_apart(x, y));
    }

    void duplicates_are_grouped_from_the_project() {
        Study study;
        // Only the two spellings of "Exclusão patrimonial" and of Segregação form groups; Medo and
        // Pertencimento have no near twin.
        const auto groups = CodebookService::duplicates(db(), CodeDomain::Categoria);
        QCOMPARE(groups.size(), 2);
        QStringList first, second;
        for (const CodebookEntry& e : groups[0])
            first << QStringLiteral("%1 (%2)").arg(e.nome).arg(e.evocacoes);
        for (const CodebookEntry& e : groups[1])
            second << e.nome;
        // The count in brackets is each code's evocations, two each.
        QCOMPARE(first, QStringList({"EXCLUSÃO PATRIMONIAL (2)", "Exclusão patrimonial (2)"}));
        QCOMPARE(second, QStringList({"Segergação", "Segregação"}));
    }

    void merge_moves_every_evocation_and_undo_gives_it_back() {
        Study study;
        CodebookEntry kept = study.entry("Exclusão patrimonial");
        kept.descricao = QStringLiteral("Perda de bens.");
        kept.regra = QStringLiteral("Quando o sujeito fala de posses.");
        // Examples hold evocation ids.
        kept.exemplos = {1};
        CodebookService::save_guide(db(), CodeDomain::Categoria, kept);
        CodebookEntry other = study.entry("EXCLUSÃO PATRIMONIAL");
        other.descricao = QStringLiteral("Perda da casa.");
        other.observacoes = QStringLiteral("Ver E1.");
        other.exemplos = {3, 1};
        CodebookService::save_guide(db(), CodeDomain::Categoria, other);
        const auto before = CodebookService::entries(db(), CodeDomain::Categoria);
        const QList<qint64> codes_before = study.codes_of_evocations();

        // The source id is passed twice to check that duplicates in the list count once: the
        // summary says one category and its two evocations.
        const CodeMerge merge =
            CodebookService::merge(db(), CodeDomain::Categoria, kept.id, {other.id, other.id});
        QCOMPARE(CodebookService::merge_summary(merge),
                 QString("1 categoria mesclada em «Exclusão patrimonial»: 2 evocações"));
        const CodebookEntry merged = study.entry("Exclusão patrimonial");
        // Two of the kept code plus two moved in gives 4.
        QCOMPARE(merged.evocacoes, 4);
        // Both descriptions are kept, the kept one first, joined by a blank line. Observations
        // come from the source because the kept code had none. The rule stays the kept one's.
        // Examples are joined without repeats: {1} and {3, 1} give {1, 3}.
        QCOMPARE(merged.descricao, std::optional<QString>("Perda de bens.\n\nPerda da casa."));
        QCOMPARE(merged.observacoes, std::optional<QString>("Ver E1."));
        QCOMPARE(merged.regra, kept.regra);
        QCOMPARE(merged.exemplos, QList<qint64>({1, 3}));
        QCOMPARE(CodebookService::entries(db(), CodeDomain::Categoria).size(), before.size() - 1);
        QVERIFY(!study.codes_of_evocations().contains(other.id));

        CodebookService::undo_merge(db(), merge);
        // Undo must restore the whole entry list, the removed code included, along with every
        // evocation's code in the same order.
        QCOMPARE(CodebookService::entries(db(), CodeDomain::Categoria), before);
        QCOMPARE(study.codes_of_evocations(), codes_before);

        CodebookService::redo_merge(db(), merge);
        // Redo must reproduce exactly the state the first merge gave.
        QCOMPARE(study.entry("Exclusão patrimonial"), merged);
    }

    void merge_summary_counts_data() {
        QTest::addColumn<QStringList>("from");
        QTest::addColumn<QString>("summary");
        QTest::newRow("one") << QStringList{"Pertencimento"}
                             << "1 categoria mesclada em «Medo»: 1 evocação";
        // Each of the three sources has one evocation, so the summary gives 3 and uses the plural
        // forms.
        QTest::newRow("three") << QStringList{"Pertencimento", "Segregação", "Segergação"}
                               << "3 categorias mescladas em «Medo»: 3 evocações";
    }
    void merge_summary_counts() {
        QFETCH(QStringList, from);
        QFETCH(QString, summary);
        Study study;
        QList<qint64> ids;
        for (const QString& name : from)
            ids << study.category.value(name);
        const CodeMerge merge =
            CodebookService::merge(db(), CodeDomain::Categoria, study.category.value("Medo"), ids);
        QCOMPARE(CodebookService::merge_summary(merge), summary);
        // Nothing of a coding guide was asked for: no table of it is made.
        QVERIFY(!table_exists("codigo_regra"));
        // A merge that touches no guide field must leave these tables uncreated.
        QVERIFY(!table_exists("codigo_exemplo"));
    }

    void merge_refuses_data() {
        QTest::addColumn<QString>("into");
        QTest::addColumn<QStringList>("from");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing") << "Medo" << QStringList{} << "escolha ao menos um código";
        QTest::newRow("itself") << "Medo" << QStringList{"Medo"} << "ele mesmo";
        QTest::newRow("gone") << "Medo" << QStringList{"Nenhum"} << "não existe mais";
    }
    void merge_refuses() {
        QFETCH(QString, into);
        QFETCH(QStringList, from);
        QFETCH(QString, message);
        Study study;
        QList<qint64> ids;
        for (const QString& name : from)
            ids << study.category.value(name, 9999);
        const QList<qint64> codes_before = study.codes_of_evocations();
        try {
            CodebookService::merge(db(), CodeDomain::Categoria, study.category.value(into), ids);
            QFAIL("the merge was not refused");
        } catch (const AppError& error) {
            QVERIFY2(error.message().contains(message), qPrintable(error.message()));
        }
        // A refused merge must move no evocation and must leave no transaction open.
        QCOMPARE(study.codes_of_evocations(), codes_before);
        QVERIFY(!db().in_transaction());
    }

    void rename_and_delete() {
        Study study;
        const qint64 medo = study.category.value("Medo");
        // The new name is stored without its outer spaces.
        auto renamed = CodebookService::rename(db(), CodeDomain::Categoria, medo, "  Medo da rua ");
        QVERIFY(!renamed.taken_by);
        QCOMPARE(renamed.old_name, QString("Medo"));
        QCOMPARE(study.entry("Medo").nome, QString("Medo da rua"));
        // A name the coding dialog would find for another code offers the merge instead.
        renamed = CodebookService::rename(db(), CodeDomain::Categoria, medo, "PERTENCIMENTO");
        // The clash is found without regard to case. The name is left as it was and the other
        // code's id is returned.
        QCOMPARE(renamed.taken_by, std::optional<qint64>(study.category.value("Pertencimento")));
        QCOMPARE(study.entry("Medo").nome, QString("Medo da rua"));
        // Its own name in other capitals is a rename, not a clash.
        renamed = CodebookService::rename(db(), CodeDomain::Categoria, medo, "MEDO DA RUA");
        QVERIFY(!renamed.taken_by);
        // A name that is only spaces is refused.
        QVERIFY_THROWS_EXCEPTION(AppError,
                                 CodebookService::rename(db(), CodeDomain::Categoria, medo, " "));

        try {
            CodebookService::remove(db(), CodeDomain::Categoria,
                                    study.category.value("Exclusão patrimonial"));
            QFAIL("a code in use was deleted");
        } catch (const AppError& error) {
            // A code still used by evocations cannot be deleted; the message gives the number in
            // use.
            QCOMPARE(error.message(),
                     QString("«Exclusão patrimonial» é usado por 2 evocações e não pode ser "
                             "excluído; mescle-o com outro código."));
        }
        // Merging the Segregação spellings first leaves "Exclusão patrimonial" with only its two
        // evocations.
        CodebookService::merge(db(), CodeDomain::Categoria, study.category.value("Segregação"),
                               {study.category.value("Segergação")});
        // This relies on evocations 1 and 2 being the first two excerpts, the two coded "Exclusão
        // patrimonial"; once they are deleted the code is unused and can be removed.
        CodingService::delete_evocation(db(), 1);
        CodingService::delete_evocation(db(), 2);
        CodebookService::remove(db(), CodeDomain::Categoria,
                                study.category.value("Exclusão patrimonial"));
        QCOMPARE(study.entry("Exclusão patrimonial").id, 0);
    }

    // The codebook file: valid by the standard's schema, its codes under the GUIDs the project
    // export gives them, read back into another project with every definition.
    void codebook_file_round_trip() {
        Study study;
        CodebookEntry medo = study.entry("Medo");
        // The angle brackets, ampersand and quotes must be escaped for the file to stay valid XML
        // and pass the schema check.
        medo.descricao = QStringLiteral("Receio de <violência> & de \"assalto\".");
        CodebookService::save_guide(db(), CodeDomain::Categoria, medo);
        QTemporaryDir out;
        const QString qdc = out.filePath("livro.qdc");
        QCOMPARE(QdcCodebook::write(db(), qdc), 7); // 6 categories and 1 spatiality
        QProcess lint;
        // xmllint validates the file against the standard's schema and exits with zero only when
        // it conforms; its error output becomes the failure message.
        lint.start("xmllint", {"--noout", "--schema",
                               QStringLiteral(CORVELO_TEST_DATA "/refi-qda/Codebook.xsd"), qdc});
        QVERIFY(lint.waitForFinished(60000));
        QVERIFY2(lint.exitCode() == 0, lint.readAllStandardError().constData());

        QFile file(qdc);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray book = file.readAll();
        // The project export must give each code the same GUID as the codebook file, which is
        // compared code by code below.
        QdpxExport::export_project(out.filePath("p.qdpx"));
        const QByteArray project = part_of(out.filePath("p.qdpx"), "project.qde");
        // This guards the comparison below, since two failed lookups would both be empty and
        // compare equal.
        QVERIFY(!guid_of(book, "Medo").isEmpty());
        QCOMPARE(guid_of(book, "Medo"), guid_of(project, "Medo"));
        QCOMPARE(guid_of(book, "A rua"), guid_of(project, "A rua"));
        // The definition written while coding created a code says nothing about it.
        QCOMPARE(book.count("<Description>"), 1);

        const QList<QdcCodebook::Code> codes = QdcCodebook::read(qdc);
        QCOMPARE(codes.size(), 7);
        // The spatiality comes last in the file and is read back with its domain.
        QCOMPARE(codes.last().name, QString("A rua"));
        QCOMPARE(codes.last().domain, std::optional<CodeDomain>(CodeDomain::Espacialidade));
        // The session is closed so that the next Study opens a database of its own.
        DatabaseManager::get_instance().close();

        Study other; // the same names, with the automatic definitions
        CodebookEntry own = other.entry("Pertencimento");
        own.descricao = QStringLiteral("Sentir-se do lugar.");
        CodebookService::save_guide(db(), CodeDomain::Categoria, own);
        QTemporaryDir third;
        // The import goes into this empty third database, so all seven codes are new, and six of
        // them are categories.
        TestSupport::open_database_in(third);
        const auto fresh = QdcCodebook::import(db(), qdc, CodeDomain::Categoria);
        QCOMPARE(fresh.added, 7);
        QCOMPARE(CodebookService::entries(db(), CodeDomain::Categoria).size(), 6);
        for (const CodebookEntry& e : CodebookService::entries(db(), CodeDomain::Categoria))
            if (e.nome == "Medo")
                QCOMPARE(e.descricao, medo.descricao);
    }

    void codebook_file_completes_what_is_missing() {
        QTemporaryDir out;
        const QString qdc = out.filePath("livro.qdc");
        {
            Study study;
            for (const char* name : {"Medo", "Pertencimento"}) {
                CodebookEntry e = study.entry(name);
                e.descricao = QStringLiteral("Definição do arquivo: %1.").arg(name);
                CodebookService::save_guide(db(), CodeDomain::Categoria, e);
            }
            QdcCodebook::write(db(), qdc);
            // The first project is closed before the block ends, so the second Study opens its own
            // database and reads only the file.
            DatabaseManager::get_instance().close();
        }
        Study study;
        CodebookEntry own = study.entry("Pertencimento");
        own.descricao = QStringLiteral("A definição deste projeto.");
        CodebookService::save_guide(db(), CodeDomain::Categoria, own);
        const auto imported = QdcCodebook::import(db(), qdc, CodeDomain::Categoria);
        QCOMPARE(imported.added, 0);
        QCOMPARE(imported.completed, 1); // Medo had only the automatic definition
        // A code with its own definition in the project keeps it, and its name is reported instead
        // of being overwritten.
        QCOMPARE(imported.differing, QStringList{"Pertencimento"});
        QCOMPARE(study.entry("Medo").descricao,
                 std::optional<QString>("Definição do arquivo: Medo."));
        QCOMPARE(study.entry("Pertencimento").descricao, own.descricao);
        // The summary reports new codes, completed definitions and the names that differ, in that
        // order.
        QCOMPARE(QdcCodebook::summary(imported),
                 QString("0 códigos novos, 1 definições completadas. Definições diferentes "
                         "mantidas como estavam: Pertencimento."));
    }

    // Another program's code tree: QualCoder's project file, whose codes kept Corvelo's groups.
    void codebook_read_from_a_peer() {
        QTemporaryDir out;
        const QString qde = out.filePath("project.qde");
        // Extracts the project file from the peer's archive, so read is tested on a full project
        // rather than on a codebook file.
        TestSupport::write_file(
            qde,
            part_of(CORVELO_TEST_DATA "/refi-qda/qualcoder/bairros-qualcoder.qdpx", "project.qde"));
        const QList<QdcCodebook::Code> codes = QdcCodebook::read(qde);
        int categories = 0, spatialities = 0, others = 0;
        for (const QdcCodebook::Code& code : codes) {
            if (code.domain == CodeDomain::Categoria)
                ++categories;
            else if (code.domain == CodeDomain::Espacialidade)
                ++spatialities;
            else
                ++others;
        }
        QVERIFY(categories > 0);
        QVERIFY(spatialities > 0);
        QVERIFY(others > 0); // elements, relation subjects and periods: the caller's to place
        const QString broken = out.filePath("broken.qdc");
        // Truncated XML must raise an error instead of returning partial codes.
        TestSupport::write_file(broken, "<CodeBook><Codes><Code name='a'");
        QVERIFY_THROWS_EXCEPTION(AppError, QdcCodebook::read(broken));
        // Well-formed XML whose root is not a codebook is also refused.
        TestSupport::write_file(broken, "<html/>");
        QVERIFY_THROWS_EXCEPTION(AppError, QdcCodebook::read(broken));
    }

    // The second coder's copy carries the coding guide: definitions and rules (its anchors point
    // at evocations a copy without them does not hold).
    void coder_copy_carries_the_codebook() {
        Study study;
        CodebookEntry medo = study.entry("Medo");
        medo.descricao = QStringLiteral("Receio do lugar.");
        medo.regra = QStringLiteral("Só quando o sujeito fala de si.");
        medo.exemplos = {4};
        CodebookService::save_guide(db(), CodeDomain::Categoria, medo);
        CoderCopy::Options options;
        // The two coder names are options of the copy.
        options.coder = QStringLiteral("Bruno");
        options.own_coder = QStringLiteral("Ana");
        const QString folder = study.dir.filePath("Segundo");
        CoderCopy::create(db(), folder, options);
        DatabaseManager::get_instance().close();
        // Reopens the database from the copy's folder, so the checks below see only what the copy
        // carries.
        DatabaseManager::get_instance().initialize_db(folder + "/projeto.tavessa");
        const auto copied = CodebookService::find(db(), CodeDomain::Categoria, "Medo");
        QVERIFY(copied);
        QCOMPARE(copied->descricao, medo.descricao);
        QCOMPARE(copied->regra, medo.regra);
        // The copy holds no evocations, so the count is zero and the examples, which point at
        // evocations, are dropped while the definition and rule are kept.
        QCOMPARE(copied->evocacoes, 0);
        QVERIFY(copied->exemplos.isEmpty());
    }

    void coding_hint_names_the_folded_code_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("hint");
        // Accented capitals are not folded by SQLite, so the existing name is offered as the hint.
        QTest::newRow("accented capitals") << "EXCLUSÃO PATRIMONIAL"
                                           << "Exclusão patrimonial";
        // SQLite finds this one: its only other letter is the same ã.
        QTest::newRow("ASCII capitals") << "exclusão PATRIMONIAL"
                                        << "";
        // The missing accent is also left to the hint.
        QTest::newRow("accent left out") << "Exclusao patrimonial"
                                         << "Exclusão patrimonial";
        // An exact or SQLite-found match needs no hint, and neither does a name close to none of
        // the list.
        QTest::newRow("found as it is") << "MEDO"
                                        << "";
        QTest::newRow("new") << "Abandono"
                             << "";
    }
    void coding_hint_names_the_folded_code() {
        QFETCH(QString, typed);
        QFETCH(QString, hint);
        const QStringList names = {"Exclusão patrimonial", "Medo"};
        // An absent match is shown as an empty string so that it can be compared with the row's
        // hint.
        QCOMPARE(CodebookService::folded_match(names, typed).value_or(QString()), hint);
    }
};

// The tests need no GUI, so a non-GUI application runs them.
QTEST_GUILESS_MAIN(TestCodebook)
#include "tst_codebook.moc"
