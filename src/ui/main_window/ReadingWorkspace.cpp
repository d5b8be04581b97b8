// The reading-and-coding tab: showing an interview, coding excerpts and managing its evocations.
#include "ui/main_window/MainWindow.h"

#include "coding/CodingChange.h"
#include "coding/CodingService.h"
#include "common/AppError.h"
#include "database/CoderRepository.h"
#include "database/DatabaseManager.h"
#include "database/EntrevistaRepository.h"
#include "database/EvocacaoRepository.h"
#include "text/TextRules.h"
#include "ui/coding_dialog/CodingDialog.h"
#include "ui/common/MessageBox.h"
#include "ui/main_window/FindBar.h"
#include "ui/main_window/ReaderMarks.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <future>

namespace {

// Shows a selected interview in the reader, lists its evocations ordered by start position and
// then key, and opens the coding dialog to create, edit or delete them. Selecting an interview
// builds the reader's document on a worker thread while the evocation list is filled from the
// database on this thread. A newly saved evocation is inserted into the list by binary search,
// while edits and deletions refill the whole list. Each accepted dialog and each deletion is
// passed to record_change before the list changes, and highlight_text marks the evocation's span
// through reader_marks. start_role is the item data role that carries an evocation's start
// position, next to its key under Qt::UserRole.
constexpr int start_role = Qt::UserRole + 1;

// An evocation in the list. Its key (Qt::UserRole) and start are members given out as the
// item's data: stored as data, they cost as much as the rest of the item, twenty thousand times
// for a long transcript.
class EvocationItem : public QListWidgetItem {
public:
    EvocationItem(const QString& label, qint64 id, qint64 start)
        : QListWidgetItem(label), id(id), start(start) {}

    // Only these two roles are answered from the members; every other role, such as the label and
    // the tool tip, comes from the base item, and a setData on these two roles is stored by the
    // base but never returned.
    QVariant data(int role) const override {
        if (role == Qt::UserRole)
            return id;
        if (role == start_role)
            return start;
        return QListWidgetItem::data(role);
    }

private:
    const qint64 id, start;
};

// Missing category or spatiality names become translated placeholders, and the excerpt is cut to
// 45 code points, not UTF-16 units, before the dots are added; the new item carries the row's key
// and start position.
QListWidgetItem* evocation_item(const EvocacaoRepository::ListItem& row) {
    const QString categoria =
        row.categoria_nome.isEmpty() ? MainWindow::tr("Sem Categoria") : row.categoria_nome;
    const QString espacialidade = row.espacialidade_nome.isEmpty()
                                      ? MainWindow::tr("Sem Espacialidade")
                                      : row.espacialidade_nome;
    // [categoria | espacialidade]
    // "first 45 characters..."
    const QString excerpt = TextRules::left_code_points(row.trecho_inicio, 45);
    QString label;
    // The extra twelve leave room for the eleven literal characters placed around the three parts,
    // so the appends below do not grow the string again.
    label.reserve(categoria.size() + espacialidade.size() + excerpt.size() + 12);
    label.append(u'[').append(categoria).append(u" | ").append(espacialidade);
    label.append(u"]\n\"").append(excerpt).append(u"...\"");
    return new EvocationItem(label, row.id, row.posicao_inicial);
}

// List order: start position, equal starts by key.
bool comes_before(const QListWidgetItem* item, qint64 start, qint64 id) {
    // A strict order: an item at start 10 with key 7 comes before (10, 9) and before (12, 1), but
    // not before (10, 7) or (5, 20).
    const qint64 item_start = item->data(start_role).toLongLong();
    return item_start < start ||
           (item_start == start && item->data(Qt::UserRole).toLongLong() < id);
}

} // namespace

