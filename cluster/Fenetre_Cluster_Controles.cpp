// The controls of the window "Cluster": built in the order the operator tabs through them, laid
// out, and connected to their handlers.
#include "cluster/Fenetre_Cluster.h"

#include "platform/Controles.h"
#include "platform/Serie.h"
#include "platform/Web.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

using plateforme::nomme;

namespace {

// Timer2's period in milliseconds, one minute: finRecherche starts it after each listed page and
// Affiche_Cluster stops it while a page is being fetched.
constexpr int Intervalle_Timer2 = 60000;

// Adds a checkable entry to menu m under the object name nom; the handlers tick and untick these
// entries through cocherPort and cocherVitesse.
QAction* entree(QMenu* m, const QString& nom, const QString& titre)
{
    QAction* a = m->addAction(titre);
    a->setObjectName(nom);
    a->setCheckable(true);
    return a;
}

} // namespace

// The steps run in order: the menu bar must exist before the layout takes it, and every widget,
// the timer and the links must exist before brancherGestionnaires connects them.
Fenetre_Cluster::Fenetre_Cluster() : Fenetre_Chargee(QStringLiteral("Cluster"))
{
    setWindowTitle(QStringLiteral("DX Cluster"));
    construireMenus();
    auto* fenetre = new QVBoxLayout(this);
    // setMenuBar puts Barre above every item of the layout rather than inside it.
    fenetre->setMenuBar(Barre);
    fenetre->addLayout(construireEntete());
    construireListe(fenetre);
    // The bottom grid holds the filters in columns 0 to 2 and the transceiver in columns 3 to 5.
    auto* bas = new QGridLayout;
    construireFiltres(bas);
    construireTransceiver(bas);
    // Column 6 is empty; its stretch takes the spare width, so the filled columns stay packed on
    // the left.
    bas->setColumnStretch(6, 1);
    fenetre->addLayout(bas);
    // Must come before brancherGestionnaires, which connects Timer2.
    construireMinuterieEtLiaisons();
    brancherGestionnaires();
}

void Fenetre_Cluster::construireMenus()
{
    Barre = nomme(new QMenuBar(this), QStringLiteral("Barre"));
    // No action group joins these entries: cocherPort keeps one of them ticked, and Mnu_SansCom
    // stands for no port (number 0).
    Mnu_Port_Com = nomme(Barre->addMenu(QStringLiteral("Port Com")), QStringLiteral("Mnu_Port_Com"));
    Mnu_SansCom = entree(Mnu_Port_Com, QStringLiteral("Mnu_SansCom"), QStringLiteral("Sans Com"));
    Mnu_Com1 = entree(Mnu_Port_Com, QStringLiteral("Mnu_Com1"), QStringLiteral("Com 1"));
    Mnu_Com2 = entree(Mnu_Port_Com, QStringLiteral("Mnu_Com2"), QStringLiteral("Com 2"));
    // cocherVitesse ticks the entry equal to the speed, so a speed of 0 leaves all four unticked.
    Mnu_Baud = nomme(Barre->addMenu(QStringLiteral("Baud")), QStringLiteral("Mnu_Baud"));
    Mnu_4800 = entree(Mnu_Baud, QStringLiteral("Mnu_4800"), QStringLiteral("4800"));
    Mnu_9600 = entree(Mnu_Baud, QStringLiteral("Mnu_9600"), QStringLiteral("9600"));
    Mnu_19200 = entree(Mnu_Baud, QStringLiteral("Mnu_19200"), QStringLiteral("19200"));
    Mnu_57600 = entree(Mnu_Baud, QStringLiteral("Mnu_57600"), QStringLiteral("57600"));
}

