// The save of a recalled QSO under edit: its line in the log replaced by the fields, its QSL
// status and dates kept, nothing else written.
#include "logbook/Carnet.h"

#include "logbook/Carnet_Champs.h"
#include "platform/Ansi.h"
#include "platform/Dialogues.h"
#include "platform/Fichiers.h"
#include "station/Journal.h"
#include "station/Ligne_QSO.h"
#include "station/Dates.h"
#include "station/Fichiers_Etat.h"
#include "station/Nomenclature.h"
#include "station/Variables_Programme.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using champs::message;

namespace {

// The QSL status and QSL dates of a record (columns 128 to 154), which an edit keeps.
constexpr int DebutQSL = 127;
constexpr int LongueurQSL = 27;

// No edited QSO is saved without a callsign, or with a blank inside it (blanks around go).
bool indicatifEditable(Carnet& c)
{
    c.Indicatif_A->setText(c.Indicatif_A->text().trimmed());
    if (c.Indicatif_A->text().isEmpty()) {
        champs::refuserIndicatif(c, QString());
        return false;
    }
    if (station::contientBlanc(c.Indicatif_A->text())) {
        message(station::IndicatifAvecBlanc + QStringLiteral("\r\nLa modification n'est pas enregistrée."));
        c.Indicatif_A->setFocus();
        return false;
    }
    return true;
}

// The log's line `ancien` replaced by `item`; false (and said) when it was not.
bool remplacerDansJournal(Carnet& c, const QString& ancien, const QString& item)
{
    try {
        if (plateforme::longueur(station::nomJournal(Prog().Indicatif_Station)) == station::LongueurLigneQSO + 2) {
            message(QStringLiteral(
                "Il doit y avoir au moins DEUX QSO d'enregistré pour pouvoir modifier le premier QSO"));
            return false;
        }
        c.NB_Debug->setText(QStringLiteral("10"));
        Remplace_QSO(ancien, item);
    } catch (const plateforme::ErreurFichier& e) {
        message(QStringLiteral("La modification du QSO n'a PAS été enregistrée.\r\n") + e.messageFrancais());
        return false;
    }
    return true;
}

} // namespace

void Carnet::enregistrerEdition()
{
    auto& p = Prog();
    NB_Debug->setText(QStringLiteral("9"));

    // The item under edit, and its place in the list now.
    const QString ancien = Item_En_Edition.isEmpty() ? p.Ligne_Selectionnee : Item_En_Edition;
    const int rang = Modele_QSO->rangItem(ancien);
    if (ancien.isEmpty() || rang < 0) {
        message(QStringLiteral("Le QSO en cours de modification n'est plus dans la liste.\r\n"
                               "La modification n'est pas enregistrée."));
        return;
    }
    if (!indicatifEditable(*this) || !champs::modeVerifie(*this))
        return;
    const std::optional<QString> ligne = ligneEditee(ancien);
    if (!ligne)
        return;
    p.Numero_QSO_Modifie = rang + 1;
    p.Ligne_En_Cours = station::itemListe(p.Numero_QSO_Modifie, *ligne);
    if (!remplacerDansJournal(*this, ancien, p.Ligne_En_Cours))
        return;
    NB_Debug->setText(QStringLiteral("12"));
    selectionnerLigne(p.Numero_QSO_Modifie - 1);
    fermerEdition();
}

std::optional<QString> Carnet::ligneEditee(const QString& ancien)
{
    // On the HF bands the locator field is emptied first: no locator is kept there.
    if (station::estBandeHF(Bande_A->currentText()))
        Locator_A->clear();
    const QString ancienneLigne = station::ligneDeItem(ancien).leftJustified(station::LongueurLigneQSO, QLatin1Char(' '));
    if (!azimutDistanceEdition(ancienneLigne))
        return std::nullopt;
    const int activite = indexListe(Activ_A);
    station::Ligne_QSO l = champs::ligneDesChamps(*this, Fin_A->text(), activite);
    l.Indicatif_QSO = plateforme::majusculesAnsi(l.Indicatif_QSO);
    l.Locator_QSO = plateforme::majusculesAnsi(l.Locator_QSO);
    QString ligne;
    try {
        ligne = l.texte();
    } catch (const station::ChampTropLong& e) {
        champs::refuserChampTropLong(*this, e);
        return std::nullopt;
    }
    ligne.replace(DebutQSL, LongueurQSL, ancienneLigne.mid(DebutQSL, LongueurQSL));
    if (activite == -1)
        message(QStringLiteral("Debug : Activation_A = -1"));
    return ligne;
}

bool Carnet::azimutDistanceEdition(const QString& ancienneLigne)
{
    // A locator changed under edit gets its own distance and bearing, once its shape passes
    // the locator check; an unchanged one keeps the figures stored with the QSO.
    const station::Ligne_QSO avant = station::Ligne_QSO::depuis(ancienneLigne);
    const QString locator = plateforme::majusculesAnsi(Locator_A->text());
    if (locator == avant.Locator_QSO) {
        Distance_A->setText(avant.Distance_QSO);
        Azimut_A->setText(avant.Azimut_QSO);
        return true;
    }
    int erreur = 0;
    if (locator.size() == 6)
        Verif_Locator(locator, erreur);
    if (!locator.isEmpty() && (locator.size() != 6 || erreur == 1)) {
        message(locator.size() != 6 ? QStringLiteral("Attention 6 caracteres pour le locator")
                                    : QStringLiteral("Erreur dans la saisie du locator"));
        Locator_A->setEnabled(true);
        Locator_A->setFocus();
        return false;
    }
    Locator_A->setText(locator);
    afficherAzimutDistance();
    return true;
}

void Carnet::fermerEdition()
{
    Indicatif_A->setEnabled(true);
    Bande_A->setEnabled(true);
    champs::fermer({Depart_A, Locator_A, Mode_A, Activ_A, Date_A, Debut_A, Fin_A, RSTR_A, RSTE_A, Prenom_A, QTH_A,
                    QSLR_A, QSLE_A, Remarques_A});
    QSLE_A->clear();
    QSLR_A->clear();
    Enregistrer->setEnabled(false);
    Enregistrer->setText(QStringLiteral("QSO Suivant"));
    activerBouton(Recherche, true);
    Annuler->setEnabled(true);
    activerBouton(Gestion_QSL, true);
    Editer->setEnabled(false);
    Effacer->setEnabled(false);
    Prog().Edition_En_Cours = false;
    Item_En_Edition.clear();
    remiseAZeroSaisie();
}
