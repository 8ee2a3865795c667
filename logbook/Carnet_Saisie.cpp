// The entry chain of the main window, from the band to the locator: each field is opened when
// its turn comes, Enter checks it, makes its lookups and hands over to the next field.
#include "logbook/Carnet.h"

#include "logbook/Carnet_Grille.h"
#include "logbook/Regles_Saisie.h"
#include "logbook/Touches_Saisie.h"
#include "platform/Fichiers.h"
#include "station/Cles_Registre.h"
#include "station/Couleurs_Etat.h"
#include "station/Dates.h"
#include "station/Fichiers_Etat.h"
#include "station/Geometrie.h"
#include "station/Nomenclature.h"
#include "station/Variables_Programme.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using namespace touches;

namespace {

// The callsign as typed, blanks around it dropped from the field too (blanks alone are no
// callsign).
QString indicatifSansBlancs(QLineEdit* champ)
{
    const QString texte = champ->text().trimmed();
    if (texte != champ->text())
        champ->setText(texte);
    return texte;
}

// History: the oldest QSO with this callsign gives the first name and the date.
void afficherHistorique(Carnet& c, const QString& indicatif)
{
    const int largeur = station::colonne(station::Champ::Indicatif_QSO).largeur;
    const int colonneListe = station::colonne(station::Champ::Indicatif_QSO).debut + station::DecalageListe;
    const saisie::Historique h = saisie::chercheHistorique(
        c.Modele_QSO->nombre(),
        [&c, &indicatif, largeur, colonneListe](int i) {
            // Only a row whose callsign columns read `indicatif` (never empty here) is decoded whole.
            return c.Modele_QSO->champEgal(i, colonneListe, largeur, indicatif) ? c.Modele_QSO->item(i) : QString();
        },
        indicatif);
    if (h.libelle == saisie::Historique::Contacte) {
        c.Prenom_A->setText(h.prenom);
        c.Label5->setText(QStringLiteral("Contacté le ") + h.date);
    } else if (h.libelle == saisie::Historique::NouvelIndicatif) {
        c.Label5->setText(QStringLiteral("Nouvel indicatif"));
    }
}

// The prefix of the callsign on the entry band, then its department and locator in the
// directory; false (and said) when a file could not be read or the prefix window took over.
bool chercherIndicatif(Variables_Programme& p)
{
    try {
        QString etat;
        QString pays;
        QString prefixe = p.Prefixe_Trouve;  // an unknown prefix leaves the previous one
        if (!Cherche_Prefixe(p.Indicatif_Saisi, p.Bande_Courante, etat, pays, prefixe))
            return false;
        p.Prefixe_Trouve = prefixe;
        p.Prefixe_Nouveau = Valeur_Numerique(etat) == 0 ? QStringLiteral("O") : QStringLiteral("N");

        QString departement;
        QString locator;
        Cherche_Nomenclature(p.Indicatif_Saisi, departement, locator);
        p.Departement_Lu = departement;
        p.Locator_Lu = locator;
        p.Locator_Correspondant = locator;
        p.Departement_Saisi = departement;
        if (departement == QLatin1String("96") || departement == QLatin1String("97"))
            p.Departement_Saisi = saisie::departementAffiche(departement);
    } catch (const plateforme::ErreurFichier& e) {
        message(e.messageFrancais());
        return false;
    }
    return true;
}

// The award state of the department typed on the entry band; a new one is said and lit in
// the grid. False (and said) when its file could not be read.
bool chercherDepartement(Carnet& c, Variables_Programme& p)
{
    QString etat;
    QString nom;
    QString ligne;
    try {
        Lit_Etat_Departement(p.Departement_Saisi, etat, nom, p.Bande_Courante, ligne);
    } catch (const plateforme::ErreurFichier& e) {
        message(e.messageFrancais());
        return false;
    }
    p.Etat_Departement_Saisi = etat;
    if (etat == QLatin1String("0")) {
        message(QStringLiteral("Attention nouveau département le ") + saisie::departementAffiche(p.Departement_Saisi) +
                QLatin1Char(' ') + nom);
        const int cellule = grille::celluleDepartement(p.Departement_Saisi);
        if (cellule >= 0)
            Couleurs_Etat::colorer(c.Dpt[size_t(cellule)], Couleurs_Etat::nouveauDepartement());
    }
    return true;
}

// The award state of the square of `locator` on the entry band; a new one is said and kept
// for the save. False (and said) when its file could not be read.
bool chercherCarre(const QString& locator, Variables_Programme& p)
{
    QString etat;
    QString ligne;
    try {
        if (!Lit_Etat_Locator(locator, etat, p.Bande_Courante, ligne))
            return false;
    } catch (const plateforme::ErreurFichier& e) {
        message(e.messageFrancais());
        return false;
    }
    if (etat == QLatin1String("0")) {
        message(QStringLiteral("Attention nouveau moyen carré le ") + locator.left(4));
        p.Nouveau_Carre = locator.left(4);
    }
    return true;
}

} // namespace

