#include "ui/main_window/RestoreBackupDialog.h"

#include "ui/common/DialogButtons.h"

#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QString size_text(qint64 bytes) {
    return QLocale(QLocale::Portuguese, QLocale::Brazil).formattedDataSize(bytes);
}

} // namespace

RestoreBackupDialog::RestoreBackupDialog(QList<BackupService::Snapshot> snapshots, QWidget* parent)
    : QDialog(parent), snapshots_(std::move(snapshots)) {
    setWindowTitle(QStringLiteral("Restaurar Backup"));
    resize(620, 420);
    auto* layout = new QVBoxLayout(this);
    auto* caption = new QLabel(
        snapshots_.isEmpty()
            ? QStringLiteral("Ainda não há cópias de segurança na pasta 'backups' deste projeto.")
            : QStringLiteral("Cópias de segurança do projeto (a mais recente primeiro):"));
    caption->setWordWrap(true);
    layout->addWidget(caption);

    table = new QTableWidget(static_cast<int>(snapshots_.size()), 4);
    table->setAccessibleName(QStringLiteral("Cópias de segurança"));
    caption->setBuddy(table);
    table->setHorizontalHeaderLabels({QStringLiteral("Data e Hora"), QStringLiteral("Tamanho"),
                                      QStringLiteral("Entrevistas"), QStringLiteral("Evocações")});
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int row = 0; row < snapshots_.size(); ++row) {
        const BackupService::Snapshot& s = snapshots_[row];
        const QStringList cells = {
            s.taken.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")), size_text(s.bytes),
            s.readable ? QString::number(s.interviews) : QStringLiteral("Ilegível"),
            s.readable ? QString::number(s.evocations) : QStringLiteral("—")};
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            if (column > 0)
                item->setTextAlignment(Qt::AlignCenter);
            // A copy that is no project database can be seen but not chosen.
            if (!s.readable)
                item->setFlags(Qt::NoItemFlags);
            table->setItem(row, column, item);
        }
    }
    layout->addWidget(table);

    const DialogButtons buttons =
        add_dialog_buttons(this, layout, QStringLiteral("Restaurar"), QStringLiteral("primaryBtn"));
    cancel_btn = buttons.cancel;
    restore_btn = buttons.main;
    connect(restore_btn, &QPushButton::clicked, this, &QDialog::accept);
    connect(table, &QTableWidget::itemSelectionChanged, this, &RestoreBackupDialog::update_button);
    connect(table, &QTableWidget::cellDoubleClicked, this, [this] {
        if (selected())
            accept();
    });
    for (int row = 0; row < snapshots_.size(); ++row) {
        if (snapshots_[row].readable) {
            table->selectRow(row);
            break;
        }
    }
    update_button();
}

std::optional<BackupService::Snapshot> RestoreBackupDialog::selected() const {
    const QList<QTableWidgetItem*> items = table->selectedItems();
    if (items.isEmpty())
        return std::nullopt;
    const BackupService::Snapshot& s = snapshots_.at(items.first()->row());
    if (!s.readable)
        return std::nullopt;
    return s;
}

void RestoreBackupDialog::update_button() {
    restore_btn->setEnabled(selected().has_value());
}
