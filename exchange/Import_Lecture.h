#pragma once
// What the three imports share inside this folder: reading digits, dates and times, and cutting
// a value to the width of its column.
#include "station/Ligne_QSO.h"

#include <QString>
#include <QStringView>

namespace echange::lecture {

// Two decimal digits at `pos` (0-based), or -1.
int deuxChiffres(QStringView t, qsizetype pos);
// A non-empty run of the digits 0 to 9 and nothing else.
bool chiffres(QStringView t);
bool dateValide(int annee, int mois, int jour);
// The value cut to the width of its field.
QString coupe(const QString& v, station::Champ c);
// "hh:mm" from an ADIF time (HHMM or HHMMSS), or empty when it is not one.
QString heureAdif(const QString& t);

} // namespace echange::lecture
