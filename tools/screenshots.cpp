// Renders the program's windows with a small demo project into PNG files, for the README and
// for looking at the screens without a display.
// Usage: corvelo_screenshots [--lang pt|en] OUTPUT_DIR [PROJECT_PARENT_DIR]
// With a second argument the demo project is kept there, to be opened in the program. --lang en
// renders the windows in English (the demo project's data stay in Portuguese, as data do).
#include "common/Language.h"
#include "common/ThemeSettings.h"
#include "database/DatabaseManager.h"
#include "database/EntrevistaRepository.h"
#include "database/EvocacaoRepository.h"
#include "database/NameRepository.h"
#include "database/ProjetoRepository.h"
#include "database/SujeitoRepository.h"
#include "exchange/QdeReader.h"
#include "importers/ImportService.h"
#include "models/EvocationFilter.h"
#include "support/ProjectBuilder.h"
#include "team/CoderCopy.h"
#include "team/CodingComparison.h"
#include "ui/codebook_dialog/CodebookDialog.h"
#include "ui/coding_dialog/CodingDialog.h"
#include "ui/common/MessageBox.h"
#include "ui/components/AutocompleteLineEdit.h"
#include "ui/exchange/CodeMappingEditor.h"
#include "ui/exchange/QdpxImportDialog.h"
#include "ui/interviews_dialog/InterviewsDialog.h"
#include "ui/main_window/FindBar.h"
#include "ui/main_window/MainWindow.h"
#include "ui/main_window/UndoSteps.h"
#include "ui/project_dialog/NewProjectDialog.h"
#include "ui/recorte/CrosstabDialog.h"
#include "ui/recorte/FilterDialog.h"
#include "ui/search_dialog/ProjectSearchDialog.h"
#include "ui/subject_dialog/SubjectEditDialog.h"
#include "ui/subject_dialog/SubjectManagerDialog.h"
#include "ui/team/CoderCopyDialog.h"
#include "ui/team/ComparisonDialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextStream>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <string_view>

namespace {

// Each row pairs a file name with the transcript text written to it; every passage in the coded
// list below must appear word for word in the first text, since excerpts there are found by their
// text.
const char* demo_transcripts[][2] = {
    {"entrevista_maria_01.txt",
     "Entrevistador: Como é morar aqui no bairro?\n"
     "Maria: A praça é onde a gente se encontra. Depois do rio fica a ponte, e do outro lado "
     "começa a vila nova, onde meus filhos estudam.\n"
     "Entrevistador: E à noite?\n"
     "Maria: À noite a rua fica escura, a gente evita passar perto do terreno baldio.\n"},
    {"entrevista_joao_02.txt",
     "Entrevistador: O que mudou no centro?\n"
     "João: O comércio cresceu muito, mas a avenida virou só passagem de carro.\n"},
    {"2a_rodada_vila_nova.txt", "Grupo focal na associação de moradores da Vila Nova.\n"},
};

// Shows the widget and lets pending events run before grabbing, so layout and painting are done. A
// failed write is only reported on stderr and the run goes on; each written path goes to stdout.
void save(QWidget& widget, const QString& path) {
    widget.show();
    QApplication::processEvents();
    if (!widget.grab().save(path))
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    else
        std::printf("%s\n", qPrintable(path));
}

// The dialog with the suggestion pop-up of field open over it: the pop-up is a window of its
// own, so it is grabbed apart and painted where it stands.
void save_with_suggestions(QWidget& dialog, AutocompleteLineEdit* field, const QString& path) {
    // The dialog is shown first so that the field can take focus, and events run again after the
    // suggestions are asked for so that the pop-up actually opens before the grab.
    dialog.show();
    QApplication::processEvents();
    field->setFocus(Qt::OtherFocusReason);
    field->show_all_suggestions();
    QApplication::processEvents();
    QWidget* popup = field->completer->popup();
    QPixmap shot = dialog.grab();
    // With no suggestions to show the pop-up stays hidden, and the plain dialog is saved.
    if (popup->isVisible()) {
        QPainter painter(&shot);
        // The difference of the two global positions places the pop-up in the dialog's pixmap: a
        // pop-up at global (300, 420) over a dialog at (100, 100) is drawn at (200, 320).
        painter.drawPixmap(popup->mapToGlobal(QPoint()) - dialog.mapToGlobal(QPoint()),
                           popup->grab());
    }
    // Hidden again so it does not stay open over later shots of the same dialog.
    popup->hide();
    if (!shot.save(path))
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    else
        std::printf("%s\n", qPrintable(path));
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QStringList args = app.arguments();
    auto language = Language::Code::Portuguese;
    // Needs both the flag and its value; removing the two leaves OUTPUT_DIR at index 1, so "prog
    // --lang en out" is read as "prog out".
    if (args.size() > 2 && args[1] == QLatin1String("--lang")) {
        const auto chosen = Language::from_id(args[2]);
        if (!chosen) {
            std::fprintf(stderr, "unknown language: %s (use pt or en)\n", qPrintable(args[2]));
            return 2;
        }
        language = *chosen;
        args.remove(1, 2);
    }
    // Checked after the language flag is removed, so "--lang en" alone is rejected as lacking an
    // output directory.
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: %s [--lang pt|en] OUTPUT_DIR [PROJECT_PARENT_DIR]\n", argv[0]);
        return 2;
    }
    // A failure to apply the language stops the run only for English; Portuguese goes on whatever
    // apply returns.
    if (!Language::apply(language) && language == Language::Code::English) {
        std::fprintf(stderr, "the English translation could not be loaded\n");
        return 1;
    }
    // Test mode must be set before store_theme, so that the dark theme stored next lands in the
    // test location and the windows start in it.
    QStandardPaths::setTestModeEnabled(true); // never touch the user's stored theme
    ThemeSettings::store_theme(QStringLiteral("dark"));
    MessageBox::set_test_mode(true); // no boxes pop up while the demo is built
    // Made absolute so that each output path printed is complete; mkpath's result is not checked,
    // and a directory that cannot be made shows up as failed writes.
    const QString out = QDir(args[1]).absolutePath();
    QDir().mkpath(out);

