// The program in English: each window and dialog opened the way the window opens it with English
// chosen, every text a person reads checked for Portuguese left over (the project's own data is
// plain ASCII, so anything Portuguese on the screen is the program's), and the windows that stay
// open changing language at once.
#include "backup/BackupService.h"
#include "common/Language.h"
#include "common/ProjectFolder.h"
#include "database/DatabaseManager.h"
#include "database/EntrevistaRepository.h"
#include "database/EvocacaoRepository.h"
#include "database/NameRepository.h"
#include "database/ProjetoRepository.h"
#include "database/Statement.h"
#include "database/SujeitoRepository.h"
#include "support/DocxFactory.h"
#include "support/LanguageCheck.h"
#include "support/ModalDialog.h"
#include "support/TestSupport.h"
#include "team/CoderCopy.h"
#include "ui/codebook_dialog/CodebookDialog.h"
#include "ui/codebook_dialog/CodebookPage.h"
#include "ui/coding_dialog/CodingDialog.h"
#include "ui/common/FileDialog.h"
#include "ui/common/MessageBox.h"
#include "ui/exchange/CodeMappingEditor.h"
#include "ui/exchange/QdpxImportDialog.h"
#include "ui/interviews_dialog/InterviewsDialog.h"
#include "ui/main_window/AboutDialog.h"
#include "ui/main_window/FindBar.h"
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

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QTranslator>
#include <QTreeWidget>
#include <algorithm>

using TestSupport::click;
using TestSupport::run_with_dialog;

namespace {

// Asks the manager on every call instead of keeping a session, so it always goes with whatever
// database the manager holds at that moment, including the one the window opened.
std::shared_ptr<DbSession> session() {
    return DatabaseManager::get_instance().get_session();
}

// Chooses English until the end of the scope, then Portuguese again.
struct InEnglish {
    // QVERIFY inside a constructor only returns from the constructor: a failed switch is still
    // recorded for the test, and the object exists, so its destructor still runs.
    InEnglish() { QVERIFY(Language::apply(Language::Code::English)); }
    // Restoring in the destructor brings Portuguese back even when a check returns early from the
    // test, so the next test starts in Portuguese; the result of this apply is not checked.
    ~InEnglish() { Language::apply(Language::Code::Portuguese); }
    // Copying is deleted so that no two objects can switch the language back from the same scope.
    InEnglish(const InEnglish&) = delete;
    InEnglish& operator=(const InEnglish&) = delete;
};

// Callers pass skip for widgets that show the project's own names or a foreign file's names, which
// may rightly be Portuguese.
void expect_english(QWidget* root, const std::function<bool(const QWidget*)>& skip = {}) {
    const QStringList left = TestSupport::portuguese_texts(root, skip);
    // All leftover texts are joined one per line into a single failure message, so one run names
    // each of them; QVERIFY2 returns only from this helper, but the failure stays recorded for the
    // test.
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
}

// The evocations below count positions in these texts: "square" sits at 15 to 21 and "street" at
// 60 to 66 in the first, "square" at 14 to 20 in the second, so "square" occurs twice in "One" and
// once in "Two".
const QString text_one =
    QStringLiteral("We walk to the square at night. The square is quiet and the street is dark.");
const QString text_two = QStringLiteral("At the market square we talk with the neighbours.");

// A project whose data is plain ASCII, opened in a shown window through "Abrir Projeto...": two
// interviewees (S01 F, S02 M), the interviews "One" (S01's) and "Two" (S02's), three evocations.
struct Study {
    // The temporary folder is removed when the Study is destroyed, taking the project and any copy
    // made inside it.
    QTemporaryDir dir;
    QString root = dir.filePath(QStringLiteral("Corvelo Study"));
    QString database = root + QStringLiteral("/projeto.tavessa");
    MainWindow window;

