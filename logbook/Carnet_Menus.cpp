// The main window's menu bar, its four options, the clock and the help items.
#include "logbook/Carnet.h"

#include "exchange/Fenetre_Export_Adif.h"
#include "exchange/Fenetre_Exporter_QSO.h"
#include "logbook/Notes.h"
#include "platform/Controles.h"
#include "platform/Dialogues.h"
#include "platform/Fichiers.h"
#include "station/Cles_Registre.h"
#include "station/Dates.h"
#include "station/Fenetres_Station.h"
#include "station/Mention_Programme.h"
#include "station/Ouvertures.h"
#include "station/Variables_Programme.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <initializer_list>

namespace {

// Adds a top-level menu to the bar with the caption titre and sets its object name to nom; addMenu
// appends, so the bar shows menus in the order they are created.
QMenu* menu(QMenuBar* barre, const QString& nom, const QString& titre)
{
    QMenu* m = barre->addMenu(titre);
    m->setObjectName(nom);
    return m;
}

QMenu* sousMenu(QMenu* parent, const QString& nom, const QString& titre)
{
    // The name goes on both the submenu and the action that shows it inside its parent menu, so a
    // lookup by that name finds either one.
    QMenu* m = parent->addMenu(titre);
    m->setObjectName(nom);
    m->menuAction()->setObjectName(nom);
    return m;
}

QAction* article(QMenu* m, const QString& nom, const QString& titre, bool actif = true)
{
    // Items are appended, so each menu lists them in call order; passing false greys the item when
    // it is created.
    QAction* a = m->addAction(titre);
    a->setObjectName(nom);
    a->setEnabled(actif);
    return a;
}

QAction* coche(QMenu* m, const QString& nom, const QString& titre)
{
    // The pair's items are not in an exclusive action group: cocher does the unticking of the
    // partner by hand.
    QAction* a = article(m, nom, titre);
    a->setCheckable(true);
    return a;
}

// One option pair: the chosen item ticked, its partner not.
void cocher(QAction* oui, QAction* non, bool valeur)
{
    // Both states are set on purpose: triggering a checkable item toggles it first, so clicking a
    // ticked "Oui" would untick it; this line ticks it again and makes sure its partner is
    // unticked.
    oui->setChecked(valeur);
    non->setChecked(!valeur);
}

// The value of an option saved as "True"/"False".
void noter(const QString& cle, bool valeur)
{
    // The option is saved as one of the two Cles_Registre strings, not as a number.
    Ecrit_Station(cle, valeur ? Cles_Registre::Vrai : Cles_Registre::Faux);
}

void choisir(QAction* oui, QAction* non, bool valeur, const QString& cle)
{
    // The tick marks change first, then the choice is saved, so the menu shows the choice even
    // before the save runs.
    cocher(oui, non, valeur);
    noter(cle, valeur);
}

// The date typed by hand or read from the clock; the date and remarks of the QSO being typed
// go when the clock takes over.
void dateAutomatique(Carnet& c, bool oui)
{
    cocher(c.Mnu_Auto_Oui, c.Mnu_Auto_Non, oui);
    // Label15 tells the operator which date mode is in force.
    c.Label15->setText(oui ? QStringLiteral("Date automatique") : QStringLiteral("Date manuelle"));
    // Only the switch to the clock clears the date and the remarks; going back to manual leaves
    // whatever has been typed.
    if (oui) {
        c.Date_A->clear();
        c.Remarques_A->clear();
    }
    noter(Cles_Registre::Date_Automatique, oui);
}

// The export window after each QSO, and its button.
void exporterLesQSO(Carnet& c, bool oui)
{
    cocher(c.Mnu_Exp_Oui, c.Mnu_Exp_Non, oui);
    // The Exporter button is open only while the option is on, so Exporter_Click cannot run with
    // the option off.
    c.Exporter->setEnabled(oui);
    noter(Cles_Registre::Exporter_QSO, oui);
}

// A name with no folder, read through plateforme::lireLignes by Mnu_Mode_Emploi_Click.
constexpr const char* NomAide = "Velmarin.hlp";

// A menu item: the window's member that holds it, its name and its caption.
struct Article {
    // Pointer to the Carnet member that menuDe fills with the new action, so the window's field
    // names the item after the menu is built.
    QAction* Carnet::*membre;
    const char* nom;
    const char* titre;
    // Items that omit this flag are created enabled; plusTard greys them.
    bool actif = true;
};

// A menu of the bar and its items, in their order.
QMenu* menuDe(Carnet& c, QMenuBar* barre, const QString& nom, const QString& titre, std::initializer_list<Article> articles)
{
    QMenu* m = menu(barre, nom, titre);
    for (const Article& a : articles)
        c.*a.membre = article(m, QString::fromLatin1(a.nom), QString::fromUtf8(a.titre), a.actif);
    return m;
}

// Items whose window comes with a later part of the program stay greyed until then.
constexpr bool plusTard = false;

void menuFichier(Carnet& c, QMenuBar* barre)
{
    c.Mnu_Fichier = menuDe(c, barre, QStringLiteral("Mnu_Fichier"), QStringLiteral("Fichier"),
                           {{&Carnet::Mnu_RAZ_All, "Mnu_RAZ_All", "Remise a zéro des fichiers log, Départements et Locators"},
                            {&Carnet::Mnu_Restauration, "Mnu_Restauration", "Restauration des fichiers log et txt", plusTard},
                            {&Carnet::Mnu_Import_EDI, "Mnu_Import_EDI", "Importer un fichier au format EDI", plusTard},
                            {&Carnet::Mnu_Import_ADIF, "Mnu_Import_ADIF", "Importer un fichier au format ADIF", plusTard},
                            {&Carnet::Mnu_Import_VLM, "Mnu_Import_VLM", "Importer un fichier au format Velmarin", plusTard},
                            {&Carnet::Mnu_Export_Adif, "Mnu_Export_Adif", "Exporter le fichier log au format ADIF"}});
    // "Quitter" is added by hand because it comes after the separator, which menuDe does not add.
    c.Mnu_Fichier->addSeparator();
    c.Mnu_Quitter = article(c.Mnu_Fichier, QStringLiteral("Mnu_Quitter"), QStringLiteral("Quitter Velmarin"));
}

// A yes/no option: its submenu and the two ticked items.
QMenu* option(QMenu* options, const QString& nom, const QString& titre, QAction*& oui, QAction*& non,
              const QString& nomOui, const QString& nomNon)
{
    // Each option is a submenu holding two checkable items, "Oui" then "Non"; the created actions
    // are returned through oui and non.
    QMenu* m = sousMenu(options, nom, titre);
    oui = coche(m, nomOui, QStringLiteral("Oui"));
    non = coche(m, nomNon, QStringLiteral("Non"));
    return m;
}

void menuOptions(Carnet& c, QMenuBar* barre)
{
    // The lowercase object name "mnu_Options" is kept as it is.
    c.mnu_Options = menu(barre, QStringLiteral("mnu_Options"), QStringLiteral("Options"));
    c.Mnu_Date_Auto = option(c.mnu_Options, QStringLiteral("Mnu_Date_Auto"), QStringLiteral("Date Automatique"),
                             c.Mnu_Auto_Oui, c.Mnu_Auto_Non, QStringLiteral("Mnu_Auto_Oui"), QStringLiteral("Mnu_Auto_Non"));
    c.Mnu_Heure_UTC = option(c.mnu_Options, QStringLiteral("Mnu_Heure_UTC"), QStringLiteral("Heure en UTC"),
                             c.Mnu_UTC_Oui, c.Mnu_UTC_Non, QStringLiteral("Mnu_UTC_Oui"), QStringLiteral("Mnu_UTC_Non"));
    c.Mnu_Separateur = option(c.mnu_Options, QStringLiteral("Mnu_Separateur"),
                              QStringLiteral("Separateur  \":\" et \"/\" automatique"), c.Mnu_Sep_Oui, c.Mnu_Sep_Non,
                              QStringLiteral("Mnu_Sep_Oui"), QStringLiteral("Mnu_Sep_Non"));
    c.Mnu_Exp = option(c.mnu_Options, QStringLiteral("Mnu_Exp"), QStringLiteral("Exporter les QSO"), c.Mnu_Exp_Oui,
                       c.Mnu_Exp_Non, QStringLiteral("Mnu_Exp_Oui"), QStringLiteral("Mnu_Exp_Non"));
    // Unlike the four pairs, the backup settings are a plain item in the Options menu, greyed
    // until activerEchanges runs.
    c.Mnu_Val_Sauve = article(c.mnu_Options, QStringLiteral("Mnu_Val_Sauve"), QStringLiteral("Parametres de sauvegarde"),
                              plusTard);
}

// The station's tools and its activities.
void menusOutilsEtActivites(Carnet& c, QMenuBar* barre)
{
    c.Mnu_Outils = menuDe(c, barre, QStringLiteral("Mnu_Outils"), QStringLiteral("Outils"),
                          {{&Carnet::Mnu_Nomenclature, "Mnu_Nomenclature", "Edition du fichier Nomenclature"},
                           {&Carnet::Mnu_Prefixe, "Mnu_Prefixe", "Ajout d'un prefixe"},
                           {&Carnet::Mnu_MAJ_Prefixe, "Mnu_MAJ_Prefixe", "Mise a jour des prefixes contactés"},
                           {&Carnet::Mnu_MAJ_Departement, "Mnu_MAJ_Departement", "Mise a jour des départements contactés"},
                           {&Carnet::Mnu_MAJ_Locator, "Mnu_MAJ_Locator", "Mise a jour des locators contactés"},
                           {&Carnet::Mnu_Restau_Activite, "Mnu_Restau_Activite", "Restauration des activités", plusTard}});
    c.Mnu_Activite = menuDe(c, barre, QStringLiteral("Mnu_Activite"), QStringLiteral("Activités"),
                            {{&Carnet::Mnu_Ajout_Activite, "Mnu_Ajout_Activite", "Ajout d'une activité"}});
}

// Maps, statistics and printed reports.
void menusCartesEtRapports(Carnet& c, QMenuBar* barre)
{
    c.Mnu_Carte = menuDe(c, barre, QStringLiteral("Mnu_Carte"), QStringLiteral("Cartes"),
                         {{&Carnet::Mnu_Carte_Dpt, "Mnu_Carte_Dpt", "Carte des departements contactés"},
                          {&Carnet::Mnu_Carte_Loc, "Mnu_Carte_Loc", "Carte des locators contactés"},
                          {&Carnet::Mnu_Carte_Activation, "Mnu_Carte_Activation", "Carte des Activations contactées"}});
    c.Mnu_Statistique = menuDe(c, barre, QStringLiteral("Mnu_Statistique"), QStringLiteral("Statistiques"),
                               {{&Carnet::Mnu_Stat_QSO, "Mnu_Stat_QSO", "Generales des QSO"},
                                {&Carnet::Mnu_Stat_Dist, "Mnu_Stat_Dist", "Distances des stations contactées"},
                                {&Carnet::Mnu_Stat_Prefixe, "Mnu_Stat_Prefixe", "Des prefixes contactés"},
                                {&Carnet::Mnu_Stat_DFCF, "Mnu_Stat_DFCF", "Des activations Contactées"}});
    c.Mnu_Imprim = menuDe(c, barre, QStringLiteral("Mnu_Imprim"), QStringLiteral("Imprimer"),
                          {{&Carnet::Mnu_Imprime_Tout, "Mnu_Imprime_Tout", "le log de la station"},
                           {&Carnet::Mnu_Print_Activite, "Mnu_Print_Activite", "le log d'une activité"},
                           {&Carnet::Mnu_Print_QSL, "Mnu_Print_QSL", "des etiquettes pour QSL"}});
}

} // namespace

