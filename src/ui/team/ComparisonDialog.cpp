/*
 * Shows the result of comparing two coders' codings. It has a header naming the coders and the
 * paired interviews, a pairing-threshold control, an interview chooser, and four tabs: summary,
 * per-code figures, confusion matrix and disagreements. It also has buttons to export a
 * disagreements CSV or a report. The dialog computes nothing: a caller hands it a
 * CodingComparison::Result through set_result, and the recompute button only emits
 * recompute_requested for the caller to answer with a new result. set_result stores the result and
 * refills the chooser. show_result writes the header, the method text and the disagreements;
 * show_figures and fill_confusion draw the figures of the chosen interview. retranslate_ui sets
 * every text and, once a result is stored, redraws it in the new language.
 */
#include "ui/team/ComparisonDialog.h"

#include "common/AppError.h"
#include "common/ProjectFolder.h"
#include "common/ShownLocale.h"
#include "team/ComparisonReport.h"
#include "ui/common/FileDialog.h"
#include "ui/common/MessageBox.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

using Figures = CodingComparison::DomainFigures;

// Builds the read-only, row-selecting table used for the summary, per-code and disagreements tabs,
// with no row numbers and a last column that fills the width.
QTableWidget* new_table(int columns) {
    auto* table = new QTableWidget(0, columns);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->setVisible(false);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

// Appends one row at the bottom; each cell also carries its text as a tooltip.
void add_row(QTableWidget* table, const QStringList& cells) {
    const int row = table->rowCount();
    table->insertRow(row);
    for (int c = 0; c < cells.size(); ++c) {
        auto* item = new QTableWidgetItem(cells[c]);
        item->setToolTip(cells[c]); // the whole text, where the column cuts it
        table->setItem(row, c, item);
    }
}

// The disagreements side by side within the window's width: the other columns as wide as their
// contents up to a few words each, the two excerpts sharing the rest; what a column cannot show
// ends in "…" (the whole text is in the tooltip).
enum DisagreementColumn { Interview, Position, Kind, ExcerptA, CodesA, ExcerptB, CodesB };

// Position fits its contents, the two excerpt columns share the leftover width, and four columns
// fit their contents plus 12 px up to a cap. For example, with an 'x' of 7 px, Kind's cap is
// max(22 × 7 = 154, header hint): contents of 200 px give min(212, 154) = 154, and contents of 80
// px give 92.
void fit_disagreement_columns(QTableWidget* table) {
    QHeaderView* header = table->horizontalHeader();
    // Last-section stretch is turned off, or CodesB would also absorb width meant for the
    // excerpts.
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setSectionResizeMode(Position, QHeaderView::ResizeToContents);
    const int x = table->fontMetrics().horizontalAdvance(QLatin1Char('x'));
    for (const auto& [column, letters] :
         {std::pair{Interview, 14}, {Kind, 22}, {CodesA, 20}, {CodesB, 20}}) {
        table->resizeColumnToContents(column);
        // The cap never cuts the column's header.
        const int cap = std::max(letters * x, header->sectionSizeHint(column));
        table->setColumnWidth(column, std::min(table->columnWidth(column) + 12, cap));
    }
    for (const int c : {ExcerptA, ExcerptB})
        header->setSectionResizeMode(c, QHeaderView::Stretch);
}

// Qt names the tab bar's scroll buttons once, when it makes them; they are named again in the
// language chosen since (Qt's own words, from Qt's translation).
void rename_scroll_buttons(QTabBar* bar) {
    // The context and source texts are the ones translate must look up in Qt's own translation.
    static const char* const context = "QTabBar";
    static const char* const names[][2] = {{"ScrollLeftButton", "Scroll Left"},
                                           {"ScrollRightButton", "Scroll Right"}};
    // A scroll button that does not exist yet is skipped; findChild returns null for it.
    for (const auto& [object, name] : names)
        if (auto* button =
                bar->findChild<QToolButton*>(QLatin1String(object), Qt::FindDirectChildrenOnly))
            button->setAccessibleName(QCoreApplication::translate(context, name));
}

// The figure as formatted by ComparisonReport::shown, followed by its verbal reading in
// parentheses.
QString with_reading(const std::optional<double>& alpha) {
    return QStringLiteral("%1 (%2)").arg(ComparisonReport::shown(alpha),
                                         CodingComparison::reading(alpha));
}

// Gives "categoria / espacialidade" for a coder's excerpt, or an empty cell when that coder has no
// excerpt there.
QString codes_of(const std::optional<CodingComparison::Excerpt>& e) {
    return e ? QStringLiteral("%1 / %2").arg(e->categoria, e->espacialidade) : QString();
}

} // namespace

