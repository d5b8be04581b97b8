#include "ui/codebook_dialog/CodebookPage.h"

#include "codebook/CodebookService.h"
#include "common/AppError.h"
#include "database/DatabaseManager.h"
#include "ui/codebook_dialog/CodebookSteps.h"
#include "ui/common/MessageBox.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int id_role = Qt::UserRole;
constexpr int position_role = Qt::UserRole + 1;

DbSession& session() {
    return *DatabaseManager::get_instance().get_session();
}

std::optional<QString> text_of(const QPlainTextEdit* edit) {
    const QString text = edit->toPlainText();
    return text.trimmed().isEmpty() ? std::nullopt : std::optional<QString>(text);
}

} // namespace

CodebookPage::CodebookPage(CodeDomain domain, std::function<void(StepCommand*)> record,
                           QWidget* parent)
    : QWidget(parent), domain_(domain), record_(std::move(record)) {
    build();
    load();
}

QString CodebookPage::domain_word(int count) const {
    return domain_ == CodeDomain::Categoria ? tr("%n categorias", nullptr, count)
                                            : tr("%n espacialidades", nullptr, count);
}

void CodebookPage::build() {
    auto* layout = new QHBoxLayout(this);
    auto* splitter = new QSplitter(Qt::Horizontal);
    layout->addWidget(splitter);

    auto* left = new QWidget;
    auto* left_layout = new QVBoxLayout(left);
    left_layout->setContentsMargins(0, 0, 0, 0);
    table = new QTableWidget(0, 2);
    table->setHorizontalHeaderLabels({tr("Nome"), tr("Evocações")});
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setAccessibleName(domain_ == CodeDomain::Categoria ? tr("Categorias Discursivas")
                                                              : tr("Espacialidades Discursivas"));
    connect(table, &QTableWidget::currentCellChanged, this, [this] {
        if (loading_)
            return;
        save_pending();
        show_current();
    });
    left_layout->addWidget(table, 3);
    auto* actions = new QHBoxLayout;
    merge_btn = new QPushButton(tr("Mesclar Selecionados..."));
    merge_btn->setToolTip(tr("Mescla os códigos selecionados no código atual"));
    connect(merge_btn, &QPushButton::clicked, this, &CodebookPage::merge_selected);
    delete_btn = new QPushButton(tr("Excluir"));
    connect(delete_btn, &QPushButton::clicked, this, &CodebookPage::delete_current);
    actions->addWidget(merge_btn);
    actions->addWidget(delete_btn);
    actions->addStretch();
    left_layout->addLayout(actions);
    auto* duplicates_label =
        new QLabel(tr("Possíveis duplicatas (clique duplo seleciona o grupo):"));
    duplicates_label->setWordWrap(true);
    left_layout->addWidget(duplicates_label);
    duplicates = new QTreeWidget;
    duplicates->setHeaderHidden(true);
    duplicates->setAccessibleName(tr("Possíveis duplicatas"));
    duplicates_label->setBuddy(duplicates);
    connect(duplicates, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        QTreeWidgetItem* group = item->parent() ? item->parent() : item;
        QList<qint64> ids;
        for (int i = 0; i < group->childCount(); ++i)
            ids << group->child(i)->data(0, id_role).toLongLong();
        select_codes(ids);
    });
    left_layout->addWidget(duplicates, 1);
    splitter->addWidget(left);

    auto* right = new QWidget;
    auto* form = new QFormLayout(right);
    auto* name_row = new QHBoxLayout;
    name_edit = new QLineEdit;
    // Long labels beside the fields must not squeeze the name out of sight.
    name_edit->setMinimumWidth(name_edit->fontMetrics().averageCharWidth() * 16);
    rename_btn = new QPushButton(tr("Renomear"));
    connect(rename_btn, &QPushButton::clicked, this, &CodebookPage::rename_current);
    connect(name_edit, &QLineEdit::returnPressed, this, &CodebookPage::rename_current);
    name_row->addWidget(name_edit);
    name_row->addWidget(rename_btn);
    auto* name_label = new QLabel(tr("Nome:"));
    name_label->setBuddy(name_edit);
    form->addRow(name_label, name_row);
    description_edit = new QPlainTextEdit;
    description_edit->setTabChangesFocus(true);
    form->addRow(tr("Definição:"), description_edit);
    rule_edit = new QPlainTextEdit;
    rule_edit->setTabChangesFocus(true);
    rule_edit->setPlaceholderText(tr("Quando codificar com este código, e quando não"));
    form->addRow(tr("Regra de codificação:"), rule_edit);
    notes_edit = new QPlainTextEdit;
    notes_edit->setTabChangesFocus(true);
    form->addRow(tr("Observações:"), notes_edit);
    evocation_list = new QListWidget;
    evocation_list->setWordWrap(true);
    evocation_list->setToolTip(
        tr("Marque os exemplos âncora; clique duplo abre a entrevista no trecho"));
    form->addRow(tr("Evocações:"), evocation_list);
    connect(evocation_list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        const QPoint span = item->data(position_role).toPoint();
        emit open_evocation(item->data(id_role).toLongLong(), span.x(), span.y());
    });
    connect(evocation_list, &QListWidget::itemChanged, this, [this] {
        if (!loading_)
            dirty_ = true;
    });
    for (QPlainTextEdit* edit : {description_edit, rule_edit, notes_edit})
        connect(edit, &QPlainTextEdit::textChanged, this, [this] {
            if (!loading_)
                dirty_ = true;
        });
    save_btn = new QPushButton(tr("Salvar"));
    save_btn->setObjectName(QStringLiteral("primaryBtn"));
    connect(save_btn, &QPushButton::clicked, this, &CodebookPage::save_guide);
    auto* save_row = new QHBoxLayout;
    save_row->addStretch();
    save_row->addWidget(save_btn);
    form->addRow(save_row);
    splitter->addWidget(right);
    splitter->setSizes({320, 480});
}

