// Rebuilds of the award status files from the log: the in-memory rebuild against the per-line
// reference, the rules of each rebuild, the refusals and the held actions.
#include "commun/Outils_Test.h"
#include "commun/Reference_Mises_A_Jour.h"

#include "logbook/Carnet.h"
#include "platform/Fichiers.h"
#include "station/Fenetre_Progression.h"
#include "station/Fenetres_Station.h"
#include "station/Mises_A_Jour.h"
#include "station/Retenue_Actions.h"
#include "station/Variables_Programme.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

const QString Indicatif = QStringLiteral("F5XYZ");

// Builds one template line: the key padded with blanks to `largeur` columns, then `etats` zero
// status digits, then the name. For example, ligneCle("EA", 7, 17, "  Espagne") gives "EA", five
// blanks, 17 zeros and "  Espagne". A key longer than `largeur` is not cut, because leftJustified
// only pads, so the following columns shift right.
QString ligneCle(const QString& cle, int largeur, int etats, const QString& nom = QString())
{
    return cle.leftJustified(largeur, QLatin1Char(' ')) + QString(etats, QLatin1Char('0')) + nom;
}

// Small templates with the traps of the matching rules.
QStringList modelePrefixes(bool cleVide)
{
    // EA and EA8 overlap, F is a single letter, TK and F are both French, and HB9 stands alone
    // with no status columns at all. Both rebuilds must treat every one of these lines the same
    // way.
    QStringList l{ligneCle(QStringLiteral("EA"), 7, 17, QStringLiteral("  Espagne")),
                  ligneCle(QStringLiteral("EA8"), 7, 17, QStringLiteral("  Canaries")),
                  ligneCle(QStringLiteral("F"), 7, 17, QStringLiteral("  France")),
                  ligneCle(QStringLiteral("TK"), 7, 17, QStringLiteral("  Corse")),
                  QStringLiteral("HB9"),  // too short for any band column
                  ligneCle(QStringLiteral("DL"), 7, 17, QStringLiteral("  Allemagne"))};
    // Index 5 puts the blank-key line between HB9 and DL, so a rebuild that stops or skips on an
    // empty key would diverge from the reference.
    if (cleVide)
        l.insert(5, ligneCle(QString(), 7, 17, QStringLiteral("  Divers")));
    return l;
}

// Department keys take 3 columns before 17 status digits. The list also holds an empty line, a
// key-only line "05", and 75 twice, the second under another name.
QStringList modeleDepartements()
{
    return {ligneCle(QStringLiteral("13"), 3, 17, QStringLiteral(" Bouches-du-Rhone")),
            QString(),
            QStringLiteral("05"),
            ligneCle(QStringLiteral("75"), 3, 17, QStringLiteral(" Paris")),
            ligneCle(QStringLiteral("96"), 3, 17, QStringLiteral(" Corse du Sud")),
            ligneCle(QStringLiteral("97"), 3, 17, QStringLiteral(" Haute Corse")),
            ligneCle(QStringLiteral("75"), 3, 17, QStringLiteral(" Paris bis"))};
}

// Squares take 5 columns before 8 status digits. The list adds an empty line, "JO10 000" with only
// three digits, a second JN23 and a line whose key is blank.
QStringList modeleLocators()
{
    return {ligneCle(QStringLiteral("JN23"), 5, 8), QString(), ligneCle(QStringLiteral("IN97"), 5, 8),
            QStringLiteral("JO10 000"), ligneCle(QStringLiteral("JN23"), 5, 8), QStringLiteral("     00000000")};
}

