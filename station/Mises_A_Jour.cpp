/*
 * Rebuilds the prefix, department and square award files from their templates and the whole log,
 * and puts the templates back in place of a station's files. Each rebuild copies the template
 * lines and indexes them by a trimmed leading key with premieresCles. It then walks the log with
 * parcourir, maps each line's band to a column and lets eleve raise that column's status digit.
 * The *Depuis functions read the templates, compute in memory and write each result with one
 * ecrireLignes call. The Reconstruit_Fichier_* wrappers first read the current station's log with
 * lireJournal.
 */
#include "station/Mises_A_Jour.h"

#include "platform/Ansi.h"
#include "platform/Fichiers.h"
#include "station/Cles_Registre.h"
#include "station/Fichiers_Etat.h"
#include "station/Journal.h"
#include "station/Ligne_QSO.h"
#include "station/Listes.h"
#include "station/Variables_Programme.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace station {

namespace {

// Log lines handled between two progress reports (and yields to the event loop).
constexpr int kLignesParPas = 2000;

// Columns of a log line read by the rebuilds (1-based start, width).
constexpr int ColIndicatif = 11, LargIndicatif = 12;
constexpr int ColDepartement = 37, LargDepartement = 2;
constexpr int ColCarre = 42, LargCarre = 4;
constexpr int ColBande = 50, LargBande = 8;
constexpr int ColEtat = 135;

// A line too short for the column gives a shorter or empty view, because QStringView::mid clips to
// the text. The result is then trimmed by sansBlancs, so a blank field compares as empty.
QStringView champ(const QString& ligne, int debut, int largeur)
{
    return sansBlancs(QStringView(ligne).mid(debut - 1, largeur));
}

// Raises the character at `colonne` of `ligne` to the log's status when that is greater. A
// line too short to hold the column is left alone.
void eleve(QString& ligne, int colonne, QStringView etatLog)
{
    // A blank or multi-character status in the log raises nothing, and neither does a column
    // outside the line.
    if (etatLog.size() != 1 || colonne <= 0 || colonne > ligne.size())
        return;
    const QChar nouveau = etatLog.at(0);
    // Compared by Valeur_Etat, so a non-digit in the line counts as 0. With '2' in the line, a log
    // status of '3' replaces it and '1' leaves it. A log '0' never replaces anything.
    if (Valeur_Etat(QStringView(&nouveau, 1)) > Valeur_Etat(QStringView(ligne).mid(colonne - 1, 1)))
        ligne[colonne - 1] = nouveau;
}

// First line (file order) of each non-empty key, the key being the first `n` columns trimmed.
QHash<QString, int> premieresCles(const QStringList& lignes, int n, bool cleVideAdmise)
{
    QHash<QString, int> index;
    index.reserve(lignes.size());
    for (int i = 0; i < lignes.size(); ++i) {
        const QString cle = sansBlancs(QStringView(lignes.at(i)).left(n)).toString();
        // With cleVideAdmise, a line whose first n columns are blank is indexed under "". The
        // prefix lookup tries that key for n = 0.
        if (cle.isEmpty() && !cleVideAdmise)
            continue;
        // Only the first line of a key is kept, so a later line with the same key is never raised.
        if (!index.contains(cle))
            index.insert(cle, i);
    }
    return index;
}

// Runs `etape` on every log line, reporting progress every kLignesParPas lines.
template <class Etape>
void parcourir(const QStringList& journal, const Avancement& avancement, Etape etape)
{
    for (int i = 0; i < journal.size(); ++i) {
        etape(journal.at(i));
        // Reports after every 2000th line and after the last: 4500 lines give 2000, 4000, 4500. An
        // empty log reports nothing.
        if (avancement && ((i + 1) % kLignesParPas == 0 || i + 1 == journal.size()))
            avancement(i + 1);
    }
}

QString zeroBandes(const QString& ligne)
{
    QString z = ligne;
    // Columns 8 to 24, the 17 band columns of a prefix line, become '0'. A shorter line is zeroed
    // only up to its end.
    for (int c = 8; c <= 24 && c <= z.size(); ++c)
        z[c - 1] = QLatin1Char('0');
    return z;
}

} // namespace

int Valeur_Etat(QStringView etat)
{
    if (etat.size() != 1)
        return 0;
    const char16_t c = etat.at(0).unicode();
    return c >= u'0' && c <= u'4' ? int(c - u'0') : 0;
}