// ---- Shared by the chain, the save and the list ----

void Carnet::passerAuChamp(QWidget* courant, QWidget* suivant, int curseur)
{
    Couleurs_Etat::colorer(courant, Couleurs_Etat::rempli());
    Couleurs_Etat::colorer(suivant, Couleurs_Etat::aRemplir());
    suivant->setEnabled(true);
    suivant->setFocus();
    if (auto* champ = qobject_cast<QLineEdit*>(suivant); champ && curseur >= 0)
        champ->setCursorPosition(curseur);
}

void Carnet::afficherAzimutDistance()
{
    auto& p = Prog();
    const QString station = L_Station->text();
    const QString locator = Locator_A->text();
    if (locator.isEmpty()) {
        Azimut_A->setText(QStringLiteral("?"));
        Distance_A->setText(QStringLiteral("?"));
    } else if (locator == station) {
        Azimut_A->setText(QStringLiteral("?"));
        Distance_A->setText(QStringLiteral("0"));
    } else {
        Calcul_Azimut(station, locator);
        Azimut_A->setText(QString::number(double(p.Azimut_Calcule), 'f', 0));
        Calcul_Distance(station, locator);
        Distance_A->setText(p.Distance_Calculee);
    }
}

QString Carnet::heureChoisie() const
{
    return (Mnu_UTC_Oui->isChecked() ? Lit_Heure_UTC() : Lit_Heure_Locale()).left(5);
}

QString Carnet::dateChoisie() const
{
    return Mnu_UTC_Oui->isChecked() ? Lit_Date_UTC() : Lit_Date_Locale();
}

void Carnet::remettreBandeSaisie()
{
    Remet_Bande_Saisie(Clic::SiChange);
}

void Carnet::remettreModeSaisie()
{
    const int index = Lit_Station_Entier(Cles_Registre::Mode_Utilise, 0, -1, Mode_A->count() - 1);
    const QString& texte = Prog().Mode_Utilise;
    if (index < 0 && !texte.isEmpty())
        Mode_A->setEditText(texte);
    else
        choisirItem(Mode_A, index);
}

// ---- Band, callsign, department, locator ----

void Carnet::Bande_A_KeyPress(int& KeyAscii)
{
    if (KeyAscii != Entree || enEdition())
        return;
    auto& p = Prog();
    Retient_Bande_Saisie();

    // The grid follows the entry band (item 0 for a typed text); choosing the same item again
    // repaints it all the same.
    const int index = p.Index_Bande;
    const int indexGrille = index >= 0 ? index : 0;
    if (Bande_Grille->currentIndex() != indexGrille)
        Bande_Grille->setCurrentIndex(indexGrille);
    else
        Bande_Grille_Click();
    Frame3->changerTitre(Titre_Departements(p.Compteur_Carte, p.Bande_Affichee));

    if (!saisie::estBandeListee(p.Bande_Courante)) {
        message(QStringLiteral("Attention vous ne pouver selectionner que les bandes proposées"));
        // A hint only: the band stays refused until a listed one is confirmed with Enter.
        Bande_A->setEditText(QStringLiteral("144 MHz"));
        return;
    }
    Couleurs_Etat::colorer(Bande_A, Couleurs_Etat::rempli());
    Couleurs_Etat::colorer(Indicatif_A, Couleurs_Etat::aRemplir());
    Indicatif_A->setEnabled(true);
    Option1[1]->setChecked(true);
    Indicatif_A->setFocus();
    Ecrit_Station(Cles_Registre::Bande_Utilisee, QString::number(index));
    // What the callsign, department and locator checks found holds for the band they looked
    // on: a QSO on this band is checked again from its callsign.
    p.Oublier_QSO_En_Cours();
}