void CodebookPage::load(qint64 keep_id) {
    const qint64 wanted = keep_id ? keep_id : shown_id_;
    try {
        entries_ = CodebookService::entries(session(), domain_);
    } catch (const AppError& error) {
        MessageBox::critical(this, tr("Erro"), error.message());
        entries_.clear();
    }
    loading_ = true;
    table->setRowCount(0);
    const QLocale locale;
    int current = entries_.isEmpty() ? -1 : 0;
    for (const CodebookEntry& entry : entries_) {
        const int row = table->rowCount();
        table->insertRow(row);
        auto* name = new QTableWidgetItem(entry.nome);
        name->setData(id_role, entry.id);
        table->setItem(row, 0, name);
        auto* count = new QTableWidgetItem(locale.toString(entry.evocacoes));
        count->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table->setItem(row, 1, count);
        if (entry.id == wanted)
            current = row;
    }
    loading_ = false;
    if (current >= 0)
        table->setCurrentCell(current, 0);
    show_current();
    show_duplicates();
}

void CodebookPage::show_duplicates() {
    duplicates->clear();
    QList<QList<CodebookEntry>> groups;
    try {
        groups = CodebookService::duplicates(session(), domain_);
    } catch (const AppError&) { // the list itself was read: no second box
    }
    const QLocale locale;
    for (const QList<CodebookEntry>& group : groups) {
        QStringList names;
        for (const CodebookEntry& e : group)
            names << e.nome;
        auto* item = new QTreeWidgetItem(duplicates, {names.join(QStringLiteral(" · "))});
        for (const CodebookEntry& e : group) {
            auto* child = new QTreeWidgetItem(
                item, {tr("%1 (%Ln evocações)", nullptr, e.evocacoes).arg(e.nome)});
            child->setData(0, id_role, e.id);
        }
    }
    duplicates->expandAll();
}

qint64 CodebookPage::current_id() const {
    const int row = table->currentRow();
    const QTableWidgetItem* item = row >= 0 ? table->item(row, 0) : nullptr;
    return item ? item->data(id_role).toLongLong() : 0;
}

void CodebookPage::show_current() {
    loading_ = true;
    const qint64 id = current_id();
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [id](const CodebookEntry& e) { return e.id == id; });
    const bool any = found != entries_.end();
    shown_id_ = any ? id : 0;
    for (QWidget* w :
         std::initializer_list<QWidget*>{name_edit, rename_btn, description_edit, rule_edit,
                                         notes_edit, evocation_list, save_btn, delete_btn})
        w->setEnabled(any);
    name_edit->setText(any ? found->nome : QString());
    description_edit->setPlainText(any ? found->descricao.value_or(QString()) : QString());
    rule_edit->setPlainText(any ? found->regra.value_or(QString()) : QString());
    notes_edit->setPlainText(any ? found->observacoes.value_or(QString()) : QString());
    evocation_list->clear();
    if (any) {
        try {
            for (const AnchorExample& e : CodebookService::evocations(session(), domain_, id)) {
                //: An evocation in the codebook: its excerpt, then its interview.
                auto* item = new QListWidgetItem(tr("“%1” — %2").arg(e.trecho, e.entrevista));
                item->setData(id_role, e.entrevista_id);
                item->setData(position_role, QPoint(e.posicao_inicial, e.posicao_final));
                item->setData(position_role + 1, e.evocacao_id);
                item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                item->setCheckState(found->exemplos.contains(e.evocacao_id) ? Qt::Checked
                                                                            : Qt::Unchecked);
                evocation_list->addItem(item);
            }
        } catch (const AppError& error) {
            MessageBox::critical(this, tr("Erro"), error.message());
        }
    }
    dirty_ = false;
    loading_ = false;
}

