// The imports, the backup and the restore from the main window's menus.
#include "commun/Outils_Test.h"
#include "exchange/Fenetres_Sauvegarde.h"
#include "exchange/Import.h"
#include "exchange/Sauvegarde.h"
#include "logbook/Carnet.h"
#include "platform/Dialogues.h"
#include "platform/Fichiers.h"
#include "station/Couleurs_Etat.h"
#include "station/Variables_Programme.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using plateforme::Reponse;

// Each slot builds its own test::Environnement and station, drives a menu action of the Carnet or
// a window of Fenetres_Sauvegarde, then compares the files on disk, the list and Prog() with what
// is expected, and reads the message boxes from env.messages and env.textes().
class TestImportCarnet : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QtTest runs this after every test function, so no slot inherits a file answer or a backup
    // window from the one before.
    void cleanup();
    void importFormatPropre();
    void annulationsEtRefus();
    void importAdifAvecResume();
    void importEdi();
    void sauvegardeEnEchec();
    void restauration();
    void restaurationRepeintLaGrille();
    void sauvegardesParStation();
    void restaurationDesActivites();
    void parametresDeSauvegarde();
};

namespace {

// Callsign the log and award file names are built from in the tests that start a station without
// choosing its callsign.
const QString Station = QStringLiteral("F5XYZ");

// Every file dialog then returns `chemin`, whatever it asks; an empty path plays a cancelled
// dialog, which the program answers with "selectionnez un fichier ou quitter". The answer stays
// installed until cleanup removes it.
void repondreFichier(const QString& chemin)
{
    plateforme::installerRepondeurFichier([chemin](bool, const QString&, const QString&) { return chemin; });
}

// Two QSOs, on 01/01/24 and 10/01/24, so an import dated in between has a place in the middle of
// the log.
QStringList logInitial()
{
    return {test::ligneQSO(QStringLiteral("01/01/24"), QStringLiteral("G0AAA"), QStringLiteral("10:00")),
            test::ligneQSO(QStringLiteral("10/01/24"), QStringLiteral("G0BBB"), QStringLiteral("10:00"))};
}

// First line of the station's department file that starts with `cle`, or an empty string when none
// does; callers read a band's flag from a fixed column of it.
QString ligneDepartement(const test::Environnement& env, const QString& cle)
{
    for (const QString& l : plateforme::lireLignes(env.chemin(Station + QStringLiteral("_Departement.txt"))))
        if (l.startsWith(cle)) return l;
    return QString();
}

} // namespace

void TestImportCarnet::cleanup()
{
    // Without this, a later test's dialog would still get the last path given here.
    plateforme::retirerRepondeurFichier();
    // Destroys the backup windows so a later test finds them new, with their fields read again
    // from the settings.
    Fenetres_Sauvegarde::Detruire();
}

void TestImportCarnet::importFormatPropre()
{
    test::Environnement env;
    test::StationTest s;
    s.journal = logInitial();
    Carnet& c = test::demarrerStation(env, s);
    QString a = test::ligneQSO(QStringLiteral("05/01/24"), QStringLiteral("F6ABC"), QStringLiteral("12:00"));
    // Columns 36-37 hold the department: date in 0-7, callsign from 10, start time from 22, end
    // time from 29, department from 36, as the F1AAA line checked in the ADIF import shows.
    a.replace(36, 2, QStringLiteral("75"));
    const QString b = test::ligneQSO(QStringLiteral("02/01/24"), QStringLiteral("F6DEF"), QStringLiteral("12:00"));
    test::ecrireOctets(env.chemin(QStringLiteral("bloc.vlm")), test::enAnsi({a, b}));
    repondreFichier(env.chemin(QStringLiteral("bloc.vlm")));

    c.Mnu_Import_VLM->trigger();
    // The two imported lines sit between the 01/01/24 and the 10/01/24 QSOs, in the file's order:
    // 05/01 before 02/01.
    QCOMPARE(test::lignesJournal(env, Station), (QStringList{logInitial()[0], a, b, logInitial()[1]}));
    QCOMPARE(c.Liste_QSO->count(), 4);
    // The last row of the four is the selected one.
    QCOMPARE(c.Liste_QSO->currentRow(), 3);
    QCOMPARE(Prog().Nombre_QSO, 4);
    // The award files were rebuilt from the new log: department 75 worked on 144 Mhz.
    QCOMPARE(ligneDepartement(env, QStringLiteral("75")).mid(13, 1), QStringLiteral("1"));
    // The rebuild is announced to the operator before it is done.
    QVERIFY(env.textes().contains(QStringLiteral("Le fichier Departement va etre mis a jour a partir du fichier log")));
}

