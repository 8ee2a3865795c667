// Start-up and shutdown of the main window, through the real window and real files.
#include "commun/Outils_Test.h"

#include "logbook/Carnet.h"
#include "platform/Fichiers.h"
#include "station/Cles_Registre.h"
#include "station/Couleurs_Etat.h"
#include "station/Variables_Programme.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {

// A station already set up: its settings and its files made from the templates, its log.
void preparerStation(test::Environnement& env, const QString& indicatif, const QStringList& log)
{
    // The callsign and locator go into the Setup section before anything else, so Form_Load finds
    // a configured station; premiereInstallation writes neither and gets the FXXXX placeholder.
    test::ecrireReglage(Cles_Registre::Section_Setup, Cles_Registre::Indicatif_Station, indicatif);
    test::ecrireReglage(Cles_Registre::Section_Setup, Cles_Registre::Locator_Station, QStringLiteral("JN23AB"));
    // Each per-station data file is copied from its FXXXX template under the callsign's name, so
    // for "F6ABC" the department template becomes F6ABC_Departement.txt. A failed copy is recorded
    // as a test failure and returns from this helper before the log is written.
    for (const char* suffixe : {"_Departement.txt", "_Locator.txt", "_Prefixe.txt"}) {
        const QString s = QString::fromLatin1(suffixe);
        QVERIFY(QFile::copy(env.chemin(QStringLiteral("FXXXX") + s), env.chemin(indicatif + s)));
    }
    // The log lines are passed through test::enAnsi and written as raw bytes, so Form_Load reads
    // the file in the encoding the program expects.
    test::ecrireOctets(env.chemin(indicatif + QStringLiteral(".log")), test::enAnsi(log));
}

// Builds n QSO lines with one callsign each and all at 10:00. The day is zero-padded and counts
// from 01, so with n = 7 the seventh line carries day 07 and callsign F6XYZ.
QStringList journal(int n)
{
    QStringList l;
    // When n is 0 the list stays empty, which has the same effect as passing {} to
    // preparerStation.
    for (int i = 0; i < n; ++i)
        l << test::ligneQSO(QStringLiteral("%1/03/24").arg(i + 1, 2, 10, QLatin1Char('0')),
                            QStringLiteral("F%1XYZ").arg(i), QStringLiteral("10:00"));
    return l;
}

// Any modal window that comes up during the start-up is closed as the operator would,
// without validating it.
class FermeModales {
public:
    // Every 20 ms the timer closes whatever modal widget is active, so a message box shown inside
    // Form_Load's nested event loop is dismissed without being accepted. Because the timer is a
    // member, it stops when the object leaves its block.
    FermeModales()
    {
        QObject::connect(&minuterie_, &QTimer::timeout, [] {
            if (QWidget* w = QApplication::activeModalWidget())
                w->close();
        });
        minuterie_.start(20);
    }

private:
    QTimer minuterie_;
};

// Looks up a child of the Carnet singleton by type and object name. findChild returns null for a
// missing name or a wrong type, and qFatal then aborts the whole run, so the checks never receive
// a null control.
template <class T>
T* ctrl(const char* nom)
{
    T* w = Carnet::instance().findChild<T*>(QString::fromLatin1(nom));
    if (!w)
        qFatal("control %s not found", nom);
    return w;
}

// Menu items are QAction children of the window, so they are found with the same lookup.
QAction* action(const char* nom)
{
    return ctrl<QAction>(nom);
}

} // namespace

// Each slot builds its own test::Environnement and fills its settings and files before calling
// Form_Load, the start-up routine under test.
class TestCarnetDemarrage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void premiereInstallation();
    void stationAvecJournal();
    void listesFixesEtHistorique();
    void optionsParDefaut();
    void optionsEnregistrees();
    void indicatifAvecBarre();
    void bandeModeEtActivite();
    void activitesAbsentes();
    void journalIntrouvable();
    void fichierDepartementIntrouvable();
    void controlesNommes();
    void ordreTabulation();
    void fermeture();
};

