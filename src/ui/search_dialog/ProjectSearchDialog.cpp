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

#include <algorithm>
#include <set>

namespace {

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
    resize(820, 560);
    auto* layout = new QVBoxLayout(this);

    auto* query_row = new QHBoxLayout;
    caption = new QLabel;
    query_row->addWidget(caption);
    query_input = new QLineEdit;
    caption->setBuddy(query_input);
    query_input->setClearButtonEnabled(true);
    query_row->addWidget(query_input, 1);
    search_btn = new QPushButton;
    search_btn->setObjectName(QStringLiteral("primaryBtn"));
    search_btn->setAutoDefault(false);
    query_row->addWidget(search_btn);
    layout->addLayout(query_row);

    exact_check = new QCheckBox;
    layout->addWidget(exact_check);

    summary_label = new QLabel;
    layout->addWidget(summary_label);

    results_table = new QTableWidget(0, 5);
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
    code_btn = new QPushButton;
    code_btn->setObjectName(QStringLiteral("successBtn"));
    code_btn->setAutoDefault(false);
    code_btn->setEnabled(false);
    buttons->addWidget(code_btn);
    buttons->addStretch();
    close_btn = new QPushButton;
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
    retranslate_ui();
}

void ProjectSearchDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate_ui();
    QDialog::changeEvent(event);
}

// Every text of the window, set here and again whenever the language changes (it stays open
// beside the main window).
void ProjectSearchDialog::retranslate_ui() {
    setWindowTitle(tr("Buscar em Todas as Entrevistas"));
    caption->setText(tr("Buscar:"));
    query_input->setAccessibleName(tr("Buscar em todas as entrevistas"));
    query_input->setPlaceholderText(tr("Palavra ou expressão..."));
    search_btn->setText(tr("Buscar"));
    exact_check->setText(tr("Diferenciar maiúsculas e acentos"));
    results_table->setAccessibleName(tr("Ocorrências encontradas"));
    //: The columns of the hits: the interview, where the hit starts, the words before it, the
    //: hit, the words after it.
    results_table->setHorizontalHeaderLabels(
        {tr("Entrevista"), tr("Posição"), tr("Antes"), tr("Ocorrência"), tr("Depois")});
    // The starting widths suit the Portuguese headers; a longer caption widens its column.
    QHeaderView* header = results_table->horizontalHeader();
    for (int column = InterviewColumn; column < FoundColumn + 1; ++column)
        header->resizeSection(
            column, std::max(header->sectionSize(column), header->sectionSizeHint(column)));
    code_btn->setText(tr("Codificar Selecionados..."));
    close_btn->setText(tr("Fechar"));
    show_summary();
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
        MessageBox::critical(this, tr("Erro"),
                             tr("Não foi possível buscar: %1").arg(error.message()));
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
    searched_ = true;
    show_summary();
    code_btn->setEnabled(false);
}

void ProjectSearchDialog::show_summary() {
    if (!searched_)
        summary_label->setText(tr("Digite uma palavra e tecle Enter."));
    else if (result_.hits.isEmpty())
        summary_label->setText(tr("Nenhuma ocorrência encontrada."));
    else
        //: How many hits in how many interviews: "12 hits in 3 interviews."
        summary_label->setText(
            tr("%1 em %2.")
                .arg(tr("%n ocorrências", nullptr, int(result_.hits.size())),
                     tr("%n entrevistas", nullptr, int(result_.interview_count))));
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
        // Two texts, not a plural: none created reads "0 evocações criadas.".
        QString summary = done.created.size() == 1
                              ? tr("1 evocação criada.")
                              : tr("%1 evocações criadas.").arg(done.created.size());
        if (done.skipped > 0)
            summary += QLatin1Char(' ') +
                       tr("%n ocorrências já estavam codificadas com a mesma categoria e "
                          "espacialidade e foram ignoradas.",
                          nullptr, done.skipped);
        MessageBox::information(this, tr("Codificação Concluída"), summary);
    } catch (const AppError& error) {
        MessageBox::critical(this, tr("Erro"), error.message());
    }
}
