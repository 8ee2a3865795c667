#pragma once
// The keys of the entry chain's fields, shared by its handlers: what Enter may check, the
// refusals said to the operator, the automatic separators of dates and times.
#include "logbook/Regles_Saisie.h"
#include "platform/Dialogues.h"
#include "station/Variables_Programme.h"

#include <QLineEdit>
#include <QString>

namespace touches {

constexpr int Entree = 13;
constexpr int Plus = 43;
constexpr int RetourArriere = 8;

inline void message(const QString& texte)
{
    plateforme::MsgBox(texte);
}

inline bool enEdition()
{
    return Prog().Edition_En_Cours;
}

// A refusal of a check said to the operator; false when there was none.
inline bool refuse(const QString& refus)
{
    if (refus.isEmpty())
        return false;
    message(refus);
    return true;
}

enum class Casse { Telle, Majuscules };

// True for an Enter whose checks may run: never while a QSO is edited (Enter checks nothing
// then). Any other key goes on as typed, upper-cased first in a field of capitals.
inline bool entreeAVerifier(int& KeyAscii, Casse casse)
{
    if (KeyAscii != Entree) {
        if (casse == Casse::Majuscules)
            KeyAscii = saisie::majuscule(KeyAscii);
        return false;
    }
    return !enEdition();
}

// The same for a field whose length alone is checked: true when Enter found it fits the
// column `champ` of the record.
inline bool longueurValidee(int& KeyAscii, Casse casse, const QLineEdit* texte, station::Champ champ)
{
    return entreeAVerifier(KeyAscii, casse) && !refuse(saisie::refusLongueur(champ, texte->text()));
}

// The automatic separator after the digits typed so far; an erasing key never adds one.
inline void ajouterSeparateur(QLineEdit* champ, QChar separateur, int KeyAscii)
{
    if (KeyAscii == RetourArriere)
        return;
    champ->setText(champ->text() + separateur);
    champ->end(false);
}

} // namespace touches
