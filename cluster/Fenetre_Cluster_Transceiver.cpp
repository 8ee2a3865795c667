// The window "Cluster": the transceiver model, the serial port and its speed saved and chosen
// from the menus, and the tuning sent to the transceiver for the spot picked.
#include "cluster/Fenetre_Cluster.h"

#include "cluster/Yaesu.h"
#include "platform/Dialogues.h"
#include "platform/Serie.h"
#include "station/Cles_Registre.h"
#include "station/Variables_Programme.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>

namespace {

void signalerPortAbsent(int numero)
{
    plateforme::MsgBox(QStringLiteral("Le port com%1 n'existe pas").arg(numero));
}

} // namespace

// The saved port and speed; the port is opened when one is chosen.
void Fenetre_Cluster::lirePortEtVitesse()
{
    using namespace Cles_Registre;
    const QString port = Lit_Station(Port_Com, QStringLiteral("0"));
    NumPort->setText(port);
    if (port == QLatin1String("0")) {
        cocherPort(0);
    } else if (port == QLatin1String("1") || port == QLatin1String("2")) {
        MSComm1->definirNumero(port.toInt());
        cocherPort(port.toInt());
    }
    const QString baud = Lit_Station(Baud, QStringLiteral("0"));
    if (Port_Choisi()) {
        // A speed never chosen ("0") leaves the link at 9600 baud, no parity, 8 bits, 1 stop.
        const auto reglages = plateforme::lireReglagesSerie(baud);
        MSComm1->definirReglages(reglages.value_or(plateforme::Reglages_Serie{}));
        if (reglages) {
            DebitPort->setText(baud.left(baud.size() - 6));
            cocherVitesse(reglages->vitesse);
        } else {
            DebitPort->setText(QStringLiteral("0"));
        }
    } else {
        DebitPort->setText(QStringLiteral("0"));
    }
    if (Port_Choisi() && !MSComm1->ouvrir())
        signalerPortAbsent(MSComm1->numero());
}

void Fenetre_Cluster::Emetteur_Click()
{
    if (Emetteur->currentIndex() < 0)
        return;
    Ecrit_Station(Cles_Registre::Transceiver, QString::number(Emetteur->currentIndex()));
    Prog().Modele_Transceiver = Emetteur->currentText();
}

void Fenetre_Cluster::cocherVitesse(int vitesse)
{
    Mnu_4800->setChecked(vitesse == 4800);
    Mnu_9600->setChecked(vitesse == 9600);
    Mnu_19200->setChecked(vitesse == 19200);
    Mnu_57600->setChecked(vitesse == 57600);
}

void Fenetre_Cluster::cocherPort(int numero)
{
    Mnu_SansCom->setChecked(numero == 0);
    Mnu_Com1->setChecked(numero == 1);
    Mnu_Com2->setChecked(numero == 2);
}

void Fenetre_Cluster::choisirVitesse(int vitesse)
{
    const QString reglage = QString::number(vitesse) + QStringLiteral(",n,8,1");
    MSComm1->definirReglages(plateforme::lireReglagesSerie(reglage).value_or(plateforme::Reglages_Serie{}));
    cocherVitesse(vitesse);
    DebitPort->setText(QString::number(vitesse));
    Ecrit_Station(Cles_Registre::Baud, reglage);
}

void Fenetre_Cluster::Mnu_SansCom_Click()
{
    NumPort->setText(QStringLiteral("0"));
    cocherPort(0);
    Ecrit_Station(Cles_Registre::Port_Com, QStringLiteral("0"));
    cocherVitesse(0);
    DebitPort->setText(QStringLiteral("0"));
    Ecrit_Station(Cles_Registre::Baud, QStringLiteral("0"));
    MSComm1->fermer();
}

void Fenetre_Cluster::choisirPort(int numero)
{
    MSComm1->fermer();
    MSComm1->definirNumero(numero);
    if (!MSComm1->ouvrir()) {
        signalerPortAbsent(numero);
        // The menus keep their state (the click ticked the entry by itself).
        const QString avant = NumPort->text();
        cocherPort(avant == QLatin1String("0") || avant == QLatin1String("1") || avant == QLatin1String("2")
                       ? avant.toInt()
                       : -1);
        return;
    }
    cocherPort(numero);
    NumPort->setText(QString::number(numero));
    Ecrit_Station(Cles_Registre::Port_Com, QString::number(numero));
}

void Fenetre_Cluster::Cluster_Liste()
{
    if (cluster::Modeles_Transceiver().contains(Prog().Modele_Transceiver))
        Yaesu();
}

// The four frames go out as one block behind any sequence still being sent, so that two
// tunings never mix their frames. A line without a readable frequency sends nothing.
void Fenetre_Cluster::Yaesu()
{
    MSComm1->viderReception();
    if (!MSComm1->estOuvert() || !Frequence_Spot)
        return;
    MSComm1->ecrire(cluster::Sequence_Yaesu(*Frequence_Spot));
}
