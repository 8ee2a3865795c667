// The department and square grid: the painting rules on file lines, then the window's views
// painted from real status files.
#include "commun/Outils_Test.h"

#include "logbook/Carnet.h"
#include "logbook/Carnet_Grille.h"
#include "platform/Dialogues.h"
#include "platform/Reglages.h"
#include "station/Couleurs_Etat.h"
#include "station/Listes.h"
#include "station/Variables_Programme.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {

using test::Confirme;
using test::Contacte;
using test::Envoyee;
using test::JauneClair;
using test::ligneCarre;
using test::ligneDepartement;
using test::Recue;

// The station F6ABC with its files from the templates, the lines given replacing theirs.
void preparerStation(test::Environnement& env, const QStringList& departements, const QStringList& carres,
                     const QString& bande = QStringLiteral("144 Mhz"))
{
    // Writes the settings that Form_Load reads: callsign F6ABC and locator JN23AB under "Setup",
    // and, under "Setup F6ABC", the band stored as its position in station::Liste_Bandes(). A band
    // missing from that list is stored as "-1", because indexOf returns -1.
    const QString app = QStringLiteral("Velmarin");
    plateforme::SaveSetting(app, QStringLiteral("Setup"), QStringLiteral("Indicatif Station"), QStringLiteral("F6ABC"));
    plateforme::SaveSetting(app, QStringLiteral("Setup"), QStringLiteral("Locator Station"), QStringLiteral("JN23AB"));
    plateforme::SaveSetting(app, QStringLiteral("Setup F6ABC"), QStringLiteral("bande Utilisee"),
                            QString::number(station::Liste_Bandes().indexOf(bande)));
    // The prefix file is copied from the FXXXX template. A failed QVERIFY returns only from this
    // helper, so the calling test goes on with the log, department and locator files left
    // unwritten.
    QVERIFY(QFile::copy(env.chemin(QStringLiteral("FXXXX_Prefixe.txt")), env.chemin(QStringLiteral("F6ABC_Prefixe.txt"))));
    // An empty log, so the station starts with no QSO and only the two status files below decide
    // the grid's colours.
    test::ecrireOctets(env.chemin(QStringLiteral("F6ABC.log")), QByteArray());
    test::ecrireOctets(env.chemin(QStringLiteral("F6ABC_Departement.txt")), test::enAnsi(departements));
    test::ecrireOctets(env.chemin(QStringLiteral("F6ABC_Locator.txt")), test::enAnsi(carres));
}

// The background of grid cell i, read from Carnet's Dpt array. The tests pass indices 0 to 99, the
// range the loop in stationVide walks.
QColor fondCellule(int i)
{
    return Couleurs_Etat::fond(Carnet::instance().Dpt[i]);
}

// The caption of the grid's group box, which carries the count of counted cells together with the
// band or the field.
QString titreGrille()
{
    return Carnet::instance().Frame3->title();
}

} // namespace

// The first five slots call the pure painting and text functions directly. The rest drive the
// Carnet singleton after Form_Load has read the files that preparerStation wrote.
class TestCarnetGrille : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cellulesDesDepartements();
    void peintureDepartements();
    void peintureCarres();
    void textesDesCellules();
    void titres();

    void grilleAuDemarrage();
    void stationVide();
    void vueCarresEtRetour();
    void vueCarresRefuseeEnHF();
    void bandeGrilleEnVueCarres();
    void carteDuChamp();
    void bandeSaisieChoisie();
    void fichierDepartementIntrouvable();
    void memesChoixRepeints();
};