ComparisonDialog::ComparisonDialog(const QString& exports_folder, QWidget* parent)
    : QDialog(parent), exports_folder_(exports_folder) {
    resize(980, 640);
    auto* layout = new QVBoxLayout(this);
    header_label = new QLabel;
    header_label->setWordWrap(true);
    layout->addWidget(header_label);

    auto* threshold_row = new QHBoxLayout;
    threshold_caption = new QLabel;
    threshold_row->addWidget(threshold_caption);
    threshold_spin = new QDoubleSpinBox;
    // The threshold runs from 0.05 to 1.00 in steps of 0.05, with two decimals.
    threshold_spin->setRange(0.05, 1.0);
    threshold_spin->setSingleStep(0.05);
    threshold_spin->setDecimals(2);
    threshold_spin->setValue(CodingComparison::default_threshold);
    threshold_spin->setMinimumWidth(90);
    threshold_row->addWidget(threshold_spin);
    recompute_btn = new QPushButton;
    threshold_row->addWidget(recompute_btn);
    threshold_row->addStretch();
    layout->addLayout(threshold_row);
    connect(recompute_btn, &QPushButton::clicked, this,
            [this] { emit recompute_requested(threshold_spin->value()); });

    auto* interview_row = new QHBoxLayout;
    interview_caption = new QLabel;
    interview_row->addWidget(interview_caption);
    interview_combo = new QComboBox;
    interview_combo->setMinimumWidth(280);
    // Index 0 is always the "all interviews" entry, and shown_figures relies on this by
    // subtracting 1 from the current index.
    interview_combo->addItem(QString()); // all paired interviews; named in retranslate_ui()
    interview_row->addWidget(interview_combo);
    interview_row->addStretch();
    layout->addLayout(interview_row);
    // Picking another interview redraws the summary, per-code and confusion tables; set_result
    // silences this while it refills the list.
    connect(interview_combo, &QComboBox::currentIndexChanged, this, [this] { show_figures(); });

    tabs = new QTabWidget;
    auto* summary_page = new QWidget;
    auto* summary_layout = new QVBoxLayout(summary_page);
    summary_table = new_table(3);
    summary_layout->addWidget(summary_table, 3);
    method_text = new QTextEdit;
    method_text->setReadOnly(true);
    summary_layout->addWidget(method_text, 2);
    tabs->addTab(summary_page, QString());

    per_code_table = new_table(4);
    tabs->addTab(per_code_table, QString());

    auto* confusion_page = new QWidget;
    auto* confusion_layout = new QVBoxLayout(confusion_page);
    confusion_domain = new QComboBox;
    // Index 0 is the category domain and index 1 the spatiality domain, matching the domain
    // argument of shown_figures; retranslate_ui names them.
    confusion_domain->addItems({QString(), QString()}); // the two domains
    confusion_layout->addWidget(confusion_domain);
    confusion_table = new QTableWidget;
    confusion_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    confusion_layout->addWidget(confusion_table);
    connect(confusion_domain, &QComboBox::currentIndexChanged, this, [this] { fill_confusion(); });
    tabs->addTab(confusion_page, QString());

    disagreements_table = new_table(7);
    disagreements_table->setWordWrap(false);
    disagreements_table->setTextElideMode(Qt::ElideRight);
    connect(disagreements_table, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        // The table's rows follow result_.disagreements one to one, because show_result adds one
        // row per entry; the bounds check guards against a row the result does not have.
        if (row < 0 || row >= result_.disagreements.size())
            return;
        const auto& d = result_.disagreements[row];
        // A's excerpt is used when there is one, otherwise B's; the interview passed is always
        // entrevista_a.
        const auto& span = d.a ? d.a : d.b;
        emit open_span(d.entrevista_a, span->start, span->end);
    });
    tabs->addTab(disagreements_table, QString());
    layout->addWidget(tabs);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    export_csv_btn = new QPushButton;
    export_report_btn = new QPushButton;
    close_btn = new QPushButton;
    buttons->addWidget(export_csv_btn);
    buttons->addWidget(export_report_btn);
    buttons->addWidget(close_btn);
    layout->addLayout(buttons);
    connect(export_csv_btn, &QPushButton::clicked, this, &ComparisonDialog::export_disagreements);
    connect(export_report_btn, &QPushButton::clicked, this, &ComparisonDialog::export_report);
    connect(close_btn, &QPushButton::clicked, this, &QDialog::close);
    // The widgets above were created without texts; this call names all of them.
    retranslate_ui();
}

