// The callsign directory editor through its controls: the record layout it writes, its checks,
// and the file left alone or rewritten when it closes.
#include "commun/Outils_Test.h"
#include "logbook/Carnet.h"
#include "station/Fenetres_Station.h"
#include "station/Nomenclature.h"
#include "station/Variables_Programme.h"

#include <QFile>
#include <QFontInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

// Three records as a file may hold them, read back as they are: each callsign starts a line and
// ends before column 11, and the department starts at column 11 when present. The first and third
// place the locator from column 14, left-aligned, the second has no department, and the third is
// only 18 characters long.
const QStringList Enregistrements = {
    "F6ABC      75 JN18EU",
    "DL1XYZ        JO31AA",
    "F5ZZZ      2  JN03",
};

// Object name of the editor's top-level window, used to find it and every control inside it.
const QString Fenetre = QStringLiteral("Fichier_Nomenclature");

QWidget* fenetre()
{
    // Can be null when no window has that name, which the missing-file test checks.
    return test::fenetre(Fenetre);
}

template <class T>
T* controle(const QString& nom)
{
    // Looks the control up by its object name inside the editor window.
    return test::controle<T>(Fenetre, nom);
}

QListWidget* liste() { return controle<QListWidget>("Liste_Nomenclature"); }
QLineEdit* ind() { return controle<QLineEdit>("Ind_Edit"); }
QLineEdit* dep() { return controle<QLineEdit>("Dep_Edit"); }
QLineEdit* loc() { return controle<QLineEdit>("Loc_Edit"); }
// The click is emitted at once, so the button's handler has run by the time this returns.
void cliquer(const char* nom) { controle<QPushButton>(nom)->click(); }

QStringList elements()
{
    return test::elements(liste());
}

// Fills the three boxes through typed keys, so the boxes' own input handling applies (lowercase
// comes out uppercase).
void saisir(const QString& i, const QString& d, const QString& l)
{
    // Cleared first, because typed text would otherwise join what a row selection or an earlier
    // entry left in the box.
    ind()->clear();
    dep()->clear();
    loc()->clear();
    test::taper(ind(), i);
    test::taper(dep(), d);
    test::taper(loc(), l);
}

} // namespace

// QtTest runs init before each private slot and cleanup after it, so every test starts with a
// freshly seeded file and an open editor.
class TestFichierNomenclature : public QObject {
    Q_OBJECT

    std::unique_ptr<test::Environnement> env;
    // Bytes seeded into Nomenclature.txt, kept to prove a close without saving leaves the file
    // untouched.
    QByteArray original;