    // The temporary directory always holds the transcript files; it holds the project too unless a
    // second argument names a parent, and it is deleted when main returns.
    QTemporaryDir work;
    const QString parent = args.size() > 2 ? args[2] : work.path();
    // The coder copy made later sits beside this folder under the same parent.
    const QString root = parent + "/Corvelo Espacialidades Urbanas";
    TestSupport::ProjectBuilder demo(root);
    demo.project(QStringLiteral("Espacialidades Urbanas"));
    // Three subjects with identical attributes; only "SUJ_001" is later tied to excerpts.
    for (const char* code : {"SUJ_001", "SUJ_002", "Joana"})
        demo.subject(QString::fromUtf8(code), [](Sujeito& s) {
            s.genero = QStringLiteral("Feminino");
            s.idade = 34;
            s.municipio = QStringLiteral("Guarapuava");
            s.bairro = QStringLiteral("Vila Nova");
        });
    // Writes the project and subjects before the interviews are imported into the same root.
    demo.commit();
    QStringList titles;
    // Titles are kept in the array's order, so titles[0] is the Maria transcript and titles[2] the
    // focal group; the open and write results are not checked.
    for (const auto& [name, text] : demo_transcripts) {
        const QString path = work.filePath(QString::fromUtf8(name));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(text);
        f.close();
        titles << ImportService::import_interview(path, root).titulo;
    }

