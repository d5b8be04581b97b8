/*
 * Edits one interviewed subject in a tabbed form and saves it through SubjectService. The
 * constructor builds every field in init_ui and, when given an existing row, fills them in
 * load_subject_data. Save runs save_data, which checks the code, hands fill_row to
 * SubjectService::save as the callback that writes the row, and closes the dialog only after a
 * successful save. List fields show translated labels but carry the stored Portuguese text as item
 * data, and the NOT_INFORMED entry, empty text fields and zero ages are all saved as no value.
 */
#include "ui/subject_dialog/SubjectEditDialog.h"
#include "ui/common/DialogButtons.h"

#include "common/AppError.h"
#include "database/DatabaseManager.h"
#include "subjects/SubjectService.h"
#include "text/TextRules.h"
#include "ui/common/MessageBox.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The options are stored as they are written here, in Portuguese, whatever the language: the
// lists show them translated.
QString option(const char* stored) {
    // QT_TRANSLATE_NOOP only marks the literal for extraction under the "SubjectEditDialog"
    // context and returns it unchanged. list_field later translates it with tr() in that same
    // context, so the context named in the macro and the dialog's class must stay in step.
    return QString::fromUtf8(stored);
}

} // namespace

// Must equal, character for character, the first entry of each option list below. option_or_null
// compares item data against it, and select_combo_text falls back to it. If the two diverged,
// choosing that entry would save its text instead of no value.
const QString SubjectEditDialog::NOT_INFORMED = QStringLiteral("Não informado");

// The order here is the order shown in the combo box. Changing an entry's text does not rewrite
// rows already saved with the old text; select_combo_text then shows those rows' value as an extra
// item.
const QStringList SubjectEditDialog::ESCOLARIDADE_OPTIONS = {
    option(QT_TRANSLATE_NOOP("SubjectEditDialog", "Não informado")),
    option(QT_TRANSLATE_NOOP("SubjectEditDialog", "Sem instrução")),
    option(QT_TRANSLATE_NOOP("SubjectEditDialog", "Ensino Fundamental Incompleto")),
    option(QT_TRANSLATE_NOOP("SubjectEditDialog", "Ensino Fundamental Completo")),
    option(QT_TRANSLATE_NOOP("SubjectEditDialog", "Ensino Médio Incompleto")),
    option(QT_TRANSLATE_NOOP("SubjectEditDialog", "Ensino Médio Completo")),
    option(QT_TRANSLATE_NOOP("SubjectEditDialog", "Ensino Superior Incompleto")),
    option(QT_TRANSLATE_NOOP("SubjectEditDialog", "Ensino Superior Completo")),
    option(QT_TRANSLATE_NOOP("SubjectEditDialog", "Pós-graduação"))};

const QStringList SubjectEditDialog::RACA_OPTIONS = {
    option(QT_TRANSLATE_NOOP("SubjectEditDialog", "Não informado")),
    option(QT_TRANSLATE_NOOP("SubjectEditDialog", "Branca")),
    option(QT_TRANSLATE_NOOP("SubjectEditDialog", "Preta")),
    option(QT_TRANSLATE_NOOP("SubjectEditDialog", "Parda")),
    option(QT_TRANSLATE_NOOP("SubjectEditDialog", "Amarela")),
    option(QT_TRANSLATE_NOOP("SubjectEditDialog", "Indígena"))};

const QStringList SubjectEditDialog::RENDA_OPTIONS = {
    option(QT_TRANSLATE_NOOP("SubjectEditDialog", "Não informado")),
    option(QT_TRANSLATE_NOOP("SubjectEditDialog", "Sem rendimento")),
    option(QT_TRANSLATE_NOOP("SubjectEditDialog", "Até 1 salário mínimo")),
    option(QT_TRANSLATE_NOOP("SubjectEditDialog", "Mais de 1 a 2 salários mínimos")),
    option(QT_TRANSLATE_NOOP("SubjectEditDialog", "Mais de 2 a 5 salários mínimos")),
    option(QT_TRANSLATE_NOOP("SubjectEditDialog", "Mais de 5 a 10 salários mínimos")),
    option(QT_TRANSLATE_NOOP("SubjectEditDialog", "Mais de 10 a 20 salários mínimos")),
    option(QT_TRANSLATE_NOOP("SubjectEditDialog", "Mais de 20 salários mínimos"))};

