// The QSO entry chain: its rules on their own, and field by field through the real window,
// keys typed as an operator types them.
#include "commun/Outils_Test.h"

#include "logbook/Carnet.h"
#include "logbook/Regles_Saisie.h"
#include "station/Couleurs_Etat.h"
#include "station/Ligne_QSO.h"
#include "station/Variables_Programme.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

// Callsign of the default test station; reglage() and the station file names in departementCorse
// are built from it.
const QString Station = test::StationTest{}.indicatif;

// Reads one of this station's stored settings as text, so a test can check the index the window
// saved, for example "11" for the band or "-1" for a mode typed by hand.
QString reglage(const QString& cle)
{
    return test::reglageStation(Station, cle);
}

// Station F5XYZ in JN03TJ on that band, started as at launch.
test::StationTest surBande(int bande, bool dateAuto = true)
{
    // The band is an index into the band list: the tests use 4 for "14 Mhz", 10 for "144 Mhz" and
    // 11 for "432 Mhz".
    test::StationTest s;
    s.bande = bande;
    // With dateAuto false the activity hands over to the date field instead of filling date and
    // start from the clock (datesEtHeures relies on this).
    s.dateAuto = dateAuto;
    return s;
}

// Expected backgrounds are written as the raw values passed to Couleurs_Etat::depuisBGR. In the
// chain, 0xC0FFC0 marks the field that has the focus, 0xC0FFFF a field already passed, and
// 0xC0C0FF a department cell newly worked.
QColor bgr(quint32 v)
{
    return Couleurs_Etat::depuisBGR(v);
}

} // namespace

// The first group of slots calls the saisie:: rules directly. The second group drives the real
// Carnet window field by field: test::entree presses Enter, test::saisir types and validates, and
// test::taper only types keys. Slots with a _data twin run once per row.
class TestSaisie : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Rules without a window
    void referenceDiplome_data();
    void referenceDiplome();
    void preRemplissage();
    void historique();
    void routageEtCorse();
    void questionNomenclature();
    void longueursDesChamps_data();
    void longueursDesChamps();

    // The chain through the window
    void bande();
    void indicatif();
    void routage();
    void departementCorse();
    void locator();
    void modeEtActivite();
    void datesEtHeures();
    void qthEtRemarques();
    void pendantUneEdition();
};

// Each row gives a field, the longest text that field admits, and the exact refusal text for one
// character more. The field travels as an int so the column needs no metatype for station::Champ;
// longueursDesChamps casts it back.
void TestSaisie::longueursDesChamps_data()
{
    QTest::addColumn<int>("champ");
    QTest::addColumn<int>("admis");
    QTest::addColumn<QString>("refus");

    using station::Champ;
    QTest::newRow("indicatif") << int(Champ::Indicatif_QSO) << 12 << "Attention 12 caracteres maxi pour l'indicatif";
    // The mode admits 7 characters, yet the text pinned for the 8th names 6. The test fixes both
    // values as they stand.
    QTest::newRow("mode") << int(Champ::Mode_QSO) << 7 << "Attention 6 caracteres maxi pour le mode de trafic";
    QTest::newRow("report envoyé") << int(Champ::RST_Envoye) << 8 << "Attention 8 caracteres maxi pour le report envoyé";
    QTest::newRow("report reçu") << int(Champ::RST_Recu) << 8 << "Attention 8 caracteres maxi pour le report reçu";
    QTest::newRow("prénom") << int(Champ::Prenom_QSO) << 15 << "Attention 15 caracteres maxi pour le prenom";
    QTest::newRow("QTH") << int(Champ::QTH_QSO) << 20 << "Attention 20 caracteres maxi pour le QTH";
    QTest::newRow("remarques") << int(Champ::Remarques_QSO) << 30 << "Attention 30 caracteres maxi pour les remarques";
}

// Each field takes what its column of the record holds, not a character more or less (the
// window tests type values well short of or past the limit).
void TestSaisie::longueursDesChamps()
{
    QFETCH(int, champ);
    QFETCH(int, admis);
    QFETCH(QString, refus);
    // Boundary check on both sides of the limit. For the callsign, 12 'A's give an empty string,
    // meaning accepted, and 13 'A's give the message of that row.
    const auto c = station::Champ(champ);
    QVERIFY(saisie::refusLongueur(c, QString(admis, QLatin1Char('A'))).isEmpty());
    QCOMPARE(saisie::refusLongueur(c, QString(admis + 1, QLatin1Char('A'))), refus);
}