// A log drawn at random among the values that exercise the rules.
QStringList journalAuHasard(quint32 graine, int n)
{
    // Seeded, so each data row replays the same log on every run and a mismatch can be reproduced.
    QRandomGenerator g(graine);
    // The pools mix valid values with lower case, empty strings, band spellings that differ only
    // in case, unknown departments and status values outside 1-4 ("X", "0", "7").
    const QStringList indicatifs{"EA8AB", "EA3XY", "F5ABC", "TK5EP", "DL1AA", "QQ1AA", "HB9XX", "F", "EA", "", "ea8zz"};
    const QStringList bandes{"144 Mhz", "144 MHz", "14 Mhz", "24 Ghz", "50 MHZ", "432 Mhz", "2 Mhz", "1.3 Ghz", ""};
    const QStringList departements{"75", "13", "2A", "2a", "2b", "2B", "", "05", "96", "99"};
    const QStringList locators{"JN23AB", "IN97", "JO10XX", "", "JN23", "KN00AA", "jn23aa"};
    const QStringList etats{"1", "2", "3", "4", "", "X", "0", "7"};
    auto pris = [&g](const QStringList& l) { return l.at(int(g.bounded(l.size()))); };
    QStringList journal;
    for (int i = 0; i < n; ++i) {
        QString l = test::ligneEtat(pris(indicatifs), pris(bandes), pris(departements), pris(locators), pris(etats));
        // About one line in twelve is cut to its first 0 to 199 characters (bounded(200)), which
        // gives lines that end before or inside the status columns.
        if (g.bounded(12) == 0)
            l = l.left(int(g.bounded(200)));  // a short line
        journal << l;
    }
    return journal;
}

} // namespace

// Each slot starts from a fresh test::Environnement and default program variables (init) and then
// compares status-file bytes, the messages collected by `env` and window state.
class TestMisesAJour : public QObject {
    Q_OBJECT

    std::unique_ptr<test::Environnement> env;

    // Lines are encoded by test::enAnsi before being written, so the fixtures have the byte form
    // the program reads.
    void ecrire(const QString& nom, const QStringList& lignes)
    {
        test::ecrireOctets(env->chemin(nom), test::enAnsi(lignes));
    }
    // Raw bytes are compared, so a difference in encoding or line ends fails just like a
    // difference in content.
    QByteArray octets(const QString& nom) const { return test::lireOctets(plateforme::chemin(nom)); }
    QStringList lignes(const QString& nom) const { return plateforme::lireLignes(nom); }

    // The station's files from the templates, and its log.
    void station(const QStringList& journal)
    {
        // The callsign is set before Cree_Fichiers_Indicatif, and the log is named after it,
        // "F5XYZ.log". Any FXXXX_ templates a test wants must already be written when this runs.
        Prog().Indicatif_Station = Indicatif;
        Cree_Fichiers_Indicatif(Indicatif);
        ecrire(Indicatif + QStringLiteral(".log"), journal);
    }

    // Holds the bytes of the prefix, department, square and absent files, so a whole rebuild
    // result can be captured at once.
    struct Resultat {
        QByteArray prefixe, departement, locator, absent;
        bool operator==(const Resultat&) const = default;
    };
    Resultat lus() const
    {
        return {octets(station::fichierPrefixe()), octets(station::fichierDepartement()),
                octets(station::fichierLocator()), octets(station::fichierAbsent())};
    }

    // Both rebuilds from the same starting files; the in-memory one first.
    void comparer(const QStringList& prefixesStation)
    {
        // The fast rebuild runs first, on the starting prefix file. Its four outputs are kept
        // before the reference overwrites the same files.
        ecrire(station::fichierPrefixe(), prefixesStation);
        station::Reconstruit_Fichier_Prefixe();
        station::Reconstruit_Fichier_Departement();
        station::Reconstruit_Fichier_Locator();
        const Resultat rapide = lus();
        // The prefix file is reset to the same start, because the fast rebuild has just rewritten
        // it.
        ecrire(station::fichierPrefixe(), prefixesStation);
        // A marker line is left in the absent list so the reference must write that list out
        // itself. If it kept the old content, the absent comparison would show "ANCIEN".
        ecrire(station::fichierAbsent(), {QStringLiteral("ANCIEN")});
        reference::prefixes();
        reference::departements();
        reference::locators();
        const Resultat attendu = lus();
        // Files are compared one by one, so a failure names the file that differs.
        QCOMPARE(rapide.prefixe, attendu.prefixe);
        QCOMPARE(rapide.departement, attendu.departement);
        QCOMPARE(rapide.locator, attendu.locator);
        QCOMPARE(rapide.absent, attendu.absent);
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<test::Environnement>();
        // Prog() is reset, so no callsign, band or counter left by another slot leaks in.
        Prog() = {};
    }
    void cleanup()
    {
        // Both singletons are destroyed before the environment goes, and Prog() is cleared again
        // so the next slot starts from defaults.
        Carnet::detruireInstance();
        Fenetre_Progression::detruireInstance();
        env.reset();
        Prog() = {};
    }

