/*
 * Tests how excerpts of an interview transcript are coded into evocations. They cover the
 * autocomplete field, the checks and saves of CodingDialog, the MainWindow workspace (highlights,
 * list labels, deletion, reports) and the cached lists of SuggestionService. Workspace builds a
 * temporary database with one project and one interview and drives a MainWindow over it.
 * answer_coding_dialog queues a zero-delay timer that acts on the modal dialog opened by the next
 * synchronous click, so it must be called before that click. Each test opens its own database in a
 * temporary directory, and cleanup closes the DatabaseManager singleton so the next test starts
 * fresh.
 */
#include "coding/SuggestionService.h"
#include "database/DatabaseManager.h"
#include "database/EntrevistaRepository.h"
#include "database/EvocacaoRepository.h"
#include "database/NameRepository.h"
#include "database/ProjetoRepository.h"
#include "database/SujeitoRepository.h"
#include "support/TestSupport.h"
#include "ui/coding_dialog/CodingDialog.h"
#include "ui/common/MessageBox.h"
#include "ui/components/AutocompleteLineEdit.h"
#include "ui/main_window/MainWindow.h"
#include "ui/subject_dialog/SubjectEditDialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <functional>

namespace {

// Every helper and test goes through the singleton's shared session, so all of them see the
// database that TestSupport::open_database_in opened last.
std::shared_ptr<DbSession> session() {
    return DatabaseManager::get_instance().get_session();
}

// Reads the first column of the first row as an int, so it expects a one-row query such as SELECT
// count(*).
int count(const QString& sql) {
    Statement q = session()->run(sql);
    q.next();
    return q.value(0).toInt();
}

// Runs fill on the next modal CodingDialog, then presses its save button.
void answer_coding_dialog(const std::function<void(CodingDialog*)>& fill, bool save = true) {
    // A zero-delay single shot runs once an event loop turns, which here is the modal exec of the
    // dialog opened by the caller's next click. It has to be scheduled before that click. If the
    // dialog is still visible after saving (failed checks, or save is false), reject ends its exec
    // so the test does not hang.
    QTimer::singleShot(0, [fill, save] {
        // The modal widget at that moment is the dialog the click opened. A failing QVERIFY
        // returns only from this lambda, not from the test.
        auto* dialog = qobject_cast<CodingDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        fill(dialog);
        if (save)
            dialog->save_btn->click();
        if (dialog->isVisible())
            dialog->reject();
    });
}

// Sets the raw text of the two required fields without trimming, so tests can pass blank or
// whitespace-only values.
void fill_codes(CodingDialog* d, const QString& cat, const QString& esp) {
    d->cat_input->setText(cat);
    d->esp_input->setText(esp);
}

// A project with one interview shown in a window.
struct Workspace {
    // Holds the database file and serves as the project root. Members are destroyed in reverse
    // order, so the window goes before the directory is removed.
    QTemporaryDir dir;
    MainWindow window;
    // Id returned by the insert; rows() and the directly built dialogs use it.
    qint64 interview = 0;

    // In the default text "moro" is [3, 7), " pert" is [8, 13), "perto" is [9, 14) and "  perto da
    // praça  " is [7, 25). The double spaces let tests check trimming.
    explicit Workspace(
        const QString& text = "Eu moro  perto da praça  agora.\nSegunda linha aqui.") {
        // Must come first, since every insert below goes through the session this opens.
        TestSupport::open_database_in(dir);
        Projeto projeto;
        projeto.nome = "P";
        ProjetoRepository::insert(*session(), projeto);
        Entrevista e;
        e.titulo = "Entrevista";
        e.nome_arquivo_original = "e.txt";
        e.caminho_relativo_arquivo = "entrevistas/e.txt";
        e.texto_extraido = text;
        interview = EntrevistaRepository::insert(*session(), e);
        // Commits the project and interview before the window reads them.
        session()->commit();
        // The root and project are set directly, and the UI is then refreshed. coding_warnings
        // clears project_root afterwards to act as if no project were open.
        window.project_root = dir.path();
        window.active_project = projeto;
        window.update_project_ui_state();
        window.refresh_interview_list();
        // Row 0 is the only interview, so selecting it loads its text into the reader.
        window.interview_list->setCurrentRow(0);
    }

    // The anchor goes to start and the position to end, so the reader selects [start, end) in
    // document positions, which is what the analyze button codes.
    void select(int start, int end) {
        QTextCursor cursor = window.text_reader->textCursor();
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        window.text_reader->setTextCursor(cursor);
    }

    // Selects [start, end) and codes it through the dialog.
    void code(int start, int end, const QString& cat = "Conflito", const QString& esp = "Rua",
              const std::function<void(CodingDialog*)>& more = {}) {
        // The selection must be in place before the click, because the analyze action reads it
        // when the dialog opens.
        select(start, end);
        // Captured by value because the lambda is kept inside the timer callback until the click
        // below runs it.
        answer_coding_dialog([=](CodingDialog* d) {
            fill_codes(d, cat, esp);
            if (more)
                more(d);
        });
        // Opens the modal dialog. The queued callback fills and saves it, and the click returns
        // only after the dialog has closed.
        window.analyze_btn->click();
    }

    // Texts of the evocation list in display order, as the user sees them.
    QStringList labels() const {
        QStringList out;
        for (int i = 0; i < window.evocation_list->count(); ++i)
            out << window.evocation_list->item(i)->text();
        return out;
    }

