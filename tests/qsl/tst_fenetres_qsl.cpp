// The QSL window of one QSO and the multiple marking, through their controls.
#include "commun/Outils_Test.h"

#include "logbook/Carnet.h"
#include "qsl/Fenetres_QSL.h"
#include "station/Journal.h"
#include "station/Ligne_QSO.h"
#include "station/Variables_Programme.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

namespace {

// Reads the QSL status digit of a log line. It is the single character at index 134, the column
// the tests below expect to hold "1" to "4", ahead of the sent date at 136 and the received date
// at 145.
QString etatDe(const QString& ligne)
{
    return ligne.mid(134, 1);
}

} // namespace

// Each test gets a fresh Environnement from init and loses it in cleanup. So c, which points into
// the station that environment started, is only valid between demarrer and cleanup.
class TestFenetresQSL : public QObject {
    Q_OBJECT

    std::unique_ptr<test::Environnement> env;
    Carnet* c = nullptr;

    // Must run first in every test: the helpers below dereference c, which stays null until the
    // station is started with these log lines.
    void demarrer(const QStringList& journal)
    {
        test::StationTest s;
        s.journal = journal;
        c = &test::demarrerStation(*env, s);
    }
    // Reads the log of station F5XYZ back from disk, so a comparison sees what was actually
    // written rather than what the windows show.
    QStringList journal() const { return test::lignesJournal(*env, QStringLiteral("F5XYZ")); }
    void cliquerLigne(int rang) { c->Liste_QSO->setCurrentRow(rang); }
    // Selecting the row before clicking matters, because the QSL window opens on the current row.
    // The window is a single instance, so the returned reference stays the same object across
    // reopenings and a test may keep using it after opening another row.
    Fenetre_QSL& qslOuverte(int rang)
    {
        cliquerLigne(rang);
        c->Gestion_QSL->click();
        return Fenetre_QSL::instance();
    }

private Q_SLOTS:
    void init() { env = std::make_unique<test::Environnement>(); }
    void cleanup() { env.reset(); }

    // With no current row (index -1), the button only shows a message and the QSL window stays
    // hidden.
    void sansSelection()
    {
        demarrer({test::ligneEtat("F6AAA", "144 Mhz", "75", "JN23AB", "1")});
        c->Liste_QSO->setCurrentRow(-1);
        c->Gestion_QSL->click();
        QCOMPARE(env->textes(), QStringList{"Selectionnez d'abord un QSO"});
        QVERIFY(!Fenetre_QSL::instance().isVisible());
    }

    // Walks through three states the window can show. Status 1 has nothing sent or received and
    // both boxes free. Status 2 shows its sent date and locks the "sent" box. Status 4 has both
    // boxes ticked and nothing editable, not even Enregistre.
    void etatsAffiches()
    {
        // The second QSO is status 2, with "10/03/24" written over the 8 characters of the
        // sent-date column at 136, so Label9 has a date to show.
        demarrer({test::ligneEtat("F6AAA", "144 Mhz", "2a", "JN23AB", "1"),
                  station::Ligne_QSO::depuis(test::ligneEtat("F6BBB", "14 Mhz", "", "", "2")).texte()
                      .replace(136, 8, "10/03/24"),
                  test::ligneEtat("F6CCC", "14 Mhz", "13", "", "4")});
        Fenetre_QSL& q = qslOuverte(0);
        QVERIFY(q.isVisible());
        QCOMPARE(q.Label4->text(), QStringLiteral("01/02/24"));
        QCOMPARE(q.Label7->text(), QStringLiteral("F6AAA"));
        // The department "2a" is shown as written after the "Dpt " prefix; the second QSO has no
        // department and its label comes back empty.
        QCOMPARE(q.Label6->text(), QStringLiteral("Dpt 2a"));
        QCOMPARE(q.Label9->text(), QStringLiteral(" : non"));
        QCOMPARE(q.Label11->text(), QStringLiteral(" : non"));
        QVERIFY(q.Check_Envoye->isEnabled() && q.Check_Recu->isEnabled());

        // Reopening on another row refreshes the same window object q rather than creating a new
        // one.
        qslOuverte(1);
        QCOMPARE(q.Label6->text(), QString());
        QCOMPARE(q.Label9->text(), QStringLiteral(" le : 10/03/24"));
        QVERIFY(!q.Check_Envoye->isEnabled() && q.Check_Recu->isEnabled());

        qslOuverte(2);
        QVERIFY(q.Check_Envoye->isChecked() && q.Check_Recu->isChecked());
        QVERIFY(!q.Check_Envoye->isEnabled() && !q.Check_Recu->isEnabled() && !q.Enregistre->isEnabled());
    }