// Texts set from a fixed source are translated again; an interview's own title has no source and
// stays as it is.
void MainWindow::retranslate_reading_panes() {
    //: The heading of the list of interviews.
    interview_heading->setText(tr("Entrevistas"));
    interview_list->setAccessibleName(tr("Entrevistas"));
    import_btn->setText(tr("+ Importar Entrevista"));
    text_reader->setAccessibleName(tr("Texto da entrevista"));
    text_reader->setPlaceholderText(tr("O texto da entrevista selecionada aparecerá aqui. "
                                       "Selecione um trecho com o mouse para codificar."));
    //: The button that opens the coding dialog for the selected excerpt.
    analyze_btn->setText(tr("Analisar trecho"));
    evocation_heading->setText(tr("Evocações na Entrevista"));
    evocation_list->setAccessibleName(tr("Evocações na Entrevista"));
    // reader_title_source is kept only while the title is a fixed message; on_interview_selected
    // clears it when it shows an interview's title.
    if (reader_title_source)
        show_reader_title(reader_title_source);
    if (!selected_interview)
        return;
    // "Sem Categoria" and the coders' tool tips, in the new language.
    try {
        refresh_evocations_list();
    } catch (const AppError&) {
        // The list keeps its items; the next refresh shows the error.
    }
}

// The untranslated source pointer is kept so retranslate_reading_panes can call tr on it again, so
// it must outlive the window, as QT_TR_NOOP literals do.
void MainWindow::show_reader_title(const char* source) {
    reader_title_source = source;
    interview_title_label->setText(tr(source));
}

void MainWindow::on_interview_selected(QListWidgetItem* current, QListWidgetItem* /*previous*/) {
    // No current item puts the reading panes back in their empty state.
    if (!current) {
        selected_interview.reset();
        text_reader->clear();
        reader_marks->clear();
        find_bar->set_text({});
        show_reader_title(QT_TR_NOOP("Selecione uma entrevista"));
        evocation_list->clear();
        return;
    }
    try {
        auto session = DatabaseManager::get_instance().get_session();
        const auto entrevista =
            EntrevistaRepository::find(*session, current->data(Qt::UserRole).toLongLong());
        // An interview that is not found leaves the reader, the list and the selection as they
        // were.
        if (!entrevista)
            return;
        // This must come before show_in_reader, because refresh_evocations_list runs there and
        // reads this interview's id; set later, the list would be the previous interview's.
        selected_interview = entrevista;
        reader_title_source = nullptr;
        interview_title_label->setText(entrevista->titulo);
        // An AppError from the list refresh is rethrown only after the new text is shown, and is
        // reported below.
        show_in_reader(entrevista->texto_extraido, [this] { refresh_evocations_list(); });
    } catch (const AppError& error) {
        MessageBox::critical(this, tr("Erro"), error.message());
    }
}

// The new document copies the current one's font, text option and margin so the reader looks the
// same. meanwhile runs on this thread while the worker builds, and any exception it throws is held
// until the new document is installed, so the new text is shown even when meanwhile fails.
void MainWindow::show_in_reader(const QString& text, const std::function<void()>& meanwhile) {
    // Building the document of a long transcript takes as long as everything else together:
    // it is built on a worker thread while the evocation list is read and filled here.
    QTextDocument* current = text_reader->document();
    const QFont font = current->defaultFont();
    const QTextOption option = current->defaultTextOption();
    const qreal margin = current->documentMargin();
    // moveToThread has to be called from the thread that owns the document, so the worker moves it
    // back to the GUI thread itself before returning it.
    QThread* gui = thread();
    // Everything is captured by value, so the worker touches no widget.
    auto building = std::async(std::launch::async, [text, font, option, margin, gui] {
        auto* document = new QTextDocument;
        document->setUndoRedoEnabled(false);
        document->setDefaultFont(font);
        document->setDefaultTextOption(option);
        document->setDocumentMargin(margin);
        document->setPlainText(text);
        document->moveToThread(gui);
        return document;
    });
    std::exception_ptr failure;
    try {
        meanwhile();
    } catch (...) {
        failure = std::current_exception();
    }
    // get waits for the worker; an exception thrown while building would come out here.
    QTextDocument* document = building.get();
    // The reader does not delete a document it did not make: the one it replaces goes here,
    // once the new one is shown (freeing a long transcript takes a while).
    // (The reader's own first document it deletes itself, inside setDocument.)
    QTextDocument* replaced = text_reader->document();
    // Only a document parented to the reader by this method counts as ours.
    const bool ours = replaced->parent() == text_reader;
    // Parenting it to the reader ties its lifetime to the window, so the last document shown is
    // freed with it.
    document->setParent(text_reader);
    text_reader->setDocument(document);
    // deleteLater frees the old document on a later turn of the event loop, after the new text is
    // already shown.
    if (ours)
        replaced->deleteLater();
    // Marks and the find bar hold offsets into the old text, so they start over with the new one.
    reader_marks->clear();
    find_bar->set_text(text);
    if (failure)
        std::rethrow_exception(failure);
}

