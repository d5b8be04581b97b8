// One researcher's session, driven through the window's own menus, buttons and dialogs.
#include "common/ThemeSettings.h"
#include "database/DatabaseManager.h"
#include "support/DocxFactory.h"
#include "support/TestSupport.h"
#include "ui/coding_dialog/CodingDialog.h"
#include "ui/common/FileDialog.h"
#include "ui/common/MessageBox.h"
#include "ui/components/AutocompleteLineEdit.h"
#include "ui/main_window/GephiExportDialog.h"
#include "ui/main_window/MainWindow.h"
#include "ui/project_dialog/NewProjectDialog.h"
#include "ui/subject_dialog/SubjectEditDialog.h"
#include "ui/subject_dialog/SubjectManagerDialog.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <functional>

namespace {

// Runs act on the next turn of the event loop. By then the caller has triggered the action that
// opens the modal dialog, and that dialog's own exec loop runs the zero timer. So call this before
// the trigger, never after. A failed QVERIFY2 here returns only from the lambda, not from the test
// slot.
template <typename Dialog> void when_open(const std::function<void(Dialog*)>& act) {
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        QVERIFY2(dialog, Dialog::staticMetaObject.className());
        act(dialog);
    });
}

// Reads straight from the shared database session, outside the window, so the checks see what was
// written rather than what the widgets show. Each row becomes its columns joined by '|'; a NULL
// from a LEFT JOIN reads as an empty cell, as the expected "Fronteira|" row below shows.
QStringList query(const QString& sql) {
    Statement q = DatabaseManager::get_instance().get_session()->run(sql);
    QStringList rows;
    while (q.next()) {
        QStringList cells;
        for (int i = 0; i < q.column_count(); ++i)
            cells << q.value(i).toString();
        rows << cells.join('|');
    }
    return rows;
}

QStringList files_in(const QString& folder) {
    QStringList names = QDir(folder).entryList(QDir::Files);
    names.sort(); // QDir's own order follows the locale
    return names;
}

// Collects the visible texts of a list widget, top to bottom, so titles can be compared as one
// QStringList.
QStringList items(QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

} // namespace

class TestEndToEnd : public QObject {
    Q_OBJECT

private slots:
    // Clears that settings store before the window exists, so a theme left by an earlier run
    // cannot change the chart colour checked after the reports or the stored theme checked after
    // the switch.
    void initTestCase() {
        TestSupport::enter_test_mode();
        QSettings(QStringLiteral("Corvelo"), QStringLiteral("LayoutTheme")).clear();
    }
    // The database manager is a singleton that outlives the window, so it is closed here once,
    // after the last slot.
    void cleanupTestCase() { DatabaseManager::get_instance().close(); }

