// The window "Cluster": the page of spots fetched, cached and listed through the filters, and
// the spot picked from the list, for the transceiver or the memo.
#include "cluster/Fenetre_Cluster.h"

#include "cluster/Cluster.h"
#include "cluster/Fenetre_Memoire_CL.h"
#include "platform/Ansi.h"
#include "platform/Dialogues.h"
#include "platform/Fichiers.h"
#include "platform/Son.h"
#include "platform/Web.h"
#include "station/Cles_Registre.h"
#include "station/Dates.h"
#include "station/Variables_Programme.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

using cluster::Disposition;

namespace {

// Resolved through plateforme::chemin: Son_Vide for an empty page, Son_Filtre for each spot that
// passes a filter while Check3 is ticked, and Son_Erreur for a failed fetch, save or reading.
const QString Son_Vide = QStringLiteral("ringin.wav");
const QString Son_Filtre = QStringLiteral("ringout.wav");
const QString Son_Erreur = QStringLiteral("tada.wav");

// The default text of echec; its second line is indented by 12 blanks.
QString messageSansReponse()
{
    return QStringLiteral("Pas de reponse du site vérifiez votre liaison internet\r\n") + QString(12, QLatin1Char(' ')) +
           QStringLiteral("Appuyez de nouveau sur Afficher");
}

// The selected line of a list, null when none is selected.
QListWidgetItem* ligneChoisie(QListWidget* liste)
{
    // A list can keep a current item that is no longer selected, hence the isSelected test.
    QListWidgetItem* it = liste->currentItem();
    return it && it->isSelected() ? it : nullptr;
}

// ajouterSpot stores the frequency under Qt::UserRole only when Frequence_QRG reads one, so an
// item without it gives nullopt, and Yaesu then sends nothing.
std::optional<qint32> frequenceItem(const QListWidgetItem* it)
{
    if (!it)
        return std::nullopt;
    const QVariant v = it->data(Qt::UserRole);
    if (!v.isValid())
        return std::nullopt;
    return qint32(v.toInt());
}

} // namespace

// ---- Fetch ----------------------------------------------------------------------------------

void Fenetre_Cluster::Timer2_Timer()
{
    // The timer and the button share Affiche_Cluster, and with it its in-progress guard.
    Affiche_Cluster();
}

void Fenetre_Cluster::Afficher_Click()
{
    Affiche_Cluster();
}

void Fenetre_Cluster::Affiche_Cluster()
{
    // One fetch at a time: a request made while a page is on its way is dropped.
    if (Inet1->enCours())
        return;
    Liste_Stations->setFocus();
    // No timer tick comes during the fetch. Only finRecherche restarts the timer, so after a
    // failure a new fetch waits for Afficher, a filter change or Enter.
    Timer2->stop();
    Afficher->setEnabled(false);
    Patientez->setEnabled(true);
    const int index = Bande_CL->currentIndex();
    Ecrit_Station(Cles_Registre::Bande_Cluster, QString::number(index));
    // pageRecue receives the response when the transfer ends.
    Inet1->lancer(Cluster::Adresse_Page(index), Cluster::Delai_Page(), cluster::Taille_Max_Page,
                  [this](const plateforme::Reponse_Web& r) { pageRecue(r); });
}

void Fenetre_Cluster::pageRecue(const plateforme::Reponse_Web& reponse)
{
    // Four failures end in echec: the transfer, an empty page, the cache files and the reading of
    // the spots; each one re-enables Afficher.
    if (!reponse.reussi) {
        echec(Son_Erreur);
        return;
    }
    const QString page = cluster::Texte_Page(reponse.corps);
    if (page.isEmpty()) {
        echec(Son_Vide);
        return;
    }
    // Set once a page has text; Option_Click refetches only while this is true.
    Prog().Cluster_Pret = true;
    QTR->setText(Lit_Heure_UTC().left(5) + QStringLiteral(" TU"));
    {
        // Signals are blocked so that clearing the list reaches no selection handler.
        const QSignalBlocker b(Liste_Stations);
        Liste_Stations->clear();
    }
    // The header is built for the same layout that listerSpots uses for the lines.
    Label11->setText(cluster::Entete_Spots(Disposition_Choisie()));

    // The cache of the page, upper case with CR LF line ends.
    try {
        QString copie;
        for (const QString& l : cluster::Lignes_Page(page))
            copie += l + QStringLiteral("\r\n");
        // Written to Temp1.txt first, then copied to Cluster1.txt.
        plateforme::ecrireOctets(QStringLiteral("Temp1.txt"), plateforme::versAnsi(copie));
        plateforme::copier(QStringLiteral("Temp1.txt"), QStringLiteral("Cluster1.txt"));
    } catch (const plateforme::ErreurFichier& e) {
        // The site did answer: the fault is here, and the operator is told which.
        echec(Son_Erreur, e.messageFrancais(QStringLiteral("Enregistrement de la page du cluster")));
        return;
    }
    // The spots read are listed even when the reading fails, and echec then reports the failure.
    if (!listerSpots(page)) {
        echec(Son_Erreur);
        return;
    }
    finRecherche();
}

