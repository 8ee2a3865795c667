// The department, activity and locator-field maps: their paintings read back from the cells of
// the windows, and the pictures themselves checked for land and sea where they belong.
#include "commun/Outils_Test.h"

#include "logbook/Carnet.h"
#include "reports/Carte.h"
#include "reports/Carte_Acti.h"
#include "reports/Carte_Champ.h"
#include "reports/Cartes.h"
#include "reports/Geographie.h"
#include "reports/Select_Locator.h"
#include "station/Couleurs_Etat.h"
#include "station/Ligne_QSO.h"
#include "station/Listes.h"
#include "station/Variables_Programme.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <map>

namespace {

using namespace test;

// Station callsign; the status files and the log are named from it (_Departement.txt,
// _Locator.txt, .log).
const QString Indicatif = QStringLiteral("F5XYZ");

// A QSO of an activity on a band, with its department and QSL digit.
QString qso(const QString& activite, const QString& bande, const QString& departement, const QString& etat)
{
    // The line is parsed into fields, three of them are overwritten, and it is written back with
    // texte(). That way activity, department and status land in their record columns whatever
    // their length.
    station::Ligne_QSO l = station::Ligne_QSO::depuis(test::ligneQSO(QStringLiteral("01/02/24"), QStringLiteral("F1AAA"),
                                                                    QStringLiteral("10:00"), bande));
    l.Numero_Activite = activite;
    l.Departement_QSO = departement;
    l.Etat_QSL = etat;
    return l.texte();
}

// Lines given to demarrer, positional in this order: department file, square file, log. An empty
// list leaves an empty file.
struct Fichiers {
    QStringList departements = {};
    QStringList carres = {};
    QStringList journal = {};
};

// The station started in the main window, its status files holding only the lines given, and
// the map windows installed.
Carnet& demarrer(test::Environnement& env, const Fichiers& f = {}, std::optional<int> bande = 10)
{
    // Both status files are written in Windows-1252 through enAnsi before the station starts, so
    // the station reads only the lines given.
    test::ecrireOctets(env.chemin(Indicatif + QStringLiteral("_Departement.txt")), test::enAnsi(f.departements));
    test::ecrireOctets(env.chemin(Indicatif + QStringLiteral("_Locator.txt")), test::enAnsi(f.carres));
    test::StationTest s;
    s.fichiers = {QStringLiteral("_Prefixe.txt"), QStringLiteral("_Absent.txt")};
    s.journal = f.journal;
    s.bande = bande;
    Cartes::Installer();
    Carnet& c = test::demarrerStation(env, s);
    Cartes::Installer();
    return c;
}

// The cell index is the department number, with 96 and 97 standing for 2A and 2B; on a field map
// it is the two-digit square number.
QColor cellule(Carte_Base& carte, int i)
{
    return carte.Dep[i]->couleur();
}

// The colour at a place of the map picture, read from what the window shows.
QColor pixel(const QImage& capture, const QPointF& p)
{
    // The point is rounded to the nearest pixel by toPoint.
    return capture.pixelColor(p.toPoint());
}

// The colour most of a 5 by 5 pixel patch has: a border line crossing it does not count.
QColor dominante(const QImage& image, const QPointF& p)
{
    // Counts each of the 25 pixel values. std::max_element keeps the first of equal counts and the
    // map is sorted by QRgb, so a tie goes to the smallest value.
    std::map<QRgb, int> n;
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy)
            ++n[image.pixel(p.toPoint() + QPoint(dx, dy))];
    return QColor(std::max_element(n.begin(), n.end(), [](auto a, auto b) { return a.second < b.second; })->first);
}

// Saves a capture where VELMARIN_CAPTURES points, for a person to look at.
void garder(const QImage& image, const QString& nom)
{
    // Nothing is saved when the variable is unset or empty, and a failed save is ignored.
    const QString dossier = qEnvironmentVariable("VELMARIN_CAPTURES");
    if (!dossier.isEmpty())
        image.save(QDir(dossier).filePath(nom));
}

} // namespace

class TestCartes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each test here builds its own Environnement on the stack, while the Carnet instance and the
    // Prog() globals outlive it. Both are reset so the next test starts clean.
    void cleanup()
    {
        Carnet::detruireInstance();
        Prog() = {};
    }

    void menusOuvrentLesCartes();
    void carteDepartementsALOuverture();
    void carteDepartementsSuitLaBande();
    void carteActivitesMeilleurEtat();
    void carteActivitesFiltreEtBandeDuCarnet();
    void carteActivitesSansActivite();
    void champPeintAvecLaGrille();
    void deuxChampsOuvertsCoteACote();
    void champFermePuisRepeint();
    void regleActivite();
    void imageFrance();
    void imageChampJN();
    void imagesDesNeufChamps();
};