void Carnet::Indicatif_A_KeyPress(int& KeyAscii)
{
    if (KeyAscii != Entree) {
        KeyAscii = saisie::majuscule(KeyAscii);
        return;
    }
    KeyAscii = 0;
    if (enEdition())
        return;
    auto& p = Prog();
    const QString texte = indicatifSansBlancs(Indicatif_A);
    if (refuse(saisie::refusIndicatif(texte)))
        return;
    p.Indicatif_Saisi = texte.toUpper();
    afficherHistorique(*this, texte);
    if (!chercherIndicatif(p))
        return;

    // Both fields are prefilled from the directory, even when their turn never comes.
    Depart_A->setText(p.Departement_Saisi);
    Locator_A->setText(p.Locator_Correspondant);

    switch (saisie::suiteApresIndicatif(p.Prefixe_Trouve, p.Bande_Courante)) {
    case saisie::Suite::Departement:
        passerAuChamp(Indicatif_A, Depart_A);
        break;
    case saisie::Suite::Mode:
        Couleurs_Etat::colorer(Depart_A, Couleurs_Etat::rempli());
        passerAuChamp(Indicatif_A, Mode_A);
        break;
    case saisie::Suite::Locator:
        Couleurs_Etat::colorer(Depart_A, Couleurs_Etat::rempli());
        passerAuChamp(Indicatif_A, Locator_A);
        break;
    }
}

void Carnet::Depart_A_KeyPress(int& KeyAscii)
{
    if (KeyAscii != Entree)
        return;
    // Said even while a QSO is edited.
    if (Depart_A->text().size() > 2) {
        message(QStringLiteral("Attention 2 caracteres pour le departement"));
        return;
    }
    if (enEdition())
        return;
    auto& p = Prog();
    QString texte = Depart_A->text();
    if (texte == QLatin1String("2A") || texte == QLatin1String("2B")) {
        texte = texte.toLower();
        Depart_A->setText(texte);
    }
    p.Departement_Saisi = saisie::departementCle(texte);
    if (!chercherDepartement(*this, p))
        return;

    if (saisie::suiteApresDepartement(p.Bande_Courante) == saisie::Suite::Mode) {
        passerAuChamp(Depart_A, Mode_A);
    } else {
        Locator_A->setText(p.Locator_Correspondant);
        passerAuChamp(Depart_A, Locator_A);
    }
}

void Carnet::Locator_A_KeyPress(int& KeyAscii)
{
    if (!entreeAVerifier(KeyAscii, Casse::Majuscules))
        return;
    auto& p = Prog();
    p.Nouveau_Carre.clear();
    const QString texte = Locator_A->text();
    if (refuse(saisie::refusLocator(texte)))
        return;
    Couleurs_Etat::colorer(Locator_A, Couleurs_Etat::rempli());
    Couleurs_Etat::colorer(Mode_A, Couleurs_Etat::aRemplir());
    if (!texte.isEmpty() && !chercherCarre(texte, p))
        return;
    afficherAzimutDistance();
    Mode_A->setEnabled(true);
    Mode_A->setFocus();
}

void Carnet::Indicatif_A_DblClick()
{
    Indicatif_A->clear();
}

void Carnet::Depart_A_DblClick()
{
    Depart_A->clear();
}

void Carnet::Locator_A_DblClick()
{
    Locator_A->clear();
}
