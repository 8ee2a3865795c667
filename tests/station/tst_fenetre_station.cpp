// The station window through its real controls: first registration, refusals, switching to a
// registered station, recreation of a lost file set, and the missing-file window.
#include "commun/Outils_Test.h"
#include "logbook/Carnet.h"
#include "platform/Fichiers.h"
#include "platform/Reglages.h"
#include "station/Cles_Registre.h"
#include "station/Fenetres_Station.h"
#include "station/Fichiers_Etat.h"
#include "station/Variables_Programme.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Cles_Registre;

namespace {

QStringList fichiersStation(const QString& indicatif)
{
    return {indicatif + ".log", indicatif + "_Departement.txt", indicatif + "_Locator.txt", indicatif + "_Prefixe.txt",
            indicatif + "_Absent.txt", indicatif + "_Activite.txt"};
}

// Opens the window, takes "Nouvel Indicatif" or the item given, and types the station as an
// operator does, ending each field with Enter.
void saisir(const QString& indicatif, const QString& locator, int item = -1)
{
    // Opens the window non-modally, so the call returns and the test can drive the controls
    // itself. Modal opening (true) does not return until the window closes, which is why the modal
    // tests below use timers.
    Station::Afficher(false);
    // If the window or the list is not found, the QVERIFY records the failure and returns from
    // this helper only. The calling test then carries on and fails at its own checks.
    auto* liste = test::controle<QComboBox>("Station", "Liste_Indicatifs");
    QVERIFY(liste);
    // A negative item picks the last entry, which the tests show is always "Nouvel Indicatif". For
    // example, with two stations registered the list has three entries, so index 2 is chosen.
    liste->setCurrentIndex(item < 0 ? liste->count() - 1 : item);
    test::entree(liste);
    // Taking a registered station fills the fields with its callsign and locator, as
    // basculeVersUneStationEnregistree checks, so nothing is typed.
    if (item >= 0)
        return;
    auto* ind = test::controle<QLineEdit>("Station", "New_Indicatif");
    auto* loc = test::controle<QLineEdit>("Station", "New_Locator");
    // Each field is typed and then closed with Enter. The validation button only becomes enabled
    // after Enter on the locator, as premierDemarrage shows.
    test::taper(ind, indicatif);
    test::entree(ind);
    test::taper(loc, locator);
    test::entree(loc);
}

void valider()
{
    // Refusals are still reached through this click: the button is enabled for any typed pair, and
    // the checks on the input happen once it is pressed.
    auto* b = test::controle<QPushButton>("Station", "Validation");
    QVERIFY(b && b->isEnabled());
    b->click();
}

void enregistrer(const QString& indicatif, const QString& locator)
{
    // Always goes through "Nouvel Indicatif", even for a callsign already registered;
    // enregistrerDeuxFois relies on this.
    saisir(indicatif, locator);
    valider();
}

} // namespace