void TestImportCarnet::annulationsEtRefus()
{
    test::Environnement env;
    test::StationTest s;
    s.journal = logInitial();
    Carnet& c = test::demarrerStation(env, s);
    const QString log = env.chemin(Station + QStringLiteral(".log"));
    const QByteArray avant = test::lireOctets(log);

    // Cancelled dialog, for each import.
    repondreFichier(QString());
    for (QAction* menu : {c.Mnu_Import_VLM, c.Mnu_Import_ADIF, c.Mnu_Import_EDI}) {
        // Cleared each turn so textes() holds only this import's messages.
        env.oublierMessages();
        menu->trigger();
        // A cancelled dialog gives exactly this one message and leaves the log byte for byte as it
        // was.
        QCOMPARE(env.textes(), QStringList{QStringLiteral("selectionnez un fichier ou quitter")});
        QCOMPARE(test::lireOctets(log), avant);
    }
    // A file that is not what it claims, a missing file.
    test::ecrireOctets(env.chemin(QStringLiteral("faux.vlm")), QByteArray("ceci n'est pas un log\r\n"));
    repondreFichier(env.chemin(QStringLiteral("faux.vlm")));
    env.oublierMessages();
    c.Mnu_Import_VLM->trigger();
    // One message only, naming the first line that fails, and the import stops there.
    QCOMPARE(env.messages.size(), size_t(1));
    QVERIFY(env.textes().at(0).startsWith(QStringLiteral("La ligne 1 n'est pas un QSO Velmarin")));
    // A path to a file that does not exist: one message, the log and the list untouched.
    repondreFichier(env.chemin(QStringLiteral("absent.adi")));
    env.oublierMessages();
    c.Mnu_Import_ADIF->trigger();
    QCOMPARE(env.messages.size(), size_t(1));
    QCOMPARE(test::lireOctets(log), avant);
    QCOMPARE(c.Liste_QSO->count(), 2);
}