    Study() {
        // Each sub-folder of the project layout is made before the database is created, so the
        // folder the window opens already has its full shape.
        for (const QString& sub : ProjectFolder::sub_folders())
            QDir().mkpath(root + QLatin1Char('/') + sub);
        DatabaseManager::get_instance().initialize_db(database);
        // Every row of the study is written in one unit of work.
        session()->commit_work([](DbSession& s) {
            Projeto p;
            p.nome = QStringLiteral("Study");
            ProjetoRepository::insert(s, p);
            QList<qint64> subjects;
            // The gender comes from the code's third character: "S01" has '1' and gets F, "S02"
            // has '2' and gets M.
            for (const char* code : {"S01", "S02"}) {
                Sujeito sujeito;
                sujeito.codigo_pseudonimo = QString::fromUtf8(code);
                sujeito.genero = QString::fromUtf8(code[2] == '1' ? "F" : "M");
                subjects << SujeitoRepository::insert(s, sujeito);
            }
            QList<qint64> interviews;
            // Each interview is paired with the subject of the same position: "One" goes to S01,
            // "Two" to S02.
            for (const auto& [title, text, subject] :
                 {std::tuple{"One", text_one, subjects[0]}, {"Two", text_two, subjects[1]}}) {
                Entrevista e;
                e.titulo = QString::fromUtf8(title);
                e.nome_arquivo_original = e.titulo + QStringLiteral(".txt");
                e.caminho_relativo_arquivo =
                    QStringLiteral("entrevistas/") + e.nome_arquivo_original;
                e.texto_extraido = text;
                e.sujeito_id = subject;
                interviews << EntrevistaRepository::insert(s, e);
            }
            // The first number is the interview's index in interviews; the next two are start and
            // end positions in that interview's text.
            for (const auto& [interview, start, end, categoria, espacialidade] :
                 {std::tuple{0, 15, 21, "Fear", "Square"},
                  {0, 60, 66, "Fear", "Street"},
                  {1, 14, 20, "Meeting", "Square"}}) {
                Evocacao e;
                e.entrevista_id = interviews[interview];
                // mid takes end minus start characters: for the first row 21 - 15 = 6, which gives
                // "square".
                e.trecho_literal = (interview == 0 ? text_one : text_two).mid(start, end - start);
                e.posicao_inicial = start;
                e.posicao_final = end;
                CategoriaDiscursiva c;
                c.nome = QString::fromUtf8(categoria);
                // Names repeat across rows, so each is looked up before insertion: the first row
                // inserts Fear and Square, the second finds Fear and inserts Street, the third
                // inserts Meeting and finds Square, leaving two categories and two spatialities
                // for three evocations.
                const auto found_c = CategoriaRepository::find_nocase(s, c.nome);
                e.categoria_id = found_c ? found_c->id : CategoriaRepository::insert(s, c);
                EspacialidadeDiscursiva p;
                p.nome = QString::fromUtf8(espacialidade);
                const auto found_p = EspacialidadeRepository::find_nocase(s, p.nome);
                e.espacialidade_id = found_p ? found_p->id : EspacialidadeRepository::insert(s, p);
                EvocacaoRepository::insert(s, e);
            }
        });
        // Closing here hands the file back, so the window opens it through its own action, the way
        // a person would.
        DatabaseManager::get_instance().close();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The queued name answers the file dialog the open action shows, so no dialog waits for a
        // person.
        FileDialog::queue_file_names({database});
        window.open_proj_action->trigger();
        // Like every QVERIFY in a constructor, a failure here only ends the constructor early; the
        // test still has it recorded.
        QVERIFY(window.active_project);
        // Reset after the opening, so what the tests later read from the seams comes from their
        // own steps and not from opening the project.
        TestSupport::reset_seams();
    }

    // Selecting the row is how the tests bring an interview into the reader; exactly one row may
    // carry the title, or the comparison fails.
    void show_interview(const QString& title) {
        const auto items = window.interview_list->findItems(title, Qt::MatchExactly);
        QCOMPARE(items.size(), 1);
        window.interview_list->setCurrentItem(items[0]);
    }
};

// Every text about 40 % longer and bracketed, as a wordier language would make it; installed
// until the end of the scope.
class LongerTexts : public QTranslator {
public:
    // Qt asks the most recently installed translator first, so this one answers before any other
    // for as long as it lives.
    LongerTexts() { QCoreApplication::installTranslator(this); }
    ~LongerTexts() override { QCoreApplication::removeTranslator(this); }
    LongerTexts(const LongerTexts&) = delete;
    LongerTexts& operator=(const LongerTexts&) = delete;
    // Reported as not empty although no file was loaded, so it counts as a translator that holds
    // texts.
    bool isEmpty() const override { return false; }
    // Context, disambiguation and plural count are all ignored: every source text is turned the
    // same way.
    QString translate(const char*, const char* source, const char*, int) const override {
        const QString text = QString::fromUtf8(source);
        // Two fifths of the length in tildes, by integer division: "Close" (5 characters) gives 2
        // tildes and becomes "[Close~~]"; a 2-character text gets none, only the brackets.
        return QLatin1Char('[') + text + QString(text.size() * 2 / 5, QLatin1Char('~')) +
               QLatin1Char(']');
    }
};

// A file that cannot be opened gives an empty array rather than an error; the zip written from
// these bytes is checked afterwards.
QByteArray read_bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every text of the comparison window in English, its cells included: the study's data are
// plain ASCII.
void expect_comparison_in_english(ComparisonDialog* window) {
    // First the widget-wide check every dialog gets, then the titles, cells and method text that
    // must read as given.
    expect_english(window);
    QCOMPARE(window->windowTitle(), QString("Compare Codings"));
    QCOMPARE(window->header_label->text(),
             QString("Comparing A (Ann) with B (Bea): 2 interview(s) paired by their text."));
    QCOMPARE(window->tabs->tabText(3), QString("Disagreements"));
    QCOMPARE(window->summary_table->item(0, 0)->text(), QString("uα (boundaries and codes)"));
    QCOMPARE(window->interview_combo->itemText(0), QString("All paired interviews"));
    QCOMPARE(window->confusion_domain->itemText(1), QString("Discursive spatiality"));
    // The study's three evocations are A's alone: B's copy came without them.
    QCOMPARE(window->disagreements_table->rowCount(), 3);
    // Column 2 of a disagreement row tells whose coding it is; here none of the three is B's.
    QCOMPARE(window->disagreements_table->item(0, 2)->text(), QString("only A"));
    // Each cell is checked on its own so the failure message names the text found; positions
    // without an item are skipped.
    for (QTableWidget* table :
         {window->summary_table, window->per_code_table, window->disagreements_table})
        for (int row = 0; row < table->rowCount(); ++row)
            for (int column = 0; column < table->columnCount(); ++column)
                if (const QTableWidgetItem* item = table->item(row, column))
                    QVERIFY2(!TestSupport::looks_portuguese(item->text()),
                             qPrintable(item->text()));
    // The method text is checked as a whole, as plain text.
    QVERIFY2(!TestSupport::looks_portuguese(window->method_text->toPlainText()),
             qPrintable(window->method_text->toPlainText()));
}

// Qt's own scroll buttons of a tab bar keep the names Qt gave them when they were made (Qt does
// not name them again on a change of language); none of them is the program's text.
bool qt_scroll_button(const QWidget* widget) {
    // Matched by object name, not by type, so the program's own buttons are still checked.
    return widget->objectName() == "ScrollLeftButton" ||
           widget->objectName() == "ScrollRightButton";
}

// The menus' titles and entries, but the languages, each named in itself.
QStringList menu_texts(MainWindow& window) {
    QStringList texts;
    // Each top-level title is always taken; the language menu's entries are left out whether it
    // sits on the bar itself or as a submenu inside another menu.
    for (const QAction* entry : window.menuBar()->actions()) {
        texts << entry->text();
        if (entry->menu() && entry->menu() != window.language_menu)
            for (const QAction* action : entry->menu()->actions())
                if (action->menu() != window.language_menu)
                    texts << action->text();
    }
    return texts;
}

// Every text of the window a person reads: its widgets' and its menus'.
QStringList window_texts(MainWindow& window) {
    // Widget texts first and menu texts after, so two calls on the same window can be compared in
    // order.
    return TestSupport::shown_texts(&window) + menu_texts(window);
}

} // namespace