// Columns: activity, QTH text, content of the department field, and the expected message. An empty
// expected string means the reference is accepted.
void TestSaisie::referenceDiplome_data()
{
    QTest::addColumn<QString>("activite");
    QTest::addColumn<QString>("qth");
    QTest::addColumn<QString>("departement");
    QTest::addColumn<QString>("attendu");

    const QString rien;
    // "DFCF 89125" has the 10 characters DFCF needs, and its department digits (columns 6-7, "89")
    // match the field. "75125" gives "75", which does not match 89. "8912" is one character short,
    // so the length refusal comes first.
    QTest::newRow("DFCF ok") << "DFCF" << "DFCF 89125" << "89" << rien;
    QTest::newRow("DFCF autre dpt") << "DFCF" << "DFCF 75125" << "89"
                                    << "Le n° du DFCF ne correspond pas au n° du departement";
    QTest::newRow("DFCF court") << "DFCF" << "DFCF 8912" << "89"
                                << "Attention 10 caracteres pour le DFCF ex 'DFCF 89125'";
    // For DMF the department sits in columns 5-6: "DMF 59025" yields "59", accepted against 59 and
    // refused against 62.
    QTest::newRow("DMF colonnes 5-6") << "DMF" << "DMF 59025" << "59" << rien;
    QTest::newRow("DMF autre dpt") << "DMF" << "DMF 59025" << "62"
                                   << "Le n° du DMF ne correspond pas au n° du departement";
    // "DIFI 55012" has the right department but only 10 of the 11 characters, so the length
    // message wins over the department comparison.
    QTest::newRow("DIFI") << "DIFI" << "DIFI 55012" << "55"
                          << "Attention 11 caracteres pour le DIFI ex 'DIFI 55012R'";
    QTest::newRow("DIFI autre dpt") << "DIFI" << "DIFI 55012R" << "54"
                                    << "Le n° du DIFI ne correspond pas au n° du departement";
    // DCI checks only the length (9): the department 75 is never compared, and one extra character
    // is refused.
    QTest::newRow("DCI sans dpt") << "DCI" << "DCI IM122" << "75" << rien;
    QTest::newRow("DCI long") << "DCI" << "DCI IM1222" << "75" << "Attention 9 caracteres pour le DCI ex 'DCI IM122'";
    // These rows each hold one character less than the example in their message, with an empty
    // department, so only the length rule is exercised.
    QTest::newRow("DAI") << "DAI" << "DAI PM057" << "" << "Attention 10 caracteres pour le DAI ex 'DAI PM0571'";
    QTest::newRow("DPLF") << "DPLF" << "DPLF PB14" << "" << "Attention 10 caracteres pour le DPLF ex 'DPLF PB141'";
    QTest::newRow("ARLH") << "ARLH" << "ARLH FRA37" << "" << "Attention 11 caracteres pour le ARLH ex 'ARLH FRA373'";
    QTest::newRow("IOTA") << "IOTA" << "IOTA EU64" << "" << "Attention 10 caracteres pour le IOTA ex 'IOTA EU064'";
    QTest::newRow("BCA") << "BCA" << "BCA LG06" << "" << "Attention 9 caracteres pour le BCA ex 'BCA LG060'";
    // An activity outside the list leaves the QTH free.
    QTest::newRow("activite libre") << "QSO" << "TOULOUSE" << "31" << rien;
    // The activity match is case-sensitive: "dfcf" does not trigger the DFCF rule, so even "DFCF
    // 8" passes.
    QTest::newRow("casse de l'activite") << "dfcf" << "DFCF 8" << "89" << rien;
    // Corsica: the field holds "2a" while the reference is typed in capitals.
    QTest::newRow("DFCF Corse") << "DFCF" << "DFCF 2A001" << "2a" << rien;
}

// QtTest runs this body once per row of referenceDiplome_data and compares the returned message as
// a whole string.
void TestSaisie::referenceDiplome()
{
    QFETCH(QString, activite);
    QFETCH(QString, qth);
    QFETCH(QString, departement);
    QFETCH(QString, attendu);
    QCOMPARE(saisie::controleReference(activite, qth, departement), attendu);
}

// The QTH cursor lands at the end of the prefilled text, so the operator types the reference right
// after it. For DFCF the QTH is "DFCF " with the cursor at 5, and the remarks are "C. " with the
// cursor at 3.
void TestSaisie::preRemplissage()
{
    auto p = saisie::preRemplissage(QStringLiteral("DFCF"));
    QCOMPARE(p.qth, QStringLiteral("DFCF "));
    QCOMPARE(p.curseurQth, 5);
    QVERIFY(p.remarques);
    QCOMPARE(p.texteRemarques, QStringLiteral("C. "));
    QCOMPARE(p.curseurRemarques, 3);

    // The cursor follows the activity length plus the blank: "CASHOTA " puts it at 8.
    p = saisie::preRemplissage(QStringLiteral("CASHOTA"));
    QCOMPARE(p.qth, QStringLiteral("CASHOTA "));
    QCOMPARE(p.curseurQth, 8);

    // ARP and WAB fill the QTH and leave the remarks alone.
    for (const char* a : {"ARP", "WAB"}) {
        p = saisie::preRemplissage(QString::fromLatin1(a));
        QCOMPARE(p.qth, QString::fromLatin1(a) + QLatin1Char(' '));
        QVERIFY(!p.remarques);
    }
    // Each activity that prefills remarks has its own letter: DAI gives "A. " and WASL gives "L.
    // ".
    QCOMPARE(saisie::preRemplissage(QStringLiteral("DAI")).texteRemarques, QStringLiteral("A. "));
    QCOMPARE(saisie::preRemplissage(QStringLiteral("WASL")).texteRemarques, QStringLiteral("L. "));

    // Any other text empties the QTH.
    p = saisie::preRemplissage(QStringLiteral("QSO"));
    // An activity with no rule clears the QTH rather than leaving the previous prefill in it.
    QCOMPARE(p.qth, QString());
    QVERIFY(!p.remarques);
    // Lower case is not recognised here either, so no remarks prefill is produced.
    QVERIFY(!saisie::preRemplissage(QStringLiteral("dfcf")).remarques);
}

// Items are built as the list shows them: a number followed by the formatted log line. The lookup
// returns the first item whose callsign equals the one typed; with items in date order, that is
// the oldest QSO.
void TestSaisie::historique()
{
    const QStringList items = {
        station::itemListe(1, test::ligneQSO("01/02/24", "F1ABCD", "10:00", "144 Mhz", "Marc")),
        station::itemListe(2, test::ligneQSO("02/02/24", "F1ABC", "10:00", "144 Mhz", "Jean")),
        station::itemListe(3, test::ligneQSO("03/02/24", "F1ABC", "11:00", "144 Mhz", "Paul")),
    };
    // The oldest QSO of the callsign, matched on the whole trimmed callsign.
    auto h = saisie::chercheHistorique(items, QStringLiteral("F1ABC"));
    QCOMPARE(h.libelle, saisie::Historique::Contacte);
    // F1ABCD in the first item is not taken as a match for F1ABC, so the hit is the second item
    // (index 1), dated 02/02/24, with Jean rather than Paul.
    QCOMPARE(h.index, 1);
    QCOMPARE(h.date, QStringLiteral("02/02/24"));
    QCOMPARE(h.prenom, QStringLiteral("Jean"));

    // The comparison is exact and case-sensitive: a prefix of a logged callsign, or the same
    // callsign in lower case, counts as new. The window upper-cases before searching.
    QCOMPARE(saisie::chercheHistorique(items, QStringLiteral("F1AB")).libelle, saisie::Historique::NouvelIndicatif);
    QCOMPARE(saisie::chercheHistorique(items, QStringLiteral("f1abc")).libelle, saisie::Historique::NouvelIndicatif);
    // An empty log yields Inchange, so the caption keeps its text (routage checks "Indicatif"
    // stays).
    QCOMPARE(saisie::chercheHistorique(QStringList{}, QStringLiteral("F1ABC")).libelle, saisie::Historique::Inchange);
    // A short item (a line cut before the callsign) is read without failure.
    QCOMPARE(saisie::chercheHistorique(QStringList{QStringLiteral("    1 01/02/24")}, QStringLiteral("F1ABC")).libelle,
             saisie::Historique::NouvelIndicatif);
}

