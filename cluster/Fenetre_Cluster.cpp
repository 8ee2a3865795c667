// The window "Cluster": its load and unload, the state it opens in, and what its parts ask of it.
// The controls are built in Fenetre_Cluster_Controles.cpp, the spots fetched and listed in
// Fenetre_Cluster_Spots.cpp, the transceiver tuned in Fenetre_Cluster_Transceiver.cpp.
#include "cluster/Fenetre_Cluster.h"

#include "cluster/Cluster.h"
#include "cluster/Fenetre_Memoire_CL.h"
#include "cluster/Yaesu.h"
#include "platform/Dialogues.h"
#include "platform/Serie.h"
#include "platform/Web.h"
#include "station/Cles_Registre.h"
#include "station/Variables_Programme.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>

using cluster::Disposition;

namespace Cluster {

QString Adresse_Page(int index)
{
    QString hote = Lit_Setup(Cle_Hote, Hote_Cluster).trimmed();
    while (hote.endsWith(QLatin1Char('/')))
        hote.chop(1);
    return hote + cluster::Chemin_Page(index);
}

int Delai_Page()
{
    bool ok = false;
    const int ms = Lit_Setup(Cle_Delai, QString()).trimmed().toInt(&ok);
    return ok && ms > 0 ? ms : Delai_Page_Ms;
}

void Afficher()
{
    Fenetre_Cluster::afficher(false);
}

void Detruire_Fenetres()
{
    Instance_Unique<Fenetre_Memoire_CL>::detruireInstance();
    Instance_Unique<Fenetre_Cluster>::detruireInstance();
}

} // namespace Cluster

// ---------------------------------------------------------------------------------------------

void Fenetre_Cluster::etatInitial()
{
    const QSignalBlocker b1(Option1), b2(Option2), b3(Option3), b4(Check1), b5(Check2), b6(Check3),
        b7(Liste_Stations);
    Option1->setChecked(true);
    Check1->setChecked(false);
    Check2->setChecked(false);
    Check3->setChecked(false);
    Indicatif->clear();
    Liste_Stations->clear();
    Label11->setText(cluster::Entete_Spots(Disposition::QTR));
    QTR->clear();
    Afficher->setEnabled(true);
    Patientez->setEnabled(false);
    NumPort->setText(QStringLiteral("0"));
    DebitPort->setText(QStringLiteral("0"));
    for (QAction* a : {Mnu_SansCom, Mnu_Com1, Mnu_Com2, Mnu_4800, Mnu_9600, Mnu_19200, Mnu_57600})
        a->setChecked(false);
    Frequence_Spot.reset();
}

void Fenetre_Cluster::Form_Load()
{
    chargement_ = true;
    etatInitial();
    adjustSize();
    plateforme::centrer(this);
    remplirListes();
    lireModele();
    lirePortEtVitesse();
    Timer2->start();
    Prog().Cluster_Pret = true;
    chargement_ = false;
}

// The two lists; nothing selected until the saved choices are, then the saved band.
void Fenetre_Cluster::remplirListes()
{
    {
        const QSignalBlocker b1(Bande_CL), b2(Emetteur);
        Bande_CL->clear();
        Bande_CL->addItems(cluster::Bandes_Cluster());
        Bande_CL->setCurrentIndex(-1);
        Emetteur->clear();
        Emetteur->addItems(cluster::Modeles_Transceiver());
        Emetteur->setCurrentIndex(-1);
    }
    Bande_CL->setCurrentIndex(Lit_Station_Entier(Cles_Registre::Bande_Cluster, 0, 0, Bande_CL->count() - 1));
}

// The model, written back by its click handler. The key also holds the label text of the QSL
// labels: a text that is no model index selects the default model and is left alone.
void Fenetre_Cluster::lireModele()
{
    bool indexLu = false;
    const int modele = Lit_Station(Cles_Registre::Transceiver, QStringLiteral("2")).trimmed().toInt(&indexLu);
    if (indexLu && modele >= 0 && modele < Emetteur->count()) {
        Emetteur->setCurrentIndex(modele);
    } else {
        const QSignalBlocker b(Emetteur);
        Emetteur->setCurrentIndex(2);
        Prog().Modele_Transceiver = Emetteur->currentText();
    }
}

bool Fenetre_Cluster::Form_Unload()
{
    Timer2->stop();
    Inet1->annuler();
    if (Port_Choisi() && MSComm1->estOuvert())
        MSComm1->fermer();
    if (auto* memo = Instance_Unique<Fenetre_Memoire_CL>::existante())
        memo->decharger();
    return true;
}

bool Fenetre_Cluster::Port_Choisi() const
{
    return Valeur_Numerique(NumPort->text()) != 0;
}

bool Fenetre_Cluster::Recherche_En_Cours() const
{
    return Inet1->enCours();
}

Disposition Fenetre_Cluster::Disposition_Choisie() const
{
    if (Option2->isChecked())
        return Disposition::Indicatif;
    if (Option3->isChecked())
        return Disposition::QRG;
    return Disposition::QTR;
}
