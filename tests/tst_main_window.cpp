/*
 * Qt Test suite that builds a MainWindow or AboutDialog directly and checks them through their
 * public members: the start state with no project open, the exit action, the about text, language
 * switching, and how the theme style sheet reaches pop-ups and the reader. initTestCase switches
 * the support layer into test mode once. init then resets the seams and closes the shared database
 * before each test, so every window starts with no project loaded. The language test restores
 * Portuguese when it ends, because later tests compare Portuguese texts.
 */
#include "common/Language.h"
#include "database/DatabaseManager.h"
#include "support/TestSupport.h"
#include "ui/components/AutocompleteLineEdit.h"
#include "ui/main_window/AboutDialog.h"
#include "ui/main_window/MainWindow.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCompleter>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::enter_test_mode(); }
    void init() {
        TestSupport::reset_seams();
        // Closing the shared DatabaseManager instance before each test is what makes a new
        // MainWindow show the no-project title and disabled menus that start_state expects.
        DatabaseManager::get_instance().close();
    }

    // With no project open, the close action, the Manage and Analysis menus and the reports tab
    // are disabled, while the import and analyze buttons stay enabled.
    void start_state() {
        MainWindow window;
        QCOMPARE(window.windowTitle(), QString("Corvelo - Sem Projeto Aberto"));
        QCOMPARE(window.size(), QSize(1200, 750));
        QCOMPARE(window.interview_title_label->text(),
                 QString("Abra ou crie um projeto para começar"));
        QVERIFY(!window.close_proj_action->isEnabled());
        QVERIFY(!window.manage_menu->menuAction()->isEnabled());
        QVERIFY(!window.analysis_menu->menuAction()->isEnabled());
        QVERIFY(!window.central_tab_widget->isTabEnabled(1));
        QVERIFY(window.import_btn->isEnabled());
        QVERIFY(window.analyze_btn->isEnabled());
        QVERIFY(window.text_reader->isReadOnly());
        QCOMPARE(window.evocation_list->contextMenuPolicy(), Qt::CustomContextMenu);
        QCOMPARE(window.central_tab_widget->tabText(0), QString("Leitura e Codificação"));
        QCOMPARE(window.central_tab_widget->tabText(1), QString("Relatórios e Visualizações"));

        QStringList menus;
        // Collects top-level menu titles in menu bar order, so the comparison checks both the
        // names and their ordering.
        for (QAction* action : window.menuBar()->actions())
            menus << action->text();
        QCOMPARE(menus, QStringList({"Arquivo", "Editar", "Gerenciar", "Análise e Exportação",
                                     "Aparência", "Sobre"}));
        QCOMPARE(window.new_proj_action->shortcut(), QKeySequence("Ctrl+N"));
        QCOMPARE(window.open_proj_action->shortcut(), QKeySequence("Ctrl+O"));
        QCOMPARE(window.exit_action->shortcut(), QKeySequence("Ctrl+Q"));
        // About is a plain action on the menu bar, not a submenu.
        QVERIFY(window.about_action->menu() == nullptr);
    }

    void exit_closes_window() {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The window must be hidden as soon as trigger returns, since visibility is checked
        // without waiting.
        window.exit_action->trigger();
        QVERIFY(!window.isVisible());
    }

    void about_dialog() {
        AboutDialog dialog;
        QCOMPARE(dialog.windowTitle(), QString("Sobre o Corvelo"));
        QCOMPARE(dialog.size(), QSize(550, 480));
        QVERIFY(dialog.text_area->isReadOnly());
        const QString text = dialog.text_area->toPlainText();
        QVERIFY(text.startsWith("Corvelo\nSistema de Análise de Conteúdo Geográfica\n\n"));
        QVERIFY(text.contains("Concepção metodológica:\n"));
        QVERIFY(text.contains("Desenvolvimento:\n"));
        QVERIFY(text.contains("Versão:\n0.1.0"));
        QVERIFY(text.contains("GPL-3.0-or-later"));
        QVERIFY(text.endsWith("Ano:\n2026"));
        dialog.show();
        QTest::mouseClick(dialog.close_btn, Qt::LeftButton);
        // The close button accepts the dialog rather than rejecting it.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
    }

    // Aparência → Idioma: the window changes language at once, the choice is kept, and going
    // back gives the Portuguese texts exactly.
    void language_menu_switches_the_window() {
        // The guard runs even when a failed QCOMPARE returns early, so a failure here cannot leave
        // English stored and applied for the tests that follow.
        const auto back_to_portuguese = qScopeGuard([] {
            Language::store(Language::Code::Portuguese);
            Language::apply(Language::Code::Portuguese);
        });
        MainWindow window;
        QAction* english = window.language_actions.value(Language::Code::English);
        QAction* portuguese = window.language_actions.value(Language::Code::Portuguese);
        QVERIFY(english && portuguese);
        QVERIFY(window.appearance_menu->actions().contains(window.language_menu->menuAction()));
        QCOMPARE(english->text(), QString("English"));
        QCOMPARE(portuguese->text(), QString("Português (Brasil)"));
        QVERIFY(portuguese->isChecked());

        english->trigger();
        // The stored choice is checked at once, while the menu titles below need QTRY because
        // retranslation arrives later.
        QCOMPARE(Language::stored(), Language::Code::English);
        QVERIFY(english->isChecked());
        // Qt posts the change to every window.
        QTRY_COMPARE(window.file_menu->title(), QString("File"));
        QCOMPARE(window.language_menu->title(), QString("Language"));
        QCOMPARE(window.central_tab_widget->tabText(1), QString("Reports and Visualisations"));
        QCOMPARE(window.windowTitle(), QString("Corvelo - No Project Open"));
        // The default QLocale switches too: 1200.5 with one decimal gives "1,200.5" in English and
        // "1.200,5" once Portuguese is back.
        QCOMPARE(QLocale().toString(1200.5, 'f', 1), QString("1,200.5"));

        portuguese->trigger();
        QCOMPARE(Language::stored(), Language::Code::Portuguese);
        QTRY_COMPARE(window.file_menu->title(), QString("Arquivo"));
        QCOMPARE(window.central_tab_widget->tabText(0), QString("Leitura e Codificação"));
        QCOMPARE(window.windowTitle(), QString("Corvelo - Sem Projeto Aberto"));
        QCOMPARE(QLocale().toString(1200.5, 'f', 1), QString("1.200,5"));
        // Qt's own translations are reloaded as well, so standard dialog button texts return in
        // Portuguese.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Cancelar"));
    }

    void qt_texts_are_portuguese() {
        // apply must succeed in loading the Portuguese texts, including Qt's own catalogue checked
        // below.
        QVERIFY(Language::apply(Language::Code::Portuguese));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QString("&Sim"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Cancelar"));
    }

    // Suggestion pop-ups are windows of their own: they get the theme of the window they serve.
    void suggestion_popup_follows_the_theme() {
        MainWindow window;
        // Both the dialog and the field are owned through the window, so they are deleted when the
        // window goes out of scope.
        auto* dialog = new QDialog(&window);
        auto* field = new AutocompleteLineEdit({"Praça", "Rua"}, dialog);
        dialog->show();
        field->setFocus();
        // The test expects focus alone, with no typed text, to open the completer popup, and it
        // waits because the popup appears asynchronously.
        QTRY_VERIFY(field->completer->popup()->isVisible());
        // The popup's style sheet must equal the main window's, even though the field's direct
        // parent is the dialog.
        QCOMPARE(field->completer->popup()->styleSheet(), window.styleSheet());
        QCOMPARE(field->completer->popup()->objectName(), QString("suggestionPopup"));
        QVERIFY(window.styleSheet().contains("QListView#suggestionPopup"));
        QVERIFY(window.styleSheet().contains("QTableCornerButton::section"));
        field->completer->popup()->hide();
    }

    // The reader's own colours stay on its text area, so its scroll bars follow the theme.
    void reader_style_leaves_scroll_bars_to_the_theme() {
        MainWindow window;
        // The reader's colours sit under a QTextEdit selector rather than as bare properties, so
        // they do not cascade into its scroll bar children.
        QVERIFY(window.text_reader->styleSheet().trimmed().startsWith("QTextEdit {"));
    }
};

// QTEST_MAIN creates the application and runs the private slots in declaration order. The moc
// include is needed because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