// Database errors propagate as AppError, and callers catch them. The binary search in
// show_saved_evocation assumes this list comes in the start-then-key order that comes_before
// defines.
void MainWindow::refresh_evocations_list() {
    evocation_list->clear();
    if (!selected_interview)
        return;
    auto session = DatabaseManager::get_instance().get_session();
    session->commit();
    const auto rows = EvocacaoRepository::list_items(*session, selected_interview->id);
    std::printf("[DEBUG] Evocações para entrevista %lld: %lld\n",
                static_cast<long long>(selected_interview->id),
                static_cast<long long>(rows.size()));
    std::fflush(stdout);
    // Filled while hidden from the view's updates: one layout pass, not one per item.
    evocation_list->setUpdatesEnabled(false);
    for (const auto& row : rows)
        evocation_list->addItem(evocation_item(row));
    // Who coded each evocation, where the project keeps coders' names.
    if (CoderRepository::has_tables(*session)) {
        const QString own = CoderRepository::project_coder(*session).value_or(QString());
        const QHash<qint64, QString> coders =
            CoderRepository::evocation_coders_in(*session, selected_interview->id);
        for (int i = 0; i < evocation_list->count(); ++i) {
            QListWidgetItem* item = evocation_list->item(i);
            const QString coder = coders.value(item->data(Qt::UserRole).toLongLong(), own);
            if (!coder.isEmpty())
                item->setToolTip(tr("Codificador: %1").arg(coder));
        }
    }
    evocation_list->setUpdatesEnabled(true);
}

// If the saved row cannot be read back, the whole list is refilled. Otherwise a lower-bound search
// finds the first item that does not come before it. For example, with items (5,1), (10,3),
// (10,9), (20,2) and a new (10,8), the search stops at index 2, between keys 3 and 9.
void MainWindow::show_saved_evocation(qint64 evocacao_id, qint64 start, qint64 end) {
    auto session = DatabaseManager::get_instance().get_session();
    const auto row = EvocacaoRepository::list_item(*session, evocacao_id);
    if (!row) {
        refresh_evocations_list();
    } else {
        // One new item, put where the list order wants it.
        int low = 0, high = evocation_list->count();
        while (low < high) {
            const int middle = (low + high) / 2;
            if (comes_before(evocation_list->item(middle), row->posicao_inicial, row->id))
                low = middle + 1;
            else
                high = middle;
        }
        QListWidgetItem* item = evocation_item(*row);
        // The tool tip is set only when coder_of finds a name for this evocation.
        if (const auto coder = CoderRepository::coder_of(*session, row->id))
            item->setToolTip(tr("Codificador: %1").arg(*coder));
        evocation_list->insertItem(low, item);
    }
    // The span is highlighted whichever way the list was updated.
    highlight_text(start, end);
}

// The checks run in order: an open project, a selected interview, then a non-empty excerpt. The
// selection's start and end in the reader's document become the span passed to the dialog.
void MainWindow::analyze_selected_text() {
    if (project_root.isEmpty()) {
        MessageBox::warning(this, tr("Aviso"),
                            tr("Por favor, crie um novo projeto ou abra um projeto existente "
                               "antes de analisar trechos."));
        return;
    }
    if (!selected_interview) {
        MessageBox::warning(this, tr("Aviso"), tr("Por favor, selecione uma entrevista primeiro."));
        return;
    }
    const QTextCursor cursor = text_reader->textCursor();
    const QString excerpt = TextRules::excerpt_of(cursor.selectedText());
    if (excerpt.isEmpty()) {
        MessageBox::warning(this, tr("Aviso"),
                            tr("Selecione um trecho de texto da entrevista para analisar."));
        return;
    }
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    try {
        // std::nullopt asks the dialog for a new evocation; edit_evocation passes the existing one
        // instead.
        CodingDialog dialog(selected_interview->id, excerpt, start, end, std::nullopt, this);
        if (dialog.exec() != QDialog::Accepted)
            return;
        record_change(dialog.change());
        show_saved_evocation(dialog.saved_evocation_id(), start, end);
    } catch (const AppError& error) {
        MessageBox::critical(this, tr("Erro"), error.message());
    }
}