void TestImportCarnet::importAdifAvecResume()
{
    test::Environnement env;
    test::StationTest s;
    s.journal = logInitial();
    Carnet& c = test::demarrerStation(env, s);
    const QString log = env.chemin(Station + QStringLiteral(".log"));
    const QByteArray avant = test::lireOctets(log);
    // Six records: F1AAA on 2m with state 31, F1BBB with neither band nor frequency, F1CCC and
    // F1EEE on 60m, F1DDD on 70.200 (4m), F1FFF on 40m. Only F1AAA and F1FFF are on bands the log
    // uses, hence "2 QSO à importer", 60m counted twice, 4m and no band once each.
    test::ecrireOctets(env.chemin(QStringLiteral("qso.adi")),
                       QByteArray("<EOH>\n<CALL:5>F1AAA<QSO_DATE:8>20240103<TIME_ON:4>0900<BAND:2>2m<STATE:2>31<EOR>\n"
                                  "<CALL:5>F1BBB<QSO_DATE:8>20240103<TIME_ON:4>0910<EOR>\n"
                                  "<CALL:5>F1CCC<QSO_DATE:8>20240103<TIME_ON:4>0920<BAND:3>60m<EOR>\n"
                                  "<CALL:5>F1DDD<QSO_DATE:8>20240103<TIME_ON:4>0930<FREQ:6>70.200<EOR>\n"
                                  "<CALL:5>F1EEE<QSO_DATE:8>20240103<TIME_ON:4>0940<BAND:3>60m<EOR>\n"
                                  "<CALL:5>F1FFF<QSO_DATE:8>20240103<TIME_ON:4>0950<BAND:3>40m<EOR>\n"));
    repondreFichier(env.chemin(QStringLiteral("qso.adi")));

    // One box for the whole file, with the QSOs left out counted per band; Annuler leaves the
    // log as it was.
    env.reponses = {Reponse::Annuler};
    env.oublierMessages();
    c.Mnu_Import_ADIF->trigger();
    QCOMPARE(env.messages.size(), size_t(1));
    const QString resume = env.textes().at(0);
    QVERIFY(resume.startsWith(QStringLiteral("2 QSO à importer.")));
    QVERIFY(resume.contains(QStringLiteral("bande 60m : 2 QSO")));
    QVERIFY(resume.contains(QStringLiteral("bande 4m : 1 QSO")));
    QVERIFY(resume.contains(QStringLiteral("sans bande ni fréquence : 1 QSO")));
    QCOMPARE(env.messages.at(0).boutons, plateforme::Boutons::OkAnnuler);
    QCOMPARE(test::lireOctets(log), avant);

    // OK: only the QSOs on the log's bands, and no award marked on a band never worked.
    env.oublierMessages();
    // Second import of the same file, the summary answered OK.
    c.Mnu_Import_ADIF->trigger();
    const QStringList lignes = test::lignesJournal(env, Station);
    // Two QSOs before plus the two kept: F1AAA and F1FFF.
    QCOMPARE(lignes.size(), 4);
    // The time on serves as start and end, and STATE 31 lands in the department columns.
    QVERIFY(lignes[1].startsWith(QStringLiteral("03/01/24  F1AAA       09:00  09:00  31   ")));
    QVERIFY(lignes[2].startsWith(QStringLiteral("03/01/24  F1FFF       09:50  09:50")));
    // None of the lines written is on 1.8 Mhz.
    for (const QString& l : lignes) QVERIFY(!l.contains(QStringLiteral("1.8 Mhz")));
    // Department 31, taken from STATE, is flagged in the same column 13 the clean-format import
    // reads for 144 Mhz.
    QCOMPARE(ligneDepartement(env, QStringLiteral("31")).mid(13, 1), QStringLiteral("1"));
    QCOMPARE(c.Liste_QSO->count(), 4);

    // A file with a header and no QSO: nothing written, and said.
    test::ecrireOctets(env.chemin(QStringLiteral("qso.adi")),
                       QByteArray("<ADIF_VER:5>3.1.4 <PROGRAMID:6>WSJT-X <EOH>\n"));
    const QByteArray apres = test::lireOctets(log);
    env.oublierMessages();
    c.Mnu_Import_ADIF->trigger();
    QCOMPARE(env.messages.size(), size_t(1));
    QVERIFY(env.textes().at(0).contains(QStringLiteral("aucun QSO")));
    QCOMPARE(test::lireOctets(log), apres);
}

void TestImportCarnet::importEdi()
{
    test::Environnement env;
    test::StationTest s;
    s.journal = logInitial();
    Carnet& c = test::demarrerStation(env, s);
    const QByteArray departements = test::lireOctets(env.chemin(Station + QStringLiteral("_Departement.txt")));
    // PBand names the band for the whole file; the record gives date, time, callsign, reports,
    // serials and locator in its semicolon fields.
    test::ecrireOctets(env.chemin(QStringLiteral("concours.edi")),
                       test::enAnsi({QStringLiteral("[REG1TEST;1]"), QStringLiteral("PBand=1,3 GHz"),
                                     QStringLiteral("[QSORecords;1]"),
                                     QStringLiteral("240105;0830;F6ABC;1;59;001;59;002;;jn18eu;;;;;")}));
    repondreFichier(env.chemin(QStringLiteral("concours.edi")));
    env.oublierMessages();
    c.Mnu_Import_EDI->trigger();
    // On failure the joined messages show what the import complained about.
    QVERIFY2(env.messages.empty(), qPrintable(env.textes().join(QLatin1Char('|'))));
    const QStringList lignes = test::lignesJournal(env, Station);
    QCOMPARE(lignes.size(), 3);
    // Date 240105 becomes 05/01/24, 0830 both times, the lower-case locator is written upper case,
    // the band comes from PBand and the mode is SSB.
    QVERIFY(lignes[1].startsWith(QStringLiteral("05/01/24  F6ABC       08:30  08:30       JN18EU  1.3 Ghz   SSB")));
    // No rebuild after an EDI import.
    QCOMPARE(test::lireOctets(env.chemin(Station + QStringLiteral("_Departement.txt"))), departements);
    // Row 2 is the last of the three rows, not the imported one.
    QCOMPARE(c.Liste_QSO->currentRow(), 2);
}

