#include "database/DatabaseManager.h"
#include "ui/common/Translations.h"
#include "ui/main_window/MainWindow.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavessa"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.0"));
    QApplication::setOrganizationName(QStringLiteral("TavessaCorp"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/corvelo.svg")));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.corvelo.Corvelo"));
    Translations::install_qt_portuguese(app);

    MainWindow window;
    window.show();
    const int exit_code = app.exec();
    DatabaseManager::get_instance().close();
    return exit_code;
}
