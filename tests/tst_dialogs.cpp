// Every dialog run the way the window runs it: its menu action, button or slot, the dialog found
// while it is shown, its fields filled, its real buttons clicked with the mouse, and the effect
// read back from the window, the database or the files written. Then what the window shows after
// the commands that change the evocations.
#include "backup/BackupService.h"
#include "common/ProjectFolder.h"
#include "database/CoderRepository.h"
#include "database/DatabaseManager.h"
#include "database/EntrevistaRepository.h"
#include "database/EvocacaoRepository.h"
#include "database/NameRepository.h"
#include "database/ProjetoRepository.h"
#include "database/Statement.h"
#include "database/SujeitoRepository.h"
#include "interviews/InterviewService.h"
#include "models/EvocationFilter.h"
#include "support/ModalDialog.h"
#include "support/ProjectBuilder.h"
#include "support/TestSupport.h"
#include "team/CoderCopy.h"
#include "theme/Themes.h"
#include "ui/codebook_dialog/CodebookDialog.h"
#include "ui/codebook_dialog/CodebookPage.h"
#include "ui/coding_dialog/CodingDialog.h"
#include "ui/common/FileDialog.h"
#include "ui/common/MessageBox.h"
#include "ui/components/AutocompleteLineEdit.h"
#include "ui/exchange/QdpxImportDialog.h"
#include "ui/interviews_dialog/InterviewsDialog.h"
#include "ui/main_window/AboutDialog.h"
#include "ui/main_window/GephiExportDialog.h"
#include "ui/main_window/MainWindow.h"
#include "ui/main_window/RestoreBackupDialog.h"
#include "ui/project_dialog/NewProjectDialog.h"
#include "ui/recorte/CrosstabDialog.h"
#include "ui/recorte/FilterDialog.h"
#include "ui/search_dialog/ProjectSearchDialog.h"
#include "ui/subject_dialog/SubjectEditDialog.h"
#include "ui/subject_dialog/SubjectManagerDialog.h"
#include "ui/team/CoderCopyDialog.h"
#include "ui/team/ComparisonDialog.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStyleOption>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>

using TestSupport::click;
using TestSupport::run_with_dialog;

