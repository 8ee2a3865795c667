// QSL marks on a logged QSO: the log line, the department and square raises, the refusals.
#include "commun/Outils_Test.h"

#include "logbook/Carnet.h"
#include "platform/Ansi.h"
#include "platform/Fichiers.h"
#include "qsl/Marques_QSL.h"
#include "station/Couleurs_Etat.h"
#include "station/Fichiers_Etat.h"
#include "station/Journal.h"
#include "station/Ligne_QSO.h"
#include "station/Variables_Programme.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <memory>

namespace {

const QString Aujourdhui = QStringLiteral("15/03/24");  // the fixed UTC clock of the fixture

// The department line of `cle` with `etat` in the column of `bande`, the square line likewise.
void fixerEtat(const QString& fichier, int largeurCle, const QString& cle, int colonne, QChar etat)
{
    // Rewrites the status file in place. The key is padded with spaces to largeurCle before the
    // prefix test, and colonne is 1-based, so colonne c changes character c-1 of every matching
    // line.
    QStringList lignes = plateforme::lireLignes(fichier);
    for (QString& l : lignes) {
        if (l.startsWith(cle.leftJustified(largeurCle)))
            l[colonne - 1] = etat;
    }
    plateforme::ecrireLignes(fichier, lignes);
}

// Returns the character at 1-based colonne of the first line that starts with cle, with no padding
// here, or a null QChar when no line does.
QChar etatDans(const QString& fichier, const QString& cle, int colonne)
{
    for (const QString& l : plateforme::lireLignes(fichier)) {
        if (l.startsWith(cle))
            return l.at(colonne - 1);
    }
    return QChar();
}

// Expected status after a mark, or empty when the mark must be refused. Received takes 1 to 3 and
// 2 to 4; sent takes 1 to 2 and 3 to 4. For example, received on status 3 gives empty, and that
// case checks that no file changed.
QString attendu(bool recue, int code)
{
    if (recue)
        return code == 1 ? QStringLiteral("3") : code == 2 ? QStringLiteral("4") : QString();
    return code == 1 ? QStringLiteral("2") : code == 3 ? QStringLiteral("4") : QString();
}

} // namespace

class TestMarquesQSL : public QObject {
    Q_OBJECT

    std::unique_ptr<test::Environnement> env;
    Carnet* c = nullptr;

    // Raw bytes of a file in the platform folder, so comparisons catch any change, encoding and
    // line ends included.
    QByteArray octets(const QString& nom) const { return test::lireOctets(plateforme::chemin(nom)); }

    void demarrer(const QStringList& journal)
    {
        test::StationTest s;
        s.journal = journal;
        c = &test::demarrerStation(*env, s);
    }
    // Selects the QSO as the QSL windows do.
    static void choisir(const QString& ligne, int numero = 1)
    {
        // Enregistre_QSL_Recue and Enregistre_QSL_Envoyee take no arguments, so these two globals
        // are their input. The item is built from the QSO number and line, and Code_QSL is read
        // from the line's status field.
        Prog().Ligne_Selectionnee = station::itemListe(numero, ligne);
        Prog().Code_QSL = station::lireChamp(ligne, station::Champ::Etat_QSL).toInt();
    }

private Q_SLOTS:
    void init() { env = std::make_unique<test::Environnement>(); }
    void cleanup() { env.reset(); }

    // ligneRecue and ligneEnvoyee rebuild a 199-character record: the status digit at 134, the
    // date in its own column (136 sent, 145 received), and every other character untouched. A
    // transition they do not accept gives an empty string.
    void lignesDuJournal()
    {
        const QString l = test::ligneEtat("F6AAA", "144 Mhz", "75", "JN23AB", "1");
        const QString r = qsl::ligneRecue(l, 1, Aujourdhui);
        QCOMPARE(r.size(), 199);
        QCOMPARE(r.mid(134, 2), QStringLiteral("3 "));
        QCOMPARE(r.mid(145, 8), Aujourdhui);
        QCOMPARE(r.left(134) + r.mid(153), l.left(134) + l.mid(153));
        const QString e = qsl::ligneEnvoyee(r, 3, QStringLiteral("16/03/24"));
        // Sending after receiving keeps the received date: "4", sent 16/03/24, received 15/03/24.
        QCOMPARE(e.mid(134, 19), QStringLiteral("4 16/03/24 15/03/24"));
        QVERIFY(qsl::ligneRecue(l, 3, Aujourdhui).isEmpty());
        QVERIFY(qsl::ligneEnvoyee(l, 2, Aujourdhui).isEmpty());
        // Whole lines only, the last one without its line end too.
        QByteArray octets("AB\r\nxAB\r\nABC\r\nAB");
        // Only whole lines are replaced. "AB" first and last (that one with no CRLF after it)
        // count, while "xAB" and "ABC" do not, hence 2.
        QCOMPARE(qsl::remplaceLignes(octets, "AB", "XYZ"), 2);
        QCOMPARE(octets, QByteArray("XYZ\r\nxAB\r\nABC\r\nXYZ"));
        // The Corsican department codes map to cells 96 and 97, in either letter case.
        QCOMPARE(qsl::cleDepartement(test::ligneEtat("F6AAA", "144 Mhz", "2A", "", "1")), QStringLiteral("96"));
        QCOMPARE(qsl::cleDepartement(test::ligneEtat("F6AAA", "144 Mhz", "2b", "", "1")), QStringLiteral("97"));
    }

