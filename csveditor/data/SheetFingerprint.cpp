/*
 * Fingerprints the bytes a comma-delimited write of the table gives, whatever delimiter its file
 * uses.
 */
#include "csveditor/data/SheetFingerprint.h"

#include "common/ContentFingerprint.h"
#include "csveditor/data/DelimitedWriter.h"

QByteArray SheetFingerprint(const SheetModel& model)
{
    return ContentFingerprint([&model](QIODevice& device) { DelimitedWriter::Write(model, device, Delimiter::Comma); });
}
