/*
 * Keeps the main window's control set reachable through one file-level pointer, and restores entry
 * settings from the current station: the entry band and mode, the UTC and automatic-date options,
 * and the activity list. Settings are read through Lit_Station and Lit_Station_Entier. The band
 * routines copy what Bande_A shows into Prog(), so the lookups follow the shown band.
 */
#include "station/Controles_Carnet.h"

#include "station/Cles_Registre.h"
#include "station/Fichiers_Etat.h"
#include "station/Variables_Programme.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <cmath>


namespace {
// Null until enregistrerCarnet runs; carnet() returns it as it is.
Controles_Carnet* g_carnet = nullptr;
}

Controles_Carnet* carnet()
{
    return g_carnet;
}

void enregistrerCarnet(Controles_Carnet* c)
{
    g_carnet = c;
}


bool Controles_Carnet::Coche_Option(QAction* oui, QAction* non, const QString& cle, const QString& defaut)
{
    // Only the exact Vrai text counts as yes; any other stored text ticks "Non".
    const bool valeur = Lit_Station(cle, defaut) == Cles_Registre::Vrai;
    oui->setChecked(valeur);
    non->setChecked(!valeur);
    return valeur;
}

int Controles_Carnet::indexListe(const QComboBox* liste)
{
    const QString texte = liste->currentText();
    const int i = liste->currentIndex();
    // The current item wins while its text still matches. An edited text falls back to an exact,
    // case-sensitive search, which gives -1 when the text is not an item.
    if (i >= 0 && liste->itemText(i) == texte)
        return i;
    return liste->findText(texte, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

void Controles_Carnet::choisirItem(QComboBox* liste, int index)
{
    // An out-of-range index is treated as no selection.
    if (index < 0 || index >= liste->count())
        index = -1;
    // An unchanged index emits no change signal, so for an editable box the edit text is set by
    // hand.
    if (liste->currentIndex() == index) {
        if (liste->isEditable())
            liste->setEditText(index >= 0 ? liste->itemText(index) : QString());
        return;
    }
    liste->setCurrentIndex(index);
}

void Controles_Carnet::Remet_Bande_Saisie(Clic clic)
{
    const int index = Lit_Station_Entier(Cles_Registre::Bande_Utilisee, 0, -1, Bande_A->count() - 1);
    if (clic == Clic::Toujours) {
        // With signals blocked, the list first goes to -1, so choisirItem's change to the stored
        // index always emits, even when that index was already shown.
        const QSignalBlocker bloque(Bande_A);
        Bande_A->setCurrentIndex(-1);
    }
    choisirItem(Bande_A, index);
    // Prog() then follows whatever Bande_A now shows.
    Retient_Bande_Saisie();
}

void Controles_Carnet::Retient_Bande_Saisie()
{
    Prog().Bande_Courante = Bande_A->currentText();
    Prog().Index_Bande = indexListe(Bande_A);
}

void Controles_Carnet::Lit_Bande_Et_Mode()
{
    // The lookups of the next QSO use the band shown (a station change brings its own).
    Remet_Bande_Saisie(Clic::Toujours);
    // Another station's typed mode is not this one's: its own setting rules.
    Prog().Mode_Utilise.clear();
    Mode_A->setCurrentIndex(Lit_Station_Entier(Cles_Registre::Mode_Utilise, 0, -1, Mode_A->count() - 1));
}

void Controles_Carnet::Lit_Heure_Et_Date()
{
    Coche_Option(Mnu_UTC_Oui, Mnu_UTC_Non, Cles_Registre::Heure_UTC, Cles_Registre::Vrai);
    const bool automatique = Coche_Option(Mnu_Auto_Oui, Mnu_Auto_Non, Cles_Registre::Date_Automatique, Cles_Registre::Vrai);
    Label15->setText(automatique ? QStringLiteral("Date automatique") : QStringLiteral("Date manuelle"));
}

void Controles_Carnet::Remplit_Activites()
{
    const int n = Lit_Station_Entier(Cles_Registre::NB_Activite, 5, 0, Cles_Registre::Max_Activites);
    Prog().Nombre_Activites = n;
    Activ_A->clear();
    for (int i = 0; i < n; ++i)
        Activ_A->addItem(Lit_Station(Cles_Registre::Activite_N(i), QStringLiteral("err1")));
    // Going to -1 first makes the next setCurrentIndex a real change, so its handlers run even for
    // the same index.
    Activ_A->setCurrentIndex(-1);
    Activ_A->setCurrentIndex(Lit_Station_Entier(Cles_Registre::Activite, 0, -1, n - 1));
}

QString Titre_Departements(int compteur, const QString& bande)
{
    return station::texteNombre(compteur) + QStringLiteral(" Départements sur ") + bande;
}
