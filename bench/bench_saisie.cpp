// Timing of the road of one QSO on a full log: 200 saves of a new QSO with automatic dates
// (append), with dates typed by hand (date-order insert), and the callsign check (history
// scan, prefix and directory lookups). Each automatic save stands beside a synced append of
// one record to another file, timed right after it: what the machine takes for the least a
// save must write. The first save after the load is shown on its own, with the peak memory
// after it. Run by hand; prints the figures.
#include "bench/Outils_Bench.h"
#include "logbook/Carnet.h"
#include "platform/Dialogues.h"
#include "platform/Fichiers.h"
#include "platform/Reglages.h"
#include "station/Ligne_QSO.h"
#include "station/Variables_Programme.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const QString Station = QStringLiteral("F5XYZ");
const QString App = QStringLiteral("Velmarin");

// Room for the timed saves: the log ends at 99,999 QSOs, all that five columns number.
constexpr int SauvegardesAuto = 200;
constexpr int SauvegardesManuelles = 3;
constexpr int TailleJournal = station::NombreMaxQSO - SauvegardesAuto - SauvegardesManuelles;
constexpr int TailleNomenclature = 20000;

void ecrire(const QString& nom, const QStringList& lignes)
{
    plateforme::ecrireLignes(nom, lignes);
}

QString indicatif(int i)
{
    static const char* prefixes[] = {"F", "F", "F", "F", "DL", "G", "ON", "EA", "I", "HB9", "PA", "OE"};
    const char* p = prefixes[i % 12];
    const int n = i / 12;
    return QString::fromLatin1(p) + QString::number(n % 10) + QChar(u'A' + (n / 10) % 26) +
           QChar(u'A' + (n / 260) % 26) + QChar(u'A' + (n / 6760) % 26);
}

// A log in date order: one QSO an hour from 1 January 2000.
QStringList journal(int n)
{
    QStringList l;
    l.reserve(n);
    const QDate debut(2000, 1, 1);
    for (int i = 0; i < n; ++i) {
        station::Ligne_QSO q;
        const QDate d = debut.addDays(i / 24);
        q.Date_QSO = d.toString(QStringLiteral("dd/MM/yy"));
        q.Indicatif_QSO = indicatif(i);
        q.Heure_Debut = QStringLiteral("%1:00").arg(i % 24, 2, 10, QLatin1Char('0'));
        q.Heure_Fin = q.Heure_Debut;
        q.Departement_QSO = i % 12 < 4 ? QStringLiteral("%1").arg(1 + i % 95, 2, 10, QLatin1Char('0')) : QString();
        q.Locator_QSO = QStringLiteral("JN%1%2AB").arg(i % 10).arg((i / 10) % 10);
        q.Bande_QSO = QStringLiteral("144 Mhz");
        q.Mode_QSO = QStringLiteral("SSB");
        q.RST_Envoye = QStringLiteral("59");
        q.RST_Recu = QStringLiteral("59");
        q.Prenom_QSO = QStringLiteral("Prenom%1").arg(i % 500);
        q.Distance_QSO = QString::number(100 + i % 900);
        q.Azimut_QSO = QString::number(i % 360);
        l << q.texte();
    }
    return l;
}

// A callsign neither the log nor the directory holds (their prefixes are others): each timed
// save adds its record to the directory.
QString nouvelIndicatif(int i)
{
    return QStringLiteral("OZ%1").arg(i % 10) + QChar(u'A' + (i / 10) % 26) + QChar(u'A' + (i / 260) % 26);
}

QStringList nomenclature(int n)
{
    QStringList l;
    l.reserve(n);
    for (int i = 0; i < n; ++i)
        l << indicatif(i).leftJustified(11) + QStringLiteral("%1 JN%2%3AB")
                                                  .arg(1 + i % 95, 2, 10, QLatin1Char('0'))
                                                  .arg(i % 10)
                                                  .arg((i / 10) % 10);
    return l;
}

void entree(Carnet& c, void (Carnet::*gestionnaire)(int&))
{
    int touche = 13;
    (c.*gestionnaire)(touche);
}

