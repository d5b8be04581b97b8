#include "database/DatabaseManager.h"
#include "database/EntrevistaRepository.h"
#include "database/ProjetoRepository.h"
#include "support/ProjectBuilder.h"
#include "support/TestSupport.h"
#include "ui/coding_dialog/CodingDialog.h"
#include "ui/components/AutocompleteLineEdit.h"
#include "ui/main_window/AboutDialog.h"
#include "ui/main_window/GephiExportDialog.h"
#include "ui/main_window/MainWindow.h"
#include "ui/project_dialog/NewProjectDialog.h"
#include "ui/search_dialog/ProjectSearchDialog.h"
#include "ui/subject_dialog/SubjectEditDialog.h"
#include "ui/subject_dialog/SubjectManagerDialog.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

namespace {

QString accessible_name(QWidget* widget) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// Inputs, lists, tables and buttons the user can reach, leaving out the inner parts of
// composite widgets (a combo's or spin box's own line edit, scroll bars, tab bar arrows).
QList<QWidget*> reachable_controls(QWidget* root) {
    QList<QWidget*> controls;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!(w->focusPolicy() & Qt::TabFocus) || w->window() != root->window())
            continue; // pop-up lists are windows of their own
        QWidget* parent = w->parentWidget();
        if (qobject_cast<QComboBox*>(parent) || qobject_cast<QAbstractSpinBox*>(parent) ||
            qobject_cast<QTabBar*>(parent) || w->inherits("QScrollBar") || w->inherits("QTabBar"))
            continue;
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
            qobject_cast<QTextEdit*>(w) || qobject_cast<QComboBox*>(w) ||
            qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QAbstractItemView*>(w))
            controls << w;
    }
    return controls;
}

// Presses Tab from the first widget until the focus comes back to it.
QList<QWidget*> tab_order(QWidget* dialog, QWidget* first) {
    dialog->show();
    QApplication::setActiveWindow(dialog);
    if (!QTest::qWaitForWindowActive(dialog))
        return {};
    first->setFocus(Qt::OtherFocusReason);
    QList<QWidget*> order;
    for (int i = 0; i < 40; ++i) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus || (i > 0 && focus == first))
            break;
        order << focus;
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    return order;
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

    QTemporaryDir* dir = nullptr;
    qint64 interview = 0;