// After the callsign, F and TK go to the department on any band tested. FG, which is not exactly
// F, goes to the locator on 144. A foreign prefix goes to the mode up to 28 Mhz, and to the
// locator from 50 Mhz up.
void TestSaisie::routageEtCorse()
{
    using saisie::Suite;
    QCOMPARE(saisie::suiteApresIndicatif(QStringLiteral("F"), QStringLiteral("14 Mhz")), Suite::Departement);
    QCOMPARE(saisie::suiteApresIndicatif(QStringLiteral("TK"), QStringLiteral("144 Mhz")), Suite::Departement);
    QCOMPARE(saisie::suiteApresIndicatif(QStringLiteral("FG"), QStringLiteral("144 Mhz")), Suite::Locator);
    QCOMPARE(saisie::suiteApresIndicatif(QStringLiteral("DL"), QStringLiteral("28 Mhz")), Suite::Mode);
    QCOMPARE(saisie::suiteApresIndicatif(QStringLiteral("DL"), QStringLiteral("50 Mhz")), Suite::Locator);
    QCOMPARE(saisie::suiteApresIndicatif(QStringLiteral("DL"), QStringLiteral("24 Ghz")), Suite::Locator);
    // A band text outside the list counts as HF.
    QCOMPARE(saisie::suiteApresDepartement(QStringLiteral("144 MHz")), Suite::Mode);
    QCOMPARE(saisie::suiteApresDepartement(QStringLiteral("1.3 Ghz")), Suite::Locator);

    // Corsica is keyed as 96 (2A) and 97 (2B) whatever the case typed. The display maps the keys
    // back to lower case, and any other text, including "2A" itself, is shown unchanged.
    QCOMPARE(saisie::departementCle(QStringLiteral("2A")), QStringLiteral("96"));
    QCOMPARE(saisie::departementCle(QStringLiteral("2b")), QStringLiteral("97"));
    QCOMPARE(saisie::departementCle(QStringLiteral("75")), QStringLiteral("75"));
    QCOMPARE(saisie::departementAffiche(QStringLiteral("96")), QStringLiteral("2a"));
    QCOMPARE(saisie::departementAffiche(QStringLiteral("97")), QStringLiteral("2b"));
    QCOMPARE(saisie::departementAffiche(QStringLiteral("09")), QStringLiteral("09"));
    QCOMPARE(saisie::departementAffiche(QStringLiteral("2A")), QStringLiteral("2A"));
    // Only ASCII letters are raised; 0xE9 comes back as it was given.
    QCOMPARE(saisie::majuscule('q'), int('Q'));
    QCOMPARE(saisie::majuscule(0xE9), 0xE9);  // é passes as typed
}

// The question shows the old directory entry, then the new one. An empty old department and
// locator appear as XX and XXXXXX, and keys 96/97 are shown as 2b/2a. A CRLF blank line separates
// the two lines.
void TestSaisie::questionNomenclature()
{
    QCOMPARE(saisie::questionNomenclature(QStringLiteral("F1ABC"), QString(), QString(), QStringLiteral("75"),
                                          QStringLiteral("JN18EU")),
             QStringLiteral("Remplacer F1ABC Département XX Locator XXXXXX\r\n\r\n"
                            "      par F1ABC département 75 Locator JN18EU ?"));
    QCOMPARE(saisie::questionNomenclature(QStringLiteral("TK5AB"), QStringLiteral("97"), QStringLiteral("JN42AA"),
                                          QStringLiteral("96"), QStringLiteral("JN41AA")),
             QStringLiteral("Remplacer TK5AB Département 2b Locator JN42AA\r\n\r\n"
                            "      par TK5AB département 2a Locator JN41AA ?"));
    // A department kept by hand as "2A" in the directory is shown as it is kept there; an
    // empty new locator stays empty.
    QCOMPARE(saisie::questionNomenclature(QStringLiteral("TK5AB"), QStringLiteral("2A"), QStringLiteral("JN41AA"),
                                          QStringLiteral("96"), QString()),
             QStringLiteral("Remplacer TK5AB Département 2A Locator JN41AA\r\n\r\n"
                            "      par TK5AB département 2a Locator  ?"));
}