// The chain of one QSO on 144 MHz, as far as the save button.
void saisirQSO(Carnet& c, const QString& ind, const QString& dep, const QString& loc, const QString& date,
               const QString& heure)
{
    entree(c, &Carnet::Bande_A_KeyPress);
    c.Indicatif_A->setText(ind);
    entree(c, &Carnet::Indicatif_A_KeyPress);
    c.Depart_A->setText(dep);
    entree(c, &Carnet::Depart_A_KeyPress);
    c.Locator_A->setText(loc);
    entree(c, &Carnet::Locator_A_KeyPress);
    entree(c, &Carnet::Mode_A_KeyPress);
    entree(c, &Carnet::Activ_A_KeyPress);
    if (!date.isEmpty()) {
        c.Date_A->setText(date);
        entree(c, &Carnet::Date_A_KeyPress);
        c.Debut_A->setText(heure);
        entree(c, &Carnet::Debut_A_KeyPress);
        c.Fin_A->setText(heure);
        entree(c, &Carnet::Fin_A_KeyPress);
    }
    entree(c, &Carnet::RSTE_A_KeyPress);
    entree(c, &Carnet::RSTR_A_KeyPress);
    c.Prenom_A->setText(QStringLiteral("Bench"));
    entree(c, &Carnet::Prenom_A_KeyPress);
    entree(c, &Carnet::QTH_A_KeyPress);
    entree(c, &Carnet::Remarques_A_KeyPress);
}

// The process's peak resident memory so far in MB (VmHWM, Linux), -1 where it cannot be read.
double memoireMaxMo()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& l : f.readAll().split('\n')) {
        if (l.startsWith("VmHWM:"))
            return l.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    return -1;
}

