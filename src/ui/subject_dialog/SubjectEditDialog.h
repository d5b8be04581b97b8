#pragma once

#include "models/Sujeito.h"

#include <QDialog>
#include <QStringList>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

// The record of one interviewed subject, for creating (no row given) or editing (a row given).
class SubjectEditDialog : public QDialog {
    Q_OBJECT

public:
    explicit SubjectEditDialog(std::optional<Sujeito> sujeito = std::nullopt,
                               QWidget* parent = nullptr);

    static const QStringList ESCOLARIDADE_OPTIONS;
    static const QStringList RACA_OPTIONS;
    static const QStringList RENDA_OPTIONS;
    static const QStringList ESTADO_CIVIL_OPTIONS;
    static const QString NOT_INFORMED;

    // Shows the stored value (or "Não informado"), appending it when it is not an entry.
    static void select_combo_text(QComboBox* combo, const std::optional<QString>& value);

    const std::optional<Sujeito> sujeito;
    // Key of the row written by the last successful save.
    qint64 saved_id = 0;

    QLabel* title_label = nullptr;
    QTabWidget* tabs = nullptr;
    QLineEdit* cod_input = nullptr;
    QLineEdit* nome_input = nullptr;
    QSpinBox* idade_spin = nullptr;
    QLineEdit* genero_input = nullptr;
    QLineEdit* sexualidade_input = nullptr;
    QComboBox* raca_input = nullptr;
    QComboBox* estado_civil_input = nullptr;
    QComboBox* escolaridade_input = nullptr;
    QComboBox* renda_input = nullptr;
    QSpinBox* filhos_spin = nullptr;
    QLineEdit* municipio_input = nullptr;
    QLineEdit* bairro_input = nullptr;
    QLineEdit* vila_input = nullptr;
    QLineEdit* rua_input = nullptr;
    QLineEdit* num_input = nullptr;
    QLineEdit* autor_input = nullptr;
    QSpinBox* idade_autor_spin = nullptr;
    QLineEdit* sexo_autor_input = nullptr;
    QLineEdit* bairro_autor_input = nullptr;
    QComboBox* escolaridade_autor_input = nullptr;
    QLineEdit* reincidencia_autor_input = nullptr;
    QLineEdit* reincidencia_vitima_input = nullptr;
    QLineEdit* registro_input = nullptr;
    QSpinBox* ano_spin = nullptr;
    QPushButton* cancel_btn = nullptr;
    QPushButton* save_btn = nullptr;

public slots:
    void save_data();

private:
    void init_ui();
    void load_subject_data();
    // Copies every field into the row's columns.
    void fill_row(Sujeito& row, const QString& codigo) const;
};
