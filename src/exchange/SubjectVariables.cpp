#include "exchange/SubjectVariables.h"

namespace SubjectVariables {
namespace {

// Letters and digits only, without accents, case folded.
QString folded(const QString& name) {
    QString out;
    for (const QChar c : name.normalized(QString::NormalizationForm_D))
        if (c.isLetterOrNumber())
            out += c.toCaseFolded();
    return out;
}

} // namespace

const QList<Field>& fields() {
    static const QList<Field> all = {
        {QStringLiteral("Nome"), &Sujeito::nome_opcional},
        {QStringLiteral("Gênero"), &Sujeito::genero},
        {QStringLiteral("Sexualidade"), &Sujeito::sexualidade},
        {QStringLiteral("Raça / Cor"), &Sujeito::raca_cor},
        {QStringLiteral("Estado Civil"), &Sujeito::estado_civil},
        {QStringLiteral("Escolaridade"), &Sujeito::escolaridade},
        {QStringLiteral("Renda Mensal"), &Sujeito::renda},
        {QStringLiteral("Município"), &Sujeito::municipio},
        {QStringLiteral("Bairro"), &Sujeito::bairro},
        {QStringLiteral("Vila"), &Sujeito::vila},
        {QStringLiteral("Rua"), &Sujeito::rua},
        {QStringLiteral("Número"), &Sujeito::numero},
        {QStringLiteral("Autor"), &Sujeito::autor},
        {QStringLiteral("Bairro do Autor"), &Sujeito::bairro_autor},
        {QStringLiteral("Reincidência do Autor"), &Sujeito::reincidencia_autor},
        {QStringLiteral("Reincidência da Vítima"), &Sujeito::reincidencia_vitima},
        {QStringLiteral("Registro"), &Sujeito::registro},
        {QStringLiteral("Sexo do Autor"), &Sujeito::sexo_autor},
        {QStringLiteral("Escolaridade do Autor"), &Sujeito::escolaridade_autor},
        {QStringLiteral("Idade"), nullptr, &Sujeito::idade},
        {QStringLiteral("Número de Filhos"), nullptr, &Sujeito::filhos},
        {QStringLiteral("Idade do Autor"), nullptr, &Sujeito::idade_autor},
        {QStringLiteral("Ano"), nullptr, &Sujeito::ano},
    };
    return all;
}

const Field* find(const QString& variable_name) {
    const QString key = folded(variable_name);
    for (const Field& field : fields())
        if (folded(field.name) == key)
            return &field;
    return nullptr;
}

} // namespace SubjectVariables
