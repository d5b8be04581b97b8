/*
 * Codes a stretch of interview text as an evocation, edits an existing evocation, or codes several
 * search hits at once, depending on which constructor builds the dialog. Both constructors take a
 * database session, then init_ui builds the form from the session's suggestion lists and load_data
 * fills the subject and, when editing, the stored values. save_evocation checks the required
 * fields and the typed subject, then write_evocation hands answers() to CodingService and keeps
 * the resulting CodingChange. Subjects created with "+ Novo" while the dialog is open are gathered
 * in quick_added_subjects_ and attached to that change.
 */
#include "ui/coding_dialog/CodingDialog.h"

#include "codebook/CodebookService.h"
#include "database/CoderRepository.h"
#include "ui/common/DialogButtons.h"

#include "common/AppError.h"
#include "database/DatabaseManager.h"
#include "database/EntrevistaRepository.h"
#include "database/NameRepository.h"
#include "database/SujeitoRepository.h"
#include "text/TextRules.h"
#include "ui/common/MessageBox.h"
#include "ui/components/AutocompleteLineEdit.h"
#include "ui/subject_dialog/SubjectEditDialog.h"

#include "coding/CodingChange.h"
#include "coding/CodingService.h"
#include "coding/SuggestionService.h"
#include "ui/styles/Styles.h"
#include <QComboBox>

#include <QAbstractItemView>
#include <QCompleter>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

// Taken from the coding service once, when static members are initialized.
const QString CodingDialog::AUTO_DESCRIPTION = CodingService::auto_description();