void MainWindow::highlight_text(qint64 start, qint64 end) {
    // The evocation mark follows the span that select reports, not the one requested, so the
    // selection and the mark agree.
    const TextSearch::Match shown = reader_marks->select(start, end);
    reader_marks->set_evocation(shown.start, shown.end);
}

// The span is read from the database because the item carries only the key and the start position.
void MainWindow::on_evocation_clicked(QListWidgetItem* item) {
    if (!item)
        return;
    try {
        auto session = DatabaseManager::get_instance().get_session();
        const auto evocacao =
            EvocacaoRepository::find(*session, item->data(Qt::UserRole).toLongLong());
        if (evocacao)
            highlight_text(evocacao->posicao_inicial, evocacao->posicao_final);
    } catch (const AppError& error) {
        MessageBox::critical(this, tr("Erro"), error.message());
    }
}

void MainWindow::show_evocation_context_menu(const QPoint& position) {
    QListWidgetItem* item = evocation_list->itemAt(position);
    if (!item)
        return;
    // The key is read before the menu runs its own event loop, and the item pointer is not used
    // after that loop.
    const qint64 id = item->data(Qt::UserRole).toLongLong();
    QMenu menu; // no owner: it keeps the platform's own look
    QAction* edit = menu.addAction(tr("Editar Evocação..."));
    QAction* remove = menu.addAction(tr("Excluir Evocação"));
    QAction* chosen = menu.exec(evocation_list->viewport()->mapToGlobal(position));
    if (chosen == edit)
        edit_evocation(id);
    else if (chosen == remove)
        delete_evocation(id);
}

// After an accepted edit the whole list is refilled rather than inserted into, since the edited
// item is already in it.
void MainWindow::edit_evocation(qint64 evocacao_id) {
    try {
        auto session = DatabaseManager::get_instance().get_session();
        const auto evocacao = EvocacaoRepository::find(*session, evocacao_id);
        if (!evocacao)
            return;
        CodingDialog dialog(evocacao->entrevista_id, evocacao->trecho_literal,
                            evocacao->posicao_inicial, evocacao->posicao_final, evocacao, this);
        if (dialog.exec() != QDialog::Accepted)
            return;
        record_change(dialog.change());
        refresh_evocations_list();
        highlight_text(evocacao->posicao_inicial, evocacao->posicao_final);
    } catch (const AppError& error) {
        MessageBox::critical(this, tr("Erro"), error.message());
    }
}

void MainWindow::delete_evocation(qint64 evocacao_id) {
    const auto answer = MessageBox::question(this, tr("Confirmar Exclusão"),
                                             tr("Tem certeza que deseja excluir esta evocação?"));
    if (answer != QMessageBox::Yes)
        return;
    CodingChange deletion;
    // An empty deletion.before means nothing was deleted, so nothing is recorded and the list is
    // left alone.
    try {
        deletion = CodingService::delete_evocation(*DatabaseManager::get_instance().get_session(),
                                                   evocacao_id);
    } catch (const AppError& error) {
        MessageBox::critical(this, tr("Erro"),
                             tr("Não foi possível excluir a evocação: %1").arg(error.message()));
        return;
    }
    if (!deletion.before)
        return;
    // The change is recorded before the refresh, so it stays recorded even if the refresh then
    // fails; the evocation mark is cleared either way.
    record_change(deletion);
    try {
        refresh_evocations_list();
    } catch (const AppError& error) {
        MessageBox::critical(this, tr("Erro"), error.message());
    }
    reader_marks->clear_evocation();
}