void ComparisonDialog::changeEvent(QEvent* event) {
    // On a language change every text is set again before the base class handles the event.
    if (event->type() == QEvent::LanguageChange)
        retranslate_ui();
    QDialog::changeEvent(event);
}

// Every text of the window, set here and again whenever the language changes; the figures shown
// are written again in the new language.
void ComparisonDialog::retranslate_ui() {
    setWindowTitle(tr("Comparar Codificações"));
    //: Excerpts of the two coders are paired when their Jaccard overlap reaches this value.
    threshold_caption->setText(tr("Sobreposição mínima para parear trechos (Jaccard):"));
    recompute_btn->setText(tr("Recalcular"));
    //: Followed by a choice: all paired interviews together, or one of them.
    interview_caption->setText(tr("Figuras de:"));
    // This runs after set_result as well, so the first entry is renamed in the new language.
    interview_combo->setItemText(0, tr("Todas as entrevistas pareadas"));
    //: The summary table's columns: the agreement measure, then its value in each domain.
    summary_table->setHorizontalHeaderLabels(
        {tr("Medida"), tr("Categoria discursiva"), tr("Espacialidade discursiva")});
    //: How each figure was computed.
    method_text->setAccessibleName(tr("Método"));
    //: The figures of each code: its domain, its name, its (k)uα and its coverage.
    per_code_table->setHorizontalHeaderLabels(
        {tr("Domínio"), tr("Código"), QStringLiteral("(k)uα"), tr("Cobertura")});
    confusion_domain->setItemText(0, tr("Categoria discursiva"));
    confusion_domain->setItemText(1, tr("Espacialidade discursiva"));
    //: The disagreements' columns: the interview, where the disagreement starts, its kind, and
    //: each coder's excerpt and codes.
    disagreements_table->setHorizontalHeaderLabels({tr("Entrevista"), tr("Posição"), tr("Tipo"),
                                                    tr("Trecho de A"), tr("Códigos de A"),
                                                    tr("Trecho de B"), tr("Códigos de B")});
    tabs->setTabText(0, tr("Resumo"));
    tabs->setTabText(1, tr("Por código"));
    tabs->setTabText(2, tr("Matriz de confusão"));
    tabs->setTabText(3, tr("Divergências"));
    // Qt's scroll buttons keep the names from when they were made, so they are renamed on every
    // pass.
    rename_scroll_buttons(tabs->tabBar());
    export_csv_btn->setText(tr("Exportar Divergências (CSV)..."));
    export_report_btn->setText(tr("Exportar Relatório..."));
    close_btn->setText(tr("Fechar"));
    // The numbers in the language's conventions, the threshold's too.
    threshold_spin->setLocale(shown_locale());
    // Before the first set_result there is nothing to redraw, and result_ is still empty.
    if (has_result_)
        show_result();
}

