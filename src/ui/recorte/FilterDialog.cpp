#include "ui/recorte/FilterDialog.h"

#include "common/AppError.h"
#include "database/DbSession.h"
#include "database/FilterQuery.h"
#include "database/SavedFilterRepository.h"
#include "ui/common/DialogButtons.h"
#include "ui/common/MessageBox.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QString condition_text(const FilterCondition& c) {
    EvocationFilter single;
    single.conditions << c;
    const QString described = single.description();
    const QString label = EvocationFilter::label(c.field);
    return described.mid(label.size()).trimmed(); // "= Feminino", "18–29"
}

} // namespace

FilterDialog::FilterDialog(DbSession& session, const EvocationFilter& current, QWidget* parent)
    : QDialog(parent), session_(session), filter_(current) {
    setWindowTitle(tr("Editar Recorte"));
    resize(640, 640);
    auto* layout = new QVBoxLayout(this);

    auto* saved_row = new QHBoxLayout;
    auto* saved_label = new QLabel(tr("Recortes salvos:"));
    saved_combo = new QComboBox;
    saved_label->setBuddy(saved_combo);
    saved_combo->addItem(tr("(escolha um recorte salvo)"));
    saved_combo->addItems(SavedFilterRepository::names(session_));
    connect(saved_combo, &QComboBox::activated, this, [this](int index) {
        if (index > 0)
            load_saved(saved_combo->itemText(index));
    });
    saved_row->addWidget(saved_label);
    saved_row->addWidget(saved_combo, 1);
    layout->addLayout(saved_row);

    //: E and OU are the words "and" and "or" of the sentence.
    layout->addWidget(new QLabel(
        tr("Condições (campos diferentes combinam com E; valores de um campo, com OU):")));
    conditions_table = new QTableWidget(0, 2);
    conditions_table->setAccessibleName(tr("Condições do recorte"));
    conditions_table->setHorizontalHeaderLabels({tr("Campo"), tr("Condição")});
    conditions_table->horizontalHeader()->setStretchLastSection(true);
    // Field names are whole words ("Espacialidade discursiva"): shown whole.
    conditions_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    conditions_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    conditions_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    conditions_table->setMinimumHeight(130);
    layout->addWidget(conditions_table, 1);
    remove_button = new QPushButton(tr("Remover Condição"));
    connect(remove_button, &QPushButton::clicked, this, &FilterDialog::remove_condition);
    layout->addWidget(remove_button, 0, Qt::AlignRight);

    auto* form = new QFormLayout;
    field_combo = new QComboBox;
    for (const QString& field : FilterQuery::available_fields(session_))
        field_combo->addItem(EvocationFilter::heading(field), field);
    connect(field_combo, &QComboBox::currentIndexChanged, this, &FilterDialog::show_field_values);
    form->addRow(tr("Campo:"), field_combo);
    values_list = new QListWidget;
    values_list->setAccessibleName(tr("Valores do campo"));
    values_list->setMinimumHeight(140);
    form->addRow(tr("Valores:"), values_list);
    range_edit = new QLineEdit;
    //: Ranges of a number, as typed: from 18 to 29, 60 and over, up to 17.
    range_edit->setPlaceholderText(tr("18..29, 60.. ou ..17"));
    form->addRow(tr("Intervalo:"), range_edit);
    layout->addLayout(form);
    add_button = new QPushButton(tr("Adicionar Condição"));
    connect(add_button, &QPushButton::clicked, this, &FilterDialog::add_condition);
    layout->addWidget(add_button, 0, Qt::AlignRight);

    count_label = new QLabel;
    layout->addWidget(count_label);

    auto* bottom = new QHBoxLayout;
    save_button = new QPushButton(tr("Salvar Recorte Como..."));
    connect(save_button, &QPushButton::clicked, this, [this] {
        bool ok = false;
        const QString name = QInputDialog::getText(
            this, tr("Salvar Recorte"), tr("Nome do recorte:"), QLineEdit::Normal, QString(), &ok);
        if (ok && !name.trimmed().isEmpty())
            save_as(name.trimmed());
    });
    bottom->addWidget(save_button);
    layout->addLayout(bottom);
    const DialogButtons buttons =
        add_dialog_buttons(this, bottom, tr("Aplicar"), QStringLiteral("primaryBtn"));
    cancel_button = buttons.cancel;
    apply_button = buttons.main;
    connect(apply_button, &QPushButton::clicked, this, [this] {
        // Values marked but not added yet are meant too.
        if (has_pending_condition() && !add_condition())
            return;
        accept();
    });

    show_field_values();
    show_conditions();
}

