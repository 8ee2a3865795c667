#pragma once
// The note a new QSO's save keeps while it writes: the record goes to the log first, then the
// award files and the directory are marked. The note, naming the record and the marks the save
// decided, is written and synced before the record and emptied once the marks are made; a save
// cut in between (a kill, a power cut) leaves it, and the next start makes the marks the save
// would have made for a record the log holds. Making them again changes nothing, so a note
// found twice (its emptying is not synced) does no harm.
#include <QString>

namespace station {

// The files a new QSO marks besides the log, as its save decided them.
struct Marques_QSO {
    bool prefixe = false;       // a new prefix: the callsign's, on the band
    bool nomenclature = false;  // the directory, when the operator said so
    bool departement = false;   // a department new on the band
    bool carre = false;         // a new square
    QString indicatif;          // as held by its field (the prefix lookup)
    QString indicatifSaisi;     // as checked (the directory's key)
    QString bande;
    QString departementCle;     // the department in key form ("96" for 2A)
    QString locator;            // the locator field, for the directory
    QString carreCle;           // the square's four characters
};

// "<callsign>_Enregistrement.txt" in the program folder.
QString nomNoteEnregistrement(const QString& indicatif);

// Before the record `ligne` goes to the log of the current station: the note, synced. True
// when the note file was made for it. Raises plateforme::ErreurFichier (the note is then as it
// was, and the record must not be written).
bool Noter_Enregistrement(const QString& ligne, const Marques_QSO& marques);
// Once the marks are made: the note emptied. A note that cannot be emptied stays for the next
// start, which finds its marks made and says nothing.
void Clore_Enregistrement();
// The record refused: the note emptied, or removed when `noteCreee` (the folder as it was).
void Abandonner_Enregistrement(bool noteCreee);

// At start, once the log is loaded: the marks of a noted record the log holds, made where the
// files lack them; the note emptied once they are all made (kept for the next start when a
// file cannot be written). Returns what the operator is told: empty when no file changed.
// Nothing is done for the placeholder station or a log that did not load.
QString Reprendre_Enregistrement_Coupe();

} // namespace station