    // One slot holds the whole session because each step works on what the step before left
    // behind: the project, the imported interviews, the evocation ids and the undo stack.
    void a_research_session() {
        QTemporaryDir home;
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // Create the project.
        FileDialog::queue_file_names({home.path()});
        // The browse click takes the folder queued just above, so the queue must be filled before
        // the dialog opens. The window then builds the project folder inside it from the typed
        // name.
        when_open<NewProjectDialog>([](NewProjectDialog* d) {
            d->name_input->setText("Bairros de Guarapuava");
            d->desc_input->setPlainText("Espacialidades do medo");
            d->browse_btn->click();
            d->create_btn->click();
        });
        window.new_proj_action->trigger();
        const QString root = home.path() + "/Corvelo Bairros de Guarapuava";
        QCOMPARE(window.windowTitle(), "Corvelo - Bairros de Guarapuava [" + root + "]");
        // Message boxes do not block in test mode; their last text is kept for checks like this
        // one.
        QCOMPARE(TestSupport::last_box_text(), QString("Projeto criado com sucesso!"));
        QVERIFY(window.analysis_menu->menuAction()->isEnabled());

        // Import a TXT and a DOCX transcript.
        const QString txt = home.filePath("entrevista_maria_01.txt");
        // The file is written with CRLF line ends; the reader text compared further down has plain
        // "\n", so the import turns each "\r\n" into one line break.
        TestSupport::write_file(
            txt, "Entrevistador: e a praça?\r\nMaria: A praça é onde a gente se encontra.\r\n"
                 "Depois do rio fica a ponte.\r\n");
        // The upper-case, accented file name checks how titles are made: "JOÃO-SILVA.docx" becomes
        // "João-Silva", and "entrevista_maria_01.txt" becomes "Entrevista Maria 01", as the list
        // check below expects.
        const QString docx = home.filePath("JOÃO-SILVA.docx");
        QVERIFY(DocxFactory::write_docx(docx, DocxFactory::p("João: a avenida virou passagem.") +
                                                  DocxFactory::p("À noite a rua fica escura.")));
        FileDialog::queue_file_names({txt, docx});
        window.import_btn->click();
        QCOMPARE(TestSupport::last_box_text(), QString("Sucesso! 2 entrevista(s) importada(s)."));
        QCOMPARE(items(window.interview_list), QStringList({"Entrevista Maria 01", "João-Silva"}));
        // The copies keep their original names. files_in sorts by code unit, so "JOÃO-SILVA.docx"
        // ('J', 0x4A) comes before "entrevista_maria_01.txt" ('e', 0x65).
        QCOMPARE(files_in(root + "/entrevistas"),
                 QStringList({"JOÃO-SILVA.docx", "entrevista_maria_01.txt"}));

        // Code excerpts of Maria's interview; the first records a subject on the spot.
        window.interview_list->setCurrentRow(0);
        const QString text = window.text_reader->toPlainText();
        QCOMPARE(text,
                 QString("Entrevistador: e a praça?\nMaria: A praça é onde a gente se encontra.\n"
                         "Depois do rio fica a ponte.\n"));
        // Selects the first occurrence of excerpt in the reader, as a user dragging over it would.
        // It then arms the coding dialog and clicks analyze, which opens that dialog on the
        // current selection. With new_subject set, a subject is also created from inside the
        // coding dialog.
        auto code = [&](const QString& excerpt, const QString& cat, const QString& esp,
                        bool new_subject = false) {
            const int start = text.indexOf(excerpt);
            QTextCursor cursor = window.text_reader->textCursor();
            cursor.setPosition(start);
            cursor.setPosition(start + excerpt.size(), QTextCursor::KeepAnchor);
            window.text_reader->setTextCursor(cursor);
            when_open<CodingDialog>([=](CodingDialog* d) {
                if (new_subject) {
                    // The subject dialog opens from within the coding dialog, so it is armed
                    // inside the outer callback, just before the click that opens it. That click
                    // runs in the coding dialog's event loop.
                    when_open<SubjectEditDialog>([](SubjectEditDialog* s) {
                        s->cod_input->setText("MARIA_01");
                        s->idade_spin->setValue(54);
                        s->save_btn->click();
                    });
                    d->add_sujeito_btn->click();
                    // After saving, the new subject is selected in the coding dialog's combo, so
                    // this evocation is linked to it.
                    QCOMPARE(d->sujeito_combo->currentText(), QString("MARIA_01"));
                }
                d->cat_input->setText(cat);
                d->esp_input->setText(esp);
                d->elements_input->setText("praça, rio");
                d->save_btn->click();
            });
            window.analyze_btn->click();
        };
        code("A praça é onde a gente se encontra.", "Sociabilidade", "Praça", true);
        code("Depois do rio fica a ponte.", "Fronteira", "Rio");
        // The category is typed in a different case. The query below still finds only two
        // categories and stores this evocation under "Sociabilidade", so an existing name is
        // matched without regard to case and keeps its first spelling.
        code("e a praça?", "SOCIABILIDADE", "Praça");
        QCOMPARE(query("SELECT nome FROM categoria_discursiva ORDER BY id"),
                 QStringList({"Sociabilidade", "Fronteira"}));
        QCOMPARE(
            query("SELECT e.trecho_literal, c.nome, s.codigo_pseudonimo FROM evocacao e JOIN "
                  "categoria_discursiva c ON c.id = e.categoria_id LEFT JOIN sujeito s ON "
                  "s.id = e.sujeito_id ORDER BY e.id"),
            QStringList({"A praça é onde a gente se encontra.|Sociabilidade|MARIA_01",
                         "Depois do rio fica a ponte.|Fronteira|", "e a praça?|Sociabilidade|"}));
        QCOMPARE(window.evocation_list->count(), 3);
        // Item 0 is the third evocation created: the list is in text order, and "e a praça?"
        // starts at offset 15, ahead of the other two excerpts. Each item reads "[category |
        // spatiality]" on one line and the quoted excerpt on the next.
        QVERIFY(window.evocation_list->item(0)->text().startsWith(
            "[Sociabilidade | Praça]\n\"e a praça?"));

        // Edit one evocation, then delete another through the list's context menu.
        when_open<CodingDialog>([](CodingDialog* d) {
            d->periodo_input->setText("noite");
            d->save_btn->click();
        });
        // The check below reads evocation id 2 and finds the period set from the dialog.
        window.edit_evocation(2);
        QCOMPARE(query("SELECT periodo FROM evocacao WHERE id = 2"), QStringList({"noite"}));
        // Item 0 is the evocation with id 3, so the deletion below must leave ids 1 and 2.
        const QRect rect = window.evocation_list->visualItemRect(window.evocation_list->item(0));
        // The menu is driven by keys, so the action picked depends on its position in the context
        // menu; reordering the menu's entries changes which one this triggers.
        QTimer::singleShot(0, [] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        // The deletion asks for confirmation, and the queued Yes answers it without a visible box.
        MessageBox::queue_answer(QMessageBox::Yes);
        // The signal is emitted directly, which runs the window's slot as a right click at the
        // item's centre would; the menu's exec loop then fires the timer above.
        emit window.evocation_list->customContextMenuRequested(rect.center());
        QCOMPARE(query("SELECT id FROM evocacao ORDER BY id"), QStringList({"1", "2"}));
        QCOMPARE(window.evocation_list->count(), 2);

        // The deletion was a mistake: Editar > Desfazer brings the evocation back, whole;
        // Refazer deletes it again.
        QMenu* edit = nullptr;
        // The Edit menu is found by its label, because the window's fields hold no pointer to it
        // here.
        for (QAction* action : window.menuBar()->actions())
            if (action->text() == "Editar")
                edit = action->menu();
        QVERIFY(edit);
        // Entry 0 undoes and entry 1 redoes; both labels name the last recorded operation.
        QCOMPARE(edit->actions().at(0)->text(), QString("Desfazer exclusão de evocação"));
        edit->actions().at(0)->trigger();
        // Undo brings back id 3 itself, not a new row, so anything keyed on the id still points at
        // it.
        QCOMPARE(query("SELECT id FROM evocacao ORDER BY id"), QStringList({"1", "2", "3"}));
        QCOMPARE(window.evocation_list->count(), 3);
        QCOMPARE(edit->actions().at(1)->text(), QString("Refazer exclusão de evocação"));
        edit->actions().at(1)->trigger();
        QCOMPARE(query("SELECT id FROM evocacao ORDER BY id"), QStringList({"1", "2"}));
        QCOMPARE(window.evocation_list->count(), 2);

        // The subject manager lists the subject recorded while coding.
        when_open<SubjectManagerDialog>([](SubjectManagerDialog* m) {
            // One subject exists: the one recorded while coding. Column 1 holds its code and
            // column 3 its age.
            QCOMPARE(m->table->rowCount(), 1);
            QCOMPARE(m->table->item(0, 1)->text(), QString("MARIA_01"));
            QCOMPARE(m->table->item(0, 3)->text(), QString("54"));
            m->close_btn->click();
        });
        window.manage_subjects_action->trigger();

        // Reports.
        window.generate_reports_action->trigger();
        // Success is read from the last message box title, since in test mode no box waits for a
        // click.
        QCOMPARE(TestSupport::last_box_title(), QString("Sucesso"));
        // Generating reports moves the central tabs to index 1, where the network labels live.
        QCOMPARE(window.central_tab_widget->currentIndex(), 1);
        // The two evocations left, Sociabilidade/Praça and Fronteira/Rio, give four nodes. Every
        // link has weight 1, so the tie for most connected goes to Sociabilidade.
        QCOMPARE(window.lbl_net_nodes->text(), QString("4"));
        QCOMPARE(window.lbl_net_most_conn->text(), QString("Sociabilidade (peso total: 1)"));
        // The heatmap is written at 1500 by 1200 pixels, whatever the window size.
        QCOMPARE(QImage(root + "/graficos/heatmap_cruzamento.png").size(), QSize(1500, 1200));
        // The top-left pixel is chart background. Under the starting theme it is this dark colour;
        // after the switch to "light" it must change to the light one.
        QCOMPARE(QImage(root + "/graficos/frequencia_categorias.png").pixelColor(0, 0),
                 QColor("#181825"));

        // Exports: the evocation table and two Gephi crossings.
        FileDialog::queue_file_names({root + "/exportacoes/todas_as_evocacoes.csv"});
        // The save path was queued above, so the export writes there without a file dialog.
        window.export_csv_action->trigger();
        QFile csv(root + "/exportacoes/todas_as_evocacoes.csv");
        QVERIFY(csv.open(QIODevice::ReadOnly));
        // Three line ends fit a header and the two evocations left after redo.
        QCOMPARE(csv.readAll().count('\n'), 3);
        // Each pair gives the indexes chosen in the two combos. Going by the file names checked
        // below, {0, 1} crosses categoria with espacialidade and {2, 4} crosses sujeito with
        // elementos.
        for (const auto& [a, b] : QList<QPair<int, int>>{{0, 1}, {2, 4}}) {
            when_open<GephiExportDialog>([a = a, b = b](GephiExportDialog* d) {
                d->combo_a->setCurrentIndex(a);
                d->combo_b->setCurrentIndex(b);
                d->ok_btn->click();
            });
            window.export_gephi_action->trigger();
            QCOMPARE(TestSupport::last_box_title(), QString("Sucesso"));
        }
        // Each crossing writes a nodes file and an edges file named after its pair, beside the
        // CSV.
        QCOMPARE(files_in(root + "/exportacoes"),
                 QStringList({"gephi_edges_categoria_vs_espacialidade.csv",
                              "gephi_edges_sujeito_vs_elementos.csv",
                              "gephi_nodes_categoria_vs_espacialidade.csv",
                              "gephi_nodes_sujeito_vs_elementos.csv", "todas_as_evocacoes.csv"}));

        // A theme change redraws the charts in the new palette, silently.
        const int boxes = TestSupport::box_count();
        window.theme_actions.value("light")->trigger();
        // An unchanged box count shows that redrawing under the new theme raised no message.
        QCOMPARE(TestSupport::box_count(), boxes);
        QCOMPARE(QImage(root + "/graficos/frequencia_categorias.png").pixelColor(0, 0),
                 QColor("#e6e9ef"));
        QCOMPARE(ThemeSettings::stored_theme(), QString("light"));

        // Close, then reopen: everything is there.
        window.close_proj_action->trigger();
        // Closing empties the lists and sets the network labels back to "-".
        QCOMPARE(window.windowTitle(), QString("Corvelo - Sem Projeto Aberto"));
        QCOMPARE(window.interview_list->count(), 0);
        QCOMPARE(window.lbl_net_nodes->text(), QString("-"));
        // The project file inside the folder is what the open dialog is given.
        FileDialog::queue_file_names({root + "/projeto.tavessa"});
        window.open_proj_action->trigger();
        QCOMPARE(window.windowTitle(), "Corvelo - Bairros de Guarapuava [" + root + "]");
        QCOMPARE(items(window.interview_list), QStringList({"Entrevista Maria 01", "João-Silva"}));
        window.interview_list->setCurrentRow(0);
        QCOMPARE(window.evocation_list->count(), 2);
        window.interview_list->setCurrentRow(1);
        // DOCX paragraphs come back joined by a single "\n" with no trailing one, unlike the TXT,
        // which kept its last line end.
        QCOMPARE(window.text_reader->toPlainText(),
                 QString("João: a avenida virou passagem.\nÀ noite a rua fica escura."));
        // The description typed at creation is stored; the methodological notes, never filled,
        // read as an empty cell.
        QCOMPARE(query("SELECT descricao, observacoes_metodologicas FROM projeto"),
                 QStringList({"Espacialidades do medo|"}));
    }
};

QTEST_MAIN(TestEndToEnd)
#include "tst_end_to_end.moc"
