// Undo and redo of coding work, through the window's own commands and menu actions.
#include "database/DatabaseManager.h"
#include "database/EntrevistaRepository.h"
#include "database/ProjetoRepository.h"
#include "support/ProjectBuilder.h"
#include "support/TestSupport.h"
#include "ui/coding_dialog/CodingDialog.h"
#include "ui/common/MessageBox.h"
#include "ui/components/AutocompleteLineEdit.h"
#include "ui/main_window/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QUndoStack>

namespace {

// Each call asks the singleton for the current session. This matters in
// failed_undo_changes_nothing, where the database is reopened partway through.
std::shared_ptr<DbSession> session() {
    return DatabaseManager::get_instance().get_session();
}

// Every row of the coding tables, all columns, as text.
QStringList dump() {
    QStringList rows;
    for (const char* sql :
         {"SELECT * FROM evocacao ORDER BY id", "SELECT * FROM categoria_discursiva ORDER BY id",
          "SELECT * FROM espacialidade_discursiva ORDER BY id",
          "SELECT * FROM sujeito ORDER BY id"}) {
        Statement q = session()->run(QString::fromLatin1(sql));
        while (q.next()) {
            QStringList cells;
            for (int i = 0; i < q.column_count(); ++i)
                cells << (q.is_null(i) ? QStringLiteral("NULL") : q.text(i));
            rows << cells.join('|');
        }
        rows << "--";
    }
    return rows;
}

// The evocation list's texts in order. They are compared together with the dump, so the window and
// the tables must agree.
QStringList list_texts(QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// Must be called just before the call that opens the modal dialog. The zero-delay timer fires
// inside the dialog's event loop, fills both fields and saves. A failing QVERIFY here returns only
// from the lambda.
void answer_coding_dialog(const QString& categoria, const QString& espacialidade) {
    QTimer::singleShot(0, [categoria, espacialidade] {
        auto* dialog = qobject_cast<CodingDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->cat_input->setText(categoria);
        dialog->esp_input->setText(espacialidade);
        dialog->save_btn->click();
    });
}

// The folder is declared before the window, so the window is destroyed before the folder is
// removed.
struct Workspace {
    QTemporaryDir dir;
    QString database;
    MainWindow window;
    Workspace() {
        // A project with one interview and no evocations. The returned path lets a test reopen the
        // same database with other access.
        database = TestSupport::ProjectBuilder(dir.path())
                       .project("Desfazer")
                       .interview(TestSupport::Interview(
                                      "Entrevista",
                                      "A praça do bairro é onde a gente se encontra à noite.")
                                      .file("e.txt", QString("e.txt")))
                       .commit()
                       .database();
        window.project_root = dir.path();
        window.active_project = ProjetoRepository::first(*session());
        window.update_project_ui_state();
        window.refresh_interview_list();
        // Selecting the first row loads the interview into text_reader, which code() then selects
        // in.
        window.interview_list->setCurrentRow(0);
    }
    // Positions count characters in the interview text; 2 to 7 covers "praça". The dialog's answer
    // is queued before analyze_selected_text, which opens the dialog.
    void code(int start, int end, const QString& categoria, const QString& espacialidade) {
        QTextCursor cursor = window.text_reader->textCursor();
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        window.text_reader->setTextCursor(cursor);
        answer_coding_dialog(categoria, espacialidade);
        window.analyze_selected_text();
    }
    // The newest evocation has the largest key, so edit and delete act on the one coded last.
    qint64 last_id() {
        Statement q = session()->run("SELECT max(id) FROM evocacao");
        q.next();
        return q.int64(0);
    }
};

} // namespace

class TestUndo : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::enter_test_mode(); }
    // Resets queued answers and recorded message boxes before each test.
    void init() { TestSupport::reset_seams(); }
    // Closing after every slot lets the next Workspace open its own database.
    void cleanup() { DatabaseManager::get_instance().close(); }

    void sequences_data() {
        QTest::addColumn<QStringList>("steps");
        // Each step names an action in sequences(): code, code_new, edit, delete, undo or redo.
        QTest::newRow("code, undo, redo, undo") << QStringList{"code", "undo", "redo", "undo"};
        QTest::newRow("code with new names twice, undo both, redo both")
            << QStringList{"code", "code_new", "undo", "undo", "redo", "redo"};
        QTest::newRow("edit then undo and redo")
            << QStringList{"code", "edit", "undo", "redo", "undo", "undo"};
        QTest::newRow("delete then undo, redo, undo")
            << QStringList{"code", "delete", "undo", "redo", "undo"};
        QTest::newRow("undo, new action drops redo")
            << QStringList{"code", "undo", "code_new", "undo", "redo"};
    }
    // After every undo the tables are exactly as before the action, after every redo exactly
    // as after it (keys, timestamps and names created on the fly included).
    void sequences() {
        QFETCH(QStringList, steps);
        Workspace ws;
        // states[at] is the dump expected at position at in the history; lists holds the matching
        // list texts.
        QList<QStringList> states{dump()};
        QList<QStringList> lists{list_texts(ws.window.evocation_list)};
        int at = 0; // index into states of the current state
        for (const QString& step : steps) {
            if (step == "undo" || step == "redo") {
                (step == "undo" ? ws.window.undo_action : ws.window.redo_action)->trigger();
                at += step == "undo" ? -1 : 1;
                QCOMPARE(dump(), states[at]);
                QCOMPARE(list_texts(ws.window.evocation_list), lists[at]);
                continue;
            }
            QTest::qWait(2); // distinct timestamps
            if (step == "code")
                ws.code(2, 7, "Sociabilidade", "Praça");
            else if (step == "code_new")
                ws.code(31, 44, QString("Encontro %1").arg(at), QString("Bairro %1").arg(at));
            else if (step == "edit") {
                answer_coding_dialog("Medo", "Rua");
                ws.window.edit_evocation(ws.last_id());
            } else if (step == "delete") {
                MessageBox::queue_answer(QMessageBox::Yes);
                ws.window.delete_evocation(ws.last_id());
            }
            // A new action after undos drops the states above at. This follows QUndoStack, which
            // discards the commands above its index when a new one is pushed.
            states.resize(at + 1);
            lists.resize(at + 1);
            states << dump();
            lists << list_texts(ws.window.evocation_list);
            ++at;
            // Each action must change the tables; otherwise the undo check after it would prove
            // nothing.
            QVERIFY(states[at] != states[at - 1]);
        }
        // Only the delete confirmation may appear. Any error box would carry a different title.
        for (const auto& shown : MessageBox::shown())
            QCOMPARE(shown.title, QString("Confirmar Exclusão")); // no error on the way
    }

    // No language switch is made here, so the texts are Portuguese.
    void action_texts_name_the_action() {
        Workspace ws;
        QVERIFY(!ws.window.undo_action->isEnabled());
        QCOMPARE(ws.window.undo_action->text(), QString("Desfazer"));
        ws.code(2, 7, "Sociabilidade", "Praça");
        QCOMPARE(ws.window.undo_action->text(), QString("Desfazer codificação de trecho"));
        MessageBox::queue_answer(QMessageBox::Yes);
        ws.window.delete_evocation(ws.last_id());
        QCOMPARE(ws.window.undo_action->text(), QString("Desfazer exclusão de evocação"));
        ws.window.undo_action->trigger();
        QCOMPARE(ws.window.redo_action->text(), QString("Refazer exclusão de evocação"));
        QVERIFY(ws.window.redo_action->isEnabled());
        QCOMPARE(ws.window.redo_action->shortcuts(),
                 QList<QKeySequence>({QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")}));
        // The highlight follows the evocation brought back.
        QCOMPARE(ws.window.text_reader->extraSelections().size(), 1);
        QCOMPARE(ws.window.text_reader->textCursor().selectionStart(), 2);
        ws.window.close_project();
        // Closing the project leaves nothing to undo or redo.
        QVERIFY(!ws.window.undo_action->isEnabled());
        QVERIFY(!ws.window.redo_action->isEnabled());
    }

    // The database refuses the write: rows and stack stay where they were.
    void failed_undo_changes_nothing() {
        Workspace ws;
        ws.code(2, 7, "Sociabilidade", "Praça");
        const QStringList before = dump();
        // The same file is reopened read-only, so the undo's write fails.
        DatabaseManager::get_instance().initialize_db(ws.database, DbAccess::ReadOnly);
        ws.window.undo_action->trigger();
        QCOMPARE(TestSupport::last_box_title(), QString("Erro"));
        QVERIFY2(TestSupport::last_box_text().startsWith("Não foi possível desfazer: "),
                 qPrintable(TestSupport::last_box_text()));
        QCOMPARE(dump(), before);
        // The one command stays on the stack, still not undone.
        QCOMPARE(ws.window.undo_stack->index(), 1);
        QVERIFY(ws.window.undo_action->isEnabled());

        // The row changed elsewhere: refused as well.
        DatabaseManager::get_instance().initialize_db(ws.database);
        // Reopened for writing, the row is changed outside the undo stack. The undo sees that the
        // row no longer matches what the command recorded.
        session()->commit_work(
            [](DbSession& s) { s.run("UPDATE evocacao SET periodo = 'outro'"); });
        ws.window.undo_action->trigger();
        QVERIFY(TestSupport::last_box_text().contains("alterada"));
        QCOMPARE(ws.window.undo_stack->index(), 1);
    }
};

QTEST_MAIN(TestUndo)
#include "tst_undo.moc"