// Only the empty FXXXX log exists and no station settings are written. FermeModales closes the
// first-installation notice so that Form_Load can return, and the inner block stops the timer
// before the checks start.
void TestCarnetDemarrage::premiereInstallation()
{
    test::Environnement env;
    // The empty log of the placeholder station, as shipped.
    test::ecrireOctets(env.chemin(QStringLiteral("FXXXX.log")), QByteArray());
    {
        FermeModales fermeur;
        Carnet::instance().Form_Load();
    }

    // Exactly one message is shown, the first-installation notice, and it has only an Ok button.
    QCOMPARE(env.textes(),
             QStringList{QStringLiteral("Premiere installation, vous devez entrer votre Indicatif et votre Locator")});
    QCOMPARE(env.messages.front().boutons, plateforme::Boutons::Ok);
    QCOMPARE(Prog().Indicatif_Station, QStringLiteral("FXXXX"));
    QCOMPARE(ctrl<QLabel>("I_Station")->text(), QStringLiteral("FXXXX"));
    // No locator is configured, so the station locator label shows dashes.
    QCOMPARE(ctrl<QLabel>("L_Station")->text(), QStringLiteral("------"));
    QCOMPARE(Carnet::instance().windowTitle(), QStringLiteral("Velmarin Revision  5.6.9d"));
    QCOMPARE(ctrl<QGroupBox>("Frame4")->title(), QStringLiteral("QSO numéro 1"));
    QVERIFY(Carnet::instance().isVisible());
    // The start-up went to its end on the placeholder station.
    QCOMPARE(test::reglage(QStringLiteral("Setup FXXXX"), QStringLiteral("Revision")), QStringLiteral(" 5.6.9d"));
    QCOMPARE(test::reglage(QStringLiteral("Setup"), QStringLiteral("Chemin Repertoire")), plateforme::dossierProgramme());
    // With no backup settings, the backup path is built from the program folder plus the callsign
    // as both folder and file name. The backup number starts at 1 and the delta is the string
    // "10".
    QCOMPARE(Prog().Chemin_Sauvegarde, plateforme::dossierProgramme() + QStringLiteral("/FXXXX/FXXXX"));
    QCOMPARE(Prog().Numero_Sauvegarde, 1);
    QCOMPARE(Prog().Delta_Sauvegarde, QStringLiteral("10"));
    QCOMPARE(Prog().Valeur_Pi, 3.141592654);
}