void TestImportCarnet::sauvegardeEnEchec()
{
    test::Environnement env;
    // The prefix points into a folder the test never creates, so no backup file can be written.
    test::ecrireReglageStation(Station, QStringLiteral("Chemin Sauvegarde"),
                               env.chemin(QStringLiteral("disque_retire/")) + Station);
    Carnet& c = test::demarrerStation(env);
    env.oublierMessages();
    // A failed backup returns false and says so in one message.
    QVERIFY(!c.Sauvegarde_Auto());
    QCOMPARE(env.messages.size(), size_t(1));
    QVERIFY(env.textes().at(0).startsWith(QStringLiteral("La sauvegarde automatique a échoué")));

    // A good prefix: the five files are there, each a copy of its source.
    test::ecrireReglageStation(Station, QStringLiteral("Chemin Sauvegarde"), env.chemin(QStringLiteral("copie")));
    env.oublierMessages();
    QVERIFY(c.Sauvegarde_Auto());
    QCOMPARE(env.textes(), QStringList{QStringLiteral("Sauvegarde automatique effectuée")});
    // Five files, the activity list included.
    for (const char* suffixe : {".bak", "_Departement.bak", "_Locator.bak", "_Prefixe.bak", "_Activite.bak"})
        QVERIFY2(QFileInfo::exists(env.chemin(QStringLiteral("copie") + QLatin1String(suffixe))), suffixe);
    QCOMPARE(test::lireOctets(env.chemin(QStringLiteral("copie_Prefixe.bak"))),
             test::lireOctets(env.chemin(Station + QStringLiteral("_Prefixe.txt"))));
}

void TestImportCarnet::restauration()
{
    test::Environnement env;
    test::StationTest s;
    s.journal = logInitial();
    // The backup set is read from sauve.bak, sauve_Departement.bak and the other suffixes.
    const QString prefixe = env.chemin(QStringLiteral("sauve"));
    test::ecrireReglageStation(Station, QStringLiteral("Chemin Sauvegarde"), prefixe);
    Carnet& c = test::demarrerStation(env, s);
    const QString log = env.chemin(Station + QStringLiteral(".log"));
    const QByteArray avant = test::lireOctets(log);
    const QByteArray activites = test::lireOctets(env.chemin(Station + QStringLiteral("_Activite.txt")));
    const QByteArray ancienLog = test::enAnsi({logInitial()[0]});
    // Four of the set are written here; sauve_Prefixe.bak is left out on purpose for the check
    // below.
    test::ecrireOctets(prefixe + QStringLiteral(".bak"), ancienLog);
    test::ecrireOctets(prefixe + QStringLiteral("_Departement.bak"), "D\r\n");
    test::ecrireOctets(prefixe + QStringLiteral("_Locator.bak"), "L\r\n");
    test::ecrireOctets(prefixe + QStringLiteral("_Activite.bak"), "A\r\n");

    // Cancel, then a set with a missing file: nothing is touched.
    env.reponses = {Reponse::Annuler};
    c.Mnu_Restauration->trigger();
    QCOMPARE(test::lireOctets(log), avant);
    env.oublierMessages();
    c.Mnu_Restauration->trigger();
    // Two messages: a critical one first, then one naming the missing sauve_Prefixe.bak; no file
    // of the set is copied, not even those present.
    QCOMPARE(env.messages.size(), size_t(2));
    QCOMPARE(env.messages.at(0).icone, plateforme::Icone::Critique);
    QVERIFY(env.textes().at(1).contains(QStringLiteral("sauve_Prefixe.bak")));
    QCOMPARE(test::lireOctets(log), avant);
    QVERIFY(test::lireOctets(env.chemin(Station + QStringLiteral("_Departement.txt"))) != "D\r\n");

    // With the set complete the restore goes through.
    test::ecrireOctets(prefixe + QStringLiteral("_Prefixe.bak"), "P\r\n");
    env.oublierMessages();
    c.Mnu_Restauration->trigger();
    // The final message lists the four files restored.
    QCOMPARE(env.textes().last(), QStringLiteral("Les fichiers :\r\n\r\nIndicatif.log\r\nDepartement.txt\r\n"
                                                 "Locator.txt\r\nPrefixe.txt\r\nSont restaurés"));
    QCOMPARE(test::lireOctets(log), ancienLog);
    QCOMPARE(test::lireOctets(env.chemin(Station + QStringLiteral("_Departement.txt"))), QByteArray("D\r\n"));
    QCOMPARE(test::lireOctets(env.chemin(Station + QStringLiteral("_Prefixe.txt"))), QByteArray("P\r\n"));
    // The activity list is not part of this restore, though sauve_Activite.bak exists.
    QCOMPARE(test::lireOctets(env.chemin(Station + QStringLiteral("_Activite.txt"))), activites);
    // The list is reloaded from the restored log, which holds one QSO.
    QCOMPARE(c.Liste_QSO->count(), 1);
}