    void identiqueAuParcoursLigneParLigne_data()
    {
        // Seeds 1 to 3 give logs of 400 or 50 random lines. Row "b" adds the blank-key template
        // line, and "vide" runs the rebuilds on an empty log.
        QTest::addColumn<quint32>("graine");
        QTest::addColumn<bool>("cleVide");
        QTest::addColumn<int>("n");
        QTest::newRow("a") << 1u << false << 400;
        QTest::newRow("b") << 2u << true << 400;
        QTest::newRow("c") << 3u << false << 50;
        QTest::newRow("vide") << 4u << false << 0;
    }
    void identiqueAuParcoursLigneParLigne()
    {
        QFETCH(quint32, graine);
        QFETCH(bool, cleVide);
        QFETCH(int, n);
        // The FXXXX_ templates are written before station(), because the station's own files are
        // created from them.
        ecrire(QStringLiteral("FXXXX_Prefixe.txt"), modelePrefixes(cleVide));
        ecrire(QStringLiteral("FXXXX_Departement.txt"), modeleDepartements());
        ecrire(QStringLiteral("FXXXX_Locator.txt"), modeleLocators());
        station(journalAuHasard(graine, n));
        // The station's prefix file has marks and two prefixes of the operator's.
        QStringList prefixes = modelePrefixes(cleVide);
        // Index 2 is the F line. Its 17 status columns are rewritten as 4s with 0 zeros added, so
        // the station file starts with marks that both rebuilds must handle alike.
        prefixes[2] = ligneCle(QStringLiteral("F"), 7, 0, QStringLiteral("44444444444444444  France"));
        // QQ1 with its columns and ZZ with none are prefixes the template lacks, added as an
        // operator would add them.
        prefixes << ligneCle(QStringLiteral("QQ1"), 7, 17, QStringLiteral("  Ajouté")) << QStringLiteral("ZZ");
        comparer(prefixes);
        // With no log line, the rebuilt department file must equal its template byte for byte and
        // the absent list must be empty.
        if (n == 0) {
            QCOMPARE(octets(station::fichierDepartement()), octets(QStringLiteral("FXXXX_Departement.txt")));
            QCOMPARE(octets(station::fichierAbsent()), QByteArray());
        }
    }

    // The shipped world templates, a log of every band and department.
    void identiqueAvecLesModelesLivres()
    {
        QStringList journal;
        // Seed 7 keeps this log fixed from run to run.
        QRandomGenerator g(7);
        const QStringList indicatifs{"EA8AB", "F6ABC", "DL1AA", "JA1XYZ", "VK2AB", "9A1A", "UA3AA", "QQ0QQ"};
        for (int i = 0; i < 150; ++i) {
            // bounded(17) draws 0 to 16, so only the first 17 entries of Liste_Bandes are used.
            const QString b = station::Liste_Bandes().at(int(g.bounded(17)));
            const QString loc = QStringLiteral("%1%2%3%4").arg(QChar(u'I' + g.bounded(3))).arg(QChar(u'M' + g.bounded(3)))
                                    .arg(g.bounded(10)).arg(g.bounded(10));
            // The department is 1 + bounded(95), so 1 to 95, written on two digits with a leading
            // zero: 5 gives "05". The status is 1 to 4.
            journal << test::ligneEtat(indicatifs.at(int(g.bounded(indicatifs.size()))), b,
                                       QStringLiteral("%1").arg(1 + g.bounded(95), 2, 10, QLatin1Char('0')), loc,
                                       QString::number(1 + g.bounded(4)));
        }
        station(journal);
        // Here the starting prefix file is the shipped template read back, so there are no station
        // marks.
        comparer(lignes(QStringLiteral("FXXXX_Prefixe.txt")));
    }