void TestCarnetDemarrage::stationAvecJournal()
{
    test::Environnement env;
    preparerStation(env, QStringLiteral("F6ABC"), journal(7));
    Carnet::instance().Form_Load();

    // On failure, QVERIFY2 prints every message text joined by "|".
    QVERIFY2(env.messages.empty(), qPrintable(env.textes().join(QLatin1Char('|'))));
    auto* liste = ctrl<Vue_Liste_QSO>("Liste_QSO");
    QCOMPARE(liste->count(), 7);
    // Seven QSOs fill rows 0 to 6. The last row is current, and the next QSO number is Nombre_QSO
    // + 1 = 8.
    QCOMPARE(liste->currentRow(), 6);
    QVERIFY(liste->rangSelectionne() == liste->currentRow());
    // Each list item starts with the QSO number right-aligned in five characters ("    7"),
    // followed by a space and the date.
    QVERIFY(liste->modele()->item(liste->currentRow()).startsWith(QStringLiteral("    7 07/03/24")));
    QCOMPARE(Prog().Nombre_QSO, 7);
    QCOMPARE(ctrl<QGroupBox>("Frame4")->title(), QStringLiteral("QSO numéro 8"));
    // The last QSO is selected, but nothing counts as clicked yet.
    QCOMPARE(Prog().Ligne_Selectionnee, QString());
    QVERIFY(Carnet::instance().isVisible());
    // Start-up must create no child named Liste_QSO_Bis.
    QVERIFY(!Carnet::instance().findChild<QWidget*>(QStringLiteral("Liste_QSO_Bis")));
    QCOMPARE(ctrl<QGroupBox>("Frame5")->title(), QStringLiteral("Velmarin de F6ABC"));
    QCOMPARE(ctrl<QLabel>("L_Station")->text(), QStringLiteral("JN23AB"));

    // The entry waits at the callsign, the band already chosen.
    auto* indicatif = ctrl<QLineEdit>("Indicatif_A");
    QVERIFY(indicatif->isEnabled());
    // The callsign field and the band combo each carry a distinct background colour, both given
    // through Couleurs_Etat::depuisBGR.
    QCOMPARE(Couleurs_Etat::fond(indicatif), Couleurs_Etat::depuisBGR(0xC0FFC0));
    QVERIFY(ctrl<QComboBox>("Bande_A")->isEnabled());
    QCOMPARE(Couleurs_Etat::fond(ctrl<QComboBox>("Bande_A")), Couleurs_Etat::depuisBGR(0xC0FFFF));
    // Every field in this list must be disabled after start-up, and the field's name is used as
    // the failure message.
    for (const char* ferme : {"Depart_A", "Locator_A", "Date_A", "Debut_A", "Fin_A", "RSTE_A", "RSTR_A", "Prenom_A",
                              "QTH_A", "Remarques_A", "QSLE_A", "QSLR_A"})
        QVERIFY2(!ctrl<QWidget>(ferme)->isEnabled(), ferme);
    QVERIFY(!ctrl<QWidget>("Mode_A")->isEnabled());
    QVERIFY(!ctrl<QWidget>("Activ_A")->isEnabled());
    // "QSO Suivant" is disabled, and so are Editer and Effacer, while Edition_En_Cours is false.
    QVERIFY(!ctrl<QPushButton>("Enregistrer")->isEnabled());
    QCOMPARE(ctrl<QPushButton>("Enregistrer")->text(), QStringLiteral("QSO Suivant"));
    QVERIFY(!ctrl<QPushButton>("Editer")->isEnabled());
    QVERIFY(!ctrl<QPushButton>("Effacer")->isEnabled());
    QVERIFY(!Prog().Edition_En_Cours);

    // The focus came back to the callsign after the log load.
    QVERIFY(test::aLeFocus(Carnet::instance(), indicatif));

    // The grid shows the department view of the entry band.
    QVERIFY(ctrl<QRadioButton>("Option1_1")->isChecked());
    // Option1_1 is checked, so the square selector stays disabled. The grid band follows Bande_A's
    // default, and Frame3's title is a space, the department count, then the band.
    QVERIFY(!ctrl<QComboBox>("Carre_Grille")->isEnabled());
    QCOMPARE(ctrl<QComboBox>("Bande_Grille")->currentText(), QStringLiteral("1.8 Mhz"));
    QCOMPARE(ctrl<QGroupBox>("Frame3")->title(), QStringLiteral(" 0 Départements sur 1.8 Mhz"));
}

void TestCarnetDemarrage::listesFixesEtHistorique()
{
    test::Environnement env;
    preparerStation(env, QStringLiteral("F6ABC"), {});
    Carnet::instance().Form_Load();

    // The band list has 17 entries; index 9 is "50 Mhz", and Bande_Grille receives the identical
    // list.
    const QStringList bandes = test::elements(ctrl<QComboBox>("Bande_A"));
    QCOMPARE(bandes.size(), 17);
    QCOMPARE(bandes.first(), QStringLiteral("1.8 Mhz"));
    QCOMPARE(bandes.at(9), QStringLiteral("50 Mhz"));
    QCOMPARE(bandes.last(), QStringLiteral("24 Ghz"));
    QCOMPARE(test::elements(ctrl<QComboBox>("Bande_Grille")), bandes);
    const QStringList modes = test::elements(ctrl<QComboBox>("Mode_A"));
    QCOMPARE(modes.size(), 16);
    QCOMPARE(modes.first(), QStringLiteral("SSB"));
    QCOMPARE(modes.last(), QStringLiteral("AUTRE"));
    // The fields in the grid's order; none is chosen until the operator picks one.
    auto* champs = ctrl<QComboBox>("Carre_Grille");
    // The nine fields are listed in this order, with currentIndex at -1 and empty text until the
    // operator picks one.
    QCOMPARE(test::elements(champs), QStringList({"IO", "IN", "IM", "JO", "JN", "JM", "KO", "KN", "KM"}));
    QCOMPARE(champs->currentIndex(), -1);
    QCOMPARE(champs->currentText(), QString());

    // The version history: ten lines, each ended by CR LF, the last with its trailing blank.
    const QString h = Prog().Historique_Versions;
    QVERIFY(h.endsWith(QStringLiteral("\r\n")));
    // The final CR LF is stripped before splitting. Without the strip, split would return an
    // eleventh, empty string.
    const QStringList lignes = h.left(h.size() - 2).split(QStringLiteral("\r\n"));
    QCOMPARE(lignes.size(), 10);
    QCOMPARE(lignes.first(), QStringLiteral("V1.0.0   le 18/11/2003 creation"));
    QCOMPARE(lignes.at(5), QStringLiteral("V5.6.5   le 06/11/2007 Ajout option séparateur '/' et ':' en automatique"));
    QCOMPARE(lignes.at(6), QStringLiteral("V5.6.6   le 23/11/2007 Ajout affichage des QSO effectués par département"));
    // The last history line keeps a trailing space before its CR LF.
    QCOMPARE(lignes.last(), QStringLiteral("V5.6.9   le 22/03/2009 Correction erreur 62 suite a modif de DX Cluster "));
    // The revision text begins with a space. That is why the window title "Velmarin Revision
    // 5.6.9d" shows two spaces, and why the stored "Revision" setting begins with a space.
    QCOMPARE(Prog().Revision_Programme, QStringLiteral(" 5.6.9d"));
    // The geometry constants take pi as 3.141592654.
    QCOMPARE(Prog().Rayon_Terre, 40076.59 / 3.141592654 / 2);
    QCOMPARE(Prog().Radians_Degres, 180 / 3.141592654);
}