    // Evocations of this interview as the repository returns them, read back from the database
    // rather than from the window.
    QList<Evocacao> rows() const {
        QList<Evocacao> out;
        for (const auto& row : EvocacaoRepository::of_interview(*session(), interview))
            out << row.evocacao;
        return out;
    }
};

} // namespace

class TestCoding : public QObject {
    Q_OBJECT

private slots:
    // Runs once before all tests.
    void initTestCase() { TestSupport::enter_test_mode(); }
    // Runs before each test. It clears what the seams recorded or queued, such as shown message
    // boxes and queued answers, so box_count starts at zero.
    void init() { TestSupport::reset_seams(); }
    // Closing after each test makes the next Workspace open a new database in its own directory.
    void cleanup() { DatabaseManager::get_instance().close(); }

    // The suggestion field.
    void suggestions_filter_data() {
        // offered is the completer's completionCount for the typed text.
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("offered");
        // "pra" is found inside "Praça" and inside "Compras" when case is ignored, so both are
        // offered.
        QTest::newRow("contains, ignoring case")
            << QStringList({"Praça central", "Compras"}) << "pra" << 2;
        // "praca" is not found in "Praça" because ç and c differ, so none is offered.
        QTest::newRow("accents count") << QStringList({"Praça"}) << "praca" << 0;
        // The whole text "rio, pra" is the prefix, not the part after the comma, so no item
        // contains it.
        QTest::newRow("whole text is the prefix")
            << QStringList({"praça", "rio"}) << "rio, pra" << 0;
        QTest::newRow("empty prefix lists all") << QStringList({"praça", "rio"}) << "" << 2;
        QTest::newRow("no items") << QStringList() << "" << 0;
    }
    void suggestions_filter() {
        QFETCH(QStringList, items);
        QFETCH(QString, text);
        QFETCH(int, offered);
        // The second line edit gives the window a second focus target, as a real form has.
        QWidget host;
        auto* field = new AutocompleteLineEdit(items, &host);
        auto* other = new QLineEdit(&host);
        other->move(0, 40);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        field->setText(text);
        // A click into the field shows the pop-up only when something is offered, which the
        // visibility check below relies on.
        QTest::mouseClick(field, Qt::LeftButton);
        QCOMPARE(field->completer->completionCount(), offered);
        QCOMPARE(field->completer->popup()->isVisible(), offered > 0);
        QCOMPARE(field->completer->caseSensitivity(), Qt::CaseInsensitive);
        QCOMPARE(field->completer->filterMode(), Qt::MatchContains);
        // items() returns the list exactly as given, unsorted.
        QCOMPARE(field->items(), items);
    }

    // Escape must close the pop-up. The focus event a closing pop-up sends back must not reopen
    // it, or it would open again at once. Tab must still move the focus on.
    void popup_closing_does_not_reopen() {
        QWidget host;
        auto* field = new AutocompleteLineEdit({"praça", "rio"}, &host);
        auto* next = new QLineEdit(&host);
        next->move(0, 40);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QApplication::setActiveWindow(&host);
        field->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(field->completer->popup()->isVisible());
        // The key goes to the pop-up, where Escape lands when a user presses it while the list
        // shows.
        QTest::keyClick(field->completer->popup(), Qt::Key_Escape);
        QTRY_VERIFY(!field->completer->popup()->isVisible());
        // The pop-up handing the focus back does not open it again.
        QFocusEvent back(QEvent::FocusIn, Qt::PopupFocusReason);
        QApplication::sendEvent(field, &back);
        QVERIFY(!field->completer->popup()->isVisible());
        // Tab leaves the field.
        QTest::keyClick(field, Qt::Key_Tab);
        QTRY_VERIFY(next->hasFocus());
    }

    // Whitespace at both ends goes. The test expects an em space, a plain space and the
    // unit-separator control character together to read as empty.
    void get_value_trims() {
        AutocompleteLineEdit field;
        field.setText("  rio\t");
        QCOMPARE(field.get_value(), QString("rio"));
        field.setText(QString::fromUtf16(u"\u2003 \u001f"));
        QCOMPARE(field.get_value(), QString(""));
    }

    // Each entry is split on commas and trimmed, empty pieces are dropped, and exact duplicates
    // are merged. "praça, rio" gives praça and rio, "rio,  avenida" gives rio and avenida, " ,"
    // gives nothing, and "Rio" stays apart from "rio". The sort is by code unit, so "Rio" comes
    // first.
    void element_suggestions() {
        QCOMPARE(CodingDialog::element_suggestions({"praça, rio", "rio,  avenida", " ,", "Rio"}),
                 QStringList({"Rio", "avenida", "praça", "rio"}));
    }

