// Renders the program's windows with a small demo project into PNG files, for the README and
// for looking at the screens without a display. Usage: corvelo_screenshots OUTPUT_DIR
#include "database/DatabaseManager.h"
#include "database/ProjetoRepository.h"
#include "database/SujeitoRepository.h"
#include "importers/ImportService.h"
#include "ui/common/MessageBox.h"
#include "ui/main_window/MainWindow.h"
#include "ui/project_dialog/NewProjectDialog.h"
#include "ui/subject_dialog/SubjectEditDialog.h"
#include "ui/subject_dialog/SubjectManagerDialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QWidget>
#include <cstdio>

namespace {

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
    {"2a_rodada_vila_nova.txt",
     "Grupo focal na associação de moradores da Vila Nova.\n"},
};

void save(QWidget& widget, const QString& path) {
    widget.show();
    QApplication::processEvents();
    if (!widget.grab().save(path))
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    else
        std::printf("%s\n", qPrintable(path));
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    QStandardPaths::setTestModeEnabled(true); // never touch the user's stored theme
    MessageBox::set_test_mode(true);          // no boxes pop up while the demo is built
    const QString out = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QDir().mkpath(out);

    QTemporaryDir work;
    const QString root = work.filePath("Corvelo Espacialidades Urbanas");
    for (const QString& sub : NewProjectDialog::sub_folders())
        QDir().mkpath(root + "/" + sub);
    DatabaseManager::get_instance().initialize_db(root + "/projeto.tavessa");
    auto session = DatabaseManager::get_instance().get_session();
    Projeto projeto;
    projeto.nome = QStringLiteral("Espacialidades Urbanas");
    ProjetoRepository::insert(*session, projeto);
    for (const char* code : {"SUJ_001", "SUJ_002", "Joana"}) {
        Sujeito s;
        s.codigo_pseudonimo = QString::fromUtf8(code);
        s.genero = QStringLiteral("Feminino");
        s.idade = 34;
        s.municipio = QStringLiteral("Guarapuava");
        s.bairro = QStringLiteral("Vila Nova");
        SujeitoRepository::insert(*session, s);
    }
    session->commit();
    for (const auto& [name, text] : demo_transcripts) {
        const QString path = work.filePath(QString::fromUtf8(name));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(text);
        f.close();
        ImportService::import_interview(path, root);
    }

    MainWindow window;
    window.project_root = root;
    window.active_project = ProjetoRepository::first(*session);
    window.update_project_ui_state();
    window.refresh_interview_list();
    window.interview_list->setCurrentRow(1);
    save(window, out + "/main_window.png");

    NewProjectDialog new_project(&window);
    save(new_project, out + "/new_project_dialog.png");
    SubjectEditDialog subject(SujeitoRepository::find(*session, 1), &window);
    save(subject, out + "/subject_dialog.png");
    SubjectManagerDialog manager(&window);
    save(manager, out + "/subject_manager.png");

    DatabaseManager::get_instance().close();
    return 0;
}