void TestCarnetDemarrage::optionsParDefaut()
{
    test::Environnement env;
    preparerStation(env, QStringLiteral("F6ABC"), {});
    Carnet::instance().Form_Load();

    // With no option settings written, each Oui/Non pair has exactly one action checked: UTC on,
    // separator off, automatic date on, export off. Export being off also disables the Exporter
    // button.
    QVERIFY(action("Mnu_UTC_Oui")->isChecked());
    QVERIFY(!action("Mnu_UTC_Non")->isChecked());
    QVERIFY(!action("Mnu_Sep_Oui")->isChecked());
    QVERIFY(action("Mnu_Sep_Non")->isChecked());
    QVERIFY(action("Mnu_Auto_Oui")->isChecked());
    QVERIFY(!action("Mnu_Auto_Non")->isChecked());
    QCOMPARE(ctrl<QLabel>("Label15")->text(), QStringLiteral("Date automatique"));
    QVERIFY(!action("Mnu_Exp_Oui")->isChecked());
    QVERIFY(action("Mnu_Exp_Non")->isChecked());
    QVERIFY(!ctrl<QPushButton>("Exporter")->isEnabled());
    QCOMPARE(ctrl<QComboBox>("Bande_A")->currentText(), QStringLiteral("1.8 Mhz"));
    QCOMPARE(ctrl<QComboBox>("Mode_A")->currentText(), QStringLiteral("SSB"));
    // An empty log: nothing selected, the next QSO is number 1.
    QCOMPARE(ctrl<Vue_Liste_QSO>("Liste_QSO")->count(), 0);
    QCOMPARE(ctrl<Vue_Liste_QSO>("Liste_QSO")->currentRow(), -1);
    QCOMPARE(ctrl<QGroupBox>("Frame4")->title(), QStringLiteral("QSO numéro 1"));
}

