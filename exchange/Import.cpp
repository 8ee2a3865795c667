// The imports' common part: what a conversion counts, the sort keys of log lines, the own
// format, the summaries shown before the log is written, and the merge into the log.
// The ADIF and EDI conversions are in Import_Adif.cpp and Import_Edi.cpp.
#include "exchange/Import.h"

#include "exchange/Import_Lecture.h"
#include "platform/Fichiers.h"
#include "station/Journal.h"
#include "station/Ligne_QSO.h"

#include <limits>

namespace echange {

using lecture::deuxChiffres;

namespace {

// A linear search keeps the texts in the order first met; a new text starts at a count of 1.
void ajouterCompte(QVector<QPair<QString, int>>& comptes, const QString& texte)
{
    for (auto& m : comptes) {
        if (m.first == texte) {
            ++m.second;
            return;
        }
    }
    comptes.append({texte, 1});
}

// One line per text, as "  text : n QSO" followed by CR LF.
QString listeComptes(const QVector<QPair<QString, int>>& comptes)
{
    QString t;
    for (const auto& m : comptes)
        t += QStringLiteral("  ") + m.first + QStringLiteral(" : ") + QString::number(m.second) +
             QStringLiteral(" QSO\r\n");
    return t;
}

} // namespace

void Conversion::compter(const QString& message)
{
    ajouterCompte(messages, message);
}

void Conversion::omettre(const QString& raison)
{
    ajouterCompte(omis, raison);
}

// 34 characters of date, call and times, 164 blanks and a "*" make 199 characters. The hours sit
// at columns 22 and 25, where cleLigneJournal reads them.
QString Ligne_Sentinelle(bool edi)
{
    QString l = edi ? QStringLiteral("01/01/50  XXXXXX      00:00  00:05")
                    : QStringLiteral("01/01/50  XXXXXX      12:00  12:05");
    l += QString(164, QLatin1Char(' '));
    l += QLatin1Char('*');
    return l;
}

// Only the first 16 characters are compared, so both variants match.
bool estSentinelle(QStringView ligne)
{
    return ligne.startsWith(u"01/01/50  XXXXXX");
}

// Because 13 exceeds any month and 32 any day, keys rise with the date, then with the time: 5
// March 2024 at 14:30 gives ((2024×13+3)×32+5)×1440+870 = 1212603270.
qint64 cleFusion(int annee, int mois, int jour, int heure, int minute)
{
    const qint64 jours = (qint64(annee) * 13 + mois) * 32 + jour;
    return jours * 1440 + heure * 60 + minute;
}

qint64 cleLigneJournal(QStringView ligne)
{
    // Reads day, month and year at columns 0, 3 and 6, and the hour and minute at columns 22 and
    // 25; a negative value marks an unreadable field.
    const int j = deuxChiffres(ligne, 0), m = deuxChiffres(ligne, 3), a = deuxChiffres(ligne, 6);
    const int h = deuxChiffres(ligne, 22), mi = deuxChiffres(ligne, 25);
    if (j < 0 || m < 0 || a < 0 || h < 0 || mi < 0) return -1;
    // Years 51 to 99 are 19yy and 00 to 50 are 20yy.
    return cleFusion(a >= 51 ? 1900 + a : 2000 + a, m, j, h, mi);
}

Conversion convertirVLM(const QStringList& lignesFichier)
{
    Conversion c;
    int numero = 0;
    // numero counts every line, skipped ones included, so the refusal names the line's place in
    // the file.
    for (const QString& ligne : lignesFichier) {
        ++numero;
        if (ligne.trimmed().isEmpty() || estSentinelle(ligne)) continue;
        // A single bad line rejects the whole file: the lines already taken are dropped.
        if (ligne.size() != station::LongueurLigneQSO || !station::dateEtHeureLisibles(ligne) ||
            ligne.back() != QLatin1Char('*')) {
            c.refus = QStringLiteral("La ligne ") + QString::number(numero) +
                      QStringLiteral(" n'est pas un QSO Velmarin (199 caractères, date jj/mm/aa, heure hh:mm et "
                                     "\"*\" à la fin) : rien n'a été importé.");
            c.lignes.clear();
            return c;
        }
        // clePremier comes from the first accepted line only, and fusionner uses it to place the
        // whole block.
        if (c.lignes.isEmpty()) {
            // The first line's year: 50-99 are 19yy, 00-49 are 20yy.
            const int a = deuxChiffres(ligne, 6);
            c.clePremier = cleFusion(a >= 50 ? 1900 + a : 2000 + a, deuxChiffres(ligne, 3), deuxChiffres(ligne, 0),
                                     deuxChiffres(ligne, 22), deuxChiffres(ligne, 25));
        }
        c.lignes.append(ligne);
    }
    if (c.lignes.isEmpty()) c.refus = QStringLiteral("Le fichier ne contient aucun QSO : rien n'a été importé.");
    return c;
}

QString resumeOmis(const Conversion& c)
{
    QString t;
    if (!c.omis.isEmpty())
        t += QStringLiteral("QSO non importés, bande absente du log :\r\n") + listeComptes(c.omis);
    if (c.sansFin > 0)
        t += (t.isEmpty() ? QString() : QStringLiteral("\r\n")) + QString::number(c.sansFin) +
             QStringLiteral(" enregistrement(s) sans <EOR> : chacun s'arrête au CALL ou au QSO_DATE suivant, "
                            "ou à la fin du fichier.\r\n");
    return t;
}

QString resumeMessages(const Conversion& c)
{
    QString t = QString::number(c.lignes.size()) + QStringLiteral(" QSO à importer.\r\n\r\n");
    const QString omis = resumeOmis(c);
    if (!omis.isEmpty()) t += omis + QStringLiteral("\r\n");
    if (!c.messages.isEmpty()) t += QStringLiteral("Valeurs remplacées :\r\n") + listeComptes(c.messages) + QStringLiteral("\r\n");
    t += QStringLiteral("OK pour importer, Annuler pour laisser le log tel quel.");
    return t;
}

// The block keeps its own order and goes in whole, before the first log line whose key reaches
// clePremier, so on a tie it comes first. With log keys 100, 200 and 300 and a clePremier of 200,
// it lands before the 200 line; when no key reaches it, the block goes at the end. Sentinels from
// both lists are dropped.
QStringList fusionner(const QStringList& journal, const QStringList& bloc, qint64 clePremier)
{
    QStringList r;
    r.reserve(journal.size() + bloc.size());
    auto poserBloc = [&] {
        for (const QString& l : bloc) {
            if (!estSentinelle(l)) r.append(l);
        }
    };
    qint64 precedente = std::numeric_limits<qint64>::min();
    bool place = false;
    for (const QString& l : journal) {
        if (estSentinelle(l)) continue;
        qint64 k = cleLigneJournal(l);
        // A line with an unreadable date takes the previous key, so it stays with the lines above
        // it; before any readable line, that key is the minimum and never triggers the placement.
        if (k < 0) k = precedente;
        else precedente = k;
        if (!place && k >= clePremier) {
            poserBloc();
            place = true;
        }
        r.append(l);
    }
    if (!place) poserBloc();
    return r;
}

int importerDansJournal(const QString& indicatif, const Conversion& c)
{
    const QString nom = station::nomJournal(indicatif);
    const QStringList journal = plateforme::lireLignes(nom);
    // The limit is checked before anything is written, counting the lines without sentinels, so a
    // refused import leaves the log file untouched.
    qsizetype apres = 0;
    for (const QString& l : journal) apres += estSentinelle(l) ? 0 : 1;
    for (const QString& l : c.lignes) apres += estSentinelle(l) ? 0 : 1;
    if (apres > station::NombreMaxQSO) {
        throw ImportRefuse(QStringLiteral("Cet import porterait le log à ") + QString::number(apres) +
                           QStringLiteral(" QSO, au-delà de la limite de 99999 QSO : rien n'a été importé."));
    }
    const QStringList resultat = fusionner(journal, c.lignes, c.clePremier);
    plateforme::ecrireLignes(nom, resultat);
    // The number of lines now in the log, the imported ones included.
    return int(resultat.size());
}

} // namespace echange