void TestCarnetGrille::cellulesDesDepartements()
{
    // Codes "01" to "95" map to their number. "2A" and "2B" map to 96 and 97 in either case, so
    // "96" shares a cell with Corsica's "2A". Anything that is not a two-character code, such as
    // "XX" or "7", gives -1.
    QCOMPARE(grille::celluleDepartement(QStringLiteral("01")), 1);
    QCOMPARE(grille::celluleDepartement(QStringLiteral("95")), 95);
    QCOMPARE(grille::celluleDepartement(QStringLiteral("2A")), 96);
    QCOMPARE(grille::celluleDepartement(QStringLiteral("2a")), 96);
    QCOMPARE(grille::celluleDepartement(QStringLiteral("2B")), 97);
    QCOMPARE(grille::celluleDepartement(QStringLiteral("2b")), 97);
    QCOMPARE(grille::celluleDepartement(QStringLiteral("96")), 96);
    QCOMPARE(grille::celluleDepartement(QStringLiteral("XX")), -1);
    QCOMPARE(grille::celluleDepartement(QStringLiteral("7")), -1);

    // codeCellule is the reverse mapping, zero-padded to two digits. Cells 96 and 97 come back as
    // lower-case "2a" and "2b", so "2A" → 96 → "2a" does not keep the case.
    QCOMPARE(grille::codeCellule(5), QStringLiteral("05"));
    QCOMPARE(grille::codeCellule(0), QStringLiteral("00"));
    QCOMPARE(grille::codeCellule(96), QStringLiteral("2a"));
    QCOMPARE(grille::codeCellule(97), QStringLiteral("2b"));
    QCOMPARE(grille::codeCellule(99), QStringLiteral("99"));
}

void TestCarnetGrille::peintureDepartements()
{
    const QString b = QStringLiteral("144 Mhz");
    // Each line carries a status character for one band. Statuses 1 to 4 select a colour, '0'
    // marks an unworked department, and any other value is counted without a colour.
    const QStringList lignes = {
        ligneDepartement(QStringLiteral("01"), b, QLatin1Char('1')),
        ligneDepartement(QStringLiteral("02"), b, QLatin1Char('2')),
        ligneDepartement(QStringLiteral("03"), b, QLatin1Char('0')),
        ligneDepartement(QStringLiteral("04"), b, QLatin1Char('7')),          // counted, not coloured
        ligneDepartement(QStringLiteral("05"), QStringLiteral("50 Mhz"), QLatin1Char('4')),  // another band
        ligneDepartement(QStringLiteral("2A"), b, QLatin1Char('3')),
        ligneDepartement(QStringLiteral("2b"), b, QLatin1Char('4')),
        QStringLiteral("06"),                                                  // too short to have a status
    };
    const grille::Peinture p = grille::peintureDepartements(lignes, b);
    // The count of 5 is traced as 01, 02, 04, 2A and 2b, which are the non-'0' statuses on 144
    // Mhz. 03 has '0', 05 is on 50 Mhz, and "06" is too short to carry a status.
    QCOMPARE(p.compteur, 5);
    // The colour follows the status: '1' Contacte, '2' Envoyee, '3' Recue, '4' Confirme. Cells
    // with no such status keep the window background.
    QCOMPARE(p.couleurs[1], Contacte);
    QCOMPARE(p.couleurs[2], Envoyee);
    QCOMPARE(p.couleurs[96], Recue);
    QCOMPARE(p.couleurs[97], Confirme);
    for (int i : {0, 3, 4, 5, 6, 20, 98, 99})
        QCOMPARE(p.couleurs[i], Couleurs_Etat::fondFenetre());
    // etats holds the raw status of each cell. Cell 4 still reads '0` even though its line said
    // '7', so a status outside 1 to 4 is counted but not stored.
    QCOMPARE(p.etats[96], QLatin1Char('3'));
    QCOMPARE(p.etats[4], QLatin1Char('0'));

    // The same lines on the other band.
    const grille::Peinture p50 = grille::peintureDepartements(lignes, QStringLiteral("50 Mhz"));
    // Only the 05 line is on 50 Mhz. Its '4' gives Confirme and makes the count 1, and cell 1
    // falls back to the window background.
    QCOMPARE(p50.compteur, 1);
    QCOMPARE(p50.couleurs[5], Confirme);
    QCOMPARE(p50.couleurs[1], Couleurs_Etat::fondFenetre());
}