    // A status outside 1 to 4, after a confirmed QSO: nothing of that QSO stays shown, nothing
    // can be ticked, and "Enregistrer" says that it cannot record.
    void etatInconnu()
    {
        // A confirmed QSO with both dates filled (sent at 136, received at 145). Opening it first
        // leaves dated labels behind, which the rows with an unknown status must then clear.
        const QString confirme = station::Ligne_QSO::depuis(test::ligneEtat("F6CCC", "14 Mhz", "13", "", "4"))
                                     .texte()
                                     .replace(136, 8, "10/03/24")
                                     .replace(145, 8, "12/03/24");
        // Statuses "0" and a blank are both outside 1 to 4.
        demarrer({confirme, test::ligneEtat("F6AAA", "144 Mhz", "75", "JN23AB", "0"),
                  test::ligneEtat("F6BBB", "144 Mhz", "75", "JN23AB", " ")});
        // Snapshot of the log taken before any click; it is compared after each refused recording
        // to prove that nothing was written.
        const QStringList avant = journal();
        Fenetre_QSL& q = qslOuverte(0);
        QCOMPARE(q.Label9->text(), QStringLiteral(" le : 10/03/24"));
        for (int rang : {1, 2}) {
            // Clears earlier messages so textes() holds only what this iteration's click produced.
            env->oublierMessages();
            qslOuverte(rang);
            QCOMPARE(q.Label7->text(), rang == 1 ? QStringLiteral("F6AAA") : QStringLiteral("F6BBB"));
            QCOMPARE(q.Label9->text(), QStringLiteral(" : non"));
            QCOMPARE(q.Label11->text(), QStringLiteral(" : non"));
            QVERIFY(!q.Check_Envoye->isChecked() && !q.Check_Recu->isChecked());
            QVERIFY(!q.Check_Envoye->isEnabled() && !q.Check_Recu->isEnabled());
            q.Enregistre->click();
            QCOMPARE(env->textes(), QStringList{qsl::messageEtatInconnu()});
            QVERIFY(q.isVisible());
            QCOMPARE(journal(), avant);
        }
    }

    void lesDeuxCasesEtUnClicAilleurs()
    {
        demarrer({test::ligneEtat("F6AAA", "144 Mhz", "75", "JN23AB", "1"),
                  test::ligneEtat("F6BBB", "144 Mhz", "75", "JN23AB", "1")});
        Fenetre_QSL& q = qslOuverte(0);
        cliquerLigne(1);  // the operator clicks another QSO before recording
        QVERIFY(Prog().Ligne_Selectionnee.contains("F6BBB"));
        // The boxes and Enregistre still act on F6AAA, the QSO the window was opened on, not on
        // the new selection. The first log line becomes status 4 with both dates set to the day,
        // while the second keeps status 1.
        q.Check_Envoye->click();
        q.Check_Recu->click();
        q.Enregistre->click();
        const QStringList j = journal();
        // The 19 characters from 134 are: status, blank, sent date, blank, received date.
        QCOMPARE(j.at(0).mid(134, 19), QStringLiteral("4 15/03/24 15/03/24"));
        QCOMPARE(etatDe(j.at(1)), QStringLiteral("1"));
        QVERIFY(!q.isVisible());
        // After recording, the window closes and the operator's selection (row 1) is kept, both in
        // the list and in Ligne_Selectionnee; Option1[1] ends up ticked.
        QCOMPARE(c->Liste_QSO->currentRow(), 1);
        QCOMPARE(Prog().Ligne_Selectionnee, c->Modele_QSO->item(1));
        QVERIFY(c->Option1[1]->isChecked());
        QVERIFY(env->textes().isEmpty());
    }

