/*
 * Keeps the save note for a new QSO and replays it after a cut. Noter_Enregistrement appends one
 * tab-separated line (the record, four flags, six texts, "*") to "<callsign>_Enregistrement.txt".
 * Clore_Enregistrement empties that file, and Abandonner_Enregistrement empties or removes it. At
 * start, Reprendre_Enregistrement_Coupe keeps the notes whose record is a whole line of the log.
 * For each one it reads the prefix, directory, department and square files and calls the save's
 * own writers only where a mark is missing. It gathers the changed files and the QSOs behind them
 * into the message for the operator.
 */
#include "station/Note_Enregistrement.h"

#include "platform/Fichiers.h"
#include "station/Fichiers_Etat.h"
#include "station/Gardes_Ecriture.h"
#include "station/Journal.h"
#include "station/Ligne_QSO.h"
#include "station/Nomenclature.h"
#include "station/Variables_Programme.h"

#include <QSet>
#include <optional>
#include <vector>

namespace station {

namespace {

// One note a line: the record, a tab, then the marks' fields separated by tabs, ended by "*"
// (a line cut short by a kill lacks it and is passed over).
constexpr QChar Separateur = u'\t';
constexpr int NombreChamps = 8;  // after the record: the four flags, six texts, "*"

// One parsed note line: the log record it names and the marks decided for it.
struct Note {
    QString ligne;
    Marques_QSO marques;
};

QString nomNote()
{
    return nomNoteEnregistrement(Prog().Indicatif_Station);
}

// The flags are four '0'/'1' characters in the order prefix, directory, department, square: all
// but the square gives "1110". lireNote reads them back in the same order, so the two must change
// together.
QString texteNote(const QString& ligne, const Marques_QSO& m)
{
    const auto drapeau = [](bool b) { return b ? QLatin1Char('1') : QLatin1Char('0'); };
    const QString drapeaux = QString(drapeau(m.prefixe)) + drapeau(m.nomenclature) + drapeau(m.departement) + drapeau(m.carre);
    return QStringList{ligne, drapeaux, m.indicatif, m.indicatifSaisi, m.bande, m.departementCle, m.locator, m.carreCle,
                       QStringLiteral("*")}
        .join(Separateur);
}

// Accepts only a line of exactly LongueurLigneQSO characters of record, a tab, then eight fields
// ending in "*". A line cut short or a text holding a tab is refused, so a torn write is simply
// ignored.
std::optional<Note> lireNote(const QString& texte)
{
    if (texte.size() <= LongueurLigneQSO || texte.at(LongueurLigneQSO) != Separateur)
        return std::nullopt;
    const QStringList champs = texte.mid(LongueurLigneQSO + 1).split(Separateur);
    // Checking four flag characters here keeps d.at(0) to d.at(3) below in range.
    if (champs.size() != NombreChamps || champs.last() != QLatin1String("*") || champs.first().size() != 4)
        return std::nullopt;
    Note n;
    n.ligne = texte.left(LongueurLigneQSO);
    const QString& d = champs.first();
    n.marques.prefixe = d.at(0) == u'1';
    n.marques.nomenclature = d.at(1) == u'1';
    n.marques.departement = d.at(2) == u'1';
    n.marques.carre = d.at(3) == u'1';
    n.marques.indicatif = champs.at(1);
    n.marques.indicatifSaisi = champs.at(2);
    n.marques.bande = champs.at(3);
    n.marques.departementCle = champs.at(4);
    n.marques.locator = champs.at(5);
    n.marques.carreCle = champs.at(6);
    return n;
}

// The status character, at `colonne`, of the first line of `lignes` whose first `n` columns
// are `cle`, as the writes find their line; empty when there is none.
QString etatDe(const QStringList& lignes, qsizetype n, const QString& cle, int colonne)
{
    // A colonne of zero or less (a band without a column) gives "", which never equals "0", so
    // nothing is marked for it.
    for (const QString& l : lignes)
        if (QStringView(l).left(n) == cle)
            return colonne > 0 ? l.mid(colonne - 1, 1) : QString();
    return QString();
}

bool prefixeAMarquer(const Marques_QSO& m)
{
    const QStringList lignes = plateforme::lireLignes(fichierPrefixe());
    const int i = premierPrefixe(lignes, m.indicatif);
    const int colonne = colonnePrefixe(m.bande);
    // Only a "0" at the band's column asks for the write; a "1" means the mark is already made.
    return i >= 0 && colonne > 0 && lignes.at(i).mid(colonne - 1, 1) == QLatin1String("0");
}

// The directory holds the record the save writes for the callsign, and no other of it.
bool nomenclatureAJour(const Marques_QSO& m)
{
    // Two records of the callsign with one stale, or none at all, give false, and MAJ_Nomenclature
    // then replaces them or appends one.
    const QString attendu = ligneNomenclature(m.indicatifSaisi, m.departementCle, m.locator);
    bool trouve = false;
    for (const QString& l : plateforme::lireLignes(FichierNomenclature)) {
        if (cleNomenclature(l) != m.indicatifSaisi)
            continue;
        if (l != attendu)
            return false;
        trouve = true;
    }
    return trouve;
}

// The marks of `m` the files lack, made by the calls the save makes, in its order. The files
// changed. Raises plateforme::ErreurFichier.
QStringList marquerCeQuiManque(const Marques_QSO& m)
{
    QStringList changes;
    if (m.prefixe && prefixeAMarquer(m)) {
        QString etat, pays, prefixe;
        if (Ecrit_Etat_Prefixe(m.indicatif, m.bande, etat, pays, prefixe))
            changes << fichierPrefixe();
    }
    // MAJ_Nomenclature returns false for an empty or over-long callsign, and nothing is then
    // listed as changed.
    if (m.nomenclature && !nomenclatureAJour(m) && MAJ_Nomenclature(m.indicatifSaisi, m.departementCle, m.locator))
        changes << FichierNomenclature;
    // The status is read before writing, so replaying a note whose marks were made writes nothing
    // and lists nothing.
    if (m.departement &&
        etatDe(plateforme::lireLignes(fichierDepartement()), 2, m.departementCle, colonneDepartement(m.bande)) ==
            QLatin1String("0")) {
        Ecrit_Etat_Departement(m.departementCle, QStringLiteral("1"), m.bande);
        changes << fichierDepartement();
    }
    if (m.carre &&
        etatDe(plateforme::lireLignes(fichierLocator()), 4, m.carreCle, colonneLocator(m.bande)) == QLatin1String("0")) {
        Ecrit_Etat_Locator(m.carreCle, QStringLiteral("1"), m.bande);
        changes << fichierLocator();
    }
    return changes;
}

// The notes whose record the log holds.
std::vector<Note> notesDuJournal(const QString& indicatif)
{
    std::vector<Note> notes;
    // The records go in a set so the log is read once, line by line, whatever the number of notes.
    QSet<QString> records;
    for (const QString& texte : plateforme::lireLignes(nomNoteEnregistrement(indicatif))) {
        if (std::optional<Note> n = lireNote(texte)) {
            records.insert(n->ligne);
            notes.push_back(*n);
        }
    }
    // Without a valid note the log is never opened.
    if (notes.empty())
        return notes;
    QSet<QString> trouves;
    plateforme::parcourirLignes(nomJournal(indicatif), [&](const QString& l) {
        if (records.contains(l))
            trouves.insert(l);
    });
    // A note whose record is not a whole line of the log is dropped: the cut came before the log
    // write, so no mark is owed.
    std::erase_if(notes, [&](const Note& n) { return !trouves.contains(n.ligne); });
    return notes;
}

QString nommerQSO(const QString& ligne)
{
    const Ligne_QSO q = Ligne_QSO::depuis(ligne);
    // Gives for example "F6ABC le <date> à <time>", each field trimmed.
    return QStringLiteral("%1 le %2 à %3").arg(q.Indicatif_QSO.trimmed(), q.Date_QSO.trimmed(), q.Heure_Debut.trimmed());
}

QString guillemets(const QStringList& noms)
{
    QStringList l;
    for (const QString& n : noms)
        l << QStringLiteral("« %1 »").arg(n);
    return l.join(QStringLiteral(", "));
}

} // namespace

QString nomNoteEnregistrement(const QString& indicatif)
{
    return indicatif + QStringLiteral("_Enregistrement.txt");
}

bool Noter_Enregistrement(const QString& ligne, const Marques_QSO& marques)
{
    // Tested before the append, which itself creates the file.
    const bool creee = !plateforme::existe(nomNote());
    plateforme::ajouterLigneDUnTrait(nomNote(), texteNote(ligne, marques));
    return creee;
}

void Clore_Enregistrement()
{
    try {
        plateforme::viderSansSynchroniser(nomNote());
    } catch (const plateforme::ErreurFichier&) {
        // Left for the next start: it finds the marks made and says nothing.
    }
}

// When the note file was made for this record, removing it leaves the folder as it was; if removal
// fails, emptying it is the fallback.
void Abandonner_Enregistrement(bool noteCreee)
{
    if (!noteCreee) {
        Clore_Enregistrement();
        return;
    }
    try {
        plateforme::supprimer(nomNote());
    } catch (const plateforme::ErreurFichier&) {
        Clore_Enregistrement();
    }
}

QString Reprendre_Enregistrement_Coupe()
{
    const QString indicatif = Prog().Indicatif_Station;
    // Nothing is read or written for the placeholder station or when there is no note.
    if (stationNonConfiguree(indicatif) || !plateforme::existe(nomNoteEnregistrement(indicatif)))
        return QString();
    QStringList qso;
    QStringList changes;
    try {
        // A log that did not load is not written, nor are the files made from it.
        plateforme::verifierEcriture(nomJournal(indicatif));
        // A file error in any note stops the loop before Clore_Enregistrement, so the note stays
        // and the next start retries. Marks already made are found made and not redone.
        for (const Note& n : notesDuJournal(indicatif)) {
            const QStringList c = marquerCeQuiManque(n.marques);
            // A QSO is named only when at least one of its files actually changed.
            if (!c.isEmpty())
                qso << nommerQSO(n.ligne);
            // Each file is listed once, in the order first changed.
            for (const QString& f : c)
                if (!changes.contains(f))
                    changes << f;
        }
    } catch (const plateforme::ErreurFichier& e) {
        return QStringLiteral("L'enregistrement d'un QSO a été interrompu (arrêt brutal du programme ou de "
                              "l'ordinateur) : le QSO est dans le journal, mais les fichiers de la station n'ont pas pu "
                              "être mis à jour.\r\n%1\r\nVelmarin essaiera de nouveau au prochain démarrage ; vous "
                              "pouvez aussi les mettre à jour à partir du fichier log.")
            .arg(e.messageFrancais());
    }
    // Reached only when every note's marks were made.
    Clore_Enregistrement();
    if (changes.isEmpty())
        return QString();
    return QStringLiteral("L'enregistrement du QSO avec %1 a été interrompu (arrêt brutal du programme ou de "
                          "l'ordinateur) après son écriture dans le journal.\r\nLes fichiers de la station ont été "
                          "mis à jour pour ce QSO : %2.")
        .arg(qso.join(QStringLiteral(", ")), guillemets(changes));
}

} // namespace station