// After a restore the department grid and its caption show the restored file, not the one
// it replaced.
void TestImportCarnet::restaurationRepeintLaGrille()
{
    // The restore must repaint, so the backup is taken first, with no department worked.
    test::Environnement env;
    test::StationTest s;
    s.journal = logInitial();
    test::ecrireReglageStation(Station, QStringLiteral("Chemin Sauvegarde"), env.chemin(QStringLiteral("sauve")));
    Carnet& c = test::demarrerStation(env, s);
    QVERIFY(c.Sauvegarde_Auto());  // nothing worked yet

    // Then department 75 worked on 144 MHz, its QSL sent, shown by the grid.
    QStringList departements = plateforme::lireLignes(env.chemin(Station + QStringLiteral("_Departement.txt")));
    // Status '2' on 144 Mhz for department 75, the rest of the line from column 21 kept, which the
    // grid paints in the test::Envoyee colour.
    for (QString& l : departements)
        if (l.startsWith(QStringLiteral("75 ")))
            l = test::ligneDepartement(QStringLiteral("75"), QStringLiteral("144 Mhz"), QLatin1Char('2'), l.mid(21));
    plateforme::ecrireLignes(Station + QStringLiteral("_Departement.txt"), departements);
    // Repaints the grid from the edited file before the restore.
    c.Bande_Grille_Click();
    QCOMPARE(Couleurs_Etat::fond(c.Dpt[75]), test::Envoyee);
    QCOMPARE(c.Frame3->title(), QStringLiteral(" 1 Départements sur 144 Mhz"));

    env.oublierMessages();
    c.Mnu_Restauration->trigger();
    QCOMPARE(env.messages.size(), size_t(2));
    // Back to the window's background, and the caption and card counter back to zero.
    QCOMPARE(Couleurs_Etat::fond(c.Dpt[75]), Couleurs_Etat::fondFenetre());
    QCOMPARE(c.Frame3->title(), QStringLiteral(" 0 Départements sur 144 Mhz"));
    QCOMPARE(Prog().Compteur_Carte, 0);
}

