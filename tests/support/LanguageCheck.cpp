#include "support/LanguageCheck.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextEdit>

namespace TestSupport {

bool looks_portuguese(const QString& text) {
    // Accented letters, the small words no English sentence has, and the program's own words
    // that have no accent.
    static const QRegularExpression portuguese(
        QStringLiteral("[ãõçáéíóúâêôàÃÕÇÁÉÍÓÚÂÊÔ]|\\b(de|da|das|em|ou|para|com)\\s|"
                       "\\b(fechar|salvar|buscar|cancelar|aviso|erro|sucesso|recortes?|campo|"
                       "valores|intervalo|faixas|linhas|colunas|mostrar|calcular|aplicar|"
                       "restaurar|tamanho|entrevistas?|sujeitos?|idade|bairro|excluir|adicionar|"
                       "editar|procurar|localizar|antes|depois|projeto|nome|rua|ano|opcional|"
                       "contagens)\\b"),
        QRegularExpression::UseUnicodePropertiesOption | QRegularExpression::CaseInsensitiveOption);
    return portuguese.match(text).hasMatch();
}

namespace {

struct Texts {
    const QWidget* widget;
    QStringList found;
    bool every = false; // every text, not only those that look Portuguese

    void check(const QString& what, const QString& text) {
        if (every ? !text.isEmpty() : looks_portuguese(text))
            found << QStringLiteral("%1 %2 [%3]: %4")
                         .arg(QString::fromUtf8(widget->metaObject()->className()),
                              widget->objectName(), what, text);
    }
};

void check_headers(Texts& texts, const QAbstractItemView* view) {
    const QAbstractItemModel* model = view->model();
    if (!model)
        return;
    for (int column = 0; column < model->columnCount(); ++column)
        texts.check(QStringLiteral("header %1").arg(column),
                    model->headerData(column, Qt::Horizontal).toString());
}

void check_widget(Texts& texts, const QWidget* widget) {
    if (widget->isWindow())
        texts.check(QStringLiteral("window title"), widget->windowTitle());
    texts.check(QStringLiteral("tool tip"), widget->toolTip());
    texts.check(QStringLiteral("accessible name"), widget->accessibleName());
    texts.check(QStringLiteral("accessible description"), widget->accessibleDescription());
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        texts.check(QStringLiteral("text"), label->text());
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        texts.check(QStringLiteral("text"), button->text());
    if (const auto* group = qobject_cast<const QGroupBox*>(widget))
        texts.check(QStringLiteral("title"), group->title());
    if (const auto* line = qobject_cast<const QLineEdit*>(widget))
        texts.check(QStringLiteral("placeholder"), line->placeholderText());
    if (const auto* edit = qobject_cast<const QTextEdit*>(widget))
        texts.check(QStringLiteral("placeholder"), edit->placeholderText());
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget))
        texts.check(QStringLiteral("placeholder"), plain->placeholderText());
    if (const auto* tabs = qobject_cast<const QTabWidget*>(widget)) {
        for (int i = 0; i < tabs->count(); ++i) {
            texts.check(QStringLiteral("tab %1").arg(i), tabs->tabText(i));
            texts.check(QStringLiteral("tab tip %1").arg(i), tabs->tabToolTip(i));
        }
    }
    // The headers a view shows; its cells are the project's data.
    if (const auto* view = qobject_cast<const QAbstractItemView*>(widget);
        view && !qobject_cast<const QHeaderView*>(widget))
        check_headers(texts, view);
}

void walk(Texts& texts, const QWidget* widget, const std::function<bool(const QWidget*)>& skip) {
    if (skip && skip(widget))
        return;
    texts.widget = widget;
    check_widget(texts, widget);
    for (const QObject* child : widget->children())
        if (const auto* inner = qobject_cast<const QWidget*>(child))
            walk(texts, inner, skip);
}

} // namespace

QStringList portuguese_texts(QWidget* root, const std::function<bool(const QWidget*)>& skip) {
    Texts texts{root, {}};
    walk(texts, root, skip);
    return texts.found;
}

QStringList shown_texts(QWidget* root) {
    Texts texts{root, {}, true};
    walk(texts, root, {});
    return texts.found;
}

} // namespace TestSupport