void TestCarnetDemarrage::optionsEnregistrees()
{
    test::Environnement env;
    preparerStation(env, QStringLiteral("F6ABC"), {});
    const QString s = QStringLiteral("Setup F6ABC");
    // These seven settings flip every option and set the backup values. The backup number comes
    // back as the integer 40, while the delta stays the string "25".
    test::ecrireReglage(s, QStringLiteral("Heure UTC"), QStringLiteral("False"));
    test::ecrireReglage(s, QStringLiteral("Separateur"), QStringLiteral("True"));
    test::ecrireReglage(s, QStringLiteral("Date Automatique"), QStringLiteral("False"));
    test::ecrireReglage(s, QStringLiteral("Exporter QSO"), QStringLiteral("True"));
    test::ecrireReglage(s, QStringLiteral("Chemin Sauvegarde"), QStringLiteral("/sauve/F6ABC"));
    test::ecrireReglage(s, QStringLiteral("Numero Sauvegarde"), QStringLiteral("40"));
    test::ecrireReglage(s, QStringLiteral("Delta Sauvegarde"), QStringLiteral("25"));
    Carnet::instance().Form_Load();

    QVERIFY(!action("Mnu_UTC_Oui")->isChecked());
    QVERIFY(action("Mnu_UTC_Non")->isChecked());
    QVERIFY(action("Mnu_Sep_Oui")->isChecked());
    QVERIFY(!action("Mnu_Sep_Non")->isChecked());
    QVERIFY(!action("Mnu_Auto_Oui")->isChecked());
    QVERIFY(action("Mnu_Auto_Non")->isChecked());
    QCOMPARE(ctrl<QLabel>("Label15")->text(), QStringLiteral("Date manuelle"));
    QVERIFY(action("Mnu_Exp_Oui")->isChecked());
    QVERIFY(ctrl<QPushButton>("Exporter")->isEnabled());
    QCOMPARE(Prog().Chemin_Sauvegarde, QStringLiteral("/sauve/F6ABC"));
    QCOMPARE(Prog().Numero_Sauvegarde, 40);
    QCOMPARE(Prog().Delta_Sauvegarde, QStringLiteral("25"));
    // Only the exact text "True" switches an option on.
    test::ecrireReglage(s, QStringLiteral("Heure UTC"), QStringLiteral("true"));
    // The instance is destroyed and rebuilt so that Form_Load runs on a fresh window and reads the
    // rewritten setting again. The lowercase value leaves UTC off.
    Carnet::detruireInstance();
    Carnet::instance().Form_Load();
    QVERIFY(action("Mnu_UTC_Non")->isChecked());
}

void TestCarnetDemarrage::indicatifAvecBarre()
{
    test::Environnement env;
    preparerStation(env, QStringLiteral("F6ABC_P"), journal(2));
    Carnet::instance().Form_Load();

    QCOMPARE(Prog().Indicatif_Station, QStringLiteral("F6ABC_P"));
    // The internal callsign keeps "_", while the label and Frame5's title show it as "/".
    QCOMPARE(ctrl<QLabel>("I_Station")->text(), QStringLiteral("F6ABC/P"));
    QCOMPARE(ctrl<QGroupBox>("Frame5")->title(), QStringLiteral("Velmarin de F6ABC/P"));
    // Files and settings keep the "_" form.
    QCOMPARE(ctrl<Vue_Liste_QSO>("Liste_QSO")->count(), 2);
    QCOMPARE(test::reglage(QStringLiteral("Setup F6ABC_P"), QStringLiteral("Revision")), QStringLiteral(" 5.6.9d"));
    // Start-up creates the activity file under the underscore name.
    QVERIFY(QFile::exists(env.chemin(QStringLiteral("F6ABC_P_Activite.txt"))));
}

void TestCarnetDemarrage::bandeModeEtActivite()
{
    test::Environnement env;
    preparerStation(env, QStringLiteral("F6ABC"), {});
    const QString s = QStringLiteral("Setup F6ABC");
    // "bande Utilisee" = 10 selects "144 Mhz", the entry just after index 9 ("50 Mhz"). "Mode
    // Utilise" = 1 selects "CW", the entry after "SSB".
    test::ecrireReglage(s, QStringLiteral("bande Utilisee"), QStringLiteral("10"));
    test::ecrireReglage(s, QStringLiteral("Mode Utilise"), QStringLiteral("1"));
    // "NB Activite" gives three entries, Activite0 to Activite2, and "Activite" = 2 selects the
    // third one, "DMF".
    test::ecrireReglage(s, QStringLiteral("NB Activite"), QStringLiteral("3"));
    test::ecrireReglage(s, QStringLiteral("Activite0"), QStringLiteral("QSO"));
    test::ecrireReglage(s, QStringLiteral("Activite1"), QStringLiteral("DFCF"));
    test::ecrireReglage(s, QStringLiteral("Activite2"), QStringLiteral("DMF"));
    test::ecrireReglage(s, QStringLiteral("Activite"), QStringLiteral("2"));
    Carnet::instance().Form_Load();

    QCOMPARE(ctrl<QComboBox>("Bande_A")->currentText(), QStringLiteral("144 Mhz"));
    // The entry band, the displayed band, the grid band and Frame3's title all follow the stored
    // band.
    QCOMPARE(Prog().Bande_Courante, QStringLiteral("144 Mhz"));
    QCOMPARE(Prog().Bande_Affichee, QStringLiteral("144 Mhz"));
    QCOMPARE(ctrl<QComboBox>("Bande_Grille")->currentText(), QStringLiteral("144 Mhz"));
    QCOMPARE(ctrl<QGroupBox>("Frame3")->title(), QStringLiteral(" 0 Départements sur 144 Mhz"));
    QCOMPARE(ctrl<QComboBox>("Mode_A")->currentText(), QStringLiteral("CW"));
    auto* activ = ctrl<QComboBox>("Activ_A");
    QCOMPARE(activ->count(), 3);
    QCOMPARE(activ->currentIndex(), 2);
    QCOMPARE(activ->currentText(), QStringLiteral("DMF"));
    // The activity file mirrors the configured names, each followed by CR LF.
    QCOMPARE(test::lireOctets(env.chemin(QStringLiteral("F6ABC_Activite.txt"))), QByteArray("QSO\r\nDFCF\r\nDMF\r\n"));

    // "-1" (an activity typed outside the list) leaves nothing selected.
    test::ecrireReglage(s, QStringLiteral("Activite"), QStringLiteral("-1"));
    // The instance is rebuilt so that Form_Load reads the changed index again.
    Carnet::detruireInstance();
    Carnet::instance().Form_Load();
    QCOMPARE(ctrl<QComboBox>("Activ_A")->currentIndex(), -1);
}

