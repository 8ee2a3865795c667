/*
 * Defines two print windows. Print_Log prints or exports the whole log, or prints a line range
 * that rapports::controlePlage checks first. Print_Activite passes a chosen activity and band to
 * Imprime_Activations. Both close themselves after printing a range or an activity. The last
 * function registers, by name, the openers of these two windows and of the four statistics
 * windows, so other code can open them through ouvertures.
 */
#include "reports/Fenetres_Impression.h"

#include "platform/Controles.h"
#include "platform/Dialogues.h"
#include "reports/Fenetres_Statistiques.h"
#include "reports/Rapports.h"
#include "station/Controles_Carnet.h"
#include "station/Listes.h"
#include "station/Ouvertures.h"
#include "station/Variables_Programme.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton* bouton(QWidget* parent, const QString& nom, const QString& texte)
{
    auto* b = new QPushButton(texte, parent);
    // The object name is what the saved window settings and lookups use, separate from the visible
    // text.
    b->setObjectName(nom);
    return b;
}

using plateforme::etiquette;

} // namespace

// --- Print_Log ----------------------------------------------------------------------------------

Print_Log::Print_Log() : Fenetre_Chargee(QStringLiteral("Print_Log"))
{
    setWindowTitle(QStringLiteral("Impression du fichier log"));
    auto* v = plateforme::disposerSousTitre(this, QStringLiteral("Label1"), QStringLiteral("Impression du fichier log"));

    // The first group acts on the whole log, and the second on a numbered range of lines.
    auto* tout = new QGroupBox(QStringLiteral("Impression Totale"), this);
    tout->setObjectName(QStringLiteral("Frame1"));
    auto* h = new QHBoxLayout(tout);
    Command2 = bouton(tout, QStringLiteral("Command2"), QStringLiteral("Impression"));
    Command3 = bouton(tout, QStringLiteral("Command3"), QStringLiteral("Enregistrement"));
    h->addWidget(Command2);
    h->addWidget(Command3);
    v->addWidget(tout);

    auto* plage = new QGroupBox(QStringLiteral("Impression de N° a  N°"), this);
    plage->setObjectName(QStringLiteral("Frame2"));
    auto* g = new QGridLayout(plage);
    Debut_Ligne = new QLineEdit(plage);
    Debut_Ligne->setObjectName(QStringLiteral("Debut_Ligne"));
    Fin_Ligne = new QLineEdit(plage);
    Fin_Ligne->setObjectName(QStringLiteral("Fin_Ligne"));
    Command1 = bouton(plage, QStringLiteral("Command1"), QStringLiteral("Impression"));
    g->addWidget(etiquette(plage, QStringLiteral("Label2"), QStringLiteral("N° ligne du debut impression")), 0, 0);
    g->addWidget(Debut_Ligne, 0, 1);
    g->addWidget(etiquette(plage, QStringLiteral("Label3"), QStringLiteral("N° ligne de la fin d'impression")), 1, 0);
    g->addWidget(Fin_Ligne, 1, 1);
    g->addWidget(Command1, 2, 0, 1, 2);
    v->addWidget(plage);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
}

// The range fields are emptied on every opening, so an earlier range is never printed by mistake.
void Print_Log::Afficher()
{
    auto& f = instance();
    f.Debut_Ligne->clear();
    f.Fin_Ligne->clear();
    // The window is loaded before it is shown, which runs Form_Load.
    f.charger();
    plateforme::montrer(&f);
}

void Print_Log::Form_Load()
{
    adjustSize();
    plateforme::centrer(this);
}

