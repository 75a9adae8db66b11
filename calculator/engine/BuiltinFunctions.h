#pragma once
// The functions of an argument that the totals engine computes itself, in the order their
// names are tested against an entry's text (case-sensitive, anywhere in the text). Asin, Acos
// and Atan name themselves in the error text; the others leave the prefix as it was.
#include <QString>
#include <QStringView>

struct BuiltinFunction {
    QStringView test;         // "Sin(" ...
    QStringView errorPrefix;  // "Asin " ...; empty: unchanged
    double (*compute)(double argument);
};

// The first function whose test occurs in the text, or nullptr.
const BuiltinFunction* FindBuiltinFunction(const QString& text);
