// The callsign directory: lookup, replace-or-append, and the editor's record forms.
#include "commun/Outils_Test.h"
#include "platform/Fichiers.h"
#include "station/Nomenclature.h"

#include <QDir>
#include <QTest>
#include <memory>

// Each slot gets a fresh environment whose folder holds Nomenclature.txt. Lookups and updates are
// checked against that file's bytes.
class TestNomenclature : public QObject {
    Q_OBJECT

    std::unique_ptr<test::Environnement> env;

    // Lines are ANSI-encoded by test::enAnsi before being written.
    void ecrire(const QStringList& lignes) { test::ecrireOctets(env->chemin("Nomenclature.txt"), test::enAnsi(lignes)); }
    QByteArray contenu() const { return test::lireOctets(env->chemin("Nomenclature.txt")); }
    // Any file named Temp* left in the folder means a rewrite did not clean up its temporary file.
    bool temporaireRestant() const { return !QDir(env->dossier()).entryList({"Temp*"}, QDir::Files).isEmpty(); }

private Q_SLOTS:
    void init() { env = std::make_unique<test::Environnement>(); }
    void cleanup() { env.reset(); }

    void recherche_data()
    {
        QTest::addColumn<QStringList>("lignes");
        QTest::addColumn<QString>("indicatif");
        QTest::addColumn<QString>("departement");
        QTest::addColumn<QString>("locator");
        // Records hold the callsign padded to 11 columns, the department, a blank and the locator.
        // F5ABC appears twice with different data.
        const QStringList base = {"F1AAA      13 JN23AB", "F5ABC      5  JN03TJ", "F6XYZ      75   JN18", "DL1ABC        JO62QM",
                                  "F5ABC      31 JN03AA"};
        QTest::newRow("absent") << base << "F4ZZZ" << "" << "";
        QTest::newRow("ecrit par la sauvegarde") << base << "F1AAA" << "13" << "JN23AB";
        // A one-digit department "5 " comes back as "05". Only the first F5ABC record is read.
        QTest::newRow("departement sur un chiffre") << base << "F5ABC" << "05" << "JN03TJ";  // first record only
        QTest::newRow("locator aligne a droite") << base << "F6XYZ" << "75" << "JN18";
        QTest::newRow("station etrangere") << base << "DL1ABC" << "" << "JO62QM";
        // "F5AB" finds nothing: the key must be equal, not just a prefix of a callsign.
        QTest::newRow("cle exacte") << base << "F5AB" << "" << "";
        // Reading stops at the comma, so the text after it is ignored.
        QTest::newRow("arret a la virgule") << QStringList{"F1AAA      13 JN23AB,F1AAA 99"} << "F1AAA" << "13" << "JN23AB";
        // The quotes are removed, and the comma inside them stays part of the locator.
        QTest::newRow("guillemets") << QStringList{"\"F1AAA      13 JN,23\""} << "F1AAA" << "13" << "JN,23";
        QTest::newRow("fichier vide") << QStringList{} << "F1AAA" << "" << "";
        // A record that starts with a blank is read at its own columns, never one to the left.
        QTest::newRow("blanc en tete") << QStringList{" F6ABC     75 JN18EU", "F6ABC      31 JN03TJ"} << "F6ABC" << "75"
                                       << "JN18EU";
    }
    void recherche()
    {
        QFETCH(QStringList, lignes);
        QFETCH(QString, indicatif);
        QFETCH(QString, departement);
        QFETCH(QString, locator);
        ecrire(lignes);
        // Both outputs start as "avant", so a miss must clear them to empty rather than leave
        // them.
        QString d = "avant", l = "avant";
        Cherche_Nomenclature(indicatif, d, l);
        QCOMPARE(d, departement);
        QCOMPARE(l, locator);
    }

    void fichierAbsent()
    {
        plateforme::supprimer("Nomenclature.txt");
        QString d, l;
        // Both lookup and update throw ErreurFichier when the file is missing.
        QVERIFY_THROWS_EXCEPTION(plateforme::ErreurFichier, Cherche_Nomenclature("F1AAA", d, l));
        QVERIFY_THROWS_EXCEPTION(plateforme::ErreurFichier, MAJ_Nomenclature("F1AAA", "13", "JN23AB"));
        // The failed update must not create the file or leave a temporary one.
        QVERIFY(!plateforme::existe("Nomenclature.txt"));
        QVERIFY(!temporaireRestant());
    }

