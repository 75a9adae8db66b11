#pragma once
// The fingerprint of what saving the table writes, in one fixed delimiter: any cell, title,
// row or column that a save would write otherwise gives another.
#include "csveditor/data/SheetModel.h"
#include <QByteArray>

QByteArray SheetFingerprint(const SheetModel& model);
