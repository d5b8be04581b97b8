// The seams of the window's boxes and file dialogs, for the tests that open widgets; the rest of
// the test support needs no widget.
#include "support/TestSupport.h"

#include "common/Language.h"
#include "ui/common/FileDialog.h"
#include "ui/common/MessageBox.h"

#include <QStandardPaths>

namespace TestSupport {

void enter_test_mode() {
    QStandardPaths::setTestModeEnabled(true);
    // The program started by a test reads the test's settings, never the user's own (a
    // language chosen in the window would change the command line's messages).
    qputenv("XDG_CONFIG_HOME",
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toUtf8());
    // Portuguese as the program starts with it: its locale, and the plural forms of the texts
    // with a count.
    Language::apply(Language::Code::Portuguese);
    MessageBox::set_test_mode(true);
    FileDialog::set_test_mode(true);
    reset_seams();
}

void reset_seams() {
    MessageBox::reset();
    FileDialog::reset();
}

QString last_box_text() {
    return MessageBox::shown().isEmpty() ? QString() : MessageBox::shown().last().text;
}

QString last_box_title() {
    return MessageBox::shown().isEmpty() ? QString() : MessageBox::shown().last().title;
}

int box_count() {
    return static_cast<int>(MessageBox::shown().size());
}

} // namespace TestSupport
