#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace TestSupport {

// Whether the text has a letter or a word only Portuguese has ("ã", "ç", "Não", " de ", "ção"...).
bool looks_portuguese(const QString& text);

// The texts a person reads or hears in the widget and every widget in it (window title, labels,
// buttons, group boxes, check boxes, tab texts, table headers, placeholders, tool tips, accessible
// names and descriptions) that look Portuguese, each as "Class objectName [what]: text". The
// widgets skip() takes (those showing the project's own data) are left out with their children.
QStringList portuguese_texts(QWidget* root, const std::function<bool(const QWidget*)>& skip = {});

// Every one of those texts, whatever its language, in the same form: two calls compare what a
// person reads before and after a change.
QStringList shown_texts(QWidget* root);

} // namespace TestSupport