    void reglesDesColonnes()
    {
        // Department 75 on 144 Mhz receives 2 then 3, and "2b" on 14 Mhz receives 4 then 1. QQ9ZZ
        // has no department and logs 2 then 1 on 24 Ghz.
        station({test::ligneEtat("F6AAA", "144 Mhz", "75", "JN23AB", "2"),
                 test::ligneEtat("F6AAB", "144 Mhz", "75", "JN23AB", "3"),
                 test::ligneEtat("F6AAC", "14 Mhz", "2b", "JN23AB", "4"),
                 test::ligneEtat("F6AAC", "14 Mhz", "2b", "JN23AB", "1"),
                 test::ligneEtat("QQ9ZZ", "24 Ghz", "", "JN23AB", "2"),
                 test::ligneEtat("QQ9ZZ", "24 Ghz", "", "JN23AB", "1")});
        station::Reconstruit_Fichier_Prefixe();
        station::Reconstruit_Fichier_Departement();
        station::Reconstruit_Fichier_Locator();
        QString etat, nom, ligne;
        Lit_Etat_Departement(QStringLiteral("75"), etat, nom, QStringLiteral("144 Mhz"), ligne);
        // 3 comes after 2 and is kept.
        QCOMPARE(etat, QStringLiteral("3"));
        // The log says "2b", yet the status is read under 97, which shows the rebuild files that
        // department under 97.
        Lit_Etat_Departement(QStringLiteral("97"), etat, nom, QStringLiteral("14 Mhz"), ligne);
        QCOMPARE(etat, QStringLiteral("4"));  // "1" after "4" leaves "4"
        Lit_Etat_Locator(QStringLiteral("JN23"), etat, QStringLiteral("144 Mhz"), ligne);
        // Column 2 is 144 Mhz, with the 3 that came after 2. Column 8 is 24 Ghz, where the 1 that
        // came after 2 left 2. The 14 Mhz lines leave every column at 0.
        QCOMPARE(ligne.mid(5, 8), QStringLiteral("03000002"));  // 14 Mhz skipped, 24 Ghz counted
        // QQ9ZZ appears once per log line: the absent list keeps duplicates.
        QCOMPARE(lignes(station::fichierAbsent()), QStringList({"QQ9ZZ", "QQ9ZZ"}));
    }

    void unPrefixeAjouteSurvit()
    {
        // The log reaches prefix 1B and F: 1B only through the line added below, F through the
        // template.
        station({test::ligneEtat("1B1AB", "144 Mhz", "", "", "3"), test::ligneEtat("F6AAA", "144 Mhz", "", "", "1")});
        QStringList prefixes = lignes(station::fichierPrefixe());
        // The size before the addition, so the result can prove that exactly one line was added
        // and kept.
        const int taille = int(prefixes.size());
        prefixes << Ajout_Prefixe::Ligne_Prefixe(QStringLiteral("1B"), QStringLiteral("Pays du test"));
        // Index 7 is the first status column after the 7-column key, so this puts a mark the log
        // does not support.
        prefixes.last()[7] = QLatin1Char('2');  // a stale mark on 1.8 Mhz
        ecrire(station::fichierPrefixe(), prefixes);
        QVERIFY(MAJ_Prefixe());
        const QStringList apres = lignes(station::fichierPrefixe());
        QCOMPARE(apres.size(), taille + 1);
        // The added line stays last. Its stale 2 is cleared, and the 3 on 144 Mhz lands in the
        // 11th status column, right after ten zeros.
        QCOMPARE(apres.last(), QStringLiteral("1B     00000000003000000  Pays du test"));
        // The absent list is empty, because both callsigns matched a prefix, the added one
        // included.
        QVERIFY(lignes(station::fichierAbsent()).isEmpty());
    }