double ms(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// `cible`: the worst run's target; `cibleMediane` (many runs only, 0: none): the median's.
void afficher(const char* quoi, const std::vector<double>& mesures, double cible, double cibleMediane = 0)
{
    std::printf("%-52s", quoi);
    const double pire = *std::max_element(mesures.begin(), mesures.end());
    if (mesures.size() <= 5) {
        for (double m : mesures)
            std::printf(" %8.1f", m);
    } else {
        // Many runs: their spread, the worst one against the target.
        std::vector<double> tri = mesures;
        std::sort(tri.begin(), tri.end());
        const auto rang = [&](double q) { return tri[std::min(tri.size() - 1, size_t(q * double(tri.size())))]; };
        const auto ou = std::max_element(mesures.begin(), mesures.end()) - mesures.begin();
        std::printf(" min %.1f, median %.1f, p95 %.1f, max %.1f (run %td) over %zu", tri.front(), rang(0.5), rang(0.95),
                    pire, ou + 1, tri.size());
        if (cibleMediane > 0) {
            const bool atteinte = rang(0.5) <= cibleMediane && pire <= cible;
            std::printf("   ms  (target median %.0f ms, max %.0f ms: %s)\n", cibleMediane, cible,
                        atteinte ? "met" : "MISSED");
            return;
        }
    }
    std::printf("   ms  (target %.0f ms: %s)\n", cible, pire <= cible ? "met" : "MISSED");
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QTemporaryDir programme;
    QTemporaryDir reglages;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, reglages.path());
    plateforme::definirDossierProgramme(programme.path());
    plateforme::installerModeles(QStringLiteral(VELMARIN_MODELES));
    plateforme::installerRepondeur([](const QString&, plateforme::Boutons b, plateforme::Icone) {
        return b == plateforme::Boutons::OuiNon ? plateforme::Reponse::Oui : plateforme::Reponse::Ok;
    });

    plateforme::SaveSetting(App, QStringLiteral("Setup"), QStringLiteral("Indicatif Station"), Station);
    plateforme::SaveSetting(App, QStringLiteral("Setup"), QStringLiteral("Locator Station"), QStringLiteral("JN03TJ"));
    const QString section = QStringLiteral("Setup ") + Station;
    plateforme::SaveSetting(App, section, QStringLiteral("bande Utilisee"), QStringLiteral("10"));
    plateforme::SaveSetting(App, section, QStringLiteral("NB Activite"), QStringLiteral("2"));
    plateforme::SaveSetting(App, section, QStringLiteral("Activite0"), QStringLiteral("QSO"));
    plateforme::SaveSetting(App, section, QStringLiteral("Activite1"), QStringLiteral("DFCF"));
    // The automatic backup (a copy of every file, announced by a message) stays out of the timed saves.
    plateforme::SaveSetting(App, section, QStringLiteral("Delta Sauvegarde"), QStringLiteral("1000"));
    plateforme::SaveSetting(App, section, QStringLiteral("Numero Sauvegarde"), QString::number(TailleJournal));
    for (const char* suffixe : {"_Departement.txt", "_Locator.txt", "_Prefixe.txt"})
        plateforme::copier(QStringLiteral("FXXXX") + QString::fromLatin1(suffixe),
                           Station + QString::fromLatin1(suffixe));
    ecrire(Station + QStringLiteral("_Absent.txt"), {});
    ecrire(Station + QStringLiteral(".log"), journal(TailleJournal));
    ecrire(QStringLiteral("Nomenclature.txt"), nomenclature(TailleNomenclature));

    QElapsedTimer t;
    t.start();
    Carnet& c = Carnet::instance();
    c.Form_Load();
    std::printf("Log of %d QSOs, directory of %d records, loaded in %.0f ms\n\n", c.Liste_QSO->count(),
                TailleNomenclature, ms(t));
    const double memoireApresChargement = memoireMaxMo();
    double memoireApresPremiere = 0;

    // Callsign check: history scan over the whole list (a callsign never worked), prefix and
    // directory lookups.
    std::vector<double> controles;
    for (const char* ind : {"F4ZZZ", "DL9ZZZ", "F1AAA"}) {
        entree(c, &Carnet::Bande_A_KeyPress);
        c.Indicatif_A->setText(QString::fromLatin1(ind));
        t.restart();
        entree(c, &Carnet::Indicatif_A_KeyPress);
        controles.push_back(ms(t));
        c.Annuler_Click();
    }

    // New QSO, automatic dates: new prefixes, departments and squares, and each one a new
    // directory record; timed from the click to the field reset.
    std::vector<double> auto_;
    std::vector<double> autoEtEvenements;
    std::vector<double> ajouts;
    const QString record = journal(1).at(0);
    const char* nouveaux[][3] = {{"TM5ZZZ", "48", "JN14AA"}, {"TK5ZZZ", "2A", "JN41AA"}, {"F8ZZZ", "15", "JN15AA"}};
    for (int i = 0; i < SauvegardesAuto; ++i) {
        if (i < 3)
            saisirQSO(c, QString::fromLatin1(nouveaux[i][0]), QString::fromLatin1(nouveaux[i][1]),
                      QString::fromLatin1(nouveaux[i][2]), QString(), QString());
        else
            saisirQSO(c, nouvelIndicatif(i), QStringLiteral("%1").arg(1 + i % 95, 2, 10, QLatin1Char('0')),
                      QStringLiteral("JN%1%2AA").arg(i % 10).arg((i / 10) % 10), QString(), QString());
        t.restart();
        c.Enregistrer_Click();
        auto_.push_back(ms(t));
        QCoreApplication::processEvents();  // the list placed and painted again
        autoEtEvenements.push_back(ms(t));
        if (i == 0)
            memoireApresPremiere = memoireMaxMo();
        t.restart();
        plateforme::ajouterLigneDUnTrait(QStringLiteral("Ajouts.log"), record);
        ajouts.push_back(ms(t));
    }

    // New QSO, dates typed by hand, in the middle of the log: date-order insert, list
    // renumbered, log rewritten.
    c.Mnu_Auto_Non_Click();
    std::vector<double> manuel;
    for (int i = 0; i < SauvegardesManuelles; ++i) {
        saisirQSO(c, QStringLiteral("F6ZZ%1").arg(i), QStringLiteral("31"), QStringLiteral("JN03RA"),
                  QStringLiteral("15/06/05"), QStringLiteral("1%1:30").arg(i));
        t.restart();
        c.Enregistrer_Click();
        manuel.push_back(ms(t));
        QCoreApplication::processEvents();
    }

    afficher("Callsign check (scan + prefix + directory)", controles, 50);
    // The first append after the load finds the log's bytes as read: no room kept, it copies them.
    afficher("First save after the load (append)", {auto_.front()}, 10);
    afficher("Save, automatic date (append)", auto_, 10, 4);
    afficher("  the same, with the events that follow", autoEtEvenements, 10, 4);
    afficher("Save, manual date (date-order insert)", manuel, 300);
    const double ajout = bench::mediane(ajouts);
    const double sauvegarde = bench::mediane(auto_);
    const double avecEvenements = bench::mediane(autoEtEvenements);
    std::printf("\nSynced append of one record (median)                  %.3f ms\n", ajout);
    std::printf("Save median / synced append                          %.1f x  (target <= 20 x: %s)\n",
                sauvegarde / ajout, sauvegarde / ajout <= 20 ? "met" : "MISSED");
    std::printf("Save with its events / save alone (medians)          %.2f x  (target <= 2 x: %s)\n",
                avecEvenements / sauvegarde, avecEvenements / sauvegarde <= 2 ? "met" : "MISSED");
    std::printf("\nLog now %d QSOs (%lld bytes)\n", c.Liste_QSO->count(),
                plateforme::longueur(Station + QStringLiteral(".log")));
    std::printf("Peak memory after the load %.0f MB, after the first save %.0f MB, at the end %.0f MB\n",
                memoireApresChargement, memoireApresPremiere, memoireMaxMo());

    Carnet::detruireInstance();
    plateforme::retirerRepondeur();
    return 0;
}
