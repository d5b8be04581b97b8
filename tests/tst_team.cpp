// Two coders on one study: a copy for the second coder, the comparison of both codings and the
// merge of one into the other, through the services and through the command line.
#include "agreement/UnitizingAlpha.h"
#include "backup/BackupService.h"
#include "common/AppError.h"
#include "database/CoderRepository.h"
#include "database/DatabaseManager.h"
#include "database/EntrevistaRepository.h"
#include "database/EvocacaoRepository.h"
#include "database/NameRepository.h"
#include "database/ProjetoRepository.h"
#include "database/SujeitoRepository.h"
#include "support/ProjectBuilder.h"
#include "support/TestSupport.h"
#include "team/CoderCopy.h"
#include "team/CodingComparison.h"
#include "team/ComparisonReport.h"
#include "team/EvocationMerge.h"
#include "ui/coding_dialog/CodingDialog.h"
#include "ui/common/FileDialog.h"
#include "ui/common/MessageBox.h"
#include "ui/main_window/MainWindow.h"
#include "ui/team/CoderCopyDialog.h"
#include "ui/team/ComparisonDialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <chrono>
#include <thread>

namespace {

// 100 characters long. The unitizing length adds this size to text_two's size, and the report's
// per-interview row shows 100 for "Um".
const QString text_one = QString(100, QChar('a'));
const QString text_two = QString("Outra entrevista, que só o primeiro projeto tem.");

// One coding to put on interview "Um": positions, category and spatiality names, and the optional
// fields, where a null pointer means the field is left empty.
struct Coding {
    qint64 start, end;
    const char* categoria;
    const char* espacialidade;
    const char* elementos = nullptr;
    const char* sujeito_relacao = nullptr;
    const char* periodo = nullptr;
    const char* observacoes = nullptr;
};

// A null pointer gives nullopt. Any other text is decoded as UTF-8, so accented values such as
// "mãe" are kept.
std::optional<QString> optional_text(const char* text) {
    return text ? std::optional<QString>(QString::fromUtf8(text)) : std::nullopt;
}

// Codes the first interview ("Um") in one transaction.
void code(DbSession& session, const QList<Coding>& codings) {
    // The builder works on whichever session it is given, so the same helper codes project A
    // through the manager and project B through its own connection.
    TestSupport::ProjectBuilder project(session);
    for (const Coding& c : codings)
        project.excerpt(TestSupport::Excerpt(c.categoria, c.espacialidade)
                            .in("Um")
                            .span(c.start, c.end)
                            .elements(optional_text(c.elementos))
                            .relation(optional_text(c.sujeito_relacao))
                            .period(optional_text(c.periodo))
                            .notes(optional_text(c.observacoes)));
    // All the excerpts are committed together, after the loop.
    project.commit();
}

// One row per evocation, as "start-end categoria/espacialidade coder", with names looked up by id.
// An evocation with no entry in evocation_coders shows "-", as A's own evocations do, for example
// "0-10 Medo/Rua -".
QStringList evocation_rows(DbSession& s) {
    QStringList rows;
    const auto cats = CategoriaRepository::names_by_id(s);
    const auto esps = EspacialidadeRepository::names_by_id(s);
    const auto coders = CoderRepository::evocation_coders(s);
    EvocacaoRepository::for_each(s, [&](const Evocacao& e) {
        rows << QStringLiteral("%1-%2 %3/%4 %5")
                    .arg(e.posicao_inicial)
                    .arg(e.posicao_final)
                    .arg(cats.value(e.categoria_id), esps.value(e.espacialidade_id),
                         coders.value(e.id, "-"));
    });
    return rows;
}

// The highest evocation id. through_the_window uses it for the evocation most recently inserted.
qint64 summary_last_id(DbSession& s) {
    Statement q = s.run("SELECT max(id) FROM evocacao");
    return q.next() ? q.int64(0) : 0;
}

// The optional fields and edit time of every evocation, in id order.
QStringList evocation_fields(DbSession& s) {
    QStringList rows;
    EvocacaoRepository::for_each(s, [&](const Evocacao& e) {
        // Fields are joined with '|' and an absent field shows as "-", for example "0|-|-|-|nota
        // de Bruno" for an evocation that has only notes.
        rows << QStringList({QString::number(e.posicao_inicial), e.elementos.value_or("-"),
                             e.sujeito_relacao.value_or("-"), e.periodo.value_or("-"),
                             e.observacoes_analiticas.value_or("-")})
                    .join('|');
    });
    return rows;
}

// Every evocation must have an edit time, because data_edicao is dereferenced without a check.
QList<Timestamp> edit_times(DbSession& s) {
    QList<Timestamp> times;
    EvocacaoRepository::for_each(s, [&](const Evocacao& e) { times << *e.data_edicao; });
    return times;
}

// The snapshot files in the project's backups folder that match the pattern, sorted by name.
QStringList snapshots_of(const QString& root) {
    return QDir(root + "/backups").entryList({"projeto-*.tavessa"}, QDir::Files, QDir::Name);
}

// A missing file reads as "<missing>" instead of empty bytes, so a comparison with expected
// content fails rather than matching an empty file.
QByteArray bytes_of(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The defaults, code -1 and empty output, are what a run that did not finish returns.
struct Run {
    int code = -1;
    QByteArray out;
    QString err;
};

// Runs the command-line binary whose path is compiled in as CORVELO_BINARY. DISPLAY and
// QT_QPA_PLATFORM are removed from its environment, so the child inherits neither from the running
// session. The wait is capped at 120 s.
Run corvelo(const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(CORVELO_BINARY), arguments);
    if (!process.waitForFinished(120000))
        return {};
    return {process.exitCode(), process.readAllStandardOutput(),
            QString::fromUtf8(process.readAllStandardError())};
}

// The first coder's project: two interviews (one with a file in entrevistas/), a subject.
struct Study {
    // The members are initialised in declaration order, so root is built from dir, and database
    // from root; the folder name contains a space.
    QTemporaryDir dir;
    QString root = dir.filePath("Corvelo Estudo");
    QString database = root + "/projeto.tavessa";
    // Builds project A on disk, with no evocations yet: the project row, the file in entrevistas/,
    // interviews "Um" and "Dois", and an unused category with a description.
    Study() {
        using TestSupport::Interview;
        TestSupport::ProjectBuilder(root)
            .file("entrevistas/um.txt", text_one.toUtf8())
            .project("Estudo", "Violência e lugar")
            .interview(Interview("Um", text_one).file("entrevistas/Um", "entrevistas/Um"))
            .interview(Interview("Dois", text_two).file("entrevistas/Dois", "entrevistas/Dois"))
            .category("Sem uso", "descrita");
    }
    // The tests code on this session right after construction, as project A.
    static DbSession& session() { return *DatabaseManager::get_instance().get_session(); }
};

} // namespace

