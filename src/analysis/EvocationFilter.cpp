/*
 * Describes, checks and stores the conditions of a recorte, a filter over evocations. A fixed
 * table of fields gives each field its name, its translatable label and heading, and whether it
 * takes a numeric range or a list of text values. Conditions come in as --where text through
 * parse, or as saved JSON through from_json. Both paths go through checked, which enforces the
 * field's kind and trims the values, before set keeps at most one condition per field.
 * description, file_suffix and to_json turn the kept conditions into running text, a file-name
 * slug and compact JSON that from_json reads back.
 */
#include "models/EvocationFilter.h"

#include "common/AppError.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <limits>

namespace {

struct Field {
    const char* name;
    const char* label;   // in running text: "gênero = Feminino; idade 18–29"
    const char* heading; // in a list of fields or a table header, as the forms name it
    bool numeric;
};

// The table is built once, on the first call, and returned by reference, so the pointers
// find_field hands out into it stay valid. Its order is the order fields() lists the names in,
// which the unknown-field message shows. The strings are only marked for translation here; label()
// and heading() translate them when asked.
const QList<Field>& all_fields() {
    static const QList<Field> fields = {
        {"categoria", QT_TRANSLATE_NOOP("EvocationFilter", "categoria"),
         QT_TRANSLATE_NOOP("EvocationFilter", "Categoria discursiva"), false},
        {"espacialidade", QT_TRANSLATE_NOOP("EvocationFilter", "espacialidade"),
         QT_TRANSLATE_NOOP("EvocationFilter", "Espacialidade discursiva"), false},
        {"entrevista", QT_TRANSLATE_NOOP("EvocationFilter", "entrevista"),
         QT_TRANSLATE_NOOP("EvocationFilter", "Entrevista"), false},
        {"periodo", QT_TRANSLATE_NOOP("EvocationFilter", "período"),
         QT_TRANSLATE_NOOP("EvocationFilter", "Período"), false},
        {"elementos", QT_TRANSLATE_NOOP("EvocationFilter", "elemento"),
         QT_TRANSLATE_NOOP("EvocationFilter", "Elementos"), false},
        {"codificador", QT_TRANSLATE_NOOP("EvocationFilter", "codificador"),
         QT_TRANSLATE_NOOP("EvocationFilter", "Codificador"), false},
        {"codigo_pseudonimo", QT_TRANSLATE_NOOP("EvocationFilter", "sujeito"),
         QT_TRANSLATE_NOOP("EvocationFilter", "Sujeito (Código / Pseudônimo)"), false},
        {"genero", QT_TRANSLATE_NOOP("EvocationFilter", "gênero"),
         QT_TRANSLATE_NOOP("EvocationFilter", "Gênero"), false},
        {"idade", QT_TRANSLATE_NOOP("EvocationFilter", "idade"),
         QT_TRANSLATE_NOOP("EvocationFilter", "Idade"), true},
        {"sexualidade", QT_TRANSLATE_NOOP("EvocationFilter", "sexualidade"),
         QT_TRANSLATE_NOOP("EvocationFilter", "Sexualidade"), false},
        {"raca_cor", QT_TRANSLATE_NOOP("EvocationFilter", "raça/cor"),
         QT_TRANSLATE_NOOP("EvocationFilter", "Raça / Cor"), false},
        {"estado_civil", QT_TRANSLATE_NOOP("EvocationFilter", "estado civil"),
         QT_TRANSLATE_NOOP("EvocationFilter", "Estado Civil"), false},
        {"escolaridade", QT_TRANSLATE_NOOP("EvocationFilter", "escolaridade"),
         QT_TRANSLATE_NOOP("EvocationFilter", "Escolaridade"), false},
        {"renda", QT_TRANSLATE_NOOP("EvocationFilter", "renda"),
         QT_TRANSLATE_NOOP("EvocationFilter", "Renda Mensal"), false},
        {"filhos", QT_TRANSLATE_NOOP("EvocationFilter", "filhos"),
         QT_TRANSLATE_NOOP("EvocationFilter", "Número de Filhos"), true},
        {"municipio", QT_TRANSLATE_NOOP("EvocationFilter", "município"),
         QT_TRANSLATE_NOOP("EvocationFilter", "Município"), false},
        {"bairro", QT_TRANSLATE_NOOP("EvocationFilter", "bairro"),
         QT_TRANSLATE_NOOP("EvocationFilter", "Bairro"), false},
        {"vila", QT_TRANSLATE_NOOP("EvocationFilter", "vila"),
         QT_TRANSLATE_NOOP("EvocationFilter", "Vila / Comunidade"), false},
        {"rua", QT_TRANSLATE_NOOP("EvocationFilter", "rua"),
         QT_TRANSLATE_NOOP("EvocationFilter", "Rua"), false},
        //: The house number of an address
        {"numero", QT_TRANSLATE_NOOP("EvocationFilter", "número"),
         QT_TRANSLATE_NOOP("EvocationFilter", "Número"), false},
        {"autor", QT_TRANSLATE_NOOP("EvocationFilter", "autor"),
         QT_TRANSLATE_NOOP("EvocationFilter", "Autor (Pseudônimo/Código)"), false},
        {"idade_autor", QT_TRANSLATE_NOOP("EvocationFilter", "idade do autor"),
         QT_TRANSLATE_NOOP("EvocationFilter", "Idade do Autor"), true},
        {"sexo_autor", QT_TRANSLATE_NOOP("EvocationFilter", "sexo do autor"),
         QT_TRANSLATE_NOOP("EvocationFilter", "Sexo do Autor"), false},
        {"bairro_autor", QT_TRANSLATE_NOOP("EvocationFilter", "bairro do autor"),
         QT_TRANSLATE_NOOP("EvocationFilter", "Bairro do Autor"), false},
        {"escolaridade_autor", QT_TRANSLATE_NOOP("EvocationFilter", "escolaridade do autor"),
         QT_TRANSLATE_NOOP("EvocationFilter", "Escolaridade do Autor"), false},
        {"reincidencia_autor", QT_TRANSLATE_NOOP("EvocationFilter", "reincidência do autor"),
         QT_TRANSLATE_NOOP("EvocationFilter", "Reincidência do Autor"), false},
        {"reincidencia_vitima", QT_TRANSLATE_NOOP("EvocationFilter", "reincidência da vítima"),
         QT_TRANSLATE_NOOP("EvocationFilter", "Reincidência da Vítima"), false},
        //: A police record or protocol number
        {"registro", QT_TRANSLATE_NOOP("EvocationFilter", "registro"),
         QT_TRANSLATE_NOOP("EvocationFilter", "Registro/Protocolo"), false},
        {"ano", QT_TRANSLATE_NOOP("EvocationFilter", "ano"),
         QT_TRANSLATE_NOOP("EvocationFilter", "Ano"), true},
    };
    return fields;
}

// A linear search by exact, case-sensitive name. It returns nullptr for any name not in the table,
// and callers treat that as an unknown field.
const Field* find_field(const QString& name) {
    for (const Field& field : all_fields())
        if (name == QLatin1String(field.name))
            return &field;
    return nullptr;
}

// The error is built here, not thrown, so bound and saved_bound can throw it with the whole
// condition in the message.
AppError invalid_range(const QString& condition) {
    return AppError(QCoreApplication::translate(
                        "EvocationFilter", "Intervalo inválido em '%1': use MIN..MAX com números "
                                           "inteiros.")
                        .arg(condition));
}

// Blank or whitespace-only text is an open end (nullopt), so "18.." bounds only the minimum.
// Anything else must parse as a whole 64-bit integer after trimming. "18.5", "abc" or a number
// outside the qint64 range throws.
std::optional<qint64> bound(const QString& text, const QString& condition) {
    if (text.trimmed().isEmpty())
        return std::nullopt;
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    if (!ok)
        throw invalid_range(condition);
    return value;
}

// A bound of a saved recorte: a string of digits, or (as older versions wrote it) a JSON
// number, taken only where a double holds it exactly: an integer under 2^53 in magnitude.
// Anything larger may already have been rounded on its way in.
std::optional<qint64> saved_bound(const QJsonValue& value, const QString& condition) {
    // A string goes through the same parsing as typed text, so a blank string is an open end here
    // too.
    if (value.isString())
        return bound(value.toString(), condition);
    constexpr double exact_limit = 9007199254740992.0; // 2^53
    const double number = value.toDouble(std::numeric_limits<double>::quiet_NaN());
    // A non-number such as a bool, null or array fails isDouble. 3.5, infinities and magnitudes of
    // 2^53 or more are refused, not truncated. For example, 9007199254740991.0 is kept and
    // 9007199254740992.0 throws.
    if (!value.isDouble() || !std::isfinite(number) || std::trunc(number) != number ||
        std::abs(number) >= exact_limit)
        throw invalid_range(condition);
    return qint64(number);
}

// A JSON number is a double, exact only under 2^53: a bound beyond it is written as a string
// of digits. The others stay numbers, as older versions wrote and read them.
QJsonValue saved_form(qint64 bound) {
    // 1980 is written as the JSON number 1980. 9007199254740992 (2^53) and above, or -2^53 and
    // below, become a string of digits, which saved_bound parses back exactly.
    constexpr qint64 exact_limit = qint64(1) << 53;
    if (bound > -exact_limit && bound < exact_limit)
        return QJsonValue(double(bound));
    return QJsonValue(QString::number(bound));
}

// Used only for messages, to echo a saved bound as it was stored. Doubles get 17 significant
// digits so the stored value shows unchanged. An absent key gives empty text, so {"min": 18} shows
// as "18..". Any other JSON type shows as "?".
QString shown_bound(const QJsonValue& value) {
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 17);
    return value.isUndefined() ? QString() : QStringLiteral("?");
}

