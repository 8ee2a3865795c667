// The EDI import: the band named by the header, then one QSO a record line; the first line
// that cannot be read refuses the whole file.
#include "exchange/Import.h"

#include "exchange/Adif.h"
#include "exchange/Import_Lecture.h"
#include "platform/Ansi.h"
#include "station/Ligne_QSO.h"

#include <optional>

namespace echange {

using namespace lecture;
using station::Champ;

namespace {

// The header up to "[QSORecords": the index of that line (the count of lines when there is
// none) and the value of its first PBand line, if any.
struct EnteteEdi {
    qsizetype debutQSO = 0;
    std::optional<QString> pband;
};

EnteteEdi lireEntete(const QStringList& lignesFichier)
{
    EnteteEdi e;
    for (; e.debutQSO < lignesFichier.size(); ++e.debutQSO) {
        const QString& l = lignesFichier[e.debutQSO];
        if (l.startsWith(QLatin1String("[QSORecords"), Qt::CaseInsensitive)) break;
        if (!e.pband && l.startsWith(QLatin1String("PBand="), Qt::CaseInsensitive)) e.pband = l.mid(6).trimmed();
    }
    return e;
}

// Why the header cannot be imported (the file is no EDI file or names no band of the log);
// empty when `bande` is the band of its PBand.
QString refusEntete(const EnteteEdi& e, qsizetype lignes, const QString& bande)
{
    if (e.debutQSO >= lignes)
        return QStringLiteral("Le fichier ne contient pas de section [QSORecords : ce n'est pas un fichier EDI.");
    if (!e.pband)
        return QStringLiteral("Le fichier EDI n'indique pas sa bande (ligne PBand absente) : rien n'a été importé.");
    if (bande.isEmpty())
        return QStringLiteral("La bande \"") + *e.pband +
               QStringLiteral("\" du fichier EDI n'est pas une bande du log : rien n'a été importé.");
    return QString();
}

// One record line (date, time, call, mode code, reports, locator...) as a log QSO on `bande`,
// with its sort key; false when its date, time or call cannot be read.
bool lireQSO(const QString& l, const QString& bande, station::Ligne_QSO& q, qint64& cle)
{
    const QStringList f = l.split(QLatin1Char(';'));
    auto champ = [&](int n) { return n < f.size() ? plateforme::majusculesAnsi(f[n].trimmed()) : QString(); };
    const QString d = champ(0), h = champ(1), indicatif = champ(2);
    const int a = d.size() == 6 && chiffres(d) ? d.left(2).toInt() : -1;
    const int annee = a >= 51 ? 1900 + a : 2000 + a;
    if (a < 0 || !dateValide(annee, d.mid(2, 2).toInt(), d.mid(4, 2).toInt()) || h.size() != 4 ||
        heureAdif(h).isEmpty() || indicatif.isEmpty())
        return false;
    q.Date_QSO = d.mid(4, 2) + QLatin1Char('/') + d.mid(2, 2) + QLatin1Char('/') + d.left(2);
    q.Indicatif_QSO = coupe(indicatif, Champ::Indicatif_QSO);
    q.Heure_Debut = heureAdif(h);
    q.Heure_Fin = q.Heure_Debut;
    q.Locator_QSO = coupe(champ(9), Champ::Locator_QSO);
    q.Bande_QSO = bande;
    static const char* const modes[] = {"AUTRE", "SSB", "CW", "CW", "CW", "AM", "FM", "RTTY", "SSTV", "ATV"};
    const QString code = champ(3);
    q.Mode_QSO = code.size() == 1 && chiffres(code) ? QString::fromLatin1(modes[code.toInt()])
                                                     : coupe(code, Champ::Mode_QSO);
    q.RST_Envoye = coupe(champ(4) + champ(5), Champ::RST_Envoye);
    q.RST_Recu = coupe(champ(6) + champ(7), Champ::RST_Recu);
    q.Etat_QSL = QStringLiteral("1");
    q.Numero_Activite = QStringLiteral("0");
    cle = cleFusion(annee, d.mid(2, 2).toInt(), d.mid(4, 2).toInt(), h.left(2).toInt(), h.mid(2, 2).toInt());
    return true;
}

} // namespace

QString bandeDepuisPBand(const QString& pband)
{
    QString t = pband.trimmed().toUpper();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    qsizetype i = 0;
    while (i < t.size() && (t[i].isDigit() || t[i] == QLatin1Char('.'))) ++i;
    bool ok = false;
    double valeur = t.left(i).toDouble(&ok);
    if (!ok) return QString();
    const QString unite = t.mid(i).trimmed();
    if (unite == QLatin1String("GHZ")) valeur *= 1000;
    else if (unite == QLatin1String("KHZ")) valeur /= 1000;
    else if (!unite.isEmpty() && unite != QLatin1String("MHZ")) return QString();
    return bandeDepuisFrequence(valeur);
}

Conversion convertirEdi(const QStringList& lignesFichier)
{
    Conversion c;
    const EnteteEdi entete = lireEntete(lignesFichier);
    const QString bande = entete.pband ? bandeDepuisPBand(*entete.pband) : QString();
    c.refus = refusEntete(entete, lignesFichier.size(), bande);
    if (!c.refus.isEmpty())
        return c;
    for (qsizetype i = entete.debutQSO + 1; i < lignesFichier.size(); ++i) {
        const QString l = lignesFichier[i].trimmed();
        if (l.isEmpty() || l.startsWith(QLatin1Char('['))) break;
        // A record line of blanks and separators only holds no QSO.
        if (QString(l).remove(QLatin1Char(';')).trimmed().isEmpty()) continue;
        station::Ligne_QSO q;
        qint64 cle = -1;
        if (!lireQSO(l, bande, q, cle)) {
            c.refus = QStringLiteral("La ligne ") + QString::number(i + 1) +
                      QStringLiteral(" du fichier EDI n'est pas un QSO lisible : rien n'a été importé.");
            c.lignes.clear();
            return c;
        }
        if (c.lignes.isEmpty()) c.clePremier = cle;
        c.lignes.append(q.texte());
    }
    if (c.lignes.isEmpty()) c.refus = QStringLiteral("Le fichier EDI ne contient aucun QSO : rien n'a été importé.");
    return c;
}

} // namespace echange
