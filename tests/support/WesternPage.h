#pragma once
// A web page as the exports save it in the Western code page: naming its character set first.
#include <QByteArray>

inline QByteArray WesternPage(QByteArray page)
{
    return page.startsWith("<html>") ? page.insert(6, "<meta charset=\"windows-1252\">") : page;
}
