#pragma once

class QCoreApplication;

namespace Translations {

// Loads Qt's own Brazilian Portuguese texts (box buttons, file dialogs, context menus of
// text fields). Returns false when the translation is not installed; the program then
// runs with Qt's English texts.
bool install_qt_portuguese(QCoreApplication& app);

} // namespace Translations
