// The save button, and the save of a new QSO: award marks, directory, grid, count, backup,
// then the record appended or inserted by date. (The save of an edit: Carnet_Edition.cpp.)
#include "logbook/Carnet.h"

#include "exchange/Fenetre_Exporter_QSO.h"
#include "logbook/Carnet_Champs.h"
#include "logbook/Carnet_Grille.h"
#include "logbook/Regles_Saisie.h"
#include "platform/Dialogues.h"
#include "platform/Fichiers.h"
#include "station/Cles_Registre.h"
#include "station/Couleurs_Etat.h"
#include "station/Dates.h"
#include "station/Fichiers_Etat.h"
#include "station/Gardes_Ecriture.h"
#include "station/Journal.h"
#include "station/Ligne_QSO.h"
#include "station/Nomenclature.h"
#include "station/Retenue_Actions.h"
#include "station/Variables_Programme.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <optional>
#include <stdexcept>

using champs::message;

namespace {

// The directory is asked about a QSO whose locator or department differs from what it holds.
// Both are compared in key form ("96" for 2A), as the directory keeps them. A callsign longer
// than the directory's key is never kept there, so nothing is asked for it.
bool nomenclatureADemander(const Variables_Programme& p, const QString& departementCle, const QString& locator)
{
    return (locator != p.Locator_Lu || departementCle != p.Departement_Lu) &&
           p.Indicatif_Saisi.size() <= station::LargeurIndicatifNomenclature;
}

// The callsign field holds the callsign its check passed: a new QSO is never written without
// it.
bool indicatifVerifie(Carnet& c)
{
    const QString texte = c.Indicatif_A->text().trimmed();
    c.Indicatif_A->setText(texte);
    if (!texte.isEmpty() && texte.toUpper() == Prog().Indicatif_Saisi)
        return true;
    champs::refuserIndicatif(c, texte);
    return false;
}

// The band shown is the one the lookups of the QSO used: a band picked since is checked first
// (its Enter then asks for the callsign's again).
bool bandeVerifiee(Carnet& c)
{
    const QString bande = c.Bande_A->currentText();
    if (bande == Prog().Bande_Courante)
        return true;
    message(QStringLiteral("Attention la bande %1 n'a pas été validée (touche Entrée dans la bande)\r\n"
                           "Le QSO n'est pas enregistré.")
                .arg(bande));
    c.Bande_A->setEnabled(true);
    Couleurs_Etat::colorer(c.Bande_A, Couleurs_Etat::aRemplir());
    c.Bande_A->setFocus();
    return false;
}

// The automatic backup is due once the interval since the last one is reached.
bool sauvegardeDue(const Variables_Programme& p)
{
    return p.Numero_Sauvegarde + Valeur_Numerique(p.Delta_Sauvegarde) <= p.Nombre_QSO;
}

// A QSO the log refused, and a backup that failed with it.
QString messageNonEnregistre(const QString& indicatif, const QString& raison,
                             const QStringList& echecsSauvegarde = QStringList())
{
    QString texte = QStringLiteral("Le QSO avec %1 n'a PAS été enregistré.\r\n").arg(indicatif) + raison;
    if (!echecsSauvegarde.isEmpty())
        texte += QStringLiteral("\r\n\r\nLa sauvegarde automatique a échoué aussi :\r\n") +
                 echecsSauvegarde.join(QStringLiteral("\r\n"));
    return texte;
}

// What is said once the QSO is in the log: the files not marked, a failed backup; empty when
// all went well.
QString bilanNouveauQSO(const QString& indicatif, const QStringList& nonMisAJour, const QStringList& echecsSauvegarde)
{
    QStringList aDire;
    if (!nonMisAJour.isEmpty())
        aDire << QStringLiteral("Le QSO avec %1 est enregistré dans le log, mais ces fichiers n'ont pas été mis à "
                                "jour :\r\n")
                         .arg(indicatif) +
                     nonMisAJour.join(QStringLiteral("\r\n"));
    if (!echecsSauvegarde.isEmpty())
        aDire << QStringLiteral("La sauvegarde automatique a échoué :\r\n") + echecsSauvegarde.join(QStringLiteral("\r\n")) +
                     QStringLiteral("\r\n\r\nLe QSO est enregistré ; la sauvegarde sera tentée de nouveau au "
                                    "prochain QSO.");
    return aDire.join(QStringLiteral("\r\n\r\n"));
}

} // namespace