    // A damaged line's status digit outside 0-4 raises nothing; the good lines still count.
    void chiffresDEtatEndommages()
    {
        QString abimee = test::ligneEtat("F6AAA", "144 Mhz", "75", "JN23AB", "9");
        // The first eight characters, digits included, become 9s, and the status itself is 9.
        abimee.replace(0, 8, QStringLiteral("99999999"));
        // The first line has status 7 and the last has 2. Only the 2 may reach the department and
        // square columns.
        station({test::ligneEtat("F6AAA", "144 Mhz", "75", "JN23AB", "7"), abimee,
                 test::ligneEtat("F6AAB", "144 Mhz", "75", "JN23AB", "2")});
        QVERIFY(MAJ_Fichiers_Etat());
        QString etat, nom, ligne;
        Lit_Etat_Departement(QStringLiteral("75"), etat, nom, QStringLiteral("144 Mhz"), ligne);
        QCOMPARE(etat, QStringLiteral("2"));
        QVERIFY(Lit_Etat_Locator(QStringLiteral("JN23"), etat, QStringLiteral("144 Mhz"), ligne));
        QCOMPARE(etat, QStringLiteral("2"));
        // Band columns: prefixes 8-24, departments 4-20, squares 6-13.
        const QList<std::pair<QString, std::pair<int, int>>> colonnes = {
            {station::fichierPrefixe(), {7, 17}}, {station::fichierDepartement(), {3, 17}},
            {station::fichierLocator(), {5, 8}}};
        // Offsets are 0-based, so mid(7, 17) covers columns 8 to 24 of the comment above.
        const QRegularExpression horsEtat(QStringLiteral("[5-9]"));
        for (const auto& [f, c] : colonnes)
            for (const QString& l : lignes(f))
                QVERIFY2(!l.mid(c.first, c.second).contains(horsEtat), qPrintable(l));
    }

    // The prefix rebuild writes two files: the operator learns exactly which one was written.
    void reconstructionPartielleDesPrefixes()
    {
        // QQ9ZZ matches no prefix, so the rebuild has an absent list to write.
        station({test::ligneEtat("F6AAA", "144 Mhz", "75", "JN23AB", "3"), test::ligneEtat("QQ9ZZ", "144 Mhz", "", "", "1")});
        // A known old content, so the failure cases can show the list was not written.
        ecrire(station::fichierAbsent(), {QStringLiteral("ANCIEN")});
        const QByteArray prefixesAvant = octets(station::fichierPrefixe());
        const QByteArray absentAvant = octets(station::fichierAbsent());
        auto refuser = [](const QString& suffixe) {
            // The rule named "essai" refuses any file whose name ends with the suffix, case
            // ignored, by returning a non-empty reason. An empty QString lets the write go
            // through.
            plateforme::definirRegleEcriture(QStringLiteral("essai"), [suffixe](const QString& nom) {
                return nom.endsWith(suffixe, Qt::CaseInsensitive) ? QStringLiteral("refusé") : QString();
            });
        };

        // The prefix file cannot be written: nothing is, and the rebuild failed.
        refuser(QStringLiteral("_Prefixe.txt"));
        // When the prefix write is refused, neither file changes: the absent list must not be
        // written ahead of the prefix file.
        QVERIFY(!MAJ_Prefixe());
        QCOMPARE(octets(station::fichierPrefixe()), prefixesAvant);
        QCOMPARE(octets(station::fichierAbsent()), absentAvant);
        QVERIFY(env->textes().last().startsWith(QStringLiteral("Mise a jour du fichier Prefixe impossible.")));

        // Only the absent list cannot: the prefix file is rebuilt and the message says so.
        refuser(QStringLiteral("_Absent.txt"));
        // Messages are cleared, so the count below covers only this second rebuild.
        env->oublierMessages();
        QVERIFY(MAJ_Prefixe());
        // The rule is removed before further checks, so nothing later in this slot is refused.
        plateforme::definirRegleEcriture(QStringLiteral("essai"), {});
        QVERIFY(octets(station::fichierPrefixe()) != prefixesAvant);
        QCOMPARE(octets(station::fichierAbsent()), absentAvant);
        // Exactly two messages for this rebuild, the last naming the list that was not written.
        QCOMPARE(env->textes().size(), 2);
        QVERIFY2(env->textes().last().startsWith(QStringLiteral(
                     "Le fichier Prefixe a été mis a jour, mais pas la liste des indicatifs absents F5XYZ_Absent.txt")),
                 qPrintable(env->textes().last()));
        // The progress window still reaches its end label after the partial write.
        QCOMPARE(Fenetre_Progression::instance().Label3->text(), QStringLiteral("Mise a jour terminée"));
    }

