#pragma once

#include "backup/BackupService.h"

#include <QDialog>

class QPushButton;
class QTableWidget;

// Lists the project's safety copies, newest first, and lets one readable copy be chosen.
class RestoreBackupDialog : public QDialog {
    Q_OBJECT

public:
    explicit RestoreBackupDialog(QList<BackupService::Snapshot> snapshots,
                                 QWidget* parent = nullptr);

    // The chosen copy, or nothing when no readable row is selected.
    std::optional<BackupService::Snapshot> selected() const;
    // When a copy was taken, as the list shows it (in the chosen language's conventions).
    static QString shown_time(const QDateTime& taken);

    QTableWidget* table = nullptr;
    QPushButton* cancel_btn = nullptr;
    QPushButton* restore_btn = nullptr;

private:
    void update_button();

    QList<BackupService::Snapshot> snapshots_;
};
