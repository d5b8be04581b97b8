#pragma once

#include "common/Language.h"

#include <QLocale>

// The conventions of the numbers and dates a reader sees (on screen, in reports): those of the
// chosen language. Portuguese unless English is chosen, whatever the system's own locale is;
// files that other programs read never use it.
inline QLocale shown_locale() {
    return Language::current() == Language::Code::English
               ? QLocale()
               : QLocale(QLocale::Portuguese, QLocale::Brazil);
}