// Every condition passes here, whether typed after --where or in the dialog, or read from a
// saved recorte, which may come from another person's project. `shown` is the condition as
// --where writes it, for the message.
FilterCondition checked(FilterCondition condition, const QString& shown) {
    // An unknown field is refused, and the message lists every known field name in table order.
    const Field* field = find_field(condition.field);
    if (!field)
        throw AppError(
            QCoreApplication::translate("EvocationFilter", "Campo desconhecido: '%1'. Campos: %2.")
                .arg(condition.field, EvocationFilter::fields().join(QStringLiteral(", "))));
    // A numeric field refuses values and needs at least one bound. When both bounds are given, min
    // must not pass max. Min equal to max is allowed and means one exact value.
    if (field->numeric) {
        if (!condition.values.isEmpty())
            throw AppError(
                QCoreApplication::translate("EvocationFilter",
                                            "Condição inválida: '%1'. %2 é um campo numérico: use "
                                            "CAMPO=MIN..MAX.")
                    .arg(shown, EvocationFilter::label(condition.field)));
        if (!condition.min && !condition.max)
            throw AppError(
                QCoreApplication::translate("EvocationFilter", "Condição sem valor: '%1'.")
                    .arg(shown));
        if (condition.min && condition.max && *condition.min > *condition.max)
            throw AppError(QCoreApplication::translate("EvocationFilter",
                                                       "Intervalo vazio em '%1': o mínimo passa do "
                                                       "máximo.")
                               .arg(shown));
        return condition;
    }
    // A text field takes no bounds. Its values are trimmed and blanks dropped, so " Feminino ,,"
    // keeps just ["Feminino"]. A condition left with no value is refused.
    if (condition.min || condition.max)
        throw AppError(
            QCoreApplication::translate("EvocationFilter",
                                        "Condição inválida: '%1'. %2 não é um campo numérico: use "
                                        "CAMPO=VALOR[,VALOR].")
                .arg(shown, EvocationFilter::label(condition.field)));
    QStringList values;
    for (const QString& value : std::as_const(condition.values))
        if (!value.trimmed().isEmpty())
            values << value.trimmed();
    if (values.isEmpty())
        throw AppError(
            QCoreApplication::translate("EvocationFilter", "Condição sem valor: '%1'.").arg(shown));
    condition.values = values;
    return condition;
}

} // namespace

