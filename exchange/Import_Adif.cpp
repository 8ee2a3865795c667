// The ADIF import: each record of the file becomes a log line, with the defaults it needs
// counted and the QSOs the log has no band for left out.
#include "exchange/Import.h"

#include "exchange/Adif.h"
#include "exchange/Import_Lecture.h"
#include "platform/Ansi.h"
#include "station/Ligne_QSO.h"
#include "station/Listes.h"

namespace echange {

using namespace lecture;
using station::Champ;

namespace {

const QString MessageDate = QStringLiteral("Date absente, remplacée par 01/01/2000");
const QString MessageHeure = QStringLiteral("Heure absente, remplacée par 00:00");
const QString MessageIndicatif = QStringLiteral("Indicatif absent, remplacé par FXXXX");

// The log band of a BAND value or of the whole-megahertz part of a FREQ value, compared as
// upper-case text.
QString bandeParTable(const QString& valeur)
{
    struct Ligne { const char* valeurs[4]; const char* bande; };
    static const Ligne table[] = {
        {{"160M", "1.8", nullptr, nullptr}, "1.8 Mhz"}, {{"80M", "3.5", "3.6", "3"}, "3.5 Mhz"},
        {{"40M", "7", nullptr, nullptr}, "7.0 Mhz"},    {{"30M", "10", nullptr, nullptr}, "10 Mhz"},
        {{"20M", "14", nullptr, nullptr}, "14 Mhz"},    {{"17M", "18", nullptr, nullptr}, "18 Mhz"},
        {{"15M", "21", nullptr, nullptr}, "21 Mhz"},    {{"12M", "24", nullptr, nullptr}, "24 Mhz"},
        {{"10M", "28", nullptr, nullptr}, "28 Mhz"},    {{"6M", "50", nullptr, nullptr}, "50 Mhz"},
        {{"2M", "144", "145", nullptr}, "144 Mhz"},     {{"70CM", "432", nullptr, nullptr}, "432 Mhz"},
        {{"23CM", "1300", nullptr, nullptr}, "1.3 Ghz"}, {{"13CM", "2300", nullptr, nullptr}, "2.3 Ghz"},
        {{"6CM", "5660", "5700", nullptr}, "5.7 Ghz"},  {{"3CM", "10000", nullptr, nullptr}, "10 Ghz"},
        {{"1.25CM", "24000", nullptr, nullptr}, "24 Ghz"},
    };
    if (valeur.isEmpty()) return QString();
    for (const Ligne& l : table) {
        for (const char* v : l.valeurs) {
            if (v && valeur == QLatin1String(v)) return QString::fromLatin1(l.bande);
        }
    }
    return QString();
}

// FREQ first (its cut text through the table, then its value by the band edges), then BAND.
QString bandeAdif(const EnregistrementAdif& e)
{
    if (const QString* f = e.champ(u"FREQ")) {
        const QString freq = f->trimmed();
        QString cut = freq.left(5);
        const qsizetype point = cut.indexOf(QLatin1Char('.'));
        if (point >= 0) cut = cut.left(point);
        QString b = bandeParTable(cut);
        if (!b.isEmpty()) return b;
        bool ok = false;
        const double mhz = freq.toDouble(&ok);
        if (ok) {
            b = bandeDepuisFrequence(mhz);
            if (!b.isEmpty()) return b;
        }
    }
    return bandeParTable(plateforme::majusculesAnsi(e.valeur(u"BAND").trimmed()));
}

// How the summary names the band of a QSO the log has no band for: its BAND value, else the
// ADIF band of its FREQ, else the frequency itself.
QString bandeHorsJournal(const EnregistrementAdif& e)
{
    const QString bande = e.valeur(u"BAND").trimmed().toLower();
    if (!bande.isEmpty()) return QStringLiteral("bande ") + bande;
    const QString freq = e.valeur(u"FREQ").trimmed();
    if (freq.isEmpty()) return QStringLiteral("sans bande ni fréquence");
    bool ok = false;
    const QString nom = nomBandeAdif(freq.toDouble(&ok));
    if (ok && !nom.isEmpty()) return QStringLiteral("bande ") + nom;
    return QStringLiteral("fréquence ") + freq;
}

bool prefixeFrancais(const QString& indicatif)
{
    for (const QString& p : station::Prefixes_Francais()) {
        if (indicatif.startsWith(p)) return true;
    }
    return false;
}

bool departementFrancais(const QString& s)
{
    if (s == QLatin1String("2A") || s == QLatin1String("2B")) return true;
    if (s.size() != 2 || !chiffres(s)) return false;
    const int n = s.toInt();
    return n >= 1 && n <= 95;
}

QString etatQSL(const QString& envoi, const QString& recu)
{
    const QChar e = envoi.isEmpty() ? QLatin1Char('N') : envoi[0];
    const QChar r = recu.isEmpty() ? QLatin1Char('N') : recu[0];
    if (e == QLatin1Char('X') || r == QLatin1Char('X')) return QStringLiteral("1");
    const bool envoyee = e == QLatin1Char('Y');
    // "V" (verified) is a received card too; R, I, Q and the like count as "no".
    const bool recue = r == QLatin1Char('Y') || r == QLatin1Char('V');
    return QString::number(envoyee && recue ? 4 : recue ? 3 : envoyee ? 2 : 1);
}

// A value as a fixed-width log column can hold it: accents composed (a decomposed "é" is
// one character), line ends and other control characters as blanks, and one "?" for each
// character Windows-1252 lacks, so one character of the file is one column of the record.
QString texteJournal(const QString& v)
{
    bool simple = true;
    for (QChar c : v) {
        if (c.unicode() < 0x20 || c.unicode() >= 0x7F) {
            simple = false;
            break;
        }
    }
    if (simple) return v;
    const QString n = v.normalized(QString::NormalizationForm_C);
    QString r;
    r.reserve(n.size());
    for (qsizetype i = 0; i < n.size(); ++i) {
        const char16_t u = n[i].unicode();
        if (u < 0x20 || (u >= 0x7F && u <= 0x9F)) {
            r += QLatin1Char(' ');
        } else if (QChar::isHighSurrogate(u) && i + 1 < n.size() && QChar::isLowSurrogate(n[i + 1].unicode())) {
            r += QLatin1Char('?');
            ++i;
        } else {
            r += QChar(u);
        }
    }
    return plateforme::depuisAnsi(plateforme::versAnsi(r));
}

// The value of a field, upper-cased and trimmed, as the log can hold it.
QString valeurJournal(const EnregistrementAdif& e, QStringView nom)
{
    return plateforme::majusculesAnsi(texteJournal(e.valeur(nom)).trimmed());
}

QString report(const EnregistrementAdif& e, QStringView rst, QStringView serie)
{
    QString r = valeurJournal(e, rst);
    if (r.isEmpty()) r = QStringLiteral("XX");
    if (e.contient(serie)) {
        const QString s = valeurJournal(e, serie);
        r += s.isEmpty() ? QStringLiteral("XX") : s;
    }
    return r;
}

// The date of the QSO into `q`, "01/01/00" (counted) when it is missing or not a date; returns
// its year, month and day for the sort key.
struct DateAdif {
    int annee = 2000, mois = 1, jour = 1;
};

DateAdif lireDate(const EnregistrementAdif& e, station::Ligne_QSO& q, Conversion& c)
{
    DateAdif r;
    const QString d = valeurJournal(e, u"QSO_DATE");
    if (d.size() == 8 && chiffres(d) && dateValide(d.left(4).toInt(), d.mid(4, 2).toInt(), d.mid(6, 2).toInt())) {
        r.annee = d.left(4).toInt();
        r.mois = d.mid(4, 2).toInt();
        r.jour = d.mid(6, 2).toInt();
        q.Date_QSO = d.mid(6, 2) + QLatin1Char('/') + d.mid(4, 2) + QLatin1Char('/') + d.mid(2, 2);
    } else {
        c.compter(MessageDate);
        q.Date_QSO = QStringLiteral("01/01/00");
    }
    return r;
}

// The call, "FXXXX" (counted) when there is none.
void lireIndicatif(const EnregistrementAdif& e, station::Ligne_QSO& q, Conversion& c)
{
    q.Indicatif_QSO = coupe(valeurJournal(e, u"CALL"), Champ::Indicatif_QSO);
    if (q.Indicatif_QSO.isEmpty()) {
        c.compter(MessageIndicatif);
        q.Indicatif_QSO = QStringLiteral("FXXXX");
    }
}

// The start time, "00:00" (counted) when there is none; the end time, the start time when the
// record has none, "00:00" when it is unreadable.
void lireHeures(const EnregistrementAdif& e, station::Ligne_QSO& q, Conversion& c)
{
    q.Heure_Debut = heureAdif(valeurJournal(e, u"TIME_ON"));
    if (q.Heure_Debut.isEmpty()) {
        c.compter(MessageHeure);
        q.Heure_Debut = QStringLiteral("00:00");
    }
    if (!e.contient(u"TIME_OFF")) {
        q.Heure_Fin = q.Heure_Debut;
    } else {
        q.Heure_Fin = heureAdif(valeurJournal(e, u"TIME_OFF"));
        if (q.Heure_Fin.isEmpty()) q.Heure_Fin = QStringLiteral("00:00");
    }
}

// The fields that take no default message: department, locator, mode, reports, QTH, name,
// QSL state and remarks.
void lireAutresChamps(const EnregistrementAdif& e, station::Ligne_QSO& q)
{
    auto valeur = [&](const char16_t* nom) { return valeurJournal(e, QStringView(nom)); };
    const QString etat = valeur(u"STATE");
    if (departementFrancais(etat) && prefixeFrancais(q.Indicatif_QSO)) q.Departement_QSO = etat;
    q.Locator_QSO = valeur(u"GRIDSQUARE").left(6);
    q.Mode_QSO = coupe(modeDepuisAdif(valeur(u"MODE"), valeur(u"SUBMODE")), Champ::Mode_QSO);
    if (q.Mode_QSO.isEmpty()) q.Mode_QSO = QStringLiteral("XXX");
    q.RST_Envoye = coupe(report(e, u"RST_SENT", u"STX"), Champ::RST_Envoye);
    q.RST_Recu = coupe(report(e, u"RST_RCVD", u"SRX"), Champ::RST_Recu);
    q.QTH_QSO = coupe(valeur(u"QTH"), Champ::QTH_QSO);
    q.Prenom_QSO = coupe(valeur(u"NAME"), Champ::Prenom_QSO);
    q.Etat_QSL = etatQSL(valeur(u"QSL_SENT"), valeur(u"QSL_RCVD"));
    q.Numero_Activite = QStringLiteral("0");
    q.Remarques_QSO = coupe(valeur(u"COMMENT"), Champ::Remarques_QSO);
}

// One record as a log line appended to `c`. A QSO is never written on a band it was not made
// on: one the log has no band for is left out and counted.
void convertirEnregistrement(const EnregistrementAdif& e, Conversion& c)
{
    if (e.sansEOR) ++c.sansFin;
    station::Ligne_QSO q;
    q.Bande_QSO = bandeAdif(e);
    if (q.Bande_QSO.isEmpty()) {
        c.omettre(bandeHorsJournal(e));
        return;
    }
    const DateAdif date = lireDate(e, q, c);
    lireIndicatif(e, q, c);
    lireHeures(e, q, c);
    lireAutresChamps(e, q);
    if (c.lignes.isEmpty()) {
        const QString& h = q.Heure_Debut;
        c.clePremier = cleFusion(date.annee, date.mois, date.jour, h.left(2).toInt(), h.mid(3, 2).toInt());
    }
    c.lignes.append(q.texte());
}

} // namespace

Conversion convertirAdif(const QByteArray& octets)
{
    Conversion c;
    c.lignes.reserve(octets.size() / 200 + 1);
    int enregistrements = 0;
    parcourirAdif(octets, [&](const EnregistrementAdif& e) {
        ++enregistrements;
        convertirEnregistrement(e, c);
    });
    if (enregistrements == 0) {
        c.refus = QStringLiteral("Le fichier ne contient aucun QSO ADIF : rien n'a été importé.");
    } else if (c.lignes.isEmpty()) {
        c.refus = QStringLiteral("Aucun QSO du fichier ne peut être importé : rien n'a été importé.\r\n\r\n") +
                  resumeOmis(c);
    }
    return c;
}

} // namespace echange