    // Multi marking opened from the QSL window on QSO 1. It starts with that callsign, the
    // received search (Option2), and Enregistre disabled until a search is made.
    void rechercheMultiple()
    {
        demarrer({test::ligneEtat("F6AAA", "144 Mhz", "75", "JN23AB", "1"),
                  test::ligneEtat("F6AAA/P", "144 Mhz", "75", "JN23AB", "2"),
                  test::ligneEtat("F6AA", "144 Mhz", "75", "JN23AB", "1"),
                  test::ligneEtat("F6AAA", "144 Mhz", "75", "JN23AB", "3"),
                  test::ligneEtat("F6AAA", "144 Mhz", "75", "JN23AB", "4"),
                  test::ligneEtat("G4XYZ", "144 Mhz", "", "", "1")});
        qslOuverte(0).Multiple->click();
        Fenetre_Multi_QSL& m = Fenetre_Multi_QSL::instance();
        QVERIFY(m.isVisible());
        QCOMPARE(m.Indicatif->text(), QStringLiteral("F6AAA"));
        QVERIFY(m.Option2->isChecked());
        QVERIFY(!m.Enregistre->isEnabled());
        // Maps each listed item back to its QSO number (1-based log order) through numeroDeItem,
        // so lists compare as plain numbers.
        auto numeros = [&m] {
            QList<int> n;
            for (int i = 0; i < m.Liste_QSO->count(); ++i)
                n << station::numeroDeItem(m.Liste_QSO->item(i)->text());
            return n;
        };
        m.Recherche->click();
        // Left out: QSO 3, because "F6AA" does not start with "F6AAA", and QSOs 4 and 5, already
        // at statuses 3 and 4.
        QCOMPARE(numeros(), QList<int>({1, 2}));  // not received yet, longer callsigns too
        // Switching to the sent search empties the list at once, without a new search, and
        // relabels Label4.
        m.Option1->click();
        QCOMPARE(m.Liste_QSO->count(), 0);
        QCOMPARE(m.Label4->text(), QStringLiteral("envoyées"));
        // Lowercase "f6" still matches. The sent search keeps statuses 1 and 3, so QSOs 1, 3 and 4
        // are listed; QSO 2 (status 2) and QSO 5 (status 4) are already sent, and G4XYZ does not
        // match.
        m.Indicatif->setText("f6");
        m.Recherche->click();
        QCOMPARE(numeros(), QList<int>({1, 3, 4}));  // not sent yet
        // An empty callsign matches every line, so G4XYZ (QSO 6, status 1) joins the list.
        m.Indicatif->clear();
        m.Recherche->click();
        QCOMPARE(numeros(), QList<int>({1, 3, 4, 6}));

        m.Enregistre->click();
        QCOMPARE(env->textes(), QStringList{"Selectionnez un ou plusieurs QSO"});
        QVERIFY(m.isVisible());

        env->oublierMessages();
        // Items 0 and 2 are QSOs 1 and 4. QSO 1 goes from 1 to 2 and QSO 4 from 3 to 4, each with
        // the day as sent date at 136. QSO 3, listed but unticked, stays at 1, and both windows
        // close.
        m.Liste_QSO->item(0)->setCheckState(Qt::Checked);
        m.Liste_QSO->item(2)->setCheckState(Qt::Checked);
        m.Enregistre->click();
        const QStringList j = journal();
        QCOMPARE(j.at(0).mid(134, 10), QStringLiteral("2 15/03/24"));
        QCOMPARE(j.at(3).mid(134, 10), QStringLiteral("4 15/03/24"));
        QCOMPARE(etatDe(j.at(2)), QStringLiteral("1"));
        QVERIFY(!m.isVisible());
        QVERIFY(!Fenetre_QSL::instance().isVisible());
        QVERIFY(env->textes().isEmpty());
    }

    // The multi list keeps the QSO numbers found by the search. When a line is deleted before
    // recording, those numbers no longer name the same lines: the recording marks nothing and
    // reports the ticked numbers in a single message.
    void unEffacementEntreLaRechercheEtLEnregistrement()
    {
        demarrer({test::ligneEtat("F6AAA", "144 Mhz", "75", "JN23AB", "1"),
                  test::ligneEtat("F6BBB", "144 Mhz", "75", "JN23AB", "1"),
                  test::ligneEtat("F6CCC", "144 Mhz", "75", "JN23AB", "1")});
        qslOuverte(0).Multiple->click();
        Fenetre_Multi_QSL& m = Fenetre_Multi_QSL::instance();
        m.Indicatif->setText("F6");
        m.Recherche->click();
        QCOMPARE(m.Liste_QSO->count(), 3);
        m.Liste_QSO->item(1)->setCheckState(Qt::Checked);  // F6BBB, QSO 2
        m.Liste_QSO->item(2)->setCheckState(Qt::Checked);  // F6CCC, QSO 3
        cliquerLigne(0);
        Supprime_QSO(c->Liste_QSO->currentRow());  // F6AAA deleted: F6BBB is now QSO 1, F6CCC QSO 2
        env->oublierMessages();
        m.Enregistre->click();
        QCOMPARE(env->textes().size(), 1);
        QVERIFY(env->textes().first().endsWith(QStringLiteral("QSO n° 2, 3")));
        for (const QString& l : journal())
            QCOMPARE(etatDe(l), QStringLiteral("1"));
    }
};

QTEST_MAIN(TestFenetresQSL)
#include "tst_fenetres_qsl.moc"