void TestCarnetGrille::peintureCarres()
{
    const QString b = QStringLiteral("144 Mhz");
    const QStringList lignes = {
        ligneCarre(QStringLiteral("JN22"), b, QLatin1Char('0')),
        ligneCarre(QStringLiteral("JN23"), b, QLatin1Char('4')),
        ligneCarre(QStringLiteral("JN07"), b, QLatin1Char('1')),
        ligneCarre(QStringLiteral("JN99"), b, QLatin1Char('8')),   // counted, not coloured
        ligneCarre(QStringLiteral("IN23"), b, QLatin1Char('1')),   // another field
        ligneCarre(QStringLiteral("JN45"), QStringLiteral("432 Mhz"), QLatin1Char('2')),
    };
    // Only lines that begin with the field "JN" and are on the band are read. The two digits after
    // the field select the cell, so JN23 goes to cell 23. The count of 3 is JN23, JN07 and JN99,
    // since JN22 has '0'. Unworked squares are painted JauneClair, not the window background.
    const grille::Peinture p = grille::peintureLocators(lignes, b, QStringLiteral("JN"));
    QCOMPARE(p.compteur, 3);
    QCOMPARE(p.couleurs[23], Confirme);
    QCOMPARE(p.couleurs[7], Contacte);
    for (int i : {0, 22, 45, 99})
        QCOMPARE(p.couleurs[i], JauneClair);

    // With field "IN", only IN23 matches, so cell 23 takes IN23's status '1' and the count is 1.
    const grille::Peinture in = grille::peintureLocators(lignes, b, QStringLiteral("IN"));
    QCOMPARE(in.compteur, 1);
    QCOMPARE(in.couleurs[23], Contacte);

    // The HF bands have no square column: nothing is read.
    const grille::Peinture hf = grille::peintureLocators(lignes, QStringLiteral("14 Mhz"), QStringLiteral("JN"));
    // On 14 Mhz no line is read: the count is 0 and every square stays JauneClair.
    QCOMPARE(hf.compteur, 0);
    QCOMPARE(hf.couleurs[23], JauneClair);
}

void TestCarnetGrille::textesDesCellules()
{
    struct Cas {
        int cellule;
        const char* departements;
        const char* carres;
    };
    // In the department view there is "X" at 20, because Corsica uses 2a and 2b, and 98 and 99 are
    // blank. In the square view every cell shows its own two-digit number.
    const Cas cas[] = {{0, "00", "00"},  {5, "05", "05"},  {19, "19", "19"}, {20, "X", "20"}, {21, "21", "21"},
                       {95, "95", "95"}, {96, "2a", "96"}, {97, "2b", "97"}, {98, "", "98"},  {99, "", "99"}};
    for (const Cas& c : cas) {
        QCOMPARE(grille::texteCellule(c.cellule, false), QString::fromLatin1(c.departements));
        QCOMPARE(grille::texteCellule(c.cellule, true), QString::fromLatin1(c.carres));
    }
    // The department legends begin with four spaces and the square legends with three.
    QCOMPARE(grille::legendeContacte(false), QStringLiteral("    Dpt Contacté"));
    QCOMPARE(grille::legendeConfirme(false), QStringLiteral("    Dpt Confirmé"));
    QCOMPARE(grille::legendeContacte(true), QStringLiteral("   Carré Contacté"));
    QCOMPARE(grille::legendeConfirme(true), QStringLiteral("   Carré Confirmé"));
}

void TestCarnetGrille::titres()
{
    // A count of zero is still printed as a number followed by the plural word.
    QCOMPARE(Titre_Departements(12, QStringLiteral("144 Mhz")), QStringLiteral(" 12 Départements sur 144 Mhz"));
    QCOMPARE(Titre_Departements(0, QStringLiteral("144 Mhz")), QStringLiteral(" 0 Départements sur 144 Mhz"));
    QCOMPARE(grille::titreCarres(7, QStringLiteral("JN")), QStringLiteral(" 7 moyens carrés dans le carré JN"));
}