    // The coding dialog.
    void dialog_layout_and_suggestions() {
        // The categories alto, Água and Zona plus Conflito from coding are expected as Conflito,
        // Zona, alto, Água. That is code-unit order, with uppercase ASCII first and the accented Á
        // last.
        Workspace ws;
        for (const char* name : {"alto", "Água", "Zona"}) {
            CategoriaDiscursiva c;
            c.nome = QString::fromUtf8(name);
            CategoriaRepository::insert(*session(), c);
        }
        Sujeito s;
        s.codigo_pseudonimo = "S1";
        s.nome_opcional = "Maria";
        SujeitoRepository::insert(*session(), s);
        session()->commit();
        // Two codings leave "vizinho" and "Vizinho" as relation suggestions. Both are listed,
        // since case counts there.
        ws.code(3, 7, "Conflito", "Rua", [](CodingDialog* d) {
            d->suj_rel_input->setText("vizinho");
            d->periodo_input->setText("noite");
        });
        ws.code(8, 13, "Conflito", "Rua",
                [](CodingDialog* d) { d->suj_rel_input->setText("Vizinho"); });

        // Built directly rather than through the window, with the interview id, excerpt, start and
        // end. Its suggestion lists are read from the database when it is constructed.
        CodingDialog dialog(ws.interview, "trecho", 0, 6);
        QCOMPARE(dialog.windowTitle(), QString("Nova Evocação - Codificar Trecho"));
        QCOMPARE(dialog.size(), QSize(600, 550));
        QCOMPARE(dialog.cat_input->items(), QStringList({"Conflito", "Zona", "alto", "Água"}));
        QCOMPARE(dialog.esp_input->items(), QStringList({"Rua"}));
        QCOMPARE(dialog.suj_rel_input->items(), QStringList({"Vizinho", "vizinho"}));
        QCOMPARE(dialog.periodo_input->items(), QStringList({"noite"}));
        QCOMPARE(dialog.text_preview->toPlainText(), QString("trecho"));
        QVERIFY(dialog.text_preview->isReadOnly());
        QCOMPARE(dialog.sujeito_combo->count(), 2);
        QCOMPARE(dialog.sujeito_combo->itemText(0), QString("Sem Sujeito Vinculado"));
        // A subject's entry reads "code (name)". Index 0 is the entry for no subject, and it is
        // selected by default.
        QCOMPARE(dialog.sujeito_combo->itemText(1), QString("S1 (Maria)"));
        QCOMPARE(dialog.sujeito_combo->currentIndex(), 0);
        QVERIFY(dialog.sujeito_combo->isEditable());
        // The combo is editable but typed text never becomes a new entry. Its completer finds text
        // anywhere in an entry, like the autocomplete fields.
        QCOMPARE(dialog.sujeito_combo->insertPolicy(), QComboBox::NoInsert);
        QCOMPARE(dialog.sujeito_combo->completer()->filterMode(), Qt::MatchContains);
        QCOMPARE(dialog.add_sujeito_btn->width(), 70);
    }

    void required_fields_data() {
        QTest::addColumn<QString>("cat");
        QTest::addColumn<QString>("esp");
        QTest::addColumn<QString>("warning");
        // Whitespace-only text counts as blank. Category is checked before spatiality, so with
        // both blank only the category warning shows.
        QTest::newRow("both blank") << "  "
                                    << ""
                                    << "O campo Categoria Discursiva é obrigatório.";
        QTest::newRow("spatiality blank") << "C"
                                          << "\t"
                                          << "O campo Espacialidade Discursiva é obrigatório.";
    }
    void required_fields() {
        QFETCH(QString, cat);
        QFETCH(QString, esp);
        QFETCH(QString, warning);
        Workspace ws;
        CodingDialog dialog(ws.interview, "trecho", 0, 6);
        fill_codes(&dialog, cat, esp);
        // Called directly on a dialog that was never exec'd. A failed check must leave its result
        // not Accepted and show exactly one box.
        dialog.save_evocation();
        QCOMPARE(TestSupport::box_count(), 1);
        QCOMPARE(TestSupport::last_box_text(), warning);
        QCOMPARE(count("SELECT count(*) FROM evocacao"), 0);
        QVERIFY(dialog.result() != QDialog::Accepted);
    }

