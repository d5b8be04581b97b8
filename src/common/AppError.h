#pragma once

#include <QString>
#include <stdexcept>

// The one exception type of the program. Its message is what the user sees inside
// the "{error}" part of a box, so it carries the original text (SQLite's, the file
// system's) unchanged.
class AppError : public std::runtime_error {
public:
    explicit AppError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}

    const QString& message() const noexcept { return message_; }

private:
    QString message_;
};