const QStringList& EvocationFilter::fields() {
    // The name list is built once from the field table, in the table's order.
    static const QStringList names = [] {
        QStringList list;
        for (const Field& field : all_fields())
            list << QLatin1String(field.name);
        return list;
    }();
    return names;
}

bool EvocationFilter::is_numeric(const QString& field) {
    // An unknown name counts as not numeric, so parse treats it as text and checked then refuses
    // it.
    const Field* found = find_field(field);
    return found && found->numeric;
}

QString EvocationFilter::label(const QString& field) {
    const Field* found = find_field(field);
    // An unknown field falls back to its own name, untranslated, instead of failing.
    return found ? QCoreApplication::translate("EvocationFilter", found->label) : field;
}

QString EvocationFilter::heading(const QString& field) {
    const Field* found = find_field(field);
    return found ? QCoreApplication::translate("EvocationFilter", found->heading) : field;
}

FilterCondition EvocationFilter::parse(const QString& text) {
    // Only the first '=' splits, so a value may itself contain '='. No '=' (-1) or an empty left
    // side (0) is refused. A field name of spaces only passes here, and checked then refuses it as
    // unknown.
    const qsizetype equals = text.indexOf(QLatin1Char('='));
    if (equals <= 0)
        throw AppError(QCoreApplication::translate(
                           "EvocationFilter", "Condição inválida: '%1'. Use CAMPO=VALOR[,VALOR] ou "
                                              "CAMPO=MIN..MAX.")
                           .arg(text));
    FilterCondition condition;
    condition.field = text.left(equals).trimmed();
    const QString value = text.mid(equals + 1);
    // A numeric value without ".." is an exact match: "idade=30" gives min = max = 30. With "..",
    // each side is an optional end: "idade=18.." keeps min 18 and no max. "idade=.." leaves both
    // ends empty, which checked refuses.
    if (is_numeric(condition.field)) {
        const qsizetype dots = value.indexOf(QStringLiteral(".."));
        if (dots < 0) {
            condition.min = condition.max = bound(value, text);
        } else {
            condition.min = bound(value.left(dots), text);
            condition.max = bound(value.mid(dots + 2), text);
        }
    } else {
        // Values are split on every comma and left untrimmed; checked trims them and drops the
        // blanks.
        condition.values = value.split(QLatin1Char(','));
    }
    return checked(condition, text);
}