    // Without the square template: named as the program always did, the program goes on.
    void gabaritDesCarresAbsent()
    {
        station({test::ligneEtat("F6AAA", "144 Mhz", "75", "JN23AB", "3")});
        // Bytes taken after station() created the station's files, before the template is removed.
        const QByteArray avant = octets(station::fichierLocator());
        QVERIFY(QFile::remove(plateforme::chemin(QStringLiteral("FXXXX_Locator.txt"))));
        QVERIFY(!MAJ_Locator());
        // The message names the template file, and the station's square file is left as it was.
        QCOMPARE(env->textes().last(), QStringLiteral("Fichier FXXXX_Locator.txt Absent du repertoire"));
        QCOMPARE(octets(station::fichierLocator()), avant);
        // The other rebuilds still run.
        QVERIFY(MAJ_Departement());
    }

    void laStationModeleEstRefusee()
    {
        // The station callsign is the template name itself. The files below are then the
        // templates, and a rebuild must not write them.
        Prog().Indicatif_Station = QStringLiteral("FXXXX");
        ecrire(QStringLiteral("FXXXX.log"), {test::ligneEtat("F6AAA", "144 Mhz", "75", "JN23AB", "4")});
        const QByteArray avant = octets(QStringLiteral("FXXXX_Departement.txt"));
        QVERIFY(!MAJ_Departement());
        // The full rebuild refuses too, not only the department one.
        QVERIFY(!MAJ_Fichiers_Etat());
        QCOMPARE(octets(QStringLiteral("FXXXX_Departement.txt")), avant);
        // The first message must be the refusal. The department template bytes are unchanged.
        QCOMPARE(env->textes().first(), station::Message_Station_Modele());
    }