// Started on index 4 (14 Mhz). Enter on the band field validates whatever text it holds against
// the 17 bands.
void TestSaisie::bande()
{
    test::Environnement env;
    Carnet& c = test::demarrerStation(env, surBande(4));

    // A text that is not one of the 17 bands: refused, the text replaced by "144 MHz".
    c.Bande_A->setEditText(QStringLiteral("144 MHz"));
    test::entree(c.Bande_A);
    QCOMPARE(env.textes(), QStringList{QStringLiteral("Attention vous ne pouver selectionner que les bandes proposées")});
    QCOMPARE(c.Bande_A->currentText(), QStringLiteral("144 MHz"));
    QCOMPARE(Prog().Bande_Courante, QStringLiteral("144 MHz"));
    // A second Enter on the same refused text repeats the refusal, making two messages in all.
    test::entree(c.Bande_A);
    QCOMPARE(env.messages.size(), size_t(2));  // still refused

    // Picking a band with the mouse closes the callsign until Enter.
    env.oublierMessages();
    // Choosing an index only changes the combo: Bande_Courante and the callsign wait for Enter.
    // Index 11 is "432 Mhz".
    c.Bande_A->setCurrentIndex(11);
    QVERIFY(!c.Indicatif_A->isEnabled());
    QCOMPARE(Prog().Bande_Courante, QStringLiteral("144 MHz"));
    test::entree(c.Bande_A);
    QVERIFY(env.messages.empty());
    QCOMPARE(Prog().Bande_Courante, QStringLiteral("432 Mhz"));
    QVERIFY(c.Indicatif_A->isEnabled());
    QVERIFY(test::aLeFocus(c, c.Indicatif_A));
    QCOMPARE(Couleurs_Etat::fond(c.Indicatif_A), bgr(0xC0FFC0));
    QCOMPARE(Couleurs_Etat::fond(c.Bande_A), bgr(0xC0FFFF));
    // The saved setting is the list index of the band accepted, not its text.
    QCOMPARE(reglage(QStringLiteral("bande Utilisee")), QStringLiteral("11"));
    // The grid follows the entry band.
    QCOMPARE(c.Bande_Grille->currentText(), QStringLiteral("432 Mhz"));
    // The grid title counts departments worked on the grid band; nothing is logged here, hence 0.
    QCOMPARE(c.Frame3->title(), QStringLiteral(" 0 Départements sur 432 Mhz"));

    // A refused band, then "Annuler": the band shown and the band of the lookups are again the
    // last band checked.
    c.Bande_A->setEditText(QStringLiteral("145 Mhz"));
    test::entree(c.Bande_A);
    // Annuler brings the combo and Bande_Courante back to "432 Mhz", the last band that passed
    // Enter, undoing the refused "145 Mhz" text.
    c.Annuler_Click();
    QCOMPARE(c.Bande_A->currentText(), QStringLiteral("432 Mhz"));
    QCOMPARE(Prog().Bande_Courante, QStringLiteral("432 Mhz"));
}

void TestSaisie::indicatif()
{
    test::Environnement env;
    test::StationTest o;
    // F1ABC appears twice (Jean on 01/02, Paul on 03/02) so the history must pick the older one;
    // DL1XX sits between them.
    o.journal = {test::ligneQSO("01/02/24", "F1ABC", "10:00", "144 Mhz", "Jean"),
                 test::ligneQSO("02/02/24", "DL1XX", "10:00", "144 Mhz"),
                 test::ligneQSO("03/02/24", "F1ABC", "11:00", "144 Mhz", "Paul")};
    Carnet& c = test::demarrerStation(env, o);
    // The callsign field opens only once the band has been validated with Enter.
    test::entree(c.Bande_A);

    // Empty, then 13 characters: refused, the focus stays.
    test::entree(c.Indicatif_A);
    QCOMPARE(env.textes(), QStringList{QStringLiteral("Attention vous devez entrer un indicatif")});
    env.oublierMessages();
    // Letters are upper-cased as they are typed; 13 characters are refused and the department
    // stays closed.
    test::saisir(c.Indicatif_A, QStringLiteral("f1abcdefghijk"));
    QCOMPARE(c.Indicatif_A->text(), QStringLiteral("F1ABCDEFGHIJK"));
    QCOMPARE(env.textes(), QStringList{QStringLiteral("Attention 12 caracteres maxi pour l'indicatif")});
    QVERIFY(!c.Depart_A->isEnabled());
    // A blank inside: refused. Blanks around: dropped before the checks (with them the text
    // has 14 characters) and the history.
    c.Indicatif_A->clear();
    env.oublierMessages();
    test::saisir(c.Indicatif_A, QStringLiteral("f1 abc"));
    QCOMPARE(env.textes(), QStringList{QStringLiteral("Attention pas d'espace dans l'indicatif")});
    QVERIFY(!c.Depart_A->isEnabled());
    QVERIFY(test::aLeFocus(c, c.Indicatif_A));
    c.Indicatif_A->clear();
    // With its blanks this text is 14 characters; trimmed it is exactly 12, the maximum, so it
    // passes.
    test::saisir(c.Indicatif_A, QStringLiteral(" F1ABCDEFGHIJ "));
    QCOMPARE(c.Indicatif_A->text(), QStringLiteral("F1ABCDEFGHIJ"));
    QCOMPARE(Prog().Indicatif_Saisi, QStringLiteral("F1ABCDEFGHIJ"));
    // Annuler empties the callsign, which is why the next text can be typed without a clear().
    c.Annuler_Click();
    test::saisir(c.Indicatif_A, QStringLiteral("  f1abc "));
    QCOMPARE(c.Indicatif_A->text(), QStringLiteral("F1ABC"));
    QCOMPARE(Prog().Indicatif_Saisi, QStringLiteral("F1ABC"));
    QCOMPARE(c.Label5->text(), QStringLiteral("Contacté le 01/02/24"));
    // An F prefix on 144 Mhz sends the focus to the department.
    QVERIFY(test::aLeFocus(c, c.Depart_A));

    // Typed in lower case, shown in capitals; worked twice: the oldest QSO answers.
    c.Annuler_Click();
    c.Indicatif_A->clear();
    env.oublierMessages();
    test::saisir(c.Indicatif_A, QStringLiteral("f1abc"));
    QCOMPARE(c.Indicatif_A->text(), QStringLiteral("F1ABC"));
    QCOMPARE(Prog().Indicatif_Saisi, QStringLiteral("F1ABC"));
    QCOMPARE(c.Label5->text(), QStringLiteral("Contacté le 01/02/24"));
    QCOMPARE(c.Prenom_A->text(), QStringLiteral("Jean"));
    // Prefixe_Nouveau "O" goes with the announcement that F has not yet been worked on 144 Mhz
    // according to the station's prefix file.
    QCOMPARE(Prog().Prefixe_Trouve, QStringLiteral("F"));
    QCOMPARE(Prog().Prefixe_Nouveau, QStringLiteral("O"));
    QCOMPARE(env.textes(), QStringList{QStringLiteral("Nouveau prefixe : F   Pays : France   sur Bande : 144 Mhz")});

    // Twelve characters pass; unknown to the log: "Nouvel indicatif", first name kept.
    c.Indicatif_A->clear();
    test::saisir(c.Indicatif_A, QStringLiteral("F1ABCDEFGHIJ"));
    // No log line carries this 12-character callsign, so the caption changes while the first name
    // from the earlier lookup stays in its field.
    QCOMPARE(c.Label5->text(), QStringLiteral("Nouvel indicatif"));
    QCOMPARE(c.Prenom_A->text(), QStringLiteral("Jean"));
    QCOMPARE(Prog().Indicatif_Saisi, QStringLiteral("F1ABCDEFGHIJ"));
}