void TestCarnetGrille::grilleAuDemarrage()
{
    test::Environnement env;
    const QString b = QStringLiteral("144 Mhz");
    preparerStation(env,
                    {ligneDepartement(QStringLiteral("01"), b, QLatin1Char('1'), QStringLiteral("Ain")),
                     ligneDepartement(QStringLiteral("2A"), b, QLatin1Char('3'), QStringLiteral("Corse-du-Sud")),
                     ligneDepartement(QStringLiteral("2b"), b, QLatin1Char('2'), QStringLiteral("Haute-Corse")),
                     ligneDepartement(QStringLiteral("33"), b, QLatin1Char('7'), QStringLiteral("Gironde")),
                     ligneDepartement(QStringLiteral("75"), b, QLatin1Char('0'), QStringLiteral("Paris"))},
                    {});
    // Form_Load paints the grid from the department file. A message box at this point would fail
    // the test, and its texts are joined with "|" into the failure message.
    Carnet::instance().Form_Load();
    QVERIFY2(env.messages.empty(), qPrintable(env.textes().join(QLatin1Char('|'))));

    QCOMPARE(fondCellule(96), Recue);
    QCOMPARE(fondCellule(97), Envoyee);
    QCOMPARE(fondCellule(1), Contacte);
    QCOMPARE(fondCellule(33), Couleurs_Etat::fondFenetre());
    QCOMPARE(fondCellule(75), Couleurs_Etat::fondFenetre());
    // The four counted departments are 01, 2A, 2b and 33. 33 is counted with status '7' but left
    // uncoloured, and 75 with '0' is not counted. Compteur_Carte holds the same count.
    QCOMPARE(titreGrille(), QStringLiteral(" 4 Départements sur 144 Mhz"));
    QCOMPARE(Prog().Compteur_Carte, 4);
    QCOMPARE(Carnet::instance().Dpt[96]->text(), QStringLiteral("2a"));
    QCOMPARE(Carnet::instance().Dpt[20]->text(), QStringLiteral("X"));

    // Another band of the grid: the same file, another column.
    Carnet::instance().Bande_Grille->setCurrentText(QStringLiteral("50 Mhz"));
    QCOMPARE(Prog().Bande_Affichee, QStringLiteral("50 Mhz"));
    QCOMPARE(titreGrille(), QStringLiteral(" 0 Départements sur 50 Mhz"));
    QCOMPARE(fondCellule(96), Couleurs_Etat::fondFenetre());
}

void TestCarnetGrille::stationVide()
{
    test::Environnement env;
    preparerStation(env, {}, {});
    // The real template: every status "0".
    QFile::remove(env.chemin(QStringLiteral("F6ABC_Departement.txt")));
    // Replaces the empty department file with the installed template, so the grid is built from
    // real lines whose statuses are all '0'.
    QVERIFY(QFile::copy(env.chemin(QStringLiteral("FXXXX_Departement.txt")), env.chemin(QStringLiteral("F6ABC_Departement.txt"))));
    Carnet::instance().Form_Load();

    QCOMPARE(titreGrille(), QStringLiteral(" 0 Départements sur 144 Mhz"));
    // All 100 cells are checked, 0 to 99, including 98 and 99, which have no department.
    for (int i = 0; i < 100; ++i)
        QCOMPARE(fondCellule(i), Couleurs_Etat::fondFenetre());
}