void TestImportCarnet::sauvegardesParStation()
{
    // Two stations without a chosen backup place back up side by side in the program folder,
    // each in a folder named with its callsign, and each restore brings back its own files.
    test::Environnement env;
    test::StationTest s;
    s.indicatif = QStringLiteral("F1AAA");
    s.journal = logInitial();
    // No backup path is set, so the backup goes to a folder named after the callsign in the
    // program folder.
    Carnet& c = test::demarrerStation(env, s);
    QVERIFY(c.Sauvegarde_Auto());
    QVERIFY(QFileInfo::exists(env.chemin(QStringLiteral("F1AAA/F1AAA.bak"))));
    QVERIFY(QFileInfo::exists(env.chemin(QStringLiteral("F1AAA/F1AAA_Activite.bak"))));

    // The five working files of a callsign, in a fixed order, to show a restore of another station
    // leaves them byte for byte.
    const auto fichiers = [&env](const QString& indicatif) {
        QList<QByteArray> f;
        for (const char* suffixe : {".log", "_Departement.txt", "_Locator.txt", "_Prefixe.txt", "_Activite.txt"})
            f << test::lireOctets(env.chemin(indicatif + QLatin1String(suffixe)));
        return f;
    };
    // Stations are switched by setting the callsign in Prog() directly; the same Carnet serves all
    // of them.
    Prog().Indicatif_Station = QStringLiteral("F2BBB");
    // F2BBB's award files start as copies of the FXXXX templates.
    for (const char* suffixe : {"_Departement.txt", "_Locator.txt", "_Prefixe.txt"})
        QVERIFY(QFile::copy(env.chemin(QStringLiteral("FXXXX") + QLatin1String(suffixe)),
                            env.chemin(QStringLiteral("F2BBB") + QLatin1String(suffixe))));
    test::ecrireOctets(env.chemin(QStringLiteral("F2BBB.log")), test::enAnsi(test::journalEssai(5)));
    test::ecrireOctets(env.chemin(QStringLiteral("F2BBB_Activite.txt")), test::enAnsi({QStringLiteral("SOTA")}));
    QVERIFY(c.Sauvegarde_Auto());
    const QList<QByteArray> f2 = fichiers(QStringLiteral("F2BBB"));

    // F1AAA logs more, then restores: its own two QSOs come back, F2BBB is untouched.
    Prog().Indicatif_Station = QStringLiteral("F1AAA");
    test::ecrireOctets(env.chemin(QStringLiteral("F1AAA.log")), test::enAnsi(test::journalEssai(9)));
    env.oublierMessages();
    c.Mnu_Restauration->trigger();
    QCOMPARE(env.messages.size(), size_t(2));
    QCOMPARE(test::lignesJournal(env, QStringLiteral("F1AAA")), logInitial());
    QCOMPARE(fichiers(QStringLiteral("F2BBB")), f2);

    // Backups made before, under the names once shared by every station, are still read; the
    // operator is warned that they may be another station's, and may decline.
    Prog().Indicatif_Station = QStringLiteral("F3CCC");
    test::ecrireOctets(env.chemin(QStringLiteral("F3CCC.log")), test::enAnsi(test::journalEssai(7)));
    test::ecrireOctets(env.chemin(QStringLiteral("F3CCC_Activite.txt")), test::enAnsi({QStringLiteral("QSO")}));
    // The shared prefix is the program folder's own path, so the old files are named
    // "<folder>.bak" and so on, beside that folder.
    const QString commun = echange::prefixeSauvegardeCommun();
    QCOMPARE(commun, env.dossier());
    for (const char* suffixe : {".bak", "_Departement.bak", "_Locator.bak", "_Prefixe.bak"})
        test::ecrireOctets(commun + QLatin1String(suffixe), test::enAnsi(test::journalEssai(3)));
    env.oublierMessages();
    // OK to the first question, Annuler to the warning that the set may be another station's: the
    // seven-QSO log is kept.
    env.reponses = {Reponse::Ok, Reponse::Annuler};
    c.Mnu_Restauration->trigger();
    QCOMPARE(env.messages.size(), size_t(2));
    QVERIFY2(env.textes().at(1).contains(QStringLiteral("peut venir d'une autre station")) &&
                 env.textes().at(1).contains(commun + QStringLiteral(".bak")),
             qPrintable(env.textes().at(1)));
    QCOMPARE(test::lignesJournal(env, QStringLiteral("F3CCC")).size(), 7);
    env.oublierMessages();
    // Asked again, the shared set is restored: three QSOs.
    c.Mnu_Restauration->trigger();
    QCOMPARE(test::lignesJournal(env, QStringLiteral("F3CCC")), test::journalEssai(3));
    QCOMPARE(fichiers(QStringLiteral("F2BBB")), f2);
    // Once the station has a backup of its own, the shared one is no longer asked about.
    QVERIFY(c.Sauvegarde_Auto());
    env.oublierMessages();
    c.Mnu_Restauration->trigger();
    QCOMPARE(env.messages.size(), size_t(2));
    QVERIFY(env.textes().at(1).startsWith(QStringLiteral("Les fichiers :")));

    // The shared place that earlier versions stored as the setting when the backup settings
    // were confirmed unchanged is no choice: the station keeps a folder of its own.
    test::ecrireReglageStation(QStringLiteral("F3CCC"), QStringLiteral("Chemin Sauvegarde"), commun);
    const QByteArray partage = test::lireOctets(commun + QStringLiteral(".bak"));
    test::ecrireOctets(env.chemin(QStringLiteral("F3CCC.log")), test::enAnsi(test::journalEssai(4)));
    QVERIFY(c.Sauvegarde_Auto());
    QCOMPARE(test::lireOctets(commun + QStringLiteral(".bak")), partage);
    QCOMPARE(test::lireOctets(env.chemin(QStringLiteral("F3CCC/F3CCC.bak"))), test::lireOctets(env.chemin(QStringLiteral("F3CCC.log"))));

    // A station set up by an earlier version stored "<program folder>\<callsign>": its backups
    // now go to its own folder, and until one is made there the restore reads the set it had
    // beside its log, without asking.
    Prog().Indicatif_Station = QStringLiteral("F4DDD");
    // A stored path with a backslash before the callsign, as earlier versions wrote it.
    test::ecrireReglageStation(QStringLiteral("F4DDD"), QStringLiteral("Chemin Sauvegarde"),
                               env.dossier() + QStringLiteral("\\F4DDD"));
    for (const char* suffixe : {".bak", "_Departement.bak", "_Locator.bak", "_Prefixe.bak"})
        test::ecrireOctets(env.chemin(QStringLiteral("F4DDD") + QLatin1String(suffixe)), test::enAnsi(test::journalEssai(2)));
    test::ecrireOctets(env.chemin(QStringLiteral("F4DDD.log")), test::enAnsi(test::journalEssai(6)));
    test::ecrireOctets(env.chemin(QStringLiteral("F4DDD_Activite.txt")), test::enAnsi({QStringLiteral("IOTA")}));
    env.oublierMessages();
    // The set beside the log, F4DDD.bak and the rest, is restored without the warning: two
    // messages, two QSOs.
    c.Mnu_Restauration->trigger();
    QCOMPARE(env.messages.size(), size_t(2));
    QCOMPARE(test::lignesJournal(env, QStringLiteral("F4DDD")), test::journalEssai(2));
    test::ecrireOctets(env.chemin(QStringLiteral("F4DDD.log")), test::enAnsi(test::journalEssai(6)));
    // The new backup goes to F4DDD/F4DDD.bak, and the set beside the log stays as it was.
    QVERIFY(c.Sauvegarde_Auto());
    QCOMPARE(test::lireOctets(env.chemin(QStringLiteral("F4DDD/F4DDD.bak"))), test::lireOctets(env.chemin(QStringLiteral("F4DDD.log"))));
    QCOMPARE(test::lireOctets(env.chemin(QStringLiteral("F4DDD.bak"))), test::enAnsi(test::journalEssai(2)));

    // The activity list comes back from where the station's backups are.
    Prog().Indicatif_Station = QStringLiteral("F2BBB");
    env.oublierMessages();
    // F2BBB's activity list is read from F2BBB/F2BBB_Activite.bak, made by its backup above, which
    // held "SOTA".
    Fenetres_Sauvegarde::Afficher_Restoration_Activite(false);
    QVERIFY2(env.messages.empty(), qPrintable(env.textes().join(QLatin1Char('|'))));
    QCOMPARE(test::elements(test::controle<QListWidget>(QStringLiteral("Restoration_Activite"), QStringLiteral("Liste_Fichiers"))),
             QStringList{QStringLiteral("SOTA")});
}