private slots:
    void initTestCase() {
        TestSupport::enter_test_mode();
        dir = new QTemporaryDir;
        interview = TestSupport::ProjectBuilder(dir->path())
                        .project("P")
                        .interview(TestSupport::Interview("E", "texto").file("e.txt"))
                        .commit()
                        .interview_ids()
                        .first();
    }
    void cleanupTestCase() {
        DatabaseManager::get_instance().close();
        delete dir;
    }

    void every_control_has_a_name_data() {
        QTest::addColumn<QString>("window");
        for (const char* w : {"main", "project", "coding", "coding_edit", "coding_batch", "subject",
                              "manager", "gephi", "search", "about"})
            QTest::newRow(w) << w;
    }
    void every_control_has_a_name() {
        QFETCH(QString, window);
        std::unique_ptr<QWidget> widget;
        if (window == "main")
            widget = std::make_unique<MainWindow>();
        else if (window == "project")
            widget = std::make_unique<NewProjectDialog>();
        else if (window == "coding")
            widget = std::make_unique<CodingDialog>(interview, "trecho", 0, 6);
        else if (window == "coding_edit") {
            Evocacao ev;
            ev.id = 1;
            widget = std::make_unique<CodingDialog>(interview, "trecho", 0, 6, ev);
        } else if (window == "coding_batch") {
            widget = std::make_unique<CodingDialog>(
                QList<CodingService::Hit>{{interview, {0, 5}}, {interview, {1, 3}}});
        } else if (window == "search")
            widget = std::make_unique<ProjectSearchDialog>();
        else if (window == "subject")
            widget = std::make_unique<SubjectEditDialog>();
        else if (window == "manager")
            widget = std::make_unique<SubjectManagerDialog>();
        else if (window == "gephi")
            widget = std::make_unique<GephiExportDialog>();
        else
            widget = std::make_unique<AboutDialog>();
        const QList<QWidget*> controls = reachable_controls(widget.get());
        QVERIFY(controls.size() >= 2);
        for (QWidget* control : controls)
            QVERIFY2(
                !accessible_name(control).trimmed().isEmpty(),
                qPrintable(QString("%1 (%2) has no accessible name")
                               .arg(control->metaObject()->className(), control->objectName())));
    }

    void labels_name_their_fields() {
        NewProjectDialog project;
        QCOMPARE(accessible_name(project.name_input), QString("Nome do Projeto *"));
        QCOMPARE(accessible_name(project.path_input), QString("Pasta de Destino do Projeto *"));
        CodingDialog coding(interview, "trecho", 0, 6);
        QCOMPARE(accessible_name(coding.cat_input), QString("Categoria Discursiva *"));
        QCOMPARE(accessible_name(coding.esp_input), QString("Espacialidade Discursiva *"));
        QCOMPARE(accessible_name(coding.notes_input), QString("Observações Analíticas"));
        SubjectEditDialog subject;
        QCOMPARE(accessible_name(subject.cod_input), QString("Código / Pseudônimo *"));
        MainWindow window;
        QCOMPARE(accessible_name(window.text_reader), QString("Texto da entrevista"));
        QCOMPARE(accessible_name(window.interview_list), QString("Entrevistas"));
    }

    void tabbing_follows_visual_order() {
        NewProjectDialog project;
        QCOMPARE(tab_order(&project, project.name_input),
                 (QList<QWidget*>{project.name_input, project.desc_input, project.method_input,
                                  project.path_input, project.browse_btn, project.cancel_btn,
                                  project.create_btn}));

        CodingDialog coding(interview, "trecho", 0, 6);
        QCOMPARE(tab_order(&coding, coding.text_preview),
                 (QList<QWidget*>{coding.text_preview, coding.sujeito_combo, coding.add_sujeito_btn,
                                  coding.cat_input, coding.esp_input, coding.elements_input,
                                  coding.suj_rel_input, coding.periodo_input, coding.notes_input,
                                  coding.cancel_btn, coding.save_btn}));

        GephiExportDialog gephi;
        QCOMPARE(tab_order(&gephi, gephi.combo_a),
                 (QList<QWidget*>{gephi.combo_a, gephi.combo_b, gephi.cancel_btn, gephi.ok_btn}));

        SubjectEditDialog subject;
        const QList<QWidget*> order = tab_order(&subject, subject.cod_input);
        QVERIFY(order.size() >= 12);
        QCOMPARE(order.mid(0, 4), (QList<QWidget*>{subject.cod_input, subject.nome_input,
                                                   subject.idade_spin, subject.genero_input}));
        QVERIFY(order.indexOf(subject.filhos_spin) < order.indexOf(subject.cancel_btn));
        QVERIFY(order.indexOf(subject.cancel_btn) < order.indexOf(subject.save_btn));

        SubjectManagerDialog manager;
        QCOMPARE(tab_order(&manager, manager.table),
                 (QList<QWidget*>{manager.table, manager.add_btn, manager.edit_btn, manager.del_btn,
                                  manager.close_btn}));
    }

    void enter_acts_on_the_main_button_escape_cancels() {
        QCOMPARE(NewProjectDialog().create_btn->isDefault(), true);
        QCOMPARE(SubjectEditDialog().save_btn->isDefault(), true);
        QCOMPARE(GephiExportDialog().ok_btn->isDefault(), true);
        QCOMPARE(SubjectManagerDialog().close_btn->isDefault(), true);
        QCOMPARE(AboutDialog().close_btn->isDefault(), true);

        CodingDialog coding(interview, "trecho", 0, 6);
        QVERIFY(coding.save_btn->isDefault());
        QVERIFY(!coding.cancel_btn->isDefault() && !coding.cancel_btn->autoDefault());
        coding.show();
        QApplication::setActiveWindow(&coding);
        QVERIFY(QTest::qWaitForWindowActive(&coding));
        QSignalSpy saves(coding.save_btn, &QPushButton::clicked);
        coding.suj_rel_input->setFocus();
        coding.suj_rel_input->setText("x");
        QTest::keyClick(coding.suj_rel_input, Qt::Key_Return);
        QCOMPARE(saves.count(), 1); // the default button: here it warns about the blank category
        // Enter in an open suggestion list only chooses the suggestion.
        coding.cat_input->set_items({"Conflito", "Memória"});
        coding.cat_input->clear();
        coding.cat_input->setFocus(Qt::TabFocusReason);
        QAbstractItemView* popup = coding.cat_input->completer->popup();
        QTRY_VERIFY(popup->isVisible());
        popup->setCurrentIndex(popup->model()->index(1, 0));
        QTest::keyClick(popup, Qt::Key_Return);
        QCOMPARE(coding.cat_input->text(), QString("Memória"));
        QCOMPARE(saves.count(), 1);
        QTest::keyClick(&coding, Qt::Key_Escape);
        QCOMPARE(coding.result(), int(QDialog::Rejected));
        QVERIFY(!coding.isVisible());
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