// The band, its button, and the time of the last page.
QLayout* Fenetre_Cluster::construireEntete()
{
    // Affiche_Cluster saves this index under Bande_Cluster and uses it to choose the page address.
    Bande_CL = nomme(new QComboBox(this), QStringLiteral("Bande_CL"));
    Afficher = nomme(new QPushButton(QStringLiteral("Afficher"), this), QStringLiteral("Afficher"));
    // Enabled only while a fetch is under way: Affiche_Cluster enables it, and finRecherche or
    // echec disables it.
    Patientez = nomme(new QLabel(QStringLiteral("Patientez"), this), QStringLiteral("Patientez"));
    Label2 = nomme(new QLabel(QStringLiteral("Page mise a jour toutes les minutes, la derniere a "), this),
                   QStringLiteral("Label2"));
    QTR = nomme(new QLabel(this), QStringLiteral("QTR"));
    // Reserves the width of "00:00 TU " so the header does not shift when pageRecue first writes
    // the hour, as "hh:mm TU".
    QTR->setMinimumWidth(QTR->fontMetrics().horizontalAdvance(QStringLiteral("00:00 TU ")));
    auto* haut = new QHBoxLayout;
    haut->addWidget(Bande_CL);
    haut->addWidget(Afficher);
    haut->addWidget(Patientez);
    // The stretch pushes the update text and its hour to the right edge.
    haut->addStretch(1);
    haut->addWidget(Label2);
    haut->addWidget(QTR);
    return haut;
}

// The spot list under its header; the header keeps the window's own font: its blanks are
// spaced for it.
void Fenetre_Cluster::construireListe(QVBoxLayout* fenetre)
{
    Label11 = nomme(new QLabel(this), QStringLiteral("Label11"));
    Liste_Stations = nomme(new QListWidget(this), QStringLiteral("Liste_Stations"));
    // Sorting orders the rows by their text, whatever order addItem uses, so the layout of each
    // line (Ligne_Spot) decides the order.
    Liste_Stations->setSortingEnabled(true);
    // A fixed-pitch font keeps the columns of each spot line aligned under Label11.
    Liste_Stations->setFont(plateforme::policeChasseFixe(QStringLiteral("Fixedsys")));
    Liste_Stations->setMinimumSize(900, 320);
    fenetre->addWidget(Label11);
    // Stretch 1 gives the list all the spare height.
    fenetre->addWidget(Liste_Stations, 1);
}

// The layout options in their frame, the two filters with the call they look for, the sound.
void Fenetre_Cluster::construireFiltres(QGridLayout* bas)
{
    // The three radio buttons share Frame2 as parent, and Qt radio buttons are exclusive among
    // siblings, so only one layout is checked at a time.
    Frame2 = nomme(new QGroupBox(this), QStringLiteral("Frame2"));
    Option1 = nomme(new QRadioButton(QStringLiteral("Tri par QTR"), Frame2), QStringLiteral("Option1"));
    Option2 = nomme(new QRadioButton(QStringLiteral("Tri par Indicatif"), Frame2), QStringLiteral("Option2"));
    Option3 = nomme(new QRadioButton(QStringLiteral("Tri par QRG"), Frame2), QStringLiteral("Option3"));
    auto* options = new QVBoxLayout(Frame2);
    options->addWidget(Option1);
    options->addWidget(Option2);
    options->addWidget(Option3);
    // ajouterSpot reads the two filters; Check3 plays a sound for each spot that passes a filter.
    Check1 = nomme(new QCheckBox(QStringLiteral("Filtre stations Francaises"), this), QStringLiteral("Check1"));
    Check2 = nomme(new QCheckBox(QStringLiteral("Filtre prefixe ou Indicatif"), this), QStringLiteral("Check2"));
    Check3 = nomme(new QCheckBox(QStringLiteral("Son"), this), QStringLiteral("Check3"));
    // The call or prefix for Check2; Indicatif_KeyPress upper-cases the letters typed, and Enter
    // starts a fetch.
    Indicatif = nomme(new QLineEdit(this), QStringLiteral("Indicatif"));
    // Frame2 spans the three rows of column 0.
    bas->addWidget(Frame2, 0, 0, 3, 1);
    bas->addWidget(Check1, 0, 1);
    bas->addWidget(Check2, 1, 1);
    bas->addWidget(Indicatif, 1, 2);
    bas->addWidget(Check3, 2, 1);
}