void TestImportCarnet::restaurationDesActivites()
{
    test::Environnement env;
    const QString prefixe = env.chemin(QStringLiteral("sauve"));
    test::ecrireReglageStation(Station, QStringLiteral("Chemin Sauvegarde"), prefixe);
    Carnet& c = test::demarrerStation(env);

    // No backup: said, the window stays closed, the program goes on.
    env.oublierMessages();
    c.Mnu_Restau_Activite->trigger();
    // The message gives the full path of the missing activity backup.
    QCOMPARE(env.textes(), QStringList{QStringLiteral("Fichier ") + prefixe + QStringLiteral("_Activite.bak Absent")});
    // A missing backup does not ask the program to end.
    QVERIFY(!env.finDemandee());

    // Written through test::enAnsi, so the accented name must come back decoded in the list.
    test::ecrireOctets(prefixe + QStringLiteral("_Activite.bak"),
                       test::enAnsi({QStringLiteral("QSO"), QStringLiteral("Châteaux, moulins"), QStringLiteral("DMF")}));
    Fenetres_Sauvegarde::Afficher_Restoration_Activite(false);
    auto* liste = test::controle<QListWidget>(QStringLiteral("Restoration_Activite"), QStringLiteral("Liste_Fichiers"));
    QVERIFY(liste);
    QCOMPARE(test::elements(liste), (QStringList{"QSO", QString::fromUtf8("Châteaux, moulins"), "DMF"}));
    env.oublierMessages();
    // Ecriture_BDR asks first with OK/Annuler, then writes the count and each activity to the
    // station's settings.
    test::controle<QPushButton>(QStringLiteral("Restoration_Activite"), QStringLiteral("Ecriture_BDR"))->click();
    QCOMPARE(env.messages.at(0).boutons, plateforme::Boutons::OkAnnuler);
    QCOMPARE(test::reglageStation(Station, QStringLiteral("NB Activite")), QStringLiteral("3"));
    // Activity names are numbered from 0, so Activite1 is the second line of the file.
    QCOMPARE(test::reglageStation(Station, QStringLiteral("Activite1")), QString::fromUtf8("Châteaux, moulins"));
}

