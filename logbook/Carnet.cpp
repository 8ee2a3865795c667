// The main window put together: its controls and menus built, their events wired to the
// handlers, the clock started; and the one instance of the run.
#include "logbook/Carnet.h"

#include "cluster/Cluster.h"
#include "logbook/Affiche_Dpt.h"
#include "logbook/Carnet_Grille.h"
#include "platform/Controles.h"
#include "platform/Dialogues.h"
#include "qsl/Fenetres_QSL.h"
#include "station/Fenetre_Progression.h"
#include "station/Fenetres_Station.h"
#include "station/Ouvertures.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <utility>

// Null until instance() first builds the window, and null again after detruireInstance().
Carnet* Carnet::s_instance = nullptr;

namespace {

using Gestionnaire = void (Carnet::*)();
using GestionnaireTouche = void (Carnet::*)(int&);

// The entry fields' keys and double clicks.
void brancherSaisie(Carnet& c)
{
    // Pairs each entry field with its key handler; the handler receives the key code by reference.
    const std::pair<QWidget*, GestionnaireTouche> touches[] = {
        {c.Bande_A, &Carnet::Bande_A_KeyPress},   {c.Indicatif_A, &Carnet::Indicatif_A_KeyPress},
        {c.Depart_A, &Carnet::Depart_A_KeyPress}, {c.Locator_A, &Carnet::Locator_A_KeyPress},
        {c.Mode_A, &Carnet::Mode_A_KeyPress},     {c.Activ_A, &Carnet::Activ_A_KeyPress},
        {c.Date_A, &Carnet::Date_A_KeyPress},     {c.Debut_A, &Carnet::Debut_A_KeyPress},
        {c.Fin_A, &Carnet::Fin_A_KeyPress},       {c.RSTE_A, &Carnet::RSTE_A_KeyPress},
        {c.RSTR_A, &Carnet::RSTR_A_KeyPress},     {c.Prenom_A, &Carnet::Prenom_A_KeyPress},
        {c.QTH_A, &Carnet::QTH_A_KeyPress},       {c.Remarques_A, &Carnet::Remarques_A_KeyPress}};
    // The member pointer is copied into the lambda as g instead of being reached through the
    // binding. The table is local and gone once this function returns, and a structured binding
    // cannot be captured before C++20.
    for (const auto& [champ, gestionnaire] : touches)
        plateforme::brancherKeyPress(champ, [&c, g = gestionnaire](int& k) { (c.*g)(k); });

    // Only these three fields answer a double click.
    const std::pair<QWidget*, Gestionnaire> doubles[] = {{c.Indicatif_A, &Carnet::Indicatif_A_DblClick},
                                                         {c.Depart_A, &Carnet::Depart_A_DblClick},
                                                         {c.Locator_A, &Carnet::Locator_A_DblClick}};
    for (const auto& [champ, gestionnaire] : doubles)
        plateforme::brancherDblClick(champ, [&c, g = gestionnaire] { (c.*g)(); });
}

void brancherBoutons(Carnet& c)
{
    const std::pair<QPushButton*, Gestionnaire> boutons[] = {
        {c.Enregistrer, &Carnet::Enregistrer_Click}, {c.Annuler, &Carnet::Annuler_Click},
        {c.Editer, &Carnet::Editer_Click},           {c.Effacer, &Carnet::Effacer_Click},
        {c.Recherche, &Carnet::Recherche_Click},     {c.Gestion_QSL, &Carnet::Gestion_QSL_Click},
        {c.Exporter, &Carnet::Exporter_Click}};
    // With &c as the context object, each connection ends when the window is deleted, so no lambda
    // runs on a destroyed Carnet.
    for (const auto& [b, gestionnaire] : boutons)
        QObject::connect(b, &QPushButton::clicked, &c, [&c, g = gestionnaire] { (c.*g)(); });
    // Command1 has no member handler: it shows the cluster window directly.
    QObject::connect(c.Command1, &QPushButton::clicked, &c, [] { Cluster::Afficher(); });
}

// A selection made by code runs the click handler as a click does; a click on the item
// already selected runs it too.
void brancherListeEtGrille(Carnet& c)
{
    plateforme::brancherClic(c.Liste_QSO, [&c] { c.Liste_QSO_Click(); });
    QObject::connect(c.Liste_QSO, &QAbstractItemView::doubleClicked, &c, [&c] { c.Liste_QSO_DblClick(); });
    plateforme::brancherClic(c.Bande_A, [&c] { c.Bande_A_Click(); });
    plateforme::brancherClic(c.Bande_Grille, [&c] { c.Bande_Grille_Click(); });
    plateforme::brancherClic(c.Carre_Grille, [&c] { c.Carre_Grille_Click(); });
    // Option1 is used at indexes 1 and 2 only. toggled fires for the button being unchecked as
    // well as the one being checked, and only the checked one runs Option1_Click, so a switch runs
    // it once.
    for (int i = 1; i <= 2; ++i) {
        QObject::connect(c.Option1[i], &QRadioButton::toggled, &c, [&c, i](bool coche) {
            if (coche)
                c.Option1_Click(i);
        });
    }
    // One double-click handler per grid cell, each told its own index.
    for (int i = 0; i < grille::NombreCellules; ++i)
        plateforme::brancherDblClick(c.Dpt[i], [&c, i] { c.Dpt_DblClick(i); });
}

// The menu items and their handlers (the statistics and printed reports open their windows
// straight).
void brancherMenus(Carnet& c)
{
    // Every action here must already have been created by construireMenus; a null sender would
    // leave its item without a handler.
    const std::pair<QAction*, Gestionnaire> articles[] = {
        {c.Mnu_Quitter, &Carnet::Mnu_Quitter_Click},
        {c.Mnu_Import_VLM, &Carnet::Mnu_Import_VLM_Click},
        {c.Mnu_Import_ADIF, &Carnet::Mnu_Import_ADIF_Click},
        {c.Mnu_Import_EDI, &Carnet::Mnu_Import_EDI_Click},
        {c.Mnu_Restauration, &Carnet::Mnu_Restauration_Click},
        {c.Mnu_Export_Adif, &Carnet::Mnu_Export_Adif_Click},
        {c.Mnu_Indicatif, &Carnet::Mnu_Indicatif_Click},
        {c.Mnu_Auto_Oui, &Carnet::Mnu_Auto_Oui_Click},
        {c.Mnu_Auto_Non, &Carnet::Mnu_Auto_Non_Click},
        {c.Mnu_UTC_Oui, &Carnet::Mnu_UTC_Oui_Click},
        {c.Mnu_UTC_Non, &Carnet::Mnu_UTC_Non_Click},
        {c.Mnu_Sep_Oui, &Carnet::Mnu_Sep_Oui_Click},
        {c.Mnu_Sep_Non, &Carnet::Mnu_Sep_Non_Click},
        {c.Mnu_Exp_Oui, &Carnet::Mnu_Exp_Oui_Click},
        {c.Mnu_Exp_Non, &Carnet::Mnu_Exp_Non_Click},
        {c.Mnu_Val_Sauve, &Carnet::Mnu_Val_Sauve_Click},
        {c.Mnu_Nomenclature, &Carnet::Mnu_Nomenclature_Click},
        {c.Mnu_Prefixe, &Carnet::Mnu_Prefixe_Click},
        {c.Mnu_MAJ_Prefixe, &Carnet::Mnu_MAJ_Prefixe_Click},
        {c.Mnu_MAJ_Departement, &Carnet::Mnu_MAJ_Departement_Click},
        {c.Mnu_MAJ_Locator, &Carnet::Mnu_MAJ_Locator_Click},
        {c.Mnu_Restau_Activite, &Carnet::Mnu_Restau_Activite_Click},
        {c.Mnu_RAZ_All, &Carnet::Mnu_RAZ_All_Click},
        {c.Mnu_Ajout_Activite, &Carnet::Mnu_Ajout_Activite_Click},
        {c.Mnu_Notes, &Carnet::Mnu_Notes_Click},
        {c.Mnu_Historique, &Carnet::Mnu_Historique_Click},
        {c.Mnu_Mode_Emploi, &Carnet::Mnu_Mode_Emploi_Click},
        {c.Mnu_A_Propos, &Carnet::Mnu_A_Propos_Click}};
    for (const auto& [article, gestionnaire] : articles)
        QObject::connect(article, &QAction::triggered, &c, [&c, g = gestionnaire] { (c.*g)(); });
}

} // namespace