    // Every status, department and square digit, both marks; two identical log lines.
    void toutesLesTransitions()
    {
        // 2 marks × 4 statuses × 5 department digits × 5 square digits gives 200 cases, each
        // starting from the same restored files.
        const QString bande = QStringLiteral("144 Mhz");
        demarrer({});
        const QString fd = station::fichierDepartement(), fl = station::fichierLocator();
        const QByteArray departements = octets(fd), locators = octets(fl);
        for (bool recue : {true, false}) {
            for (int code = 1; code <= 4; ++code) {
                for (QChar d : QStringLiteral("01234")) {
                    for (QChar s : QStringLiteral("01234")) {
                        const QString ligne = test::ligneEtat("F6AAA", bande, "75", "JN23AB", QString::number(code));
                        const QString autre = test::ligneEtat("F6BBB", bande, "75", "JN23AB", "1");
                        // The log holds the QSO twice, around another line. Both identical lines
                        // must change together, and the middle one must stay as written.
                        test::ecrireOctets(env->chemin(Prog().Indicatif_Station + ".log"),
                                           test::enAnsi({ligne, autre, ligne}));
                        // The status files are restored from the first snapshot before each case.
                        // Then the department line "75" and the square line "JN23" get this case's
                        // digits in the band's column.
                        test::ecrireOctets(plateforme::chemin(fd), departements);
                        test::ecrireOctets(plateforme::chemin(fl), locators);
                        fixerEtat(fd, 2, "75", station::colonneDepartement(bande), d);
                        fixerEtat(fl, 4, "JN23", station::colonneLocator(bande), s);
                        const QByteArray avant = octets(fd) + octets(fl) + octets("F5XYZ.log");
                        // Number 3 in the selected item lets the check below see that
                        // Ligne_Selectionnee is rebuilt with the same number and the new line.
                        choisir(ligne, 3);
                        QVERIFY(recue ? Enregistre_QSL_Recue() : Enregistre_QSL_Envoyee());
                        const QString n = attendu(recue, code);
                        const QString cas = QStringLiteral("%1 code %2 dpt %3 carre %4").arg(recue).arg(code).arg(d).arg(s);
                        if (n.isEmpty()) {
                            // Refused transitions leave the three files byte for byte as before.
                            QVERIFY2(octets(fd) + octets(fl) + octets("F5XYZ.log") == avant, qPrintable(cas));
                            continue;
                        }
                        const QStringList log = test::lignesJournal(*env, "F5XYZ");
                        QCOMPARE(log.at(0), log.at(2));
                        QCOMPARE(log.at(1), autre);
                        QCOMPARE(log.at(0).mid(134, 1), n);
                        QCOMPARE(log.at(0).mid(recue ? 145 : 136, 8), Aujourdhui);
                        QCOMPARE(Prog().Ligne_Selectionnee, station::itemListe(3, log.at(0)));
                        // The department digit only rises: it takes the new status when that is
                        // higher, else keeps its own. With code 1 received (n = "3"), a department
                        // at "2" becomes "3", while one at "4" stays "4".
                        QCOMPARE(etatDans(fd, "75", station::colonneDepartement(bande)),
                                 n.at(0).digitValue() > d.digitValue() ? n.at(0) : d);
                        // The square digit follows carreRecue or carreEnvoyee, checked against
                        // those functions for every starting digit.
                        QCOMPARE(etatDans(fl, "JN23", station::colonneLocator(bande)),
                                 recue ? qsl::carreRecue(s) : qsl::carreEnvoyee(s));
                    }
                }
            }
        }
    }

