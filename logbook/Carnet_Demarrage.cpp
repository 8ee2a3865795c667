// The start of the program in the main window (the station, its log, grid and settings read
// in turn) and its end.
#include "logbook/Carnet.h"

#include "exchange/Sauvegarde.h"
#include "logbook/Carnet_Champs.h"
#include "logbook/Notes.h"
#include "platform/Dialogues.h"
#include "platform/Fichiers.h"
#include "station/Cles_Registre.h"
#include "station/Couleurs_Etat.h"
#include "station/Fichiers_Etat.h"
#include "station/Fenetres_Station.h"
#include "station/Gardes_Ecriture.h"
#include "station/Journal.h"
#include "station/Listes.h"
#include "station/Variables_Programme.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// The fixed lists; nothing is selected yet (selecting runs the click handlers).
void remplirListesFixes(Carnet& c)
{
    const QSignalBlocker b1(c.Bande_A), b2(c.Bande_Grille), b3(c.Mode_A), b4(c.Carre_Grille);
    c.Bande_A->addItems(station::Liste_Bandes());
    c.Bande_Grille->addItems(station::Liste_Bandes());
    c.Mode_A->addItems(station::Liste_Modes());
    c.Carre_Grille->addItems(station::Champs_Locator());
    c.Bande_A->setCurrentIndex(-1);
    c.Bande_Grille->setCurrentIndex(-1);
    c.Mode_A->setCurrentIndex(-1);
    // No field chosen yet: the square view waits for the operator to pick one.
    c.Carre_Grille->setCurrentIndex(-1);
}

void lireStation(Variables_Programme& v)
{
    v.Indicatif_Station = Lit_Setup(Cles_Registre::Indicatif_Station, Cles_Registre::Indicatif_Vide);
    v.Locator_Station = Lit_Setup(Cles_Registre::Locator_Station, Cles_Registre::Locator_Vide);
}

// The station's entry band and mode, its clock and date options, the separator and the export.
void lireBandeModeEtOptions(Carnet& c, Variables_Programme& v)
{
    c.Lit_Bande_Et_Mode();
    c.Lit_Heure_Et_Date();
    Carnet::Coche_Option(c.Mnu_Sep_Oui, c.Mnu_Sep_Non, Cles_Registre::Separateur, Cles_Registre::Faux);
    const bool exporter =
        Carnet::Coche_Option(c.Mnu_Exp_Oui, c.Mnu_Exp_Non, Cles_Registre::Exporter_QSO, Cles_Registre::Faux);
    c.Exporter->setEnabled(exporter);
}

// The callsign is shown with "/" where its file form has "_".
void afficherStation(Carnet& c, const Variables_Programme& v)
{
    const QString affiche = Station::Indicatif_Affiche(v.Indicatif_Station);
    c.I_Station->setText(affiche);
    c.L_Station->setText(v.Locator_Station);
    c.Frame5->changerTitre(QStringLiteral("Velmarin de ") + affiche);
}

void noterVersion(Variables_Programme& v)
{
    v.Historique_Versions =
        QStringLiteral("V1.0.0   le 18/11/2003 creation\r\n"
                       "V5.6.1   le 26/04/2007 Ajout MAJ Prefixe, Departement, Locator par fichier log\r\n"
                       "V5.6.2   le 21/06/2007 Ajout MAJ Pref, Dep, Loc si import adi ou vlm\r\n"
                       "V5.6.3   le 25/08/2007 Correction bug 1er QSO en date manuelle\r\n"
                       "V5.6.4   le 19/09/2007 Ajout gestion des QSL multiples\r\n"
                       "V5.6.5   le 06/11/2007 Ajout option séparateur '/' et ':' en automatique\r\n"
                       "V5.6.6   le 23/11/2007 Ajout affichage des QSO effectués par département\r\n"
                       "V5.6.7   le 27/11/2007 Ajout affichage du QSO par double click sur une ligne\r\n"
                       "V5.6.8   le 29/11/2007 Nouvelle gestion des fonctions Ajout Edite et Suppression d'un QSO\r\n"
                       "V5.6.9   le 22/03/2009 Correction erreur 62 suite a modif de DX Cluster \r\n");
    v.Revision_Programme = QStringLiteral(" 5.6.9d");
}

// The grid starts in the department view of the entry band. A missing department file brings
// up the error window, which ends the program: false then.
bool ouvrirGrille(Carnet& c, Variables_Programme& v)
{
    v.Bande_Affichee = v.Bande_Courante;
    c.Carre_Grille->setEnabled(false);
    c.Bande_Grille->setEnabled(true);
    {
        const QSignalBlocker b(c.Bande_Grille);
        c.Bande_Grille->setCurrentIndex(c.Bande_Grille->findText(v.Bande_Courante));
    }
    if (!c.Affiche_Departements(v.Bande_Affichee, v.Compteur_Carte))
        return false;
    c.Frame3->changerTitre(Titre_Departements(v.Compteur_Carte, v.Bande_Courante));
    return true;
}

// The number the next QSO gets, and the revision in the window's title.
void afficherNumeroEtRevision(Carnet& c, const Variables_Programme& v)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QApplication::restoreOverrideCursor();
    c.Liste_QSO->setCurrentRow(c.Liste_QSO->count() - 1);
    champs::afficherNumeroSuivant(c);
    c.setWindowTitle(QStringLiteral("Velmarin Revision ") + v.Revision_Programme);
}

