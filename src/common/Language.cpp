#include "common/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>
#include <memory>

namespace Language {
namespace {

const QString organisation = QStringLiteral("Corvelo");
const QString application = QStringLiteral("LayoutTheme");
const QString key = QStringLiteral("language");

Code current_code = Code::Portuguese;

// Both live as long as the program; they are taken out and loaded again on every change.
QTranslator& program_translator() {
    static QTranslator translator;
    return translator;
}
QTranslator& qt_translator() {
    static QTranslator translator;
    return translator;
}

} // namespace

QString id(Code code) {
    return code == Code::English ? QStringLiteral("en") : QStringLiteral("pt");
}

std::optional<Code> from_id(const QString& text) {
    if (text == QLatin1String("pt"))
        return Code::Portuguese;
    if (text == QLatin1String("en"))
        return Code::English;
    return std::nullopt;
}

QString native_name(Code code) {
    return code == Code::English ? QStringLiteral("English") : QStringLiteral("Português (Brasil)");
}

Code stored() {
    const QSettings settings(organisation, application);
    return from_id(settings.value(key).toString()).value_or(Code::Portuguese);
}

void store(Code code) {
    QSettings settings(organisation, application);
    settings.setValue(key, id(code));
}

bool apply(Code code) {
    QCoreApplication::removeTranslator(&program_translator());
    QCoreApplication::removeTranslator(&qt_translator());
    current_code = code;
    bool loaded = true;
    if (code == Code::English) {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // Qt's own texts are English already.
        // A compiled file named in the environment takes the built-in one's place: the
        // pseudo-translation that checks the layouts (scripts/pseudo-translate.py).
        const QString replacement = qEnvironmentVariable("CORVELO_TRANSLATION_QM");
        loaded = program_translator().load(
            replacement.isEmpty() ? QStringLiteral(":/i18n/corvelo_en.qm") : replacement);
        if (loaded)
            QCoreApplication::installTranslator(&program_translator());
    } else {
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        // The Portuguese file holds only the plural forms of texts with a count.
        if (program_translator().load(QStringLiteral(":/i18n/corvelo_pt.qm")))
            QCoreApplication::installTranslator(&program_translator());
        // Qt's own texts (box buttons, file dialogs, text fields' menus) in Portuguese.
        loaded = qt_translator().load(QStringLiteral("qtbase_pt_BR"),
                                      QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        if (loaded)
            QCoreApplication::installTranslator(&qt_translator());
    }
    return loaded;
}

Code current() {
    return current_code;
}

} // namespace Language