    // A few coded excerpts, as the coding dialog would save them.
    struct Coded {
        const char* excerpt;
        const char* categoria;
        const char* espacialidade;
        const char* elementos;
    };
    const Coded coded[] = {
        {"A praça é onde a gente se encontra", "Sociabilidade", "Praça", "praça, bancos"},
        {"Depois do rio fica a ponte", "Fronteira", "Rio", "rio, ponte"},
        {"a rua fica escura", "Medo", "Rua", "rua, iluminação"},
        {"evita passar perto do terreno baldio", "Medo", "Terreno baldio", "terreno"},
    };
    // Each excerpt is placed in the first interview by its text and tied to subject SUJ_001.
    for (const Coded& c : coded)
        demo.excerpt(
            TestSupport::Excerpt(QString::fromUtf8(c.categoria), QString::fromUtf8(c.espacialidade))
                .in(titles[0])
                .of(QString::fromUtf8(c.excerpt))
                .subject(QStringLiteral("SUJ_001"))
                .elements(QString::fromUtf8(c.elementos)));
    // Kept for its id and extracted text, which the highlight and the coding dialog below use.
    const auto maria =
        EntrevistaRepository::find(demo.session(), demo.interview_id(titles[0])).value();
    // A realistic spread of codes over the third interview, for the charts.
    const QStringList categorias = {"Sociabilidade",
                                    "Medo e insegurança urbana",
                                    "Fronteira",
                                    "Memória do bairro",
                                    "Mobilidade cotidiana e transporte público",
                                    "Trabalho",
                                    "Lazer",
                                    "Violência policial",
                                    "Pertencimento comunitário",
                                    "Especulação imobiliária",
                                    "Religiosidade",
                                    "Comércio local",
                                    "Infância",
                                    "Estigma territorial associado à periferia",
                                    "Saúde",
                                    "Educação",
                                    "Meio ambiente",
                                    "Segregação socioespacial",
                                    "Festas populares",
                                    "Migração"};
    const QStringList espacialidades = {"Praça",
                                        "Rio",
                                        "Rua",
                                        "Terreno baldio",
                                        "Centro da cidade",
                                        "Vila Nova",
                                        "Escola",
                                        "Igreja",
                                        "Ponto de ônibus",
                                        "Mercado",
                                        "Campo de futebol",
                                        "Associação de moradores"};
    // Made in this order, so that the codes keep their keys.
    for (const QString& nome : categorias)
        demo.categoria_id(nome);
    for (const QString& nome : espacialidades)
        demo.espacialidade_id(nome);
    // A fixed seed, so each run draws the same sequence of codes.
    TestSupport::SeededRandom random(7);
    for (int i = 0; i < 260; ++i) {
        // Skewed so that some codes dominate, as in real coding.
        const int c = std::min(random.next(20), random.next(20));
        // Ties the spatiality to the category: with c = 3 and a draw of 2, (15 + 2) % 12 = 5, then
        // the smaller of that and another draw is taken; the % 12 keeps it inside the twelve
        // spatialities.
        const int e = std::min(random.next(12), (c * 5 + random.next(4)) % 12);
        // The span 0 to 11 is the length of "Grupo focal", the words that open the focal group
        // transcript.
        demo.excerpt(TestSupport::Excerpt(categorias[c], espacialidades[e])
                         .in(titles[2])
                         .span(0, 11)
                         .of(QStringLiteral("Grupo focal")));
    }
    // Commits the 260 excerpts before the window opens a session of its own.
    demo.commit();
    auto session = DatabaseManager::get_instance().get_session();

    // The project root and active project must be set before the UI state and interview list are
    // refreshed, since both read them.
    MainWindow window;
    window.project_root = root;
    window.active_project = ProjetoRepository::first(*session);
    window.update_project_ui_state();
    window.refresh_interview_list();
    window.interview_list->setCurrentRow(2); // "Entrevista Maria 01"
    // The end is the start plus 17, the length of "a rua fica escura".
    window.highlight_text(maria.texto_extraido.indexOf(QStringLiteral("a rua fica escura")),
                          maria.texto_extraido.indexOf(QStringLiteral("a rua fica escura")) + 17);
    window.text_reader->moveCursor(QTextCursor::End); // leave the fixed highlight visible
    save(window, out + "/main_window.png");