bool Fenetre_Cluster::listerSpots(const QString& page)
{
    const cluster::Lecture_Page lecture = cluster::Lit_Page(page);
    const Disposition d = Disposition_Choisie();
    // One blocker covers every addItem of the page.
    const QSignalBlocker b(Liste_Stations);
    for (const cluster::Spot& s : lecture.spots)
        ajouterSpot(s, d);
    return lecture.reussie();
}

void Fenetre_Cluster::ajouterSpot(const cluster::Spot& spot, Disposition d)
{
    const QString ligne = cluster::Ligne_Spot(spot, d);
    const auto frequence = cluster::Frequence_QRG(spot.qrg);
    const auto ajouter = [&] {
        auto* it = new QListWidgetItem(ligne);
        if (frequence)
            it->setData(Qt::UserRole, *frequence);
        Liste_Stations->addItem(it);
    };
    // Called once per filter that matches, so a spot that passes both filters plays the sound
    // twice.
    const auto passe = [&] {
        if (Check3->isChecked())
            plateforme::Joue_Son(plateforme::chemin(Son_Filtre));
        ajouter();
    };
    // The two filters are independent: a spot that passes both is listed twice.
    if (Check1->isChecked() && cluster::Filtre_Francais(spot.dx))
        passe();
    if (Check2->isChecked() && cluster::Filtre_Prefixe(spot.dx, Indicatif->text()))
        passe();
    // With no filter ticked, each spot is listed once and no sound plays.
    if (!Check1->isChecked() && !Check2->isChecked())
        ajouter();
}

void Fenetre_Cluster::finRecherche()
{
    Afficher->setEnabled(true);
    Patientez->setEnabled(false);
    Timer2->start();
    const int n = Liste_Stations->count();
    if (n == 0)
        return;
    {
        const QSignalBlocker b(Liste_Stations);
        Liste_Stations->setCurrentRow(-1);
    }
    // Selecting runs the click handler, which tunes the transceiver when a port is chosen.
    Liste_Stations->setCurrentRow(Disposition_Choisie() == Disposition::QTR ? n - 1 : 0);
}

void Fenetre_Cluster::echec(const QString& son, const QString& texte)
{
    plateforme::Joue_Son(plateforme::chemin(son));
    // An empty texte falls back to the no-answer message.
    plateforme::MsgBox(texte.isEmpty() ? messageSansReponse() : texte);
    Afficher->setEnabled(true);
    Patientez->setEnabled(false);
}

// ---- Layout, filters and the call looked for ------------------------------------------------

void Fenetre_Cluster::Option_Click()
{
    // Does nothing while chargement_ is set or before a page has arrived.
    if (chargement_ || !Prog().Cluster_Pret)
        return;
    // Cleared until the next page arrives, so further clicks made during the fetch do not queue
    // more fetches.
    Prog().Cluster_Pret = false;
    auto& memo = Fenetre_Memoire_CL::instance();
    memo.charger();
    memo.Mem_Cluster->clear();
    Affiche_Cluster();
}

void Fenetre_Cluster::Indicatif_KeyPress(int& KeyAscii)
{
    // 13 is the carriage return sent by Enter.
    if (KeyAscii == 13) {
        if (Indicatif->text().isEmpty())
            plateforme::MsgBox(QStringLiteral("Entrez un indicatif"));
        else
            Affiche_Cluster();
        return;
    }
    // Lower-case ASCII letters become upper case: 'f' (102) becomes 'F' (70).
    if (KeyAscii >= 'a' && KeyAscii <= 'z')
        KeyAscii -= 32;
}

// ---- Spots picked and memo ------------------------------------------------------------------

void Fenetre_Cluster::Choisir_Spot(const QString& ligne, std::optional<qint32> frequence)
{
    // The line goes to Prog() for other windows; the frequency is kept here for Yaesu.
    Prog().Ligne_Spot = ligne;
    Frequence_Spot = frequence;
}

const QListWidgetItem* Fenetre_Cluster::choisirLigneSelectionnee()
{
    const QListWidgetItem* it = ligneChoisie(Liste_Stations);
    // With no row selected, both values are cleared: an empty line and nullopt.
    Choisir_Spot(it ? it->text() : QString(), frequenceItem(it));
    return it;
}

void Fenetre_Cluster::Liste_Stations_Click()
{
    choisirLigneSelectionnee();
    // The transceiver is tuned only when a port is chosen.
    if (Port_Choisi())
        Cluster_Liste();
}

void Fenetre_Cluster::Memoriser_Click()
{
    const QListWidgetItem* it = choisirLigneSelectionnee();
    auto& memo = Fenetre_Memoire_CL::instance();
    memo.charger();
    // The memo receives an invalid QVariant when nothing is selected or the line has no frequency.
    memo.Ajouter(Prog().Ligne_Spot, it ? it->data(Qt::UserRole) : QVariant());
}

void Fenetre_Cluster::Voir_Mem_Click()
{
    auto& memo = Fenetre_Memoire_CL::instance();
    memo.charger();
    plateforme::montrer(&memo);
    // The memo's header follows the layout chosen in this window.
    memo.Label3->setText(cluster::Entete_Memoire(Disposition_Choisie()));
}
