#include "cli/CommandLine.h"
#include "common/Language.h"
#include "database/DatabaseManager.h"
#include "ui/main_window/MainWindow.h"

#include <QApplication>
#include <QIcon>
#include <cstdio>

int main(int argc, char* argv[]) {
    const bool command_line = CommandLine::wanted(argc, argv);
    if (command_line) {
        CommandLine::prepare_platform();
        // Qt's own notices (run-time folder, platform hints) are not the command's output.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtCriticalMsg || type == QtFatalMsg)
                std::fprintf(stderr, "corvelo: %s\n", text.toUtf8().constData());
        });
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavessa"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.0"));
    QApplication::setOrganizationName(QStringLiteral("TavessaCorp"));
    if (command_line)
        return CommandLine::run(argc, argv); // what QApplication left of them; sets the language
    Language::apply(CommandLine::window_language(argc, argv).value_or(Language::stored()));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/corvelo.svg")));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.corvelo.Corvelo"));

    MainWindow window;
    window.show();
    const int exit_code = app.exec();
    DatabaseManager::get_instance().close();
    return exit_code;
}
