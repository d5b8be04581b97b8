#include "ui/recorte/CrosstabDialog.h"

#include "charts/ChartService.h"
#include "common/AppError.h"
#include "ui/common/FileDialog.h"
#include "ui/common/MessageBox.h"
#include "ui/common/WaitCursor.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QString percent(double value) {
    //: A share in a crosstab cell: "12,5 %" in Portuguese, "12.5%" in English.
    return CrosstabDialog::tr("%1 %").arg(QLocale().toString(value, 'f', 1));
}

} // namespace

CrosstabDialog::CrosstabDialog(DbSession& session, EvocationFilter filter, QString project_root,
                               QWidget* parent)
    : QDialog(parent), session_(session), filter_(std::move(filter)),
      project_root_(std::move(project_root)) {
    setWindowTitle(tr("Cruzar com Atributo"));
    resize(980, 720);
    auto* layout = new QVBoxLayout(this);
    if (!filter_.is_empty())
        layout->addWidget(new QLabel(tr("Recorte: %1").arg(filter_.description())));

    auto* form = new QFormLayout;
    rows_combo = new QComboBox;
    rows_combo->addItem(tr("Categorias discursivas"));
    rows_combo->addItem(tr("Espacialidades discursivas"));
    //: The rows of the crosstab.
    form->addRow(tr("Linhas:"), rows_combo);
    attribute_combo = new QComboBox;
    for (const QString& field : Crosstab::attributes())
        attribute_combo->addItem(EvocationFilter::heading(field), field);
    attribute_combo->setCurrentIndex(attribute_combo->findData(QStringLiteral("genero")));
    form->addRow(tr("Colunas (atributo do sujeito):"), attribute_combo);
    bins_edit = new QLineEdit;
    //: Ranges of a numeric attribute (age...), as typed.
    bins_edit->setPlaceholderText(tr("Faixas, por exemplo 18-29,30-59,60-"));
    form->addRow(tr("Faixas:"), bins_edit);
    auto sync_bins = [this] {
        bins_edit->setEnabled(
            EvocationFilter::is_numeric(attribute_combo->currentData().toString()));
    };
    connect(attribute_combo, &QComboBox::currentIndexChanged, this, sync_bins);
    sync_bins();
    view_combo = new QComboBox;
    view_combo->addItems(
        {tr("Contagens"), tr("% na linha"), tr("% na coluna"), tr("Resíduos ajustados")});
    connect(view_combo, &QComboBox::currentIndexChanged, this, &CrosstabDialog::show_table);
    form->addRow(tr("Mostrar:"), view_combo);
    layout->addLayout(form);
    compute_button = new QPushButton(tr("Calcular"));
    compute_button->setObjectName(QStringLiteral("primaryBtn"));
    connect(compute_button, &QPushButton::clicked, this, &CrosstabDialog::compute);
    layout->addWidget(compute_button, 0, Qt::AlignRight);

    auto* results = new QHBoxLayout;
    table_widget = new QTableWidget;
    table_widget->setAccessibleName(tr("Tabela de cruzamento"));
    table_widget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    results->addWidget(table_widget, 3);
    chart_label = new QLabel;
    chart_label->setAccessibleName(tr("Gráfico de barras empilhadas"));
    chart_label->setAlignment(Qt::AlignCenter);
    chart_label->setMinimumWidth(490);
    results->addWidget(chart_label, 2);
    layout->addLayout(results, 1);
    test_label = new QLabel;
    test_label->setWordWrap(true);
    test_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(test_label);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    save_chart_button = new QPushButton(tr("Salvar Gráfico..."));
    connect(save_chart_button, &QPushButton::clicked, this, &CrosstabDialog::save_chart);
    export_csv_button = new QPushButton(tr("Exportar CSV..."));
    connect(export_csv_button, &QPushButton::clicked, this, &CrosstabDialog::export_csv);
    auto* close = new QPushButton(tr("Fechar"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    for (QPushButton* b : {save_chart_button, export_csv_button, close})
        buttons->addWidget(b);
    layout->addLayout(buttons);
    save_chart_button->setEnabled(false);
    export_csv_button->setEnabled(false);
}

void CrosstabDialog::compute() {
    const QString attribute = attribute_combo->currentData().toString();
    try {
        WaitCursor wait;
        QList<Crosstab::Bin> bins;
        if (bins_edit->isEnabled() && !bins_edit->text().trimmed().isEmpty())
            bins = Crosstab::parse_bins(bins_edit->text());
        table_ = Crosstab::compute(session_,
                                   rows_combo->currentIndex() == 0 ? Crosstab::Rows::Categoria
                                                                   : Crosstab::Rows::Espacialidade,
                                   attribute, bins, filter_);
        chart_ = ChartService::render_column_shares(
            table_.rows, table_.columns_shown, table_.counts,
            //: The chart's title: "Discursive categories by gender".
            tr("%1 por %2").arg(rows_combo->currentText(), EvocationFilter::label(attribute)),
            ChartService::get_theme_colors());
    } catch (const AppError& error) {
        MessageBox::warning(this, tr("Aviso"), error.message());
        return;
    }
    chart_label->setPixmap(
        QPixmap::fromImage(chart_.scaled(480, 320, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    show_table();
    QString text = Crosstab::test_summary(table_.test, Crosstab::Figures::Portuguese);
    if (!table_.test.refusal)
        text += QLatin1Char(' ') +
                tr("Células coloridas: resíduo ajustado acima de +1,96 (vermelho) ou abaixo de "
                   "−1,96 (azul).");
    test_label->setText(text + QLatin1Char(' ') + Crosstab::left_out_text(table_));
    save_chart_button->setEnabled(true);
    export_csv_button->setEnabled(true);
}

void CrosstabDialog::show_table() {
    const int view = view_combo->currentIndex();
    const qsizetype columns = table_.columns.size();
    table_widget->clear();
    table_widget->setRowCount(int(table_.rows.size()));
    table_widget->setColumnCount(int(columns + 1));
    // The column of evocations whose interviewee lacks the attribute.
    table_widget->setHorizontalHeaderLabels(table_.columns_shown +
                                            QStringList{Crosstab::missing_label_shown()});
    table_widget->setVerticalHeaderLabels(table_.rows);
    QList<double> column_total(columns, 0);
    for (const auto& row : table_.counts)
        for (qsizetype j = 0; j < columns; ++j)
            column_total[j] += double(row[j]);
    for (qsizetype i = 0; i < table_.rows.size(); ++i) {
        double row_total = 0;
        for (const qint64 n : table_.counts[i])
            row_total += double(n);
        for (qsizetype j = 0; j < columns; ++j) {
            const double n = double(table_.counts[i][j]);
            QString shown;
            switch (view) {
            case 1:
                shown = percent(row_total > 0 ? 100 * n / row_total : 0);
                break;
            case 2:
                shown = percent(column_total[j] > 0 ? 100 * n / column_total[j] : 0);
                break;
            case 3:
                shown = table_.test.tested(i, j)
                            ? QLocale().toString(table_.test.residuals[i][j], 'f', 2)
                            : QStringLiteral("—");
                break;
            default:
                shown = QString::number(table_.counts[i][j]);
            }
            auto* item = new QTableWidgetItem(shown);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (table_.test.left_out_rows.contains(i) || table_.test.left_out_columns.contains(j)) {
                item->setForeground(Qt::gray); // left out of the test, as the note says
            } else if (table_.test.tested(i, j)) {
                const double r = table_.test.residuals[i][j];
                if (r > 1.96) {
                    item->setBackground(QColor(0xf3, 0x8b, 0xa8));
                    item->setForeground(Qt::black);
                } else if (r < -1.96) {
                    item->setBackground(QColor(0x89, 0xb4, 0xfa));
                    item->setForeground(Qt::black);
                }
            }
            table_widget->setItem(int(i), int(j), item);
        }
        auto* missing = new QTableWidgetItem(QString::number(table_.missing[i]));
        missing->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        missing->setForeground(Qt::gray);
        table_widget->setItem(int(i), int(columns), missing);
    }
    table_widget->resizeColumnsToContents();
}

QString CrosstabDialog::chart_path() const {
    return QDir(project_root_)
        .filePath(QStringLiteral("graficos/cruzamento_%1%2.png")
                      .arg(table_.attribute, filter_.file_suffix()));
}

QString CrosstabDialog::csv_path() const {
    return QDir(project_root_)
        .filePath(QStringLiteral("exportacoes/cruzamento_%1%2.csv")
                      .arg(table_.attribute, filter_.file_suffix()));
}

void CrosstabDialog::save_chart() {
    const QString path = FileDialog::get_save_file_name(this, tr("Salvar Gráfico"), chart_path(),
                                                        tr("Imagens PNG (*.png)"));
    if (path.isEmpty())
        return;
    try {
        ChartService::save_png(chart_, path);
    } catch (const AppError& error) {
        MessageBox::critical(this, tr("Erro"), error.message());
        return;
    }
    MessageBox::information(this, tr("Sucesso"), tr("Gráfico salvo em:\n%1").arg(path));
}

void CrosstabDialog::export_csv() {
    const QString path = FileDialog::get_save_file_name(this, tr("Exportar Cruzamento"), csv_path(),
                                                        tr("Arquivos CSV (*.csv)"));
    if (path.isEmpty())
        return;
    try {
        QDir().mkpath(QFileInfo(path).absolutePath());
        Crosstab::write_csv(table_, path);
    } catch (const AppError& error) {
        MessageBox::critical(this, tr("Erro"), error.message());
        return;
    }
    MessageBox::information(this, tr("Sucesso"), tr("Cruzamento exportado para:\n%1").arg(path));
}
