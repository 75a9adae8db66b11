#pragma once
// The locales whose code pages the file writers are tried in, each with a text of its own
// letters as a user there types it, and its ANSI code page.
#include <QString>

struct LocaleLetters {
    const char* locale;
    int codePage;
    const char16_t* letters;
};

inline constexpr LocaleLetters LocalesWithLetters[] = {
    {"pl_PL", 1250, u"Hurtownia \u0179r\u00f3d\u0142o \u0141\u00f3d\u017a: \u015arodki pieni\u0119\u017cne"},
    {"hu_HU", 1250, u"\u0150rz\u0151 \u00e1rv\u00edzt\u0171r\u0151 t\u00fck\u00f6rf\u00far\u00f3g\u00e9p"},
    {"cs_CZ", 1250, u"P\u0159\u00edli\u0161 \u017elu\u0165ou\u010dk\u00fd k\u016f\u0148 \u00fap\u011bl"},
    {"ru_RU", 1251, u"\u0414\u0435\u043d\u0435\u0436\u043d\u044b\u0435 \u0441\u0440\u0435\u0434\u0441\u0442\u0432\u0430 \u0401\u0436"},
    {"el_GR", 1253, u"\u03a4\u03b1\u03bc\u03b5\u03af\u03bf \u03ac\u03ad\u03ae \u03a9\u03c9"},
    {"tr_TR", 1254, u"Kasa \u0130\u015fletme \u011e\u00fc\u015f\u0131\u00f6\u00e7"},
    {"lt_LT", 1257, u"Pinig\u0173 \u012f\u0161 \u0117\u017e\u0117s \u0104\u010c\u0118\u0116\u012e\u0160\u0172\u016a\u017d"},
    {"ja_JP", 932, u"\u73fe\u91d1 \u58f2\u639b\u91d1 \uff76\uff85 \u3042\u30a2"},
    {"fr_FR", 1252, u"Cr\u00e9ances \u0153uvre \u00e0 \u00e9ch\u00e9ance \u00c7\u00e0 \u20ac"},
    {"de_DE", 1252, u"Forderungen \u00fcber Gr\u00f6\u00dfe \u00c4\u00d6\u00dc\u00df"},
};