    // "CONFLITO" finds the stored "Conflito", so the first spelling is kept and both rows share
    // one category. "água" and "Água" stay apart, since only ASCII letters are matched without
    // case. Names made during coding get the fixed automatic description.
    void names_found_by_ascii_nocase() {
        Workspace ws;
        ws.code(3, 7, "Conflito", "Água");
        ws.code(8, 13, "CONFLITO", "água");
        Statement q = session()->run("SELECT nome, descricao FROM categoria_discursiva");
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QString("Conflito"));
        QCOMPARE(q.value(1).toString(), QString("Criada automaticamente durante codificação."));
        QVERIFY(!q.next());
        QCOMPARE(EspacialidadeRepository::all_names(*session()), QStringList({"Água", "água"}));
        const auto rows = ws.rows();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].categoria_id, rows[1].categoria_id);
        QVERIFY(rows[0].espacialidade_id != rows[1].espacialidade_id);
    }

    void failed_save_rolls_back_new_names() {
        Workspace ws;
        // The trigger aborts every insert into evocacao with the given message, so the save fails
        // after the new names were written in the same transaction.
        session()->run("CREATE TRIGGER stop BEFORE INSERT ON evocacao BEGIN "
                       "SELECT RAISE(ABORT, 'gravação recusada'); END");
        session()->commit();
        CodingDialog dialog(ws.interview, "trecho", 0, 6);
        fill_codes(&dialog, "Nova categoria", "Nova espacialidade");
        // The error box appends the database's message. The new category and spatiality must be
        // rolled back with the evocation, no transaction may stay open, and the typed text stays
        // in the field for another try.
        dialog.save_evocation();
        QCOMPARE(TestSupport::last_box_title(), QString("Erro"));
        QCOMPARE(TestSupport::last_box_text(),
                 QString("Não foi possível salvar a evocação: gravação recusada"));
        QVERIFY(dialog.result() != QDialog::Accepted);
        QVERIFY(!session()->in_transaction());
        QCOMPARE(count("SELECT count(*) FROM categoria_discursiva"), 0);
        QCOMPARE(count("SELECT count(*) FROM espacialidade_discursiva"), 0);
        QCOMPARE(dialog.cat_input->text(), QString("Nova categoria"));
    }

    // Saves trim the element and note fields but keep inner line breaks. Setting data_edicao to a
    // fixed past value lets the test see whether a later edit wrote the row.
    void editing_writes_codes_only_when_changed() {
        Workspace ws;
        ws.code(3, 7, "Conflito", "Rua", [](CodingDialog* d) {
            d->elements_input->setText("  praça, rio ");
            d->notes_input->setPlainText("  linha 1\nlinha 2  ");
        });
        Evocacao stored = ws.rows().first();
        QCOMPARE(stored.elementos, std::optional<QString>("praça, rio"));
        QCOMPARE(stored.observacoes_analiticas, std::optional<QString>("linha 1\nlinha 2"));
        // Forced to a known old timestamp so an unchanged save can be told apart from a real one.
        session()->run("UPDATE evocacao SET data_edicao = '2020-01-01 00:00:00.000000'");
        session()->commit();

        // Opening and saving without changes must leave the timestamp as it was, so nothing is
        // written.
        answer_coding_dialog([](CodingDialog* d) {
            QCOMPARE(d->windowTitle(), QString("Editar Evocação"));
            QCOMPARE(d->cat_input->text(), QString("Conflito"));
            QCOMPARE(d->elements_input->text(), QString("praça, rio"));
        });
        ws.window.edit_evocation(stored.id);
        QCOMPARE(ws.rows().first().data_edicao->to_text(), QString("2020-01-01 00:00:00.000000"));

        // Clearing elements stores null rather than an empty string. The changed category updates
        // the timestamp, while the excerpt and positions are never touched by an edit.
        answer_coding_dialog([](CodingDialog* d) {
            d->elements_input->clear();
            d->cat_input->setText("Memória");
        });
        ws.window.edit_evocation(stored.id);
        const Evocacao edited = ws.rows().first();
        QCOMPARE(edited.elementos, std::nullopt);
        QVERIFY(edited.data_edicao->to_text() != "2020-01-01 00:00:00.000000");
        QCOMPARE(edited.trecho_literal, stored.trecho_literal);
        QCOMPARE(edited.posicao_inicial, stored.posicao_inicial);
        // The category used before stays in the project.
        QCOMPARE(CategoriaRepository::all_names(*session()), QStringList({"Conflito", "Memória"}));
        QVERIFY(ws.labels().first().startsWith("[Memória | Rua]"));
    }

    // The "+ Novo" button opens SubjectEditDialog modally, and the timer fills and saves it. The
    // combo is rebuilt and must select the new subject by identity, even though "Ana" sorts before
    // the existing "Zeca" and shifts the indexes.
    void quick_add_selects_the_new_subject() {
        Workspace ws;
        Sujeito existing;
        existing.codigo_pseudonimo = "Zeca";
        SujeitoRepository::insert(*session(), existing);
        session()->commit();
        CodingDialog dialog(ws.interview, "trecho", 0, 6);
        QTimer::singleShot(0, [] {
            auto* record = qobject_cast<SubjectEditDialog*>(QApplication::activeModalWidget());
            QVERIFY(record);
            record->cod_input->setText("Ana"); // sorts before Zeca
            record->save_btn->click();
        });
        dialog.add_sujeito_btn->click();
        QCOMPARE(dialog.sujeito_combo->currentText(), QString("Ana"));
        fill_codes(&dialog, "C", "E");
        dialog.save_evocation();
        const auto ana = SujeitoRepository::find_by_code(*session(), "Ana");
        // The saved evocation must point to the id of the subject just created.
        QCOMPARE(ws.rows().first().sujeito_id, ana->id);
    }

    // A subject typed in the field, not picked from its list: taken when it names one subject
    // (its whole label, code or name, or the one entry the list offers for it); otherwise a
    // warning, with nothing written and the dialog open with what was typed.
    void subject_typed_in_the_field_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved"); // the subject's code, "-" for none
        QTest::addColumn<QString>("warning");
        // With S01 (Maria), S02 (João), S1 and S10 stored: "Jo" is found only in "S02 (João)".
        // "S0" is found in S01, S02 and S10, so it is ambiguous. "S1" is taken as the exact code
        // even though "S10" contains it.
        QTest::newRow("code") << "S02"
                              << "S02"
                              << "";
        QTest::newRow("code in other case") << "s02"
                                            << "S02"
                                            << "";
        QTest::newRow("whole label") << "S01 (Maria)"
                                     << "S01"
                                     << "";
        QTest::newRow("name") << "maria"
                              << "S01"
                              << "";
        QTest::newRow("the one entry offered") << "Jo"
                                               << "S02"
                                               << "";
        QTest::newRow("a code that is part of another") << "S1"
                                                        << "S1"
                                                        << "";
        QTest::newRow("empty") << ""
                               << "-"
                               << "";
        QTest::newRow("the entry for none") << "Sem Sujeito Vinculado"
                                            << "-"
                                            << "";
        QTest::newRow("more than one entry offered")
            << "S0"
            << ""
            << "\"S0\" corresponde a mais de um sujeito. Escolha um da lista.";
        QTest::newRow("no entry offered")
            << "Zeca"
            << ""
            << "Nenhum sujeito cadastrado corresponde a \"Zeca\". Escolha um da lista, cadastre-o "
               "com \"+ Novo\" ou deixe o campo vazio.";
    }
    void subject_typed_in_the_field() {
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        QFETCH(QString, warning);
        Workspace ws;
        // Pairs of C strings. An empty name leaves nome_opcional unset, so S1 and S10 are labelled
        // by code alone.
        for (const auto& [code, name] :
             {std::pair{"S01", "Maria"}, {"S02", "João"}, {"S1", ""}, {"S10", ""}}) {
            Sujeito s;
            s.codigo_pseudonimo = code;
            if (*name)
                s.nome_opcional = QString::fromUtf8(name);
            SujeitoRepository::insert(*session(), s);
        }
        session()->commit();
        ws.select(3, 7);
        bool stayed_open = false;
        QString left_in_field;
        // Capturing by reference is fine because the callback runs during the click below, while
        // these locals are alive.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<CodingDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            fill_codes(dialog, "Conflito", "Rua");
            dialog->sujeito_combo->lineEdit()->setFocus();
            dialog->sujeito_combo->lineEdit()->clear();
            // Typed key by key so the completer reacts as it would to a user. The field was
            // cleared first because the combo starts on the no-subject entry.
            QTest::keyClicks(dialog->sujeito_combo->lineEdit(), typed);
            dialog->save_btn->click();
            // Read before reject closes the dialog, so a refused save can be seen as the dialog
            // staying open with the typed text.
            stayed_open = dialog->isVisible();
            left_in_field = dialog->sujeito_combo->lineEdit()->text();
            if (dialog->isVisible())
                dialog->reject();
        });
        ws.window.analyze_btn->click();
        if (!warning.isEmpty()) {
            QVERIFY(stayed_open);
            QCOMPARE(left_in_field, typed);
            QCOMPARE(TestSupport::last_box_title(), QString("Aviso"));
            QCOMPARE(TestSupport::last_box_text(), warning);
            QCOMPARE(count("SELECT count(*) FROM evocacao"), 0);
            return;
        }
        // An accepted subject shows no box at all, and exactly one row is written.
        QCOMPARE(TestSupport::box_count(), 0);
        QCOMPARE(ws.rows().size(), 1);
        const std::optional<qint64> subject = ws.rows().first().sujeito_id;
        if (saved == "-")
            QVERIFY(!subject);
        else
            QCOMPARE(subject, SujeitoRepository::find_by_code(*session(), saved)->id);
    }

    // One click on the main button saves, also while a field's suggestions are open: the
    // click that closes the pop-up goes on to the button.
    void one_click_saves_while_suggestions_show_data() {
        QTest::addColumn<QString>("field");
        QTest::newRow("spatiality") << "esp";
        QTest::newRow("subject") << "sujeito";
    }
    void one_click_saves_while_suggestions_show() {
        QFETCH(QString, field);
        Workspace ws;
        Sujeito s;
        s.codigo_pseudonimo = "S01";
        SujeitoRepository::insert(*session(), s);
        session()->commit();
        // This first coding puts "Rua" in the spatiality suggestions, so typing "Ru" later has
        // something to offer. "S0" matches the stored S01.
        ws.code(0, 2, "Conflito", "Rua");
        ws.select(3, 7);
        bool popup_shown = false, saved_at_once = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<CodingDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            // The real click below is routed by the window system, which only delivers it once the
            // dialog is the active window.
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            dialog->cat_input->setText("Conflito");
            QLineEdit* typed_in = field == "esp" ? static_cast<QLineEdit*>(dialog->esp_input)
                                                 : dialog->sujeito_combo->lineEdit();
            QCompleter* completer =
                field == "esp" ? dialog->esp_input->completer : dialog->sujeito_combo->completer();
            if (field == "sujeito")
                dialog->esp_input->setText("Rua");
            typed_in->setFocus();
            typed_in->clear();
            QTest::keyClicks(typed_in, field == "esp" ? "Ru" : "S0");
            // The click must arrive while the pop-up shows, or the test would not cover the case
            // of the click that closes it.
            popup_shown = QTest::qWaitFor([&] { return completer->popup()->isVisible(); });
            // Through the window system, as a real click arrives.
            QTest::mouseClick(dialog->windowHandle(), Qt::LeftButton, {},
                              dialog->save_btn->mapTo(dialog, dialog->save_btn->rect().center()));
            // Waits at most 500 ms. A first click eaten by the pop-up would leave the dialog open,
            // and saved_at_once false.
            saved_at_once = QTest::qWaitFor([&] { return !dialog->isVisible(); }, 500);
            if (dialog->isVisible())
                dialog->reject();
        });
        ws.window.analyze_btn->click();
        QVERIFY(popup_shown);
        QVERIFY(saved_at_once);
        // The coding from before plus the one saved by the single click.
        QCOMPARE(ws.rows().size(), 2);
    }

    // The reports tab follows coding once it has been filled: the matrix shows the new counts
    // (and the charts are redrawn when the tab is looked at), also after an undo.
    void reports_follow_coding() {
        Workspace ws;
        ws.window.show();
        // The count shown for a spatiality of the category "Conflito", "-" when not shown.
        auto count_of = [&ws](const QString& spatiality) {
            const QTableWidget* table = ws.window.matrix_table;
            for (int j = 0; j < table->columnCount(); ++j)
                if (table->horizontalHeaderItem(j) &&
                    table->horizontalHeaderItem(j)->text() == spatiality)
                    return table->item(0, j)->text();
            return QString("-");
        };
        ws.code(0, 2, "Conflito", "Rua");
        // Generating all reports first shows a "Sucesso" box; the matrix follows coding only after
        // this.
        ws.window.btn_gen_all->click();
        QCOMPARE(TestSupport::last_box_title(), QString("Sucesso"));
        QCOMPARE(count_of("Rua"), QString("1"));
        const QImage first_chart = ws.window.esp_chart_lbl->pixmap().toImage();
        QTabBar* tabs = ws.window.central_tab_widget->tabBar();
        // Moves to tab 0, so the two codings below happen while the reports tab is hidden.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
        QCOMPARE(ws.window.central_tab_widget->currentIndex(), 0);

        ws.code(3, 7, "Conflito", "Rua");
        ws.code(9, 14, "Conflito", "Praça");
        // The matrix already shows the new counts although its tab is not on show.
        QCOMPARE(count_of("Rua"), QString("2"));
        QCOMPARE(count_of("Praça"), QString("1"));
        QCOMPARE(ws.window.lbl_net_nodes->text(), QString("3"));
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        QCOMPARE(ws.window.central_tab_widget->currentIndex(), 1);
        // The chart differs from the first one only if it was redrawn when its tab was shown
        // again.
        QVERIFY(ws.window.esp_chart_lbl->pixmap().toImage() != first_chart);

        // Undone while the tab is on show: at once.
        ws.window.undo_action->trigger();
        QCOMPARE(count_of("Rua"), QString("2"));
        QVERIFY(count_of("Praça") == "-" || count_of("Praça") == "0");
        // The only box is the success box from generating reports, so coding and undo showed none.
        QCOMPARE(TestSupport::box_count(), 1);
    }

    // The workspace.
    void excerpt_and_positions_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("excerpt");
        // [7, 25) covers "  perto da praça  ". The excerpt is trimmed, but the stored positions
        // stay the selection's bounds.
        QTest::newRow("spaces around")
            << "Eu moro  perto da praça  agora." << 7 << 25 << "perto da praça";
        QTest::newRow("across a line break") << "linha um\nlinha dois" << 6 << 14 << "um\nlinha";
        // [1, 7) covers "\n\nb c\n\n", and the line breaks at both ends are trimmed away.
        QTest::newRow("break at the edges trimmed") << "a\n\nb c\n\nd" << 1 << 7 << "b c";
        // The emoji takes two UTF-16 units at 0 and 1 and the space is at 2, so "rua" is at [3,
        // 6).
        QTest::newRow("astral before shifts by two")
            << QString::fromUcs4(U"\U0001F600 rua da praça") << 3 << 6 << "rua";
        // The byte-order mark is a character of the text at position 0, so "Praça" sits at [1, 6).
        QTest::newRow("byte-order mark first counts one")
            << QChar(0xFEFF) + QString("Praça da vila") << 1 << 6 << "Praça";
        QTest::newRow("excerpt from the byte-order mark on")
            << QChar(0xFEFF) + QString("Praça da vila") << 0 << 6
            << QChar(0xFEFF) + QString("Praça");
    }
    void excerpt_and_positions() {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, excerpt);
        Workspace ws(text);
        ws.code(start, end);
        const auto rows = ws.rows();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].trecho_literal, excerpt);
        QCOMPARE(rows[0].posicao_inicial, start);
        QCOMPARE(rows[0].posicao_final, end);
        // The positions find the excerpt again in the stored text (line breaks count one).
        QVERIFY(text.mid(start, end - start).contains(excerpt));
        // The span is highlighted and selected.
        QCOMPARE(ws.window.text_reader->extraSelections().size(), 1);
        // After saving, the window highlights the coded span with this background and selects it
        // again.
        QCOMPARE(ws.window.text_reader->extraSelections().first().format.background().color(),
                 QColor("#f9e2af"));
        QCOMPARE(ws.window.text_reader->textCursor().selectionStart(), start);
        QCOMPARE(ws.window.text_reader->textCursor().selectionEnd(), end);
    }

    void coding_warnings_data() {
        QTest::addColumn<bool>("with_root");
        QTest::addColumn<bool>("with_interview");
        QTest::addColumn<QString>("warning");
        // Checks run in order: project, then interview, then selection. Each row breaks only one
        // of them, so exactly one warning shows.
        QTest::newRow("no project") << false << true
                                    << "Por favor, crie um novo projeto ou abra um projeto "
                                       "existente antes de analisar trechos.";
        QTest::newRow("no interview")
            << true << false << "Por favor, selecione uma entrevista primeiro.";
        QTest::newRow("blank selection")
            << true << true << "Selecione um trecho de texto da entrevista para analisar.";
    }
    void coding_warnings() {
        QFETCH(bool, with_root);
        QFETCH(bool, with_interview);
        QFETCH(QString, warning);
        Workspace ws("texto   \n\n  fim");
        if (!with_root)
            ws.window.project_root.clear();
        if (!with_interview)
            ws.window.interview_list->setCurrentRow(-1);
        // The selection holds only spaces and line breaks, which counts as empty.
        ws.select(5, 12);               // "   \n\n  "
        ws.window.analyze_btn->click(); // a dialog opening here would block: none may
        QCOMPARE(TestSupport::box_count(), 1);
        QCOMPARE(TestSupport::last_box_text(), warning);
    }

    void list_labels_and_order() {
        // 44 letters, then an emoji that takes two UTF-16 units, then more text.
        const QString long_text =
            QString(44, 'a') + QString::fromUcs4(U"\U0001F600") + "resto do texto";
        Workspace ws("curto!!!!! " + long_text + "\nlinha\ncom quebras aqui");
        ws.code(0, 10, "C", "E");                     // "curto!!!!!": 10 characters
        ws.code(11, 11 + long_text.size(), "C", "E"); // 45th code point is the emoji
        // Starts just after the line break that follows long_text and covers "linha\ncom q". The
        // line break is kept in the label.
        ws.code(11 + long_text.size() + 1, 11 + long_text.size() + 12, "C", "E"); // "linha\ncom q"
        // Same start as the first coding but added later. The list orders by start and then by id,
        // so it comes second.
        ws.code(0, 5, "Antes", "E"); // same start as the first: listed by id
        QStringList labels = ws.labels();
        QCOMPARE(labels.size(), 4);
        // A label is "[category | spatiality]", a line break, then the quoted start of the excerpt
        // and "...". The ellipsis is added even when the excerpt is shown whole.
        QCOMPARE(labels[0], QString("[C | E]\n\"curto!!!!!...\""));
        QCOMPARE(labels[1], QString("[Antes | E]\n\"curto...\""));
        // The cut comes after the emoji, the 45th code point, and keeps both of its halves.
        QCOMPARE(labels[2],
                 "[C | E]\n\"" + QString(44, 'a') + QString::fromUcs4(U"\U0001F600") + "...\"");
        QCOMPARE(labels[3], QString("[C | E]\n\"linha\ncom q...\""));
        QCOMPARE(labels[3].count('\n'), 2);
        // Each item keeps its evocation's id under Qt::UserRole. The first database row has id 1.
        QCOMPARE(ws.window.evocation_list->item(0)->data(Qt::UserRole).toLongLong(), 1);
    }

    void cancel_changes_nothing() {
        Workspace ws;
        ws.code(3, 7);
        // Highlights are cleared so the test can see that a cancelled dialog adds none.
        ws.window.text_reader->setExtraSelections({});
        ws.select(8, 13);
        // With save false the dialog is only rejected. The typed X and Y must create no category,
        // no row and no highlight, and the selection stays where it was.
        answer_coding_dialog([](CodingDialog* d) { fill_codes(d, "X", "Y"); }, false);
        ws.window.analyze_btn->click();
        QCOMPARE(ws.rows().size(), 1);
        QCOMPARE(ws.window.text_reader->extraSelections().size(), 0);
        QCOMPARE(ws.window.text_reader->textCursor().selectionStart(), 8);
        QCOMPARE(count("SELECT count(*) FROM categoria_discursiva"), 1);
    }

    void clicking_highlights_and_switching_interview_clears() {
        Workspace ws;
        ws.code(3, 7);
        ws.window.text_reader->setExtraSelections({});
        // Collapses the selection so the click on the item is what selects "moro".
        ws.select(0, 0);
        ws.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ws.window));
        const QRect rect =
            ws.window.evocation_list->visualItemRect(ws.window.evocation_list->item(0));
        QTest::mouseClick(ws.window.evocation_list->viewport(), Qt::LeftButton, {}, rect.center());
        QCOMPARE(ws.window.text_reader->extraSelections().size(), 1);
        QCOMPARE(ws.window.text_reader->textCursor().selectedText(), QString("moro"));

        // Deselecting the interview empties the evocation list, resets the title and clears
        // selected_interview. Selecting it again reloads the list but no highlight.
        ws.window.interview_list->setCurrentRow(-1);
        QCOMPARE(ws.window.evocation_list->count(), 0);
        QCOMPARE(ws.window.interview_title_label->text(), QString("Selecione uma entrevista"));
        QVERIFY(!ws.window.selected_interview);
        ws.window.interview_list->setCurrentRow(0);
        QCOMPARE(ws.window.text_reader->extraSelections().size(), 0);
        QCOMPARE(ws.window.evocation_list->count(), 1);
    }

    // Switching back and forth keeps one transcript's document, not one per switch.
    void reader_keeps_one_document() {
        Workspace ws;
        for (int i = 0; i < 4; ++i) {
            ws.window.interview_list->setCurrentRow(-1);
            ws.window.interview_list->setCurrentRow(0);
        }
        // Flushes objects scheduled with deleteLater, so only documents still in use are counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QPointer<QTextDocument> shown = ws.window.text_reader->document();
        // The reader's own first document (held by its text control) and the one shown.
        QVERIFY(ws.window.text_reader->findChildren<QTextDocument*>().size() <= 2);
        QCOMPARE(ws.window.text_reader->toPlainText().left(8), QString("Eu moro "));
        ws.window.interview_list->setCurrentRow(-1);
        ws.window.interview_list->setCurrentRow(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The QPointer turns null once the document it watched has been deleted.
        QVERIFY(shown.isNull()); // the one replaced is gone
    }

    void context_menu_deletes_highlighted_evocation() {
        Workspace ws;
        ws.code(3, 7);
        ws.code(9, 14);
        ws.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ws.window));
        const QRect rect =
            ws.window.evocation_list->visualItemRect(ws.window.evocation_list->item(1));
        QStringList entries;
        // Runs while the menu's own event loop is running. Two Down presses move to the second
        // action and Return triggers it.
        QTimer::singleShot(0, [&entries] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            for (QAction* a : menu->actions())
                entries << a->text();
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        // Queued before the menu opens, so the confirmation box asked after choosing "Excluir"
        // gets Yes.
        MessageBox::queue_answer(QMessageBox::Yes);
        ws.window.show_evocation_context_menu(rect.center());
        QCOMPARE(entries, QStringList({"Editar Evocação...", "Excluir Evocação"}));
        QCOMPARE(TestSupport::last_box_title(), QString("Confirmar Exclusão"));
        QCOMPARE(TestSupport::last_box_text(),
                 QString("Tem certeza que deseja excluir esta evocação?"));
        QCOMPARE(ws.rows().size(), 1);
        QCOMPARE(ws.window.evocation_list->count(), 1);
        QCOMPARE(ws.window.text_reader->extraSelections().size(), 0);
        // Item 1 is "perto" at [9, 14). It is deleted and its highlight cleared, while the reader
        // still selects its text.
        QCOMPARE(ws.window.text_reader->textCursor().selectedText(), QString("perto"));
        // Deleting an evocation keeps the categories it used.
        QCOMPARE(count("SELECT count(*) FROM categoria_discursiva"), 1); // codes stay
    }

    void deletion_refused_or_failed_keeps_row() {
        Workspace ws;
        ws.code(3, 7);
        const qint64 id = ws.rows().first().id;
        // Answering No leaves the row in place.
        MessageBox::queue_answer(QMessageBox::No);
        ws.window.delete_evocation(id);
        QCOMPARE(ws.rows().size(), 1);

        // The trigger aborts every delete from evocacao, so a confirmed delete fails inside the
        // database.
        session()->run("CREATE TRIGGER keep BEFORE DELETE ON evocacao BEGIN "
                       "SELECT RAISE(ABORT, 'exclusão recusada'); END");
        session()->commit();
        MessageBox::queue_answer(QMessageBox::Yes);
        ws.window.delete_evocation(id);
        QCOMPARE(TestSupport::last_box_title(), QString("Erro"));
        QCOMPARE(TestSupport::last_box_text(),
                 QString("Não foi possível excluir a evocação: exclusão recusada"));
        // The failure shows an error box, leaves no transaction open, and keeps both the row and
        // its list item.
        QVERIFY(!session()->in_transaction());
        QCOMPARE(ws.rows().size(), 1);
        QCOMPARE(ws.window.evocation_list->count(), 1);

        // An evocation that no longer exists: confirmation, then nothing.
        TestSupport::reset_seams();
        MessageBox::queue_answer(QMessageBox::Yes);
        ws.window.delete_evocation(999);
        // Only the confirmation is shown; a missing id raises no error.
        QCOMPARE(TestSupport::box_count(), 1);
    }

    // The suggestions kept in memory follow every change: one added here, an edit, and a
    // write by another connection.
    void suggestion_lists_follow_changes() {
        QTemporaryDir dir;
        TestSupport::open_database_in(dir);
        auto s = session();
        // Asked anew on each call rather than kept, since the service may rebuild its lists
        // between calls.
        const auto& lists = [&]() -> const SuggestionService::Lists& {
            return SuggestionService::lists(*s);
        };
        QCOMPARE(lists().categorias, QStringList());
        qint64 id = 0;
        // commit_work runs the function with a session and commits. The evocation gets a new
        // interview, category and spatiality in one go.
        s->commit_work([&](DbSession& w) {
            Entrevista e;
            e.titulo = e.nome_arquivo_original = e.caminho_relativo_arquivo = "e";
            e.texto_extraido = "texto";
            Evocacao ev;
            ev.entrevista_id = EntrevistaRepository::insert(w, e);
            CategoriaDiscursiva c;
            c.nome = "Medo";
            ev.categoria_id = CategoriaRepository::insert(w, c);
            EspacialidadeDiscursiva p;
            p.nome = "Rua";
            ev.espacialidade_id = EspacialidadeRepository::insert(w, p);
            ev.trecho_literal = "t";
            ev.elementos = "rio, praça";
            id = EvocacaoRepository::insert(w, ev);
        });
        // Adds the new row to the cached lists. Its elements are split and sorted, so "rio, praça"
        // gives praça, rio.
        SuggestionService::note_added(*s, id);
        QCOMPARE(lists().categorias, QStringList({"Medo"}));
        QCOMPARE(lists().elementos, QStringList({"praça", "rio"}));

        // An update through the same session shows up without any explicit note call.
        s->commit_work([&](DbSession& w) { w.run("UPDATE evocacao SET periodo = 'noite'"); });
        QCOMPARE(lists().periodos, QStringList({"noite"}));

        // A second, named connection to the same project file writes behind the session's back.
        // The lists must still pick up the new relation value.
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other");
        other.setDatabaseName(dir.filePath("projeto.tavessa"));
        QVERIFY(other.open());
        QVERIFY(QSqlQuery(other).exec("UPDATE evocacao SET sujeito_relacao = 'vizinho'"));
        other.close();
        // The handle is dropped before removeDatabase, since Qt keeps a connection while a
        // QSqlDatabase still refers to it.
        other = QSqlDatabase();
        QSqlDatabase::removeDatabase("other");
        QCOMPARE(lists().sujeitos_relacao, QStringList({"vizinho"}));
    }
};

// Builds main with a QApplication, needed by the widget tests. The moc include is required because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestCoding)
#include "tst_coding.moc"