void TestSaisie::routage()
{
    test::Environnement env;
    test::StationTest o;
    o.bande = 4;  // 14 Mhz
    // Directory lines are fixed-column: the callsign, the department (blank for DL1ABC), then the
    // locator.
    o.nomenclature = {QStringLiteral("DL1ABC        JO62QM"), QStringLiteral("F6XYZ      75 JN18EU")};
    Carnet& c = test::demarrerStation(env, o);

    // A foreign station on HF: straight to the mode, the directory's values in the fields.
    test::entree(c.Bande_A);
    test::saisir(c.Indicatif_A, QStringLiteral("dl1abc"));
    QVERIFY(test::aLeFocus(c, c.Mode_A));
    QVERIFY(c.Mode_A->isEnabled());
    QVERIFY(!c.Depart_A->isEnabled());
    QVERIFY(!c.Locator_A->isEnabled());
    // The locator is filled from the directory even though the field stays closed on HF.
    QCOMPARE(c.Locator_A->text(), QStringLiteral("JO62QM"));
    QCOMPARE(Couleurs_Etat::fond(c.Mode_A), bgr(0xC0FFC0));
    QCOMPARE(Couleurs_Etat::fond(c.Indicatif_A), bgr(0xC0FFFF));
    QCOMPARE(Couleurs_Etat::fond(c.Depart_A), bgr(0xC0FFFF));
    QCOMPARE(Prog().Locator_Lu, QStringLiteral("JO62QM"));
    QCOMPARE(Prog().Departement_Lu, QString());
    // The log being empty, the caption above the callsign is not changed.
    QCOMPARE(c.Label5->text(), QStringLiteral("Indicatif"));

    // The same station on 144 MHz: to the locator.
    c.Annuler_Click();
    // Index 10 is "144 Mhz"; on that band the foreign station is routed to the locator.
    c.Bande_A->setCurrentIndex(10);
    test::entree(c.Bande_A);
    test::saisir(c.Indicatif_A, QStringLiteral("DL1ABC"));
    QVERIFY(test::aLeFocus(c, c.Locator_A));
    QVERIFY(c.Locator_A->isEnabled());
    QVERIFY(!c.Depart_A->isEnabled());

    // A French station on 144 MHz: the department, then the locator the directory gave.
    c.Annuler_Click();
    test::saisir(c.Indicatif_A, QStringLiteral("F6XYZ"));
    QVERIFY(test::aLeFocus(c, c.Depart_A));
    QCOMPARE(c.Depart_A->text(), QStringLiteral("75"));
    QCOMPARE(Couleurs_Etat::fond(c.Depart_A), bgr(0xC0FFC0));
    // The locator is emptied first to show that Enter on the department fills it again from the
    // directory values.
    c.Locator_A->clear();
    test::entree(c.Depart_A);
    QVERIFY(test::aLeFocus(c, c.Locator_A));
    QCOMPARE(c.Locator_A->text(), QStringLiteral("JN18EU"));

    // On HF the department hands over to the mode.
    c.Annuler_Click();
    // Index 4, "14 Mhz": the locator is skipped, so the department leads to the mode.
    c.Bande_A->setCurrentIndex(4);
    test::entree(c.Bande_A);
    test::saisir(c.Indicatif_A, QStringLiteral("F6XYZ"));
    test::entree(c.Depart_A);
    QVERIFY(test::aLeFocus(c, c.Mode_A));
    QVERIFY(!c.Locator_A->isEnabled());
}

void TestSaisie::departementCorse()
{
    test::Environnement env;
    Carnet& c = test::demarrerStation(env);
    test::entree(c.Bande_A);
    test::saisir(c.Indicatif_A, QStringLiteral("F1ABC"));
    env.oublierMessages();

    // Three characters are refused even though they start with the Corsican "2A"; the department
    // field takes exactly two.
    test::saisir(c.Depart_A, QStringLiteral("2A7"));
    QCOMPARE(env.textes(), QStringList{QStringLiteral("Attention 2 caracteres pour le departement")});
    QVERIFY(test::aLeFocus(c, c.Depart_A));

    env.oublierMessages();
    c.Depart_A->clear();
    test::saisir(c.Depart_A, QStringLiteral("2A"));
    QCOMPARE(c.Depart_A->text(), QStringLiteral("2a"));
    // The department is stored under key 96 while the field shows "2a". State "0" means not yet
    // worked on this band, which triggers the announcement and the colour of grid cell Dpt[96].
    QCOMPARE(Prog().Departement_Saisi, QStringLiteral("96"));
    QCOMPARE(Prog().Etat_Departement_Saisi, QStringLiteral("0"));
    QCOMPARE(env.textes(), QStringList{QStringLiteral("Attention nouveau département le 2a Corse-du-Sud")});
    QCOMPARE(Couleurs_Etat::fond(c.Dpt[96]), bgr(0xC0C0FF));
    QVERIFY(test::aLeFocus(c, c.Locator_A));

    // A department already worked on the band: no announcement.
    QVERIFY(QFile::remove(env.chemin(Station + QStringLiteral("_Departement.txt"))));
    QByteArray dep = test::lireOctets(env.chemin(QStringLiteral("FXXXX_Departement.txt")));
    // Department 31's line has 17 state digits, one per band. Its 11th digit (index 10, "144 Mhz",
    // the band in use) is set to 2, so state "2" comes back and no announcement is made.
    dep.replace("31 00000000000000000", "31 00000000002000000");
    test::ecrireOctets(env.chemin(Station + QStringLiteral("_Departement.txt")), dep);
    c.Annuler_Click();
    test::saisir(c.Indicatif_A, QStringLiteral("F1ABC"));
    env.oublierMessages();
    test::saisir(c.Depart_A, QStringLiteral("31"));
    QVERIFY(env.messages.empty());
    QCOMPARE(Prog().Etat_Departement_Saisi, QStringLiteral("2"));
}