// A new condition for a field already present replaces the old one in place, keeping its position.
// description and file_suffix therefore keep the order in which fields were first set.
void EvocationFilter::set(const FilterCondition& condition) {
    for (FilterCondition& existing : conditions)
        if (existing.field == condition.field) {
            existing = condition;
            return;
        }
    conditions << condition;
}

QString EvocationFilter::description() const {
    QStringList parts;
    // Conditions genero [Feminino, Outro] and idade 18..29 give "gênero = Feminino, Outro; idade
    // 18–29". An exact age reads "idade 30", and an open range reads "idade ≥ 18" or "idade ≤ 29".
    for (const FilterCondition& c : conditions) {
        if (!c.values.isEmpty()) {
            parts << QStringLiteral("%1 = %2").arg(label(c.field),
                                                   c.values.join(QStringLiteral(", ")));
        } else if (c.min && c.max) {
            parts << (*c.min == *c.max
                          ? QStringLiteral("%1 %2").arg(label(c.field)).arg(*c.min)
                          : QStringLiteral("%1 %2–%3").arg(label(c.field)).arg(*c.min).arg(*c.max));
        } else if (c.min) {
            parts << QStringLiteral("%1 ≥ %2").arg(label(c.field)).arg(*c.min);
        } else if (c.max) {
            parts << QStringLiteral("%1 ≤ %2").arg(label(c.field)).arg(*c.max);
        }
    }
    return parts.join(QStringLiteral("; "));
}

QString EvocationFilter::file_suffix() const {
    // With no conditions there is no suffix, so an unfiltered export keeps its plain name.
    if (conditions.isEmpty())
        return {};
    QStringList parts;
    for (const FilterCondition& c : conditions) {
        // Text values are joined with '-'. A range becomes "min-max" with an open end left blank,
        // e.g. "idade-18-".
        QString value = c.values.join(QLatin1Char('-'));
        if (value.isEmpty())
            value = (c.min ? QString::number(*c.min) : QString()) + QLatin1Char('-') +
                    (c.max ? QString::number(*c.max) : QString());
        parts << c.field + QLatin1Char('-') + value;
    }
    // Accents off, then anything but letters and digits becomes a dash.
    const QString decomposed =
        parts.join(QLatin1Char('_')).normalized(QString::NormalizationForm_KD);
    QString slug;
    // NFKD splits an accented letter into its base and a non-spacing mark; the mark is dropped, so
    // "São" becomes "sao". Any run of other characters (spaces, '-', '/', letters outside ASCII)
    // collapses to one dash, while the '_' between conditions stays. For example,
    // "genero-Feminino_idade-18-29" becomes "genero-feminino_idade-18-29".
    for (const QChar ch : decomposed) {
        if (ch.unicode() < 128 && ch.isLetterOrNumber())
            slug += ch.toLower();
        else if (ch == QLatin1Char('_'))
            slug += ch;
        else if (ch.category() != QChar::Mark_NonSpacing && !slug.endsWith(QLatin1Char('-')))
            slug += QLatin1Char('-');
    }
    // The 80-character cap counts the 9-character "_recorte_" prefix, so at most 71 characters of
    // the slug survive.
    return (QStringLiteral("_recorte_") + slug).left(80);
}