int indexBandeMajuscule(const QString& bande)
{
    // Built once, on the first call, from Liste_Bandes. Lookups then use an exact match on
    // upper-cased text.
    static const QStringList majuscules = [] {
        QStringList l;
        for (const QString& b : Liste_Bandes())
            l << b.toUpper();
        return l;
    }();
    return int(majuscules.indexOf(bande.toUpper()));
}

QStringList Prefixes_Ajoutes(const QStringList& modele, const QStringList& actuel)
{
    QSet<QString> connues;
    connues.reserve(modele.size());
    // Template lines are compared with zeroed bands, so a template line whose statuses were raised
    // still counts as known.
    for (const QString& l : modele)
        connues.insert(zeroBandes(l));
    QStringList ajoutes;
    for (const QString& l : actuel) {
        if (sansBlancs(l).isEmpty())
            continue;
        const QString z = zeroBandes(l);
        // `connues` is not updated here: an added line that appears twice in the station's file is
        // kept twice.
        if (!connues.contains(z))
            ajoutes << z;
    }
    return ajoutes;
}

QStringList Reconstruit_Prefixes(const QStringList& modele, const QStringList& actuel, const QStringList& journal,
                                 QStringList* absents, const Avancement& avancement)
{
    QStringList lignes = modele;
    // Added lines go after the template lines, so a template line wins any key they share.
    lignes += Prefixes_Ajoutes(modele, actuel);
    // The first line in file order whose key begins the callsign: the keys are at most five
    // characters, so the candidates are the callsign's first 0 to 5 characters.
    const QHash<QString, int> index = premieresCles(lignes, 5, true);
    // Caches -1 too. An absent callsign is looked up once, but it is appended to `absents` at each
    // of its log lines.
    QHash<QString, int> parIndicatif;  // callsigns repeat: remember their line
    parcourir(journal, avancement, [&](const QString& l) {
        const QStringView indicatif = champ(l, ColIndicatif, LargIndicatif);
        const QString cleIndicatif = indicatif.toString();
        auto trouve = parIndicatif.constFind(cleIndicatif);
        int i = -1;
        if (trouve != parIndicatif.constEnd()) {
            i = *trouve;
        } else {
            for (qsizetype n = 0; n <= qMin<qsizetype>(5, indicatif.size()); ++n) {
                auto k = index.constFind(indicatif.left(n).toString());
                if (k != index.constEnd() && (i < 0 || *k < i))
                    i = *k;
            }
            parIndicatif.insert(cleIndicatif, i);
        }
        if (i < 0) {
            if (absents)
                absents->append(cleIndicatif);
            return;
        }
        const int b = indexBandeMajuscule(champ(l, ColBande, LargBande).toString());
        // Band b of the prefix line sits at column 8 + b, inside the zeroed range 8 to 24.
        if (b >= 0)
            eleve(lignes[i], 8 + b, champ(l, ColEtat, 1));
    });
    return lignes;
}

QStringList Reconstruit_Departements(const QStringList& modele, const QStringList& journal,
                                     const Avancement& avancement)
{
    QStringList lignes = modele;
    const QHash<QString, int> index = premieresCles(lignes, 2, false);
    parcourir(journal, avancement, [&](const QString& l) {
        QString departement = plateforme::majusculesAnsi(champ(l, ColDepartement, LargDepartement));
        // These two department texts are looked up under the keys "96" and "97".
        if (departement == QLatin1String("2A"))
            departement = QStringLiteral("96");
        else if (departement == QLatin1String("2B"))
            departement = QStringLiteral("97");
        if (departement.isEmpty())
            return;
        const auto k = index.constFind(departement);
        if (k == index.constEnd())
            return;
        const int b = indexBandeMajuscule(champ(l, ColBande, LargBande).toString());
        if (b >= 0)
            eleve(lignes[*k], 4 + b, champ(l, ColEtat, 1));
    });
    return lignes;
}

QStringList Reconstruit_Locators(const QStringList& modele, const QStringList& journal, const Avancement& avancement)
{
    QStringList lignes = modele;
    const QHash<QString, int> index = premieresCles(lignes, 4, false);
    parcourir(journal, avancement, [&](const QString& l) {
        const QString bande = champ(l, ColBande, LargBande).toString();
        // colonneLocator matches exact band texts. indexBandeMajuscule below compares them
        // upper-cased.
        if (colonneLocator(bande) == 0)  // only the eight bands from "50 Mhz", exact texts
            return;
        const QString carre = champ(l, ColCarre, LargCarre).toString();
        if (carre.isEmpty())
            return;
        const auto k = index.constFind(carre);
        if (k == index.constEnd())
            return;
        const int b = indexBandeMajuscule(bande);
        // Band NombreBandesHF falls on column 6, and each later band one column further.
        eleve(lignes[*k], 6 + (b - NombreBandesHF), champ(l, ColEtat, 1));
    });
    return lignes;
}