void Carnet::construireMenus()
{
    // The call order fixes the bar's order: Fichier, Station, Options, Outils, Activités, Cartes,
    // Statistiques, Imprimer, Notes, Aide.
    QMenuBar* barre = menuBar();
    menuFichier(*this, barre);
    Mnu_Station = menuDe(*this, barre, QStringLiteral("Mnu_Station"), QStringLiteral("Station"),
                         {{&Carnet::Mnu_Indicatif, "Mnu_Indicatif", "Indicatif et locator de la station"}});
    menuOptions(*this, barre);
    menusOutilsEtActivites(*this, barre);
    menusCartesEtRapports(*this, barre);
    // "Notes" opens its window straight from the bar.
    Mnu_Notes = plateforme::nomme(barre->addAction(QStringLiteral("Notes")), QStringLiteral("Mnu_Notes"));
    Mnu_Aide = menuDe(*this, barre, QStringLiteral("Mnu_Aide"), QStringLiteral("Aide"),
                      {{&Carnet::Mnu_Historique, "Mnu_Historique", "Historique"},
                       {&Carnet::Mnu_Mode_Emploi, "Mnu_Mode_Emploi", "Mode d'emploi"},
                       {&Carnet::Mnu_A_Propos, "Mnu_A_Propos", "A Propos de "}});
}

