#include "ui/search_dialog/ProjectSearchDialog.h"

#include "common/AppError.h"
#include "database/DatabaseManager.h"
#include "ui/coding_dialog/CodingDialog.h"
#include "ui/common/MessageBox.h"
#include "ui/common/WaitCursor.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <set>

namespace {

QString count_text(qsizetype n, const char* one, const char* many) {
    return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(n == 1 ? one : many));
}

// The words before a hit lose their start, not their end, when the column is narrow.
class ElideLeftDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->textElideMode = Qt::ElideLeft;
    }
};

} // namespace

ProjectSearchDialog::ProjectSearchDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Buscar em Todas as Entrevistas"));
    resize(820, 560);
    auto* layout = new QVBoxLayout(this);

    auto* query_row = new QHBoxLayout;
    auto* caption = new QLabel(QStringLiteral("Buscar:"));
    query_row->addWidget(caption);
    query_input = new QLineEdit;
    caption->setBuddy(query_input);
    query_input->setAccessibleName(QStringLiteral("Buscar em todas as entrevistas"));
    query_input->setPlaceholderText(QStringLiteral("Palavra ou expressão..."));
    query_input->setClearButtonEnabled(true);
    query_row->addWidget(query_input, 1);
    search_btn = new QPushButton(QStringLiteral("Buscar"));
    search_btn->setObjectName(QStringLiteral("primaryBtn"));
    search_btn->setAutoDefault(false);
    query_row->addWidget(search_btn);
    layout->addLayout(query_row);

    exact_check = new QCheckBox(QStringLiteral("Diferenciar maiúsculas e acentos"));
    layout->addWidget(exact_check);

    summary_label = new QLabel(QStringLiteral("Digite uma palavra e tecle Enter."));
    layout->addWidget(summary_label);

    results_table = new QTableWidget(0, 5);
    results_table->setAccessibleName(QStringLiteral("Ocorrências encontradas"));
    results_table->setHorizontalHeaderLabels(
        {QStringLiteral("Entrevista"), QStringLiteral("Posição"), QStringLiteral("Antes"),
         QStringLiteral("Ocorrência"), QStringLiteral("Depois")});
    results_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    results_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    results_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    results_table->verticalHeader()->hide();
    results_table->setWordWrap(false);
    results_table->setShowGrid(false);
    results_table->setColumnWidth(InterviewColumn, 160);
    results_table->setColumnWidth(PositionColumn, 70);
    results_table->setColumnWidth(BeforeColumn, 230);
    results_table->setColumnWidth(FoundColumn, 100);
    results_table->horizontalHeader()->setStretchLastSection(true);
    results_table->setItemDelegateForColumn(BeforeColumn, new ElideLeftDelegate(results_table));
    layout->addWidget(results_table, 1);

    auto* buttons = new QHBoxLayout;
    code_btn = new QPushButton(QStringLiteral("Codificar Selecionados..."));
    code_btn->setObjectName(QStringLiteral("successBtn"));
    code_btn->setAutoDefault(false);
    code_btn->setEnabled(false);
    buttons->addWidget(code_btn);
    buttons->addStretch();
    close_btn = new QPushButton(QStringLiteral("Fechar"));
    close_btn->setAutoDefault(false);
    buttons->addWidget(close_btn);
    layout->addLayout(buttons);

    connect(query_input, &QLineEdit::returnPressed, this, &ProjectSearchDialog::run_search);
    connect(search_btn, &QPushButton::clicked, this, &ProjectSearchDialog::run_search);
    connect(exact_check, &QCheckBox::toggled, this, [this] {
        if (!query_input->text().isEmpty())
            run_search();
    });
    connect(code_btn, &QPushButton::clicked, this, &ProjectSearchDialog::code_selected);
    connect(close_btn, &QPushButton::clicked, this, &QDialog::close);
    connect(results_table, &QTableWidget::itemSelectionChanged, this, [this] {
        code_btn->setEnabled(!results_table->selectionModel()->selectedRows().isEmpty());
    });
    connect(results_table, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        const ProjectSearch::Hit& hit = result_.hits.at(row);
        emit open_hit(hit.entrevista_id, hit.start, hit.end);
    });
}