    // A 14 Mhz QSO in "2A" raises line "96" of the department file to "3". This line has no
    // locator, so the square file stays byte for byte the same.
    void bandeHFCorseEtRepeinture()
    {
        const QString hf = test::ligneEtat("F6AAA", "14 Mhz", "2A", "", "1");
        const QString vhf = test::ligneEtat("F6BBB", "24 Ghz", "", "IN97AB", "1");
        demarrer({hf, vhf});
        const QByteArray locators = octets(station::fichierLocator());
        choisir(hf);
        QVERIFY(Enregistre_QSL_Recue());
        QCOMPARE(etatDans(station::fichierDepartement(), "96", station::colonneDepartement("14 Mhz")), QChar(u'3'));
        QCOMPARE(octets(station::fichierLocator()), locators);

        // A square of another field than the grid shows: that field is painted.
        choisir(vhf, 2);
        // The sent mark on the 24 Ghz QSO writes "2" for IN97 and paints cell 97 of the main grid
        // in that status colour; Compteur_Carte ends at 1.
        QVERIFY(Enregistre_QSL_Envoyee());
        QCOMPARE(etatDans(station::fichierLocator(), "IN97", station::colonneLocator("24 Ghz")), QChar(u'2'));
        QCOMPARE(Couleurs_Etat::fond(c->Dpt[97]), Couleurs_Etat::couleur(QChar(u'2')));
        QCOMPARE(Prog().Compteur_Carte, 1);
        // The received mark right after the sent one starts from the sent state.
        QVERIFY(Enregistre_QSL_Recue());
        // No choisir runs between the two marks, so the selection and Code_QSL left by the sent
        // mark feed the received one, which gives status 4 with both dates.
        QCOMPARE(test::lignesJournal(*env, "F5XYZ").at(1).mid(134, 19), QStringLiteral("4 15/03/24 15/03/24"));
    }

    // The selection differs from the log line only by its date, "02/02/24", so it matches no whole
    // line. The mark is refused with messageQSOChange and none of the three files changes.
    void unQSOQuiNestPlusDansLeJournalEstRefuse()
    {
        const QString ligne = test::ligneEtat("F6AAA", "144 Mhz", "75", "JN23AB", "1");
        demarrer({ligne});
        const QByteArray avant =
            octets(station::fichierDepartement()) + octets(station::fichierLocator()) + octets("F5XYZ.log");
        choisir(test::ligneEtat("F6AAA", "144 Mhz", "75", "JN23AB", "1", "02/02/24"));
        env->oublierMessages();
        QVERIFY(!Enregistre_QSL_Recue());
        QCOMPARE(env->textes(), QStringList{qsl::messageQSOChange()});
        QCOMPARE(octets(station::fichierDepartement()) + octets(station::fichierLocator()) + octets("F5XYZ.log"), avant);
    }

    void unJournalQuiNEstPasEnWindows1252()
    {
        // Saved in UTF-8 by another editor: the accented first name takes two bytes a letter, so
        // the line is longer than a record. The mark is refused and the operator told why.
        QString ligne = test::ligneEtat("F6AAA", "144 Mhz", "75", "JN23AB", "1");
        ligne.replace(110, 6, QStringLiteral("Hélène"));
        demarrer({});
        // The file is written with toUtf8 rather than in Windows-1252, as one line ending in CRLF.
        const QByteArray enUtf8 = ligne.toUtf8() + "\r\n";
        test::ecrireOctets(plateforme::chemin("F5XYZ.log"), enUtf8);
        // demarrer started with an empty log, so the list is loaded again from the file just
        // written.
        Charge_Liste_QSO("F5XYZ");
        QCOMPARE(c->Liste_QSO->count(), 1);
        const QByteArray avant = octets(station::fichierDepartement()) + octets(station::fichierLocator());
        // The selection is taken directly from the list model with Code_QSL 1, without choisir.
        Prog().Ligne_Selectionnee = c->Modele_QSO->item(0);
        Prog().Code_QSL = 1;
        env->oublierMessages();
        QVERIFY(!Enregistre_QSL_Recue());
        QCOMPARE(env->messages.size(), size_t(1));
        QVERIFY2(env->textes().at(0).startsWith(QStringLiteral("Le log « F5XYZ.log » est enregistré en UTF-8")),
                 qPrintable(env->textes().at(0)));
        // The log is not rewritten: its bytes are exactly those written above.
        QCOMPARE(octets("F5XYZ.log"), enUtf8);
        QCOMPARE(octets(station::fichierDepartement()) + octets(station::fichierLocator()), avant);

        // A line merely too long (Windows-1252, something added at its end) is said as such.
        const QByteArray longue = plateforme::versAnsi(test::ligneEtat("F6AAA", "144 Mhz", "75", "JN23AB", "1")) + "XYZ\r\n";
        // Three characters before the line end make the record longer than 199 characters even in
        // Windows-1252; the message names that length and the file stays as written.
        test::ecrireOctets(plateforme::chemin("F5XYZ.log"), longue);
        // Code_QSL is still 1 from before; only the selection is taken again from the reloaded
        // list.
        Charge_Liste_QSO("F5XYZ");
        Prog().Ligne_Selectionnee = c->Modele_QSO->item(0);
        env->oublierMessages();
        QVERIFY(!Enregistre_QSL_Recue());
        QVERIFY2(env->textes().at(0).contains(QStringLiteral("la ligne de ce QSO est plus longue que les 199 caractères")),
                 qPrintable(env->textes().at(0)));
        QCOMPARE(octets("F5XYZ.log"), longue);
    }
};

QTEST_MAIN(TestMarquesQSL)
#include "tst_marques_qsl.moc"