// Options: each pair ticks one item, untick its partner and saves the choice.

void Carnet::Mnu_Auto_Oui_Click() { dateAutomatique(*this, true); }
void Carnet::Mnu_Auto_Non_Click() { dateAutomatique(*this, false); }
// The UTC tick is not stored anywhere else in the window: Timer1_Timer reads it again on every
// tick, so a change shows on the next tick.
void Carnet::Mnu_UTC_Oui_Click() { choisir(Mnu_UTC_Oui, Mnu_UTC_Non, true, Cles_Registre::Heure_UTC); }
void Carnet::Mnu_UTC_Non_Click() { choisir(Mnu_UTC_Oui, Mnu_UTC_Non, false, Cles_Registre::Heure_UTC); }
void Carnet::Mnu_Sep_Oui_Click() { choisir(Mnu_Sep_Oui, Mnu_Sep_Non, true, Cles_Registre::Separateur); }
void Carnet::Mnu_Sep_Non_Click() { choisir(Mnu_Sep_Oui, Mnu_Sep_Non, false, Cles_Registre::Separateur); }
void Carnet::Mnu_Exp_Oui_Click() { exporterLesQSO(*this, true); }
void Carnet::Mnu_Exp_Non_Click() { exporterLesQSO(*this, false); }

// Clock: the chosen clock's time stands out, the other is greyed; the date follows the choice.
void Carnet::Timer1_Timer()
{
    // The choice is read from the menu on each tick rather than kept in a field.
    const bool utc = Mnu_UTC_Oui->isChecked();
    // Only the first five characters of each time text are shown, followed by the clock's tag.
    Label37->setText(Lit_Heure_UTC().left(5) + QStringLiteral(" Utc"));
    Label34->setText(Lit_Heure_Locale().left(5) + QStringLiteral(" Loc"));
    Label37->setEnabled(utc);
    Label34->setEnabled(!utc);
    // The date follows the same choice of clock as the highlighted time.
    Label33->setText(utc ? Lit_Date_UTC() : Lit_Date_Locale());
}