void ProjectSearchDialog::run_search() {
    const QString query = query_input->text();
    if (query.isEmpty())
        return;
    try {
        WaitCursor busy;
        auto session = DatabaseManager::get_instance().get_session();
        result_ = ProjectSearch::search(*session, query,
                                        exact_check->isChecked() ? TextSearch::Sensitivity::Exact
                                                                 : TextSearch::Sensitivity::Folded);
    } catch (const AppError& error) {
        MessageBox::critical(this, QStringLiteral("Erro"),
                             QStringLiteral("Não foi possível buscar: %1").arg(error.message()));
        return;
    }
    show_result();
}

void ProjectSearchDialog::show_result() {
    results_table->setUpdatesEnabled(false);
    results_table->clearContents();
    results_table->setRowCount(int(result_.hits.size()));
    QFont bold = results_table->font();
    bold.setBold(true);
    for (int row = 0; row < result_.hits.size(); ++row) {
        const ProjectSearch::Hit& hit = result_.hits[row];
        results_table->setItem(row, InterviewColumn, new QTableWidgetItem(hit.titulo));
        auto* position = new QTableWidgetItem(QString::number(hit.start));
        position->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        results_table->setItem(row, PositionColumn, position);
        auto* before = new QTableWidgetItem(hit.before);
        before->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        results_table->setItem(row, BeforeColumn, before);
        auto* found = new QTableWidgetItem(hit.found);
        found->setFont(bold);
        found->setTextAlignment(Qt::AlignCenter);
        results_table->setItem(row, FoundColumn, found);
        results_table->setItem(row, AfterColumn, new QTableWidgetItem(hit.after));
    }
    results_table->setUpdatesEnabled(true);
    summary_label->setText(
        result_.hits.isEmpty()
            ? QStringLiteral("Nenhuma ocorrência encontrada.")
            : QStringLiteral("%1 em %2.")
                  .arg(count_text(result_.hits.size(), "ocorrência", "ocorrências"),
                       count_text(result_.interview_count, "entrevista", "entrevistas")));
    code_btn->setEnabled(false);
}

void ProjectSearchDialog::code_selected() {
    std::set<int> rows;
    for (const QModelIndex& index : results_table->selectionModel()->selectedRows())
        rows.insert(index.row());
    if (rows.empty())
        return;
    QList<CodingService::Hit> hits;
    for (int row : rows) {
        const ProjectSearch::Hit& hit = result_.hits.at(row);
        hits.append(CodingService::Hit{hit.entrevista_id, {hit.start, hit.end}});
    }
    try {
        CodingDialog dialog(hits, this);
        if (dialog.exec() != QDialog::Accepted)
            return;
        const CodingService::BatchResult& done = dialog.batch_result();
        if (done.change)
            emit hits_coded(*done.change);
        QString summary = done.created.size() == 1
                              ? QStringLiteral("1 evocação criada.")
                              : QStringLiteral("%1 evocações criadas.").arg(done.created.size());
        if (done.skipped > 0)
            summary += done.skipped == 1
                           ? QStringLiteral(" 1 ocorrência já estava codificada com a mesma "
                                            "categoria e espacialidade e foi ignorada.")
                           : QStringLiteral(" %1 ocorrências já estavam codificadas com a mesma "
                                            "categoria e espacialidade e foram ignoradas.")
                                 .arg(done.skipped);
        MessageBox::information(this, QStringLiteral("Codificação Concluída"), summary);
    } catch (const AppError& error) {
        MessageBox::critical(this, QStringLiteral("Erro"), error.message());
    }
}