// On the first call the window is built on the heap with no parent; it lives until
// detruireInstance().
Carnet& Carnet::instance()
{
    if (!s_instance)
        s_instance = new Carnet;
    return *s_instance;
}

// The other windows are destroyed first. The registration made by the constructor is then undone
// with nullptr, so nothing registered still points at the window once it is deleted.
void Carnet::detruireInstance()
{
    Detruire_Fenetres_Station();
    Detruire_Fenetres_QSL();
    Fenetre_Affiche_Dpt::detruireInstance();
    Fenetre_Progression::detruireInstance();
    enregistrerCarnet(nullptr);
    delete s_instance;
    s_instance = nullptr;
}

// Order matters: the controls and menus must exist before brancherEvenements reads their pointers,
// since connecting a null sender makes no connection. The clock starts last, so its first tick, a
// second later, finds every control built and wired.
Carnet::Carnet()
{
    setObjectName(QStringLiteral("Carnet"));
    setWindowTitle(QStringLiteral("Velmarin"));
    construireControles();
    brancherCoucheStation();
    construireMenus();
    brancherEvenements();
    plateforme::boutonsAuClavier(this);
    enregistrerCarnet(this);
    Timer1 = plateforme::nomme(new QTimer(this), QStringLiteral("Timer1"));
    // Timer1_Timer runs on each 1000 ms tick for as long as the window lives.
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    Timer1->start();
}

void Carnet::brancherEvenements()
{
    brancherSaisie(*this);
    brancherBoutons(*this);
    brancherListeEtGrille(*this);
    brancherMenus(*this);
    activerEchanges();
    brancherStatistiquesEtImpressions();
}

// The button is enabled only when all three hold: the caller asks for it, its sansFenetre property
// is not true, and its fenetre property is empty or names a window that ouvertures::existe finds.
// For example, a fenetre value of "X" that ouvertures does not know keeps the button disabled even
// with actif true.
void Carnet::activerBouton(QPushButton* bouton, bool actif)
{
    const QString fenetre = bouton->property("fenetre").toString();
    bouton->setEnabled(actif && !bouton->property("sansFenetre").toBool() &&
                       (fenetre.isEmpty() || ouvertures::existe(fenetre)));
}
