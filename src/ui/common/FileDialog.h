#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

// The only way the program shows file and folder choosers. In test mode each call takes the
// next queued answer (an empty list means the user cancelled) and is recorded.
class FileDialog {
public:
    struct Asked {
        QString caption;
        QString directory;
        QString filter;
    };

    static QString get_existing_directory(QWidget* parent, const QString& caption,
                                          const QString& directory = {});
    static QString get_open_file_name(QWidget* parent, const QString& caption,
                                      const QString& directory, const QString& filter);
    static QStringList get_open_file_names(QWidget* parent, const QString& caption,
                                           const QString& directory, const QString& filter);
    static QString get_save_file_name(QWidget* parent, const QString& caption,
                                      const QString& directory, const QString& filter);

    // Test seam.
    static void set_test_mode(bool enabled);
    static void queue_file_names(const QStringList& answer);
    static const QList<Asked>& asked();
    static void reset();

private:
    static bool take_answer(const Asked& asked, QStringList& answer);
};
