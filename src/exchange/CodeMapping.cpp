#include "exchange/CodeMapping.h"

#include "common/AppError.h"
#include "common/FileOps.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

const QList<CodeMapping::Role>& CodeMapping::roles() {
    static const QList<Role> all = {Role::Categoria,      Role::Espacialidade, Role::Elemento,
                                    Role::SujeitoRelacao, Role::Periodo,       Role::Ignorar};
    return all;
}

QString CodeMapping::label(Role role) {
    switch (role) {
    case Role::Categoria:
        return QCoreApplication::translate("CodeMapping", "Categoria");
    case Role::Espacialidade:
        return QCoreApplication::translate("CodeMapping", "Espacialidade");
    case Role::Elemento:
        return QCoreApplication::translate("CodeMapping", "Elemento");
    case Role::SujeitoRelacao:
        return QCoreApplication::translate("CodeMapping", "Sujeito da relação");
    case Role::Periodo:
        return QCoreApplication::translate("CodeMapping", "Período");
    case Role::Ignorar:
        return QCoreApplication::translate("CodeMapping", "Ignorar");
    case Role::None:
        break;
    }
    return {};
}

QString CodeMapping::key(Role role) {
    switch (role) {
    case Role::Categoria:
        return QStringLiteral("categoria");
    case Role::Espacialidade:
        return QStringLiteral("espacialidade");
    case Role::Elemento:
        return QStringLiteral("elemento");
    case Role::SujeitoRelacao:
        return QStringLiteral("sujeito_relacao");
    case Role::Periodo:
        return QStringLiteral("periodo");
    case Role::Ignorar:
        return QStringLiteral("ignorar");
    case Role::None:
        break;
    }
    return {};
}

const QList<std::pair<QString, CodeMapping::Role>>& CodeMapping::export_groups() {
    static const QList<std::pair<QString, Role>> groups = {
        {QStringLiteral("Categorias Discursivas"), Role::Categoria},
        {QStringLiteral("Espacialidades Discursivas"), Role::Espacialidade},
        {QStringLiteral("Elementos"), Role::Elemento},
        {QStringLiteral("Sujeitos da Relação"), Role::SujeitoRelacao},
        {QStringLiteral("Períodos"), Role::Periodo},
    };
    return groups;
}

std::optional<CodeMapping> CodeMapping::by_corvelo_groups(const Qde::Project& project) {
    CodeMapping mapping;
    QHash<QString, int> top; // name -> index of a top-level code
    for (int i = 0; i < project.codes.size(); ++i)
        if (project.codes[i].parent < 0)
            top.insert(project.codes[i].name, i);
    for (const auto& [name, role] : export_groups()) {
        const auto found = top.constFind(name);
        if (found == top.constEnd())
            return std::nullopt;
        mapping.roles_.insert(project.codes[*found].guid, role);
    }

    // The export gives a name shared by two codes of the book (whatever the case) its group's
    // name in parentheses, and a number after it when still shared: such a name comes back as
    // it was when what is left of it is shared again.
    static const QRegularExpression made_unique(QStringLiteral("^(.*) \\((.+?)(?: \\d+)?\\)$"));
    QHash<int, QString> stripped;
    QHash<QString, int> uses; // folded name -> codes bearing it, once restored
    for (int i = 0; i < project.codes.size(); ++i) {
        const Qde::Code& code = project.codes[i];
        QString name = code.name;
        const auto match = made_unique.match(name);
        if (match.hasMatch() && code.parent >= 0 &&
            match.captured(2) == project.codes[code.parent].name) {
            name = match.captured(1);
            stripped.insert(i, name);
        }
        uses[name.toCaseFolded()] += 1;
    }
    for (auto it = stripped.constBegin(); it != stripped.constEnd(); ++it)
        if (uses.value(it->toCaseFolded()) > 1)
            mapping.restored_names_.insert(it.key(), *it);
    return mapping;
}

void CodeMapping::set_role(const QString& code_guid, Role role) {
    if (role == Role::None)
        roles_.remove(code_guid);
    else
        roles_.insert(code_guid, role);
}