    QByteArray fichier() const { return test::lireOctets(env->chemin("Nomenclature.txt")); }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<test::Environnement>();
        original = test::enAnsi(Enregistrements);
        // The records are encoded by test::enAnsi before being written, and the editor loads this
        // file on opening.
        test::ecrireOctets(env->chemin("Nomenclature.txt"), original);
        Fichier_Nomenclature::Afficher(false);
        // A test that found no visible editor would only fail on null controls later, so this
        // stops it here.
        QVERIFY(fenetre() && fenetre()->isVisible());
    }
    void cleanup()
    {
        // The windows are destroyed before the environment goes, so the next init starts with none
        // of them.
        Detruire_Fenetres_Station();
        env.reset();
    }

    void ouverture()
    {
        QCOMPARE(fenetre()->windowTitle(), QStringLiteral("Edition du fichier Nomenclature.txt"));
        QCOMPARE(elements(), Enregistrements);
        // A fixed-pitch font keeps the columns of the record layout lined up in the list.
        QVERIFY(QFontInfo(liste()->font()).fixedPitch());
        // A click on a line fills the three boxes, each trimmed.
        liste()->setCurrentRow(0);
        QCOMPARE(ind()->text(), QStringLiteral("F6ABC"));
        QCOMPARE(dep()->text(), QStringLiteral("75"));
        QCOMPARE(loc()->text(), QStringLiteral("JN18EU"));
        liste()->setCurrentRow(1);
        QCOMPARE(ind()->text(), QStringLiteral("DL1XYZ"));
        // DL1XYZ has no department, so its box stays empty.
        QCOMPARE(dep()->text(), QString());
    }

    // Add writes a 20-character record: the callsign padded to 11 columns, the department to 2,
    // one blank, then the locator right-aligned in 6. F1XYZ gives 5+6 characters, then "21" takes
    // columns 11-12, a blank column 13, and "  JN23" columns 14-19.
    void ajoutLocatorAligneADroite()
    {
        saisir("f1xyz", "21", "jn23");
        QCOMPARE(ind()->text(), QStringLiteral("F1XYZ"));
        QCOMPARE(loc()->text(), QStringLiteral("JN23"));
        cliquer("Ajouter");
        // A successful add shows no message box.
        QCOMPARE(env->textes(), QStringList());
        const QString item = elements().last();
        QCOMPARE(item, QStringLiteral("F1XYZ      21   JN23"));
        QCOMPARE(item.mid(14, 6), QStringLiteral("  JN23"));
        QCOMPARE(item.mid(16, 4), QStringLiteral("JN23"));
        QVERIFY(ind()->text().isEmpty() && dep()->text().isEmpty() && loc()->text().isEmpty());
        // Saved at closing, the directory lookup reads it back.
        fenetre()->close();
        QString d, l;
        // The department and locator come back through the two reference arguments.
        Cherche_Nomenclature(QStringLiteral("F1XYZ"), d, l);
        QCOMPARE(d, QStringLiteral("21"));
        QCOMPARE(l, QStringLiteral("JN23"));
    }

    // Each row is one entry that Add must refuse, together with the exact message it must show.
    // The limits are 10 characters for the callsign, 6 for the locator and 2 for the department.
    void refusAjout_data()
    {
        QTest::addColumn<QString>("indicatif");
        QTest::addColumn<QString>("departement");
        QTest::addColumn<QString>("locator");
        QTest::addColumn<QString>("message");
        QTest::newRow("doublon") << "F6ABC" << "78" << "JN18" << "Attention l'indicatif F6ABC est deja present dans le fichier";
        QTest::newRow("sans indicatif") << "" << "75" << "JN18EU" << "Attention pas d'indicatif ou indicatif superieur a 10 caracteres";
        QTest::newRow("11 caracteres") << "F1ABCDEFGHI" << "75" << "JN18EU" << "Attention pas d'indicatif ou indicatif superieur a 10 caracteres";
        QTest::newRow("sans locator") << "F1AAA" << "75" << "" << "Attention pas de locator ou locator superieur a 6 caracteres";
        QTest::newRow("locator de 7") << "F1AAA" << "75" << "JN18EUX" << "Attention pas de locator ou locator superieur a 6 caracteres";
        QTest::newRow("departement de 3") << "F1AAA" << "975" << "JN18EU" << "Attention departement superieur a 2 caracteres";
        QTest::newRow("blanc dans l'indicatif") << "F1 AAA" << "75" << "JN18EU" << "Attention pas d'espace dans l'indicatif";
        // The callsign is trimmed before the duplicate check, so blanks around it do not hide the
        // duplicate.
        QTest::newRow("doublon entre blancs") << " F6ABC " << "78" << "JN18" << "Attention l'indicatif F6ABC est deja present dans le fichier";
    }

    void refusAjout()
    {
        QFETCH(QString, indicatif);
        QFETCH(QString, departement);
        QFETCH(QString, locator);
        QFETCH(QString, message);
        saisir(indicatif, departement, locator);
        cliquer("Ajouter");
        QCOMPARE(env->textes(), QStringList({message}));
        QCOMPARE(elements(), Enregistrements);
        // A refused entry leaves the callsign box as typed, blanks included.
        QCOMPARE(ind()->text(), indicatif);
    }

    void dixCaracteresAcceptes()
    {
        // Ten characters is the longest callsign accepted. It fills the callsign field but one
        // column, and an empty department becomes two blanks.
        saisir("F1ABCDEFGH", "", "IN88");
        cliquer("Ajouter");
        QCOMPARE(elements().last(), QStringLiteral("F1ABCDEFGH      IN88"));
        // Ten characters between blanks: the blanks are not part of the callsign.
        saisir(" F2ABCDEFGH ", "", "IN88");
        cliquer("Ajouter");
        QCOMPARE(env->textes(), QStringList());
        QCOMPARE(elements().last(), QStringLiteral("F2ABCDEFGH      IN88"));
    }

    void edition()
    {
        liste()->setCurrentRow(1);
        loc()->clear();
        test::taper(loc(), "jo31");
        // No clear is needed here, since row 1 loads an empty department.
        test::taper(dep(), "67");
        cliquer("Editer");
        QCOMPARE(env->textes(), QStringList());
        // Same place, rebuilt as the add button builds it.
        QCOMPARE(elements().at(1), QStringLiteral("DL1XYZ     67   JO31"));
        QCOMPARE(liste()->count(), 3);
        QVERIFY(ind()->text().isEmpty());

        // An empty locator gives six blanks; no duplicate check here.
        liste()->setCurrentRow(2);
        ind()->clear();
        test::taper(ind(), "F6ABC");
        loc()->clear();
        cliquer("Editer");
        QCOMPARE(elements().at(2), QStringLiteral("F6ABC      2        "));
        QCOMPARE(elements().at(2).size(), 20);
    }

    // Edit has its own messages. An empty callsign reads as no selected line, and there is no
    // empty-locator case because Edit accepts one.
    void refusEdition_data()
    {
        QTest::addColumn<QString>("indicatif");
        QTest::addColumn<QString>("departement");
        QTest::addColumn<QString>("locator");
        QTest::addColumn<QString>("message");
        QTest::newRow("sans indicatif") << "" << "75" << "JN18EU" << "Selectionnez une ligne d'abord";
        QTest::newRow("11 caracteres") << "F1ABCDEFGHI" << "75" << "JN18EU" << "Attention Indicatif superieur a 10 caracteres";
        QTest::newRow("locator de 7") << "F1AAA" << "75" << "JN18EUX" << "Attention locator superieur a 6 caracteres";
        QTest::newRow("departement de 3") << "F1AAA" << "975" << "JN18EU" << "Attention departement superieur a 2 caracteres";
        QTest::newRow("blanc dans l'indicatif") << "F1 AAA" << "75" << "JN18EU" << "Attention pas d'espace dans l'indicatif";
    }

    void refusEdition()
    {
        QFETCH(QString, indicatif);
        QFETCH(QString, departement);
        QFETCH(QString, locator);
        QFETCH(QString, message);
        // A row is chosen first, so that only the checks on the typed values can refuse the edit.
        liste()->setCurrentRow(0);
        saisir(indicatif, departement, locator);
        cliquer("Editer");
        QCOMPARE(env->textes(), QStringList({message}));
        QCOMPARE(elements(), Enregistrements);
    }

    void editionSansLigneChoisie()
    {
        // Valid values alone are not enough, because Edit needs a chosen row.
        saisir("F1AAA", "75", "JN18EU");
        cliquer("Editer");
        QCOMPARE(env->textes(), QStringList({"Selectionnez une ligne d'abord"}));
        QCOMPARE(elements(), Enregistrements);
    }

    void suppression()
    {
        liste()->setCurrentRow(0);
        cliquer("Supprimer");
        QCOMPARE(env->textes(), QStringList());
        QCOMPARE(elements(), Enregistrements.mid(1));
        // The department box keeps its text; no other line gets chosen.
        QVERIFY(ind()->text().isEmpty() && loc()->text().isEmpty());
        QCOMPARE(dep()->text(), QStringLiteral("75"));
        // No row is current after the delete, so a second press is refused and the count stays at
        // 2.
        cliquer("Supprimer");
        QCOMPARE(env->textes(), QStringList({"Selectionnez une ligne d'abord"}));
        QCOMPARE(liste()->count(), 2);
    }

    void fermerSansSauvegarder()
    {
        saisir("F1XYZ", "21", "JN23");
        cliquer("Ajouter");
        liste()->setCurrentRow(0);
        cliquer("Supprimer");
        // The queued answer is used by the save question that the close raises.
        env->reponses.push_back(plateforme::Reponse::Non);
        fenetre()->close();
        QCOMPARE(env->textes(), QStringList({"Sauvegarder fichier Nomenclature.txt avant de quitter?"}));
        QVERIFY(env->messages.front().boutons == plateforme::Boutons::OuiNon);
        QVERIFY(!fenetre()->isVisible());
        QCOMPARE(fichier(), original);
        // Opened again, the list comes from the file.
        Fichier_Nomenclature::Afficher(false);
        QCOMPARE(elements(), Enregistrements);
    }

    void fermerEnSauvegardant()
    {
        saisir("F1XYZ", "21", "JN23");
        cliquer("Ajouter");
        liste()->setCurrentRow(0);
        cliquer("Supprimer");
        // The expected file is the list in its displayed order, and the added record comes last.
        const QStringList attendu = elements();
        env->reponses.push_back(plateforme::Reponse::Oui);
        fenetre()->close();
        QVERIFY(!fenetre()->isVisible());
        QCOMPARE(fichier(), test::enAnsi(attendu));
        QCOMPARE(attendu, QStringList({"DL1XYZ        JO31AA", "F5ZZZ      2  JN03", "F1XYZ      21   JN23"}));
        // After a save, no file named Temporaire5.txt is left in the directory.
        QVERIFY(!QFile::exists(env->chemin("Temporaire5.txt")));
    }

    void fichierManquant()
    {
        // init already opened the editor on a seeded file, so it is torn down and a fresh
        // environment is built without Nomenclature.txt.
        cleanup();
        env = std::make_unique<test::Environnement>();
        QFile::remove(env->chemin("Nomenclature.txt"));
        Fichier_Nomenclature::Afficher(false);
        QCOMPARE(env->messages.size(), size_t(1));
        QVERIFY(!fenetre() || !fenetre()->isVisible());
        QVERIFY(!QFile::exists(env->chemin("Nomenclature.txt")));
    }

    void virguleEtGuillemetRefuses()
    {
        // The reader would cut the record at either: its department and locator would be lost.
        const QStringList avant = elements();
        for (const char* indicatif : {"F1,AB", "F1\"AB"}) {
            saisir(QString::fromLatin1(indicatif), "31", "JN03RA");
            // Messages recorded earlier are dropped, so the count below covers this attempt alone.
            env->oublierMessages();
            cliquer("Ajouter");
            QCOMPARE(env->messages.size(), size_t(1));
            QVERIFY(env->textes().at(0).contains(QStringLiteral("virgule")));
            QCOMPARE(elements(), avant);
        }
        liste()->setCurrentRow(0);
        // A comma in the department is refused on Edit as well.
        saisir("F6ABC", "7,", "JN18EU");
        env->oublierMessages();
        cliquer("Editer");
        QCOMPARE(env->messages.size(), size_t(1));
        QCOMPARE(elements(), avant);
        // Corrected, the same record goes in.
        saisir("F1AB", "31", "JN03RA");
        cliquer("Ajouter");
        QCOMPARE(elements().size(), avant.size() + 1);
    }
};

// Creates the application object and runs every private slot, each wrapped by init and cleanup.
QTEST_MAIN(TestFichierNomenclature)
#include "tst_fichier_nomenclature.moc"