void Carnet::Enregistrer_Click()
{
    if (!station::Action_Permise())
        return;
    NB_Debug->setText(QStringLiteral("1"));
    int erreur = 0;
    Verif_Date(Date_A->text(), erreur);
    if (erreur == 1) {
        message(QStringLiteral("Attention le format date doit etre jj/mm/aa"));
        return;
    }
    Verif_Heure(Debut_A->text(), erreur);
    if (erreur == 1) {
        message(QStringLiteral("Attention le format date doit etre hh:mm"));
        return;
    }
    // Nothing is written (award marks, directory, log) where the log may not be written: the
    // placeholder station of a first start, a log that did not load whole.
    try {
        plateforme::verifierEcriture(station::nomJournal(Prog().Indicatif_Station));
    } catch (const plateforme::ErreurFichier& e) {
        if (station::stationNonConfiguree(Prog().Indicatif_Station))
            message(station::messageStationNonConfiguree());
        else
            message(messageNonEnregistre(Indicatif_A->text(), e.messageFrancais()));
        return;
    }
    if (Prog().Edition_En_Cours)
        enregistrerEdition();
    else
        enregistrerNouveauQSO();
}

void Carnet::enregistrerNouveauQSO()
{
    auto& p = Prog();
    if (!bandeVerifiee(*this) || !indicatifVerifie(*this) || !champs::modeVerifie(*this))
        return;
    if (Modele_QSO->nombre() >= station::NombreMaxQSO) {
        message(QStringLiteral("Le carnet contient deja %1 QSO, le maximum qu'il peut numeroter.\r\n"
                               "Le QSO n'est pas enregistré.")
                    .arg(station::NombreMaxQSO));
        return;
    }
    // The record is checked before anything is written, then the files it marks may be written.
    const bool dateAuto = Mnu_Auto_Oui->isChecked();
    const int activite = indexListe(Activ_A);
    if (!champsEnregistrables(dateAuto, activite))
        return;
    const MarquesNouveauQSO marques = marquesDuNouveauQSO();
    if (!marquesEcrivables(marques))
        return;
    const std::optional<QString> ligne = ligneDuNouveauQSO(dateAuto, activite);
    if (!ligne)
        return;
    p.Ligne_En_Cours = *ligne;

    // The count.
    Enregistrer->setText(QStringLiteral("QSO Suivant"));
    Enregistrer->setEnabled(false);
    const int compteAvant = Modele_QSO->nombre();
    p.Nombre_QSO = compteAvant + 1;
    champs::afficherNumeroSuivant(*this);

    // The backup holds the log as it was before this QSO. Its outcome is told, and its count
    // stored, once the log holds the QSO; a failed one is tried again at the next save.
    QStringList echecsSauvegarde;
    const bool sauvegarde = sauvegardeDue(p) && Sauvegarde_Auto(&echecsSauvegarde);
    if (!ajouterAuJournal(*ligne, dateAuto, compteAvant, echecsSauvegarde, marques))
        return;
    if (sauvegarde) {
        message(Sauvegarde_Effectuee);
        Ecrit_Station(Cles_Registre::Numero_Sauvegarde, QString::number(p.Nombre_QSO));
        p.Numero_Sauvegarde = p.Nombre_QSO;
    }

    const QStringList nonMisAJour = marquerFichiers(marques);
    station::Clore_Enregistrement();
    // The grid, in its department view.
    NB_Debug->setText(QStringLiteral("6"));
    if (Affiche_Departements(p.Bande_Affichee, p.Compteur_Carte)) {
        Frame3->changerTitre(Titre_Departements(p.Compteur_Carte, p.Bande_Affichee));
        Option1[1]->setChecked(true);
    }
    const QString bilan = bilanNouveauQSO(Indicatif_A->text(), nonMisAJour, echecsSauvegarde);
    if (!bilan.isEmpty())
        message(bilan);
    if (dateAuto && Mnu_Exp_Oui->isChecked() && saisie::activiteExportable(Activ_A->currentText()))
        Exporter_QSO_Apres_Ajout();

    Editer->setEnabled(false);
    Effacer->setEnabled(false);
    remiseAZeroSaisie();
}

bool Carnet::champsEnregistrables(bool dateAuto, int activite)
{
    // In automatic-date mode the end time is read from the clock only once the directory
    // question is answered; five characters, it fits its column whatever it reads.
    try {
        (void)champs::ligneDesChamps(*this, dateAuto ? heureChoisie() : Fin_A->text(), activite).texte();
    } catch (const station::ChampTropLong& e) {
        champs::refuserChampTropLong(*this, e);
        return false;
    }
    return true;
}

Carnet::MarquesNouveauQSO Carnet::marquesDuNouveauQSO()
{
    // The directory question comes first: the answer tells which files this save writes.
    const auto& p = Prog();
    MarquesNouveauQSO m;
    m.departementCle = saisie::departementCle(p.Departement_Saisi);
    m.locator = Locator_A->text();
    if (nomenclatureADemander(p, m.departementCle, m.locator)) {
        const QString question =
            saisie::questionNomenclature(p.Indicatif_Saisi, p.Departement_Lu, p.Locator_Lu, m.departementCle, m.locator);
        m.nomenclature = plateforme::MsgBox(question, plateforme::Boutons::OuiNon) == plateforme::Reponse::Oui;
    }
    m.prefixe = p.Prefixe_Nouveau == QLatin1String("O");
    m.departement = !p.Etat_Departement_Saisi.isEmpty() && Valeur_Numerique(p.Etat_Departement_Saisi) == 0;
    m.carre = !p.Nouveau_Carre.isEmpty();
    m.indicatif = Indicatif_A->text();
    m.indicatifSaisi = p.Indicatif_Saisi;
    m.bande = p.Bande_Courante;
    m.carreCle = p.Nouveau_Carre;
    return m;
}