void TestCarnetDemarrage::activitesAbsentes()
{
    test::Environnement env;
    preparerStation(env, QStringLiteral("F6ABC"), {});
    Carnet::instance().Form_Load();

    auto* activ = ctrl<QComboBox>("Activ_A");
    // With no activity settings, the combo receives five "err1" items with the first one selected.
    QCOMPARE(activ->count(), 5);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(activ->itemText(i), QStringLiteral("err1"));
    QCOMPARE(activ->currentIndex(), 0);
    // The mirror file reads the same settings with its own defaults.
    QCOMPARE(test::lireOctets(env.chemin(QStringLiteral("F6ABC_Activite.txt"))), QByteArray("XXX\r\nXXX\r\n"));
    QCOMPARE(Prog().Nombre_Activites, 2);
}

void TestCarnetDemarrage::journalIntrouvable()
{
    test::Environnement env;
    preparerStation(env, QStringLiteral("F6ABC"), {});
    QFile::remove(env.chemin(QStringLiteral("F6ABC.log")));
    Carnet::instance().Form_Load();

    // The operator is told which file is missing; the logbook opens empty and goes on.
    QCOMPARE(env.messages.size(), size_t(1));
    QVERIFY2(env.textes().front().contains(QStringLiteral("F6ABC.log")), qPrintable(env.textes().front()));
    // No end is requested. The start-up still writes the revision, creates the activity file and
    // enables the callsign field.
    QVERIFY(!env.finDemandee());
    QVERIFY(Carnet::instance().isVisible());
    QCOMPARE(ctrl<Vue_Liste_QSO>("Liste_QSO")->count(), 0);
    QCOMPARE(Prog().Nombre_QSO, 0);
    QCOMPARE(ctrl<QGroupBox>("Frame4")->title(), QStringLiteral("QSO numéro 1"));
    QCOMPARE(test::reglage(QStringLiteral("Setup F6ABC"), QStringLiteral("Revision")), QStringLiteral(" 5.6.9d"));
    QVERIFY(QFile::exists(env.chemin(QStringLiteral("F6ABC_Activite.txt"))));
    QVERIFY(ctrl<QLineEdit>("Indicatif_A")->isEnabled());
}

void TestCarnetDemarrage::fichierDepartementIntrouvable()
{
    test::Environnement env;
    preparerStation(env, QStringLiteral("F6ABC"), journal(1));
    QFile::remove(env.chemin(QStringLiteral("F6ABC_Departement.txt")));
    // The error window waits for the operator, who quits.
    QTimer::singleShot(50, [] { plateforme::terminerProgramme(); });
    Carnet::instance().Form_Load();

    // The end was requested, which shows that the missing department file stopped the start-up.
    QVERIFY(env.finDemandee());
    // The start-up stopped at the grid: no log loaded, nothing written back.
    QCOMPARE(ctrl<Vue_Liste_QSO>("Liste_QSO")->count(), 0);
    QCOMPARE(test::reglage(QStringLiteral("Setup F6ABC"), QStringLiteral("Revision")), QStringLiteral("<absent>"));
}

