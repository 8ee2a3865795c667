#pragma once
// The main window's entry fields as the save reads them: the record they make, and the
// refusals that send the operator back to the field at fault. Shared by the save of a new QSO
// and the save of an edit.
#include "station/Ligne_QSO.h"

#include <QString>
#include <initializer_list>

class Carnet;
class QWidget;

namespace champs {

void message(const QString& texte);
// The entry frame's caption: the number the next QSO gets.
void afficherNumeroSuivant(Carnet& c);
// Closes the entry fields, in the order given.
void fermer(std::initializer_list<QWidget*> champs);
// The record from the entry fields as a new QSO writes it, ended at `fin`.
station::Ligne_QSO ligneDesChamps(const Carnet& c, const QString& fin, int activite);
// A value changed after its check no longer fits its column: nothing is written, the
// operator is told which field and gets it back.
void refuserChampTropLong(Carnet& c, const station::ChampTropLong& e);
// A save refused for the callsign field's `texte`: said, and the callsign field gets the focus.
void refuserIndicatif(Carnet& c, const QString& texte);
// A mode emptied since its check, or under edit, is asked for again: no QSO goes to the log
// without one.
bool modeVerifie(Carnet& c);

} // namespace champs