bool Carnet::marquesEcrivables(const MarquesNouveauQSO& m)
{
    // Every file the save writes may be written (not read-only, not refused), or nothing is.
    try {
        if (m.prefixe)
            plateforme::verifierEcriture(station::fichierPrefixe());
        if (m.nomenclature)
            plateforme::verifierEcriture(station::FichierNomenclature);
        if (m.departement)
            plateforme::verifierEcriture(station::fichierDepartement());
        if (m.carre)
            plateforme::verifierEcriture(station::fichierLocator());
    } catch (const plateforme::ErreurFichier& e) {
        message(messageNonEnregistre(Indicatif_A->text(), e.messageFrancais()));
        return false;
    }
    return true;
}

std::optional<QString> Carnet::ligneDuNouveauQSO(bool dateAuto, int activite)
{
    // End time from the clock in automatic-date mode, then the record.
    if (dateAuto)
        Fin_A->setText(heureChoisie());
    if (activite == -1)
        message(QStringLiteral("Debug : Activation_A = -1"));
    try {
        return champs::ligneDesChamps(*this, Fin_A->text(), activite).texte();
    } catch (const station::ChampTropLong& e) {
        champs::refuserChampTropLong(*this, e);
        return std::nullopt;
    }
}

bool Carnet::ajouterAuJournal(const QString& ligne, bool dateAuto, int compteAvant, const QStringList& echecsSauvegarde,
                              const MarquesNouveauQSO& marques)
{
    // The log first: the award files and the directory are marked only for a QSO the log
    // holds. The record is appended, or inserted by date when dates are typed by hand. The
    // marks are noted before: a save cut before they are made is finished at the next start.
    auto& p = Prog();
    bool noteCreee = false;
    try {
        noteCreee = station::Noter_Enregistrement(ligne, marques);
        if (dateAuto) {
            NB_Debug->setText(QStringLiteral("7"));
            Ajoute_QSO_Log(ligne);
            Modele_QSO->ajouter(ligne);
        } else {
            NB_Debug->setText(QStringLiteral("8"));
            Insere_QSO_Date(ligne);
        }
        selectionnerLigne(Modele_QSO->nombre() - 1);
    } catch (const std::exception& e) {
        // Not written: not counted, nothing else changed, and the fields stay for another try.
        station::Abandonner_Enregistrement(noteCreee);
        p.Nombre_QSO = compteAvant;
        champs::afficherNumeroSuivant(*this);
        Enregistrer->setEnabled(true);
        const auto* f = dynamic_cast<const plateforme::ErreurFichier*>(&e);
        message(messageNonEnregistre(Indicatif_A->text(), f ? f->messageFrancais() : QStringLiteral("Date ou heure illisible."),
                                     echecsSauvegarde));
        return false;
    }
    return true;
}

QStringList Carnet::marquerFichiers(const MarquesNouveauQSO& m)
{
    // The prefix, the directory, the department and the square. The QSO is in the log: a file
    // that cannot be marked is named in the message at the end (the award files can be rebuilt
    // from the log).
    QStringList nonMisAJour;
    const auto marquer = [&nonMisAJour](const std::function<void()>& ecriture) {
        try {
            ecriture();
        } catch (const plateforme::ErreurFichier& e) {
            nonMisAJour.append(e.messageFrancais());
        }
    };
    if (m.prefixe) {
        NB_Debug->setText(QStringLiteral("2"));
        marquer([&] {
            QString etat;
            QString pays;
            Ecrit_Etat_Prefixe(m.indicatif, m.bande, etat, pays, Prog().Prefixe_Trouve);
        });
    }
    if (m.nomenclature) {
        NB_Debug->setText(QStringLiteral("3"));
        marquer([&] { MAJ_Nomenclature(m.indicatifSaisi, m.departementCle, m.locator); });
    }
    if (m.departement) {
        NB_Debug->setText(QStringLiteral("4"));
        marquer([&] { Ecrit_Etat_Departement(m.departementCle, QStringLiteral("1"), m.bande); });
    }
    if (m.carre) {
        NB_Debug->setText(QStringLiteral("5"));
        marquer([&] { Ecrit_Etat_Locator(m.carreCle, QStringLiteral("1"), m.bande); });
    }
    return nonMisAJour;
}

void Carnet::Exporter_QSO_Apres_Ajout()
{
    // The save waits until the window closes.
    Exporter_QSO::afficher(true);
}