class TestFenetreStation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void premierDemarrage()
    {
        test::Environnement env;
        Carnet& c = Carnet::instance();
        Station::Afficher(false);
        QWidget* f = test::fenetre("Station");
        QVERIFY(f && f->isVisible());
        QCOMPARE(f->windowTitle(), QStringLiteral("Identification de la station"));
        auto* liste = test::controle<QComboBox>("Station", "Liste_Indicatifs");
        auto* ind = test::controle<QLineEdit>("Station", "New_Indicatif");
        auto* loc = test::controle<QLineEdit>("Station", "New_Locator");
        auto* validation = test::controle<QPushButton>("Station", "Validation");
        // No station set up: the register is not listed.
        QCOMPARE(test::elements(liste), QStringList({"Nouvel Indicatif"}));
        // Before "Nouvel Indicatif" is taken with Enter, neither field can be typed into and the
        // station cannot be validated.
        QVERIFY(!ind->isEnabled() && !loc->isEnabled() && !validation->isEnabled());

        test::entree(liste);
        QVERIFY(ind->isEnabled() && loc->isEnabled());
        QVERIFY(!validation->isEnabled());
        test::taper(ind, "f1abc/p");
        // The field changes the text as it is typed: lowercase becomes uppercase and "/" becomes
        // "_", so the file names and settings key use "F1ABC_P".
        QCOMPARE(ind->text(), QStringLiteral("F1ABC_P"));
        test::entree(ind);
        QCOMPARE(ind->text(), QStringLiteral("F1ABC_P"));  // Enter does not reach the box
        test::taper(loc, "jn23ab");
        QCOMPARE(loc->text(), QStringLiteral("JN23AB"));
        test::entree(loc);
        QVERIFY(validation->isEnabled());
        validation->click();

        // A successful registration shows no message at all and closes the window.
        QCOMPARE(env.textes(), QStringList());
        QVERIFY(!f->isVisible());
        // Register and current station.
        QCOMPARE(test::reglageSetup(Nombre_Indicatif), QStringLiteral("1"));
        // Each register entry pads the callsign to 13 columns before the locator. Here "F1ABC_P"
        // is 7 characters plus 6 spaces, then the 6 characters of "JN23AB", giving the 19 checked
        // next.
        QCOMPARE(test::reglageSetup(Indicatif(1)), QStringLiteral("F1ABC_P      JN23AB"));
        QCOMPARE(test::reglageSetup(Indicatif(1)).size(), 19);
        QCOMPARE(test::reglageSetup(Indicatif_Station), QStringLiteral("F1ABC_P"));
        QCOMPARE(test::reglageSetup(Locator_Station), QStringLiteral("JN23AB"));
        QCOMPARE(Prog().Indicatif_Station, QStringLiteral("F1ABC_P"));
        QCOMPARE(Prog().Locator_Station, QStringLiteral("JN23AB"));
        // The file set, copies of the templates.
        for (const QString& nom : fichiersStation("F1ABC_P"))
            QVERIFY2(QFile::exists(env.chemin(nom)), qPrintable(nom));
        // The station's files are byte copies of the FXXXX templates. The absent list starts as a
        // copy of the template log, and the activity file holds the five default activities.
        QCOMPARE(test::lireOctets(env.chemin("F1ABC_P_Locator.txt")), test::lireOctets(env.chemin("FXXXX_Locator.txt")));
        QCOMPARE(test::lireOctets(env.chemin("F1ABC_P_Absent.txt")), test::lireOctets(env.chemin("FXXXX.log")));
        QCOMPARE(test::lireOctets(env.chemin("F1ABC_P_Activite.txt")),
                 test::enAnsi({"QSO", "DFCF", "DMF", "DIFI", "DIFM"}));
        // Settings of a new station.
        QCOMPARE(test::reglageStation("F1ABC_P", Date_Automatique), QStringLiteral("True"));
        QCOMPARE(test::reglageStation("F1ABC_P", Heure_UTC), QStringLiteral("True"));
        QCOMPARE(test::reglageStation("F1ABC_P", NB_Activite), QStringLiteral("5"));
        // Activite_N is counted from zero: with five activities, index 4 is the fifth, "DIFM".
        QCOMPARE(test::reglageStation("F1ABC_P", Activite_N(4)), QStringLiteral("DIFM"));
        QCOMPARE(test::reglageStation("F1ABC_P", Activite), QStringLiteral("0"));
        QCOMPARE(test::reglageStation("F1ABC_P", Delta_Sauvegarde), QStringLiteral("10"));
        // The backups go to a folder of the station's own, named with "/".
        QCOMPARE(test::reglageStation("F1ABC_P", Chemin_Sauvegarde), env.dossier() + QStringLiteral("/F1ABC_P/F1ABC_P"));
        QCOMPARE(Prog().Nombre_Activites, 5);
        // The main window shows the station with "/".
        QCOMPARE(c.I_Station->text(), QStringLiteral("F1ABC/P"));
        QCOMPARE(c.L_Station->text(), QStringLiteral("JN23AB"));
        QCOMPARE(c.Frame5->title(), QStringLiteral("Velmarin de F1ABC/P"));
        QCOMPARE(test::elements(c.Activ_A), QStringList({"QSO", "DFCF", "DMF", "DIFI", "DIFM"}));
        QCOMPARE(c.Activ_A->currentIndex(), 0);
        QCOMPARE(c.Label15->text(), QStringLiteral("Date automatique"));
        QVERIFY(c.Mnu_UTC_Oui->isChecked() && !c.Mnu_UTC_Non->isChecked());
        QVERIFY(c.Frame3->title().startsWith(QStringLiteral(" 0 Départements sur ")));
        QCOMPARE(c.Liste_QSO->count(), 0);
        // An automatic backup made right after creation writes F1ABC_P/F1ABC_P.bak, identical to
        // the new, empty log.
        QVERIFY(c.Sauvegarde_Auto());
        QCOMPARE(test::lireOctets(env.chemin("F1ABC_P/F1ABC_P.bak")), test::lireOctets(env.chemin("F1ABC_P.log")));
    }

    void refus_data()
    {
        QTest::addColumn<QString>("indicatif");
        QTest::addColumn<QString>("locator");
        QTest::addColumn<QString>("message");
        // What the callsign field must still hold after the refusal: the typed text when the
        // callsign was accepted or too long, and an empty field for a forbidden character or an
        // empty entry.
        QTest::addColumn<QString>("resteIndicatif");
        QTest::newRow("13 caracteres") << "F1ABCDEFGHIJK" << "JN23AB" << "12 caracteres maximum pour l'indicatif"
                                       << "F1ABCDEFGHIJK";
        QTest::newRow("tiret") << "F1-ABC" << "JN23AB"
                               << "L'indicatif ne doit comporter que des lettres des chiffres ou le signe _ " << "";
        QTest::newRow("accent") << "F1ÉA" << "JN23AB"
                                << "L'indicatif ne doit comporter que des lettres des chiffres ou le signe _ " << "";
        QTest::newRow("vide") << "" << "JN23AB" << "Vous devez entrer un indicatif" << "";
        QTest::newRow("locator vide") << "F1ABC" << "" << "Vous devez entrer un locator" << "F1ABC";
        QTest::newRow("locator de 5") << "F1ABC" << "JN23A" << "Le locator doit comporter 6 caracteres" << "F1ABC";
        QTest::newRow("locator de 7") << "F1ABC" << "JN23ABC" << "Le locator doit comporter 6 caracteres" << "F1ABC";
        QTest::newRow("forme du locator") << "F1ABC" << "J123AB" << "Erreur dans la saisie du locator" << "F1ABC";
    }

    void refus()
    {
        QFETCH(QString, indicatif);
        QFETCH(QString, locator);
        QFETCH(QString, message);
        QFETCH(QString, resteIndicatif);
        test::Environnement env;
        Carnet::instance();
        // The listing is taken after the logbook instance exists, so only what the refused
        // registration might write is compared.
        const QStringList avant = QDir(env.dossier()).entryList(QDir::Files);
        saisir(indicatif, locator);
        valider();
        // Exactly one message, with only an Ok button, for each refused entry.
        QCOMPARE(env.textes(), QStringList({message}));
        QVERIFY(env.messages.front().boutons == plateforme::Boutons::Ok);
        // Nothing written, the window open with what was typed.
        QCOMPARE(QDir(env.dossier()).entryList(QDir::Files), avant);
        // Test::Absent means the key was never written, which is stricter than a blank value.
        QCOMPARE(test::reglageSetup(Nombre_Indicatif), test::Absent);
        QCOMPARE(test::reglageSetup(Indicatif_Station), test::Absent);
        QVERIFY(Prog().Indicatif_Station.isEmpty());
        QVERIFY(test::fenetre("Station")->isVisible());
        QCOMPARE(test::controle<QLineEdit>("Station", "New_Indicatif")->text(), resteIndicatif);
    }

    void douzeCaracteresAcceptes()
    {
        test::Environnement env;
        Carnet::instance();
        // Twelve characters is the longest callsign accepted. The lowercase locator is stored
        // uppercase, and the register entry pads to column 13 with one space, again 19 characters.
        enregistrer("F1ABCDEFGHIJ", "io91wm");
        QCOMPARE(env.textes(), QStringList());
        QCOMPARE(test::reglageSetup(Indicatif(1)), QStringLiteral("F1ABCDEFGHIJ IO91WM"));
        QVERIFY(QFile::exists(env.chemin("F1ABCDEFGHIJ.log")));
    }

    void basculeVersUneStationEnregistree()
    {
        test::Environnement env;
        Carnet& c = Carnet::instance();
        enregistrer("F1AAA", "JN23AB");
        enregistrer("F2BBB", "JN18EU");
        QCOMPARE(Prog().Indicatif_Station, QStringLiteral("F2BBB"));
        // F1AAA has worked meanwhile and has its own options.
        const QByteArray log = test::enAnsi({test::ligneQSO("01/02/24", "DL1XX", "10:00")});
        // F1AAA's log, locator file and settings are changed after registration. Any recreation of
        // its files or reset of its settings on switching would then show as a difference.
        test::ecrireOctets(env.chemin("F1AAA.log"), log);
        const QByteArray locator = "modifie\r\n";
        test::ecrireOctets(env.chemin("F1AAA_Locator.txt"), locator);
        plateforme::SaveSetting(Application, Section_Station("F1AAA"), NB_Activite, "6");
        plateforme::SaveSetting(Application, Section_Station("F1AAA"), Activite_N(5), "DPLF");
        plateforme::SaveSetting(Application, Section_Station("F1AAA"), Activite, "2");
        plateforme::SaveSetting(Application, Section_Station("F1AAA"), Date_Automatique, "False");
        plateforme::SaveSetting(Application, Section_Station("F1AAA"), Heure_UTC, "False");

        Station::Afficher(false);
        auto* liste = test::controle<QComboBox>("Station", "Liste_Indicatifs");
        // Registered stations are listed in registration order with "Nouvel Indicatif" last, and
        // the first station is preselected.
        QCOMPARE(test::elements(liste),
                 QStringList({"F1AAA        JN23AB", "F2BBB        JN18EU", "Nouvel Indicatif"}));
        QCOMPARE(liste->currentIndex(), 0);
        test::entree(liste);
        QCOMPARE(test::controle<QLineEdit>("Station", "New_Indicatif")->text(), QStringLiteral("F1AAA"));
        QCOMPARE(test::controle<QLineEdit>("Station", "New_Locator")->text(), QStringLiteral("JN23AB"));
        valider();

        QCOMPARE(env.textes(), QStringList());
        // Switched to, nothing recreated, nothing registered again.
        QCOMPARE(test::reglageSetup(Indicatif_Station), QStringLiteral("F1AAA"));
        // Switching to a registered station leaves the register count at 2; only the
        // current-station keys change.
        QCOMPARE(test::reglageSetup(Nombre_Indicatif), QStringLiteral("2"));
        QCOMPARE(test::lireOctets(env.chemin("F1AAA.log")), log);
        QCOMPARE(test::lireOctets(env.chemin("F1AAA_Locator.txt")), locator);
        QCOMPARE(test::reglageStation("F1AAA", NB_Activite), QStringLiteral("6"));
        QCOMPARE(c.I_Station->text(), QStringLiteral("F1AAA"));
        // NB_Activite "6" with Activite_N(5) "DPLF" gives six activities. Activite "2" selects the
        // third, "DMF", at index 2.
        QCOMPARE(test::elements(c.Activ_A), QStringList({"QSO", "DFCF", "DMF", "DIFI", "DIFM", "DPLF"}));
        QCOMPARE(c.Activ_A->currentIndex(), 2);
        QCOMPARE(c.Label15->text(), QStringLiteral("Date manuelle"));
        QVERIFY(!c.Mnu_Auto_Oui->isChecked() && c.Mnu_Auto_Non->isChecked());
        QVERIFY(!c.Mnu_UTC_Oui->isChecked() && c.Mnu_UTC_Non->isChecked());
        // The single line written to F1AAA.log is loaded into the list and selected.
        QCOMPARE(c.Liste_QSO->count(), 1);
        QCOMPARE(c.Liste_QSO->currentRow(), 0);
    }

    // The station chosen brings its band: the next QSO's lookups use the band the field shows.
    void bandeDeLaStationChoisie()
    {
        test::Environnement env;
        test::StationTest s;
        // This band setting makes the first station's current band "144 Mhz". Registering F1AAA
        // must then replace it with the band the field shows, not keep the old one.
        s.bande = 10;
        Carnet& c = test::demarrerStation(env, s);
        QCOMPARE(Prog().Bande_Courante, QStringLiteral("144 Mhz"));
        enregistrer("F1AAA", "JN23AB");
        QCOMPARE(Prog().Indicatif_Station, QStringLiteral("F1AAA"));
        QCOMPARE(c.Bande_A->currentText(), QStringLiteral("1.8 Mhz"));
        QCOMPARE(Prog().Bande_Courante, QStringLiteral("1.8 Mhz"));
    }

    void journalPerduRecreeLesFichiers()
    {
        test::Environnement env;
        Carnet::instance();
        enregistrer("F1ABC", "JN23AB");
        // With the log gone, choosing the registered station again rebuilds the whole set. The
        // leftover department file is replaced by the template, and NB_Activite goes back to the
        // default 5.
        QFile::remove(env.chemin("F1ABC.log"));
        test::ecrireOctets(env.chemin("F1ABC_Departement.txt"), "reste\r\n");
        plateforme::SaveSetting(Application, Section_Station("F1ABC"), NB_Activite, "7");

        saisir(QString(), QString(), 0);
        QCOMPARE(test::controle<QLineEdit>("Station", "New_Indicatif")->text(), QStringLiteral("F1ABC"));
        valider();
        QCOMPARE(env.textes(), QStringList());
        for (const QString& nom : fichiersStation("F1ABC"))
            QVERIFY2(QFile::exists(env.chemin(nom)), qPrintable(nom));
        QCOMPARE(test::lireOctets(env.chemin("F1ABC_Departement.txt")),
                 test::lireOctets(env.chemin("FXXXX_Departement.txt")));
        QCOMPARE(test::reglageStation("F1ABC", NB_Activite), QStringLiteral("5"));
        // The recreation does not register the station a second time.
        QCOMPARE(test::reglageSetup(Nombre_Indicatif), QStringLiteral("1"));
    }

    void enregistrerDeuxFois()
    {
        test::Environnement env;
        Carnet::instance();
        enregistrer("F1ABC", "JN23AB");
        // The same station typed in lowercase is converted to the same entry and registered again.
        // The count becomes 2, and the list holds two identical entries plus "Nouvel Indicatif".
        enregistrer("f1abc", "jn23ab");
        QCOMPARE(test::reglageSetup(Nombre_Indicatif), QStringLiteral("2"));
        QCOMPARE(test::reglageSetup(Indicatif(1)), QStringLiteral("F1ABC        JN23AB"));
        QCOMPARE(test::reglageSetup(Indicatif(2)), test::reglageSetup(Indicatif(1)));
        Station::Afficher(false);
        QCOMPARE(test::controle<QComboBox>("Station", "Liste_Indicatifs")->count(), 3);
    }

    void creationToutOuRien()
    {
        // A template that cannot be read: no file of the station is made, nothing of it is
        // registered, the operator is told and the window stays for another try.
        test::Environnement env;
        Carnet& c = Carnet::instance();
        enregistrer("F1AAA", "JN23AB");
        // F1AAA is first switched back to with one QSO in its log. The later failed creation can
        // then be shown to leave the loaded station and its list untouched.
        test::ecrireOctets(env.chemin("F1AAA.log"), test::enAnsi({test::ligneQSO("01/02/24", "DL1XX", "10:00")}));
        saisir(QString(), QString(), 0);
        valider();
        QCOMPARE(c.Liste_QSO->count(), 1);
        // Hidden files are included, so any temporary copy left by the failed creation would show
        // in the comparison.
        const QStringList avant = QDir(env.dossier()).entryList(QDir::Files | QDir::Hidden);

        QFile::remove(env.chemin("FXXXX_Prefixe.txt"));
        env.oublierMessages();
        enregistrer("F2BBB", "JN18EU");
        // Exactly one message, naming the station, the missing template and the reason.
        QCOMPARE(env.messages.size(), size_t(1));
        const QString texte = env.textes().at(0);
        QVERIFY2(texte.startsWith(QStringLiteral("La station F2BBB n'a pas été créée.")) &&
                     texte.contains(QStringLiteral("FXXXX_Prefixe.txt")) &&
                     texte.contains(QStringLiteral("fichier introuvable")),
                 qPrintable(texte));
        // The only difference allowed afterwards is the template the test itself removed.
        QStringList apres = avant;
        apres.removeOne(QStringLiteral("FXXXX_Prefixe.txt"));
        QCOMPARE(QDir(env.dossier()).entryList(QDir::Files | QDir::Hidden), apres);
        QCOMPARE(test::reglageSetup(Indicatif_Station), QStringLiteral("F1AAA"));
        QCOMPARE(test::reglageSetup(Nombre_Indicatif), QStringLiteral("1"));
        QCOMPARE(Prog().Indicatif_Station, QStringLiteral("F1AAA"));
        QCOMPARE(c.Liste_QSO->count(), 1);
        QVERIFY(test::fenetre("Station")->isVisible());
    }

    void fermerSansValiderEnModal()
    {
        test::Environnement env;
        Carnet::instance();
        const QStringList avant = QDir(env.dossier()).entryList(QDir::Files);
        bool vue = false;
        QTimer minuterie;
        // The timer polls every 10 ms from inside the modal loop. It acts only once the active
        // modal widget is the station window, then closes it with Quitter.
        QObject::connect(&minuterie, &QTimer::timeout, [&] {
            QWidget* m = QApplication::activeModalWidget();
            if (!m || m->objectName() != QStringLiteral("Station"))
                return;
            vue = true;
            m->findChild<QPushButton*>("Quitter")->click();
        });
        minuterie.start(10);
        Station::Afficher(true);
        minuterie.stop();
        // Vue proves the window was actually shown before the checks that nothing was registered
        // or written.
        QVERIFY(vue);
        QCOMPARE(test::reglageSetup(Indicatif_Station), test::Absent);
        QCOMPARE(test::reglageSetup(Nombre_Indicatif), test::Absent);
        QCOMPARE(QDir(env.dossier()).entryList(QDir::Files), avant);
        QVERIFY(!test::fenetre("Station")->isVisible());
    }

    void fenetreErreurPourLocatorManquant()
    {
        test::Environnement env;
        Carnet::instance();
        plateforme::SaveSetting(Application, Section_Setup, Indicatif_Station, "F1ABC");
        plateforme::SaveSetting(Application, Section_Setup, Locator_Station, "JN23AB");
        // Prog() is set directly because no program start has loaded the station. Its file set
        // does not exist, so F1ABC_Locator.txt is missing.
        Prog().Indicatif_Station = QStringLiteral("F1ABC");
        QString nomStation, fichier, titre;
        QTimer minuterie;
        QObject::connect(&minuterie, &QTimer::timeout, [&] {
            QWidget* f = test::fenetre("Gestion_Erreur");
            if (!f || !f->isVisible())
                return;
            // The timer is stopped before clicking, so the error window is read and answered once.
            minuterie.stop();
            titre = f->windowTitle();
            nomStation = f->findChild<QLabel*>("Ind_Station")->text();
            fichier = f->findChild<QLabel*>("Ind_Station1")->text() + f->findChild<QLabel*>("Err_Departement")->text();
            f->findChild<QPushButton*>("Initialisation")->click();
        });
        minuterie.start(10);
        QString etat, ligne;
        // The lookup fails on the missing locator file and shows the error window.
        // Lit_Etat_Locator then returns false after Initialisation is clicked.
        const bool lu = Lit_Etat_Locator(QStringLiteral("JN23AB"), etat, QStringLiteral("144 Mhz"), ligne);
        QVERIFY(!lu);
        QCOMPARE(titre, QStringLiteral("Erreur"));
        QCOMPARE(nomStation, QStringLiteral("F1ABC"));
        QCOMPARE(fichier, QStringLiteral("F1ABC_Locator.txt"));
        QVERIFY(env.finDemandee());
        // Initialisation asks the program to end and resets the current station to the FXXXX
        // template with locator "------".
        QCOMPARE(test::reglageSetup(Indicatif_Station), QStringLiteral("FXXXX"));
        QCOMPARE(test::reglageSetup(Locator_Station), QStringLiteral("------"));
    }

    void fenetreErreurAuDessusDeLaFenetreModale()
    {
        // First installation, modal station window, a station whose log is there but not its
        // department file: the error
        // window raised by the grid painting must be the one that takes the clicks.
        test::Environnement env;
        Carnet::instance();
        // An empty log is enough for the station to count as existing. Its department file is
        // absent, so painting the grid raises the error window.
        test::ecrireOctets(env.chemin("F1ABC.log"), QByteArray());
        QTimer saisie, erreur;
        // Single-shot with a zero delay, it runs once the modal station window's loop has started
        // and registers F1ABC from inside it.
        saisie.setSingleShot(true);
        QObject::connect(&saisie, &QTimer::timeout, [&] {
            QWidget* m = QApplication::activeModalWidget();
            QVERIFY(m && m->objectName() == QStringLiteral("Station"));
            enregistrer("F1ABC", "JN23AB");
        });
        QString modale;
        QObject::connect(&erreur, &QTimer::timeout, [&] {
            QWidget* f = test::fenetre("Gestion_Erreur");
            if (!f || !f->isVisible())
                return;
            erreur.stop();
            // Records which window is modal while the error window is visible. The test requires
            // it to be the error window, not the station window beneath it.
            modale = QApplication::activeModalWidget() ? QApplication::activeModalWidget()->objectName() : QString();
            f->findChild<QPushButton*>("Initialisation")->click();
        });
        saisie.start(0);
        erreur.start(10);
        Station::Afficher(true);
        QCOMPARE(modale, QStringLiteral("Gestion_Erreur"));
        QVERIFY(env.finDemandee());
        QCOMPARE(test::reglageSetup(Indicatif_Station), QStringLiteral("FXXXX"));
    }

    void fenetreErreurQuitter()
    {
        test::Environnement env;
        plateforme::SaveSetting(Application, Section_Setup, Indicatif_Station, "F1ABC");
        Prog().Indicatif_Station = QStringLiteral("F1ABC");
        // Called without a logbook instance; the window builds its sentence from the current
        // station and the suffix given.
        Gestion_Erreur::Afficher("_Prefixe.txt");
        QWidget* f = test::fenetre("Gestion_Erreur");
        QVERIFY(f && f->isVisible());
        QCOMPARE(f->findChild<QLabel*>("Label6")->text() + f->findChild<QLabel*>("Ind_Station1")->text() +
                     f->findChild<QLabel*>("Err_Departement")->text(),
                 QStringLiteral("Il n'a par contre pas trouvé dans son repertoire le fichier F1ABC_Prefixe.txt"));
        // Unlike Initialisation, Quitter asks the program to end and leaves the current station
        // setting as it was.
        f->findChild<QPushButton*>("Quitter")->click();
        QVERIFY(env.finDemandee());
        QCOMPARE(test::reglageSetup(Indicatif_Station), QStringLiteral("F1ABC"));
    }
};

// QTEST_MAIN creates the application and runs each private slot in turn. Each _data slot supplies
// the rows for the slot of the same name.
QTEST_MAIN(TestFenetreStation)
#include "tst_fenetre_station.moc"