bool CodebookPage::save_pending() {
    if (!dirty_ || !shown_id_)
        return true;
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [this](const CodebookEntry& e) { return e.id == shown_id_; });
    if (found == entries_.end())
        return true;
    CodebookEntry entry = *found;
    entry.descricao = text_of(description_edit);
    entry.regra = text_of(rule_edit);
    entry.observacoes = text_of(notes_edit);
    // Anchors keep their order: those still ticked first, then the new ones in list order.
    QList<qint64> ticked;
    for (int i = 0; i < evocation_list->count(); ++i)
        if (evocation_list->item(i)->checkState() == Qt::Checked)
            ticked << evocation_list->item(i)->data(position_role + 1).toLongLong();
    QList<qint64> anchors;
    for (const qint64 id : entry.exemplos)
        if (ticked.contains(id))
            anchors << id;
    for (const qint64 id : ticked)
        if (!anchors.contains(id))
            anchors << id;
    entry.exemplos = anchors;
    try {
        CodebookService::save_guide(session(), domain_, entry);
    } catch (const AppError& error) {
        MessageBox::critical(this, tr("Erro"),
                             tr("Não foi possível salvar o código: %1").arg(error.message()));
        return false;
    }
    *found = entry;
    dirty_ = false;
    return true;
}

void CodebookPage::save_guide() {
    if (save_pending())
        load(shown_id_);
}

void CodebookPage::rename_current() {
    const qint64 id = current_id();
    const QString name = name_edit->text().trimmed();
    if (!id || !save_pending())
        return;
    try {
        const auto renamed = CodebookService::rename(session(), domain_, id, name);
        if (renamed.taken_by) {
            const auto answer =
                MessageBox::question(this, tr("Nome em uso"),
                                     tr("Já existe um código chamado «%1». Mesclar «%2» nele?")
                                         .arg(name, renamed.old_name));
            if (answer == QMessageBox::Yes)
                merge_into(*renamed.taken_by, {id});
            return;
        }
        if (renamed.old_name != name)
            record_(new CodeRenameStep(domain_, id, renamed.old_name, name));
    } catch (const AppError& error) {
        MessageBox::critical(this, tr("Erro"),
                             tr("Não foi possível renomear o código: %1").arg(error.message()));
        return;
    }
    load(id);
    emit codes_changed();
}

void CodebookPage::select_codes(const QList<qint64>& ids) {
    if (ids.isEmpty())
        return;
    // The code kept by a merge is the one most used.
    qint64 first = ids.first();
    int most = -1;
    for (const CodebookEntry& e : entries_)
        if (ids.contains(e.id) && e.evocacoes > most) {
            most = e.evocacoes;
            first = e.id;
        }
    table->clearSelection();
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, 0)->data(id_role).toLongLong() == first)
            table->setCurrentCell(row, 0,
                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    for (int row = 0; row < table->rowCount(); ++row) {
        const qint64 id = table->item(row, 0)->data(id_role).toLongLong();
        if (id != first && ids.contains(id))
            table->selectionModel()->select(table->model()->index(row, 0),
                                            QItemSelectionModel::Select |
                                                QItemSelectionModel::Rows);
    }
}

void CodebookPage::merge_selected() {
    const qint64 into = current_id();
    QList<qint64> from;
    for (const QModelIndex& index : table->selectionModel()->selectedRows())
        if (const qint64 id = table->item(index.row(), 0)->data(id_role).toLongLong(); id != into)
            from << id;
    if (!into || from.isEmpty()) {
        MessageBox::information(this, tr("Mesclar"),
                                tr("Selecione dois ou mais códigos; o atual recebe os outros."));
        return;
    }
    const QString kept = table->item(table->currentRow(), 0)->text();
    const auto answer = MessageBox::question(
        this, tr("Mesclar"),
        //: %1 is "2 categorias" or "2 espacialidades"; %2 the code that receives them.
        tr("Mesclar %1 em «%2»? Todas as evocações passam para «%2», e os outros códigos "
           "são excluídos (Desfazer traz tudo de volta).")
            .arg(domain_word(static_cast<int>(from.size())), kept));
    if (answer == QMessageBox::Yes)
        merge_into(into, from);
}

void CodebookPage::merge_into(qint64 into, const QList<qint64>& from) {
    if (!save_pending())
        return;
    try {
        const CodeMerge merge = CodebookService::merge(session(), domain_, into, from);
        record_(new CodeMergeStep(merge));
        load(into);
        emit codes_changed();
        MessageBox::information(this, tr("Mesclar"), CodebookService::merge_summary(merge));
    } catch (const AppError& error) {
        MessageBox::critical(this, tr("Erro"),
                             tr("Não foi possível mesclar: %1").arg(error.message()));
        load(into);
    }
}

void CodebookPage::delete_current() {
    const qint64 id = current_id();
    if (!id)
        return;
    const QString name = table->item(table->currentRow(), 0)->text();
    if (MessageBox::question(this, tr("Excluir"),
                             tr("Excluir «%1» do livro de códigos?").arg(name)) != QMessageBox::Yes)
        return;
    try {
        CodebookService::remove(session(), domain_, id);
    } catch (const AppError& error) {
        MessageBox::warning(this, tr("Excluir"), error.message());
        return;
    }
    dirty_ = false;
    shown_id_ = 0;
    load();
    emit codes_changed();
}
