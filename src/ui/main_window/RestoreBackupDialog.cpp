#include "ui/main_window/RestoreBackupDialog.h"

#include "ui/common/DialogButtons.h"

#include <QDateTime>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QString size_text(qint64 bytes) {
    return QLocale().formattedDataSize(bytes);
}

// The language's short date and its time to the second, without the time zone: copies taken
// minutes apart stay told apart ("07/03/2026 09:05:03", "3/7/26 9:05:03 AM").
QString taken_text(const QDateTime& taken) {
    const QLocale locale;
    QString time_format = locale.timeFormat(QLocale::LongFormat);
    time_format.remove(QLatin1Char('t'));
    return locale.toString(taken, locale.dateFormat(QLocale::ShortFormat) + QLatin1Char(' ') +
                                      time_format.trimmed());
}

} // namespace

RestoreBackupDialog::RestoreBackupDialog(QList<BackupService::Snapshot> snapshots, QWidget* parent)
    : QDialog(parent), snapshots_(std::move(snapshots)) {
    setWindowTitle(tr("Restaurar Backup"));
    resize(620, 420);
    auto* layout = new QVBoxLayout(this);
    auto* caption = new QLabel(
        snapshots_.isEmpty()
            //: 'backups' is the name of the project's folder, the same in every language.
            ? tr("Ainda não há cópias de segurança na pasta 'backups' deste projeto.")
            : tr("Cópias de segurança do projeto (a mais recente primeiro):"));
    caption->setWordWrap(true);
    layout->addWidget(caption);

    table = new QTableWidget(static_cast<int>(snapshots_.size()), 4);
    table->setAccessibleName(tr("Cópias de segurança"));
    caption->setBuddy(table);
    table->setHorizontalHeaderLabels(
        {tr("Data e Hora"), tr("Tamanho"), tr("Entrevistas"), tr("Evocações")});
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int row = 0; row < snapshots_.size(); ++row) {
        const BackupService::Snapshot& s = snapshots_[row];
        const QStringList cells = {taken_text(s.taken), size_text(s.bytes),
                                   //: A backup file that is no project database.
                                   s.readable ? QString::number(s.interviews) : tr("Ilegível"),
                                   s.readable ? QString::number(s.evocations)
                                              : QStringLiteral("—")};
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
        add_dialog_buttons(this, layout, tr("Restaurar"), QStringLiteral("primaryBtn"));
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

QString RestoreBackupDialog::shown_time(const QDateTime& taken) {
    return taken_text(taken);
}
