#pragma once

#include <QDialog>
#include <QList>
#include <QPair>

class QComboBox;
class QPushButton;

// Asks which two fields of the evocations the Gephi network crosses.
class GephiExportDialog : public QDialog {
    Q_OBJECT

public:
    explicit GephiExportDialog(QWidget* parent = nullptr);

    // The keys current in combo_a and combo_b, in that order.
    QPair<QString, QString> get_selected_fields() const;

    const QList<QPair<QString, QString>> fields; // (label, key)
    QComboBox* combo_a = nullptr;
    QComboBox* combo_b = nullptr;
    QPushButton* cancel_btn = nullptr;
    QPushButton* ok_btn = nullptr;
};