    // The dialogs and the reports in a dark and a light theme.
    for (const char* theme : {"dark", "light"}) {
        window.change_theme(QString::fromUtf8(theme));
        // Empty for dark, so "coding_dialog.png" is the dark shot and "coding_dialog_light.png"
        // the light one.
        const QString suffix =
            theme == std::string_view("dark") ? QString() : "_" + QString::fromUtf8(theme);
        // The span 62 to 96 is 34 characters, the length of the passage given.
        CodingDialog coding(maria.id, QStringLiteral("A praça é onde a gente se encontra"), 62, 96,
                            std::nullopt, &window);
        coding.cat_input->setText(QStringLiteral("Sociabilidade"));
        coding.esp_input->setText(QStringLiteral("Praça"));
        coding.elements_input->setText(QStringLiteral("praça, bancos"));
        save(coding, out + "/coding_dialog" + suffix + ".png");
        // With the field empty, show_all_suggestions has no typed text to narrow the list.
        coding.esp_input->clear();
        save_with_suggestions(coding, coding.esp_input,
                              out + "/coding_dialog_suggestions" + suffix + ".png");
        // Hidden so it does not remain open over the later shots of the main window.
        coding.hide();
        SubjectEditDialog subject(SujeitoRepository::find(*session, 1), &window);
        save(subject, out + "/subject_dialog" + suffix + ".png");
        subject.hide();
        // Reports are generated again in each theme before their tabs are shown.
        window.generate_project_reports_silent();
        window.central_tab_widget->setCurrentIndex(1);
        window.results_tabs->setCurrentIndex(2);
        save(window, out + "/reports_tab" + suffix + ".png");
        window.results_tabs->setCurrentIndex(0);
        save(window, out + "/reports_matrix" + suffix + ".png");
        window.central_tab_widget->setCurrentIndex(0);
    }
    window.change_theme(QStringLiteral("dark"));
    // Regenerated after switching back to dark, so the chart files copied next are those of this
    // last run.
    window.generate_project_reports_silent();
    for (const char* chart :
         {"frequencia_categorias.png", "frequencia_espacialidades.png", "heatmap_cruzamento.png"}) {
        const QString target = out + "/" + QString::fromUtf8(chart);
        // QFile::copy does not overwrite an existing file, so a chart left by an earlier run is
        // removed first.
        QFile::remove(target);
        QFile::copy(root + "/graficos/" + QString::fromUtf8(chart), target);
        std::printf("%s\n", qPrintable(target));
    }
    window.central_tab_widget->setCurrentIndex(0);
    // Only the main window is saved in these extra themes.
    for (const char* theme : {"light", "nord", "gruvbox_dark"}) {
        window.change_theme(QString::fromUtf8(theme));
        save(window, out + "/main_window_" + QString::fromUtf8(theme) + ".png");
    }
    window.change_theme(QStringLiteral("dark"));

    // Finding: the find bar over the transcript, the project search and coding its hits.
    for (const char* theme : {"dark", "light"}) {
        window.change_theme(QString::fromUtf8(theme));
        const QString suffix =
            theme == std::string_view("dark") ? QString() : "_" + QString::fromUtf8(theme);
        window.find_bar->open();
        window.find_bar->query_input->setText(QStringLiteral("rua"));
        // The search runs while events are processed, so events are pumped in 10 ms slices until
        // it ends before the first hit is selected.
        while (window.find_bar->searching())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        window.find_bar->find_next();
        save(window, out + "/find_bar" + suffix + ".png");
        window.find_bar->close_bar();

        ProjectSearchDialog search(&window);
        search.query_input->setText(QStringLiteral("praca"));
        search.run_search();
        // Rows 0 and 2 end up selected together, the second added to the first.
        search.results_table->selectRow(0);
        search.results_table->selectionModel()->select(search.results_table->model()->index(2, 0),
                                                       QItemSelectionModel::Select |
                                                           QItemSelectionModel::Rows);
        save(search, out + "/project_search" + suffix + ".png");
        QList<CodingService::Hit> hits;
        // Each search hit becomes a hit for batch coding, keeping its interview and its start and
        // end.
        for (const auto& hit : search.result().hits)
            hits.append(CodingService::Hit{hit.entrevista_id, {hit.start, hit.end}});
        CodingDialog batch(hits, &window);
        batch.scope_combo->setCurrentIndex(1);
        save(batch, out + "/batch_coding" + suffix + ".png");
    }
    window.change_theme(QStringLiteral("dark"));