void TestSaisie::locator()
{
    test::Environnement env;
    Carnet& c = test::demarrerStation(env);
    test::entree(c.Bande_A);
    test::saisir(c.Indicatif_A, QStringLiteral("F1ABC"));
    test::saisir(c.Depart_A, QStringLiteral("31"));
    env.oublierMessages();

    // Five characters are refused on length before any shape check; "jn0xtj" has six but a letter
    // where a digit belongs, so it gets the other message and the mode stays closed.
    test::saisir(c.Locator_A, QStringLiteral("jn03t"));
    QCOMPARE(env.textes(), QStringList{QStringLiteral("Attention 6 caracteres pour le locator")});
    QVERIFY(test::aLeFocus(c, c.Locator_A));
    env.oublierMessages();
    c.Locator_A->clear();
    test::saisir(c.Locator_A, QStringLiteral("jn0xtj"));
    QCOMPARE(env.textes(), QStringList{QStringLiteral("Erreur dans la saisie du locator")});
    QVERIFY(!c.Mode_A->isEnabled());

    // A square new on the band: announced and remembered; bearing and distance shown.
    env.oublierMessages();
    c.Locator_A->clear();
    // The new square is the first four characters, IO91. Distance and bearing are computed from
    // the station's JN03TJ.
    test::saisir(c.Locator_A, QStringLiteral("io91wm"));
    QCOMPARE(c.Locator_A->text(), QStringLiteral("IO91WM"));
    QCOMPARE(env.textes(), QStringList{QStringLiteral("Attention nouveau moyen carré le IO91")});
    QCOMPARE(Prog().Nouveau_Carre, QStringLiteral("IO91"));
    QCOMPARE(c.Distance_A->text(), QStringLiteral("914"));
    QCOMPARE(c.Azimut_A->text(), QStringLiteral("352"));
    QVERIFY(test::aLeFocus(c, c.Mode_A));
    QCOMPARE(Couleurs_Etat::fond(c.Locator_A), bgr(0xC0FFFF));
    QCOMPARE(Couleurs_Etat::fond(c.Mode_A), bgr(0xC0FFC0));

    // Empty: accepted, no square, "?" for both; the square of a previous try is forgotten.
    env.oublierMessages();
    c.Locator_A->clear();
    // Enter on an empty locator accepts it and clears Nouveau_Carre, so a square announced before
    // is not kept for the save.
    test::entree(c.Locator_A);
    QVERIFY(env.messages.empty());
    QCOMPARE(Prog().Nouveau_Carre, QString());
    QCOMPARE(c.Azimut_A->text(), QStringLiteral("?"));
    QCOMPARE(c.Distance_A->text(), QStringLiteral("?"));

    // The station's own locator: no bearing, distance 0.
    test::saisir(c.Locator_A, QStringLiteral("JN03TJ"));
    QCOMPARE(c.Azimut_A->text(), QStringLiteral("?"));
    QCOMPARE(c.Distance_A->text(), QStringLiteral("0"));

    // Double click empties the field.
    QTest::mouseDClick(c.Locator_A, Qt::LeftButton);
    QCOMPARE(c.Locator_A->text(), QString());
}

void TestSaisie::modeEtActivite()
{
    test::Environnement env;
    Carnet& c = test::demarrerStation(env, surBande(4));
    test::entree(c.Bande_A);
    test::saisir(c.Indicatif_A, QStringLiteral("DL1ABC"));
    env.oublierMessages();

    // Empty, or blanks alone: refused, nothing written.
    c.Mode_A->setEditText(QStringLiteral("  "));
    test::entree(c.Mode_A);
    QCOMPARE(env.textes(), QStringList{QStringLiteral("Attention vous devez entrer un mode de trafic")});
    QVERIFY(!c.Activ_A->isEnabled());
    QVERIFY(test::aLeFocus(c, c.Mode_A));
    QCOMPARE(reglage(QStringLiteral("Mode Utilise")), QStringLiteral("0"));
    env.oublierMessages();

    // Seven characters pass, eight are refused with the message that says 6.
    c.Mode_A->setEditText(QStringLiteral("OLIVIA16"));
    test::entree(c.Mode_A);
    QCOMPARE(env.textes(), QStringList{QStringLiteral("Attention 6 caracteres maxi pour le mode de trafic")});
    QVERIFY(!c.Activ_A->isEnabled());
    c.Mode_A->setEditText(QStringLiteral("OLIVIA8"));
    test::entree(c.Mode_A);
    QVERIFY(test::aLeFocus(c, c.Activ_A));
    QCOMPARE(reglage(QStringLiteral("Mode Utilise")), QStringLiteral("-1"));
    c.Mode_A->setCurrentIndex(1);
    test::entree(c.Mode_A);
    QCOMPARE(reglage(QStringLiteral("Mode Utilise")), QStringLiteral("1"));

    // Automatic date, UTC clock: date and start from the UTC clock, on to the report sent.
    c.Activ_A->setCurrentIndex(1);  // DFCF
    test::entree(c.Activ_A);
    QCOMPARE(c.Date_A->text(), QStringLiteral("15/03/24"));
    QCOMPARE(c.Debut_A->text(), QStringLiteral("14:35"));
    QVERIFY(!c.Date_A->isEnabled());
    QVERIFY(test::aLeFocus(c, c.RSTE_A));
    QCOMPARE(c.RSTE_A->cursorPosition(), 2);
    QCOMPARE(c.QTH_A->text(), QStringLiteral("DFCF "));
    QCOMPARE(c.QTH_A->cursorPosition(), 5);
    QCOMPARE(c.Remarques_A->text(), QStringLiteral("C. "));
    QCOMPARE(reglage(QStringLiteral("Activite")), QStringLiteral("1"));

    // Local clock, an hour ahead; "QSO" empties the QTH and keeps the remarks.
    c.Mnu_UTC_Non_Click();
    // UTC is off and the offset is +3600 s: 23:10 UTC on the 15th becomes 00:10 local, and the
    // date moves to 16/03/24.
    env.fixerHorloge(QDateTime(QDate(2024, 3, 15), QTime(23, 10, 0), Qt::UTC), 3600);
    c.Activ_A->setCurrentIndex(0);
    test::entree(c.Activ_A);
    QCOMPARE(c.Date_A->text(), QStringLiteral("16/03/24"));
    QCOMPARE(c.Debut_A->text(), QStringLiteral("00:10"));
    QCOMPARE(c.QTH_A->text(), QString());
    // Choosing "QSO" clears the DFCF prefill of the QTH but leaves the "C. " remarks in place.
    QCOMPARE(c.Remarques_A->text(), QStringLiteral("C. "));

    // A typed activity that is not in the list is accepted and stored as -1.
    c.Activ_A->setEditText(QStringLiteral("SOTA"));
    test::entree(c.Activ_A);
    QCOMPARE(reglage(QStringLiteral("Activite")), QStringLiteral("-1"));

    // Manual date: the activity hands over to the date.
    c.Mnu_Auto_Non_Click();
    c.Date_A->clear();
    test::entree(c.Activ_A);
    QVERIFY(c.Date_A->isEnabled());
    QVERIFY(test::aLeFocus(c, c.Date_A));
    QCOMPARE(c.Date_A->text(), QString());
}

