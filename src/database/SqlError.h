#pragma once

#include <QSqlError>
#include <QString>

// SQLite's own message; Qt's text() would append an English suffix of its own.
inline QString sql_error_text(const QSqlError& error) {
    const QString own = error.databaseText();
    return own.isEmpty() ? error.text() : own;
}