void TestCarnetGrille::vueCarresEtRetour()
{
    test::Environnement env;
    const QString b = QStringLiteral("144 Mhz");
    preparerStation(env, {ligneDepartement(QStringLiteral("2A"), b, QLatin1Char('3'))},
                    {ligneCarre(QStringLiteral("IN23"), b, QLatin1Char('1')), ligneCarre(QStringLiteral("JN23"), b, QLatin1Char('4')),
                     ligneCarre(QStringLiteral("JN24"), b, QLatin1Char('0'))});
    Carnet::instance().Form_Load();
    Carnet& c = Carnet::instance();
    // The field is chosen before switching views, so the square view opens on JN rather than on
    // the default field.
    c.Carre_Grille->setCurrentText(QStringLiteral("JN"));

    // The second radio button switches to the square view. The field list is enabled only in that
    // view.
    c.Option1[2]->setChecked(true);
    QVERIFY(env.messages.empty());
    QVERIFY(c.Carre_Grille->isEnabled());
    QCOMPARE(fondCellule(23), Confirme);
    QCOMPARE(fondCellule(24), JauneClair);
    QCOMPARE(fondCellule(96), JauneClair);
    // The count is 1: JN23 with '4'. JN24 has '0' and is not counted, and IN23 belongs to the
    // other field.
    QCOMPARE(titreGrille(), QStringLiteral(" 1 moyens carrés dans le carré JN"));
    QCOMPARE(c.Dpt[20]->text(), QStringLiteral("20"));
    QCOMPARE(c.Dpt[96]->text(), QStringLiteral("96"));
    QCOMPARE(c.Dpt[97]->text(), QStringLiteral("97"));
    QCOMPARE(c.Dpt[98]->text(), QStringLiteral("98"));
    QCOMPARE(c.Dpt[99]->text(), QStringLiteral("99"));
    QCOMPARE(c.Dpt[0]->text(), QStringLiteral("00"));
    QCOMPARE(c.Label27->text(), QStringLiteral("   Carré Contacté"));
    QCOMPARE(c.Label1->text(), QStringLiteral("   Carré Confirmé"));

    // Another field: its own lines only.
    c.Carre_Grille->setCurrentText(QStringLiteral("IN"));
    QCOMPARE(fondCellule(23), Contacte);
    QCOMPARE(titreGrille(), QStringLiteral(" 1 moyens carrés dans le carré IN"));
    // KO has no lines in the file, so no square is coloured and the count is 0.
    c.Carre_Grille->setCurrentText(QStringLiteral("KO"));
    QCOMPARE(fondCellule(23), JauneClair);
    QCOMPARE(titreGrille(), QStringLiteral(" 0 moyens carrés dans le carré KO"));

    // Back to the departments: designed texts and colours again.
    c.Option1[1]->setChecked(true);
    QVERIFY(!c.Carre_Grille->isEnabled());
    QCOMPARE(c.Dpt[96]->text(), QStringLiteral("2a"));
    QCOMPARE(c.Dpt[97]->text(), QStringLiteral("2b"));
    QCOMPARE(c.Dpt[20]->text(), QStringLiteral("X"));
    QCOMPARE(c.Dpt[98]->text(), QString());
    QCOMPARE(c.Dpt[99]->text(), QString());
    QCOMPARE(c.Dpt[0]->text(), QStringLiteral("00"));
    QCOMPARE(fondCellule(96), Recue);
    QCOMPARE(fondCellule(23), Couleurs_Etat::fondFenetre());
    QCOMPARE(titreGrille(), QStringLiteral(" 1 Départements sur 144 Mhz"));
    QCOMPARE(c.Label27->text(), QStringLiteral("    Dpt Contacté"));
    QCOMPARE(c.Label1->text(), QStringLiteral("    Dpt Confirmé"));
    QVERIFY(env.messages.empty());
}