void Print_Log::Command1_Click()
{
    // The current QSO count comes from the main log model when the main window and its model
    // exist. Otherwise the last stored Prog().Nombre_QSO is used.
    int nombre = Prog().Nombre_QSO;
    if (Controles_Carnet* c = carnet(); c && c->Modele_QSO)
        nombre = c->Modele_QSO->nombre();
    const QString debut = Debut_Ligne->text();
    const QString fin = Fin_Ligne->text();
    // The count is taken before the numeric checks.
    if (!debut.isEmpty() && !fin.isEmpty())
        Prog().Nombre_QSO = nombre;
    // An empty refusal means the range was accepted. Any other text is shown, and the window stays
    // open with the entries kept, so they can be corrected.
    const QString refus = rapports::controlePlage(debut, fin, nombre);
    if (!refus.isEmpty()) {
        plateforme::MsgBox(refus);
        return;
    }
    // The range is passed as the texts typed. Only the check above has parsed them.
    Imprime_Log_Partiel(Prog().Indicatif_Station, debut, fin);
    // The window closes only after a successful range print.
    decharger();
}

void Print_Log::Command2_Click()
{
    // Prints the whole log of the station's own callsign.
    Imprime_Log(Prog().Indicatif_Station);
}

void Print_Log::Command3_Click()
{
    // Writes the whole log as a text file instead of printing it.
    Exporte_Log_Texte(Prog().Indicatif_Station);
}

// --- Print_Activite -----------------------------------------------------------------------------

Print_Activite::Print_Activite() : Fenetre_Chargee(QStringLiteral("Print_Activite"))
{
    setWindowTitle(QStringLiteral("Impression d'une activité"));
    auto* v = plateforme::disposerSousTitre(this, QStringLiteral("Label1"), QStringLiteral("Impression d'une activité"));
    auto* g = new QGridLayout;
    Imp_Activite = new QComboBox(this);
    Imp_Activite->setObjectName(QStringLiteral("Imp_Activite"));
    Bande_Z = new QComboBox(this);
    Bande_Z->setObjectName(QStringLiteral("Bande_Z"));
    g->addWidget(etiquette(this, QStringLiteral("Label2"), QStringLiteral("Activité")), 0, 0);
    g->addWidget(Imp_Activite, 1, 0);
    g->addWidget(etiquette(this, QStringLiteral("Label3"), QStringLiteral("Bande")), 0, 1);
    g->addWidget(Bande_Z, 1, 1);
    v->addLayout(g);
    Impression = bouton(this, QStringLiteral("Impression"), QStringLiteral("Impression"));
    v->addWidget(Impression);
    connect(Impression, &QPushButton::clicked, this, [this] { Impression_Click(); });
}

void Print_Activite::Afficher()
{
    afficher(false);
}

// Both lists start with no selection, so nothing is chosen until the operator picks an activity
// and a band.
void Print_Activite::Form_Load()
{
    adjustSize();
    plateforme::centrer(this);
    Imp_Activite->clear();
    // The names start at activity 1, so list position i is activity i+1.
    Imp_Activite->addItems(Noms_Activites(QStringLiteral("Err6")));
    Imp_Activite->setCurrentIndex(-1);
    Bande_Z->clear();
    Bande_Z->addItems(station::Liste_Bandes());
    Bande_Z->setCurrentIndex(-1);
}

void Print_Activite::Impression_Click()
{
    // No activity chosen: position -1, the plain QSO activity 0.
    Imprime_Activations(Imp_Activite->currentIndex() + 1, Imp_Activite->currentText(), Bande_Z->currentText());
    // The window closes after every print request, whatever was chosen.
    decharger();
}

void Detruire_Fenetres_Impression()
{
    // Both print windows are single instances, and this is their only teardown here.
    Print_Log::detruireInstance();
    Print_Activite::detruireInstance();
}

void Installer_Statistiques_Et_Impressions()
{
    // The names registered match the windows' object names.
    ouvertures::definir(QStringLiteral("Statistique_QSO"), [] { Statistique_QSO::Afficher(); });
    ouvertures::definir(QStringLiteral("Statistiques"), [] { Statistiques::Afficher(); });
    ouvertures::definir(QStringLiteral("Statistique_Prefixe"), [] { Statistique_Prefixe::Afficher(); });
    ouvertures::definir(QStringLiteral("Statistique_DFCF"), [] { Statistique_DFCF::Afficher(); });
    ouvertures::definir(QStringLiteral("Print_Log"), [] { Print_Log::Afficher(); });
    ouvertures::definir(QStringLiteral("Print_Activite"), [] { Print_Activite::Afficher(); });
}