void FilterDialog::show_field_values() {
    const QString field = field_combo->currentData().toString();
    const bool numeric = EvocationFilter::is_numeric(field);
    values_list->clear();
    values_list->setEnabled(!numeric);
    range_edit->setEnabled(numeric);
    if (numeric)
        return;
    try {
        for (const QString& value : FilterQuery::distinct_values(session_, field)) {
            auto* item = new QListWidgetItem(value, values_list);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
    } catch (const AppError& error) {
        MessageBox::warning(this, tr("Aviso"), error.message());
    }
}

bool FilterDialog::has_pending_condition() const {
    if (range_edit->isEnabled())
        return !range_edit->text().trimmed().isEmpty();
    for (int i = 0; i < values_list->count(); ++i)
        if (values_list->item(i)->checkState() == Qt::Checked)
            return true;
    return false;
}

bool FilterDialog::add_condition() {
    const QString field = field_combo->currentData().toString();
    FilterCondition condition;
    try {
        if (EvocationFilter::is_numeric(field)) {
            QString range = range_edit->text().trimmed();
            if (!range.contains(QStringLiteral("..")))
                range += QStringLiteral("..") + range; // one number: that value alone
            condition = EvocationFilter::parse(field + QLatin1Char('=') + range);
        } else {
            condition.field = field;
            for (int i = 0; i < values_list->count(); ++i)
                if (values_list->item(i)->checkState() == Qt::Checked)
                    condition.values << values_list->item(i)->text();
            if (condition.values.isEmpty())
                throw AppError(
                    tr("Marque ao menos um valor de %1.").arg(EvocationFilter::label(field)));
        }
    } catch (const AppError& error) {
        MessageBox::warning(this, tr("Aviso"), error.message());
        return false;
    }
    filter_.set(condition);
    show_conditions();
    // The condition is in the table now: the field row is clear for the next one.
    range_edit->clear();
    for (int i = 0; i < values_list->count(); ++i)
        values_list->item(i)->setCheckState(Qt::Unchecked);
    return true;
}

void FilterDialog::remove_condition() {
    const int row = conditions_table->currentRow();
    if (row < 0 || row >= filter_.conditions.size())
        return;
    filter_.conditions.removeAt(row);
    show_conditions();
}

void FilterDialog::save_as(const QString& name) {
    try {
        SavedFilterRepository::save_committed(session_, name, filter_.to_json());
    } catch (const AppError& error) {
        MessageBox::critical(this, tr("Erro"),
                             tr("Não foi possível salvar o recorte: %1").arg(error.message()));
        return;
    }
    if (saved_combo->findText(name) < 0)
        saved_combo->addItem(name);
    saved_combo->setCurrentText(name);
}

void FilterDialog::load_saved(const QString& name) {
    try {
        if (const auto json = SavedFilterRepository::find(session_, name))
            filter_ = EvocationFilter::from_json(*json);
    } catch (const AppError& error) {
        MessageBox::warning(this, tr("Aviso"), error.message());
        return;
    }
    show_conditions();
}

void FilterDialog::show_conditions() {
    conditions_table->setRowCount(int(filter_.conditions.size()));
    for (int i = 0; i < filter_.conditions.size(); ++i) {
        const FilterCondition& c = filter_.conditions[i];
        conditions_table->setItem(i, 0, new QTableWidgetItem(EvocationFilter::heading(c.field)));
        conditions_table->setItem(i, 1, new QTableWidgetItem(condition_text(c)));
    }
    remove_button->setEnabled(!filter_.conditions.isEmpty());
    try {
        //: How many evocations the subset keeps, of all in the project: "12 of 340 ...".
        count_label->setText(
            tr("%1 de %Ln evocações no recorte.", nullptr, int(FilterQuery::count_all(session_)))
                .arg(QLocale().toString(FilterQuery::count(session_, filter_))));
    } catch (const AppError& error) {
        count_label->setText(error.message());
    }
}