QString fichierAbsent()
{
    return Prog().Indicatif_Station + QStringLiteral("_Absent.txt");
}

QString modele(const QString& suffixe)
{
    return Cles_Registre::Indicatif_Vide + suffixe;
}

bool Station_Modele()
{
    const QString& s = Prog().Indicatif_Station;
    // An empty callsign is treated like the placeholder as well.
    return s.isEmpty() || s.compare(Cles_Registre::Indicatif_Vide, Qt::CaseInsensitive) == 0;
}

QString Message_Station_Modele()
{
    return QStringLiteral("Aucune station n'est définie : les fichiers FXXXX sont les modèles de toute nouvelle "
                          "station et ne doivent pas etre modifiés.\r\n"
                          "Dans 'Station', renseignez d'abord l'indicatif et le locator de votre station.");
}

QStringList lireJournal()
{
    return plateforme::lireLignes(nomJournal(Prog().Indicatif_Station));
}

QString prefixesDepuis(const QStringList& journal, const Avancement& avancement)
{
    const QStringList gabarit = plateforme::lireLignes(modele(QStringLiteral("_Prefixe.txt")));
    // Without a station prefix file there are no added lines, only the template.
    const QStringList actuel =
        plateforme::existe(fichierPrefixe()) ? plateforme::lireLignes(fichierPrefixe()) : QStringList();
    QStringList absents;
    const QStringList lignes = Reconstruit_Prefixes(gabarit, actuel, journal, &absents, avancement);
    // The prefix file is written first. Only a failure of the absent-list write is caught and
    // turned into the returned warning; an earlier error propagates.
    plateforme::ecrireLignes(fichierPrefixe(), lignes);
    try {
        plateforme::ecrireLignes(fichierAbsent(), absents);
    } catch (const plateforme::ErreurFichier& e) {
        return QStringLiteral("Le fichier Prefixe a été mis a jour, mais pas la liste des indicatifs absents ") +
               fichierAbsent() + QStringLiteral(" (elle est restée telle qu'avant).\r\n") + e.messageFrancais();
    }
    return QString();
}

void departementsDepuis(const QStringList& journal, const Avancement& avancement)
{
    const QStringList gabarit = plateforme::lireLignes(modele(QStringLiteral("_Departement.txt")));
    plateforme::ecrireLignes(fichierDepartement(), Reconstruit_Departements(gabarit, journal, avancement));
}

void locatorsDepuis(const QStringList& journal, const Avancement& avancement)
{
    const QStringList gabarit = plateforme::lireLignes(modele(QStringLiteral("_Locator.txt")));
    plateforme::ecrireLignes(fichierLocator(), Reconstruit_Locators(gabarit, journal, avancement));
}

QString Reconstruit_Fichier_Prefixe(const Avancement& avancement)
{
    return prefixesDepuis(lireJournal(), avancement);
}

void Reconstruit_Fichier_Departement(const Avancement& avancement)
{
    departementsDepuis(lireJournal(), avancement);
}

void Reconstruit_Fichier_Locator(const Avancement& avancement)
{
    locatorsDepuis(lireJournal(), avancement);
}

void Remet_A_Zero_Fichiers()
{
    // All four files or none.
    const QString indicatif = Prog().Indicatif_Station;
    const auto depuisModele = [](const QString& suffixe, const QString& cible) {
        // Each template is read while the list is being built. A missing template throws before
        // ecrireEnsemble runs, so no file is touched.
        return plateforme::NouveauContenu{cible, plateforme::lireOctetsFichier(modele(suffixe))};
    };
    plateforme::ecrireEnsemble({depuisModele(QStringLiteral(".log"), nomJournal(indicatif)),
                                depuisModele(QStringLiteral("_Departement.txt"), fichierDepartement()),
                                depuisModele(QStringLiteral("_Prefixe.txt"), fichierPrefixe()),
                                depuisModele(QStringLiteral("_Locator.txt"), fichierLocator())});
}

} // namespace station
