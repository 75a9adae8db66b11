#pragma once
// How the project password is kept in the binary project file: each character's code-page
// value halved, in plain decimal with a point, followed by ":". "abc" is "48.5:49:49.5:".
#include <QString>

QString EncodePassword(const QString& password);
// Throws RuntimeError(13) for a piece that is not a number or names no code-page character.
QString DecodePassword(const QString& encoded);