void ComparisonDialog::set_result(const CodingComparison::Result& result) {
    result_ = result;
    has_result_ = true;
    // The spin box is set to the threshold that produced this result.
    threshold_spin->setValue(result.threshold);
    {
        // While blocked, the combo cannot fire show_figures for each clear and add; after
        // refilling, it sits on entry 0 ("all"), and show_result draws once.
        const QSignalBlocker quiet(interview_combo);
        interview_combo->clear();
        interview_combo->addItem(tr("Todas as entrevistas pareadas"));
        for (const auto& interview : result.interviews)
            interview_combo->addItem(interview.title);
    }
    show_result();
}

void ComparisonDialog::show_result() {
    const CodingComparison::Result& result = result_;
    auto label = [&](int side) {
        const QString letter = side == 0 ? QStringLiteral("A") : QStringLiteral("B");
        const QString name = result.coders.value(side);
        // Gives "A", or "A (name)" when the result carries that coder's name; value() returns
        // empty for a missing side.
        return name.isEmpty() ? letter : QStringLiteral("%1 (%2)").arg(letter, name);
    };
    //: %1 and %2 are the two coders ("A (name)", "B (name)"), %3 the number of interviews
    //: found in both projects with the same text.
    QString header = tr("Comparando %1 com %2: %3 entrevista(s) pareada(s) pelo texto.")
                         .arg(label(0), label(1))
                         .arg(result.interviews.size());
    //: %1 is the titles of the interviews only project A has.
    if (!result.unpaired_a.isEmpty())
        header += tr(" Sem par, só em A: %1.").arg(result.unpaired_a.join(QStringLiteral(", ")));
    if (!result.unpaired_b.isEmpty())
        header += tr(" Sem par, só em B: %1.").arg(result.unpaired_b.join(QStringLiteral(", ")));
    header_label->setText(header);

    method_text->setPlainText(ComparisonReport::method_text(result.threshold));
    show_figures();

    // The table is rebuilt in result order, which the double-click handler relies on.
    disagreements_table->setRowCount(0);
    for (const auto& d : result.disagreements)
        add_row(disagreements_table,
                {d.interview, QString::number(d.position), CodingComparison::shown_kind(d.kind),
                 d.a ? d.a->trecho : QString(), codes_of(d.a), d.b ? d.b->trecho : QString(),
                 codes_of(d.b)});
    // Widths are fitted after filling, because they are measured from the contents.
    fit_disagreement_columns(disagreements_table);
}

const CodingComparison::DomainFigures& ComparisonDialog::shown_figures(int domain) const {
    // Index 0 gives -1 and selects the totals; index 2 gives interviews[1]. Any index outside the
    // list also falls back to the totals.
    const int chosen = interview_combo->currentIndex() - 1;
    if (chosen >= 0 && chosen < result_.interviews.size()) {
        const auto& interview = result_.interviews[chosen];
        return domain == 0 ? interview.categoria : interview.espacialidade;
    }
    return domain == 0 ? result_.categoria : result_.espacialidade;
}

void ComparisonDialog::show_figures() {
    summary_table->setRowCount(0);
    const Figures& c = shown_figures(0);
    const Figures& e = shown_figures(1);
    // Measures flagged alpha get their reading appended; the others show only the figure.
    for (const auto& m : ComparisonReport::measures(c, e))
        add_row(
            summary_table,
            {m.label, m.alpha ? with_reading(m.categoria) : ComparisonReport::shown(m.categoria),
             m.alpha ? with_reading(m.espacialidade) : ComparisonReport::shown(m.espacialidade)});
    // The last row gives pairs, only-A and only-B counts per domain, for example "12 / 3 / 1".
    add_row(summary_table,
            {tr("Pares / só A / só B"),
             QStringLiteral("%1 / %2 / %3").arg(c.pairs).arg(c.only_a).arg(c.only_b),
             QStringLiteral("%1 / %2 / %3").arg(e.pairs).arg(e.only_a).arg(e.only_b)});
    summary_table->resizeColumnsToContents();

    per_code_table->setRowCount(0);
    // Category codes are listed first, then spatiality codes, each in the order of its per_code
    // container.
    for (int d = 0; d < 2; ++d)
        for (const auto& [name, code] : (d == 0 ? c : e).per_code)
            add_row(per_code_table,
                    {d == 0 ? tr("Categoria") : tr("Espacialidade"), name,
                     with_reading(code.k_u_alpha), ComparisonReport::shown(code.coverage)});
    per_code_table->resizeColumnsToContents();
    fill_confusion();
}