void TestCarnetDemarrage::controlesNommes()
{
    test::Environnement env;
    // No Form_Load is called, so every control checked here already exists once the instance is
    // built.
    Carnet& c = Carnet::instance();
    // The department cells form an array indexed 0 to 99, and each cell is also findable as a
    // child named "Dpt_" plus its index.
    QCOMPARE(c.findChild<QLineEdit*>(QStringLiteral("Dpt_0")), c.Dpt[0]);
    QCOMPARE(c.findChild<QLineEdit*>(QStringLiteral("Dpt_99")), c.Dpt[99]);
    QCOMPARE(c.Dpt[96]->text(), QStringLiteral("2a"));
    QVERIFY(c.Dpt[42]->isReadOnly());
    QCOMPARE(c.findChild<QRadioButton*>(QStringLiteral("Option1_2"))->text(), QStringLiteral("Carré locator"));
    // Option1 is indexed from 1 (Option1_1 and Option1_2), and slot 0 stays null.
    QVERIFY(c.Option1[0] == nullptr);
    QCOMPARE(c.Editer->text(), QStringLiteral(" Editer  QSO"));
    QCOMPARE(c.Annuler->toolTip(), QStringLiteral("Efface les données en cours de saisie"));
    QCOMPARE(c.Liste_QSO->toolTip(), QStringLiteral("Double click sur une ligne pour l'afficher, l'editer ou la supprimer"));
    // Timer1 runs from construction with a 1000 ms interval.
    QVERIFY(c.Timer1->isActive());
    QCOMPARE(c.Timer1->interval(), 1000);
    // carnet() returns the same instance, seen through its Controles_Carnet base.
    QCOMPARE(carnet(), static_cast<Controles_Carnet*>(&c));
}

// Tab visits the entry row in its order, then the buttons, the list and the grid's selectors
// (the grid's cells take no focus).
void TestCarnetDemarrage::ordreTabulation()
{
    test::Environnement env;
    Carnet& c = Carnet::instance();
    QStringList ordre;
    // Walks the focus chain from the window until it returns to the window. It keeps only named
    // widgets that accept Tab and skips Qt's internal "qt_" children.
    for (QWidget* w = c.nextInFocusChain(); w != &c; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && !w->objectName().isEmpty() && !w->objectName().startsWith(u"qt_"))
            ordre << w->objectName();
    }
    // Distance_A and Azimut_A come last in the entry row, before the buttons.
    QCOMPARE(ordre.join(u' '),
             QStringLiteral("Bande_A Indicatif_A Depart_A Locator_A Mode_A Activ_A Date_A Debut_A Fin_A "
                            "RSTE_A RSTR_A Prenom_A QTH_A Remarques_A QSLE_A QSLR_A Distance_A Azimut_A "
                            "Enregistrer Annuler Editer Effacer Recherche Gestion_QSL Exporter Command1 Liste_QSO "
                            "Option1_1 Option1_2 Bande_Grille Carre_Grille"));
}

void TestCarnetDemarrage::fermeture()
{
    {
        // Closing the window requests the program's end and shows no message for an empty log.
        test::Environnement env;
        preparerStation(env, QStringLiteral("F6ABC"), {});
        Carnet::instance().Form_Load();
        Carnet::instance().close();
        QVERIFY(env.finDemandee());
        QVERIFY(env.messages.empty());
    }
    {
        test::Environnement env;
        preparerStation(env, QStringLiteral("F6ABC"), {});
        Carnet::instance().Form_Load();
        // The Quitter menu action both ends the program and hides the window.
        action("Mnu_Quitter")->trigger();
        QVERIFY(env.finDemandee());
        QVERIFY(!Carnet::instance().isVisible());
    }
    // After both environments are gone, carnet() returns null.
    QCOMPARE(carnet(), nullptr);
}

// QTEST_MAIN creates the QApplication that the widgets need and runs the private slots in
// declaration order. The .moc include supplies the Q_OBJECT code for a class defined in this .cpp.
QTEST_MAIN(TestCarnetDemarrage)
#include "tst_carnet_demarrage.moc"