// The entry starts at the callsign, the band already chosen.
void ouvrirSaisie(Carnet& c)
{
    c.Indicatif_A->setEnabled(true);
    Couleurs_Etat::colorer(c.Bande_A, Couleurs_Etat::rempli());
    c.Indicatif_A->setFocus();
    Couleurs_Etat::colorer(c.Indicatif_A, Couleurs_Etat::aRemplir());
}

// The figures of the distance and bearing reckoning.
void fixerConstantesTerre(Variables_Programme& v)
{
    v.Valeur_Pi = 3.141592654;
    v.Circonference_Terre = 40076.59;
    v.Rayon_Terre = 40076.59 / 3.141592654 / 2;
    v.Radians_Degres = 180 / 3.141592654;
    v.Pi_Sur_2 = 3.141592654 / 2;
}

// A first installation asks for the station at once.
void demanderStationSiPremiere(const Variables_Programme& v)
{
    if (v.Indicatif_Station != Cles_Registre::Indicatif_Vide)
        return;
    plateforme::MsgBox(QStringLiteral("Premiere installation, vous devez entrer votre Indicatif et votre Locator"));
    Station::Afficher(true);
}

// The log, its last QSO shown. One that cannot be read is named to the operator and the
// logbook starts empty. A save cut between its record and the award files: they are brought
// to the log.
void chargerJournal(Carnet& c, Variables_Programme& v)
{
    try {
        Charge_Liste_QSO(v.Indicatif_Station);
    } catch (const plateforme::ErreurFichier& e) {
        plateforme::MsgBox(e.messageFrancais(QStringLiteral("Chargement du journal")));
        c.Modele_QSO->vider();
        v.Nombre_QSO = 0;
        champs::afficherNumeroSuivant(c);
        if (!c.isVisible())
            plateforme::montrer(&c);
    }
    c.Liste_QSO->setCurrentRow(c.Liste_QSO->count() - 1);
    c.Liste_QSO->scrollToBottom();
    if (const QString repris = station::Reprendre_Enregistrement_Coupe(); !repris.isEmpty()) {
        plateforme::MsgBox(repris);
        if (c.Affiche_Departements(v.Bande_Affichee, v.Compteur_Carte))
            c.Frame3->changerTitre(Titre_Departements(v.Compteur_Carte, v.Bande_Affichee));
    }
}

// The activity file mirrors the settings for the backup (the placeholder station of a first
// start has no files of its own).
void ecrireFichierActivites(const Variables_Programme& v)
{
    if (station::stationNonConfiguree(v.Indicatif_Station))
        return;
    try {
        Ecrit_Fichier_Activite();
    } catch (const plateforme::ErreurFichier& e) {
        plateforme::MsgBox(e.messageFrancais(QStringLiteral("Ecriture de la liste des activités")));
    }
}

// The revision that last ran the station, and the program's folder.
void noterInstallation(const Variables_Programme& v)
{
    Ecrit_Station(Cles_Registre::Revision, v.Revision_Programme);
    Ecrit_Setup(Cles_Registre::Chemin_Repertoire, plateforme::dossierProgramme());
}

void lireReglagesSauvegarde(Variables_Programme& v)
{
    v.Chemin_Sauvegarde = echange::prefixeSauvegarde(v.Indicatif_Station);
    v.Numero_Sauvegarde = Lit_Station_Entier(Cles_Registre::Numero_Sauvegarde, 1, 0, Cles_Registre::Max_Compte_QSO);
    v.Delta_Sauvegarde = Delta_Sauvegarde_Lu();
}

} // namespace

void Carnet::Form_Load()
{
    Variables_Programme& v = Prog();
    // What writes killed in an earlier run left behind goes first.
    station::Nettoie_Restes();
    plateforme::centrer(this);
    remplirListesFixes(*this);
    plateforme::montrer(this);

    lireStation(v);
    lireBandeModeEtOptions(*this, v);
    afficherStation(*this, v);
    v.Edition_En_Cours = false;
    Enregistrer->setEnabled(false);
    noterVersion(v);
    if (!ouvrirGrille(*this, v))
        return;
    afficherNumeroEtRevision(*this, v);
    ouvrirSaisie(*this);
    fixerConstantesTerre(v);
    demanderStationSiPremiere(v);

    chargerJournal(*this, v);
    Remplit_Activites();
    ecrireFichierActivites(v);
    noterInstallation(v);
    lireReglagesSauvegarde(v);
    v.Ligne_Selectionnee.clear();

    // The start ends with the keyboard at the callsign, whatever windows came and went.
    if (Indicatif_A->isEnabled() && isVisible()) {
        activateWindow();
        Indicatif_A->setFocus();
    }
}

bool Carnet::Form_Unload()
{
    // The notepad is the one window whose content is kept nowhere else.
    if (Notes* n = Notes::existante(); n && !n->Accepte_Fin_Programme())
        return false;
    hide();
    plateforme::terminerProgramme();
    return true;
}

void Carnet::closeEvent(QCloseEvent* e)
{
    if (!Form_Unload()) {
        e->ignore();
        return;
    }
    e->accept();
}