void TestImportCarnet::parametresDeSauvegarde()
{
    test::Environnement env;
    Carnet& c = test::demarrerStation(env);
    Fenetres_Sauvegarde::Afficher_Delta_QSO(false);
    auto* val = test::controle<QLineEdit>(QStringLiteral("Delta_QSO"), QStringLiteral("Val_Delta"));
    auto* chemin = test::controle<QLabel>(QStringLiteral("Delta_QSO"), QStringLiteral("Le_Chemin"));
    QVERIFY(val && chemin);
    // The delta shown when the station has none stored.
    QCOMPARE(val->text(), QStringLiteral("10"));
    // A cancelled folder dialog only shows its message; the label keeps its text.
    repondreFichier(QString());
    env.oublierMessages();
    test::controle<QPushButton>(QStringLiteral("Delta_QSO"), QStringLiteral("New_Rep"))->click();
    QCOMPARE(env.textes(), QStringList{QStringLiteral("selectionnez un fichier ou quitter")});
    repondreFichier(env.chemin(QStringLiteral("cle/F5XYZ")));
    test::controle<QPushButton>(QStringLiteral("Delta_QSO"), QStringLiteral("New_Rep"))->click();
    QCOMPARE(chemin->text(), env.chemin(QStringLiteral("cle/F5XYZ")));
    val->setText(QStringLiteral("25"));
    // Command1 stores both fields, updates Prog() and hides the window.
    test::controle<QPushButton>(QStringLiteral("Delta_QSO"), QStringLiteral("Command1"))->click();
    QCOMPARE(test::reglageStation(Station, QStringLiteral("Delta Sauvegarde")), QStringLiteral("25"));
    QCOMPARE(test::reglageStation(Station, QStringLiteral("Chemin Sauvegarde")), env.chemin(QStringLiteral("cle/F5XYZ")));
    QCOMPARE(Prog().Delta_Sauvegarde, QStringLiteral("25"));
    QVERIFY(!test::fenetre(QStringLiteral("Delta_QSO"))->isVisible());
    // The Carnet is only needed to have a station started; this keeps the compiler quiet about it.
    Q_UNUSED(c);
}

QTEST_MAIN(TestImportCarnet)
#include "tst_import_carnet.moc"