namespace {

// Excerpts are cut from this text by character offset: "Moro" is [0, 4), "praça" is [14, 19) and
// "rua escura" is [46, 56). The ç counts as one character, so QString indexes and text cursor
// positions agree.
const QString text_one = QStringLiteral(
    "Moro perto da praça do bairro e tenho medo da rua escura à noite, quando volto do "
    "trabalho pela avenida. No domingo vamos todos ao parque, que fica do outro lado do rio.");
// "praça" here is [3, 8). It is also the only other place where the project search for "praça"
// finds a match, which gives that search its two result rows.
const QString text_two = QStringLiteral("Na praça do mercado a gente conversa com os vizinhos.");

// Helpers fetch the session anew on every call instead of keeping one. This way they follow
// whichever database the window has open at that moment.
std::shared_ptr<DbSession> session() {
    return DatabaseManager::get_instance().get_session();
}

// Reads the first column of the first row as an integer. When the query yields no row it returns
// -1, which no count can equal, so a QCOMPARE on it fails visibly instead of passing on zero.
qint64 count_of(DbSession& s, const QString& sql) {
    Statement q = s.run(sql);
    return q.next() ? q.int64(0) : -1;
}

// Returns an empty array when the file cannot be opened. A missing file therefore compares unequal
// to any non-empty expected content.
QByteArray bytes_of(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

qint64 count_of(const QString& sql) {
    return count_of(*session(), sql);
}

// One evocation to create. It names its interview by title and gives [start, end) as character
// offsets into that interview's text, plus the names of its two codes.
struct Span {
    QString interview;
    qint64 start, end;
    QString categoria, espacialidade;
};

// Evocations on the interview of that title, their excerpts cut from its text.
void code(DbSession& session, const QList<Span>& spans) {
    // The builder writes through the session it is given, not the window's. That is what lets the
    // same helper code a second coder's copy opened separately.
    TestSupport::ProjectBuilder project(session);
    for (const Span& span : spans)
        project.excerpt(TestSupport::Excerpt(span.categoria, span.espacialidade)
                            .in(span.interview)
                            .span(span.start, span.end));
    // One commit after all spans, so the evocations of a call are stored together or not at all.
    project.commit();
}

// WCAG contrast ratio of two colours (1 to 21).
double contrast(const QColor& a, const QColor& b) {
    // Relative luminance: each sRGB channel is linearised, then weighted, with green counting
    // most.
    auto luminance = [](const QColor& c) {
        auto channel = [](double v) {
            // Channels at or below 0.03928 are linear; brighter ones follow the 2.4 power curve.
            // For example, a channel of 0.5 gives about 0.214.
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    // The order of the two colours does not matter. The brighter one always ends up in the
    // numerator.
    const double la = luminance(a), lb = luminance(b);
    // Worked example: white against black gives (1 + 0.05) / (0 + 0.05) = 21. Two equal colours
    // give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// How well the outline of a check box drawn at box in image stands out from background: the
// best contrast of the pixels on the middle of its four sides (and one pixel inwards, where an
// antialiased line may fall).
double outline_contrast(const QImage& image, const QRect& box, const QColor& background) {
    // Only the midpoints of the four sides are sampled, so rounded corners of the indicator cannot
    // pull the result down.
    const QPoint c = box.center();
    // Starts at 0. With eight sample points the result is always at least 1, since contrast()
    // never returns less.
    double best = 0;
    for (const QPoint& p :
         {QPoint(box.left(), c.y()), QPoint(box.left() + 1, c.y()), QPoint(box.right(), c.y()),
          QPoint(box.right() - 1, c.y()), QPoint(c.x(), box.top()), QPoint(c.x(), box.top() + 1),
          QPoint(c.x(), box.bottom()), QPoint(c.x(), box.bottom() - 1)})
        best = std::max(best, contrast(image.pixelColor(p), background));
    // The best of the eight samples, not the average. One solid side is enough for the outline to
    // count as visible.
    return best;
}

// A project on disk, opened in a shown window through "Abrir Projeto...": two subjects (S01
// woman, S02 man), the interviews "Um" (S01's) and "Dois" (S02's), and three evocations (ids
// 1 and 2 on "Um": Medo/Rua and Lazer/Praça; id 3 on "Dois": Medo/Praça).
struct Study {
    // Declared first because members are initialised in declaration order, and root's initialiser
    // already calls dir.filePath.
    QTemporaryDir dir;
    // The project folder is a subfolder of the temporary directory. Siblings such as the import
    // target "(2)" or a coder copy can then sit beside it and vanish with it.
    QString root = dir.filePath(QStringLiteral("Corvelo Estudo"));
    QString database = root + QStringLiteral("/projeto.tavessa");
    // Declared last, so it is destroyed first. The window lets go of the open project before the
    // temporary directory is removed.
    MainWindow window;

    Study() {
        // Returns a setter that stores the gender on a subject. The captured pointer comes from a
        // string literal, so it outlives the closure.
        auto person = [](const char* genero) {
            return [genero](Sujeito& s) { s.genero = QString::fromUtf8(genero); };
        };
        // Builds the project files and database at root directly, before any window is involved.
        // This leaves that database as the open session that code() then writes into.
        TestSupport::ProjectBuilder(root)
            .project(QStringLiteral("Estudo"))
            .subject("S01", person("Feminino"))
            .subject("S02", person("Masculino"))
            .interview(TestSupport::Interview("Um", text_one).subject("S01"))
            .interview(TestSupport::Interview("Dois", text_two).subject("S02"));
        // Ids 1 and 2 fall on "Um" (S01, Feminino) and id 3 on "Dois" (S02, Masculino). The
        // recorte counts elsewhere rest on this. For example, categoria=Medo takes ids 1 and 3,
        // giving 2 of 3.
        code(*session(), {{"Um", 0, 4, "Medo", "Rua"},
                          {"Um", 14, 19, "Lazer", "Praça"},
                          {"Dois", 3, 8, "Medo", "Praça"}});
        // Closed so that the window opens the database itself through its menu action, exactly as
        // a user would, instead of inheriting the builder's session.
        DatabaseManager::get_instance().close();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The queued name answers the file dialog that the open action shows, so no real dialog
        // blocks the event loop.
        FileDialog::queue_file_names({database});
        window.open_proj_action->trigger();
        QVERIFY(window.active_project);
        // Opening the project may show message boxes or consume queued answers. Clearing the seams
        // here means each test's checks of the last box see only what the test itself caused.
        TestSupport::reset_seams();
    }

    // Shows the interview of that title in the reader with [start, end) selected.
    void select(const QString& title, int start, int end) {
        // The interview list must hold exactly one item with that title, or the selection below
        // would be ambiguous.
        const auto items = window.interview_list->findItems(title, Qt::MatchExactly);
        QCOMPARE(items.size(), 1);
        // Making the item current loads its text into the reader. Only after that do the cursor
        // offsets refer to this interview's text.
        window.interview_list->setCurrentItem(items[0]);
        QTextCursor cursor = window.text_reader->textCursor();
        // The anchor is set at start and the position is moved to end with KeepAnchor, giving the
        // selection [start, end) that the analyse button reads.
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        window.text_reader->setTextCursor(cursor);
    }

    // A copy of this project for the coder Bruno (this one is Ana's), without evocations.
    QString copy_for_second_coder() {
        // The copy is assigned to the second coder, while this project is marked as belonging to
        // the own coder. The coder-copy test checks both sides of that split.
        CoderCopy::Options options;
        options.coder = QStringLiteral("Bruno");
        options.own_coder = QStringLiteral("Ana");
        const QString folder = dir.filePath(QStringLiteral("Segundo"));
        // Returns the path that create gives back. Callers open it as a database and also feed it
        // to the file dialogs of compare and merge.
        return CoderCopy::create(*session(), folder, options);
    }
};

} // namespace

class TestDialogs : public QObject {
    Q_OBJECT

private slots:
    // Runs once before all tests and switches the application into test mode.
    void initTestCase() { TestSupport::enter_test_mode(); }
    // Runs before every test, so answers and file names queued by one test cannot leak into the
    // next.
    void init() { TestSupport::reset_seams(); }
    // Runs after every test. The next test's project then starts with no session still open on a
    // removed temporary folder.
    void cleanup() { DatabaseManager::get_instance().close(); }

    void about_dialog() {
        // No project is open here. The about dialog is reachable from a bare window.
        MainWindow window;
        window.show();
        QVERIFY(run_with_dialog<AboutDialog>([&] { window.about_action->trigger(); },
                                             [](AboutDialog* dialog) {
                                                 QCOMPARE(dialog->windowTitle(),
                                                          QString("Sobre o Corvelo"));
                                                 // The close button accepts the dialog rather than
                                                 // rejecting it, which the result check below
                                                 // confirms.
                                                 click(dialog->close_btn);
                                                 QVERIFY(!dialog->isVisible());
                                                 QCOMPARE(dialog->result(), int(QDialog::Accepted));
                                             }));
        // After run_with_dialog returns, no modal window may be left behind to block the remaining
        // tests.
        QVERIFY(!QApplication::activeModalWidget());
    }

    void new_project_dialog() {
        // The base folder only has to exist. The dialog creates the project folder inside it.
        QTemporaryDir base;
        MainWindow window;
        window.show();
        QVERIFY(run_with_dialog<NewProjectDialog>([&] { window.new_proj_action->trigger(); },
                                                  [&](NewProjectDialog* dialog) {
                                                      dialog->name_input->setText("Bairros");
                                                      // Only the base path is typed. The dialog derives
                                                      // the project folder name from the project name,
                                                      // which the next checks confirm.
                                                      dialog->path_input->setText(base.path());
                                                      click(dialog->create_btn);
                                                  }));
        QVERIFY(window.active_project);
        // cleanPath removes any doubled or trailing separator, so the comparison does not depend
        // on how the window joins the path.
        QCOMPARE(QDir::cleanPath(window.project_root), base.filePath("Corvelo Bairros"));
        // The title shows the project name and then its root in brackets, so two open windows on
        // projects with the same name can be told apart.
        QCOMPARE(window.windowTitle(), "Corvelo - Bairros [" + window.project_root + "]");
        QCOMPARE(DatabaseManager::get_instance().db_path(),
                 QDir(window.project_root).filePath("projeto.tavessa"));
        // The name typed in the dialog is stored as the project record, not only shown in the
        // title.
        QCOMPARE(ProjetoRepository::first(*session())->nome, QString("Bairros"));
    }

    void coding_dialog() {
        // Starts with three evocations: two on "Um" and one on "Dois".
        Study study;
        // Selects [46, 56) of "Um", the words "rua escura". The dialog must preview exactly these
        // characters.
        study.select("Um", 46, 56); // "rua escura"
        QVERIFY(run_with_dialog<CodingDialog>(
            [&] { click(study.window.analyze_btn); },
            [](CodingDialog* dialog) {
                QCOMPARE(dialog->text_preview->toPlainText(), QString("rua escura"));
                // S01 is chosen by its code in the combo. findText returns -1 if the subject is
                // missing, which would leave nothing selected and fail the query below.
                dialog->sujeito_combo->setCurrentIndex(dialog->sujeito_combo->findText("S01"));
                dialog->cat_input->setText("Medo");
                dialog->esp_input->setText("Avenida");
                dialog->periodo_input->setText("noite");
                click(dialog->save_btn);
            }));
        // A single count checks every field at once: the literal excerpt, its start offset, both
        // codes, the period and the subject. Any field saved wrong makes the count 0.
        QCOMPARE(count_of("SELECT count(*) FROM evocacao e JOIN categoria_discursiva c ON c.id = "
                          "e.categoria_id JOIN espacialidade_discursiva p ON p.id = "
                          "e.espacialidade_id JOIN sujeito s ON s.id = e.sujeito_id WHERE "
                          "e.trecho_literal = 'rua escura' AND e.posicao_inicial = 46 AND "
                          "c.nome = 'Medo' AND p.nome = 'Avenida' AND e.periodo = 'noite' AND "
                          "s.codigo_pseudonimo = 'S01'"),
                 1);
        // The evocation list shows the selected interview's evocations: the two on "Um" plus the
        // new one.
        QCOMPARE(study.window.evocation_list->count(), 3);
        // Saving a coding is one undoable step, so undo becomes available.
        QCOMPARE(study.window.undo_action->isEnabled(), true);
    }

    // The codebook from its menu: a pair of duplicates found, merged, defined and renamed with
    // the real buttons; each rename and merge one step of the window's undo stack.
    void codebook_dialog() {
        // The project starts with the categories Medo and Lazer.
        Study study;
        // Two more categories differ only in case. With them the table starts at 4 rows and forms
        // the single duplicate group.
        code(*session(),
             {{"Dois", 12, 20, "Exclusão", "Praça"}, {"Dois", 21, 30, "EXCLUSÃO", "Praça"}});
        // Counts evocations by category name. The name is pasted into the SQL, so it must hold no
        // quote; all names used here are fixed.
        auto category_count = [](const QString& name) {
            return count_of(*session(), QStringLiteral("SELECT count(*) FROM evocacao e JOIN "
                                                       "categoria_discursiva c ON c.id = "
                                                       "e.categoria_id WHERE c.nome = '%1'")
                                            .arg(name));
        };
        QVERIFY(run_with_dialog<CodebookDialog>(
            [&] { study.window.manage_codebook_action->trigger(); },
            [&](CodebookDialog* dialog) {
                CodebookPage* page = dialog->categories;
                QCOMPARE(page->table->rowCount(), 4);
                QCOMPARE(page->duplicates->topLevelItemCount(), 1);
                QTreeWidgetItem* group = page->duplicates->topLevelItem(0);
                // Clicks are aimed at the centre of the group row in viewport coordinates, which
                // is where the mouse events must land.
                const QPoint at = page->duplicates->visualItemRect(group).center();
                QTest::mouseClick(page->duplicates->viewport(), Qt::LeftButton, {}, at);
                // The double click on the group selects its member categories in the table. The
                // check below expects the two duplicates.
                QTest::mouseDClick(page->duplicates->viewport(), Qt::LeftButton, {}, at);
                QCOMPARE(page->table->selectionModel()->selectedRows().size(), 2);
                // Answers the merge confirmation in advance. Without it the message box would wait
                // and the click would not return.
                MessageBox::queue_answer(QMessageBox::Yes);
                click(page->merge_btn);
                // Merging two categories leaves one, so 4 rows become 3.
                QCOMPARE(page->table->rowCount(), 3);
                QVERIFY2(TestSupport::last_box_text().startsWith("1 categoria mesclada em"),
                         qPrintable(TestSupport::last_box_text()));
                page->description_edit->setPlainText("Perda de bens e de lugar.");
                page->rule_edit->setPlainText("Quando o sujeito fala do que perdeu.");
                // Definition and rule are saved first, so the rename that follows runs on a
                // category that already has them. The HTML export then shows the renamed name with
                // its definition.
                click(page->save_btn);
                page->name_edit->setText("Exclusão patrimonial");
                click(page->rename_btn);
                FileDialog::queue_file_names({study.dir.filePath("livro.html")});
                // The file extension chooses the format: .html here, .qdc for the next export.
                click(dialog->export_btn);
                // The same codebook as a REFI-QDA file, and read back: nothing new, nothing lost.
                FileDialog::queue_file_names({study.dir.filePath("livro.qdc")});
                click(dialog->export_btn);
                QVERIFY(QFileInfo(study.dir.filePath("livro.qdc")).size() > 0);
                FileDialog::queue_file_names({study.dir.filePath("livro.qdc")});
                // Importing the file just exported must find every code already present and every
                // definition already filled, hence the two zeros in the summary.
                click(dialog->import_btn);
                QCOMPARE(TestSupport::last_box_text(),
                         QString("0 códigos novos, 0 definições completadas."));
                click(dialog->close_btn);
            }));
        // Both former duplicates now carry the new name.
        QCOMPARE(category_count("Exclusão patrimonial"), 2);
        QCOMPARE(count_of("SELECT count(*) FROM categoria_discursiva"), 3);
        QCOMPARE(count_of("SELECT count(*) FROM categoria_discursiva WHERE descricao = "
                          "'Perda de bens e de lugar.'"),
                 1);
        // The rule saved in the dialog is stored as its own row, one per code that has a rule.
        QCOMPARE(count_of("SELECT count(*) FROM codigo_regra"), 1);
        // The document for the methods appendix: each code with its definition and rule.
        QFile document(study.dir.filePath("livro.html"));
        QVERIFY(document.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(document.readAll());
        // Each expected line pairs a code with its evocation count. This shows that the merge
        // added up to 2 and that Lazer keeps its single evocation.
        for (const char* expected :
             {"Livro de Códigos — Estudo", "Exclusão patrimonial (2 evocações)",
              "Definição: Perda de bens e de lugar.",
              "Regra de codificação: Quando o sujeito fala do que perdeu.", "Lazer (1 evocação)"})
            QVERIFY2(html.contains(QString::fromUtf8(expected)), expected);

        // Undo steps run in reverse order of the commands. The first undo removes the rename, so
        // no evocation carries the new name.
        study.window.undo_action->trigger(); // the rename
        QCOMPARE(category_count("Exclusão patrimonial"), 0);
        // Undoing the merge brings back both original spellings, one evocation each.
        study.window.undo_action->trigger(); // the merge
        QCOMPARE(category_count("Exclusão"), 1);
        QCOMPARE(category_count("EXCLUSÃO"), 1);
        // Redo repeats the merge, not the rename, so the category count drops back to 3.
        study.window.redo_action->trigger();
        QCOMPARE(count_of("SELECT count(*) FROM categoria_discursiva"), 3);
    }

    // The interviews from their menu: one renamed and linked to a subject with the real
    // buttons, one deleted with its evocations; the deletion undone from the window brings back
    // the row, the file copy and every evocation with its key and coder, and is done again.
    void interviews_dialog() {
        Study study;
        // Known bytes let the check after undo prove that the transcript file comes back
        // unchanged, not merely that a file exists.
        const QByteArray bytes = "transcrição original de Um";
        TestSupport::write_file(study.root + "/entrevistas/Um.txt", bytes);
        // Ensures the coder table exists and records evocation 2 (Lazer on "Um") as coded by the
        // second coder. Undo must restore this record along with the evocation.
        session()->commit_work([](DbSession& db) {
            CoderRepository::ensure_tables(db);
            CoderRepository::set_evocation_coder(db, 2, "Bruno");
        });
        EvocationFilter filter;
        // Feminino takes only S01's interview "Um". That gives 2 of the 3 evocations before the
        // dialog changes anything.
        filter.set(EvocationFilter::parse("genero=Feminino"));
        study.window.set_recorte(filter);
        QVERIFY(study.window.recorte_label->text().endsWith("2 de 3 evocações"));
        const qint64 s01 = SujeitoRepository::find_by_code(*session(), "S01")->id;
        // Interviews listed by title put "Dois" before "Um", so index 1 is "Um".
        const qint64 um = EntrevistaRepository::list_by_title(*session()).value(1).id;
        // Counts backup files. Deleting an interview must leave exactly one more behind.
        const auto backups = [&] {
            return QDir(BackupService::backups_folder(study.root)).entryList(QDir::Files).size();
        };
        const auto backups_before = backups();
        // The evocations of "Um" are kept to be compared field by field after the deletion is
        // undone.
        const auto evocations_of_um = EvocacaoRepository::all_of_interview(*session(), um);
        QCOMPARE(evocations_of_um.size(), 2);

        QVERIFY(run_with_dialog<InterviewsDialog>(
            [&] { study.window.manage_interviews_action->trigger(); },
            [&](InterviewsDialog* dialog) {
                // The table is sorted by title: "Dois" is row 0 and "Um" is row 1. Column 2 holds
                // the evocation count.
                QCOMPARE(dialog->table->rowCount(), 2);
                QCOMPARE(dialog->table->item(1, 0)->text(), QString("Um"));
                QCOMPARE(dialog->table->item(1, 1)->text(), QString("S01"));
                QCOMPARE(dialog->table->item(1, 2)->text(), QString("2"));
                QVERIFY(!dialog->table->item(1, 3)->text().isEmpty());

                // With two interviews whose ids are presumably 1 and 2, picking the id that is not
                // um's selects "Dois".
                QVERIFY(dialog->select_interview(um == 1 ? 2 : 1)); // "Dois"
                // Leading and trailing spaces are typed on purpose. The table check below expects
                // the title trimmed.
                dialog->title_input->setText("  Dois, segunda rodada ");
                click(dialog->rename_btn);
                dialog->subject_combo->setCurrentIndex(dialog->subject_combo->findText("S01"));
                click(dialog->link_btn);
                QCOMPARE(dialog->table->item(0, 0)->text(), QString("Dois, segunda rodada"));
                QCOMPARE(dialog->table->item(0, 1)->text(), QString("S01"));

                // Selected by id. The confirmation text then names "Um" and its 2 evocations.
                QVERIFY(dialog->select_interview(um));
                MessageBox::queue_answer(QMessageBox::Yes);
                click(dialog->delete_btn);
                QVERIFY2(TestSupport::last_box_text().contains("«Um» e as suas 2 evocações"),
                         qPrintable(TestSupport::last_box_text()));
                QCOMPARE(dialog->table->rowCount(), 1);
                click(dialog->close_btn);
            }));
        // The renamed "Dois" is now linked to S01.
        QCOMPARE(count_of("SELECT count(*) FROM entrevista WHERE titulo = 'Dois, segunda "
                          "rodada' AND sujeito_id = " +
                          QString::number(s01)),
                 1);
        // The subject of the interview counts for its evocations in recortes.
        QVERIFY2(study.window.recorte_label->text().endsWith("1 de 1 evocações"),
                 qPrintable(study.window.recorte_label->text()));
        QCOMPARE(count_of("SELECT count(*) FROM entrevista"), 1);
        QCOMPARE(count_of("SELECT count(*) FROM evocacao"), 1);
        // The coder record of evocation 2 is gone together with the evocation.
        QCOMPARE(count_of("SELECT count(*) FROM codificador_evocacao"), 0);
        QVERIFY(!QFile::exists(study.root + "/entrevistas/Um.txt"));
        QCOMPARE(backups(), backups_before + 1);
        QCOMPARE(study.window.interview_list->count(), 1);
        // The undo action's text names the deletion, so it is the deletion that is the latest
        // step.
        QCOMPARE(study.window.undo_action->text(), QString("Desfazer exclusão de entrevista"));

        study.window.undo_action->trigger();
        // The row comes back under its old id, not as a new interview.
        QCOMPARE(EntrevistaRepository::find(*session(), um)->titulo, QString("Um"));
        // The whole evocation list compares equal, so the ids and offsets are restored exactly.
        QCOMPARE(EvocacaoRepository::all_of_interview(*session(), um), evocations_of_um);
        QCOMPARE(CoderRepository::own_coder_of(*session(), 2), std::optional<QString>("Bruno"));
        QFile copy(study.root + "/entrevistas/Um.txt");
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), bytes);
        // After undo, the folder that held the deleted transcript's copy is gone, since the file
        // is back in place.
        QVERIFY(!QFileInfo::exists(InterviewService::kept_folder(study.root)));
        QCOMPARE(study.window.interview_list->count(), 2);

        study.window.redo_action->trigger();
        QCOMPARE(count_of("SELECT count(*) FROM entrevista"), 1);
        QVERIFY(!QFile::exists(study.root + "/entrevistas/Um.txt"));
        // Three undos reach back before the rename and the link, which were two separate steps in
        // the dialog.
        study.window.undo_action->trigger(); // the deletion
        study.window.undo_action->trigger(); // the link
        study.window.undo_action->trigger(); // the new title
        QCOMPARE(count_of("SELECT count(*) FROM entrevista i JOIN sujeito s ON s.id = i.sujeito_id "
                          "WHERE i.titulo = 'Dois' AND s.codigo_pseudonimo = 'S02'"),
                 1);
        // With the deletion undone again, all three evocations are back.
        QCOMPARE(count_of("SELECT count(*) FROM evocacao"), 3);
    }

    // The interview list's context menu: the window's own actions open the list on the
    // interview or delete it (after asking); a new evocation of a linked interview starts with
    // its subject.
    void interview_context_menu() {
        Study study;
        // Returns null when no item has that title. The checks use this to see that an interview
        // has disappeared.
        const auto item = [&](const QString& title) {
            const auto items = study.window.interview_list->findItems(title, Qt::MatchExactly);
            return items.isEmpty() ? nullptr : items.first();
        };
        // The delete action is attached to the list itself, which is what puts it in the list's
        // context menu.
        QVERIFY(
            study.window.interview_list->actions().contains(study.window.delete_interview_action));
        // A transcript file for "Dois" is written so that deletion and undo can be checked on
        // disk.
        TestSupport::write_file(study.root + "/entrevistas/Dois.txt", "Dois");
        // The action opens the dialog on the current interview, so one must be current beforehand.
        study.window.interview_list->setCurrentItem(item("Dois"));
        QVERIFY(run_with_dialog<InterviewsDialog>(
            [&] { study.window.link_interview_action->trigger(); },
            [&](InterviewsDialog* dialog) {
                QCOMPARE(dialog->title_input->text(), QString("Dois"));
                // Choosing the no-subject entry unlinks the interview. In the database its subject
                // becomes NULL.
                dialog->subject_combo->setCurrentIndex(
                    dialog->subject_combo->findText("Sem Sujeito Vinculado"));
                click(dialog->link_btn);
                click(dialog->close_btn);
            }));
        QCOMPARE(count_of("SELECT count(*) FROM entrevista WHERE sujeito_id IS NULL"), 1);
        study.window.interview_list->setCurrentItem(item("Um"));
        QVERIFY(run_with_dialog<InterviewsDialog>(
            [&] { study.window.rename_interview_action->trigger(); },
            [&](InterviewsDialog* dialog) {
                QCOMPARE(dialog->title_input->text(), QString("Um"));
                dialog->title_input->setText("Primeira");
                click(dialog->rename_btn);
                click(dialog->close_btn);
            }));
        QVERIFY(item("Primeira"));
        QCOMPARE(study.window.interview_title_label->text(), QString("Primeira"));

        // The coding dialog preselects the subject of the interview being read: S01 for "Primeira"
        // (formerly "Um").
        study.select("Primeira", 46, 56);
        QVERIFY(run_with_dialog<CodingDialog>([&] { click(study.window.analyze_btn); },
                                              [](CodingDialog* dialog) {
                                                  QCOMPARE(dialog->sujeito_combo->currentText(),
                                                           QString("S01"));
                                              }));
        // "Dois" was unlinked above, so the dialog starts on the no-subject entry.
        study.select("Dois", 3, 8);
        QVERIFY(run_with_dialog<CodingDialog>([&] { click(study.window.analyze_btn); },
                                              [](CodingDialog* dialog) {
                                                  QCOMPARE(dialog->sujeito_combo->currentText(),
                                                           QString("Sem Sujeito Vinculado"));
                                              }));

        study.window.interview_list->setCurrentItem(item("Dois"));
        // Answering No must leave everything as it was. The count below is still 2.
        MessageBox::queue_answer(QMessageBox::No);
        study.window.delete_interview_action->trigger();
        // Either phrasing of the message is accepted, since a single evocation may be worded in
        // the singular.
        QVERIFY2(TestSupport::last_box_text().contains("«Dois» e as suas 1 evocações") ||
                     TestSupport::last_box_text().contains("«Dois» e a sua"),
                 qPrintable(TestSupport::last_box_text()));
        QCOMPARE(count_of("SELECT count(*) FROM entrevista"), 2);
        MessageBox::queue_answer(QMessageBox::Yes);
        study.window.delete_interview_action->trigger();
        QCOMPARE(count_of("SELECT count(*) FROM entrevista"), 1);
        // Deleting "Dois" takes its one evocation, leaving 2 of 3.
        QCOMPARE(count_of("SELECT count(*) FROM evocacao"), 2);
        QVERIFY(!item("Dois"));
        // The window must not keep pointing at the deleted interview.
        QVERIFY(!study.window.selected_interview);
        QVERIFY(!QFile::exists(study.root + "/entrevistas/Dois.txt"));
        study.window.undo_action->trigger();
        QVERIFY(item("Dois"));
        QCOMPARE(count_of("SELECT count(*) FROM evocacao"), 3);
        QCOMPARE(bytes_of(study.root + "/entrevistas/Dois.txt"), QByteArray("Dois"));
        // Deleted again, then the project closed: the step is gone, and the copy with it.
        study.window.redo_action->trigger();
        // Redo moves the transcript aside again, into the kept folder, so that a later undo could
        // restore it.
        QVERIFY(QFileInfo::exists(InterviewService::kept_folder(study.root)));
        // Closing the project drops the undo history. The kept copy is removed with it, and the
        // transcript does not come back.
        study.window.close_proj_action->trigger();
        QVERIFY(!QFileInfo::exists(InterviewService::kept_folder(study.root)));
        QVERIFY(!QFile::exists(study.root + "/entrevistas/Dois.txt"));
    }

    // A name that differs from an existing code only in accented capitals (which the database's
    // lookup does not fold) is named under its field; one click takes the existing code.
    void coding_dialog_names_the_folded_code() {
        Study study;
        study.select("Um", 46, 56); // "rua escura"
        QVERIFY(run_with_dialog<CodingDialog>(
            [&] { click(study.window.analyze_btn); },
            [](CodingDialog* dialog) {
                // "MEDO" is found as typed, so no hint appears. The lookup folds unaccented
                // capitals.
                dialog->cat_input->setText("MEDO");
                QVERIFY(!dialog->cat_hint->isVisible()); // found as typed
                // "PRAÇA" is not matched to "Praça" because of the accented capital, so the hint
                // names the existing code.
                dialog->esp_input->setText("PRAÇA");
                QVERIFY(dialog->esp_hint->isVisible());
                QVERIFY2(dialog->esp_hint->text().contains("«Praça»"),
                         qPrintable(dialog->esp_hint->text()));
                // Clicking the hint replaces the typed text with the existing name and hides the
                // hint.
                click(dialog->esp_hint);
                QCOMPARE(dialog->esp_input->text(), QString("Praça"));
                QVERIFY(!dialog->esp_hint->isVisible());
                click(dialog->save_btn);
            }));
        // Only Rua and Praça remain. Saving did not create a third spatiality.
        QCOMPARE(count_of("SELECT count(*) FROM espacialidade_discursiva"), 2);
        // Two evocations already used Praça; the new one makes 3.
        QCOMPARE(count_of("SELECT count(*) FROM evocacao e JOIN espacialidade_discursiva p ON p.id "
                          "= e.espacialidade_id WHERE p.nome = 'Praça'"),
                 3);
    }

    // The subject manager from its menu, a subject added in the record dialog from it.
    void subject_manager_and_record_dialogs() {
        Study study;
        // The record dialog runs nested inside the manager's own run_with_dialog, as the manager
        // opens it modally on top of itself.
        QVERIFY(run_with_dialog<SubjectManagerDialog>(
            [&] { study.window.manage_subjects_action->trigger(); },
            [](SubjectManagerDialog* manager) {
                QCOMPARE(manager->table->rowCount(), 2);
                QVERIFY(run_with_dialog<SubjectEditDialog>([&] { click(manager->add_btn); },
                                                           [](SubjectEditDialog* record) {
                                                               record->cod_input->setText("S03");
                                                               record->genero_input->setText(
                                                                   "Não binário");
                                                               record->idade_spin->setValue(33);
                                                               click(record->save_btn);
                                                           }));
                // The manager's table updates as soon as the record dialog saves, before the
                // manager closes.
                QCOMPARE(manager->table->rowCount(), 3);
                click(manager->close_btn);
            }));
        // Empty gender and age are optional in the record. Both compares wrap the expected value
        // in an optional.
        const auto added = SujeitoRepository::find_by_code(*session(), "S03");
        QVERIFY(added);
        QCOMPARE(added->genero, std::optional<QString>("Não binário"));
        QCOMPARE(added->idade, std::optional<qint64>(33));
    }

    void gephi_export_dialog() {
        Study study;
        QVERIFY(run_with_dialog<GephiExportDialog>(
            [&] { study.window.export_gephi_action->trigger(); },
            [](GephiExportDialog* dialog) {
                // Items are chosen by their data keys rather than their labels. The edge file name
                // below is built from these keys.
                dialog->combo_a->setCurrentIndex(dialog->combo_a->findData("categoria"));
                dialog->combo_b->setCurrentIndex(dialog->combo_b->findData("espacialidade"));
                click(dialog->ok_btn);
            }));
        QCOMPARE(TestSupport::last_box_title(), QString("Sucesso"));
        // The export is written to exportacoes/ under a name derived from the two keys chosen.
        QFile edges(study.root + "/exportacoes/gephi_edges_categoria_vs_espacialidade.csv");
        QVERIFY(edges.open(QIODevice::ReadOnly));
        const QByteArray bytes = edges.readAll();
        QVERIFY2(bytes.contains("Medo") && bytes.contains("Lazer"), bytes.constData());
    }

    void restore_backup_dialog() {
        // Opening the project made the only backup, taken while all three evocations still
        // existed.
        Study study; // opening took a copy with the three evocations
        // Removes every evocation directly in the database, so only the backup still holds them.
        session()->commit_work([](DbSession& s) { s.run("DELETE FROM evocacao"); });
        // Answers the confirmation that the restore button asks before it replaces the database.
        MessageBox::queue_answer(QMessageBox::Yes);
        QVERIFY(run_with_dialog<RestoreBackupDialog>(
            [&] { study.window.restore_backup_action->trigger(); },
            [](RestoreBackupDialog* dialog) {
                QCOMPARE(dialog->table->rowCount(), 1);
                // Column 3 of the backup table is its evocation count: 3, the state before the
                // deletion.
                QCOMPARE(dialog->table->item(0, 3)->text(), QString("3"));
                click(dialog->restore_btn);
            }));
        QCOMPARE(TestSupport::last_box_title(), QString("Sucesso"));
        QCOMPARE(count_of("SELECT count(*) FROM evocacao"), 3);
        // After the restore the window reloads, so the bar counts the three evocations again
        // without any recorte.
        QCOMPARE(study.window.recorte_label->text(), QString("Recorte: todas as evocações (3)"));
    }

    // The new project is offered beside the open project (never in its exportacoes/, where the
    // file usually is), under a name not taken yet; with no project open, in the documents.
    void qdpx_import_dialog() {
        Study study;
        // The exported file sits inside the open project's exportacoes/ folder. This is the case
        // where the import must not propose a folder there.
        const QString qdpx = study.root + "/exportacoes/estudo.qdpx";
        FileDialog::queue_file_names({qdpx});
        study.window.export_qdpx_action->trigger();
        QVERIFY2(QFile::exists(qdpx), qPrintable(TestSupport::last_box_text()));

        // The name of the open project's folder is taken, so the dialog proposes the next free
        // name with "(2)" beside it.
        const QString beside = study.dir.filePath("Corvelo Estudo (2)"); // "Corvelo Estudo" is open
        FileDialog::queue_file_names({qdpx});
        // Answers the question the import asks before it opens the new project.
        MessageBox::queue_answer(QMessageBox::Yes);
        QString file_summary;
        QVERIFY(
            run_with_dialog<QdpxImportDialog>([&] { study.window.import_qdpx_action->trigger(); },
                                              [&](QdpxImportDialog* dialog) {
                                                  QCOMPARE(dialog->folder_input->text(), beside);
                                                  file_summary = dialog->file_summary->text();
                                                  click(dialog->import_btn);
                                              }));
        QCOMPARE(TestSupport::last_box_title(), QString("Projeto Importado"));
        // The dialog counts the codes as the import's summary does: the five groups apart.
        const auto counts = QRegularExpression(R"((\d+) código\(s\) e 5 grupo\(s\) de códigos)")
                                .match(file_summary);
        QVERIFY2(counts.hasMatch(), qPrintable(file_summary));
        QVERIFY2(
            TestSupport::last_box_text().contains(
                QString("Códigos do arquivo: %1\nGrupos de códigos: 5").arg(counts.captured(1))),
            qPrintable(TestSupport::last_box_text()));
        // The window switches to the imported project, which holds the same interviews and
        // evocations.
        QCOMPARE(study.window.project_root, beside);
        QCOMPARE(study.window.interview_list->count(), 2);
        QCOMPARE(count_of("SELECT count(*) FROM evocacao"), 3);
        QCOMPARE(study.window.recorte_label->text(), QString("Recorte: todas as evocações (3)"));

        // With no project open, the proposed folder moves to the user's documents.
        study.window.close_project();
        FileDialog::queue_file_names({qdpx});
        QVERIFY(run_with_dialog<QdpxImportDialog>(
            [&] { study.window.import_qdpx_action->trigger(); },
            [&](QdpxImportDialog* dialog) {
                QCOMPARE(
                    QFileInfo(dialog->folder_input->text()).absolutePath(),
                    QFileInfo(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                        .absoluteFilePath());
                // Only the start of the name is checked. A folder of that name could already exist
                // in documents, which would add a suffix.
                QVERIFY(QFileInfo(dialog->folder_input->text())
                            .fileName()
                            .startsWith("Corvelo Estudo"));
                // Cancelling leaves the window without a project.
                click(dialog->cancel_btn);
            }));
        QVERIFY(!study.window.active_project);
    }

    void coder_copy_dialog() {
        Study study;
        // The copy goes into a new folder next to the project.
        const QString folder = study.dir.filePath("Para Bruno");
        QVERIFY(
            run_with_dialog<CoderCopyDialog>([&] { study.window.copy_for_coder_action->trigger(); },
                                             [&](CoderCopyDialog* dialog) {
                                                 dialog->coder_input->setText("Bruno");
                                                 dialog->own_coder_input->setText("Ana");
                                                 dialog->folder_input->setText(folder);
                                                 // With this box checked the copy keeps all three
                                                 // evocations, unlike copy_for_second_coder.
                                                 dialog->with_evocations_check->setChecked(true);
                                                 click(dialog->create_btn);
                                             }));
        QCOMPARE(TestSupport::last_box_title(), QString("Sucesso"));
        // The copy is opened read-only on its own. The window's session stays on the original.
        auto copy = DatabaseManager::open_for_reading(folder + "/projeto.tavessa");
        QCOMPARE(CoderRepository::project_coder(*copy), std::optional<QString>("Bruno"));
        QCOMPARE(count_of(*copy, "SELECT count(*) FROM evocacao"), 3);
        // Making a copy also marks the original as the own coder's project.
        QCOMPARE(CoderRepository::project_coder(*session()), std::optional<QString>("Ana"));
    }

    // A non-modal window: the disagreements side by side without sideways scrolling, and its
    // report offered in the project's exportacoes/.
    void comparison_dialog() {
        Study study;
        // Titles as researchers give them; interviews pair by their text, not their title.
        const QString place = " - moradora antiga do Centro, gravada na praça da matriz";
        // A single UPDATE appends the same text to every title, so both titles keep their old
        // beginning.
        session()->commit_work(
            [&](DbSession& s) { s.run("UPDATE entrevista SET titulo = titulo || ?", {place}); });
        const QString other = study.copy_for_second_coder();
        {
            // The braces close this session before the window opens the same file for comparison.
            auto b = DbSession::open(other, DbAccess::ReadWrite);
            // The copy gets one agreeing evocation, one whose span differs by a character, and two
            // long excerpts with long code names. These widen the table as far as it can grow.
            code(*b,
                 {{"Um" + place, 0, 4, "Medo", "Rua"},
                  {"Um" + place, 15, 19, "Encontro", "Largo"}, // every kind of difference
                  {"Um" + place, 20, 150, "Medo da violência urbana no caminho de volta para casa",
                   "Avenida principal do bairro à noite"},
                  {"Dois" + place, 0, 50, "Sociabilidade entre vizinhos no espaço público",
                   "Praça do mercado municipal"}});
        }
        FileDialog::queue_file_names({other});
        // The comparison window is not modal. The test takes it from the window's member instead
        // of run_with_dialog.
        study.window.compare_action->trigger();
        ComparisonDialog* dialog = study.window.comparison_dialog;
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        dialog->tabs->setCurrentWidget(dialog->disagreements_table);
        QTableWidget* table = dialog->disagreements_table;
        QVERIFY(table->rowCount() >= 4);
        // Lets the pending layout and resize events run, so column widths and the viewport are
        // final before they are measured.
        QCoreApplication::processEvents();
        const int last = table->columnCount() - 1;
        // The last column must end inside the viewport. The message prints the three numbers when
        // it does not.
        QVERIFY2(table->columnViewportPosition(last) + table->columnWidth(last) <=
                     table->viewport()->width(),
                 qPrintable(QString("%1 + %2 > %3")
                                .arg(table->columnViewportPosition(last))
                                .arg(table->columnWidth(last))
                                .arg(table->viewport()->width())));
        // A scroll bar maximum of 0 means there is nothing to scroll sideways.
        QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
        for (int c = 0; c <= last; ++c)
            QVERIFY2(table->columnWidth(c) >= 40, qPrintable(QString::number(c)));
        // The excerpts, what the coders read, keep a good share of the width.
        for (int c : {3, 5})
            QVERIFY2(table->columnWidth(c) >= table->viewport()->width() / 6,
                     qPrintable(QString("%1: %2 of %3")
                                    .arg(c)
                                    .arg(table->columnWidth(c))
                                    .arg(table->viewport()->width())));

        const QString report = study.root + "/exportacoes/comparacao.odt";
        FileDialog::queue_file_names({report});
        click(dialog->export_report_btn);
        // The save dialog was offered the report's full path, inside the project's exportacoes/.
        QCOMPARE(FileDialog::asked().last().directory, report);
        QCOMPARE(TestSupport::last_box_title(), QString("Sucesso"));
        QVERIFY(QFileInfo(report).size() > 0);
        const QString csv = study.root + "/exportacoes/divergencias.csv";
        FileDialog::queue_file_names({csv});
        click(dialog->export_csv_btn);
        QCOMPARE(FileDialog::asked().last().directory, csv);
        QVERIFY(QFileInfo(csv).size() > 0);
    }

    void crosstab_dialog() {
        Study study;
        const QString csv = study.root + "/exportacoes/cruzamento_genero.csv";
        QVERIFY(run_with_dialog<CrosstabDialog>(
            [&] { study.window.crosstab_action->trigger(); },
            [&](CrosstabDialog* dialog) {
                // Index 0 of the rows combo gives categories as rows, as the row check below
                // shows.
                dialog->rows_combo->setCurrentIndex(0);
                dialog->attribute_combo->setCurrentIndex(
                    dialog->attribute_combo->findData("genero"));
                QCOMPARE(dialog->attribute_combo->currentText(), QString("Gênero"));
                click(dialog->compute_button);
                // Rows and columns come sorted by name. Medo is row 1, with one evocation from S01
                // (Feminino) and one from S02 (Masculino).
                QCOMPARE(dialog->table().rows, QStringList({"Lazer", "Medo"}));
                QCOMPARE(dialog->table().columns, QStringList({"Feminino", "Masculino"}));
                QCOMPARE(dialog->table_widget->item(1, 0)->text(), QString("1"));
                QCOMPARE(dialog->table_widget->item(1, 1)->text(), QString("1"));
                FileDialog::queue_file_names({csv});
                click(dialog->export_csv_button);
                QCOMPARE(FileDialog::asked().last().directory, csv);
            }));
        QFile file(csv);
        // On failure the message shows the last box, which explains why the CSV was not written.
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(TestSupport::last_box_text()));
        const QByteArray bytes = file.readAll();
        QVERIFY2(bytes.contains("Feminino") && bytes.contains("Medo"), bytes.constData());
    }

    // "Editar Recorte..." from the reports tab: a condition added and "Aplicar" clicked; the
    // window takes the recorte. Fields are offered by the names the forms give them.
    void filter_dialog() {
        Study study;
        // The edit recorte button lives on the reports tab, which is made current first.
        study.window.central_tab_widget->setCurrentWidget(study.window.reports_tab);
        QStringList subject_labels;
        {
            // A throwaway record dialog supplies the labels as the subject form shows them. The "
            // *" that marks required fields is stripped before comparing.
            SubjectEditDialog record;
            for (QLabel* label : record.findChildren<QLabel*>())
                subject_labels << label->text().remove(" *");
        }
        QVERIFY(run_with_dialog<FilterDialog>(
            [&] { click(study.window.edit_recorte_btn); },
            [&](FilterDialog* dialog) {
                QComboBox* fields = dialog->field_combo;
                QCOMPARE(fields->itemText(fields->findData("categoria")),
                         QString("Categoria discursiva"));
                QCOMPARE(fields->itemText(fields->findData("espacialidade")),
                         QString("Espacialidade discursiva"));
                // Every attribute of the subject is named as the subject's record names it.
                for (int i = 0; i < fields->count(); ++i) {
                    const QString field = fields->itemData(i).toString();
                    // These fields are not subject attributes, or the form labels them
                    // differently, so they are left out of the label check.
                    if (field == "categoria" || field == "espacialidade" || field == "entrevista" ||
                        field == "periodo" || field == "elementos" || field == "codificador" ||
                        field == "codigo_pseudonimo")
                        continue;
                    QVERIFY2(subject_labels.contains(fields->itemText(i)),
                             qPrintable(field + ": " + fields->itemText(i)));
                }
                fields->setCurrentIndex(fields->findData("genero"));
                // Gender has two values in this project, Feminino and Masculino, in that order.
                QCOMPARE(dialog->values_list->count(), 2);
                QCOMPARE(dialog->values_list->item(0)->text(), QString("Feminino"));
                // Checking the item's box marks the value. The add button then turns the marked
                // values into a condition.
                dialog->values_list->item(0)->setCheckState(Qt::Checked);
                click(dialog->add_button);
                QCOMPARE(dialog->conditions_table->rowCount(), 1);
                QCOMPARE(dialog->conditions_table->item(0, 0)->text(), QString("Gênero"));
                // The condition shows the field name and the chosen values, with "=" in front.
                QCOMPARE(dialog->conditions_table->item(0, 1)->text(), QString("= Feminino"));
                click(dialog->apply_button);
            }));
        QCOMPARE(study.window.active_filter.conditions.size(), 1);
        QCOMPARE(study.window.active_filter.conditions[0].values, QStringList({"Feminino"}));
        // The gender recorte takes the two evocations of "Um".
        QCOMPARE(study.window.recorte_label->text(),
                 QString("Recorte: gênero = Feminino — 2 de 3 evocações"));
        QVERIFY(study.window.clear_recorte_btn->isEnabled());

        // Values marked but not added yet are part of what "Aplicar" applies.
        QVERIFY(run_with_dialog<FilterDialog>(
            [&] { click(study.window.edit_recorte_btn); },
            [&](FilterDialog* dialog) {
                // The dialog reopens with the recorte in force, so the earlier condition is
                // already there.
                QCOMPARE(dialog->conditions_table->rowCount(), 1);
                dialog->field_combo->setCurrentIndex(
                    dialog->field_combo->findData("espacialidade"));
                // Rua must be offered exactly once among the spatiality values.
                const auto rua = dialog->values_list->findItems("Rua", Qt::MatchExactly);
                QCOMPARE(rua.size(), 1);
                rua[0]->setCheckState(Qt::Checked);
                click(dialog->apply_button);
            }));
        // Rua is marked but never added, and apply still includes it. Of the two evocations of
        // "Um", only id 1 is on Rua, giving 1 of 3.
        QCOMPARE(study.window.recorte_label->text(),
                 QString("Recorte: gênero = Feminino; espacialidade = Rua — 1 de 3 evocações"));
    }

    // In every theme an empty check box shows its outline (a check box in a dialog and the
    // check boxes of a list), and Qt's own file dialog, which the window's children get on
    // desktops without one of their own, shows its side bar in the theme's colours.
    void check_boxes_and_file_side_bar_read_data() {
        // One row per installed theme, named by the theme's id.
        QTest::addColumn<QString>("theme");
        for (const Theme& theme : Themes::all())
            QTest::newRow(qPrintable(theme.id)) << theme.id;
    }
    void check_boxes_and_file_side_bar_read() {
        QFETCH(QString, theme);
        Study study;
        // The theme is switched on the open window, so the dialogs opened from it inherit the
        // theme.
        study.window.change_theme(theme);
        QVERIFY(run_with_dialog<CoderCopyDialog>(
            [&] { study.window.copy_for_coder_action->trigger(); },
            [&](CoderCopyDialog* dialog) {
                QCheckBox* check = dialog->with_evocations_check;
                // The box is unchecked, so only its outline is drawn, with no check mark to raise
                // the contrast.
                check->setChecked(false);
                QStyleOptionButton option;
                option.initFrom(check);
                option.text = check->text();
                // The dialog drawn whole: the box on the dialog's own background.
                const QRect box = check->style()
                                      ->subElementRect(QStyle::SE_CheckBoxIndicator, &option, check)
                                      .translated(check->mapTo(dialog, QPoint(0, 0)));
                const QImage image = dialog->grab().toImage();
                // Three pixels left of the indicator lies the dialog's own background, which the
                // outline is compared with.
                const QColor background = image.pixelColor(box.left() - 3, box.center().y());
                const double ratio = outline_contrast(image, box, background);
                // 3:1 is the least contrast accepted for the outline of a control.
                QVERIFY2(ratio >= 3.0, qPrintable(QString::number(ratio)));
            }));

        study.window.central_tab_widget->setCurrentWidget(study.window.reports_tab);
        QVERIFY(run_with_dialog<FilterDialog>(
            [&] { click(study.window.edit_recorte_btn); },
            [&](FilterDialog* dialog) {
                QListWidget* list = dialog->values_list;
                // Choosing gender fills the list with values. Item 0 is an unchecked value.
                dialog->field_combo->setCurrentIndex(dialog->field_combo->findData("genero"));
                QListWidgetItem* item = list->item(0);
                QCOMPARE(item->checkState(), Qt::Unchecked);
                QStyleOptionViewItem option;
                option.initFrom(list);
                // The option describes the item as the list draws it: its rect, its text and an
                // unchecked indicator. The style can then place the indicator where it was
                // painted.
                option.rect = list->visualItemRect(item);
                option.features =
                    QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
                option.checkState = Qt::Unchecked;
                option.text = item->text();
                const QRect box = list->style()->subElementRect(
                    QStyle::SE_ItemViewItemCheckIndicator, &option, list);
                const QImage image = list->viewport()->grab().toImage();
                // Two pixels in from the item's right edge is taken as the list's background
                // beside the item.
                const QColor background =
                    image.pixelColor(option.rect.right() - 2, option.rect.center().y());
                const double ratio = outline_contrast(image, box, background);
                QVERIFY2(ratio >= 3.0, qPrintable(QString::number(ratio)));
            }));

        QFileDialog files(&study.window, QStringLiteral("Abrir"), study.dir.path());
        // Forces Qt's own file dialog, which has the side bar being checked, whatever the desktop
        // offers.
        files.setOption(QFileDialog::DontUseNativeDialog);
        files.show();
        QVERIFY(QTest::qWaitForWindowExposed(&files));
        // The side bar is found by the object name Qt gives it inside its file dialog.
        auto* side_bar = files.findChild<QListView*>(QStringLiteral("sidebar"));
        QVERIFY(side_bar);
        const QImage image = side_bar->viewport()->grab().toImage();
        // The bottom right corner of the side bar is taken as its background, away from any entry.
        const QColor background = image.pixelColor(image.width() - 3, image.height() - 3);
        const double ratio = contrast(side_bar->palette().color(QPalette::Text), background);
        // Text needs 4.5:1, more than the 3:1 asked of outlines.
        QVERIFY2(ratio >= 4.5, qPrintable(QString::number(ratio)));
    }

    // A non-modal window: found words coded in one go through the coding dialog it opens.
    void project_search_dialog() {
        Study study;
        // The search window is not modal, so it is taken from the window's member.
        study.window.project_search_action->trigger();
        ProjectSearchDialog* dialog = study.window.project_search_dialog;
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // Lower case "praça" matches once in each interview, giving two rows.
        dialog->query_input->setText("praça");
        click(dialog->search_btn);
        QCOMPARE(dialog->results_table->rowCount(), 2);
        // Every result is selected, so one coding dialog codes both matches at once.
        dialog->results_table->selectAll();
        QVERIFY(run_with_dialog<CodingDialog>([&] { click(dialog->code_btn); },
                                              [](CodingDialog* coding) {
                                                  coding->cat_input->setText("Encontro");
                                                  coding->esp_input->setText("Praça");
                                                  click(coding->save_btn);
                                              }));
        // Each match becomes its own evocation, with the found word as its literal excerpt.
        QCOMPARE(
            count_of("SELECT count(*) FROM evocacao e JOIN categoria_discursiva c ON c.id = "
                     "e.categoria_id WHERE c.nome = 'Encontro' AND e.trecho_literal = 'praça'"),
            2);
        // The two codings form one undo step, named with their count.
        QCOMPARE(study.window.undo_action->text(), QString("Desfazer codificação de 2 trechos"));
    }

    // The count over the reports follows every command that changes which evocations the
    // recorte takes; a screen reader reads the bar's text itself.
    void recorte_bar_follows_every_change_data() {
        QTest::addColumn<QString>("recorte");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("shown");
        // Medo starts at 2 of 3. Coding "rua escura" as Medo adds one evocation to both counts.
        QTest::newRow("coding") << "categoria=Medo"
                                << "coding"
                                << "Recorte: categoria = Medo — 3 de 4 evocações";
        // Evocation 2 (Lazer) edited to Medo: the total stays 3 and all three are now Medo.
        QTest::newRow("edit") << "categoria=Medo"
                              << "edit"
                              << "Recorte: categoria = Medo — 3 de 3 evocações";
        // Deleting id 1 (Medo) leaves one Medo of two evocations.
        QTest::newRow("delete") << "categoria=Medo"
                                << "delete"
                                << "Recorte: categoria = Medo — 1 de 2 evocações";
        // Deleting and undoing must bring the bar back to where it started.
        QTest::newRow("undo") << "categoria=Medo"
                              << "undo"
                              << "Recorte: categoria = Medo — 2 de 3 evocações";
        // The second coder's copy gains two Medo evocations. The merge adds both, giving 4 of 5.
        QTest::newRow("merge") << "categoria=Medo"
                               << "merge"
                               << "Recorte: categoria = Medo — 4 de 5 evocações";
        // S02 becomes Feminino, so the gender recorte now takes the evocation of "Dois" too.
        QTest::newRow("subject") << "genero=Feminino"
                                 << "subject"
                                 << "Recorte: gênero = Feminino — 3 de 3 evocações";
    }
    void recorte_bar_follows_every_change() {
        QFETCH(QString, recorte);
        QFETCH(QString, change);
        QFETCH(QString, shown);
        Study study;
        QString other;
        // The copy is prepared before the recorte, so the bar is checked only after the window has
        // been set up.
        if (change == "merge") {
            other = study.copy_for_second_coder();
            auto b = DbSession::open(other, DbAccess::ReadWrite);
            // Offsets [50, 60) and [10, 20) lie inside each text, so the copy's evocations are
            // valid excerpts.
            code(*b, {{"Um", 50, 60, "Medo", "Rua"}, {"Dois", 10, 20, "Medo", "Praça"}});
        }
        EvocationFilter filter;
        filter.set(EvocationFilter::parse(recorte));
        study.window.set_recorte(filter);
        // Every row starts from the 3 evocations of the project.
        QVERIFY(study.window.recorte_label->text().endsWith(" de 3 evocações"));
        // The accessible interface is fetched once and checked again at the end. It must follow
        // the text change on its own.
        QAccessibleInterface* read =
            QAccessible::queryAccessibleInterface(study.window.recorte_label);
        QVERIFY(read);
        QCOMPARE(read->text(QAccessible::Name), study.window.recorte_label->text());

        // Builds the dialog step that saves a coding under that category, always with Rua as the
        // spatiality.
        auto save_as = [](const QString& categoria) {
            return [categoria](CodingDialog* dialog) {
                dialog->cat_input->setText(categoria);
                dialog->esp_input->setText("Rua");
                click(dialog->save_btn);
            };
        };
        auto delete_first = [&] {
            MessageBox::queue_answer(QMessageBox::Yes);
            // Deletes evocation id 1, the Medo on "Um". The confirmation is answered in advance.
            study.window.delete_evocation(1);
        };
        if (change == "coding") {
            study.select("Um", 46, 56);
            QVERIFY(run_with_dialog<CodingDialog>([&] { click(study.window.analyze_btn); },
                                                  save_as("Medo")));
        } else if (change == "edit") {
            // Opens the coding dialog on evocation 2 to edit it, with no text selection involved.
            QVERIFY(run_with_dialog<CodingDialog>([&] { study.window.edit_evocation(2); },
                                                  save_as("Medo")));
        } else if (change == "delete") {
            delete_first();
        } else if (change == "undo") {
            delete_first();
            // Confirms the deletion reached the bar before undo, so the final check shows that
            // undo itself updated it.
            QVERIFY(study.window.recorte_label->text().contains("1 de 2"));
            study.window.undo_action->trigger();
        } else if (change == "merge") {
            FileDialog::queue_file_names({other});
            MessageBox::queue_answer(QMessageBox::Yes);
            study.window.merge_action->trigger();
            // The title of the last box confirms the merge ran to its end.
            QCOMPARE(TestSupport::last_box_title(), QString("Mesclagem Concluída"));
        } else if (change == "subject") {
            QVERIFY(run_with_dialog<SubjectManagerDialog>(
                [&] { study.window.manage_subjects_action->trigger(); },
                [](SubjectManagerDialog* manager) {
                    const auto rows = manager->table->findItems("S02", Qt::MatchExactly);
                    QCOMPARE(rows.size(), 1);
                    // S02 is found in the table and its row is selected, because the edit button
                    // works on the selection.
                    manager->table->selectRow(rows[0]->row());
                    QVERIFY(run_with_dialog<SubjectEditDialog>([&] { click(manager->edit_btn); },
                                                               [](SubjectEditDialog* record) {
                                                                   record->genero_input->setText(
                                                                       "Feminino");
                                                                   click(record->save_btn);
                                                               }));
                    click(manager->close_btn);
                }));
        }
        // Whichever command ran, the bar shows the new count without any other action.
        QCOMPARE(study.window.recorte_label->text(), shown);
        QCOMPARE(read->text(QAccessible::Name), shown);
    }
};

// QTEST_MAIN creates the application object that the widgets need, then runs every private slot as
// a test.
QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
