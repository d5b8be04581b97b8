#include "ui/common/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

// The translator is a child of the application, so the application frees it.
bool Translations::install_qt_portuguese(QCoreApplication& app) {
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_pt_BR"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // After a failed load nothing has been installed, and the translator is freed here.
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
