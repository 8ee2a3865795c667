#pragma once
// The read-back of a PDF file the printer wrote: Qt's writer reports a file it cut short (a
// full disk) as written, so a print to a file counts only once its file reads whole.
#include <QString>

namespace plateforme {

// Whether the PDF file `fichier` ends as Qt's writer ends a document: its last line "%%EOF",
// the offset given after "startxref" that of its cross-reference table.
bool pdfEntier(const QString& fichier);

} // namespace plateforme
