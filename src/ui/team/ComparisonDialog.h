#pragma once

#include "team/CodingComparison.h"

#include <QDialog>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QTextEdit;

// The comparison of two codings: the summary with Krippendorff's reading first, then the figures
// per code, the confusion matrix and every disagreement side by side. A double click on a
// disagreement asks the window to show its interview with the span selected.
class ComparisonDialog : public QDialog {
    Q_OBJECT

public:
    // exports_folder: where the exports are offered (the project's exportacoes/).
    explicit ComparisonDialog(const QString& exports_folder, QWidget* parent = nullptr);
    void set_result(const CodingComparison::Result& result);
    const CodingComparison::Result& result() const { return result_; }

    QLabel* header_label = nullptr;
    QLabel* threshold_caption = nullptr;
    QDoubleSpinBox* threshold_spin = nullptr;
    QPushButton* recompute_btn = nullptr;
    // All paired interviews together, or one of them.
    QLabel* interview_caption = nullptr;
    QComboBox* interview_combo = nullptr;
    QTabWidget* tabs = nullptr;
    QTableWidget* summary_table = nullptr;
    QTextEdit* method_text = nullptr; // how each figure was computed
    QTableWidget* per_code_table = nullptr;
    QComboBox* confusion_domain = nullptr;
    QTableWidget* confusion_table = nullptr;
    QTableWidget* disagreements_table = nullptr;
    QPushButton* export_csv_btn = nullptr;
    QPushButton* export_report_btn = nullptr;
    QPushButton* close_btn = nullptr;

signals:
    void recompute_requested(double threshold);
    void open_span(qint64 entrevista_id, qint64 start, qint64 end);

public slots:
    void export_disagreements();
    void export_report();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate_ui();
    void show_result(); // the result's texts and figures
    void export_with(const QString& caption, const QString& suggested, const QString& filter,
                     const QString& done,
                     void (*write)(const CodingComparison::Result&, const QString&));
    const CodingComparison::DomainFigures& shown_figures(int domain) const;
    void show_figures();
    void fill_confusion();
    CodingComparison::Result result_;
    bool has_result_ = false;
    QString exports_folder_;
};