void ComparisonDialog::fill_confusion() {
    // The domain combo's index, 0 or 1, selects which figures to use.
    const Figures& f = shown_figures(confusion_domain->currentIndex());
    QStringList rows, columns;
    // Rows follow the container's own order. Columns collect every code that appears in any row,
    // without duplicates, and are then sorted.
    for (const auto& [a, cells] : f.confusion) {
        rows << a;
        for (const auto& [b, count] : cells)
            if (!columns.contains(b))
                columns << b;
    }
    columns.sort();
    // clear removes the old items and headers before the table is resized to the new domain.
    confusion_table->clear();
    confusion_table->setRowCount(int(rows.size()));
    confusion_table->setColumnCount(int(columns.size()));
    confusion_table->setVerticalHeaderLabels(rows);
    confusion_table->setHorizontalHeaderLabels(columns);
    for (int r = 0; r < rows.size(); ++r)
        for (int col = 0; col < columns.size(); ++col) {
            const auto& cells = f.confusion.at(rows[r]);
            const auto it = cells.find(columns[col]);
            // A pair that was never counted shows 0. For example, a row with cells {Y: 2} and
            // columns Y, Z shows 2 and 0.
            auto* item = new QTableWidgetItem(QString::number(it == cells.end() ? 0 : it->second));
            item->setTextAlignment(Qt::AlignCenter);
            confusion_table->setItem(r, col, item);
        }
}

// Shared by both exports: asks for a path, prepares the exports folder when needed, then runs the
// given writer on result_.
void ComparisonDialog::export_with(const QString& caption, const QString& suggested,
                                   const QString& filter, const QString& done,
                                   void (*write)(const CodingComparison::Result&, const QString&)) {
    const QString path = FileDialog::get_save_file_name(
        this, caption,
        exports_folder_.isEmpty() ? suggested : QDir(exports_folder_).filePath(suggested), filter);
    // An empty path means the user cancelled, and nothing is written.
    if (path.isEmpty())
        return;
    try {
        // The project's exportacoes/ comes back when it was removed; the project folder does not.
        if (!exports_folder_.isEmpty() &&
            QFileInfo(path).absolutePath() == QFileInfo(exports_folder_).absoluteFilePath()) {
            ProjectFolder::ensure_present(QFileInfo(exports_folder_).absolutePath());
            QDir().mkpath(exports_folder_);
        }
        // A writer failure raised as AppError shows an error, and no success message follows.
        write(result_, path);
    } catch (const AppError& error) {
        MessageBox::critical(this, tr("Erro na Exportação"),
                             tr("Erro ao exportar arquivo: %1").arg(error.message()));
        return;
    }
    // The done text gets the saved path in place of %1.
    MessageBox::information(this, tr("Sucesso"), done.arg(path));
}

void ComparisonDialog::export_disagreements() {
    export_with(tr("Exportar Divergências"), QStringLiteral("divergencias.csv"), tr("CSV (*.csv)"),
                tr("Divergências exportadas para:\n%1"), ComparisonReport::write_disagreements_csv);
}

void ComparisonDialog::export_report() {
    //: The file types the report can be saved as.
    export_with(tr("Exportar Relatório"), QStringLiteral("comparacao.odt"),
                tr("Documento ODF (*.odt);;Página HTML (*.html)"),
                tr("Relatório exportado para:\n%1"), ComparisonReport::write_report);
}