const QStringList SubjectEditDialog::ESTADO_CIVIL_OPTIONS = {
    option(QT_TRANSLATE_NOOP("SubjectEditDialog", "Não informado")),
    option(QT_TRANSLATE_NOOP("SubjectEditDialog", "Solteiro(a)")),
    option(QT_TRANSLATE_NOOP("SubjectEditDialog", "Casado(a)")),
    option(QT_TRANSLATE_NOOP("SubjectEditDialog", "Divorciado(a)")),
    option(QT_TRANSLATE_NOOP("SubjectEditDialog", "Separado(a)")),
    option(QT_TRANSLATE_NOOP("SubjectEditDialog", "Viúvo(a)")),
    option(QT_TRANSLATE_NOOP("SubjectEditDialog", "União estável"))};

namespace {

// Created without a parent; the form row that receives the field reparents it to the tab page. An
// empty placeholder shows no hint.
QLineEdit* text_field(const QString& placeholder = {}) {
    auto* edit = new QLineEdit;
    edit->setPlaceholderText(placeholder);
    return edit;
}

// The range is set before the value because a new QSpinBox allows only 0 to 99, so setting 2026
// first would leave the year at 99.
QSpinBox* number_field(int minimum, int maximum, int start) {
    auto* spin = new QSpinBox;
    spin->setRange(minimum, maximum);
    spin->setValue(start);
    return spin;
}

// Each option shown in the chosen language, with the stored text as its data.
QComboBox* list_field(const QStringList& options) {
    auto* combo = new QComboBox;
    // tr() looks the stored text up as a source string in the SubjectEditDialog context and
    // returns it unchanged when no translation exists. The untranslated text goes in as the item's
    // data (Qt::UserRole), which option_or_null and select_combo_text read.
    for (const QString& option : options)
        combo->addItem(SubjectEditDialog::tr(option.toUtf8().constData()), option);
    return combo;
}

// Text that TextRules::trimmed leaves empty becomes no value rather than an empty string;
// otherwise the trimmed text is kept.
std::optional<QString> text_or_null(const QLineEdit* edit) {
    const QString text = TextRules::trimmed(edit->text());
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

// Reads the item data, not the shown label, so the result is the stored Portuguese text whatever
// the interface language.
std::optional<QString> option_or_null(const QComboBox* combo) {
    const QString text = TextRules::trimmed(combo->currentData().toString());
    return text == SubjectEditDialog::NOT_INFORMED ? std::nullopt : std::optional<QString>(text);
}

// A stored number outside the field's range shows at the nearest end of the range.
void set_spin(QSpinBox* spin, qint64 value) {
    // The value is clamped in 64 bits before the cast, so the int conversion cannot overflow. A
    // stored year of 1850 shows as 1900 and an age of 200 as 150, and a later save writes the
    // clamped value.
    spin->setValue(static_cast<int>(std::clamp<qint64>(value, spin->minimum(), spin->maximum())));
}

std::optional<qint64> positive_or_null(const QSpinBox* spin) {
    // Zero, the lowest value of the age fields, stands for unknown and maps to no value, so an age
    // of 0 cannot be stored. load_subject_data maps no value back to 0.
    return spin->value() > 0 ? std::optional<qint64>(spin->value()) : std::nullopt;
}

} // namespace

// The row is taken by value and moved in; an empty optional means a new subject and makes
// save_data insert rather than update.
SubjectEditDialog::SubjectEditDialog(std::optional<Sujeito> row, QWidget* parent)
    : QDialog(parent), sujeito(std::move(row)) {
    setWindowTitle(tr("Cadastrar/Editar Sujeito Entrevistado"));
    resize(600, 500);
    // init_ui has to run before load_subject_data, which writes into the widgets it creates. For a
    // new subject the fields keep their starting values, such as 2026 for the year.
    init_ui();
    if (sujeito)
        load_subject_data();
}

void SubjectEditDialog::init_ui() {
    auto* layout = new QVBoxLayout(this);
    title_label = new QLabel(tr("Ficha do Sujeito Entrevistado"));
    title_label->setObjectName(QStringLiteral("titleLabel"));
    layout->addWidget(title_label);

    tabs = new QTabWidget;
    layout->addWidget(tabs);

    auto* profile = new QWidget;
    auto* profile_form = new QFormLayout(profile);
    cod_input = text_field(tr("Ex: SUJ_001 ou Pseudônimo"));
    nome_input = text_field(tr("Opcional"));
    idade_spin = number_field(0, 150, 0);
    genero_input = text_field(tr("Ex: Masculino, Feminino, Não-binário"));
    sexualidade_input = text_field(tr("Ex: Heterossexual, Homossexual"));
    raca_input = list_field(RACA_OPTIONS);
    estado_civil_input = list_field(ESTADO_CIVIL_OPTIONS);
    escolaridade_input = list_field(ESCOLARIDADE_OPTIONS);
    renda_input = list_field(RENDA_OPTIONS);
    filhos_spin = number_field(0, 20, 0);
    profile_form->addRow(tr("Código / Pseudônimo *"), cod_input);
    profile_form->addRow(tr("Nome Completo"), nome_input);
    profile_form->addRow(tr("Idade"), idade_spin);
    profile_form->addRow(tr("Gênero"), genero_input);
    profile_form->addRow(tr("Sexualidade"), sexualidade_input);
    profile_form->addRow(tr("Raça / Cor"), raca_input);
    profile_form->addRow(tr("Estado Civil"), estado_civil_input);
    profile_form->addRow(tr("Escolaridade"), escolaridade_input);
    profile_form->addRow(tr("Renda Mensal"), renda_input);
    profile_form->addRow(tr("Número de Filhos"), filhos_spin);
    tabs->addTab(profile, tr("Perfil Geral"));

    auto* place = new QWidget;
    auto* place_form = new QFormLayout(place);
    municipio_input = text_field();
    bairro_input = text_field();
    vila_input = text_field();
    rua_input = text_field();
    num_input = text_field();
    place_form->addRow(tr("Município"), municipio_input);
    place_form->addRow(tr("Bairro"), bairro_input);
    place_form->addRow(tr("Vila / Comunidade"), vila_input);
    place_form->addRow(tr("Rua"), rua_input);
    place_form->addRow(tr("Número"), num_input);
    tabs->addTab(place, tr("Geografia / Local"));

    auto* context = new QWidget;
    auto* context_form = new QFormLayout(context);
    autor_input = text_field();
    idade_autor_spin = number_field(0, 150, 0);
    sexo_autor_input = text_field();
    bairro_autor_input = text_field();
    escolaridade_autor_input = list_field(ESCOLARIDADE_OPTIONS);
    reincidencia_autor_input = text_field();
    reincidencia_vitima_input = text_field();
    registro_input = text_field(tr("Ex: BO número..."));
    // The year starts at 2026, and load_subject_data shows the same number when a row has no year,
    // so the two must change together.
    ano_spin = number_field(1900, 2100, 2026);
    context_form->addRow(tr("Autor (Pseudônimo/Código)"), autor_input);
    context_form->addRow(tr("Idade do Autor"), idade_autor_spin);
    context_form->addRow(tr("Sexo do Autor"), sexo_autor_input);
    context_form->addRow(tr("Bairro do Autor"), bairro_autor_input);
    context_form->addRow(tr("Escolaridade do Autor"), escolaridade_autor_input);
    context_form->addRow(tr("Reincidência do Autor"), reincidencia_autor_input);
    context_form->addRow(tr("Reincidência da Vítima"), reincidencia_vitima_input);
    context_form->addRow(tr("Registro/Protocolo"), registro_input);
    context_form->addRow(tr("Ano"), ano_spin);
    tabs->addTab(context, tr("Contexto / Autor"));

    const DialogButtons buttons =
        add_dialog_buttons(this, layout, tr("Salvar"), QStringLiteral("primaryBtn"));
    cancel_btn = buttons.cancel;
    save_btn = buttons.main;
    // Only Save is connected here, and it goes to save_data rather than accept(), so the dialog
    // closes only once saving succeeds. What the cancel button does is left to add_dialog_buttons.
    connect(save_btn, &QPushButton::clicked, this, &SubjectEditDialog::save_data);
}

void SubjectEditDialog::select_combo_text(QComboBox* combo, const std::optional<QString>& value) {
    // An empty or missing value selects NOT_INFORMED. Matching is on item data, exact and
    // case-sensitive.
    const QString text = value && !value->isEmpty() ? *value : NOT_INFORMED;
    int index = combo->findData(text, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A stored text that is not among the options is added as an extra item, with that text as
    // both label and data, so it shows and is saved back unchanged. For example, a raca_cor of
    // "Outra" becomes the last item and is selected. A later call with the same text finds that
    // item instead of adding another.
    if (index < 0) {
        combo->addItem(text, text);
        index = combo->count() - 1;
    }
    combo->setCurrentIndex(index);
}

void SubjectEditDialog::load_subject_data() {
    const Sujeito& s = *sujeito;
    cod_input->setText(s.codigo_pseudonimo);
    // Pairs each text field with its optional column so one loop fills them all; a missing value
    // clears the field.
    const QList<QPair<QLineEdit*, std::optional<QString>>> texts = {
        {nome_input, s.nome_opcional},
        {genero_input, s.genero},
        {sexualidade_input, s.sexualidade},
        {municipio_input, s.municipio},
        {bairro_input, s.bairro},
        {vila_input, s.vila},
        {rua_input, s.rua},
        {num_input, s.numero},
        {autor_input, s.autor},
        {sexo_autor_input, s.sexo_autor},
        {bairro_autor_input, s.bairro_autor},
        {reincidencia_autor_input, s.reincidencia_autor},
        {reincidencia_vitima_input, s.reincidencia_vitima},
        {registro_input, s.registro}};
    for (const auto& [edit, value] : texts)
        edit->setText(value.value_or(QString()));
    // Missing ages and child counts show as 0; a missing year shows as 2026, the field's starting
    // value.
    set_spin(idade_spin, s.idade.value_or(0));
    set_spin(idade_autor_spin, s.idade_autor.value_or(0));
    set_spin(filhos_spin, s.filhos.value_or(0));
    set_spin(ano_spin, s.ano.value_or(2026));
    select_combo_text(raca_input, s.raca_cor);
    select_combo_text(estado_civil_input, s.estado_civil);
    select_combo_text(escolaridade_input, s.escolaridade);
    select_combo_text(renda_input, s.renda);
    select_combo_text(escolaridade_autor_input, s.escolaridade_autor);
}

// SubjectService::save calls this through the callback in save_data, passing the row it will
// write. codigo arrives already trimmed.
void SubjectEditDialog::fill_row(Sujeito& row, const QString& codigo) const {
    row.codigo_pseudonimo = codigo;
    row.nome_opcional = text_or_null(nome_input);
    row.idade = positive_or_null(idade_spin);
    row.genero = text_or_null(genero_input);
    row.sexualidade = text_or_null(sexualidade_input);
    row.raca_cor = option_or_null(raca_input);
    row.estado_civil = option_or_null(estado_civil_input);
    row.escolaridade = option_or_null(escolaridade_input);
    row.renda = option_or_null(renda_input);
    // Unlike the ages, the child count is always written as a number, never as no value, so 0
    // children is stored as 0.
    row.filhos = filhos_spin->value();
    row.municipio = text_or_null(municipio_input);
    row.bairro = text_or_null(bairro_input);
    row.vila = text_or_null(vila_input);
    row.rua = text_or_null(rua_input);
    row.numero = text_or_null(num_input);
    row.autor = text_or_null(autor_input);
    row.idade_autor = positive_or_null(idade_autor_spin);
    row.bairro_autor = text_or_null(bairro_autor_input);
    row.reincidencia_autor = text_or_null(reincidencia_autor_input);
    row.reincidencia_vitima = text_or_null(reincidencia_vitima_input);
    row.registro = text_or_null(registro_input);
    // The year field has no empty state, so a subject saved without touching it gets the 2026
    // start value.
    row.ano = ano_spin->value();
    row.sexo_autor = text_or_null(sexo_autor_input);
    row.escolaridade_autor = option_or_null(escolaridade_autor_input);
}

void SubjectEditDialog::save_data() {
    const QString codigo = TextRules::trimmed(cod_input->text());
    // Checked before any database work, on the text after TextRules::trimmed, so a code that trims
    // to nothing is refused.
    if (codigo.isEmpty()) {
        MessageBox::warning(this, tr("Aviso"), tr("O campo Código/Pseudônimo é obrigatório."));
        return;
    }
    SubjectService::Saved saved;
    try {
        // An id means an update of that subject; none means an insert. The code goes both as an
        // argument and, through fill_row, into the row.
        saved = SubjectService::save(*DatabaseManager::get_instance().get_session(),
                                     sujeito ? std::optional<qint64>(sujeito->id) : std::nullopt,
                                     codigo, [&](Sujeito& row) { fill_row(row, codigo); });
    } catch (const AppError& error) {
        // Only AppError is caught. The dialog stays open with its fields intact, so the user can
        // try again.
        MessageBox::critical(this, tr("Erro"),
                             tr("Não foi possível salvar o sujeito: %1").arg(error.message()));
        return;
    }
    // A code already taken comes back as a result, not an exception. The wording depends on
    // whether an existing subject is being edited, and the dialog again stays open.
    if (saved.code_taken) {
        MessageBox::warning(this, tr("Aviso"),
                            (sujeito ? tr("Já existe outro sujeito cadastrado com o código '%1'.")
                                     : tr("Já existe um sujeito cadastrado com o código '%1'."))
                                .arg(codigo));
        return;
    }
    // saved_id is set only on this path, after a successful save and before accept().
    saved_id = saved.id;
    MessageBox::information(this, tr("Sucesso"), tr("Sujeito de pesquisa salvo com sucesso!"));
    accept();
}