void TestSaisie::datesEtHeures()
{
    test::Environnement env;
    Carnet& c = test::demarrerStation(env, surBande(4, false));
    test::entree(c.Bande_A);
    test::saisir(c.Indicatif_A, QStringLiteral("DL1ABC"));
    test::entree(c.Mode_A);
    test::entree(c.Activ_A);
    env.oublierMessages();

    // The date is required, since the log is sorted by it.
    test::entree(c.Date_A);
    QCOMPARE(env.textes(), QStringList{QStringLiteral("Attention vous devez entrer une date (pour le classement) ")});

    // Separators on: six digits give the date.
    test::taper(c.Date_A, QStringLiteral("120907"));
    QCOMPARE(c.Date_A->text(), QStringLiteral("12/09/07"));
    c.Mnu_Sep_Non_Click();
    c.Date_A->clear();
    env.oublierMessages();
    // Separators are off now: 7 characters fail the length check and 8 characters with dashes fail
    // the shape check. Both cases empty the field and keep the start time closed.
    test::saisir(c.Date_A, QStringLiteral("12/0907"));
    QCOMPARE(env.textes(), QStringList{QStringLiteral(
                               "Attention 8 caracteres pour la date (format jj/mm/aa). Les '/' sont automatiques")});
    QCOMPARE(c.Date_A->text(), QString());
    env.oublierMessages();
    test::saisir(c.Date_A, QStringLiteral("12-09-07"));
    QCOMPARE(env.textes(),
             QStringList{QStringLiteral("Attention le format date doit etre jj/mm/aa. Les '/' sont automatiques")});
    QCOMPARE(c.Date_A->text(), QString());
    QVERIFY(!c.Debut_A->isEnabled());
    test::saisir(c.Date_A, QStringLiteral("12/09/07"));
    QVERIFY(test::aLeFocus(c, c.Debut_A));

    // Start time: empty, wrong length, wrong shape; the text stays.
    c.Mnu_Sep_Oui_Click();
    env.oublierMessages();
    test::entree(c.Debut_A);
    // With separators back on, "1435" becomes "14:35" and the focus passes to the end time. The
    // only message is the one from the empty Enter before.
    test::saisir(c.Debut_A, QStringLiteral("1435"));
    QCOMPARE(c.Debut_A->text(), QStringLiteral("14:35"));
    QCOMPARE(env.textes(),
             QStringList{QStringLiteral("Attention vous devez entrer l'heure de debut (pour le classement) ")});
    QVERIFY(test::aLeFocus(c, c.Fin_A));

    c.Mnu_Sep_Non_Click();
    c.Debut_A->clear();
    env.oublierMessages();
    // "143" fails on length and "14h35" on shape. Unlike the date, the start time keeps the text
    // typed.
    test::saisir(c.Debut_A, QStringLiteral("143"));
    c.Debut_A->clear();
    test::saisir(c.Debut_A, QStringLiteral("14h35"));
    QCOMPARE(env.textes(),
             (QStringList{QStringLiteral("Attention 5 caracteres pour l'heure (format hh:mm. Les ':' sont automatique)"),
                          QStringLiteral("Attention le format date doit etre hh:mm")}));
    QCOMPARE(c.Debut_A->text(), QStringLiteral("14h35"));

    // End time: checked on Enter, or "+" copies the start and skips the report sent.
    env.oublierMessages();
    // An empty end time is refused on length; it does not get the message that an empty start time
    // gets.
    test::entree(c.Fin_A);
    QCOMPARE(env.textes(), QStringList{QStringLiteral(
                               "Attention 5 caracteres pour l'heure (format hh:mm. Les ':' sont automatique)")});
    test::saisir(c.Fin_A, QStringLiteral("14:40"));
    QVERIFY(test::aLeFocus(c, c.RSTE_A));
    QCOMPARE(c.RSTE_A->cursorPosition(), 2);

    c.Debut_A->clear();
    // "+" copies the start, which is empty here, so the end stays blank. The focus jumps over the
    // sent report, which keeps its "59", to the received report.
    test::taper(c.Fin_A, QStringLiteral("+"));
    QCOMPARE(c.Fin_A->text(), QString());
    QVERIFY(test::aLeFocus(c, c.RSTR_A));
    QCOMPARE(c.RSTE_A->text(), QStringLiteral("59"));
    QCOMPARE(Couleurs_Etat::fond(c.Fin_A), bgr(0xC0FFFF));
    QCOMPARE(Couleurs_Etat::fond(c.RSTR_A), bgr(0xC0FFC0));
}

