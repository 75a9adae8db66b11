/*
 * Maps an account type code to its caption's string-table entry; codes outside 0..8 give an empty
 * string.
 */
#include "accounting/model/AccountType.h"

#include "accounting/model/StringTable.h"

QString AccountTypeCaption(int code) {
    static constexpr int captionStrings[] = {240, 242, 241, 243, 239, 237, 238, 244, 245};
    if (code < 0 || code > 8) return {};
    return LoadResString(captionStrings[code]);
}