// Help

void Carnet::Mnu_Historique_Click()
{
    plateforme::MsgBox(Prog().Historique_Versions);
}

void Carnet::Recherche_Click()
{
    // The search window is opened by name through ouvertures, like the statistics and print
    // windows below.
    ouvertures::ouvrir(QStringLiteral("Recherche_Indicatif"));
}

void Carnet::Mnu_A_Propos_Click()
{
    plateforme::MsgBox(QStringLiteral("Velmarin\r\n   revision ") + Prog().Revision_Programme +
                       QStringLiteral("\r\n\r\n") + Mention_Auteur);
}

// The help page "Velmarin.hlp" of the program folder, shown in the program's own viewer.
void Carnet::Mnu_Mode_Emploi_Click()
{
    QString page;
    try {
        // The file's lines are joined with '\n' and the result is later given to the browser as
        // HTML; if reading fails, a message is shown and no window is opened or changed.
        page = plateforme::lireLignes(QString::fromLatin1(NomAide)).join(QLatin1Char('\n'));
    } catch (const plateforme::ErreurFichier& e) {
        plateforme::MsgBox(e.messageFrancais(QStringLiteral("Affichage du mode d'emploi")));
        return;
    }
    // Only direct children of the main window are searched, so a window left by an earlier call is
    // reused rather than a second one created.
    auto* fenetre = findChild<QWidget*>(QStringLiteral("Mode_Emploi"), Qt::FindDirectChildrenOnly);
    QTextBrowser* texte = nullptr;
    if (!fenetre) {
        fenetre = new QWidget(this, Qt::Window);
        fenetre->setObjectName(QStringLiteral("Mode_Emploi"));
        fenetre->setWindowTitle(QStringLiteral("Velmarin - Mode d'emploi"));
        auto* disposition = new QVBoxLayout(fenetre);
        texte = new QTextBrowser(fenetre);
        texte->setObjectName(QStringLiteral("Texte_Aide"));
        // Links in the page are followed inside the same browser.
        texte->setOpenLinks(true);
        disposition->addWidget(texte);
        fenetre->resize(640, 560);
        // Only a newly built window is sized and centred; a reused one keeps its size and place.
        plateforme::centrer(fenetre);
    } else {
        // A reused window's browser is found by the name given to it when it was built.
        texte = fenetre->findChild<QTextBrowser*>(QStringLiteral("Texte_Aide"));
    }
    // The page is read from the file again on every call, so changes to the file show the next
    // time the help is opened.
    texte->setHtml(page);
    plateforme::montrer(fenetre);
}