// Each menu action is enabled and opens its window, found by object name; none of this may raise a
// message.
void TestCartes::menusOuvrentLesCartes()
{
    test::Environnement env;
    Carnet& c = demarrer(env);
    for (QAction* a : {c.Mnu_Carte_Dpt, c.Mnu_Carte_Loc, c.Mnu_Carte_Activation})
        QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));
    c.Mnu_Carte_Dpt->trigger();
    c.Mnu_Carte_Loc->trigger();
    c.Mnu_Carte_Activation->trigger();
    for (const char* nom : {"Carte", "Select_Locator", "Carte_Acti"}) {
        QWidget* f = test::fenetre(QString::fromLatin1(nom));
        QVERIFY2(f && f->isVisible(), nom);
    }
    QCOMPARE(test::fenetre(QStringLiteral("Carte"))->windowTitle(), QStringLiteral("Départements contactés"));
    QCOMPARE(test::fenetre(QStringLiteral("Carte_Acti"))->windowTitle(), QStringLiteral("Carte_Activations"));
    QCOMPARE(test::fenetre(QStringLiteral("Select_Locator"))->windowTitle(), QStringLiteral("Selection Locator"));
    // The chooser opens on "JN" and "144 Mhz" with only the fields and bands that have maps.
    auto& s = Select_Locator::instance();
    QCOMPARE(s.Liste_Locator->currentText(), QStringLiteral("JN"));
    QCOMPARE(s.Bande_T->currentText(), QStringLiteral("144 Mhz"));
    QCOMPARE(test::elements(s.Bande_T).first(), QStringLiteral("50 Mhz"));
    QCOMPARE(s.Bande_T->count(), 8);
    QCOMPARE(test::elements(s.Liste_Locator).join(QLatin1Char(',')), QStringLiteral("IM,IN,IO,JM,JN,JO,KM,KN,KO"));
    QVERIFY(env.messages.empty());
}