namespace {

// Optional fields left blank are passed on as absent rather than as empty strings.
std::optional<QString> null_if_empty(const QString& text) {
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

// Item data of the subject combo's entries, besides the id: what a typed text may name.
constexpr int code_role = Qt::UserRole + 1;
// typed_subject compares the typed text with these roles as well as with the label, so a subject's
// code or its name alone can pick its entry.
constexpr int name_role = Qt::UserRole + 2;

} // namespace

// An evocation passed in means editing it; without one, the excerpt and its positions become a new
// evocation.
CodingDialog::CodingDialog(qint64 entrevista_id_, QString trecho_literal_, qint64 posicao_inicial_,
                           qint64 posicao_final_, std::optional<Evocacao> evocacao_,
                           QWidget* parent)
    : QDialog(parent), entrevista_id(entrevista_id_), trecho_literal(std::move(trecho_literal_)),
      posicao_inicial(posicao_inicial_), posicao_final(posicao_final_),
      evocacao(std::move(evocacao_)) {
    // The session has to exist before init_ui, which reads the coder and the suggestion lists
    // through it.
    session = DatabaseManager::get_instance().get_session();
    setWindowTitle(evocacao ? tr("Editar Evocação") : tr("Nova Evocação - Codificar Trecho"));
    resize(600, 550);
    init_ui();
    load_data();
}

// QList::value gives a default Hit for an empty list, so the first hit's interview and span are
// read without indexing past the end.
CodingDialog::CodingDialog(QList<CodingService::Hit> hits_, QWidget* parent)
    : QDialog(parent), entrevista_id(hits_.value(0).entrevista_id),
      posicao_inicial(hits_.value(0).span.start), posicao_final(hits_.value(0).span.end),
      hits(std::move(hits_)) {
    session = DatabaseManager::get_instance().get_session();
    // The first hit's whole interview text is kept so the preview can be cut to any scope; it
    // stays empty when the interview is not found.
    if (const auto first = EntrevistaRepository::find(*session, entrevista_id))
        first_hit_text = first->texto_extraido;
    setWindowTitle(tr("Codificar Ocorrências Selecionadas"));
    resize(600, 600);
    init_ui();
    load_data();
    // In this mode trecho_literal is empty, so the preview gets its text here, from the first hit
    // at the current scope.
    show_batch_preview();
}

// The scope combo exists only for batch coding; the single-excerpt dialog behaves as Hit scope.
ExcerptScope CodingDialog::scope() const {
    return scope_combo ? static_cast<ExcerptScope>(scope_combo->currentData().toInt())
                       : ExcerptScope::Hit;
}

// Runs again on each change of scope: the finder widens the first hit's span to the chosen scope
// and the text of that range replaces the preview.
void CodingDialog::show_batch_preview() {
    const ExcerptFinder finder(first_hit_text, scope());
    text_preview->setPlainText(finder.text_of(finder.around({posicao_inicial, posicao_final})));
}

// Splits every stored value into element pieces and keeps each piece once, in first-seen order
// before sorting; the check is exact, so "Rio" and "rio" both stay.
QStringList CodingDialog::element_suggestions(const QStringList& stored_values) {
    QSet<QString> seen;
    QStringList pieces;
    for (const QString& value : stored_values) {
        for (const QString& element : SuggestionService::element_pieces(value)) {
            if (!seen.contains(element)) {
                seen.insert(element);
                pieces << element;
            }
        }
    }
    // Code-point order does not depend on the locale, so the list sorts the same everywhere.
    std::sort(pieces.begin(), pieces.end(), TextRules::code_point_less);
    return pieces;
}

void CodingDialog::init_ui() {
    auto* layout = new QVBoxLayout(this);

    auto* title = new QLabel(tr("Codificação Discursiva"));
    title->setObjectName(QStringLiteral("titleLabel"));
    layout->addWidget(title);
    // Who made the evocation being edited, where the project keeps coders' names.
    if (evocacao)
        if (const auto coder = CoderRepository::coder_of(*session, evocacao->id)) {
            // The label is added only when the repository returns a coder for this evocation.
            coder_label = new QLabel(tr("Codificador: %1").arg(*coder));
            layout->addWidget(coder_label);
        }

    // Three captions: none for a single excerpt, one for a single hit, and a counted one, such as
    // 5 for five hits, when several are coded.
    auto* preview_label =
        new QLabel(hits.isEmpty() ? tr("Trecho Literal Selecionado:")
                   : hits.size() == 1
                       ? tr("Trecho da ocorrência selecionada:")
                       : tr("Trecho da primeira de %1 ocorrências selecionadas:").arg(hits.size()));
    layout->addWidget(preview_label);
    text_preview = new QTextEdit;
    preview_label->setBuddy(text_preview);
    text_preview->setTabChangesFocus(true);
    text_preview->setPlainText(trecho_literal);
    text_preview->setReadOnly(true);
    text_preview->setMaximumHeight(80);
    text_preview->setStyleSheet(QStringLiteral("background-color: #2b2b36; font-style: italic;"));
    layout->addWidget(text_preview);

    // Each item stores its ExcerptScope as an int, which scope() casts back.
    if (!hits.isEmpty()) {
        auto* scope_row = new QHBoxLayout;
        auto* scope_label = new QLabel(tr("Trecho de cada evocação:"));
        scope_row->addWidget(scope_label);
        scope_combo = new QComboBox;
        scope_label->setBuddy(scope_combo);
        scope_combo->addItem(tr("Somente o texto encontrado"), int(ExcerptScope::Hit));
        scope_combo->addItem(tr("A frase em que ele está"), int(ExcerptScope::Sentence));
        scope_combo->addItem(tr("O parágrafo em que ele está"), int(ExcerptScope::Paragraph));
        connect(scope_combo, &QComboBox::currentIndexChanged, this,
                &CodingDialog::show_batch_preview);
        scope_row->addWidget(scope_combo, 1);
        layout->addLayout(scope_row);
    }

    auto* subject_label = new QLabel(tr("Sujeito Entrevistado:"));
    layout->addWidget(subject_label);
    auto* subject_row = new QHBoxLayout;
    sujeito_combo = new QComboBox;
    subject_label->setBuddy(sujeito_combo);
    sujeito_combo->setAccessibleName(tr("Sujeito Entrevistado"));
    subject_row->addWidget(sujeito_combo, 1);
    add_sujeito_btn = new QPushButton(tr("+ Novo"));
    add_sujeito_btn->setAccessibleName(tr("Novo sujeito entrevistado"));
    // A narrow padding keeps the button small beside the list; the caption sets its width,
    // which never drops below the 70 px the short Portuguese caption is laid out for.
    add_sujeito_btn->setStyleSheet(QStringLiteral("padding: 8px 4px;"));
    add_sujeito_btn->setFixedWidth(70);
    // Without this, Enter in a field could press this button and open the subject dialog instead
    // of saving.
    add_sujeito_btn->setAutoDefault(false);
    connect(add_sujeito_btn, &QPushButton::clicked, this, &CodingDialog::quick_add_subject);
    subject_row->addWidget(add_sujeito_btn);
    layout->addLayout(subject_row);

    // Each call appends a caption and its field to the end of the layout, so the fields appear in
    // the order of the calls below.
    auto add_field = [layout](const QString& label, const QString& placeholder,
                              const QStringList& items) {
        auto* caption = new QLabel(label);
        layout->addWidget(caption);
        auto* field = new AutocompleteLineEdit(items);
        caption->setBuddy(field);
        field->setPlaceholderText(placeholder);
        layout->addWidget(field);
        return field;
    };
    const SuggestionService::Lists& suggestions = SuggestionService::lists(*session);
    cat_input = add_field(tr("Categoria Discursiva *"),
                          tr("Comece a digitar a categoria... (será criada se não existir)"),
                          suggestions.categorias);
    esp_input = add_field(tr("Espacialidade Discursiva *"),
                          tr("Comece a digitar a espacialidade... (será criada se não "
                             "existir)"),
                          suggestions.espacialidades);
    // A new name that folds to an existing code's (case and accents the Unicode way, which
    // the database's lookup does not fold) is named under its field; one click takes it.
    auto add_hint = [this, layout](AutocompleteLineEdit* field, const QStringList& names) {
        auto* hint = new QPushButton;
        hint->setFlat(true);
        hint->setAutoDefault(false);
        hint->setCursor(Qt::PointingHandCursor);
        hint->setStyleSheet(QStringLiteral("text-align: left; text-decoration: underline;"));
        //: The accessible name of the button that takes the existing code's name.
        hint->setAccessibleName(tr("Usar o código existente"));
        hint->hide();
        // Placed right under its field by the field's index, so it has to run after that field is
        // added and before later fields shift nothing above it.
        layout->insertWidget(layout->indexOf(field) + 1, hint);
        // The names are captured when the form is built, so the hint only knows codes that existed
        // when the dialog opened.
        connect(field, &QLineEdit::textChanged, hint, [hint, field, names] {
            const auto existing = CodebookService::folded_match(names, field->text());
            hint->setVisible(existing.has_value());
            if (!existing)
                return;
            // The matched name is kept on the button so the click handler uses the latest match
            // rather than the text shown.
            hint->setProperty("code", *existing);
            //: Under a code field: the name typed differs from an existing code's only in
            //: capitals or accents.
            hint->setText(tr("Já existe «%1»: usar este nome").arg(*existing));
        });
        connect(hint, &QPushButton::clicked, field, [hint, field] {
            field->setText(hint->property("code").toString());
            field->setFocus();
        });
        return hint;
    };
    cat_hint = add_hint(cat_input, suggestions.categorias);
    esp_hint = add_hint(esp_input, suggestions.espacialidades);
    elements_input = add_field(
        tr("Elementos"), tr("Elementos presentes na relação espacial (Ex: praça, avenida, rio)..."),
        suggestions.elementos);
    suj_rel_input =
        add_field(tr("Sujeito da Relação"),
                  tr("Quem é o outro na relação evocada? (Ex: policial, vizinho, comerciante)..."),
                  suggestions.sujeitos_relacao);
    periodo_input = add_field(
        tr("Período"), tr("Período temporal associado (Ex: manhã, noite, anos 90, infância)..."),
        suggestions.periodos);

    auto* notes_label = new QLabel(tr("Observações Analíticas"));
    layout->addWidget(notes_label);
    notes_input = new QTextEdit;
    notes_label->setBuddy(notes_input);
    notes_input->setAcceptRichText(false);
    notes_input->setPlaceholderText(
        tr("Notas teóricas, reflexões, conexões com conceitos geográficos..."));
    notes_input->setMaximumHeight(80);
    notes_input->setTabChangesFocus(true);
    layout->addWidget(notes_input);

    layout->addSpacing(15);
    // The plural caption appears only when more than one hit is coded.
    const DialogButtons buttons = add_dialog_buttons(
        this, layout, hits.size() > 1 ? tr("Salvar Evocações") : tr("Salvar Evocação"),
        QStringLiteral("successBtn"));
    cancel_btn = buttons.cancel;
    save_btn = buttons.main;
    connect(save_btn, &QPushButton::clicked, this, &CodingDialog::save_evocation);
}

void CodingDialog::load_data() {
    refresh_subjects();
    if (!evocacao) {
        // New evocations of an interview linked to its subject are that subject's unless
        // another is chosen; hits of several interviews start with none.
        const bool one_interview = std::all_of(hits.begin(), hits.end(), [this](const auto& hit) {
            return hit.entrevista_id == entrevista_id;
        });
        if (one_interview)
            if (const auto subject = EntrevistaRepository::subject_of(*session, entrevista_id))
                select_subject(*subject);
        return;
    }
    // If the stored subject is no longer listed, select_subject fails and the combo stays on the
    // "no subject" entry.
    if (evocacao->sujeito_id)
        select_subject(*evocacao->sujeito_id);
    // A category or spatiality that cannot be found leaves its field empty, which the save then
    // rejects as required.
    const auto categoria = CategoriaRepository::find(*session, evocacao->categoria_id);
    const auto espacialidade = EspacialidadeRepository::find(*session, evocacao->espacialidade_id);
    cat_input->setText(categoria ? categoria->nome : QString());
    esp_input->setText(espacialidade ? espacialidade->nome : QString());
    elements_input->setText(evocacao->elementos.value_or(QString()));
    suj_rel_input->setText(evocacao->sujeito_relacao.value_or(QString()));
    periodo_input->setText(evocacao->periodo.value_or(QString()));
    notes_input->setPlainText(evocacao->observacoes_analiticas.value_or(QString()));
}

// Index 0 is the "no subject" entry with an invalid QVariant, which typed_subject turns into no
// id; each subject shows as its code, plus its name in parentheses when it has one.
void CodingDialog::refresh_subjects() {
    sujeito_combo->clear();
    sujeito_combo->addItem(tr("Sem Sujeito Vinculado"), QVariant());
    for (const Sujeito& s : SujeitoRepository::all_by_code(*session)) {
        QString label = s.codigo_pseudonimo;
        if (s.nome_opcional && !s.nome_opcional->isEmpty())
            label += QStringLiteral(" (%1)").arg(*s.nome_opcional);
        sujeito_combo->addItem(label, s.id);
        sujeito_combo->setItemData(sujeito_combo->count() - 1, s.codigo_pseudonimo, code_role);
        sujeito_combo->setItemData(sujeito_combo->count() - 1, s.nome_opcional.value_or(QString()),
                                   name_role);
    }
    // Editable so a subject can be typed; NoInsert keeps typed text from ever becoming an item,
    // and the completer offers entries whose label contains the text.
    sujeito_combo->setEditable(true);
    sujeito_combo->lineEdit()->setAccessibleName(tr("Sujeito Entrevistado"));
    sujeito_combo->setInsertPolicy(QComboBox::NoInsert);
    sujeito_combo->completer()->setFilterMode(Qt::MatchContains);
    sujeito_combo->completer()->setCompletionMode(QCompleter::PopupCompletion);
    Styles::theme_popup(sujeito_combo->completer()->popup(), this);
    pass_clicks_past_popup(sujeito_combo->completer());
    // Starts on "no subject"; callers select a subject afterwards when they have one.
    sujeito_combo->setCurrentIndex(0);
}

// Returns false and keeps the current entry when the id is not in the list.
bool CodingDialog::select_subject(qint64 id) {
    const int index = sujeito_combo->findData(id);
    if (index < 0)
        return false;
    sujeito_combo->setCurrentIndex(index);
    return true;
}

// An accepted dialog rebuilds the list so the new subject is there to select, and records the
// subject so the coding change can carry it.
void CodingDialog::quick_add_subject() {
    SubjectEditDialog dialog(std::nullopt, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    try {
        refresh_subjects();
        // The new subject, wherever its code sorts.
        select_subject(dialog.saved_id);
        if (const auto recorded = SujeitoRepository::find(*session, dialog.saved_id))
            quick_added_subjects_ << *recorded;
    } catch (const AppError& error) {
        MessageBox::critical(this, tr("Erro"), error.message());
    }
}

// Checks run in order (category, spatiality, subject); the first failure warns and keeps the
// dialog open with its input.
void CodingDialog::save_evocation() {
    const QString categoria = cat_input->get_value();
    const QString espacialidade = esp_input->get_value();
    if (categoria.isEmpty()) {
        MessageBox::warning(this, tr("Aviso"), tr("O campo Categoria Discursiva é obrigatório."));
        return;
    }
    if (espacialidade.isEmpty()) {
        MessageBox::warning(this, tr("Aviso"),
                            tr("O campo Espacialidade Discursiva é obrigatório."));
        return;
    }
    const SubjectChoice subject = typed_subject();
    if (!subject.problem.isEmpty()) {
        MessageBox::warning(this, tr("Aviso"), subject.problem);
        return;
    }
    // Stored before writing because answers() reads it.
    chosen_subject_ = subject.id;
    try {
        write_evocation();
    } catch (const AppError& error) {
        MessageBox::critical(this, tr("Erro"),
                             tr("Não foi possível salvar a evocação: %1").arg(error.message()));
        return;
    }
    accept();
}

// An empty field means no subject and no problem; otherwise an exact label match of the current
// item wins, then one whole match, then one label containing the text. Example: "s01" against "S01
// (name)" and "S010": only the first matches whole through its code, so it is chosen though both
// labels contain the text.
CodingDialog::SubjectChoice CodingDialog::typed_subject() const {
    auto entry = [this](int index) -> SubjectChoice {
        const QVariant id = sujeito_combo->itemData(index);
        return {id.isValid() ? std::optional<qint64>(id.toLongLong()) : std::nullopt, {}};
    };
    const QString typed = TextRules::trimmed(sujeito_combo->currentText());
    if (typed.isEmpty())
        return {};
    const int current = sujeito_combo->currentIndex();
    // The untrimmed text is compared, so a choice from the list is taken as it stands.
    if (current >= 0 && sujeito_combo->itemText(current) == sujeito_combo->currentText())
        return entry(current);
    auto same = [&typed](const QString& text) {
        return !text.isEmpty() && text.compare(typed, Qt::CaseInsensitive) == 0;
    };
    QList<int> whole, containing;
    for (int i = 0; i < sujeito_combo->count(); ++i) {
        const QString label = sujeito_combo->itemText(i);
        if (same(label) || same(sujeito_combo->itemData(i, code_role).toString()) ||
            same(sujeito_combo->itemData(i, name_role).toString()))
            whole << i;
        // As the field's own list offers entries: the label contains the text, any case.
        if (label.contains(typed, Qt::CaseInsensitive))
            containing << i;
    }
    if (whole.size() == 1)
        return entry(whole.first());
    if (whole.isEmpty() && containing.size() == 1)
        return entry(containing.first());
    // Nothing matches at all, so the message lists the ways out.
    if (whole.isEmpty() && containing.isEmpty())
        return {std::nullopt, tr("Nenhum sujeito cadastrado corresponde a \"%1\". Escolha um da "
                                 "lista, cadastre-o com \"+ Novo\" ou deixe o campo vazio.")
                                  .arg(typed)};
    // Reached with several whole matches, or none and several containing ones.
    return {std::nullopt,
            tr("\"%1\" corresponde a mais de um sujeito. Escolha um da lista.").arg(typed)};
}

// Category and spatiality are passed as the fields give them; the optional ones become absent when
// empty, and the notes are trimmed first.
CodingService::Answers CodingDialog::answers() const {
    CodingService::Answers a;
    a.sujeito_id = chosen_subject_;
    a.categoria = cat_input->get_value();
    a.espacialidade = esp_input->get_value();
    a.elementos = null_if_empty(elements_input->get_value());
    a.sujeito_relacao = null_if_empty(suj_rel_input->get_value());
    a.periodo = null_if_empty(periodo_input->get_value());
    a.observacoes_analiticas = null_if_empty(TextRules::trimmed(notes_input->toPlainText()));
    return a;
}

// Batch coding keeps a change only when code_hits returns one, and then attaches the quick-added
// subjects to it.
void CodingDialog::write_evocation() {
    if (!hits.isEmpty()) {
        batch_result_ = CodingService::code_hits(*session, hits, scope(), answers());
        if (batch_result_.change) {
            batch_result_.change->created_sujeitos = quick_added_subjects_;
            change_ = batch_result_.change;
        }
        return;
    }
    CodingChange change =
        evocacao ? CodingService::recode(*session, evocacao->id, answers())
                 : CodingService::code_excerpt(*session, entrevista_id, trecho_literal,
                                               posicao_inicial, posicao_final, answers());
    // Both recode and code_excerpt give a change whose after state holds the saved evocation.
    saved_evocation_id_ = change.after->id;
    change.created_sujeitos = quick_added_subjects_;
    // An edit that leaves the evocation as it was records no change.
    if (change.before != change.after)
        change_ = change;
}

void CodingDialog::showEvent(QShowEvent* event) {
    // Read when the dialog is shown, so the button widens past the constructor's 70 px when its
    // caption needs more room.
    add_sujeito_btn->setFixedWidth(std::max(70, add_sujeito_btn->sizeHint().width()));
    QDialog::showEvent(event);
}