// Menus that open another window, without blocking but for the export of the QSO

void Carnet::Mnu_Quitter_Click() { Form_Unload(); }
void Carnet::Mnu_Indicatif_Click() { Station::Afficher(false); }
void Carnet::Mnu_Nomenclature_Click() { Fichier_Nomenclature::Afficher(false); }
void Carnet::Mnu_Prefixe_Click() { Ajout_Prefixe::Afficher(false); }
void Carnet::Mnu_Ajout_Activite_Click() { Ajout_Activite::Afficher(false); }
void Carnet::Mnu_Export_Adif_Click() { Export_Adif::afficher(false); }
void Carnet::Mnu_Notes_Click() { Notes::afficher(false); }
void Carnet::Exporter_Click() { Exporter_QSO::afficher(true); }

// Statistics, printed reports and labels: each item shows its window without blocking.
void Carnet::brancherStatistiquesEtImpressions()
{
    // nom is captured by value, so each connection keeps its own window name after brancher
    // returns; with this as the context, the connection is dropped when the main window is
    // destroyed.
    const auto brancher = [this](QAction* article, const char* fenetre) {
        const QString nom = QString::fromLatin1(fenetre);
        connect(article, &QAction::triggered, this, [nom] { ouvertures::ouvrir(nom); });
    };
    // The opened name is set here for each item and is not derived from the item's own name:
    // Mnu_Stat_Dist opens "Statistiques" and Mnu_Print_QSL opens "Select_QSO".
    brancher(Mnu_Stat_QSO, "Statistique_QSO");
    brancher(Mnu_Stat_Dist, "Statistiques");
    brancher(Mnu_Stat_Prefixe, "Statistique_Prefixe");
    brancher(Mnu_Stat_DFCF, "Statistique_DFCF");
    brancher(Mnu_Imprime_Tout, "Print_Log");
    brancher(Mnu_Print_Activite, "Print_Activite");
    brancher(Mnu_Print_QSL, "Select_QSO");
}