void TestCarnetGrille::vueCarresRefuseeEnHF()
{
    test::Environnement env;
    const QString b = QStringLiteral("144 Mhz");
    preparerStation(env, {ligneDepartement(QStringLiteral("2A"), b, QLatin1Char('3'))},
                    {ligneCarre(QStringLiteral("JN23"), b, QLatin1Char('4'))});
    Carnet::instance().Form_Load();
    Carnet& c = Carnet::instance();
    {
        // The grid's band list shows 14 MHz while the grid still shows 144 MHz.
        const QSignalBlocker bloque(c.Bande_Grille);
        c.Bande_Grille->setCurrentText(QStringLiteral("14 Mhz"));
    }
    // The switch to squares reads the band from the list, refuses it as HF with one message and
    // stays in the department view.
    c.Option1[2]->setChecked(true);

    QCOMPARE(env.textes(), QStringList{QStringLiteral("Pas de gestion des carrés locator pour les bandes HF")});
    // Bande_Affichee already follows the list, even though the caption and colours are still those
    // of 144 Mhz.
    QCOMPARE(Prog().Bande_Affichee, QStringLiteral("14 Mhz"));
    QCOMPARE(fondCellule(96), Recue);
    QCOMPARE(c.Dpt[96]->text(), QStringLiteral("2a"));
    QCOMPARE(c.Dpt[20]->text(), QStringLiteral("X"));
    QCOMPARE(titreGrille(), QStringLiteral(" 1 Départements sur 144 Mhz"));
    QVERIFY(!c.Carre_Grille->isEnabled());
    QCOMPARE(c.Label27->text(), QStringLiteral("    Dpt Contacté"));
}

void TestCarnetGrille::bandeGrilleEnVueCarres()
{
    test::Environnement env;
    const QString b = QStringLiteral("144 Mhz");
    preparerStation(env, {}, {ligneCarre(QStringLiteral("JN23"), b, QLatin1Char('4')),
                              ligneCarre(QStringLiteral("JN33"), QStringLiteral("432 Mhz"), QLatin1Char('2'))});
    Carnet::instance().Form_Load();
    Carnet& c = Carnet::instance();
    c.Carre_Grille->setCurrentText(QStringLiteral("JN"));
    c.Option1[2]->setChecked(true);
    QCOMPARE(Prog().Bande_Affichee, QStringLiteral("144 Mhz"));

    // In the square view, a band change repaints the squares from the locator file: JN33 with '2'
    // on 432 Mhz gives Envoyee. Bande_Affichee is not touched.
    c.Bande_Grille->setCurrentText(QStringLiteral("432 Mhz"));
    QCOMPARE(fondCellule(33), Envoyee);
    QCOMPARE(fondCellule(23), JauneClair);
    QCOMPARE(titreGrille(), QStringLiteral(" 1 moyens carrés dans le carré JN"));
    // The square view leaves the band of the department paintings alone.
    QCOMPARE(Prog().Bande_Affichee, QStringLiteral("144 Mhz"));

    // An HF band is refused with a message, and the 432 Mhz painting and caption stay in place.
    c.Bande_Grille->setCurrentText(QStringLiteral("7.0 Mhz"));
    QCOMPARE(env.textes(), QStringList{QStringLiteral("Pas de gestion des carrés locator pour les bandes HF")});
    QCOMPARE(fondCellule(33), Envoyee);
    QCOMPARE(titreGrille(), QStringLiteral(" 1 moyens carrés dans le carré JN"));
    QCOMPARE(Prog().Bande_Affichee, QStringLiteral("144 Mhz"));

    // The field list refuses too while the band is HF.
    c.Carre_Grille->setCurrentText(QStringLiteral("IN"));
    // Changing the field while the list shows HF is refused with a second message, and the JN
    // caption stays.
    QCOMPARE(env.messages.size(), size_t(2));
    QCOMPARE(titreGrille(), QStringLiteral(" 1 moyens carrés dans le carré JN"));
}

void TestCarnetGrille::carteDuChamp()
{
    test::Environnement env;
    const QString b = QStringLiteral("144 Mhz");
    preparerStation(env, {}, {ligneCarre(QStringLiteral("JN23"), b, QLatin1Char('4'))});
    Carnet::instance().Form_Load();

    QString champ, bande;
    QChar etat23;
    // The callback receives the field, the band and the computed Peinture when Affiche_Locators
    // paints. The values are captured by reference in the locals below.
    grille::definirPeintreCarteChamp([&](const QString& c, const QString& bd, const grille::Peinture& p) {
        champ = c;
        bande = bd;
        etat23 = p.etats[23];
    });
    // The counter starts at -1, so the check below proves that Affiche_Locators wrote it.
    int compteur = -1;
    Carnet::instance().Affiche_Locators(b, QStringLiteral("JN"), compteur);
    // Clearing the callback means later paintings do not call a lambda whose captured locals no
    // longer exist once this test ends.
    grille::definirPeintreCarteChamp(nullptr);

    QCOMPARE(compteur, 1.0);
    QCOMPARE(champ, QStringLiteral("JN"));
    QCOMPARE(bande, b);
    QCOMPARE(etat23, QLatin1Char('4'));
    // Painting does not touch the view's texts or caption: the callers do.
    QCOMPARE(Carnet::instance().Dpt[96]->text(), QStringLiteral("2a"));
    // The caption is still the one Form_Load wrote for the empty department file.
    QCOMPARE(titreGrille(), QStringLiteral(" 0 Départements sur 144 Mhz"));
}