void TestSaisie::qthEtRemarques()
{
    test::Environnement env;
    Carnet& c = test::demarrerStation(env);
    test::entree(c.Bande_A);
    test::saisir(c.Indicatif_A, QStringLiteral("F1ABC"));
    test::saisir(c.Depart_A, QStringLiteral("89"));
    test::saisir(c.Locator_A, QStringLiteral("JN17VV"));
    test::entree(c.Mode_A);
    c.Activ_A->setCurrentIndex(1);  // DFCF
    test::entree(c.Activ_A);
    // The report field already holds "59"; the typed "a" is appended in capitals.
    test::saisir(c.RSTE_A, QStringLiteral("a"));
    QCOMPARE(c.RSTE_A->text(), QStringLiteral("59A"));
    // The 7 digits land after the "59" already in the field, making 9 characters, one over the
    // limit of 8.
    test::saisir(c.RSTR_A, QStringLiteral("1234567"));
    QCOMPARE(env.textes().last(), QStringLiteral("Attention 8 caracteres maxi pour le report reçu"));
    c.RSTR_A->setText(QStringLiteral("57"));
    test::entree(c.RSTR_A);
    // "Jean-Sébastien B" is 16 characters, one over 15; without " B" it is 14 and passes.
    test::saisir(c.Prenom_A, QStringLiteral("Jean-Sébastien B"));
    QCOMPARE(env.textes().last(), QStringLiteral("Attention 15 caracteres maxi pour le prenom"));
    c.Prenom_A->setText(QStringLiteral("Jean-Sébastien"));
    test::entree(c.Prenom_A);
    QVERIFY(test::aLeFocus(c, c.QTH_A));
    env.oublierMessages();

    // The reference typed after the prefill, in capitals.
    test::saisir(c.QTH_A, QStringLiteral("7512"));
    QCOMPARE(c.QTH_A->text(), QStringLiteral("DFCF 7512"));
    test::saisir(c.QTH_A, QStringLiteral("5"));
    QCOMPARE(env.textes(), (QStringList{QStringLiteral("Attention 10 caracteres pour le DFCF ex 'DFCF 89125'"),
                                        QStringLiteral("Le n° du DFCF ne correspond pas au n° du departement")}));
    QVERIFY(!c.Remarques_A->isEnabled());
    // This text is 23 characters, over the 20 of the QTH; "DFCF 89125" fits and opens the remarks.
    c.QTH_A->setText(QStringLiteral("DFCF 89125 CHATEAU DE X"));
    env.oublierMessages();
    test::entree(c.QTH_A);
    QCOMPARE(env.textes(), QStringList{QStringLiteral("Attention 20 caracteres maxi pour le QTH")});
    c.QTH_A->setText(QStringLiteral("DFCF 89125"));
    test::entree(c.QTH_A);
    QVERIFY(test::aLeFocus(c, c.Remarques_A));
    QVERIFY(c.Annuler->isEnabled());

    env.oublierMessages();
    // The 30 typed characters follow the "C. " prefill and make 33, so the text is refused and the
    // save button stays closed. The 30-character version that follows is accepted.
    test::saisir(c.Remarques_A, QStringLiteral("chateau de la belle au bois do"));
    QCOMPARE(c.Remarques_A->text(), QStringLiteral("C. CHATEAU DE LA BELLE AU BOIS DO"));
    QCOMPARE(env.textes(), QStringList{QStringLiteral("Attention 30 caracteres maxi pour les remarques")});
    QVERIFY(!c.Enregistrer->isEnabled());
    c.Remarques_A->setText(QStringLiteral("C. CHATEAU DE LA BELLE AU BOI"));
    test::entree(c.Remarques_A);
    QVERIFY(c.Enregistrer->isEnabled());
    QVERIFY(test::aLeFocus(c, c.Enregistrer));
    QCOMPARE(Couleurs_Etat::fond(c.Remarques_A), bgr(0xC0FFFF));
}

void TestSaisie::pendantUneEdition()
{
    test::Environnement env;
    Carnet& c = test::demarrerStation(env);
    // During an edit the fields are opened by hand, because the normal chain would keep them
    // closed until each earlier field passed.
    Prog().Edition_En_Cours = true;
    c.Bande_A->setCurrentIndex(4);
    c.Indicatif_A->setEnabled(true);
    c.Depart_A->setEnabled(true);
    c.Locator_A->setEnabled(true);

    test::entree(c.Bande_A);
    test::saisir(c.Indicatif_A, QStringLiteral("f1abc"));
    test::saisir(c.Locator_A, QStringLiteral("jn0"));
    test::saisir(c.Depart_A, QStringLiteral("31"));
    // Typing still upper-cases; no check ran, no lookup, no message.
    QCOMPARE(c.Indicatif_A->text(), QStringLiteral("F1ABC"));
    QCOMPARE(c.Locator_A->text(), QStringLiteral("JN0"));
    QVERIFY(env.messages.empty());
    // Index 4 was chosen, but with no check on Enter, Bande_Courante keeps its "144 Mhz" and no
    // callsign or department state is recorded.
    QCOMPARE(Prog().Bande_Courante, QStringLiteral("144 Mhz"));
    QCOMPARE(Prog().Indicatif_Saisi, QString());
    QCOMPARE(Prog().Etat_Departement_Saisi, QString());
    // Only the department's length is checked.
    test::saisir(c.Depart_A, QStringLiteral("5"));
    QCOMPARE(env.textes(), QStringList{QStringLiteral("Attention 2 caracteres pour le departement")});
}

// QTEST_MAIN builds the QApplication that the real window needs. The moc include is required
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestSaisie)
#include "tst_saisie.moc"
