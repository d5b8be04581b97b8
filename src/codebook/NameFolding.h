#pragma once

#include <QString>

// How two code names are told apart from a slip of typing: "Exclusão patrimonial" and
// "EXCLUSÃO PATRIMONIAL" fold to one name (SQLite's NOCASE folds only ASCII letters, so the
// database keeps them as two codes), and "Segregação" and "Segergação" are one slip apart.
namespace NameFolding {

// The name with Unicode case folding, its accents and other combining marks taken off, and its
// runs of white space made one space, trimmed.
QString fold(const QString& name);

// True when the folded names differ by one inserted, dropped or changed letter, or two
// neighbouring letters swapped. Short names (under five letters) are never taken for slips:
// "Rua" and "Lua" are two words.
bool one_slip_apart(const QString& folded_a, const QString& folded_b);

} // namespace NameFolding
