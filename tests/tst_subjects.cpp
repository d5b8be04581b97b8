/*
 * Checks the subject record dialog, the subject manager dialog and the SubjectService save and
 * remove behind them, each against an empty database opened in a new temporary directory. The
 * helpers insert rows through SujeitoRepository and commit them, call SubjectEditDialog::save_data
 * directly, and read back the message box text that TestSupport recorded, the stored codes or a
 * table column. init opens the database before each test and cleanup closes it before the
 * directory is deleted, so no rows carry over between tests. Modal dialogs are driven from a
 * zero-delay timer that runs inside their event loop, and confirmation boxes are answered in
 * advance with MessageBox::queue_answer.
 */
#include "common/AppError.h"
#include "database/DatabaseManager.h"
#include "database/EntrevistaRepository.h"
#include "database/EvocacaoRepository.h"
#include "database/NameRepository.h"
#include "database/SujeitoRepository.h"
#include "subjects/SubjectService.h"
#include "support/ProjectBuilder.h"
#include "support/TestSupport.h"
#include "ui/common/MessageBox.h"
#include "ui/subject_dialog/SubjectEditDialog.h"
#include "ui/subject_dialog/SubjectManagerDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlRecord>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Every helper goes through the DatabaseManager singleton's current session, which is the database
// that init opened for the running test.
std::shared_ptr<DbSession> session() {
    return DatabaseManager::get_instance().get_session();
}

// Fills only the code and the optional age and commits at once, so dialogs opened afterwards read
// the row. With no age given, idade stays empty and is stored as NULL.
qint64 add_subject(const QString& codigo, std::optional<qint64> idade = {}) {
    Sujeito s;
    s.codigo_pseudonimo = codigo;
    s.idade = idade;
    const qint64 id = SujeitoRepository::insert(*session(), s);
    session()->commit();
    return id;
}

// Saves a new subject with only the code filled; returns the box text shown.
QString save_new(const QString& codigo) {
    // Clearing the seams first means last_box_text reports only the box this save showed, not one
    // left over from setup.
    TestSupport::reset_seams();
    SubjectEditDialog dialog;
    dialog.cod_input->setText(codigo);
    // save_data is called without showing the dialog; its outcome is read from the recorded box
    // text and from the stored rows.
    dialog.save_data();
    return TestSupport::last_box_text();
}

// Lists the codes in the order all_by_code returns them. Expected lists such as {"Maria", "maria"}
// depend on that order, so a change in the repository's sorting changes these comparisons.
QStringList codes() {
    QStringList out;
    for (const Sujeito& s : SujeitoRepository::all_by_code(*session()))
        out << s.codigo_pseudonimo;
    return out;
}

// Reads the text of one column for every row. Each cell must hold an item, because a missing item
// would be dereferenced as null.
QStringList table_column(QTableWidget* table, int column) {
    QStringList out;
    for (int r = 0; r < table->rowCount(); ++r)
        out << table->item(r, column)->text();
    return out;
}

// Returns the first column of the first row as an int. It only suits aggregate queries such as
// count(*), which always yield exactly one row.
int count(const QString& sql) {
    Statement q = session()->run(sql);
    q.next();
    return q.value(0).toInt();
}

} // namespace

// Each slot runs between init and cleanup, so each one sees a database with no subjects, apart
// from whatever it creates itself.
class TestSubjects : public QObject {
    Q_OBJECT

    QTemporaryDir* dir = nullptr;

private slots:
    // Runs once for the whole class, before the first init.
    void initTestCase() { TestSupport::enter_test_mode(); }
    // The directory is owned through a raw pointer and deleted in cleanup, and the database is
    // opened inside it.
    void init() {
        TestSupport::reset_seams();
        dir = new QTemporaryDir;
        TestSupport::open_database_in(*dir);
    }
    // The database is closed before the directory is deleted, so its file is not still open when
    // the folder is removed.
    void cleanup() {
        DatabaseManager::get_instance().close();
        delete dir;
    }