CodeMapping::Role CodeMapping::role_of(const Qde::Project& project, int code) const {
    for (int i = code; i >= 0; i = project.codes[i].parent) {
        const Role own = own_role(project.codes[i].guid);
        if (own != Role::None)
            return own;
    }
    return Role::None;
}

QString CodeMapping::value_of(const Qde::Project& project, int code) const {
    return restored_names_.value(code, project.codes[code].name);
}

CodeMapping CodeMapping::from_json(const QByteArray& json, const Qde::Project& project) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        throw AppError(
            QCoreApplication::translate("CodeMapping", "O mapeamento não é um JSON válido: %1")
                .arg(error.error != QJsonParseError::NoError
                         ? error.errorString()
                         : QCoreApplication::translate("CodeMapping", "esperava um objeto")));
    const QJsonObject root = document.object();
    QHash<QString, QString> guid_of_path;
    QSet<QString> guids;
    for (int i = 0; i < project.codes.size(); ++i) {
        guid_of_path.insert(project.code_path(i), project.codes[i].guid);
        guids.insert(project.codes[i].guid);
    }
    CodeMapping mapping;
    const QJsonValue codes = root.value(QStringLiteral("codigos"));
    if (!codes.isUndefined() && !codes.isObject())
        throw AppError(QCoreApplication::translate(
            "CodeMapping", "No mapeamento, \"codigos\" deve ser um objeto."));
    const QJsonObject by_code = codes.toObject();
    for (auto it = by_code.constBegin(); it != by_code.constEnd(); ++it) {
        const QString name = it.key();
        QString guid = guid_of_path.value(name);
        if (guid.isEmpty()) { // a GUID, in any case, braces or not
            const QString key = name.toLower().remove(QLatin1Char('{')).remove(QLatin1Char('}'));
            if (guids.contains(key))
                guid = key;
        }
        if (guid.isEmpty())
            throw AppError(
                QCoreApplication::translate(
                    "CodeMapping", "O mapeamento cita o código \"%1\", que não existe no arquivo.")
                    .arg(name));
        const QString role_key = it.value().toString();
        Role role = Role::None;
        for (const Role r : roles())
            if (key(r) == role_key)
                role = r;
        if (role == Role::None) {
            QStringList keys;
            for (const Role r : roles())
                keys << key(r);
            throw AppError(QCoreApplication::translate(
                               "CodeMapping",
                               "O mapeamento dá ao código \"%1\" um papel desconhecido: "
                               "\"%2\" (use %3).")
                               .arg(name, role_key, keys.join(QStringLiteral(", "))));
        }
        mapping.set_role(guid, role);
    }
    const QJsonValue missing = root.value(QStringLiteral("sem_par"));
    if (missing.isNull())
        mapping.missing_value.reset();
    else if (missing.isString() && !missing.toString().trimmed().isEmpty())
        mapping.missing_value = missing.toString().trimmed();
    else if (!missing.isUndefined())
        throw AppError(QCoreApplication::translate(
            "CodeMapping",
            "No mapeamento, \"sem_par\" deve ser um nome (por exemplo \"Não definida\") ou null."));
    return mapping;
}

CodeMapping CodeMapping::read_file(const QString& path, const Qde::Project& project) {
    return from_json(FileOps::read_regular_file(path, max_file_bytes), project);
}

QByteArray CodeMapping::to_json(const Qde::Project& project) const {
    QHash<QString, int> paths; // a path two codes share names them by GUID instead
    for (int i = 0; i < project.codes.size(); ++i)
        paths[project.code_path(i)] += 1;
    QJsonObject codes;
    for (int i = 0; i < project.codes.size(); ++i) {
        const Role own = own_role(project.codes[i].guid);
        const QString path = project.code_path(i);
        if (own != Role::None)
            codes.insert(paths.value(path) > 1 ? project.codes[i].guid : path, key(own));
    }
    QJsonObject root;
    root.insert(QStringLiteral("codigos"), codes);
    root.insert(QStringLiteral("sem_par"),
                missing_value ? QJsonValue(*missing_value) : QJsonValue(QJsonValue::Null));
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}