    // A second coder: a copy coded again, a little differently, and the comparison of the two.
    {
        auto session_a = DatabaseManager::get_instance().get_session();
        const QString copy_root = parent + "/Corvelo Espacialidades Urbanas (Bruno)";
        // Creates the second coder's copy of the project beside the original.
        CoderCopy::create(*session_a, copy_root,
                          {QStringLiteral("Bruno"), QStringLiteral("Ana"), true});
        // Opens the copy's database directly, so the edits below touch only the copy.
        auto b = DbSession::open(copy_root + "/projeto.tavessa", DbAccess::ReadWrite);
        b->commit_work([](DbSession& s) {
            // Bruno's own coding: the copied evocations, each changed a little here and there.
            s.run(QStringLiteral("DELETE FROM codificador_evocacao"));
            s.run(QStringLiteral("UPDATE evocacao SET espacialidade_id = (SELECT min(id) FROM "
                                 "espacialidade_discursiva) WHERE id % 4 = 0"));
            s.run(QStringLiteral("UPDATE evocacao SET posicao_inicial = posicao_inicial + 2 "
                                 "WHERE id % 5 = 1"));
            s.run(QStringLiteral("DELETE FROM evocacao WHERE id % 7 = 3"));
        });
        CoderCopyDialog copy_dialog(QStringLiteral("Ana"), copy_root, &window);
        copy_dialog.coder_input->setText(QStringLiteral("Bruno"));
        save(copy_dialog, out + "/coder_copy_dialog.png");
        ComparisonDialog comparison(root + QStringLiteral("/exportacoes"), &window);
        // The original session is compared with the edited copy.
        comparison.set_result(CodingComparison::compare(*session_a, *b));
        save(comparison, out + "/coder_comparison.png");
        comparison.tabs->setCurrentIndex(3);
        save(comparison, out + "/coder_disagreements.png");
    }

    {
        // A recorte on the reports, its dialog, and a crosstab by subject.
        auto session_r = DatabaseManager::get_instance().get_session();
        EvocationFilter recorte;
        // The recorte keeps only evocations whose spatiality is Praça or Rua.
        recorte.set(EvocationFilter::parse(QStringLiteral("espacialidade=Praça,Rua")));
        window.set_recorte(recorte);
        window.central_tab_widget->setCurrentIndex(1);
        window.results_tabs->setCurrentIndex(1);
        save(window, out + "/recorte_reports.png");
        window.central_tab_widget->setCurrentIndex(0);
        FilterDialog filter_dialog(*session_r, recorte, &window);
        save(filter_dialog, out + "/recorte_dialog.png");
        // Started with an empty filter, then set to cross by the pseudonym code attribute and
        // computed before the shot.
        CrosstabDialog crosstab(*session_r, {}, window.project_root, &window);
        crosstab.attribute_combo->setCurrentIndex(
            crosstab.attribute_combo->findData(QStringLiteral("codigo_pseudonimo")));
        crosstab.compute();
        save(crosstab, out + "/crosstab_dialog.png");
        // Cleared so that the shots after this block are unfiltered.
        window.set_recorte({});
    }

    {
        // Another program's file, its codes being mapped.
        QFile sample(QStringLiteral(CORVELO_EXCHANGE_SAMPLE "/project.qde"));
        QFile mapping(QStringLiteral(CORVELO_EXCHANGE_SAMPLE "/mapeamento.json"));
        // If either sample file cannot be opened, this screenshot is skipped without a message.
        if (sample.open(QIODevice::ReadOnly) && mapping.open(QIODevice::ReadOnly)) {
            const Qde::Project project = QdeReader::read(sample.readAll());
            QdpxImportDialog dialog(project, std::nullopt,
                                    QStringLiteral("/home/pesquisa/Corvelo Mobilidade no Bairro"),
                                    &window);
            // The mapping is read against the parsed project before the dialog is saved.
            dialog.editor->set_mapping(CodeMapping::from_json(mapping.readAll(), project));
            save(dialog, out + "/qdpx_import_dialog.png");
        }
    }

    NewProjectDialog new_project(&window);
    save(new_project, out + "/new_project_dialog.png");
    SubjectManagerDialog manager(&window);
    save(manager, out + "/subject_manager.png");
    // Nothing is changed in these two, so no undo step is ever recorded.
    const auto no_undo = [](StepCommand* step) { delete step; };
    CodebookDialog codebook(no_undo, root, window.active_project->nome, &window);
    save(codebook, out + "/codebook_dialog.png");
    InterviewsDialog interviews(root, no_undo, &window);
    save(interviews, out + "/interviews_dialog.png");

    // Closed before main returns, ahead of the temporary directory's removal, which may hold the
    // project.
    DatabaseManager::get_instance().close();
    return 0;
}
