#include "ui/interviews_dialog/InterviewsDialog.h"

#include "common/AppError.h"
#include "database/DatabaseManager.h"
#include "interviews/InterviewService.h"
#include "ui/common/MessageBox.h"
#include "ui/interviews_dialog/InterviewSteps.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

InterviewsDialog::InterviewsDialog(QString project_root, std::function<void(StepCommand*)> record,
                                   QWidget* parent)
    : QDialog(parent), project_root_(std::move(project_root)), record_(std::move(record)) {
    setWindowTitle(tr("Entrevistas"));
    resize(820, 520);
    auto* layout = new QVBoxLayout(this);

    table = new QTableWidget(0, 4);
    table->setAccessibleName(tr("Entrevistas do projeto"));
    //: Columns of the list of interviews: title, subject, evocation count, import date.
    table->setHorizontalHeaderLabels(
        {tr("Título"), tr("Sujeito Entrevistado"), tr("Evocações"), tr("Importada em")});
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // The other columns as wide as their header or their widest cell, whichever is wider.
    for (int column = 1; column < table->columnCount(); ++column)
        table->horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    table->verticalHeader()->hide();
    connect(table, &QTableWidget::currentCellChanged, this, [this] { show_current(); });
    layout->addWidget(table);

    auto* title_row = new QHBoxLayout;
    auto* title_label = new QLabel(tr("Título:"));
    title_row->addWidget(title_label);
    title_input = new QLineEdit;
    title_label->setBuddy(title_input);
    title_row->addWidget(title_input, 1);
    rename_btn = new QPushButton(tr("Renomear"));
    rename_btn->setAutoDefault(false);
    connect(rename_btn, &QPushButton::clicked, this, &InterviewsDialog::rename_current);
    connect(title_input, &QLineEdit::returnPressed, this, &InterviewsDialog::rename_current);
    title_row->addWidget(rename_btn);
    layout->addLayout(title_row);

    auto* subject_row = new QHBoxLayout;
    auto* subject_label = new QLabel(tr("Sujeito Entrevistado:"));
    subject_row->addWidget(subject_label);
    subject_combo = new QComboBox;
    subject_label->setBuddy(subject_combo);
    subject_row->addWidget(subject_combo, 1);
    link_btn = new QPushButton(tr("Vincular"));
    link_btn->setAutoDefault(false);
    connect(link_btn, &QPushButton::clicked, this, &InterviewsDialog::link_current);
    subject_row->addWidget(link_btn);
    layout->addLayout(subject_row);

    auto* buttons = new QHBoxLayout;
    delete_btn = new QPushButton(tr("Excluir Entrevista..."));
    delete_btn->setAutoDefault(false);
    connect(delete_btn, &QPushButton::clicked, this, &InterviewsDialog::delete_current);
    buttons->addWidget(delete_btn);
    buttons->addStretch();
    close_btn = new QPushButton(tr("Fechar"));
    connect(close_btn, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(close_btn);
    layout->addLayout(buttons);

    reload();
}

void InterviewsDialog::reload() {
    const std::optional<qint64> kept = current_interview();
    QList<EntrevistaRepository::Managed> rows;
    QList<Sujeito> subjects;
    try {
        auto session = DatabaseManager::get_instance().get_session();
        rows = InterviewService::list(*session);
        subjects = InterviewService::subjects(*session);
    } catch (const AppError& error) {
        MessageBox::critical(this, tr("Erro"), error.message());
    }
    subject_combo->clear();
    //: The subject choice that leaves an interview without a subject.
    subject_combo->addItem(tr("Sem Sujeito Vinculado"), QVariant());
    for (const Sujeito& s : subjects) {
        QString label = s.codigo_pseudonimo;
        if (s.nome_opcional && !s.nome_opcional->isEmpty())
            label += QStringLiteral(" (%1)").arg(*s.nome_opcional);
        subject_combo->addItem(label, s.id);
    }
    const QSignalBlocker blocker(table);
    table->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < rows.size(); ++row) {
        const auto& r = rows.at(row);
        auto* title = new QTableWidgetItem(r.titulo);
        title->setData(Qt::UserRole, r.id);
        title->setData(Qt::UserRole + 1, r.sujeito_id ? QVariant(*r.sujeito_id) : QVariant());
        title->setToolTip(r.nome_arquivo_original);
        table->setItem(row, 0, title);
        table->setItem(row, 1, new QTableWidgetItem(r.sujeito_codigo));
        auto* count = new QTableWidgetItem(QString::number(r.evocacoes));
        count->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table->setItem(row, 2, count);
        table->setItem(row, 3,
                       new QTableWidgetItem(r.data_importacao ? r.data_importacao->to_text_seconds()
                                                              : QString()));
    }
    if (!kept || !select_interview(*kept))
        table->setCurrentCell(rows.isEmpty() ? -1 : 0, 0);
    show_current();
}

