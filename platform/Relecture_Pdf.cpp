/*
 * Reads the whole file back and accepts it only when its trailer ends as expected.
 */
#include "platform/Relecture_Pdf.h"

#include <QFile>

namespace plateforme {

bool pdfEntier(const QString& fichier)
{
    QFile f(fichier);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray octets = f.readAll();
    if (f.error() != QFileDevice::NoError || !octets.endsWith("\n%%EOF\n"))
        return false;
    const qsizetype marque = octets.lastIndexOf("startxref\n");
    if (marque < 0)
        return false;
    // sizeof counts the string's terminating zero, hence the minus one: the digits start right
    // after the newline.
    const qsizetype chiffres = marque + qsizetype(sizeof "startxref\n") - 1;
    bool lu = false;
    const qint64 table = octets.mid(chiffres, octets.size() - qsizetype(sizeof "%%EOF\n") + 1 - chiffres).trimmed().toLongLong(&lu);
    return lu && table >= 0 && table < marque && octets.mid(table, 4) == "xref";
}

} // namespace plateforme