// The map opens on band "7.0 Mhz" and reads only that band's column. "01", "2A", "2b", "13" and
// "29" count, giving 5; "33" at "0" counts nothing, and "75" is on 144 Mhz.
void TestCartes::carteDepartementsALOuverture()
{
    test::Environnement env;
    const QString b = QStringLiteral("7.0 Mhz");
    demarrer(env, {{ligneDepartement(QStringLiteral("01"), b, QLatin1Char('1')),
                    ligneDepartement(QStringLiteral("2A"), b, QLatin1Char('3')),
                    ligneDepartement(QStringLiteral("2b"), b, QLatin1Char('4')),
                    ligneDepartement(QStringLiteral("13"), b, QLatin1Char('2')),
                    ligneDepartement(QStringLiteral("29"), b, QLatin1Char('7')),
                    ligneDepartement(QStringLiteral("33"), b, QLatin1Char('0')),
                    ligneDepartement(QStringLiteral("75"), QStringLiteral("144 Mhz"), QLatin1Char('4'))}});
    Cartes::Afficher_Carte();
    Carte& carte = Carte::instance();

    // Opened painted for "7.0 Mhz": the "7" counts a department and colours nothing.
    QCOMPARE(carte.Bande_S->currentText(), b);
    // Digits 1 to 4 give Contacte, Envoyee, Recue and Confirme. The lowercase key "2b" reads the
    // same as "2B", cell 97.
    QCOMPARE(carte.Bande_Carte->text(), b);
    QCOMPARE(carte.Nb_Carte->text(), QStringLiteral(" 5 Départements sur 7.0 Mhz"));
    QCOMPARE(cellule(carte, 1), Contacte);
    QCOMPARE(cellule(carte, 13), Envoyee);
    QCOMPARE(cellule(carte, 96), Recue);
    QCOMPARE(cellule(carte, 97), Confirme);
    for (int i : {29, 33, 75, 0, 20})
        QCOMPARE(cellule(carte, i), Couleurs_Etat::fondFenetre());
    // There is one cell of each colour, so each counter shows 1. They count colours, not lines,
    // which is why the "7" of department 29 adds to the total of 5 but to no counter.
    QCOMPARE(QStringList({carte.SQ->text(), carte.QE->text(), carte.QR->text(), carte.DC->text()}),
             QStringList({QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")}));
    // Cell captions: Corsica in lowercase, other numbers on two digits ("05"), and cells 20, 98
    // and 99 marked "X".
    QCOMPARE(carte.Dep[96]->text(), QStringLiteral("2a"));
    QCOMPARE(carte.Dep[97]->text(), QStringLiteral("2b"));
    for (int i : {20, 98, 99})
        QCOMPARE(carte.Dep[i]->text(), QStringLiteral("X"));
    QCOMPARE(carte.Dep[5]->text(), QStringLiteral("05"));
    // Opening the map sets Bande_Affichee to its band.
    QCOMPARE(Prog().Bande_Affichee, b);
}

// Choosing "432 Mhz" on the map repaints it from that band's column: only 13, at sent, so QE
// counts 1 and DC 0.
void TestCartes::carteDepartementsSuitLaBande()
{
    test::Environnement env;
    Carnet& c = demarrer(env, {{ligneDepartement(QStringLiteral("75"), QStringLiteral("144 Mhz"), QLatin1Char('4')),
                                ligneDepartement(QStringLiteral("76"), QStringLiteral("144 Mhz"), QLatin1Char('4')),
                                ligneDepartement(QStringLiteral("13"), QStringLiteral("432 Mhz"), QLatin1Char('2'))}});
    Cartes::Afficher_Carte();
    Carte& carte = Carte::instance();
    carte.Bande_S->setCurrentText(QStringLiteral("432 Mhz"));
    QCOMPARE(carte.Nb_Carte->text(), QStringLiteral(" 1 Départements sur 432 Mhz"));
    QCOMPARE(cellule(carte, 13), Envoyee);
    QCOMPARE(cellule(carte, 75), Couleurs_Etat::fondFenetre());
    QCOMPARE(carte.QE->text(), QStringLiteral("1"));
    QCOMPARE(carte.DC->text(), QStringLiteral("0"));
    // The map's band becomes Bande_Affichee, yet the main grid is repainted for "144 Mhz", still
    // selected in Bande_A.
    QCOMPARE(Prog().Bande_Affichee, QStringLiteral("432 Mhz"));
    // The main grid is repainted for the entry band, and its caption names that band.
    QCOMPARE(c.Bande_A->currentText(), QStringLiteral("144 Mhz"));
    QCOMPARE(Couleurs_Etat::fond(c.Dpt[75]), Confirme);
    QCOMPARE(Couleurs_Etat::fond(c.Dpt[13]), Couleurs_Etat::fondFenetre());
    // On 144 Mhz, departments 75 and 76 make the 2 of the caption.
    QCOMPARE(c.Frame3->title(), QStringLiteral(" 2 Départements sur 144 Mhz"));

    // Closed and opened again: painted afresh for "7.0 Mhz".
    carte.close();
    // Reopening starts again from "7.0 Mhz" rather than the band last chosen, and the cell of 13
    // returns to the background.
    Cartes::Afficher_Carte();
    QCOMPARE(carte.Bande_Carte->text(), QStringLiteral("7.0 Mhz"));
    QCOMPARE(cellule(carte, 13), Couleurs_Etat::fondFenetre());
    QVERIFY(env.messages.empty());
}

// Seven of the nine QSOs are of activity 1, "DFCF", the first entry; the activity 0 and activity 2
// QSOs count nothing. The map starts on "Toutes QRG", so every band counts.
void TestCartes::carteActivitesMeilleurEtat()
{
    test::Environnement env;
    const QString v = QStringLiteral("144 Mhz"), u = QStringLiteral("432 Mhz");
    demarrer(env, {{}, {},
                   {qso(QStringLiteral("1"), v, QStringLiteral("22"), QStringLiteral("1")),
                    qso(QStringLiteral("1"), u, QStringLiteral("22"), QStringLiteral("4")),
                    qso(QStringLiteral("1"), v, QStringLiteral("35"), QStringLiteral("3")),
                    qso(QStringLiteral("1"), v, QStringLiteral("35"), QStringLiteral("2")),
                    qso(QStringLiteral("1"), v, QString(), QStringLiteral("1")),
                    qso(QStringLiteral("1"), v, QStringLiteral("2B"), QStringLiteral("1")),
                    qso(QStringLiteral("1"), u, QStringLiteral("44"), QStringLiteral("9")),
                    qso(QStringLiteral("0"), v, QStringLiteral("56"), QStringLiteral("4")),
                    qso(QStringLiteral("2"), v, QStringLiteral("29"), QStringLiteral("4"))}});
    Cartes::Afficher_Carte_Acti();
    Carte_Acti& carte = Carte_Acti::instance();
    QCOMPARE(carte.Bande_A->currentText(), QStringLiteral("Toutes QRG"));
    QCOMPARE(carte.Activite_A->currentText(), QStringLiteral("DFCF"));
    QCOMPARE(test::elements(carte.Activite_A),
             QStringList({QStringLiteral("DFCF"), QStringLiteral("DMF"), QStringLiteral("DPLF"), QStringLiteral("IOTA")}));
    // Nothing painted before "Afficher".
    QVERIFY(carte.NB_Activ->text().isEmpty());

    // Afficher copies the chosen activity and band into Label6 and Bande_Carte as it paints.
    carte.Aff_Carte->click();
    QCOMPARE(carte.Label6->text(), QStringLiteral("DFCF"));
    QCOMPARE(carte.Bande_Carte->text(), QStringLiteral("Toutes QRG"));
    // Worked on 144, confirmed on 432: confirmed. Received then sent: stays received.
    QCOMPARE(cellule(carte, 22), Confirme);
    QCOMPARE(cellule(carte, 35), Recue);
    // "2B" lands on cell 97.
    QCOMPARE(cellule(carte, 97), Contacte);
    // A status "9" counts the QSO and colours nothing; plain QSOs and other activities do not count.
    for (int i : {44, 56, 29})
        QCOMPARE(cellule(carte, i), Couleurs_Etat::fondFenetre());
    garder(carte.grab().toImage(), QStringLiteral("carte_acti.png"));
    // The total of 7 counts every activity-1 QSO, including the one with no department and the one
    // at status 9. TotDep 3 counts the painted cells: 22, 35 and 97.
    QCOMPARE(carte.NB_Activ->text(), QStringLiteral("7"));
    QCOMPARE(carte.TotDep->text(), QStringLiteral("3"));
    // Counters go by colour in the order contacted, sent, received, confirmed. 97 contacted, 35
    // received and 22 confirmed give 1, 0, 1, 1.
    QCOMPARE(QStringList({carte.Label15->text(), carte.Label14->text(), carte.Label13->text(), carte.Label12->text()}),
             QStringList({QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("1")}));
}

// With "144 Mhz" only the first QSO counts, so 22 shows its status 1 and the total is 1, even
// though the 432 Mhz QSO of the same department is confirmed.
void TestCartes::carteActivitesFiltreEtBandeDuCarnet()
{
    test::Environnement env;
    const QString v = QStringLiteral("144 Mhz"), u = QStringLiteral("432 Mhz");
    Carnet& c = demarrer(env, {{ligneDepartement(QStringLiteral("22"), v, QLatin1Char('1'))}, {},
                               {qso(QStringLiteral("1"), v, QStringLiteral("22"), QStringLiteral("1")),
                                qso(QStringLiteral("1"), u, QStringLiteral("22"), QStringLiteral("4")),
                                qso(QStringLiteral("3"), u, QStringLiteral("50"), QStringLiteral("2"))}});
    Cartes::Afficher_Carte_Acti();
    Carte_Acti& carte = Carte_Acti::instance();
    carte.Bande_A->setCurrentText(v);
    carte.Aff_Carte->click();
    QCOMPARE(cellule(carte, 22), Contacte);
    QCOMPARE(carte.NB_Activ->text(), QStringLiteral("1"));

    // Activity at list position 2 is activity number 3.
    carte.Bande_A->setCurrentText(u);
    carte.Activite_A->setCurrentIndex(2);
    carte.Aff_Carte->click();
    QCOMPARE(carte.Label6->text(), QStringLiteral("DPLF"));
    // The second paint clears the cells of the first, so 22 returns to the background.
    QCOMPARE(cellule(carte, 22), Couleurs_Etat::fondFenetre());
    QCOMPARE(cellule(carte, 50), Envoyee);

    // "Toutes QRG" is the map's own choice: the main grid keeps its band, so a later
    // repaint of the grid still shows a real band.
    carte.Bande_A->setCurrentIndex(0);
    carte.Aff_Carte->click();
    // Bande_Affichee keeps "144 Mhz". After Annuler, cell 22 of the main grid shows the department
    // file's "1".
    QCOMPARE(Prog().Bande_Affichee, v);
    c.Annuler->click();
    QCOMPARE(Couleurs_Etat::fond(c.Dpt[22]), Contacte);
    QVERIFY(!c.Frame3->title().contains(QStringLiteral("Toutes QRG")));
    QVERIFY(env.messages.empty());
}

// With "NB Activite" at "1", the activity list is empty and Afficher only asks for an activity,
// painting nothing.
void TestCartes::carteActivitesSansActivite()
{
    test::Environnement env;
    demarrer(env);
    test::ecrireReglageStation(Indicatif, QStringLiteral("NB Activite"), QStringLiteral("1"));
    Cartes::Afficher_Carte_Acti();
    Carte_Acti& carte = Carte_Acti::instance();
    QCOMPARE(carte.Activite_A->count(), 0);
    carte.Aff_Carte->click();
    QCOMPARE(env.textes(), QStringList{QStringLiteral("Selectionnez une Activité")});
    QVERIFY(carte.NB_Activ->text().isEmpty());

    // Without a log the map says so and shows nothing.
    test::ecrireReglageStation(Indicatif, QStringLiteral("NB Activite"), QStringLiteral("3"));
    // The window is closed and reopened after the setting changes, then the log is removed.
    // Afficher reports the missing file by name and shows a total of 0.
    carte.close();
    Cartes::Afficher_Carte_Acti();
    QFile::remove(env.chemin(Indicatif + QStringLiteral(".log")));
    env.oublierMessages();
    carte.Aff_Carte->click();
    QCOMPARE(env.messages.size(), size_t(1));
    QVERIFY(env.messages.front().texte.contains(QStringLiteral("F5XYZ.log")));
    QCOMPARE(carte.NB_Activ->text(), QStringLiteral("0"));
}

// Command1 opens the field and band the chooser shows, "JN" and "144 Mhz" by default. Only the JN
// squares of the file paint it, and IN23 opens no IN map.
void TestCartes::champPeintAvecLaGrille()
{
    test::Environnement env;
    const QString v = QStringLiteral("144 Mhz");
    Carnet& c = demarrer(env, {{}, {ligneCarre(QStringLiteral("JN23"), v, QLatin1Char('2')),
                                    ligneCarre(QStringLiteral("JN32"), v, QLatin1Char('4')),
                                    ligneCarre(QStringLiteral("IN23"), v, QLatin1Char('1'))}});
    Cartes::Afficher_Select_Locator();
    Select_Locator::instance().Command1->click();

    Carte_Champ* jn = Carte_Champ::existante(QStringLiteral("JN"));
    QVERIFY(jn && jn->isVisible());
    QCOMPARE(jn->windowTitle(), QStringLiteral("Carré JN"));
    QCOMPARE(jn->Label4->text(), QStringLiteral("Carrés moyens du carré JN contactés bande : "));
    QCOMPARE(jn->Bande_Carre->text(), v);
    // Square JN23 is cell 23; digits 2 and 4 give Envoyee and Confirme.
    QCOMPARE(cellule(*jn, 23), Envoyee);
    QCOMPARE(cellule(*jn, 32), Confirme);
    QCOMPARE(cellule(*jn, 22), Couleurs_Etat::fondFenetre());
    // Square 23: third column from the west, fourth row from the south.
    const QRect r23 = jn->Dep[23]->geometry(), r33 = jn->Dep[33]->geometry(), r24 = jn->Dep[24]->geometry();
    // 33 lies east of 23 on the same row, and 24 lies above it with the same left edge. So the
    // first digit grows eastward and the second northward.
    QVERIFY(r33.left() > r23.right());
    QCOMPARE(r33.top(), r23.top());
    QVERIFY(r24.bottom() < r23.top());
    QCOMPARE(r24.left(), r23.left());
    // The main grid shows the same painting in its square colours.
    QCOMPARE(Couleurs_Etat::fond(c.Dpt[23]), Envoyee);
    // An unworked square is JauneClair on the main grid, while on the field map it is the window
    // background.
    QCOMPARE(Couleurs_Etat::fond(c.Dpt[22]), JauneClair);
    QCOMPARE(Prog().Compteur_Carte, 2);
    QVERIFY(!Carte_Champ::existante(QStringLiteral("IN")));
}

// Opening a second field keeps the first one open. Each window holds its own band, KO on 144 Mhz
// and IM on 432 Mhz, and is painted from that band's lines only.
void TestCartes::deuxChampsOuvertsCoteACote()
{
    test::Environnement env;
    const QString v = QStringLiteral("144 Mhz"), u = QStringLiteral("432 Mhz");
    demarrer(env, {{}, {ligneCarre(QStringLiteral("KO11"), v, QLatin1Char('3')),
                        ligneCarre(QStringLiteral("IM99"), u, QLatin1Char('1'))}});
    Cartes::Afficher_Select_Locator();
    Select_Locator& s = Select_Locator::instance();
    s.Liste_Locator->setCurrentText(QStringLiteral("KO"));
    s.Command1->click();
    s.Liste_Locator->setCurrentText(QStringLiteral("IM"));
    s.Bande_T->setCurrentText(u);
    s.Command1->click();
    Carte_Champ* ko = Carte_Champ::existante(QStringLiteral("KO"));
    Carte_Champ* im = Carte_Champ::existante(QStringLiteral("IM"));
    QVERIFY(ko && im && ko->isVisible() && im->isVisible());
    QCOMPARE(cellule(*ko, 11), Recue);
    QCOMPARE(ko->Bande_Carre->text(), v);
    QCOMPARE(cellule(*im, 99), Contacte);
    QCOMPARE(cellule(*im, 11), Couleurs_Etat::fondFenetre());
    QCOMPARE(im->Bande_Carre->text(), u);
}

// Closing a field map unloads it (estChargee false), while the same pointer stays usable for the
// checks below.
void TestCartes::champFermePuisRepeint()
{
    test::Environnement env;
    const QString v = QStringLiteral("144 Mhz");
    Carnet& c = demarrer(env, {{}, {ligneCarre(QStringLiteral("JN23"), v, QLatin1Char('4'))}});
    Cartes::Afficher_Select_Locator();
    Select_Locator::instance().Command1->click();
    Carte_Champ* jn = Carte_Champ::existante(QStringLiteral("JN"));
    jn->close();
    QVERIFY(!jn->estChargee());

    // The grid's square view paints the field: its map is prepared hidden.
    c.Carre_Grille->setCurrentText(QStringLiteral("JN"));
    // Choosing JN in the grid's square list and ticking Option1[2] loads the map again, hidden,
    // painted from the file: JN23 at "4" gives Confirme.
    c.Option1[2]->click();
    QVERIFY(jn->estChargee());
    QVERIFY(!jn->isVisible());
    QCOMPARE(cellule(*jn, 23), Confirme);
    QCOMPARE(jn->Bande_Carre->text(), v);

    // "Afficher" opens it repainted for the chooser's band.
    test::ecrireOctets(env.chemin(Indicatif + QStringLiteral("_Locator.txt")),
                       test::enAnsi({ligneCarre(QStringLiteral("JN23"), QStringLiteral("50 Mhz"), QLatin1Char('1'))}));
    // The square file is rewritten with only a 50 Mhz line before Afficher, so the repaint reads
    // the file again. JN23 becomes Contacte, and the caption shows the chooser's band.
    Select_Locator::instance().Bande_T->setCurrentText(QStringLiteral("50 Mhz"));
    Select_Locator::instance().Command1->click();
    QVERIFY(jn->isVisible());
    QCOMPARE(cellule(*jn, 23), Contacte);
    QCOMPARE(jn->Bande_Carre->text(), QStringLiteral("50 Mhz"));
}

void TestCartes::regleActivite()
{
    // Columns read from whole records: band, activity, status and department.
    const QString v = QStringLiteral("144 Mhz");
    // peintureActivite keeps the lines of the given band and activity, and "12" and "1" do not
    // match each other. The first call keeps only the first line, 05 at "2". With ToutesBandes and
    // "1", the second and third lines count: 05 at "3" and "2a" on cell 96 at "4".
    const QStringList lignes = {qso(QStringLiteral("12"), v, QStringLiteral("05"), QStringLiteral("2")),
                                qso(QStringLiteral("1"), v, QStringLiteral("05"), QStringLiteral("3")),
                                qso(QStringLiteral("1"), QStringLiteral("50 Mhz"), QStringLiteral("2a"), QStringLiteral("4"))};
    const cartes::PeintureActivite a = cartes::peintureActivite(lignes, v, QStringLiteral("12"));
    QCOMPARE(a.total, 1);
    QCOMPARE(a.etats[5], QLatin1Char('2'));
    const cartes::PeintureActivite b = cartes::peintureActivite(lignes, cartes::ToutesBandes, QStringLiteral("1"));
    QCOMPARE(b.total, 2);
    QCOMPARE(b.etats[5], QLatin1Char('3'));
    QCOMPARE(b.etats[96], QLatin1Char('4'));
    // The counters go by colour.
    std::array<QColor, cartes::NombreCellules> couleurs;
    // compteCouleurs counts cells by colour into contacted, sent, received and confirmed.
    // JauneClair and the background count nothing, so two Confirme cells give {0, 0, 0, 2}.
    couleurs.fill(Couleurs_Etat::fondFenetre());
    couleurs[1] = Confirme;
    couleurs[2] = Confirme;
    couleurs[3] = JauneClair;
    QCOMPARE(cartes::compteCouleurs(couleurs), (std::array<int, 4>{0, 0, 0, 2}));
}

// Places are turned into pixels with the France projection, and the capture is read at those
// pixels. Colours compare by name, so alpha is ignored.
void TestCartes::imageFrance()
{
    test::Environnement env;
    demarrer(env, {{ligneDepartement(QStringLiteral("75"), QStringLiteral("7.0 Mhz"), QLatin1Char('4'))}});
    Cartes::Afficher_Carte();
    Carte& carte = Carte::instance();
    const QImage capture = carte.Picture1->grab().toImage();
    garder(capture, QStringLiteral("france.png"));
    garder(carte.grab().toImage(), QStringLiteral("carte.png"));
    const geographie::Projection proj = geographie::projectionFrance();
    const QColor france = geographie::couleurFrance(), mer = geographie::couleurMer(), terre = geographie::couleurTerre();

    struct Lieu {
        const char* nom;
        double lon, lat;
        QColor attendu;
    };
    const Lieu lieux[] = {
        {"Nantes", -1.55, 47.22, france},   {"Grenoble", 5.72, 45.19, france},       {"Vannes", -2.76, 47.66, france},
        {"Reims", 4.03, 49.26, france},  {"Strasbourg", 7.70, 48.55, france}, {"Ajaccio", 8.85, 41.98, france},
        {"Golfe du Lion", 4.0, 42.8, mer},  {"Au sud de Marseille", 5.37, 42.9, mer},
        {"Manche", -1.0, 50.0, mer},        {"Madrid", -3.70, 40.42, mer},       {"Espagne", -2.0, 42.3, terre},
        {"Suisse", 8.20, 47.0, terre},      {"Allemagne", 9.0, 50.0, terre},
    };
    for (const Lieu& l : lieux) {
        const QPointF p = proj.pixel(l.lon, l.lat);
        if (!QRectF(QPointF(0, 0), capture.size()).contains(p))
            continue;  // outside the picture (Madrid)
        QVERIFY2(pixel(capture, p).name() == l.attendu.name(), l.nom);
    }
    // Paris is inside France on the map, its cell in the enlarged inset, coloured.
    QCOMPARE(pixel(capture, proj.pixel(2.35, 48.86)).name(), france.name());
    // Cell 75 is painted Confirme from the 7.0 Mhz line. Paris, projected with the inset
    // projection, falls within 4 pixels of that cell.
    const QRect r75 = carte.Dep[75]->geometry();
    QCOMPARE(pixel(capture, r75.center()).name(), Confirme.name());
    const QPointF paris = geographie::projectionEncart().pixel(2.35, 48.86);
    QVERIFY(QRectF(r75).adjusted(-4, -4, 4, 4).contains(paris));
    // Each department's cell stands on land of France (the inset ones on the inset's land),
    // no two cells overlap, the cells of no department in the sea.
    for (int i = 0; i < cartes::NombreCellules; ++i) {
        // Every pair of cells is checked once (j from i + 1): each cell lies inside the picture
        // and overlaps no other.
        const QRect r = carte.Dep[i]->geometry();
        QVERIFY2(QRect(QPoint(0, 0), capture.size()).contains(r), qPrintable(QString::number(i)));
        for (int j = i + 1; j < cartes::NombreCellules; ++j)
            QVERIFY2(!r.intersects(carte.Dep[j]->geometry()), qPrintable(QStringLiteral("%1 %2").arg(i).arg(j)));
    }
    for (const geographie::Departement& d : geographie::Departements()) {
        // Departments in the inset are placed with the inset projection, the others with the main
        // one. Their cell points must fall on France in the bare image, which has no cells drawn.
        const QPointF p = (geographie::dansEncart(d.code) ? geographie::projectionEncart() : proj).pixel(d.cellule);
        QCOMPARE(geographie::imageFrance().pixelColor(p.toPoint()).name(), france.name());
    }
    // Cell 20 is the one placed on the sea.
    QCOMPARE(geographie::imageFrance().pixelColor(carte.Dep[20]->geometry().center()).name(), mer.name());
    // Corsica's cells on Corsica.
    QVERIFY(proj.pixel(8.5, 41.3).y() > carte.Dep[96]->geometry().center().y());
    // Pixel y grows downward. So cell 96 (2A) lies north of 41.3° and cell 97 (2B) south of 43.0°,
    // both taken at 8.5°E.
    QVERIFY(proj.pixel(8.5, 43.0).y() < carte.Dep[97]->geometry().center().y());
}

// The JN map is painted from five square lines; JN73 at "0" must look like an unworked square.
void TestCartes::imageChampJN()
{
    test::Environnement env;
    const QString bande = QStringLiteral("144 Mhz");
    demarrer(env, {{},
                   {ligneCarre(QStringLiteral("JN25"), bande, QLatin1Char('4')),
                    ligneCarre(QStringLiteral("JN23"), bande, QLatin1Char('2')),
                    ligneCarre(QStringLiteral("JN18"), bande, QLatin1Char('3')),
                    ligneCarre(QStringLiteral("JN53"), bande, QLatin1Char('1')),
                    ligneCarre(QStringLiteral("JN73"), bande, QLatin1Char('0'))}});
    Cartes::Afficher_Select_Locator();
    Select_Locator::instance().Command1->click();
    Carte_Champ* jn = Carte_Champ::existante(QStringLiteral("JN"));
    const QImage capture = jn->Picture1->grab().toImage();
    garder(capture, QStringLiteral("jn.png"));
    garder(jn->grab().toImage(), QStringLiteral("carte_jn.png"));
    garder(Select_Locator::instance().grab().toImage(), QStringLiteral("select_locator.png"));
    const geographie::Projection proj = geographie::projectionChamp(QStringLiteral("JN"));

    // Square JN23 is the rectangle 4°-6°E, 43°-44°N; Marseille lies in its cell.
    const QRect r23 = jn->Dep[23]->geometry();
    // Marseille falls inside cell 23, and the cell matches the projected rectangle of JN23 within
    // 2 pixels on each side.
    QVERIFY(r23.contains(proj.pixel(5.37, 43.30).toPoint()));
    QVERIFY(QRectF(r23).adjusted(-2, -2, 2, 2).contains(proj.pixels(QRectF(4, 43, 2, 1))));

    // Each square in the exact colour of its status, land or sea under it, as on the main grid;
    // an unworked square in the window background.
    struct Lieu {
        double lon, lat;
        QColor attendue;
    };
    const Lieu lieux[] = {
        {4.83, 45.76, Couleurs_Etat::couleur(QLatin1Char('4'))},  // JN25, Lyon
        {5.37, 43.05, Couleurs_Etat::couleur(QLatin1Char('2'))},  // JN23, off Marseille
        {2.35, 48.86, Couleurs_Etat::couleur(QLatin1Char('3'))},  // JN18, Paris
        {11.25, 43.77, Couleurs_Etat::couleur(QLatin1Char('1'))}, // JN53, Florence
        {15.0, 43.5, Couleurs_Etat::fondFenetre()},               // JN73, Adriatic
        {3.0, 40.5, Couleurs_Etat::fondFenetre()},                // JN10, not in the file
    };
    for (const Lieu& l : lieux)
        QCOMPARE(dominante(capture, proj.pixel(l.lon, l.lat)).name(), l.attendue.name());

    // The coastline runs over the colour: in the south-east quarter of JN23 (Toulon), away
    // from the cell's number, pixels of another colour than the square's.
    const QColor envoyee = Couleurs_Etat::couleur(QLatin1Char('2'));
    // The quarter runs from the cell's centre to one pixel inside its bottom-right corner; since
    // pixel y grows downward, this is the south-east quarter.
    const QRect quart(r23.center(), r23.bottomRight() - QPoint(1, 1));
    int traits = 0;
    for (int x = quart.left(); x <= quart.right(); ++x)
        for (int y = quart.top(); y <= quart.bottom(); ++y)
            traits += capture.pixelColor(x, y).rgb() != envoyee.rgb();
    // More than 10 differing pixels means the coastline is drawn over the colour. Fewer than a
    // quarter of the area means the square is still mostly painted.
    QVERIFY2(traits > 10 && traits < quart.width() * quart.height() / 4, qPrintable(QString::number(traits)));
}

// Eight fields have places here, JN being left to the window test above. An unknown field name
// returns a null image.
void TestCartes::imagesDesNeufChamps()
{
    // Each field is drawn from its own area: a few places known to be land or sea in each.
    struct Lieu {
        const char* champ;
        double lon, lat;
        bool terre;
    };
    const Lieu lieux[] = {
        {"IO", -7.5, 53.5, true},  {"IO", -15.0, 55.5, false}, // Ireland, Atlantic
        {"IN", -4.5, 40.5, true},  {"IN", -15.0, 45.5, false}, // Castile, Atlantic
        {"IM", -6.5, 32.5, true},  {"IM", -12.5, 35.5, false}, // Morocco, Atlantic
        {"JO", 13.5, 52.5, true},  {"JO", 5.0, 55.5, false},   // Berlin, North Sea
        {"JM", 9.0, 34.5, true},   {"JM", 19.0, 35.5, false},  // Tunisia, Ionian Sea
        {"KO", 30.5, 50.5, true},  {"KO", 20.5, 57.5, false},  // Kyiv, Baltic
        {"KN", 23.5, 42.5, true},  {"KN", 34.5, 43.5, false},  // Sofia, Black Sea
        {"KM", 35.5, 38.5, true},  {"KM", 25.5, 34.5, false},  // Anatolia, south of Crete
    };
    for (const Lieu& l : lieux) {
        const QString champ = QString::fromLatin1(l.champ);
        const QImage& image = geographie::imageChamp(champ);
        garder(image, champ.toLower() + QStringLiteral(".png"));
        const QPointF p = geographie::projectionChamp(champ).pixel(l.lon, l.lat);
        const QColor attendu = l.terre ? geographie::couleurTerre() : geographie::couleurMer();
        // QColor equality is used here, so alpha counts too, unlike the name comparisons above.
        QVERIFY2(dominante(image, p) == attendu,
                 qPrintable(QStringLiteral("%1 %2 %3 %4").arg(champ).arg(l.lon).arg(l.lat).arg(dominante(image, p).name())));
    }
    QVERIFY(geographie::imageChamp(QStringLiteral("AA")).isNull());
}

QTEST_MAIN(TestCartes)
#include "tst_cartes.moc"
