/*
 * Holds the entry chain's rules, free of widgets: each refus function returns the message to show,
 * or an empty string when the text is accepted, and the callers refuse on a non-empty one. The
 * department keys map "2a"/"2b" to "96"/"97" and back, and the band's place in the station list
 * picks the field after the callsign or department. The history search reads fixed columns of the
 * QSO list rows. Reference checks and QTH prefills come from two tables keyed by the exact
 * activity text, with no state shared between calls.
 */
#include "logbook/Regles_Saisie.h"

#include "station/Dates.h"
#include "station/Listes.h"
#include "station/Nomenclature.h"

#include <array>

namespace saisie {

namespace {

// Award reference forms, keyed by the exact text of the activity.
struct FormeReference {
    const char16_t* activite;
    int longueur;
    int positionDepartement;  // 1-based first of the two department characters; 0: no test
    const char16_t* exemple;
};

// The length counts the whole QTH, activity, space and number: "DFCF 89125" has 10 characters, and
// its department "89" starts at character 6.
constexpr std::array<FormeReference, 9> kFormes = {{
    {u"DFCF", 10, 6, u"DFCF 89125"},
    {u"DMF", 9, 5, u"DMF 59025"},
    {u"DCI", 9, 0, u"DCI IM122"},
    {u"DAI", 10, 0, u"DAI PM0571"},
    {u"DPLF", 10, 0, u"DPLF PB141"},
    {u"DIFI", 11, 6, u"DIFI 55012R"},
    {u"ARLH", 11, 0, u"ARLH FRA373"},
    {u"IOTA", 10, 0, u"IOTA EU064"},
    {u"BCA", 9, 0, u"BCA LG060"},
}};

// Prefill of the QTH and remarks fields by activity; a null remark leaves the field alone.
struct Prefixage {
    const char16_t* activite;
    const char16_t* remarque;
};

// Only ARP and WAB have a null remark, so they prefill the QTH and keep the remarks already typed.
constexpr std::array<Prefixage, 17> kPrefixages = {{
    {u"DFCF", u"C. "}, {u"DMF", u"M. "},  {u"DIFI", u"I. "}, {u"DIFM", u"I. "},   {u"DPLF", u"P. "},
    {u"ARLH", u"P. "}, {u"IOTA", u"I. "}, {u"BCA", u"C. "},  {u"DCI", u"C. "},    {u"DCS", u"C. "},
    {u"CASHOTA", u"C. "}, {u"ARP", nullptr}, {u"DLI", u"L. "}, {u"WIM", u"M. "}, {u"WAB", nullptr},
    {u"WASL", u"L. "}, {u"DAI", u"A. "},
}};

QString texte(const char16_t* t)
{
    return QString::fromUtf16(t);
}

// The fields whose length alone is checked, with the name their message gives them.
struct NomLimite {
    station::Champ champ;
    const char16_t* nom;
};

constexpr std::array<NomLimite, 6> kLimites = {{
    {station::Champ::Indicatif_QSO, u"l'indicatif"},
    {station::Champ::RST_Envoye, u"le report envoyé"},
    {station::Champ::RST_Recu, u"le report reçu"},
    {station::Champ::Prenom_QSO, u"le prenom"},
    {station::Champ::QTH_QSO, u"le QTH"},
    {station::Champ::Remarques_QSO, u"les remarques"},
}};

int largeur(station::Champ champ)
{
    return station::colonne(champ).largeur;
}

QStringView champVue(QStringView item, int debut, int largeur)
{
    // Takes the 1-based column debut; a start past the end gives an empty view, a width running
    // past the end is cut there, and blanks around the field are dropped.
    if (debut - 1 >= item.size())
        return {};
    return item.mid(debut - 1, largeur).trimmed();
}

} // namespace

int majuscule(int code)
{
    // Only ASCII a to z are raised, by 32: 'q' (113) becomes 'Q' (81); any other code, Enter
    // included, is returned as it came.
    return (code >= 'a' && code <= 'z') ? code - 32 : code;
}

QString refusLongueur(station::Champ champ, const QString& texte)
{
    // Empty means accepted; a field too long is named from kLimites, and a field neither there nor
    // the mode gets an empty refusal whatever its length.
    if (texte.size() <= largeur(champ))
        return QString();
    // The mode's message has always said one less than its column holds.
    if (champ == station::Champ::Mode_QSO)
        return QStringLiteral("Attention 6 caracteres maxi pour le mode de trafic");
    for (const NomLimite& l : kLimites) {
        if (l.champ == champ)
            return QStringLiteral("Attention %1 caracteres maxi pour %2").arg(largeur(champ)).arg(saisie::texte(l.nom));
    }
    return QString();
}

QString refusIndicatif(const QString& indicatif)
{
    // Checked in order: empty, then any blank, then the column width.
    if (indicatif.isEmpty())
        return QStringLiteral("Attention vous devez entrer un indicatif");
    if (station::contientBlanc(indicatif))
        return station::IndicatifAvecBlanc;
    return refusLongueur(station::Champ::Indicatif_QSO, indicatif);
}

QString refusDate(const QString& date)
{
    if (date.isEmpty())
        return QStringLiteral("Attention vous devez entrer une date (pour le classement) ");
    // The date must fill its column exactly; only an erreur of 1 from Verif_Date refuses, and any
    // other value it leaves is accepted.
    if (date.size() != largeur(station::Champ::Date_QSO))
        return QStringLiteral("Attention %1 caracteres pour la date (format jj/mm/aa). Les '/' sont automatiques")
            .arg(largeur(station::Champ::Date_QSO));
    int erreur = 0;
    Verif_Date(date, erreur);
    if (erreur == 1)
        return QStringLiteral("Attention le format date doit etre jj/mm/aa. Les '/' sont automatiques");
    return QString();
}

QString refusHeure(const QString& heure, bool debut)
{
    // Only a start time must be given; an empty end time goes on to the width test instead.
    if (debut && (heure.isEmpty() || heure == QLatin1String("\r\n") || heure == QLatin1String("\n")))
        return QStringLiteral("Attention vous devez entrer l'heure de debut (pour le classement) ");
    if (heure.size() != largeur(station::Champ::Heure_Debut))
        return QStringLiteral("Attention %1 caracteres pour l'heure (format hh:mm. Les ':' sont automatique)")
            .arg(largeur(station::Champ::Heure_Debut));
    int erreur = 0;
    Verif_Heure(heure, erreur);
    if (erreur == 1)
        return QStringLiteral("Attention le format date doit etre hh:mm");
    return QString();
}

QString refusLocator(const QString& locator)
{
    // An empty locator is accepted, and Locator_A_KeyPress then skips the square lookup.
    if (locator.isEmpty())
        return QString();
    if (locator.size() != largeur(station::Champ::Locator_QSO))
        return QStringLiteral("Attention %1 caracteres pour le locator").arg(largeur(station::Champ::Locator_QSO));
    int erreur = 0;
    Verif_Locator(locator, erreur);
    if (erreur == 1)
        return QStringLiteral("Erreur dans la saisie du locator");
    return QString();
}

bool estBandeListee(const QString& bande)
{
    return station::Liste_Bandes().contains(bande);
}

int indexBande(const QString& bande)
{
    // An unlisted band gives -1.
    return int(station::Liste_Bandes().indexOf(bande));
}

QString departementAffiche(const QString& departement)
{
    // Only the key form is turned back: a "2A" kept by hand in the directory is shown as kept.
    if (departement == QLatin1String("96"))
        return QStringLiteral("2a");
    if (departement == QLatin1String("97"))
        return QStringLiteral("2b");
    return departement;
}

QString departementCle(const QString& departement)
{
    // Matches either case, so "2A" and "2a" both give "96"; any other text is returned as typed.
    if (departement.compare(QLatin1String("2a"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("96");
    if (departement.compare(QLatin1String("2b"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("97");
    return departement;
}

Suite suiteApresIndicatif(const QString& prefixe, const QString& bande)
{
    // A French prefix always asks for the department, whatever the band.
    if (station::Prefixes_Francais().contains(prefixe))
        return Suite::Departement;
    return suiteApresDepartement(bande);
}

Suite suiteApresDepartement(const QString& bande)
{
    // Only the eight listed bands from 50 MHz up have locators; anything else counts as HF.
    const int i = indexBande(bande);
    return i >= station::NombreBandesHF ? Suite::Locator : Suite::Mode;
}

Historique chercheHistorique(int nombre, const std::function<QString(int)>& item, const QString& indicatif)
{
    Historique h;
    // Rows are read in list order, and the first whose columns 17 to 28 equal indicatif ends the
    // search, with the date from columns 7 to 16 and the first name from 117 to 131; with no rows,
    // the Historique is returned as built, with no label set here.
    for (int i = 0; i < nombre; ++i) {
        const QString t = item(i);
        if (champVue(t, 17, 12) == indicatif) {
            h.libelle = Historique::Contacte;
            h.index = i;
            h.date = champVue(t, 7, 10).toString();
            h.prenom = champVue(t, 117, 15).toString();
            return h;
        }
        // Set after each row that does not match, so a list with rows but no match ends as
        // NouvelIndicatif.
        h.libelle = Historique::NouvelIndicatif;
    }
    return h;
}

Historique chercheHistorique(const QStringList& items, const QString& indicatif)
{
    return chercheHistorique(int(items.size()), [&items](int i) { return items.at(i); }, indicatif);
}

QString controleReference(const QString& activite, const QString& qth, const QString& departement)
{
    // Only the first table entry with exactly this activity is checked; an activity not in the
    // table always passes. With DMF, "DMF 59025" and department "59" pass, while department "62"
    // gives the mismatch message.
    for (const FormeReference& f : kFormes) {
        const QString nom = texte(f.activite);
        if (activite != nom)
            continue;
        if (qth.size() != f.longueur)
            return QStringLiteral("Attention %1 caracteres pour le %2 ex '%3'")
                .arg(f.longueur)
                .arg(nom, texte(f.exemple));
        // Corsica: the department field holds "2a"/"2b" while references are typed in capitals,
        // so the letters compare without regard to case.
        if (f.positionDepartement > 0 &&
            qth.mid(f.positionDepartement - 1, 2).compare(departement, Qt::CaseInsensitive) != 0)
            return QStringLiteral("Le n° du %1 ne correspond pas au n° du departement").arg(nom);
        return QString();
    }
    return QString();
}

PreRemplissage preRemplissage(const QString& activite)
{
    PreRemplissage p;
    for (const Prefixage& x : kPrefixages) {
        if (activite != texte(x.activite))
            continue;
        // For "DMF" the QTH becomes "DMF " with the cursor at 4, and the remarks become "M. " with
        // the cursor at 3.
        p.qth = activite + QLatin1Char(' ');
        p.curseurQth = int(p.qth.size());
        if (x.remarque) {
            p.remarques = true;
            p.texteRemarques = texte(x.remarque);
            p.curseurRemarques = int(p.texteRemarques.size());
        }
        return p;
    }
    return p;  // any other activity: the QTH is emptied, the remarks left alone
}

bool activiteExportable(const QString& activite)
{
    static const QStringList exportables = {QStringLiteral("DPLF"), QStringLiteral("DAI"), QStringLiteral("DCI"),
                                            QStringLiteral("DMF"), QStringLiteral("DFCF")};
    // Only these five activities answer true, compared with case.
    return exportables.contains(activite);
}

bool separateurDate(const QString& texte)
{
    // True once two or five characters are typed: "12" and then "12/05" each get a '/' from the
    // caller.
    return texte.size() == 2 || texte.size() == 5;
}

bool separateurHeure(const QString& texte)
{
    // True at two characters, so "14" is followed by ':'.
    return texte.size() == 2;
}

QString questionNomenclature(const QString& indicatif, const QString& departementLu, const QString& locatorLu,
                             const QString& departement, const QString& locator)
{
    // An old value never read shows as XX or XXXXXX, and both departments appear in their 2a/2b
    // form.
    const QString ancienDep = departementLu.isEmpty() ? QStringLiteral("XX") : departementAffiche(departementLu);
    const QString ancienLoc = locatorLu.isEmpty() ? QStringLiteral("XXXXXX") : locatorLu;
    return QStringLiteral("Remplacer ") + indicatif + QStringLiteral(" Département ") + ancienDep +
           QStringLiteral(" Locator ") + ancienLoc + QStringLiteral("\r\n\r\n") + QStringLiteral("      par ") +
           indicatif + QStringLiteral(" département ") + departementAffiche(departement) +
           QStringLiteral(" Locator ") + locator + QStringLiteral(" ?");
}

MarquesQSL marquesQSL(const QString& etat)
{
    MarquesQSL m;
    // State "2" marks sent, "3" received, "4" both; any other text marks neither.
    m.envoyee = etat == QLatin1String("2") || etat == QLatin1String("4");
    m.recue = etat == QLatin1String("3") || etat == QLatin1String("4");
    return m;
}

QString champItem(const QString& item, int debut, int largeur)
{
    // A QString copy of champVue, with the same 1-based start and trimming.
    return champVue(item, debut, largeur).toString();
}

} // namespace saisie
