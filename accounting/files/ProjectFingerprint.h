#pragma once
// The fingerprint of what saving the project writes: the bytes of its binary project file,
// the one form that holds the whole project.
#include "accounting/model/Project.h"
#include <QByteArray>

QByteArray ProjectFingerprint(const Project& project);