void TestCarnetGrille::bandeSaisieChoisie()
{
    test::Environnement env;
    preparerStation(env, {}, {});
    Carnet::instance().Form_Load();
    Carnet& c = Carnet::instance();
    QVERIFY(c.Indicatif_A->isEnabled());

    // Picking a band in the entry list disables the callsign field and paints it JauneClair. The
    // band field takes the colour given by depuisBGR(0xC0FFC0).
    c.Bande_A->setCurrentIndex(3);
    QVERIFY(!c.Indicatif_A->isEnabled());
    QCOMPARE(Couleurs_Etat::fond(c.Indicatif_A), JauneClair);
    QCOMPARE(Couleurs_Etat::fond(c.Bande_A), Couleurs_Etat::depuisBGR(0xC0FFC0));
    // Choosing a band is not yet entering it.
    QCOMPARE(Prog().Bande_Courante, QStringLiteral("144 Mhz"));
}

void TestCarnetGrille::fichierDepartementIntrouvable()
{
    test::Environnement env;
    const QString b = QStringLiteral("144 Mhz");
    preparerStation(env, {ligneDepartement(QStringLiteral("01"), b, QLatin1Char('1'))}, {});
    Carnet::instance().Form_Load();
    // The file is removed after Form_Load, so the grid already holds the Contacte painting of
    // department 01.
    QFile::remove(env.chemin(QStringLiteral("F6ABC_Departement.txt")));

    // Queued before the call, this asks the program to end 50 ms later from the event loop. The
    // test then expects finDemandee().
    QTimer::singleShot(50, [] { plateforme::terminerProgramme(); });
    int compteur = 99;
    // With the file gone, Affiche_Departements returns false, leaves the counter at 99 and leaves
    // the earlier colours in place.
    QVERIFY(!Carnet::instance().Affiche_Departements(b, compteur));
    QVERIFY(env.finDemandee());
    QCOMPARE(compteur, 99.0);
    QCOMPARE(fondCellule(1), Contacte);
}

// QTEST_MAIN supplies main(). The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestCarnetGrille)
#include "tst_carnet_grille.moc"

void TestCarnetGrille::memesChoixRepeints()
{
    test::Environnement env;
    preparerStation(env, {ligneDepartement(QStringLiteral("75"), QStringLiteral("144 Mhz"), u'1')}, {});
    Carnet& c = Carnet::instance();
    c.Form_Load();
    QCOMPARE(fondCellule(75), Contacte);

    // The file changes behind the grid; the operator picks the band already shown.
    test::ecrireOctets(env.chemin(QStringLiteral("F6ABC_Departement.txt")),
                       test::enAnsi({ligneDepartement(QStringLiteral("75"), QStringLiteral("144 Mhz"), u'4')}));
    // activated is emitted even when the same item is chosen again. Its handler re-reads the file,
    // so department 75 picks up the new status '4'.
    Q_EMIT c.Bande_Grille->activated(c.Bande_Grille->currentIndex());
    QCOMPARE(fondCellule(75), Confirme);

    // Reloading the band already selected from the code runs the band list's handler too.
    c.Indicatif_A->setEnabled(true);
    c.Lit_Bande_Et_Mode();
    QVERIFY(!c.Indicatif_A->isEnabled());
}
