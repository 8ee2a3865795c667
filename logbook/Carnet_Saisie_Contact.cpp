// The entry chain of the main window, from the mode to the remarks: the details of the
// contact, each checked by its Enter before the next field opens.
#include "logbook/Carnet.h"

#include "logbook/Regles_Saisie.h"
#include "logbook/Touches_Saisie.h"
#include "station/Cles_Registre.h"
#include "station/Couleurs_Etat.h"
#include "station/Fichiers_Etat.h"
#include "station/Variables_Programme.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace touches;
using station::Champ;

namespace {

// A key in a date or time field: true when Enter found a value that passes (the caller hands
// over); another key may bring the automatic separator.
bool dateValidee(int KeyAscii, QLineEdit* champ, bool separateur)
{
    if (KeyAscii != Entree) {
        if (separateur && saisie::separateurDate(champ->text()))
            ajouterSeparateur(champ, QLatin1Char('/'), KeyAscii);
        return false;
    }
    if (enEdition())
        return false;
    const QString texte = champ->text();
    if (!refuse(saisie::refusDate(texte)))
        return true;
    if (!texte.isEmpty())
        champ->clear();
    return false;
}

bool heureValidee(int KeyAscii, QLineEdit* champ, bool debut, bool separateur)
{
    if (KeyAscii != Entree) {
        if (separateur && saisie::separateurHeure(champ->text()))
            ajouterSeparateur(champ, QLatin1Char(':'), KeyAscii);
        return false;
    }
    return !enEdition() && !refuse(saisie::refusHeure(champ->text(), debut));
}

} // namespace

void Carnet::Mode_A_KeyPress(int& KeyAscii)
{
    if (!entreeAVerifier(KeyAscii, Casse::Telle))
        return;
    const QString mode = Mode_A->currentText();
    // A QSO without a mode is refused by the other loggers an export feeds.
    if (mode.trimmed().isEmpty()) {
        message(Mode_Vide);
        return;
    }
    if (refuse(saisie::refusLongueur(Champ::Mode_QSO, mode)))
        return;
    passerAuChamp(Mode_A, Activ_A);
    Ecrit_Station(Cles_Registre::Mode_Utilise, QString::number(indexListe(Mode_A)));
    Prog().Mode_Utilise = mode;
}

void Carnet::Activ_A_KeyPress(int& KeyAscii)
{
    // Runs while editing too; a QSO under edit keeps its date, times, QTH and remarks (a key
    // does not rewrite a logged QSO), only the focus moves on.
    if (KeyAscii != Entree)
        return;
    if (Mnu_Auto_Oui->isChecked()) {
        // Date and start time from the clock; the end time is set by the save.
        if (!enEdition()) {
            Date_A->setText(dateChoisie());
            Debut_A->setText(heureChoisie());
        }
        passerAuChamp(Activ_A, RSTE_A, 2);
    } else {
        passerAuChamp(Activ_A, Date_A);
    }

    if (!enEdition()) {
        const saisie::PreRemplissage pre = saisie::preRemplissage(Activ_A->currentText());
        QTH_A->setText(pre.qth);
        QTH_A->setCursorPosition(pre.curseurQth);
        if (pre.remarques) {
            Remarques_A->setText(pre.texteRemarques);
            Remarques_A->setCursorPosition(pre.curseurRemarques);
        }
    }
    Ecrit_Station(Cles_Registre::Activite, QString::number(indexListe(Activ_A)));
}

void Carnet::Date_A_KeyPress(int& KeyAscii)
{
    if (dateValidee(KeyAscii, Date_A, Mnu_Sep_Oui->isChecked()))
        passerAuChamp(Date_A, Debut_A);
}

void Carnet::Debut_A_KeyPress(int& KeyAscii)
{
    if (heureValidee(KeyAscii, Debut_A, true, Mnu_Sep_Oui->isChecked()))
        passerAuChamp(Debut_A, Fin_A);
}

void Carnet::Fin_A_KeyPress(int& KeyAscii)
{
    if (KeyAscii == Plus) {
        // Same end as start; the report sent keeps its "59" and is skipped. Editing included.
        KeyAscii = 0;
        Fin_A->setText(Debut_A->text());
        passerAuChamp(Fin_A, RSTR_A);
        return;
    }
    if (heureValidee(KeyAscii, Fin_A, false, Mnu_Sep_Oui->isChecked()))
        passerAuChamp(Fin_A, RSTE_A, 2);
}

void Carnet::RSTE_A_KeyPress(int& KeyAscii)
{
    if (longueurValidee(KeyAscii, Casse::Majuscules, RSTE_A, Champ::RST_Envoye))
        passerAuChamp(RSTE_A, RSTR_A, 2);
}

void Carnet::RSTR_A_KeyPress(int& KeyAscii)
{
    if (longueurValidee(KeyAscii, Casse::Majuscules, RSTR_A, Champ::RST_Recu))
        passerAuChamp(RSTR_A, Prenom_A);
}

void Carnet::Prenom_A_KeyPress(int& KeyAscii)
{
    if (longueurValidee(KeyAscii, Casse::Telle, Prenom_A, Champ::Prenom_QSO))
        passerAuChamp(Prenom_A, QTH_A);
}

void Carnet::QTH_A_KeyPress(int& KeyAscii)
{
    if (!longueurValidee(KeyAscii, Casse::Majuscules, QTH_A, Champ::QTH_QSO))
        return;
    if (refuse(saisie::controleReference(Activ_A->currentText(), QTH_A->text(), Depart_A->text())))
        return;
    Annuler->setEnabled(true);
    passerAuChamp(QTH_A, Remarques_A);
}

void Carnet::Remarques_A_KeyPress(int& KeyAscii)
{
    if (!longueurValidee(KeyAscii, Casse::Majuscules, Remarques_A, Champ::Remarques_QSO))
        return;
    Couleurs_Etat::colorer(Remarques_A, Couleurs_Etat::rempli());
    Enregistrer->setEnabled(true);
    Annuler->setEnabled(true);
    Enregistrer->setFocus();
}