// The model, the port and its speed, and the memo's two buttons.
void Fenetre_Cluster::construireTransceiver(QGridLayout* bas)
{
    Emetteur = nomme(new QComboBox(this), QStringLiteral("Emetteur"));
    auto* labelEmetteur = nomme(new QLabel(QStringLiteral("Transceiver"), this), QStringLiteral("Label_Emetteur"));
    // "0" stands for no port and no speed; lirePortEtVitesse and the menus replace these texts.
    NumPort = nomme(new QLabel(QStringLiteral("0"), this), QStringLiteral("NumPort"));
    DebitPort = nomme(new QLabel(QStringLiteral("0"), this), QStringLiteral("DebitPort"));
    auto* labelCom = new QLabel(QStringLiteral("Com "), this);
    auto* labelBauds = new QLabel(QStringLiteral("Bauds"), this);
    Memoriser = nomme(new QPushButton(QStringLiteral("Memoriser"), this), QStringLiteral("Memoriser"));
    Voir_Mem = nomme(new QPushButton(QStringLiteral("Voir Memoire"), this), QStringLiteral("Voir_Mem"));
    bas->addWidget(labelEmetteur, 0, 3);
    bas->addWidget(Emetteur, 0, 4);
    bas->addWidget(labelCom, 1, 3);
    bas->addWidget(NumPort, 1, 4);
    bas->addWidget(labelBauds, 2, 3);
    bas->addWidget(DebitPort, 2, 4);
    bas->addWidget(Memoriser, 0, 5);
    bas->addWidget(Voir_Mem, 1, 5);
}

void Fenetre_Cluster::construireMinuterieEtLiaisons()
{
    // Created stopped; the first start comes from finRecherche.
    Timer2 = nomme(new QTimer(this), QStringLiteral("Timer2"));
    Timer2->setInterval(Intervalle_Timer2);
    // Inet1 fetches the pages for Affiche_Cluster; MSComm1 is the serial link that Yaesu writes
    // to.
    Inet1 = nomme(new plateforme::Telechargement(this), QStringLiteral("Inet1"));
    MSComm1 = nomme(new plateforme::Port_Serie(this), QStringLiteral("MSComm1"));
}

void Fenetre_Cluster::brancherGestionnaires()
{
    // Each handler runs through a lambda whose context is this, so the connection ends with the
    // window.
    connect(Timer2, &QTimer::timeout, this, [this] { Timer2_Timer(); });
    connect(Afficher, &QPushButton::clicked, this, [this] { Afficher_Click(); });
    connect(Memoriser, &QPushButton::clicked, this, [this] { Memoriser_Click(); });
    connect(Voir_Mem, &QPushButton::clicked, this, [this] { Voir_Mem_Click(); });
    // toggled fires for the button losing its check as well as for the one gaining it; testing
    // coche runs Option_Click once per change of layout.
    for (QRadioButton* o : {Option1, Option2, Option3})
        connect(o, &QRadioButton::toggled, this, [this](bool coche) {
            if (coche)
                Option_Click();
        });
    // Both ticking and unticking a filter change which spots are listed, so either one refetches.
    for (QCheckBox* c : {Check1, Check2})
        connect(c, &QCheckBox::toggled, this, [this] { Option_Click(); });
    // The key is passed by reference so that Indicatif_KeyPress can replace it.
    plateforme::brancherKeyPress(Indicatif, [this](int& k) { Indicatif_KeyPress(k); });
    plateforme::brancherClic(Emetteur, [this] { Emetteur_Click(); });
    plateforme::brancherClic(Liste_Stations, [this] { Liste_Stations_Click(); });
    // A click on an entry ticks it by itself before the handler runs.
    connect(Mnu_SansCom, &QAction::triggered, this, [this] { Mnu_SansCom_Click(); });
    connect(Mnu_Com1, &QAction::triggered, this, [this] { Mnu_Com1_Click(); });
    connect(Mnu_Com2, &QAction::triggered, this, [this] { Mnu_Com2_Click(); });
    connect(Mnu_4800, &QAction::triggered, this, [this] { Mnu_4800_Click(); });
    connect(Mnu_9600, &QAction::triggered, this, [this] { Mnu_9600_Click(); });
    connect(Mnu_19200, &QAction::triggered, this, [this] { Mnu_19200_Click(); });
    connect(Mnu_57600, &QAction::triggered, this, [this] { Mnu_57600_Click(); });
}