    void miseAJour_data()
    {
        QTest::addColumn<QString>("indicatif");
        QTest::addColumn<QString>("departement");
        QTest::addColumn<QString>("locator");
        QTest::addColumn<QStringList>("attendu");
        // F6XYZ's record is rewritten in its own place in save form. F5ABCD is a different key and
        // stays as it is.
        QTest::newRow("remplace sur place") << "F6XYZ" << "96" << "JN42AB"
                                            << QStringList{"F1AAA      13 JN23AB", "F6XYZ      96 JN42AB", "F5ABC      05 JN03TJ",
                                                           "F5ABCD     31", "F5ABC      05 JN03TJ"};
        // Both F5ABC records are replaced, not only the first.
        QTest::newRow("indicatif en double") << "F5ABC" << "31" << "JN03AA"
                                             << QStringList{"F1AAA      13 JN23AB", "F6XYZ      75   JN18", "F5ABC      31 JN03AA",
                                                            "F5ABCD     31", "F5ABC      31 JN03AA"};
        // An unknown callsign is appended. Its empty department becomes blanks, so the locator
        // still starts at column 15.
        QTest::newRow("ajout en fin") << "G4ABC" << "" << "IO91WM"
                                      << QStringList{"F1AAA      13 JN23AB", "F6XYZ      75   JN18", "F5ABC      05 JN03TJ",
                                                     "F5ABCD     31", "F5ABC      05 JN03TJ", "G4ABC         IO91WM"};
        // A ten-character callsign leaves one blank before the department. "2" is written as "2 ",
        // not padded to "02".
        QTest::newRow("dix caracteres") << "F5ABCDEFGH" << "2" << "JN23"
                                        << QStringList{"F1AAA      13 JN23AB", "F6XYZ      75   JN18", "F5ABC      05 JN03TJ",
                                                       "F5ABCD     31", "F5ABC      05 JN03TJ", "F5ABCDEFGH 2  JN23"};
    }
    void miseAJour()
    {
        QFETCH(QString, indicatif);
        QFETCH(QString, departement);
        QFETCH(QString, locator);
        QFETCH(QStringList, attendu);
        // Starts from the same five records for every row.
        ecrire({"F1AAA      13 JN23AB", "F6XYZ      75   JN18", "F5ABC      05 JN03TJ", "F5ABCD     31", "F5ABC      05 JN03TJ"});
        QVERIFY(MAJ_Nomenclature(indicatif, departement, locator));
        QCOMPARE(contenu(), test::enAnsi(attendu));
        QVERIFY(!temporaireRestant());
        QString d, l;
        // The record written can be found again, with the new locator.
        Cherche_Nomenclature(indicatif, d, l);
        QCOMPARE(l, locator);
    }

    // A new callsign's record goes at the end of the file as stored; the file must come out as
    // the whole rewrite leaves it: every line ended by CR LF, the bytes of the others kept, a
    // known callsign (its key trimmed, whatever its characters) replaced where it stands.
    void miseAJourDuFichierTelQuIlEst_data()
    {
        QTest::addColumn<QString>("indicatif");
        QTest::addColumn<QByteArray>("avant");
        QTest::addColumn<QByteArray>("apres");
        const QByteArray g4 = "G4ABC      31 IO91WM\r\n";
        // An empty file receives only the new record, ended by CR LF.
        QTest::newRow("fichier vide") << "G4ABC" << QByteArray() << g4;
        QTest::newRow("derniere ligne sans fin") << "G4ABC" << QByteArray("F1AAA      13 JN23AB\r\nF6XYZ      75 JN18")
                                                 << "F1AAA      13 JN23AB\r\nF6XYZ      75 JN18\r\n" + g4;
        // LF endings are rewritten as CR LF.
        QTest::newRow("fins LF") << "G4ABC" << QByteArray("F1AAA      13 JN23AB\nF6XYZ      75 JN18\n")
                                 << "F1AAA      13 JN23AB\r\nF6XYZ      75 JN18\r\n" + g4;
        // A lone CR counts as a line end, at the end of the file or in the middle.
        QTest::newRow("CR seul a la fin") << "G4ABC" << QByteArray("F1AAA      13 JN23AB\r")
                                          << "F1AAA      13 JN23AB\r\n" + g4;
        QTest::newRow("CR seul au milieu") << "G4ABC" << QByteArray("F1AAA      13 JN23AB\rF6XYZ      75 JN18\r\n")
                                           << "F1AAA      13 JN23AB\r\nF6XYZ      75 JN18\r\n" + g4;
        // The empty line, the blank-only line and the high bytes all pass through unchanged.
        QTest::newRow("lignes vides et octets sur huit bits")
            << "G4ABC" << QByteArray("\r\nF\xc9\x81\x80" "A      13 JN23AB\r\n   \r\n")
            << "\r\nF\xc9\x81\x80" "A      13 JN23AB\r\n   \r\n" + g4;
        // "  G4ABC" still matches, because the key is trimmed. Its record is replaced in place by
        // the save form.
        QTest::newRow("cle precedee de blancs") << "G4ABC" << QByteArray("F1AAA      13 JN23AB\r\n  G4ABC    75 JN18\r\n")
                                                << "F1AAA      13 JN23AB\r\n" + g4;
        // The key holds a byte above 127. It is still matched, its record is replaced where it
        // stands, and the key bytes are kept.
        QTest::newRow("cle au-dela de 7 bits") << QString::fromUtf8("F€1AB")
                                              << QByteArray("F\x80\x31\x41\x42      13 JN23AB\r\nF1AAA      13 JN23AB\r\n")
                                              << QByteArray("F\x80\x31\x41\x42      31 IO91WM\r\nF1AAA      13 JN23AB\r\n");
    }
    void miseAJourDuFichierTelQuIlEst()
    {
        QFETCH(QString, indicatif);
        QFETCH(QByteArray, avant);
        QFETCH(QByteArray, apres);
        test::ecrireOctets(env->chemin("Nomenclature.txt"), avant);
        QVERIFY(MAJ_Nomenclature(indicatif, "31", "IO91WM"));
        QCOMPARE(contenu(), apres);
        QVERIFY(!temporaireRestant());
    }