    // Pins the fixed look of the record dialog: its title, size, tabs, spin box ranges and the
    // number of entries in each option list.
    void layout_and_defaults() {
        SubjectEditDialog dialog;
        QCOMPARE(dialog.windowTitle(), QString("Cadastrar/Editar Sujeito Entrevistado"));
        QCOMPARE(dialog.size(), QSize(600, 500));
        QCOMPARE(dialog.tabs->count(), 3);
        QCOMPARE(dialog.tabs->tabText(2), QString("Contexto / Autor"));
        QCOMPARE(dialog.cod_input->placeholderText(), QString("Ex: SUJ_001 ou Pseudônimo"));
        QCOMPARE(dialog.ano_spin->value(), 2026);
        QCOMPARE(dialog.ano_spin->minimum(), 1900);
        QCOMPARE(dialog.idade_spin->maximum(), 150);
        QCOMPARE(dialog.filhos_spin->maximum(), 20);
        // The nine entries are the fixed ESCOLARIDADE_OPTIONS. loading_odd_stored_values expects
        // this count to reach ten when a stored value matches no entry.
        QCOMPARE(dialog.escolaridade_input->count(), 9);
        QCOMPARE(dialog.renda_input->count(), 8);
        QCOMPARE(dialog.raca_input->currentText(), QString("Não informado"));
        QVERIFY(!dialog.raca_input->isEditable());
    }

    // Each row gives a code already stored, the code typed into a new record, the box text
    // expected and the codes stored afterwards. Together they show that codes are compared
    // case-sensitively, trimmed before both storing and the duplicate check, and rejected when
    // blank.
    void code_rules_data() {
        QTest::addColumn<QString>("existing");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("stored");
        QTest::newRow("case differs: both kept")
            << "Maria"
            << "maria"
            << "Sujeito de pesquisa salvo com sucesso!" << QStringList({"Maria", "maria"});
        QTest::newRow("trimmed before storing")
            << "A" << QString::fromUtf16(u" \u00a0S1\t") << "Sujeito de pesquisa salvo com sucesso!"
            << QStringList({"A", "S1"});
        // "  S1 " trims to "S1", which is already taken, so the save is refused and only the first
        // row remains.
        QTest::newRow("trimmed code taken")
            << "S1"
            << "  S1 "
            << "Já existe um sujeito cadastrado com o código 'S1'." << QStringList({"S1"});
        QTest::newRow("blank code")
            << "S1"
            << "   "
            << "O campo Código/Pseudônimo é obrigatório." << QStringList({"S1"});
    }
    // The existing subject is inserted first, so the duplicate rows have something to collide
    // with. The stored list then shows whether the refused saves wrote nothing.
    void code_rules() {
        QFETCH(QString, existing);
        QFETCH(QString, typed);
        QFETCH(QString, box);
        QFETCH(QStringList, stored);
        add_subject(existing);
        QCOMPARE(save_new(typed), box);
        QCOMPARE(codes(), stored);
    }

    // Keeping a record's own code is not a conflict, and taking another record's code is refused
    // with the wording "outro". Changing to a free code renames the row in place: the final list
    // is {S2, S3}, with no third row.
    void editing_code() {
        const qint64 id = add_subject("S1");
        add_subject("S2");
        // Each call reloads the row by id and sets genero again, so every attempt starts from the
        // state that was last stored.
        auto edit = [&](const QString& code) {
            TestSupport::reset_seams();
            SubjectEditDialog dialog(SujeitoRepository::find(*session(), id));
            dialog.cod_input->setText(code);
            dialog.genero_input->setText("Feminino");
            dialog.save_data();
            return TestSupport::last_box_text();
        };
        QCOMPARE(edit("S1"), QString("Sujeito de pesquisa salvo com sucesso!"));
        QCOMPARE(SujeitoRepository::find(*session(), id)->genero,
                 std::optional<QString>("Feminino"));
        QCOMPARE(edit("S2"), QString("Já existe outro sujeito cadastrado com o código 'S2'."));
        QCOMPARE(edit("S3"), QString("Sujeito de pesquisa salvo com sucesso!"));
        QCOMPARE(codes(), QStringList({"S2", "S3"}));
    }