QByteArray EvocationFilter::to_json() const {
    QJsonArray array;
    for (const FilterCondition& c : conditions) {
        // Keys appear only when set: "values" for text fields, and "min" and/or "max" for numeric
        // ones. Each bound is written in saved_form.
        QJsonObject object{{"field", c.field}};
        if (!c.values.isEmpty())
            object.insert("values", QJsonArray::fromStringList(c.values));
        if (c.min)
            object.insert("min", saved_form(*c.min));
        if (c.max)
            object.insert("max", saved_form(*c.max));
        array.append(object);
    }
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

EvocationFilter EvocationFilter::from_json(const QByteArray& json) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // Anything but a well-formed JSON array is refused as unreadable.
    if (error.error != QJsonParseError::NoError || !document.isArray())
        throw AppError(QCoreApplication::translate("EvocationFilter", "Recorte salvo ilegível."));
    EvocationFilter filter;
    // Every refusal inside the loop, including an item that is not an object, is rethrown with a
    // prefix saying the saved recorte cannot be used. One bad condition rejects the whole recorte.
    try {
        for (const QJsonValue& item : document.array()) {
            if (!item.isObject())
                throw AppError(
                    QCoreApplication::translate("EvocationFilter", "Recorte salvo ilegível."));
            const QJsonObject object = item.toObject();
            FilterCondition c;
            // A missing or non-string "field" gives an empty name, which checked refuses as
            // unknown.
            c.field = object.value("field").toString();
            // The condition as --where would write it, for the messages.
            QString shown = c.field + QLatin1Char('=');
            if (object.contains("min") || object.contains("max"))
                shown += shown_bound(object.value("min")) + QStringLiteral("..") +
                         shown_bound(object.value("max"));
            QStringList shown_values;
            for (const QJsonValue& v : object.value("values").toArray())
                shown_values << (v.isString() ? v.toString() : QStringLiteral("?"));
            shown += shown_values.join(QLatin1Char(','));
            // Keys other than the four that to_json writes are refused, not ignored.
            for (auto key = object.begin(); key != object.end(); ++key)
                if (!QStringList{"field", "values", "min", "max"}.contains(key.key()))
                    throw AppError(
                        QCoreApplication::translate("EvocationFilter",
                                                    "Condição inválida: '%1'. Chave desconhecida: "
                                                    "'%2'.")
                            .arg(shown, key.key()));
            // "values", when present, must be an array holding only strings. A number in it is
            // refused, not converted.
            if (object.contains("values")) {
                if (!object.value("values").isArray())
                    throw AppError(
                        QCoreApplication::translate("EvocationFilter", "Condição inválida: '%1'.")
                            .arg(shown));
                for (const QJsonValue& v : object.value("values").toArray()) {
                    if (!v.isString())
                        throw AppError(QCoreApplication::translate("EvocationFilter",
                                                                   "Condição inválida: '%1'.")
                                           .arg(shown));
                    c.values << v.toString();
                }
            }
            if (object.contains("min"))
                c.min = saved_bound(object.value("min"), shown);
            if (object.contains("max"))
                c.max = saved_bound(object.value("max"), shown);
            // A field repeated in the saved array is not refused: set lets the later condition
            // replace the earlier one in its place.
            filter.set(checked(c, shown));
        }
    } catch (const AppError& refused) {
        throw AppError(
            QCoreApplication::translate("EvocationFilter", "O recorte salvo não pode ser usado. %1")
                .arg(refused.message()));
    }
    return filter;
}
