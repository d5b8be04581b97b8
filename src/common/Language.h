#pragma once

#include <QString>
#include <optional>

class QCoreApplication;

// The language of the program's texts. Portuguese is the language the texts are written in and
// the default on every system; English comes from translations/corvelo_en.ts, compiled into the
// program. Data never follows the language: stored names, CSV headers, exchange files and folder
// names are the same in both.
namespace Language {

enum class Code { Portuguese, English };

// "pt" and "en", as the setting and the command line's --lang write them.
QString id(Code code);
std::optional<Code> from_id(const QString& id);
// The language's own name, as the menu shows it whatever the current language is.
QString native_name(Code code);

// The stored choice; Portuguese when nothing (or something unknown) is stored.
Code stored();
void store(Code code);

// Installs the program's and Qt's own translations for the language and makes its locale the
// default one (numbers and dates on screen). Qt sends every widget a LanguageChange event.
// Returns false when a translation could not be loaded (the texts then stay Portuguese).
bool apply(Code code);
Code current();

} // namespace Language