// Each test builds its own Study or window, and the database is closed after each, so no test sees
// another's project.
class TestLanguage : public QObject {
    Q_OBJECT

private slots:
    // Entered once, before the first test.
    void initTestCase() { TestSupport::enter_test_mode(); }
    // Reset before every test; a Study resets them again after its opening.
    void init() { TestSupport::reset_seams(); }
    // The manager is one shared instance; closing it after each test keeps a study's database from
    // reaching the next.
    void cleanup() { DatabaseManager::get_instance().close(); }

    // Each row gives a text and whether it must be taken for Portuguese.
    void looks_portuguese_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("portuguese");
        QTest::newRow("accent") << "Cópias de segurança" << true;
        // No accent here: the small word "de" between numbers is enough.
        QTest::newRow("small word") << "3 de 12" << true;
        QTest::newRow("word without accent") << "Fechar" << true;
        QTest::newRow("english") << "Close the search (Esc)" << false;
        QTest::newRow("english question") << "Do you want to use this folder anyway?" << false;
        // The minus sign is not ASCII, yet the text is not Portuguese: non-ASCII alone does not
        // decide.
        QTest::newRow("english with dash") << "−1.96 (blue)" << false;
    }
    void looks_portuguese() {
        QFETCH(QString, text);
        QFETCH(bool, portuguese);
        QCOMPARE(TestSupport::looks_portuguese(text), portuguese);
    }

    void about_and_new_project_in_english() {
        // The Study is made before InEnglish, so English is chosen after the project opens and
        // Portuguese comes back before the Study is destroyed, in reverse order of construction.
        Study study;
        InEnglish english;
        QVERIFY(run_with_dialog<AboutDialog>(
            [&] { study.window.about_action->trigger(); },
            [](AboutDialog* dialog) {
                expect_english(dialog);
                // The about text is read again as a whole.
                QVERIFY(!TestSupport::looks_portuguese(dialog->text_area->toPlainText()));
                QCOMPARE(dialog->windowTitle(), QString("About Corvelo"));
            }));
        QVERIFY(run_with_dialog<NewProjectDialog>(
            [&] { study.window.new_proj_action->trigger(); },
            [](NewProjectDialog* dialog) {
                expect_english(dialog);
                click(dialog->create_btn); // no name: the warning, in English
                QCOMPARE(TestSupport::last_box_title(), QString("Warning"));
                QCOMPARE(TestSupport::last_box_text(), QString("The project name is required."));
            }));
    }

    // The study's own managers: the codebook (both lists, a merge's question and summary) and
    // the interviews, from their menu, in English; the data's names stay as they are.
    void study_managers_in_english() {
        Study study;
        InEnglish english;
        QVERIFY(run_with_dialog<CodebookDialog>(
            [&] { study.window.manage_codebook_action->trigger(); },
            [](CodebookDialog* dialog) {
                QCOMPARE(dialog->windowTitle(), QString("Codebook"));
                QCOMPARE(dialog->tabs->tabText(1), QString("Discursive Spatialities"));
                // Both pages are checked in turn, each made current first; the skip leaves out the
                // name field, the table and the list of evocations, which show the data's names.
                for (CodebookPage* page : {dialog->categories, dialog->spatialities}) {
                    dialog->tabs->setCurrentWidget(page);
                    expect_english(dialog, [page](const QWidget* w) {
                        return w == page->name_edit || w == page->table ||
                               page->table->isAncestorOf(w) || w == page->evocation_list ||
                               page->evocation_list->isAncestorOf(w);
                    });
                }
                CodebookPage* page = dialog->categories;
                dialog->tabs->setCurrentWidget(page);
                // Selecting both categories, Fear and Meeting, with Yes answered in advance, lets
                // the merge go through so its summary can be read.
                page->table->selectAll();
                MessageBox::queue_answer(QMessageBox::Yes);
                click(page->merge_btn);
                QVERIFY2(TestSupport::last_box_text().contains(" merged into "),
                         qPrintable(TestSupport::last_box_text()));
                QVERIFY(!TestSupport::looks_portuguese(TestSupport::last_box_text()));
            }));
        QVERIFY(run_with_dialog<InterviewsDialog>(
            [&] { study.window.manage_interviews_action->trigger(); },
            [](InterviewsDialog* dialog) {
                // Only the table's viewport is left out, so its headers are still checked.
                expect_english(dialog, [dialog](const QWidget* w) {
                    return w == dialog->table->viewport() ||
                           dialog->table->viewport()->isAncestorOf(w);
                });
                QVERIFY(!TestSupport::looks_portuguese(dialog->windowTitle()));
            }));
    }

    // The options of the record show in English, and what is stored stays the Portuguese text
    // the data have always had.
    void subject_dialogs_in_english() {
        Study study;
        InEnglish english;
        // Set inside the nested dialog and read only after both dialogs have closed.
        qint64 saved = 0;
        QVERIFY(run_with_dialog<SubjectManagerDialog>(
            [&] { study.window.manage_subjects_action->trigger(); },
            [&](SubjectManagerDialog* manager) {
                expect_english(manager);
                QVERIFY(run_with_dialog<SubjectEditDialog>(
                    [&] { click(manager->add_btn); },
                    [&](SubjectEditDialog* record) {
                        expect_english(record);
                        // A new record shows the option with no value, in English.
                        QCOMPARE(record->raca_input->currentText(), QString("Not given"));
                        record->cod_input->setText("S03");
                        // findData looks the option up by the Portuguese value it stores, while
                        // its shown text is English.
                        record->raca_input->setCurrentIndex(
                            record->raca_input->findData(QString("Parda")));
                        record->escolaridade_input->setCurrentIndex(
                            record->escolaridade_input->findData(QString("Pós-graduação")));
                        // Every income option is checked, not only the current one.
                        for (int i = 0; i < record->renda_input->count(); ++i)
                            QVERIFY2(
                                !TestSupport::looks_portuguese(record->renda_input->itemText(i)),
                                qPrintable(record->renda_input->itemText(i)));
                        click(record->save_btn);
                        saved = record->saved_id;
                    }));
                // The success message comes after the record dialog closes, still inside the
                // manager.
                QCOMPARE(TestSupport::last_box_text(), QString("Interviewee saved successfully!"));
            }));
        // Read straight from the database, not from the dialog.
        const std::optional<Sujeito> stored = SujeitoRepository::find(*session(), saved);
        QVERIFY(stored);
        QCOMPARE(stored->raca_cor.value_or(QString()), QString("Parda"));
        QCOMPARE(stored->escolaridade.value_or(QString()), QString("Pós-graduação"));
        QVERIFY(!stored->estado_civil); // "Not given" stores nothing
        // Opened again, the stored option is found and shown in English.
        SubjectEditDialog again(stored);
        // Built outside the window with the stored record passed in.
        QCOMPARE(again.escolaridade_input->currentText(), QString("Postgraduate"));
        // The count equals the size of the option list: the box holds no item beyond the listed
        // options.
        QCOMPARE(again.escolaridade_input->count(),
                 int(SubjectEditDialog::ESCOLARIDADE_OPTIONS.size()));
    }

    void export_and_backup_dialogs_in_english() {
        Study study;
        InEnglish english;
        QVERIFY(run_with_dialog<GephiExportDialog>(
            [&] { study.window.export_gephi_action->trigger(); },
            [](GephiExportDialog* dialog) {
                expect_english(dialog);
                QCOMPARE(dialog->combo_a->currentText(), QString("Discursive Category"));
                // The shown text is English while the item's data keeps a Portuguese key.
                QCOMPARE(dialog->combo_a->currentData().toString(), QString("categoria"));
            }));
        // Listed before the dialog opens, so its first row can be compared with the first
        // snapshot.
        const QList<BackupService::Snapshot> snapshots = BackupService::list(study.root);
        QVERIFY(!snapshots.isEmpty()); // opening the project took one
        QVERIFY(run_with_dialog<RestoreBackupDialog>(
            [&] { study.window.restore_backup_action->trigger(); },
            [&](RestoreBackupDialog* dialog) {
                expect_english(dialog);
                // The date as English writes it, to the second.
                QCOMPARE(dialog->table->item(0, 0)->text(),
                         QLocale(QLocale::English, QLocale::UnitedStates)
                             .toString(snapshots[0].taken, "M/d/yy h:mm:ss AP"));
            }));
    }

    void recorte_dialogs_in_english() {
        Study study;
        InEnglish english;
        // The recorte button sits on the reports tab, which is made current first.
        study.window.central_tab_widget->setCurrentWidget(study.window.reports_tab);
        QVERIFY(run_with_dialog<FilterDialog>([&] { click(study.window.edit_recorte_btn); },
                                              [](FilterDialog* dialog) {
                                                  expect_english(dialog);
                                                  // With no filter set, the subset holds all three
                                                  // evocations of the study.
                                                  QCOMPARE(dialog->count_label->text(),
                                                           QString("3 of 3 evocations in the "
                                                                   "subset."));
                                              }));
        QVERIFY(run_with_dialog<CrosstabDialog>(
            [&] { study.window.crosstab_action->trigger(); },
            [](CrosstabDialog* dialog) {
                // The table is filled only once compute is clicked.
                click(dialog->compute_button);
                QCOMPARE(dialog->table_widget->columnCount(), 3);
                // Column 2 is the third column, the one for rows with no information.
                QCOMPARE(dialog->table_widget->horizontalHeaderItem(2)->text(),
                         QString("(no information)"));
                dialog->view_combo->setCurrentIndex(1); // % in the row
                QCOMPARE(dialog->table_widget->item(0, 0)->text(), QString("100.0%"));
                // The test's summary under the table is the crosstab's own report.
                expect_english(dialog,
                               [dialog](const QWidget* w) { return w == dialog->test_label; });
            }));
    }

    // A file of another program asks what its codes are: the summary of the file, the roles
    // offered and the refusal without a category and a spatiality, in English (the file's names
    // are its own, in Portuguese); a file with Corvelo's code groups asks nothing.
    void import_dialog_in_english() {
        Study study;
        InEnglish english;
        // The files of another program, zipped here into a .qdpx: project.qde at the top and each
        // source under Sources/.
        const QString foreign = QStringLiteral(CORVELO_TEST_DATA "/refi-qda/outro_programa");
        DocxFactory::Parts parts{{"project.qde", read_bytes(foreign + "/project.qde")}};
        // Only files are listed, so sub-folders of Sources are not taken.
        for (const QString& name : QDir(foreign + "/Sources").entryList(QDir::Files))
            parts.append({"Sources/" + name, read_bytes(foreign + "/Sources/" + name)});
        const QString qdpx = study.dir.filePath("other.qdpx");
        // The zip goes into the study's temporary folder and is removed with it.
        QVERIFY(DocxFactory::write_zip(qdpx, parts));
        FileDialog::queue_file_names({qdpx});
        QVERIFY(run_with_dialog<QdpxImportDialog>(
            [&] { study.window.import_qdpx_action->trigger(); },
            [](QdpxImportDialog* dialog) {
                QVERIFY(dialog->editor);
                const CodeMappingEditor* editor = dialog->editor;
                // The summary and the role boxes name the file's project and codes.
                expect_english(dialog, [dialog, editor](const QWidget* w) {
                    return w == dialog->file_summary ||
                           std::any_of(editor->role_boxes.begin(), editor->role_boxes.end(),
                                       [w](const QComboBox* box) { return box == w; });
                });
                QCOMPARE(dialog->windowTitle(), QString("Import Project (REFI-QDA)"));
                const QString summary = dialog->file_summary->text();
                // The file's project and program come first in bold; only the part from "):" on is
                // the program's text and is checked as such.
                QVERIFY2(summary.startsWith("<b>Mobilidade no Bairro</b> (QualiTool 3.1): "),
                         qPrintable(summary));
                QVERIFY2(summary.contains(" text source(s), ") &&
                             !TestSupport::looks_portuguese(summary.mid(summary.indexOf("):"))),
                         qPrintable(summary));
                // The first role box: its accessible name, its no-role entry, then Category chosen
                // by the role's data.
                QComboBox* first = editor->role_boxes[0];
                QVERIFY(first->accessibleName().startsWith("Role of "));
                QCOMPARE(first->itemText(0), QString("No role"));
                first->setCurrentIndex(first->findData(int(CodeMapping::Role::Categoria)));
                QCOMPARE(first->currentText(), QString("Category"));
                // The role boxes were skipped as a whole above, so each of their items is checked
                // here.
                for (const QComboBox* box : editor->role_boxes)
                    for (int i = 0; i < box->count(); ++i)
                        QVERIFY2(!TestSupport::looks_portuguese(box->itemText(i)),
                                 qPrintable(box->itemText(i)));
                // The counts follow the roles chosen so far.
                QVERIFY2(editor->counts_label->text().startsWith("Categories: "),
                         qPrintable(editor->counts_label->text()));
                click(dialog->import_btn); // no spatiality yet
                QCOMPARE(TestSupport::last_box_title(), QString("Required Fields"));
                QCOMPARE(TestSupport::last_box_text(),
                         QString("Mark at least one code as Category and one as Spatiality."));
            }));

        // A second file, whose codes already come in the program's own groups, opens with no
        // mapping editor.
        FileDialog::queue_file_names(
            {QStringLiteral(CORVELO_TEST_DATA "/refi-qda/qualcoder/bairros-qualcoder.qdpx")});
        QVERIFY(run_with_dialog<QdpxImportDialog>(
            [&] { study.window.import_qdpx_action->trigger(); },
            [](QdpxImportDialog* dialog) {
                QVERIFY(!dialog->editor);
                expect_english(dialog);
                QVERIFY2(dialog->file_summary->text().startsWith(
                             "<b>refi_import.qda</b> (QualCoder 4.0 Beta): "),
                         qPrintable(dialog->file_summary->text()));
            }));
    }

    // The copy for a second coder, then the comparison with it, both in English.
    void team_windows_in_english() {
        Study study;
        // The copy's folder is inside the temporary folder; it does not exist until the dialog
        // creates it.
        const QString copy = study.dir.filePath("Copy");
        InEnglish english;
        QVERIFY(run_with_dialog<CoderCopyDialog>(
            [&] { study.window.copy_for_coder_action->trigger(); },
            [&](CoderCopyDialog* dialog) {
                expect_english(dialog);
                QCOMPARE(dialog->windowTitle(), QString("Create Copy for Another Coder"));
                // The first click, with every field empty, only warns.
                click(dialog->create_btn);
                QCOMPARE(TestSupport::last_box_title(), QString("Required Fields"));
                QCOMPARE(TestSupport::last_box_text(),
                         QString("Enter the name of the copy's coder."));
                // With the coders and the folder filled in, the second click creates the copy.
                dialog->coder_input->setText("Bea");
                dialog->own_coder_input->setText("Ann");
                dialog->folder_input->setText(copy);
                click(dialog->create_btn);
            }));
        // The copy is a project folder with its own database.
        QVERIFY(QFileInfo::exists(copy + "/projeto.tavessa"));

        // The queued name answers the dialog the compare action shows for choosing the other
        // coder's database.
        FileDialog::queue_file_names({copy + "/projeto.tavessa"});
        study.window.compare_action->trigger();
        // The trigger returns with the comparison window still open, so it is checked through the
        // main window.
        QVERIFY(study.window.comparison_dialog);
        expect_comparison_in_english(study.window.comparison_dialog);
    }

    // The comparison window stays open: it changes language with the window, its figures and
    // disagreements too, and comes back to the same Portuguese.
    void comparison_window_follows_the_language() {
        Study study;
        const QString copy = study.dir.filePath("Copy");
        // Made straight through CoderCopy, not its dialog, since only the comparison window is
        // under test here.
        CoderCopy::Options options;
        options.coder = "Bea";
        options.own_coder = "Ann";
        CoderCopy::create(*session(), copy, options);
        FileDialog::queue_file_names({copy + "/projeto.tavessa"});
        study.window.compare_action->trigger();
        ComparisonDialog* window = study.window.comparison_dialog;
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Opened in Portuguese first; these texts are checked again after the switch back.
        QCOMPARE(window->tabs->tabText(0), QString("Resumo"));
        QCOMPARE(window->disagreements_table->item(0, 2)->text(), QString("só A"));
        // Kept to compare with the texts after coming back to Portuguese.
        const QString header = window->header_label->text();
        const QString method = window->method_text->toPlainText();
        {
            InEnglish english;
            // QTRY_COMPARE polls until the change of language reaches the window.
            QTRY_COMPARE(window->windowTitle(), QString("Compare Codings"));
            expect_comparison_in_english(window);
            // Figures computed again while in English are English too.
            window->threshold_spin->setValue(0.3);
            // The threshold is changed and the figures recomputed while English is on.
            click(window->recompute_btn);
            // The result keeps the threshold it was computed with.
            QCOMPARE(window->result().threshold, 0.3);
            expect_comparison_in_english(window);
        }
        // The destructor at the end of the block switched back to Portuguese.
        QTRY_COMPARE(window->windowTitle(), QString("Comparar Codificações"));
        QCOMPARE(window->tabs->tabText(0), QString("Resumo"));
        QCOMPARE(window->disagreements_table->item(0, 2)->text(), QString("só A"));
        QCOMPARE(window->summary_table->item(0, 0)->text(), QString("uα (limites e códigos)"));
        QCOMPARE(window->header_label->text(), header);
        // Only the first 40 characters are compared, since the rest now states the new threshold:
        // "0,30" with a decimal comma shows the figure computed in English written again the
        // Portuguese way.
        QVERIFY(window->method_text->toPlainText().startsWith(method.left(40)));
        QVERIFY(window->method_text->toPlainText().contains("de pelo menos 0,30;"));
    }

    // The comparison window keeps its disagreement columns narrow, but never narrower than
    // their headers, however long the language makes them.
    void longer_texts_fit_the_comparison_window() {
        Study study;
        const QString copy = study.dir.filePath("Copy");
        CoderCopy::Options options;
        options.coder = "Bea";
        options.own_coder = "Ann";
        CoderCopy::create(*session(), copy, options);
        // Installed before the comparison window is made, so it is laid out with the longer texts
        // from the start.
        LongerTexts longer;
        FileDialog::queue_file_names({copy + "/projeto.tavessa"});
        study.window.compare_action->trigger();
        ComparisonDialog* window = study.window.comparison_dialog;
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTableWidget* table = window->disagreements_table;
        // The columns are checked on real rows: the study's evocations that only A has.
        QVERIFY(table->rowCount() > 0);
        // sectionSizeHint is the width each header's text asks for; a stretched column gets what
        // is left and is not checked.
        const QHeaderView* header = table->horizontalHeader();
        // The two excerpts share whatever width the window has left.
        for (int column = 0; column < header->count(); ++column)
            if (header->sectionResizeMode(column) != QHeaderView::Stretch)
                QVERIFY2(header->sectionSize(column) >= header->sectionSizeHint(column),
                         qPrintable(table->horizontalHeaderItem(column)->text()));
    }

    // The main window lives on: with a project open, an interview on show and the reports drawn,
    // choosing English in its menu turns both tabs (panes, reports, figures, recorte bar, menus
    // with the themes) to English at once, and Portuguese again brings back every text as it was.
    void main_window_follows_the_language() {
        Study study;
        MainWindow& window = study.window;
        // An interview on show and the reports drawn give the switch something to change in every
        // pane.
        study.show_interview("One");
        window.central_tab_widget->setCurrentIndex(1);
        click(window.btn_gen_all);
        // The reports' success box, still in Portuguese.
        QCOMPARE(TestSupport::last_box_title(), QString("Sucesso"));
        window.central_tab_widget->setCurrentIndex(0);
        // Taken on the reading tab: the texts every one of which must come back after the switch.
        const QStringList portuguese = window_texts(window);
        QCOMPARE(window.analyze_btn->text(), QString("Analisar trecho"));
        QCOMPARE(window.recorte_label->text(), QString("Recorte: todas as evocações (3)"));
        // Kept to check that only the phrase changes in English and the whole label comes back
        // after.
        const QString most_connected = window.lbl_net_most_conn->text();
        QVERIFY2(most_connected.contains("peso total"), qPrintable(most_connected));

        // If a check fails and returns early, the guard still triggers Portuguese, so the language
        // is not left English for the next test.
        auto back = qScopeGuard(
            [&] { window.language_actions.value(Language::Code::Portuguese)->trigger(); });
        // Triggered from the window's own language menu, not through Language::apply.
        window.language_actions.value(Language::Code::English)->trigger();
        QTRY_COMPARE(window.analyze_btn->text(), QString("Analyse excerpt"));
        // Qt's tab scroll buttons are skipped, since their names are Qt's own.
        expect_english(&window, qt_scroll_button);
        for (const QString& text : menu_texts(window))
            QVERIFY2(!TestSupport::looks_portuguese(text), qPrintable(text));
        // The theme entries are among the menu texts checked.
        QVERIFY(menu_texts(window).contains("Dark (Catppuccin)"));
        QCOMPARE(window.interview_title_label->text(), QString("One")); // the data stays
        QCOMPARE(window.recorte_label->text(), QString("Subset: all evocations (3)"));
        // Only the phrase changes: the names and figures in the label stay as they were.
        QCOMPARE(window.lbl_net_most_conn->text(),
                 QString(most_connected).replace("peso total", "total weight"));
        QVERIFY(!window.cat_chart_lbl->pixmap().isNull()); // drawn again, not a placeholder
        QCOMPARE(window.results_tabs->tabText(0), QString("Crossover Matrix"));
        // A message of the reading tab, in English too.
        window.text_reader->setTextCursor(QTextCursor(window.text_reader->document()));
        // A cursor at the start of the document selects nothing, so analysing warns.
        click(window.analyze_btn);
        QCOMPARE(TestSupport::last_box_text(),
                 QString("Select an excerpt of the interview's text to analyse."));

        // Dismissed so the guard does not switch a second time; the switch back is done here so
        // the checks below run after it.
        back.dismiss();
        window.language_actions.value(Language::Code::Portuguese)->trigger();
        QTRY_COMPARE(window.analyze_btn->text(), QString("Analisar trecho"));
        // Every text, menus included, in the same order as before.
        QCOMPARE(window_texts(window), portuguese);
        QCOMPARE(window.lbl_net_most_conn->text(), most_connected);
    }

    // With no project, the placeholders of the reading tab and of the reports follow too.
    void empty_window_follows_the_language() {
        // A window with no project and not shown: the placeholders are what it has.
        MainWindow window;
        const QStringList portuguese = window_texts(window);
        QCOMPARE(window.interview_title_label->text(),
                 QString("Abra ou crie um projeto para começar"));
        {
            InEnglish english;
            // Polls until the change reaches the placeholder.
            QTRY_COMPARE(window.interview_title_label->text(),
                         QString("Open or create a project to begin"));
            expect_english(&window, qt_scroll_button);
            QCOMPARE(window.recorte_label->text(), QString("Subset: no project open"));
        }
        // Waits until the switch back from the destructor reaches every text.
        QTRY_COMPARE(window_texts(window), portuguese);
    }

    void coding_dialog_in_english() {
        Study study;
        // The interview is shown before English is chosen.
        study.show_interview("One");
        InEnglish english;
        // A cursor on the reader's document, moved to select a word.
        QTextCursor cursor(study.window.text_reader->document());
        cursor.setPosition(3);
        cursor.setPosition(7, QTextCursor::KeepAnchor); // "walk"
        study.window.text_reader->setTextCursor(cursor);
        // Analysing a selection opens the coding dialog.
        QVERIFY(run_with_dialog<CodingDialog>(
            [&] { click(study.window.analyze_btn); },
            [](CodingDialog* dialog) {
                expect_english(dialog);
                QCOMPARE(dialog->windowTitle(), QString("New Evocation - Code Excerpt"));
                // The first entry of the subject box is the one for no subject.
                QCOMPARE(dialog->sujeito_combo->itemText(0), QString("No Linked Interviewee"));
                click(dialog->save_btn); // no category: the warning, in English
                QCOMPARE(TestSupport::last_box_text(),
                         QString("The Discursive Category field is required."));
            }));
    }

    // Longer texts widen what was laid out for the Portuguese ones instead of being cut: the
    // subject button of the coding dialog, the headers of the project search and of the
    // interviews dialog, the name field of the codebook.
    void longer_texts_fit() {
        Study study;
        study.show_interview("One");
        // Installed after the main window is built, so the window changes while shown and the
        // dialogs below are built under it.
        LongerTexts longer;
        QTextCursor cursor(study.window.text_reader->document());
        // The same "walk" selection as in the coding test.
        cursor.setPosition(3);
        cursor.setPosition(7, QTextCursor::KeepAnchor);
        study.window.text_reader->setTextCursor(cursor);
        QVERIFY(run_with_dialog<CodingDialog>([&] { click(study.window.analyze_btn); },
                                              [](CodingDialog* dialog) {
                                                  QPushButton* add = dialog->add_sujeito_btn;
                                                  // The leading bracket shows the text came through
                                                  // the translator.
                                                  QVERIFY(add->text().startsWith('['));
                                                  // sizeHint is the width the longer text asks for.
                                                  QVERIFY2(add->width() >= add->sizeHint().width(),
                                                           qPrintable(add->text()));
                                                  // Closed without saving.
                                                  dialog->reject();
                                              }));

        // The project search opens as a window that stays open, not as a modal dialog.
        study.window.project_search_action->trigger();
        ProjectSearchDialog* search = study.window.project_search_dialog;
        QVERIFY(search);
        QVERIFY(QTest::qWaitForWindowExposed(search));
        const QHeaderView* header = search->results_table->horizontalHeader();
        // The last column is left out of the check.
        for (int column = 0; column < header->count() - 1; ++column)
            QVERIFY2(header->sectionSize(column) >= header->sectionSizeHint(column),
                     qPrintable(search->results_table->horizontalHeaderItem(column)->text()));
        // Closed before the next dialog opens.
        search->close();

        QVERIFY(run_with_dialog<InterviewsDialog>(
            [&] { study.window.manage_interviews_action->trigger(); },
            [](InterviewsDialog* dialog) {
                const QHeaderView* header = dialog->table->horizontalHeader();
                for (int column = 0; column < header->count(); ++column)
                    QVERIFY2(header->sectionSize(column) >= header->sectionSizeHint(column),
                             qPrintable(dialog->table->horizontalHeaderItem(column)->text()));
                dialog->reject();
            }));
        QVERIFY(run_with_dialog<CodebookDialog>(
            [&] { study.window.manage_codebook_action->trigger(); },
            [](CodebookDialog* dialog) {
                const QLineEdit* name = dialog->categories->name_edit;
                // At least ten average characters wide.
                QVERIFY2(name->width() >= name->fontMetrics().averageCharWidth() * 10,
                         qPrintable(QString::number(name->width())));
                dialog->reject();
            }));
    }

    // The find bar and the project search stay open: they change language with the window, and
    // come back to the same Portuguese.
    void open_windows_follow_the_language() {
        Study study;
        study.show_interview("One");
        // The find bar searches the text of "One", shown in the reader.
        study.window.find_action->trigger();
        FindBar* bar = study.window.find_bar;
        bar->query_input->setText("square");
        // Waits until the find bar's search has ended before reading its count: "square" occurs
        // twice in "One".
        QTRY_VERIFY(!bar->searching());
        QCOMPARE(bar->count_label->text(), QString("1 de 2"));

        study.window.project_search_action->trigger();
        ProjectSearchDialog* search = study.window.project_search_dialog;
        QVERIFY(search);
        QVERIFY(QTest::qWaitForWindowExposed(search));
        search->query_input->setText("square");
        click(search->search_btn);
        // Three matches: two in "One", one in "Two".
        QCOMPARE(search->summary_label->text(), QString("3 ocorrências em 2 entrevistas."));
        {
            InEnglish english;
            QTRY_COMPARE(bar->count_label->text(), QString("1 of 2"));
            expect_english(bar);
            // The summary of a search already made follows the switch.
            QTRY_COMPARE(search->summary_label->text(), QString("3 matches in 2 interviews."));
            expect_english(search);
            // A new search while in English, so its summary is made in English and must follow the
            // switch back.
            search->query_input->setText("market");
            click(search->search_btn);
            QCOMPARE(search->summary_label->text(), QString("1 match in 1 interview."));
        }
        // The newer search's summary comes back in Portuguese, with its singular forms.
        QTRY_COMPARE(search->summary_label->text(), QString("1 ocorrência em 1 entrevista."));
        QCOMPARE(search->windowTitle(), QString("Buscar em Todas as Entrevistas"));
        QCOMPARE(bar->count_label->text(), QString("1 de 2"));
        // The placeholder follows the switch back too.
        QCOMPARE(bar->query_input->placeholderText(), QString("Palavra ou expressão..."));
    }
};

// QTEST_MAIN builds an application that can show widgets, which every test here needs.
QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
