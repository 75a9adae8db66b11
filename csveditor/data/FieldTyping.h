#pragma once
// What a field of a loaded file holds, from its bytes as they stand in the file: the load
// types every field this way, and a cell that still holds its bytes is typed again the same
// way whenever its value is needed, so the table keeps no value for it.
#include "csveditor/data/TextEncoding.h"
#include "csveditor/data/TypingRule.h"
#include "platform/LocaleInfo.h"

#include <QByteArray>
#include <QByteArrayView>

class FieldTyping {
public:
    FieldTyping(const LocaleInfo& locale, TextEncoding encoding);

    // The field's text: without its quotes and the blanks around it. A view into `raw` where
    // the text stands there as it is, else into a buffer that the next call reuses.
    QByteArrayView Text(QByteArrayView raw);
    TypedText Type(QByteArrayView raw);

private:
    const LocaleInfo& locale_;
    TextEncoding encoding_;
    bool asciiSeparators_;
    QByteArray unquoted_;
};
