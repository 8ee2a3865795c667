/*
 * Shared readers for the imports: checks for ASCII digits, two-digit parsing, calendar date
 * validation through QDate, conversion of an ADIF time to "hh:mm", and cutting a value to its
 * column width.
 */
#include "exchange/Import_Lecture.h"

#include <QDate>

namespace echange {

namespace lecture {

int deuxChiffres(QStringView t, qsizetype pos)
{
    if (pos + 2 > t.size()) return -1;
    const QChar a = t[pos], b = t[pos + 1];
    // isDigit also accepts decimal digits from other scripts; the code-point test keeps only 0 to
    // 9.
    if (!a.isDigit() || !b.isDigit() || a.unicode() > '9' || b.unicode() > '9') return -1;
    return (a.unicode() - '0') * 10 + (b.unicode() - '0');
}

bool chiffres(QStringView t)
{
    if (t.isEmpty()) return false;
    for (QChar c : t) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    }
    return true;
}

bool dateValide(int annee, int mois, int jour)
{
    return QDate(annee, mois, jour).isValid();
}

QString coupe(const QString& v, station::Champ c)
{
    return v.left(station::colonne(c).largeur);
}

QString heureAdif(const QString& t)
{
    if ((t.size() != 4 && t.size() != 6) || !chiffres(t)) return QString();
    const int h = t.left(2).toInt(), m = t.mid(2, 2).toInt();
    // Seconds are checked but dropped, so "235960" is refused and "235959" gives "23:59".
    if (h > 23 || m > 59 || (t.size() == 6 && t.mid(4, 2).toInt() > 59)) return QString();
    return t.left(2) + QLatin1Char(':') + t.mid(2, 2);
}

} // namespace lecture

} // namespace echange