    void indicatifTropLongTenuHors_data()
    {
        QTest::addColumn<QString>("indicatif");
        // More than ten characters, or none, is rejected.
        QTest::newRow("11") << "F5ABCDEFGHI";
        QTest::newRow("12") << "TM5ABCDEFGHI";
        QTest::newRow("vide") << "";
    }
    void indicatifTropLongTenuHors()
    {
        QFETCH(QString, indicatif);
        // Its first ten characters are those of a listed callsign: that record must survive.
        ecrire({"F5ABCDEFGH 13 JN23AB", "TM5ABCDEFG 75 JN18AA"});
        const QByteArray avant = contenu();
        // The update returns false, the file is unchanged and no temporary file is left.
        QVERIFY(!MAJ_Nomenclature(indicatif, "31", "JN03TJ"));
        QCOMPARE(contenu(), avant);
        QVERIFY(!temporaireRestant());
    }

    // The same four-character locator written by the save (columns 15-18) and by the editor
    // (columns 17-20) reads back the same.
    void deuxFormesDuLocator()
    {
        const QString sauvegarde = station::ligneNomenclature("F1AAA", "13", "JN23");
        // The editor form upper-cases the callsign, keeps "5" unpadded and starts the locator at
        // column 17.
        const QString editeur = station::itemNomenclature("f6xyz", "5", "JN23");
        QCOMPARE(sauvegarde, QStringLiteral("F1AAA      13 JN23"));
        QCOMPARE(editeur, QStringLiteral("F6XYZ      5    JN23"));
        // With no locator, the editor form is still padded to 20 columns.
        QCOMPARE(station::itemNomenclature("F6XYZ", "75", ""), QStringLiteral("F6XYZ      75       "));
        ecrire({sauvegarde, editeur});
        QString d, l;
        Cherche_Nomenclature("F1AAA", d, l);
        QCOMPARE(l, QStringLiteral("JN23"));
        Cherche_Nomenclature("F6XYZ", d, l);
        // The lookup pads the editor's one-digit department to "05".
        QCOMPARE(d, QStringLiteral("05"));
        QCOMPARE(l, QStringLiteral("JN23"));
    }

    void listeDeLEditeur()
    {
        // The input has an empty line, a blank-only line, a comma tail and a record starting with
        // a blank.
        ecrire({"F1AAA      13 JN23AB", "", "F6XYZ      5    JN18,reste", "   ", " F6ABC     75 JN18EU"});
        const QStringList items = station::lireNomenclature();
        // Empty and blank lines are dropped, the text after the comma is cut, and the leading
        // blank is kept.
        QCOMPARE(items, (QStringList{"F1AAA      13 JN23AB", "F6XYZ      5    JN18", " F6ABC     75 JN18EU"}));
        QString i, d, l;
        station::champsNomenclature(items.at(1), i, d, l);
        QCOMPARE(i, QStringLiteral("F6XYZ"));
        // Unlike the lookup, champsNomenclature leaves the department unpadded as "5".
        QCOMPARE(d, QStringLiteral("5"));
        QCOMPARE(l, QStringLiteral("JN18"));
        QCOMPARE(station::cleNomenclature(items.at(0)), QStringLiteral("F1AAA"));

        // Items are written in the order given, replacing the file, and come back in ANSI
        // encoding.
        station::ecrireNomenclature({items.at(1), items.at(0)});
        QCOMPARE(contenu(), test::enAnsi({"F6XYZ      5    JN18", "F1AAA      13 JN23AB"}));
    }
};

QTEST_MAIN(TestNomenclature)
#include "tst_nomenclature.moc"