bool InterviewsDialog::select_interview(qint64 id) {
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, 0)->data(Qt::UserRole).toLongLong() == id) {
            table->setCurrentCell(row, 0);
            show_current();
            return true;
        }
    return false;
}

std::optional<qint64> InterviewsDialog::current_interview() const {
    const int row = table->currentRow();
    if (row < 0 || !table->item(row, 0))
        return std::nullopt;
    return table->item(row, 0)->data(Qt::UserRole).toLongLong();
}

void InterviewsDialog::show_current() {
    const int row = table->currentRow();
    const bool any = row >= 0 && table->item(row, 0);
    for (QWidget* widget : std::initializer_list<QWidget*>{title_input, rename_btn, subject_combo,
                                                           link_btn, delete_btn})
        widget->setEnabled(any);
    if (!any) {
        title_input->clear();
        subject_combo->setCurrentIndex(0);
        return;
    }
    title_input->setText(table->item(row, 0)->text());
    const QVariant subject = table->item(row, 0)->data(Qt::UserRole + 1);
    const int index = subject.isValid() ? subject_combo->findData(subject) : 0;
    subject_combo->setCurrentIndex(std::max(index, 0));
}

void InterviewsDialog::rename_current() {
    const auto id = current_interview();
    if (!id)
        return;
    const QString title = title_input->text().trimmed();
    try {
        const QString old_title =
            InterviewService::rename(*DatabaseManager::get_instance().get_session(), *id, title);
        if (old_title != title)
            record_(new InterviewRenameStep(*id, old_title, title));
    } catch (const AppError& error) {
        MessageBox::warning(this, tr("Aviso"),
                            tr("Não foi possível renomear a entrevista: %1").arg(error.message()));
        return;
    }
    reload();
    emit interviews_changed();
}

void InterviewsDialog::link_current() {
    const auto id = current_interview();
    if (!id)
        return;
    const QVariant data = subject_combo->currentData();
    const std::optional<qint64> subject =
        data.isValid() ? std::optional<qint64>(data.toLongLong()) : std::nullopt;
    try {
        const auto old_subject = InterviewService::link_subject(
            *DatabaseManager::get_instance().get_session(), *id, subject);
        if (old_subject != subject)
            record_(new InterviewSubjectStep(*id, old_subject, subject));
    } catch (const AppError& error) {
        MessageBox::warning(this, tr("Aviso"),
                            tr("Não foi possível vincular o sujeito: %1").arg(error.message()));
        return;
    }
    reload();
    emit interviews_changed();
}

void InterviewsDialog::delete_current() {
    const auto id = current_interview();
    if (!id || !delete_interview(this, project_root_, *id, record_))
        return;
    reload();
    emit interviews_changed();
}

bool InterviewsDialog::delete_interview(QWidget* parent, const QString& project_root, qint64 id,
                                        const std::function<void(StepCommand*)>& record) {
    try {
        auto session = DatabaseManager::get_instance().get_session();
        std::optional<EntrevistaRepository::Managed> found;
        for (const auto& row : InterviewService::list(*session))
            if (row.id == id)
                found = row;
        if (!found)
            throw AppError(tr("a entrevista não existe mais no projeto."));
        const QString question =
            found->evocacoes == 0
                ? tr("Excluir a entrevista «%1»? Ela não tem evocações.").arg(found->titulo)
                //: %n is at least 1.
                : tr("Excluir a entrevista «%1» e as suas %n evocações?", nullptr,
                     static_cast<int>(found->evocacoes))
                      .arg(found->titulo);
        if (MessageBox::question(parent, tr("Confirmar Exclusão"),
                                 question + QStringLiteral("\n\n") +
                                     tr("A exclusão pode ser desfeita em Editar → Desfazer.")) !=
            QMessageBox::Yes)
            return false;
        InterviewRemoval removal = InterviewService::remove(*session, project_root, id);
        record(new InterviewRemovalStep(project_root, std::move(removal)));
    } catch (const AppError& error) {
        MessageBox::critical(parent, tr("Erro"),
                             tr("Não foi possível excluir a entrevista: %1").arg(error.message()));
        return false;
    }
    return true;
}