    // Through the window: announcement, progress, repaint, and nothing else may start meanwhile.
    void laFenetreEtLesActionsRetenues()
    {
        test::StationTest s;
        QStringList journal;
        for (int i = 0; i < 4500; ++i)
            journal << test::ligneEtat("F6AAA", "144 Mhz", "75", "JN23AB", i == 4000 ? "4" : "1");
        s.journal = journal;
        Carnet& c = test::demarrerStation(*env, s);
        int tentatives = 0;
        QString pendant;
        // Parented to the Carnet so it is deleted with it.
        auto* t = new QTimer(&c);
        QObject::connect(t, &QTimer::timeout, &c, [&] {
            // Acts only while actions are held. Each tick then checks that the progress window is
            // modal and tries a reset, a square rebuild and a save, and every one of them must be
            // refused.
            if (!station::Actions_Retenues())
                return;
            ++tentatives;
            pendant = Fenetre_Progression::instance().Label3->text();
            QVERIFY(Fenetre_Progression::instance().isModal());
            c.Mnu_RAZ_All_Click();
            c.Mnu_MAJ_Locator_Click();
            c.Enregistrer_Click();
        });
        t->start(0);
        // Taken before the click: the timer can only fire once the rebuild gives control back to
        // the event loop.
        const QByteArray locatorAvant = octets(station::fichierLocator());
        // A different displayed band and a counter of -1, so the checks after the rebuild can show
        // the grid was redrawn.
        Prog().Bande_Affichee = QStringLiteral("14 Mhz");
        Prog().Compteur_Carte = -1;
        c.Mnu_MAJ_Departement_Click();
        t->stop();
        QVERIFY(tentatives > 0);
        // The label read during a tick shows the rebuild was reading the log when the held actions
        // were tried.
        QVERIFY(pendant.startsWith(QStringLiteral("Lecture du log ligne n°  ")));
        QCOMPARE(Fenetre_Progression::instance().Label3->text(), QStringLiteral("Mise a jour terminée"));
        QCOMPARE(env->textes().first(), QStringLiteral("Le fichier Departement va etre mis a jour a partir du fichier log"));
        // At least three refusals, one for each action tried per tick.
        QVERIFY(env->textes().count(station::Message_Actions_Retenues()) >= 3);
        // All 4500 log lines remain, so the reset never ran. The unchanged square file shows its
        // rebuild never ran either.
        QCOMPARE(test::lignesJournal(*env, Indicatif).size(), 4500);  // the reset did not run
        QCOMPARE(octets(station::fichierLocator()), locatorAvant);
        QString etat, nom, ligne;
        Lit_Etat_Departement(QStringLiteral("75"), etat, nom, QStringLiteral("144 Mhz"), ligne);
        // The single 4 among the 1s is kept.
        QCOMPARE(etat, QStringLiteral("4"));
        // Once the rebuild ends, actions are no longer held.
        QVERIFY(!station::Actions_Retenues());
        // The grid shows the rebuilt departments of the entry band.
        QCOMPARE(Prog().Bande_Affichee, Prog().Bande_Courante);
        QCOMPARE(Prog().Compteur_Carte, 1);
    }

    void remiseAZero()
    {
        test::StationTest s;
        s.journal = {test::ligneEtat("F6AAA", "144 Mhz", "75", "JN23AB", "4")};
        Carnet& c = test::demarrerStation(*env, s);
        // The status files are rebuilt from the one-line log first, so they differ from the
        // templates before the reset.
        QVERIFY(MAJ_Fichiers_Etat());
        const QByteArray departements = octets(station::fichierDepartement());
        const QByteArray absent = octets(station::fichierAbsent());

        // The queued answer cancels the confirmation. Nothing is cleared, and the one QSO stays
        // listed.
        env->reponses.push_back(plateforme::Reponse::Annuler);
        c.Mnu_RAZ_All_Click();
        QCOMPARE(env->messages.back().icone, plateforme::Icone::Critique);
        QCOMPARE(env->messages.back().texte,
                 QStringLiteral("!!! ATTENTION !!! tout les fichiers F5XYZ vont etre effacé , Continuer ?"));
        QCOMPARE(octets(station::fichierDepartement()), departements);
        QCOMPARE(c.Liste_QSO->count(), 1);

        // With no answer queued, the reset goes ahead.
        c.Mnu_RAZ_All_Click();
        QCOMPARE(octets(Indicatif + QStringLiteral(".log")), QByteArray());
        // The three status files go back to their templates, but the absent list keeps its bytes.
        for (const QString suffixe : {"_Departement.txt", "_Prefixe.txt", "_Locator.txt"})
            QCOMPARE(octets(Indicatif + suffixe), octets(station::modele(suffixe)));
        QCOMPARE(octets(station::fichierAbsent()), absent);
        QCOMPARE(c.Liste_QSO->count(), 0);
        // The frame title shows 0 departments.
        QCOMPARE(c.Frame3->title(), QStringLiteral(" 0 Dpts contactée sur  144 Mhz en SSB"));

        // With the template callsign, the only message is the refusal, and no confirmation is
        // asked.
        Prog().Indicatif_Station = QStringLiteral("FXXXX");
        env->oublierMessages();
        c.Mnu_RAZ_All_Click();
        QCOMPARE(env->textes(), QStringList{station::Message_Station_Modele()});
    }
};

QTEST_MAIN(TestMisesAJour)
#include "tst_mises_a_jour.moc"
