#pragma once
// The one-character field separator, chosen by the open/save dialog's "Delim" list.
#include <QString>
#include <optional>

enum class Delimiter : char { Comma = ',', Tab = '\t', Semicolon = ';' };

inline char DelimiterChar(Delimiter delimiter) { return static_cast<char>(delimiter); }

// "Comma", "Tab" or "Colon" (the list names the semicolon so); nullopt for any other text,
// which only a hand-edited setting can produce.
inline std::optional<Delimiter> DelimiterFromChoice(const QString& choice) {
    if (choice == QLatin1String("Comma")) return Delimiter::Comma;
    if (choice == QLatin1String("Tab")) return Delimiter::Tab;
    if (choice == QLatin1String("Colon")) return Delimiter::Semicolon;
    return std::nullopt;
}
