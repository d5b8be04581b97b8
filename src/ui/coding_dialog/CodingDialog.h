#pragma once

#include "coding/CodingChange.h"
#include "coding/CodingService.h"
#include "database/DbSession.h"
#include "models/Evocacao.h"

#include <QDialog>
#include <memory>
#include <optional>

class AutocompleteLineEdit;
class QComboBox;
class QPushButton;
class QLabel;
class QTextEdit;

// Codes one excerpt as an evocation (create mode), changes the codes of one (edit mode), or
// codes a batch of found words with the same answers (batch mode: one evocation per hit, the
// excerpt being the hit, its sentence or its paragraph).
class CodingDialog : public QDialog {
    Q_OBJECT

public:
    CodingDialog(qint64 entrevista_id, QString trecho_literal, qint64 posicao_inicial,
                 qint64 posicao_final, std::optional<Evocacao> evocacao = std::nullopt,
                 QWidget* parent = nullptr);
    // Batch mode; hits must not be empty. The preview shows the first hit's excerpt.
    CodingDialog(QList<CodingService::Hit> hits, QWidget* parent = nullptr);

    static const QString AUTO_DESCRIPTION;
    // Elements are stored as comma-separated text: each trimmed piece is one suggestion.
    static QStringList element_suggestions(const QStringList& stored_values);

    const qint64 entrevista_id;
    const QString trecho_literal;
    const qint64 posicao_inicial;
    const qint64 posicao_final;
    const std::optional<Evocacao> evocacao;

    const QList<CodingService::Hit> hits;

    QTextEdit* text_preview = nullptr;
    QComboBox* scope_combo = nullptr; // batch mode only
    QComboBox* sujeito_combo = nullptr;
    QPushButton* add_sujeito_btn = nullptr;
    AutocompleteLineEdit* cat_input = nullptr;
    AutocompleteLineEdit* esp_input = nullptr;
    // Shown under the field when the name typed is new but folds to an existing code's.
    QPushButton* cat_hint = nullptr;
    QPushButton* esp_hint = nullptr;
    AutocompleteLineEdit* elements_input = nullptr;
    AutocompleteLineEdit* suj_rel_input = nullptr;
    AutocompleteLineEdit* periodo_input = nullptr;
    QTextEdit* notes_input = nullptr;
    QPushButton* cancel_btn = nullptr;
    QPushButton* save_btn = nullptr;
    // "Codificador: {nome}" when editing an evocation whose coder is known; else none.
    QLabel* coder_label = nullptr;

    // Key of the evocation written by the last successful save.
    qint64 saved_evocation_id() const { return saved_evocation_id_; }
    // What the last successful save changed, for undo; nothing when it changed nothing.
    const std::optional<CodingChange>& change() const { return change_; }
    // What the last successful save of a batch did.
    const CodingService::BatchResult& batch_result() const { return batch_result_; }
    ExcerptScope scope() const;

public slots:
    void refresh_subjects();
    void quick_add_subject();
    void save_evocation();

protected:
    // The subject button keeps its 70 px unless its caption (a translation) needs more, which
    // only the style of the shown dialog can tell.
    void showEvent(QShowEvent* event) override;

private:
    void init_ui();
    // Batch mode: the first hit's excerpt as the chosen scope makes it.
    void show_batch_preview();
    QString first_hit_text;
    void load_data();
    // Makes the entry carrying this subject id current; false when there is none.
    bool select_subject(qint64 id);
    // The subject the combo's text names: its current entry, an entry whose label, code or
    // name is the whole text (any letter case), or the one entry whose label contains it; none
    // for an empty text. Nothing (and the warning's text) when it names no subject or several.
    struct SubjectChoice {
        std::optional<qint64> id;
        QString problem;
    };
    SubjectChoice typed_subject() const;
    CodingService::Answers answers() const;
    std::optional<qint64> chosen_subject_;
    // Writes the evocation and commits; throws AppError.
    void write_evocation();

    std::shared_ptr<DbSession> session;

    qint64 saved_evocation_id_ = 0;
    std::optional<CodingChange> change_;
    CodingService::BatchResult batch_result_;
    QList<Sujeito> quick_added_subjects_;
};