class TestTeam : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::enter_test_mode(); }
    // Each test resets the seams, and cleanup closes the manager's database. Each Study removes
    // its own folder when it goes out of scope.
    void init() { TestSupport::reset_seams(); }
    void cleanup() { DatabaseManager::get_instance().close(); }

    // Copy, code apart, compare, merge, undo and redo: every step read back from the files.
    void copy_code_compare_merge() {
        Study study;
        code(Study::session(), {{0, 10, "Medo", "Rua"}});
        const QString copy_root = study.dir.filePath("Corvelo Estudo (Bruno)");
        // An empty own-coder name is refused with AppError. The folder listing further down shows
        // that the refused attempt left no folder.
        QVERIFY_THROWS_EXCEPTION(
            AppError, CoderCopy::create(Study::session(), copy_root, {"Bruno", "", false}));
        // Returns the copy's database path, and records "Ana" as A's coder and "Bruno" as the
        // copy's coder. The false option leaves out A's evocations, as the empty row list shows.
        const QString copy_db =
            CoderCopy::create(Study::session(), copy_root, {"Bruno", "Ana", false});
        QCOMPARE(CoderRepository::project_coder(Study::session()), std::optional<QString>("Ana"));
        QCOMPARE(bytes_of(copy_root + "/entrevistas/um.txt"), text_one.toUtf8());
        // Interview files are copied, while the folders for exports, graphs and backups are
        // created empty.
        for (const char* sub : {"exportacoes", "graficos", "backups"})
            QVERIFY(QDir(copy_root + "/" + sub).isEmpty());
        // Hidden entries are listed too, so any temporary folder left behind by the copy would
        // appear here.
        QCOMPARE(QDir(study.dir.path()).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList({"Corvelo Estudo", "Corvelo Estudo (Bruno)"}));
        auto b = DbSession::open(copy_db, DbAccess::ReadWrite);
        QCOMPARE(CoderRepository::project_coder(*b), std::optional<QString>("Bruno"));
        QCOMPARE(evocation_rows(*b), QStringList());
        QCOMPARE(EntrevistaRepository::list_by_title(*b).size(), 2);
        QCOMPARE(CategoriaRepository::find_nocase(*b, "Sem uso")->descricao,
                 std::optional<QString>("descrita"));
        QCOMPARE(ProjetoRepository::first(*b)->descricao,
                 std::optional<QString>("Violência e lugar"));

        // Apart from the shared 0-10 Medo/Rua, A adds 20-30 Lazer/Praça and 50-60 Medo/Casa, and B
        // adds 22-30 Lazer/Rua and 70-80 "medo"/Casa.
        code(Study::session(), {{20, 30, "Lazer", "Praça"}, {50, 60, "Medo", "Casa"}});
        code(*b, {{0, 10, "Medo", "Rua"}, {22, 30, "Lazer", "Rua"}, {70, 80, "medo", "Casa"}});
        // B has an interview A lacks.
        TestSupport::ProjectBuilder(*b).interview(
            TestSupport::Interview("Só de B", "texto só de B").file("b.txt", QString("b.txt")));

        // A is passed first and B second, which fixes which side "só A" and "só B" refer to.
        const auto r = CodingComparison::compare(Study::session(), *b);
        QCOMPARE(r.coders, QStringList({"Ana", "Bruno"}));
        QCOMPARE(r.interviews.size(), 2);
        QCOMPARE(r.unpaired_b, QStringList({"Só de B"}));
        // The pairs are 0-10 with 0-10 and 20-30 with 22-30, which overlap. 50-60 is left only in
        // A and 70-80 only in B.
        QCOMPARE(r.categoria.pairs, 2);
        QCOMPARE(r.categoria.only_a, 1);
        QCOMPARE(r.categoria.only_b, 1);
        // Categories agree on both pairs ("medo" is Medo); spatialities on one of two, with
        // B's margins all "Rua": p_e = .5 · 1, so κ = 0, and α = 1 − 3 · 2 / 6 = 0.
        QCOMPARE(*r.categoria.percent_agreement, 1.0);
        QCOMPARE(*r.categoria.cohen_kappa, 1.0);
        QCOMPARE(*r.espacialidade.percent_agreement, 0.5);
        QCOMPARE(*r.espacialidade.cohen_kappa, 0.0);
        QCOMPARE(*r.espacialidade.krippendorff_alpha, 0.0);
        QCOMPARE(r.espacialidade.confusion.at("Praça").at("Rua"), 1);
        // The unitizing figures are those of the two codings on the texts placed end to end.
        const int medo = 0, lazer = 1;
        // The same units given straight to UnitizingAlpha, over a length equal to both texts
        // placed end to end. The comparison's u_alpha, cu_alpha and per-code coverage must match
        // these figures exactly.
        const auto direct =
            UnitizingAlpha::compute({{{0, 10, medo}, {20, 30, lazer}, {50, 60, medo}},
                                     {{0, 10, medo}, {22, 30, lazer}, {70, 80, medo}}},
                                    text_one.size() + text_two.size());
        QCOMPARE(r.categoria.u_alpha, direct.u_alpha);
        QCOMPARE(r.categoria.cu_alpha, direct.cu_alpha);
        QCOMPARE(r.categoria.per_code.at("Lazer").coverage, direct.per_code.at(lazer).coverage);
        QStringList kinds;
        // Each disagreement is written as "position kind", in the order the comparison reports
        // them.
        for (const auto& d : r.disagreements)
            kinds << QStringLiteral("%1 %2").arg(d.position).arg(d.kind);
        QCOMPARE(kinds, QStringList({"20 espacialidade diferente, limites diferentes", "50 só A",
                                     "70 só B"}));

        // The disagreements as CSV and the report, read back.
        ComparisonReport::write_disagreements_csv(r, study.dir.filePath("divergencias.csv"));
        // Four lines: a header and one line for each of the three disagreements. Fields are
        // separated by ';', beginning with the interview, the position and the kind, followed by
        // the span.
        const QStringList csv = QString::fromUtf8(bytes_of(study.dir.filePath("divergencias.csv")))
                                    .split('\n', Qt::SkipEmptyParts);
        QCOMPARE(csv.size(), 4);
        QVERIFY(csv[1].startsWith("Um;20;espacialidade diferente, limites diferentes;20;30;"));
        ComparisonReport::write_report(r, study.dir.filePath("relatorio.html"));
        const QString html = QString::fromUtf8(bytes_of(study.dir.filePath("relatorio.html")));
        // The HTML report names its sources, prints the threshold with a decimal comma, and has a
        // per-interview table that lists "Um" with its length of 100.
        QVERIFY(html.contains("Krippendorff, Mathet, Bouvry e Widlöcher 2016"));
        QVERIFY(html.contains("Cohen 1960"));
        QVERIFY(html.contains("0,50")); // the threshold
        QVERIFY(html.contains("<h2>Por entrevista</h2>"));
        QVERIFY(html.contains("<td>Um</td><td>100</td>"));
        // The .odt extension gives an OpenDocument file, which is a zip archive and so starts with
        // "PK".
        ComparisonReport::write_report(r, study.dir.filePath("relatorio.odt"));
        QVERIFY(bytes_of(study.dir.filePath("relatorio.odt")).startsWith("PK"));

        // B's evocations into A: the one both made is there already; the others keep B's name
        // and their dates; one undo step takes them out, redo brings them back.
        const auto before = evocation_rows(Study::session());
        // 22-30 and 70-80 are added, 0-10 already matches, and "Só de B" has no interview in A to
        // pair with. The returned change is what the undo and redo below act on.
        const auto summary = EvocationMerge::merge(Study::session(), *b);
        QCOMPARE(summary.text(),
                 QString("2 evocações mescladas, 1 já existia, 1 entrevista sem par: Só de B."));
        QVERIFY(summary.change);
        QCOMPARE(summary.change->description(), QString("mesclagem de 2 evocações"));
        const auto merged = evocation_rows(Study::session());
        // The new rows keep Bruno as their coder, and B's "medo" is stored under A's existing
        // "Medo".
        QCOMPARE(merged, before + QStringList({"22-30 Lazer/Rua Bruno", "70-80 Medo/Casa Bruno"}));
        // The first merged evocation keeps the creation time of B's evocation 2, the 22-30 coding,
        // and does not get the time of the merge.
        QCOMPARE(summary.change->batch.first().data_criacao,
                 EvocacaoRepository::find(*b, 2)->data_criacao);
        // The merge left a snapshot of A in backups/.
        QVERIFY(!QDir(study.root + "/backups").entryList({"projeto-*.tavessa"}).isEmpty());
        // Merging again finds everything there.
        QCOMPARE(EvocationMerge::merge(Study::session(), *b).text(),
                 QString("0 evocações mescladas, 3 já existiam, 1 entrevista sem par: Só de B."));
        // The change from the first merge still applies after a second merge that added nothing:
        // undo removes both rows and redo puts them back.
        summary.change->undo(Study::session());
        QCOMPARE(evocation_rows(Study::session()), before);
        summary.change->redo(Study::session());
        QCOMPARE(evocation_rows(Study::session()), merged);
        // After the merge, A's own figures still count only Ana's evocations.
        QCOMPARE(CodingComparison::compare(Study::session(), *b).categoria.only_b, 1);
    }

    // A merge that cannot finish (the other project damaged, this one locked by another
    // window or not writable) leaves this project byte for byte as it was, and says why.
    void failed_merge_changes_nothing_data() {
        QTest::addColumn<QString>("failure");
        QTest::newRow("other project damaged") << "damaged";
        QTest::newRow("this project locked") << "locked";
        QTest::newRow("this project read-only") << "read-only";
    }
    // Each row breaks one side before merging. The check is that A's file is unchanged byte for
    // byte and that the error carries a message.
    void failed_merge_changes_nothing() {
        QFETCH(QString, failure);
        Study study;
        code(Study::session(), {{0, 10, "Medo", "Rua"}});
        QTemporaryDir other;
        // B starts as a copy of A and gets 30-40 Lazer/Praça, so a merge that worked would have
        // something to write.
        QVERIFY(QFile::copy(study.database, other.filePath("projeto.tavessa")));
        {
            auto b = DbSession::open(other.filePath("projeto.tavessa"), DbAccess::ReadWrite);
            code(*b, {{30, 40, "Lazer", "Praça"}});
        }
        if (failure == "damaged") {
            QFile f(other.filePath("projeto.tavessa"));
            QVERIFY(f.open(QIODevice::ReadWrite));
            // Everything after the first 4096 bytes is overwritten with 0xff bytes.
            const qint64 size = f.size();
            f.seek(4096); // every page after the schema's
            f.write(QByteArray(size - 4096, '\xff'));
        }
        std::shared_ptr<DbSession> holder;
        if (failure == "locked") {
            // A second connection runs an update inside an open transaction and holds A's write
            // lock until the rollback below.
            holder = DbSession::open(study.database, DbAccess::ReadWrite);
            holder->run("UPDATE projeto SET nome = nome"); // holds the write lock
        }
        if (failure == "read-only")
            DatabaseManager::get_instance().initialize_db(study.database, DbAccess::ReadOnly);
        const QByteArray before = bytes_of(study.database);
        try {
            // Opening the damaged file can itself throw, so both the open and the merge are inside
            // the try block.
            auto source = DatabaseManager::open_for_reading(other.filePath("projeto.tavessa"));
            EvocationMerge::merge(Study::session(), *source);
            QFAIL("the merge should fail");
        } catch (const AppError& e) {
            QVERIFY(!e.message().isEmpty());
        }
        // The lock is released before A's bytes are read back; the rollback undoes the update,
        // which did not change any value.
        if (holder)
            holder->rollback();
        QCOMPARE(bytes_of(study.database), before);
        // A still has only its own evocation, with no coder name.
        QCOMPARE(evocation_rows(Study::session()), QStringList({"0-10 Medo/Rua -"}));
    }

    // The whole study through the window: copy for the second coder, both code, compare (a
    // double click shows the disagreement), merge and undo the merge as one step.
    void through_the_window() {
        // The manager's session is closed so that the window opens the project itself, through the
        // file name queued for its file dialog.
        Study study;
        DatabaseManager::get_instance().close();
        MainWindow window;
        window.show();
        FileDialog::queue_file_names({study.database});
        window.open_project_dialog();
        QVERIFY(window.active_project);
        QVERIFY(window.copy_for_coder_action->isEnabled());

        const QString copy_root = study.dir.filePath("Segundo");
        // The copy dialog is modal, so it is filled from the timer running inside its event loop.
        // The first click, with nothing filled in, shows "Campos obrigatórios" and leaves the
        // dialog open.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<CoderCopyDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            // The own-coder field is editable because A has no coder name recorded yet.
            QVERIFY(!dialog->own_coder_input->isReadOnly()); // no name kept yet: asked for
            dialog->create_btn->click(); // nothing filled in: says so, stays open
            QCOMPARE(TestSupport::last_box_title(), QString("Campos obrigatórios"));
            dialog->coder_input->setText("Bruno");
            dialog->own_coder_input->setText("Ana");
            dialog->folder_input->setText(copy_root);
            dialog->create_btn->click();
        });
        window.copy_for_coder_action->trigger();
        QCOMPARE(TestSupport::last_box_title(), QString("Sucesso"));
        QVERIFY(QFile::exists(copy_root + "/projeto.tavessa"));

        // A codes 0-10 and 20-30. B codes 0-10 with a note, 21-30, which overlaps A's 20-30 by 9
        // of 10, and 60-70, which only B has.
        code(Study::session(), {{0, 10, "Medo", "Rua"}, {20, 30, "Lazer", "Praça"}});
        {
            auto b = DbSession::open(copy_root + "/projeto.tavessa", DbAccess::ReadWrite);
            code(*b, {{0, 10, "Medo", "Rua", nullptr, nullptr, nullptr, "nota de Bruno"},
                      {21, 30, "Lazer", "Praça"},
                      {60, 70, "Medo", "Casa"}});
        }
        // Row 1 is "Um", and its evocations now carry Ana's name, which was recorded by the copy.
        window.interview_list->setCurrentRow(1); // "Um"
        QCOMPARE(window.evocation_list->count(), 2);
        QCOMPARE(window.evocation_list->item(0)->toolTip(), QString("Codificador: Ana"));

        FileDialog::queue_file_names({copy_root + "/projeto.tavessa"});
        // The comparison opens as a dialog that is not modal and is kept in
        // window.comparison_dialog, so its widgets can be read after the trigger returns.
        window.compare_action->trigger();
        ComparisonDialog* comparison = window.comparison_dialog;
        QVERIFY(comparison && comparison->isVisible());
        QVERIFY(comparison->header_label->text().contains("A (Ana) com B (Bruno)"));
        // Row 5 of the summary is the category's percent agreement, printed with three decimals
        // and a comma.
        QCOMPARE(comparison->summary_table->item(5, 1)->text(), QString("1,000")); // percent, cat.
        // One interview's figures: "Dois" has no evocations, so nothing to compare.
        QCOMPARE(comparison->interview_combo->count(), 3);
        comparison->interview_combo->setCurrentIndex(1);
        QCOMPARE(comparison->interview_combo->currentText(), QString("Dois"));
        QCOMPARE(comparison->summary_table->item(0, 1)->text(), QString("— (indefinido)"));
        comparison->interview_combo->setCurrentIndex(0);
        QCOMPARE(comparison->disagreements_table->rowCount(), 2);
        QCOMPARE(comparison->disagreements_table->item(0, 2)->text(),
                 QString("limites diferentes"));
        QCOMPARE(comparison->disagreements_table->item(1, 2)->text(), QString("só B"));
        // Double-clicking the "só B" row selects its span, 60 to 70, in the main window's text
        // reader.
        emit comparison->disagreements_table->cellDoubleClicked(1, 0);
        QCOMPARE(window.text_reader->textCursor().selectionStart(), 60);
        QCOMPARE(window.text_reader->textCursor().selectionEnd(), 70);
        // With a threshold of 0.95, the 9/10 overlap of 20-30 and 21-30 no longer pairs them. They
        // become two one-sided units, so with 60-70 there are three disagreements.
        comparison->threshold_spin->setValue(0.95);
        comparison->recompute_btn->click();
        QCOMPARE(window.comparison_dialog->disagreements_table->rowCount(), 3); // 9/10 < .95

        // The merge asks for the other file and then for confirmation, and both answers are queued
        // before the trigger.
        FileDialog::queue_file_names({copy_root + "/projeto.tavessa"});
        MessageBox::queue_answer(QMessageBox::Yes);
        window.merge_action->trigger();
        QCOMPARE(TestSupport::last_box_title(), QString("Mesclagem Concluída"));
        // 21-30 and 60-70 are added, and 0-10 already exists and is completed with Bruno's note.
        // The undo text counts all three as one change.
        QCOMPARE(TestSupport::last_box_text(),
                 QString("2 evocações mescladas, 1 já existia (1 completada)."));
        QCOMPARE(window.evocation_list->count(), 4);
        QCOMPARE(window.undo_action->text(), QString("Desfazer mesclagem de 3 evocações"));
        QCOMPARE(evocation_rows(Study::session()).size(), 4);
        QCOMPARE(evocation_fields(Study::session()).first(), QString("0|-|-|-|nota de Bruno"));
        // One step undoes the completion with the rest.
        window.undo_action->trigger();
        QCOMPARE(evocation_rows(Study::session()),
                 QStringList({"0-10 Medo/Rua -", "20-30 Lazer/Praça -"}));
        QCOMPARE(evocation_fields(Study::session()).first(), QString("0|-|-|-|-"));
        QCOMPARE(window.evocation_list->count(), 2);
        window.redo_action->trigger();
        QCOMPARE(evocation_rows(Study::session()).size(), 4);
        QCOMPARE(evocation_fields(Study::session()).first(), QString("0|-|-|-|nota de Bruno"));
        // A merged evocation names its coder in the coding dialog; deleted and brought back by
        // undo, it is still Bruno's.
        const qint64 merged_id = summary_last_id(Study::session());
        {
            CodingDialog edit(1, "x", 60, 70,
                              EvocacaoRepository::find(Study::session(), merged_id));
            QVERIFY(edit.coder_label);
            QCOMPARE(edit.coder_label->text(), QString("Codificador: Bruno"));
        }
        MessageBox::queue_answer(QMessageBox::Yes);
        // Deleting it and undoing the deletion brings it back still credited to Bruno.
        window.delete_evocation(merged_id);
        QCOMPARE(evocation_rows(Study::session()).size(), 3);
        window.undo_action->trigger();
        QCOMPARE(evocation_rows(Study::session()).last(), QString("60-70 Medo/Casa Bruno"));
        // Closing the project also closes the comparison, and the window's pointer to it is
        // cleared.
        window.close_project();
        QVERIFY(!window.comparison_dialog);
    }

    // The command line: copy-for-coder, agreement (text and JSON), merge; rows read back.
    void command_line() {
        Study study;
        code(Study::session(), {{0, 10, "Medo", "Rua"}, {20, 30, "Lazer", "Praça"}});
        // The manager's session is closed so the command-line processes open the project
        // themselves.
        DatabaseManager::get_instance().close();
        const QString copy = study.dir.filePath("copia");
        // Without --own-coder, and with no coder recorded for A, the command exits with code 1 and
        // names the missing option.
        Run run = corvelo({"copy-for-coder", study.root, copy, "--coder", "Bruno"});
        QCOMPARE(run.code, 1);
        QVERIFY2(run.err.contains("--own-coder"), qPrintable(run.err));
        // --with-evocations copies A's evocations into B, credited to Ana.
        run = corvelo({"copy-for-coder", study.root, copy, "--coder", "Bruno", "--own-coder", "Ana",
                       "--with-evocations"});
        QVERIFY2(run.code == 0, qPrintable(run.err));
        {
            auto b = DbSession::open(copy + "/projeto.tavessa", DbAccess::ReadWrite);
            QCOMPARE(evocation_rows(*b),
                     QStringList({"0-10 Medo/Rua Ana", "20-30 Lazer/Praça Ana"}));
            // B then adds its own 0-10 Medo/Rua and 20-30 Lazer/Rua, so it holds four evocations.
            code(*b, {{0, 10, "Medo", "Rua"}, {20, 30, "Lazer", "Rua"}});
        }
        // A folder that already holds a project makes the command exit with code 3.
        run = corvelo({"copy-for-coder", study.root, copy, "--coder", "Carla"});
        QCOMPARE(run.code, 3); // the folder is taken
        QVERIFY2(run.err.contains("não está vazia"), qPrintable(run.err));

        // The JSON holds the default threshold, the coders and the overall and per-interview
        // figures. In spatiality, 20-30 Praça against Rua gives 1 of 2 pairs agreeing and one
        // confusion cell.
        run = corvelo({"agreement", study.root, copy, "--json"});
        QVERIFY2(run.code == 0, qPrintable(run.err));
        const QJsonObject json = QJsonDocument::fromJson(run.out).object();
        QCOMPARE(json["threshold"].toDouble(), 0.5);
        QCOMPARE(json["coders"].toArray(), QJsonArray({"Ana", "Bruno"}));
        const QJsonObject esp = json["overall"].toObject()["espacialidade"].toObject();
        QCOMPARE(esp["pairs"].toInt(), 2);
        QCOMPARE(esp["percent_agreement"].toDouble(), 0.5);
        QCOMPARE(esp["confusion"].toObject()["Praça"].toObject()["Rua"].toInt(), 1);
        QVERIFY(json["overall"].toObject()["categoria"].toObject()["cohen_kappa"].isDouble());
        QCOMPARE(json["interviews"].toArray().size(), 2);
        // An interview nobody coded: no variation, null rather than a number.
        const QJsonObject dois = json["interviews"].toArray()[0].toObject();
        QCOMPARE(dois["title"].toString(), QString("Dois"));
        QVERIFY(dois["categoria"].toObject()["u_alpha"].isNull());
        QVERIFY(dois["categoria"].toObject()["cohen_kappa"].isNull());
        // A threshold of 2 is refused with code 1.
        run = corvelo({"agreement", study.root, copy, "--threshold", "2"});
        QCOMPARE(run.code, 1);
        run = corvelo({"agreement", study.root, copy});
        QCOMPARE(run.code, 0);
        QVERIFY(QString::fromUtf8(run.out).contains("Codificadores: A (Ana) e B (Bruno)"));

        // Of B's four evocations, only 20-30 Lazer/Rua is new; the other three are already in A.
        // The new row is credited to Bruno.
        run = corvelo({"merge", study.root, copy});
        QVERIFY2(run.code == 0, qPrintable(run.err));
        QCOMPARE(QString::fromUtf8(run.out).trimmed(),
                 QString("1 evocação mesclada, 3 já existiam."));
        auto a = DbSession::open(study.database, DbAccess::ReadOnly);
        QCOMPARE(evocation_rows(*a),
                 QStringList({"0-10 Medo/Rua -", "20-30 Lazer/Praça -", "20-30 Lazer/Rua Bruno"}));
        // A source folder that does not exist makes the command exit with code 2.
        QCOMPARE(corvelo({"merge", study.root, study.dir.filePath("nada")}).code, 2);
    }

    // Both coders on the same span with the same two codes made one coding: the merge
    // completes this project's evocation from the other's instead of adding a second one.
    void merge_completes_agreed_codings() {
        // A codes four spans. Some of them have optional fields, and 40-50 is identical to what B
        // will code.
        Study study;
        code(Study::session(), {{0, 10, "Medo", "Rua"},
                                {20, 30, "Lazer", "Praça", "rua", "mãe", "2010", "nota de Ana"},
                                {40, 50, "Medo", "Casa", "portão", nullptr, nullptr, "igual"},
                                {60, 70, "Medo", "Rua"}});
        // Edit times are taken before the merge, to tell completed rows from untouched ones.
        const QList<Timestamp> edited_before = edit_times(Study::session());
        DatabaseManager::get_instance().close();
        const QString copy = study.dir.filePath("copia");
        Run run =
            corvelo({"copy-for-coder", study.root, copy, "--coder", "Bruno", "--own-coder", "Ana"});
        QVERIFY2(run.code == 0, qPrintable(run.err));
        {
            auto b = DbSession::open(copy + "/projeto.tavessa", DbAccess::ReadWrite);
            // B codes the same four spans, with extra or different fields, plus 80-90, which is
            // new.
            code(*b, {{0, 10, "Medo", "Rua", "rua, casa", nullptr, nullptr, "nota de Bruno"},
                      {20, 30, "Lazer", "Praça", "Rua, praça", "pai", "2010", "outra nota"},
                      {40, 50, "Medo", "Casa", "portão", nullptr, nullptr, "igual"},
                      {60, 70, "medo", "rua"},
                      {80, 90, "Lazer", "Rua", nullptr, nullptr, "1990"}});
            // B's 60-70 evocation is linked to a subject that only B has, and after the merge A's
            // row is linked to it.
            b->commit_work([](DbSession& s) {
                Sujeito rosa;
                rosa.codigo_pseudonimo = "Dona Rosa";
                s.run("UPDATE evocacao SET sujeito_id = ? WHERE posicao_inicial = 60",
                      {SujeitoRepository::insert(s, rosa)});
            });
        }
        // A field that both sides filled differently keeps A's value and is listed with Bruno's
        // value. Here the only such field is the relation, "mãe" against "pai".
        const QString differences = "\n\nValores diferentes, mantidos como estão neste projeto:\n"
                                    "Um, 20–30, Sujeito da Relação: \"mãe\" (Bruno: \"pai\")";
        run = corvelo({"merge", study.root, copy});
        QVERIFY2(run.code == 0, qPrintable(run.err));
        // 80-90 is added. Four spans already exist, and three of them are completed: 0-10 gains
        // elements and a note, 20-30 gains elements and the second note, and 60-70 gains its
        // subject. 40-50 is identical and is left alone.
        QCOMPARE(QString::fromUtf8(run.out).trimmed(),
                 "1 evocação mesclada, 4 já existiam (3 completadas)." + differences);
        // Elements are combined without repeating an item that differs only in case: "rua" and
        // "Rua, praça" give "rua, praça". The other coder's note is added under A's note, labelled
        // with Bruno's name.
        const QStringList merged = {"0|rua, casa|-|-|nota de Bruno",
                                    "20|rua, praça|mãe|2010|nota de Ana\n\nBruno: outra nota",
                                    "40|portão|-|-|igual", "60|-|-|-|-", "80|-|-|1990|-"};
        {
            auto a = DbSession::open(study.database, DbAccess::ReadOnly);
            QCOMPARE(evocation_fields(*a), merged);
            QCOMPARE(evocation_rows(*a).last(), QString("80-90 Lazer/Rua Bruno"));
            // A completed row was edited now; the others keep their times.
            const QList<Timestamp> edited = edit_times(*a);
            // Completed rows get a new edit time, while the identical 40-50 keeps its old one.
            QVERIFY(edited[0] != edited_before[0] && edited[1] != edited_before[1]);
            QCOMPARE(edited[2], edited_before[2]);
            QVERIFY(edited[3] != edited_before[3]);
            Statement subject = a->run("SELECT s.codigo_pseudonimo FROM evocacao e JOIN sujeito s "
                                       "ON s.id = e.sujeito_id WHERE e.posicao_inicial = 60");
            QVERIFY(subject.next());
            QCOMPARE(subject.text(0), QString("Dona Rosa"));
        }
        // Once more: nothing new, nothing joined twice.
        run = corvelo({"merge", study.root, copy});
        QVERIFY2(run.code == 0, qPrintable(run.err));
        QCOMPARE(QString::fromUtf8(run.out).trimmed(),
                 "0 evocações mescladas, 5 já existiam." + differences);
        auto a = DbSession::open(study.database, DbAccess::ReadOnly);
        QCOMPARE(evocation_fields(*a), merged);
    }

    // The other coder coded one span twice with the same codes: the second coding completes
    // the first one merged, also when other codings were merged between them.
    void merge_joins_the_other_coders_twin_codings() {
        Study study;
        code(Study::session(), {{0, 10, "Medo", "Rua"}});
        DatabaseManager::get_instance().close();
        const QString copy = study.dir.filePath("copia");
        Run run =
            corvelo({"copy-for-coder", study.root, copy, "--coder", "Bruno", "--own-coder", "Ana"});
        QVERIFY2(run.code == 0, qPrintable(run.err));
        {
            auto b = DbSession::open(copy + "/projeto.tavessa", DbAccess::ReadWrite);
            // B codes 40-50 twice with the same codes, in different case. The second coding brings
            // "Ponte, rio", a period and a note, and 0-10 comes with a relation.
            code(*b, {{40, 50, "Lazer", "Praça", "rio"},
                      {60, 70, "Medo", "Casa"},
                      {40, 50, "lazer", "praça", "Ponte, rio", nullptr, "2001", "nota"},
                      {0, 10, "Medo", "Rua", nullptr, "mãe"}});
        }
        run = corvelo({"merge", study.root, copy});
        QVERIFY2(run.code == 0, qPrintable(run.err));
        // 40-50 and 60-70 are added. The second 40-50 and the 0-10 both count as already there,
        // and both complete a row: the merged 40-50 and A's 0-10.
        QCOMPARE(QString::fromUtf8(run.out).trimmed(),
                 QString("2 evocações mescladas, 2 já existiam (2 completadas)."));
        auto a = DbSession::open(study.database, DbAccess::ReadOnly);
        QCOMPARE(evocation_fields(*a),
                 QStringList({"0|-|mãe|-|-", "40|rio, Ponte|-|2001|nota", "60|-|-|-|-"}));
        QCOMPARE(evocation_rows(*a), QStringList({"0-10 Medo/Rua -", "40-50 Lazer/Praça Bruno",
                                                  "60-70 Medo/Casa Bruno"}));
    }

    // Two merges of one source started together: the second finds everything there.
    void two_merges_at_once_merge_once() {
        Study study;
        code(Study::session(), {{0, 10, "Medo", "Rua"}});
        DatabaseManager::get_instance().close();
        QTemporaryDir other;
        const QString source = other.filePath("projeto.tavessa");
        QVERIFY(QFile::copy(study.database, source));
        {
            auto b = DbSession::open(source, DbAccess::ReadWrite);
            code(*b, {{20, 30, "Lazer", "Praça"}, {40, 50, "Medo", "Casa"}});
        }
        // Each merge, once it has read both projects, waits a while for the other to have
        // read too: when both read before either writes, both insert.
        std::atomic<int> read = 0;
        // Each merge waits after reading, up to 50 × 20 ms, for the other merge to finish reading
        // too. This makes both read before either writes.
        EvocationMerge::seams().after_reading = [&read] {
            ++read;
            for (int i = 0; i < 50 && read < 2; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
        };
        // The seam is cleared when the test ends, even on failure, so later tests merge without
        // the wait.
        const auto no_seam = qScopeGuard([] { EvocationMerge::seams() = {}; });
        QStringList texts(2);
        // Each thread opens its own sessions. An AppError is kept as text, so a failing merge
        // shows in the comparison below instead of escaping the thread.
        const auto merge_into = [&](int at) {
            try {
                auto target = DbSession::open(study.database, DbAccess::ReadWrite);
                auto from = DatabaseManager::open_for_reading(source);
                texts[at] = EvocationMerge::merge(*target, *from).text();
            } catch (const AppError& e) {
                texts[at] = e.message();
            }
        };
        std::thread first(merge_into, 0), second(merge_into, 1);
        first.join();
        second.join();
        // Sorting makes the check independent of which thread finished first.
        texts.sort();
        QCOMPARE(texts, QStringList({"0 evocações mescladas, 3 já existiam.",
                                     "2 evocações mescladas, 1 já existia."}));
        auto a = DbSession::open(study.database, DbAccess::ReadOnly);
        QCOMPARE(evocation_rows(*a).size(), 3);
    }

    // The same through two processes of the command line started together.
    void two_merge_commands_at_once_merge_once() {
        Study study;
        // A has one coding, which B inherits through the file copy.
        code(Study::session(), {{0, 1, "Medo", "Rua"}});
        DatabaseManager::get_instance().close();
        QTemporaryDir other;
        const QString source = other.filePath("projeto.tavessa");
        QVERIFY(QFile::copy(study.database, source));
        QList<Coding> many;
        // 99 start positions × 30 lengths × 2 categories give 5940 codings. With the copied one, B
        // has 5941, which makes the merges long enough for the two processes to overlap.
        for (int i = 1; i < 100; ++i)
            for (int j = 0; j < 30; ++j)
                for (const char* categoria : {"Medo", "Lazer"})
                    many.append({i, i + 1 + j, categoria, "Rua"});
        {
            auto b = DbSession::open(source, DbAccess::ReadWrite);
            code(*b, many);
        }
        QProcess one, two;
        // Both processes are started before either is waited on, so they run at the same time.
        for (QProcess* p : {&one, &two})
            p->start(QStringLiteral(CORVELO_BINARY), {"merge", study.root, other.path()});
        QStringList outputs;
        for (QProcess* p : {&one, &two}) {
            QVERIFY(p->waitForFinished(120000));
            QVERIFY2(p->exitCode() == 0, p->readAllStandardError().constData());
            outputs << QString::fromUtf8(p->readAllStandardOutput()).trimmed();
        }
        outputs.sort();
        // One process adds the 5940 and finds the one already there; the other then finds all
        // 5941.
        QCOMPARE(outputs, QStringList({"0 evocações mescladas, 5941 já existiam.",
                                       "5940 evocações mescladas, 1 já existia."}));
        auto a = DbSession::open(study.database, DbAccess::ReadOnly);
        QCOMPARE(evocation_rows(*a).size(), 5941);
    }

    // Interviews that pair under other keys, coded alternately in the other project: each
    // evocation is matched within its own interview's pair, the same span in another
    // interview being another coding; undo and redo take and give back all of them.
    void merge_pairs_each_interview_apart() {
        Study study;
        code(Study::session(), {{0, 10, "Medo", "Rua"}});
        DatabaseManager::get_instance().close();
        QTemporaryDir other;
        const QString source = other.filePath("projeto.tavessa");
        QVERIFY(QFile::copy(study.database, source));
        {
            auto b = DbSession::open(source, DbAccess::ReadWrite);
            // B drops its evocations and its "Um". "Um" is added again below, after "Dois", so it
            // gets a later key than in A.
            b->commit_work([](DbSession& s) {
                // "Um" comes back under a later key than "Dois"; "Três" has no pair.
                s.run("DELETE FROM evocacao");
                s.run("DELETE FROM entrevista WHERE titulo = 'Um'");
            });
            using TestSupport::Excerpt;
            // B's codings alternate between interviews: Dois 0-10 twice, Um 0-10 and 20-30, Dois
            // 20-30, and one span in "Três", which A lacks.
            TestSupport::ProjectBuilder(*b)
                .interview(TestSupport::Interview("Um", text_one).file("Um", "Um"))
                .interview(TestSupport::Interview("Três", "Só de B.").file("Três", "Três"))
                .excerpts({Excerpt("Medo", "Rua").in("Dois").span(0, 10),
                           Excerpt("Medo", "Rua").in("Um").span(0, 10),
                           Excerpt("Lazer", "Rua").in("Dois").span(20, 30),
                           Excerpt("Lazer", "Rua").in("Um").span(20, 30),
                           Excerpt("Medo", "Rua").in("Dois").span(0, 10),
                           Excerpt("Medo", "Rua").in("Três").span(0, 2)});
        }
        // A is reopened in the manager after B has been built.
        DatabaseManager::get_instance().initialize_db(study.database);
        // Lists evocations as "title start-end category", sorted, so the comparison does not
        // depend on ids or insertion order.
        const auto by_interview = [](DbSession& s) {
            QHash<qint64, QString> titles;
            EntrevistaRepository::for_each_text(
                s,
                [&](qint64 id, const QString& title, const QString&) { titles.insert(id, title); });
            const auto cats = CategoriaRepository::names_by_id(s);
            QStringList rows;
            EvocacaoRepository::for_each(s, [&](const Evocacao& e) {
                rows << QStringLiteral("%1 %2-%3 %4")
                            .arg(titles.value(e.entrevista_id))
                            .arg(e.posicao_inicial)
                            .arg(e.posicao_final)
                            .arg(cats.value(e.categoria_id));
            });
            rows.sort();
            return rows;
        };
        const QStringList before = by_interview(Study::session());
        auto from = DatabaseManager::open_for_reading(source);
        const auto summary = EvocationMerge::merge(Study::session(), *from);
        // Dois 0-10, Dois 20-30 and Um 20-30 are added. Um 0-10 and B's second Dois 0-10 count as
        // existing, and Três is reported as having no pair.
        QCOMPARE(summary.text(),
                 QString("3 evocações mescladas, 2 já existiam, 1 entrevista sem par: Três."));
        const QStringList merged = by_interview(Study::session());
        QCOMPARE(merged, QStringList({"Dois 0-10 Medo", "Dois 20-30 Lazer", "Um 0-10 Medo",
                                      "Um 20-30 Lazer"}));
        QVERIFY(summary.change);
        // The single change undoes all three insertions and redoes them together.
        summary.change->undo(Study::session());
        QCOMPARE(by_interview(Study::session()), before);
        summary.change->redo(Study::session());
        QCOMPARE(by_interview(Study::session()), merged);
    }

    // An evocation of the other project whose category is not in it (a file edited by hand)
    // is counted, not merged under a nameless category.
    void merge_counts_evocations_without_codes() {
        Study study;
        code(Study::session(), {{0, 10, "Medo", "Rua"}});
        DatabaseManager::get_instance().close();
        QTemporaryDir other;
        const QString source = other.filePath("projeto.tavessa");
        QVERIFY(QFile::copy(study.database, source));
        {
            auto b = DbSession::open(source, DbAccess::ReadWrite);
            code(*b, {{20, 30, "Lazer", "Praça"}});
            // With foreign keys off, B can hold an evocation whose category id has no row in its
            // category table.
            b->run_standalone("PRAGMA foreign_keys=OFF");
            b->commit_work([](DbSession& s) {
                // The copied row keeps an interview and a spatiality that exist and points at
                // category 999, which B has no row for.
                s.run("INSERT INTO evocacao (entrevista_id, categoria_id, espacialidade_id, "
                      "trecho_literal, posicao_inicial, posicao_final) "
                      "SELECT entrevista_id, 999, espacialidade_id, 'x', 40, 50 FROM evocacao "
                      "LIMIT 1");
            });
        }
        const Run run = corvelo({"merge", study.root, other.path()});
        QVERIFY2(run.code == 0, qPrintable(run.err));
        // The orphan is counted separately and not merged, while 20-30 is merged normally.
        QCOMPARE(QString::fromUtf8(run.out).trimmed(),
                 QString("1 evocação mesclada, 1 já existia, 1 sem categoria ou espacialidade no "
                         "outro projeto (não mesclada)."));
        auto a = DbSession::open(study.database, DbAccess::ReadOnly);
        QCOMPARE(evocation_rows(*a), QStringList({"0-10 Medo/Rua -", "20-30 Lazer/Praça -"}));
        // No category with an empty name was created in A for the orphan.
        QCOMPARE(CategoriaRepository::names_by_id(*a).values().contains(QString()), false);
    }

    // The other project is coded while the merge reads it: the merge takes it as it was when
    // the reading began, never an evocation without the category created with it.
    void merge_reads_the_source_as_one_state() {
        Study study;
        code(Study::session(), {{0, 10, "Medo", "Rua"}});
        QTemporaryDir other;
        const QString source = other.filePath("projeto.tavessa");
        QVERIFY(QFile::copy(study.database, source));
        std::thread coder;
        std::atomic<bool> coded = false;
        // Between the merge's reads of B, another thread codes B with a new category "Nova" and is
        // given up to 1 s to finish.
        EvocationMerge::seams().between_source_reads = [&] {
            coder = std::thread([&] {
                auto b = DbSession::open(source, DbAccess::ReadWrite);
                code(*b, {{20, 30, "Nova", "Praça"}});
                coded = true;
            });
            for (int i = 0; i < 50 && !coded; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
        };
        const auto no_seam = qScopeGuard([] { EvocationMerge::seams() = {}; });
        auto from = DatabaseManager::open_for_reading(source);
        // The merge still sees B as it was when reading began: nothing new, and no evocation whose
        // category is missing.
        const auto summary = EvocationMerge::merge(Study::session(), *from);
        // The coding thread is joined before its result is checked.
        coder.join();
        QVERIFY(coded); // the other coder's work is kept too
        QCOMPARE(summary.text(), QString("0 evocações mescladas, 1 já existia."));
        QCOMPARE(evocation_rows(Study::session()), QStringList({"0-10 Medo/Rua -"}));
        // A has neither the new category nor a category without a name.
        QVERIFY(!CategoriaRepository::find_nocase(Study::session(), "Nova"));
        QVERIFY(!CategoriaRepository::names_by_id(Study::session()).values().contains(QString()));
    }

    // Repeated merges of one source take a copy only of a state that has none, so the copies
    // of the earlier states stay.
    void repeated_merges_keep_earlier_snapshots() {
        Study study;
        // Each round adds one evocation and snapshots the changed state, giving snapshots with 1
        // to 4 evocations.
        for (int i = 0; i < 4; ++i) {
            code(Study::session(), {{i * 10, i * 10 + 5, "Medo", "Rua"}});
            QVERIFY(BackupService::snapshot_if_changed(Study::session()));
        }
        const QStringList earlier = snapshots_of(study.root);
        QCOMPARE(earlier.size(), 4);
        // A fifth evocation is added after the last snapshot, so the first merge finds a state
        // that has no copy yet.
        code(Study::session(), {{50, 55, "Medo", "Rua"}});
        DatabaseManager::get_instance().close();
        QTemporaryDir other;
        QVERIFY(QFile::copy(study.database, other.filePath("projeto.tavessa")));
        {
            auto b = DbSession::open(other.filePath("projeto.tavessa"), DbAccess::ReadWrite);
            code(*b, {{70, 75, "Lazer", "Praça"}, {80, 85, "Lazer", "Praça"}});
        }
        // Twelve merges from B, which holds A's five evocations plus two of its own.
        for (int i = 0; i < 12; ++i) {
            const Run run = corvelo({"merge", study.root, other.path()});
            QVERIFY2(run.code == 0, qPrintable(run.err));
        }
        // The earlier four, the state before the first merge and the one after it.
        const QStringList kept = snapshots_of(study.root);
        for (const QString& name : earlier)
            QVERIFY2(kept.contains(name), qPrintable(name));
        QList<qint64> evocations;
        for (const auto& snapshot : BackupService::list(study.root))
            evocations << snapshot.evocations;
        // Newest first: 7 after the first merge, 5 before it, then the four earlier snapshots. The
        // later merges found a state that already had a copy and added none.
        QCOMPARE(evocations, QList<qint64>({7, 5, 4, 3, 2, 1}));
    }
};

QTEST_MAIN(TestTeam)
#include "tst_team.moc"