    // Records how each widget value turns into a column. Text is trimmed and blank text becomes
    // NULL. An age of 0 becomes NULL, yet zero children is stored as 0. "Não informado" becomes
    // NULL, and the untouched year keeps its default.
    void storing_rules() {
        SubjectEditDialog dialog;
        dialog.cod_input->setText("S1");
        dialog.nome_input->setText("  Maria da Silva ");
        dialog.genero_input->setText("   ");
        dialog.num_input->setText("12B");
        dialog.idade_spin->setValue(0);
        dialog.idade_autor_spin->setValue(34);
        dialog.filhos_spin->setValue(0);
        dialog.raca_input->setCurrentText("Parda");
        dialog.estado_civil_input->setCurrentText("Não informado");
        dialog.escolaridade_autor_input->setCurrentText("Pós-graduação");
        dialog.save_data();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));

        // The loop starts at column 1, which skips the first column, the id. The values are
        // compared as name=value pairs in table order, so a schema change that moves a column also
        // changes this list.
        Statement q = session()->run("SELECT * FROM sujeito");
        QVERIFY(q.next());
        QStringList got;
        for (int i = 1; i < q.column_count(); ++i)
            got << q.column_name(i) + "=" +
                       (q.value(i).isNull() ? QString("NULL") : q.value(i).toString());
        QCOMPARE(got, QStringList({"codigo_pseudonimo=S1",
                                   "nome_opcional=Maria da Silva",
                                   "idade=NULL",
                                   "genero=NULL",
                                   "sexualidade=NULL",
                                   "raca_cor=Parda",
                                   "estado_civil=NULL",
                                   "escolaridade=NULL",
                                   "renda=NULL",
                                   "filhos=0",
                                   "municipio=NULL",
                                   "bairro=NULL",
                                   "vila=NULL",
                                   "rua=NULL",
                                   "numero=12B",
                                   "autor=NULL",
                                   "idade_autor=34",
                                   "bairro_autor=NULL",
                                   "reincidencia_autor=NULL",
                                   "reincidencia_vitima=NULL",
                                   "registro=NULL",
                                   "ano=2026",
                                   "sexo_autor=NULL",
                                   "escolaridade_autor=Pós-graduação"}));
    }

    // Stored values that the dialog's lists and ranges cannot show. Loading clamps the year 1850
    // to the 1900 minimum and the age 200 to the 150 maximum. An empty renda shows as "Não
    // informado", and an escolaridade that matches no entry is added as an extra item. Saving then
    // writes back the clamped numbers, the trimmed text and NULL.
    void loading_odd_stored_values() {
        Sujeito s;
        s.codigo_pseudonimo = "S1";
        s.escolaridade = "  ensino médio completo "; // not an entry: differs in case
        s.renda = "";
        s.ano = 1850;
        s.idade = 200;
        SujeitoRepository::insert(*session(), s);
        session()->commit();

        SubjectEditDialog dialog(SujeitoRepository::find(*session(), s.id));
        // The unmatched text becomes a tenth item at index 9 and is selected, so the stored value
        // is not replaced by one of the fixed entries.
        QCOMPARE(dialog.escolaridade_input->count(), 10);
        QCOMPARE(dialog.escolaridade_input->currentIndex(), 9);
        QCOMPARE(dialog.renda_input->currentText(), QString("Não informado"));
        QCOMPARE(dialog.ano_spin->value(), 1900);
        QCOMPARE(dialog.idade_spin->value(), 150);
        QCOMPARE(dialog.filhos_spin->value(), 0);
        // The extra item exists only in this dialog's combo box; the shared option list still has
        // its nine entries.
        QCOMPARE(SubjectEditDialog::ESCOLARIDADE_OPTIONS.size(), 9); // the lists never change
        dialog.save_data();
        const Sujeito saved = *SujeitoRepository::find(*session(), s.id);
        // The extra item is saved trimmed, while its case stays as it was stored.
        QCOMPARE(saved.escolaridade, std::optional<QString>("ensino médio completo"));
        QCOMPARE(saved.renda, std::nullopt);
        QCOMPARE(saved.ano, 1900);
        // The clamped values come back as the stored values, so opening a record and saving it can
        // change the numbers held in it.
        QCOMPARE(saved.idade, 150);
        QCOMPARE(saved.filhos, 0);
    }

    // An insert trigger makes every insert fail, which forces save_data down its error path.
    void failed_save_keeps_dialog_open_and_handle_clean() {
        // RAISE(ABORT, ...) aborts the statement with that message, and the box text below quotes
        // the same message after its prefix.
        session()->run("CREATE TRIGGER no_more BEFORE INSERT ON sujeito BEGIN "
                       "SELECT RAISE(ABORT, 'cadastro bloqueado'); END");
        session()->commit();
        SubjectEditDialog dialog;
        dialog.cod_input->setText("S1");
        dialog.save_data();
        QCOMPARE(TestSupport::last_box_title(), QString("Erro"));
        QCOMPARE(TestSupport::last_box_text(),
                 QString("Não foi possível salvar o sujeito: cadastro bloqueado"));
        // On failure the dialog is neither accepted nor cleared, so the user can retry with the
        // same input.
        QVERIFY(dialog.result() != QDialog::Accepted);
        QCOMPARE(dialog.cod_input->text(), QString("S1"));
        // The failed write must not leave a transaction open; otherwise later writes on the shared
        // session would run inside it.
        QVERIFY(!session()->in_transaction());
        QCOMPARE(count("SELECT count(*) FROM sujeito"), 0);
    }

    // The subject service commits what it saves, so another connection reads it at once; a
    // code taken, or a subject deleted meanwhile, leaves nothing written and no transaction.
    void service_commits_its_own_writes() {
        // A second, read-only connection reads the file separately. Rows that appear through it
        // show that the service committed them, not merely wrote them inside an open transaction.
        const qint64 kept = add_subject("S1");
        auto other = DbSession::open(session()->path(), DbAccess::ReadOnly);
        auto stored_codes = [&] {
            QStringList out;
            for (const Sujeito& s : SujeitoRepository::all_by_code(*other))
                out << s.codigo_pseudonimo;
            return out;
        };
        // SubjectService::save takes the row id (empty to create), the code and a callback that
        // fills the remaining fields of the row.
        auto set_age = [](Sujeito& row) { row.idade = 40; };

        const auto created = SubjectService::save(*session(), std::nullopt, "S2", set_age);
        QVERIFY(!created.code_taken);
        QVERIFY(!session()->in_transaction());
        QCOMPARE(stored_codes(), QStringList({"S1", "S2"}));
        QCOMPARE(SujeitoRepository::find(*other, created.id)->idade, std::optional<qint64>(40));

        // Creating with the code S1, and renaming the kept row to S2, which the new row now holds,
        // both report code_taken. The kept row's age is still NULL, so the callback's change was
        // not written.
        QVERIFY(SubjectService::save(*session(), std::nullopt, "S1", set_age).code_taken);
        QVERIFY(SubjectService::save(*session(), kept, "S2", set_age).code_taken);
        QVERIFY(!session()->in_transaction());
        QCOMPARE(SujeitoRepository::find(*other, kept)->idade, std::nullopt);

        // remove reports whether a row went away: true the first time and false once the row is
        // gone.
        QVERIFY(SubjectService::remove(*session(), created.id));
        QVERIFY(!SubjectService::remove(*session(), created.id));
        QCOMPARE(stored_codes(), QStringList({"S1"}));
        // Saving under an id that no longer exists throws AppError instead of creating a row, and
        // again leaves no transaction open.
        QVERIFY_THROWS_EXCEPTION(AppError,
                                 SubjectService::save(*session(), created.id, "S3", set_age));
        QVERIFY(!session()->in_transaction());
        QCOMPARE(stored_codes(), QStringList({"S1"}));
    }

    // Cancelling discards the edited age: the stored row keeps 30, and the dialog's result is
    // Rejected.
    void cancel_leaves_row_unchanged() {
        const qint64 id = add_subject("S1", 30);
        SubjectEditDialog dialog(SujeitoRepository::find(*session(), id));
        dialog.idade_spin->setValue(55);
        dialog.cancel_btn->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(SujeitoRepository::find(*session(), id)->idade, 30);
    }

    // The manager lists the subjects in the order "Zeca", "alfa", "Ágata". Column 3 shows the age,
    // and both 0 and NULL show as an empty cell. The item in column 0 carries the row id under
    // Qt::UserRole.
    void manager_table() {
        add_subject("alfa", 0);
        add_subject("Zeca", 41);
        add_subject("Ágata");
        SubjectManagerDialog manager;
        QCOMPARE(manager.windowTitle(), QString("Gerenciar Sujeitos Entrevistados"));
        QCOMPARE(manager.table->columnCount(), 6);
        QCOMPARE(manager.table->horizontalHeaderItem(1)->text(), QString("Código/Pseudônimo"));
        QCOMPARE(table_column(manager.table, 1), QStringList({"Zeca", "alfa", "Ágata"}));
        QCOMPARE(table_column(manager.table, 3), QStringList({"41", "", ""}));
        // Zeca was the second row inserted into the empty table, so its id is 2; the id stays
        // attached to the row after sorting.
        QCOMPARE(manager.table->item(0, 0)->data(Qt::UserRole).toLongLong(), 2);
    }

    // Each row names the button to press and the warning expected when no row is selected.
    void manager_needs_a_selection_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("warning");
        QTest::newRow("edit") << "edit"
                              << "Por favor, selecione um sujeito na tabela para editar.";
        QTest::newRow("delete") << "delete"
                                << "Por favor, selecione um sujeito na tabela para excluir.";
    }
    // With no selection, each button shows exactly one warning box and opens nothing else.
    void manager_needs_a_selection() {
        QFETCH(QString, button);
        QFETCH(QString, warning);
        SubjectManagerDialog manager;
        (button == "edit" ? manager.edit_btn : manager.del_btn)->click();
        QCOMPARE(TestSupport::box_count(), 1);
        QCOMPARE(TestSupport::last_box_title(), QString("Aviso"));
        QCOMPARE(TestSupport::last_box_text(), warning);
    }

    // Clicking edit or add opens the record dialog modally, which blocks the click. The zero-delay
    // timer runs inside that modal event loop, finds the dialog through activeModalWidget, fills
    // it and saves. Once the click returns, the table has been reloaded.
    void manager_edit_and_add_run_the_record_dialog() {
        add_subject("S1");
        SubjectManagerDialog manager;
        // Selecting a cell in row 0 gives edit a target; without it, edit shows the selection
        // warning instead.
        manager.table->setCurrentCell(0, 1);
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<SubjectEditDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QCOMPARE(dialog->cod_input->text(), QString("S1"));
            dialog->municipio_input->setText("Guarapuava");
            dialog->save_btn->click();
        });
        manager.edit_btn->click();
        QCOMPARE(table_column(manager.table, 4), QStringList({"Guarapuava"}));

        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<SubjectEditDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->cod_input->setText("S0");
            dialog->save_btn->click();
        });
        manager.add_btn->click();
        // The subject added with the code S0 is listed above S1.
        QCOMPARE(table_column(manager.table, 1), QStringList({"S0", "S1"}));
    }

    void deleting_a_subject() {
        // Two interviews of one title, the second S1's; S1 coded in both, S2 in the first.
        const auto e = [](const char* sujeito) {
            // Builds an interview titled "E" with text "texto" for the given subject code. e("")
            // leaves the first interview without a subject, as the later count of one linked
            // interview shows.
            return TestSupport::Interview("E", "texto").subject(sujeito).file("e.txt");
        };
        TestSupport::ProjectBuilder project(*session());
        project.subject("S1").subject("S2").interview(e("")).interview(e("S1"));
        // interview_ids returns the ids in creation order, so e1 is the interview without a
        // subject and e2 is S1's.
        const qint64 e1 = project.interview_ids()[0], e2 = project.interview_ids()[1];
        // Three evocations: S1 in both interviews and S2 in the first. Deleting S1 should remove
        // two of them and keep S2's one.
        for (const auto& [entrevista, sujeito] :
             QList<std::pair<qint64, const char*>>{{e1, "S1"}, {e2, "S1"}, {e1, "S2"}})
            project.excerpt(
                TestSupport::Excerpt("C", "P").in(entrevista).span(0, 0).of("t").subject(sujeito));
        session()->commit();

        SubjectManagerDialog manager;
        // Row 0 is S1, which is listed before S2.
        manager.table->setCurrentCell(0, 0);
        // Answering No to the confirmation deletes nothing, and all three evocations remain.
        MessageBox::queue_answer(QMessageBox::No);
        manager.del_btn->click();
        QCOMPARE(TestSupport::last_box_title(), QString("Confirmar Exclusão"));
        QCOMPARE(TestSupport::last_box_text(),
                 QString("Tem certeza que deseja excluir o sujeito 'S1'?\nIsso removerá ou "
                         "desvinculará suas entrevistas e evocações associadas."));
        QCOMPARE(count("SELECT count(*) FROM evocacao"), 3);

        // A refused deletion rolls everything back, also the evocations deleted before it.
        session()->run("CREATE TRIGGER keep BEFORE DELETE ON sujeito BEGIN "
                       "SELECT RAISE(ABORT, 'exclusão bloqueada'); END");
        // The trigger makes the delete of the subject row fail after the evocations have been
        // removed in the same transaction, which checks that the whole deletion is rolled back.
        session()->commit();
        MessageBox::queue_answer(QMessageBox::Yes);
        manager.del_btn->click();
        QCOMPARE(TestSupport::last_box_title(), QString("Erro"));
        QCOMPARE(TestSupport::last_box_text(),
                 QString("Não foi possível excluir o sujeito: exclusão bloqueada"));
        // After the rollback, S1's evocations and its link from the second interview are back as
        // they were.
        QVERIFY(!session()->in_transaction());
        QCOMPARE(count("SELECT count(*) FROM evocacao"), 3);
        QCOMPARE(count("SELECT count(*) FROM entrevista WHERE sujeito_id IS NOT NULL"), 1);
        // Dropping the trigger lets the next confirmed deletion succeed.
        session()->run("DROP TRIGGER keep");
        session()->commit();

        MessageBox::queue_answer(QMessageBox::Yes);
        manager.del_btn->click();
        QCOMPARE(TestSupport::last_box_title(), QString("Sucesso"));
        QCOMPARE(TestSupport::last_box_text(), QString("Sujeito excluído com sucesso."));
        // The table is reloaded after the deletion, and only S2 is left.
        QCOMPARE(table_column(manager.table, 1), QStringList({"S2"}));
        QCOMPARE(count("SELECT count(*) FROM evocacao"), 1);
        // S2 was the second subject inserted, so its id is 2, and its one evocation survives.
        QCOMPARE(count("SELECT count(*) FROM evocacao WHERE sujeito_id = 2"), 1);
        // Both interviews remain, but the one that belonged to S1 now has no subject.
        QCOMPARE(count("SELECT count(*) FROM entrevista"), 2);
        QCOMPARE(count("SELECT count(*) FROM entrevista WHERE sujeito_id IS NOT NULL"), 0);
    }
};

// QTEST_MAIN creates the QApplication that the widgets need, and the .moc include supplies the
// Q_OBJECT code for this class, which is defined in the .cpp file.
QTEST_MAIN(TestSubjects)
#include "tst_subjects.moc"
