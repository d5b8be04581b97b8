#pragma once

#include <QString>
#include <optional>

// The two lists of codes an evocation carries: discursive categories and spatialities.
enum class CodeDomain { Categoria, Espacialidade };

namespace CodeDomains {

// "categoria" / "espacialidade": the command line's words and the stored domain of a code's
// coding rule and anchors.
inline QString id(CodeDomain domain) {
    return domain == CodeDomain::Categoria ? QStringLiteral("categoria")
                                           : QStringLiteral("espacialidade");
}

inline std::optional<CodeDomain> from_id(const QString& text) {
    if (text == QLatin1String("categoria"))
        return CodeDomain::Categoria;
    if (text == QLatin1String("espacialidade"))
        return CodeDomain::Espacialidade;
    return std::nullopt;
}

} // namespace CodeDomains
