// The department and square grid of the main window: the painting rules, the two painters and
// the selectors that switch band, view and field.
#include "logbook/Carnet_Grille.h"

#include "logbook/Carnet.h"
#include "platform/Dialogues.h"
#include "platform/Fichiers.h"
#include "station/Couleurs_Etat.h"
#include "station/Fichiers_Etat.h"
#include "station/Variables_Programme.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace grille {

namespace {

// One painter for the square map, kept for the whole run; it is tested before each call, so
// peindreCarteChamp paints nothing until definirPeintreCarteChamp has given one.
PeintreCarteChamp& peintreCarte()
{
    static PeintreCarteChamp p;
    return p;
}

// Only the characters 0 to 9 pass, so a cell number is built from these alone.
bool chiffre(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The status character of a line at a 1-based column; a blank when the line has none there.
QChar etatEnColonne(const QString& ligne, int colonne)
{
    if (colonne <= 0 || colonne > ligne.size())
        return QLatin1Char(' ');
    return ligne.at(colonne - 1);
}

// Only the digits "1" to "9" are a worked status; "0" and anything that is no digit (a short
// or damaged line) leave the cell as it is and are not counted.
bool compte(QChar etat)
{
    return chiffre(etat) && etat != QLatin1Char('0');
}

// Statuses "1" to "4" paint a cell; "5" to "9" are counted but leave it in its background colour.
bool colore(QChar etat)
{
    return etat >= QLatin1Char('1') && etat <= QLatin1Char('4');
}

} // namespace

// The cell comes from the first two characters of the line: "2A" or "2a" gives 96, "2B" gives 97,
// "06" gives 6, and "7", "A1" or an empty line give -1, which nothing paints.
int celluleDepartement(const QString& code)
{
    const QString c = code.left(2);
    if (c.compare(QLatin1String("2a"), Qt::CaseInsensitive) == 0)
        return 96;
    if (c.compare(QLatin1String("2b"), Qt::CaseInsensitive) == 0)
        return 97;
    if (c.size() != 2 || !chiffre(c.at(0)) || !chiffre(c.at(1)))
        return -1;
    return c.toInt();
}

// The reverse of celluleDepartement: 96 and 97 give "2a" and "2b", any other cell its number on
// two digits (5 gives "05").
QString codeCellule(int cellule)
{
    if (cellule == 96)
        return QStringLiteral("2a");
    if (cellule == 97)
        return QStringLiteral("2b");
    return QStringLiteral("%1").arg(cellule, 2, 10, QLatin1Char('0'));
}

// Every cell starts in the window colour with status "0". Each line whose band column holds "1" to
// "9" adds one to the count, even when its code names no cell. A later line for the same cell
// repaints it: "2b" with "3" paints cell 97.
Peinture peintureDepartements(const QStringList& lignes, const QString& bande)
{
    Peinture p;
    p.couleurs.fill(Couleurs_Etat::fondFenetre());
    p.etats.fill(QLatin1Char('0'));
    const int colonne = station::colonneDepartement(bande);
    for (const QString& ligne : lignes) {
        const QChar etat = etatEnColonne(ligne, colonne);
        if (!compte(etat))
            continue;
        if (colore(etat)) {
            const int cellule = celluleDepartement(ligne);
            if (cellule >= 0) {
                p.couleurs[cellule] = Couleurs_Etat::couleur(etat);
                p.etats[cellule] = etat;
            }
        }
        ++p.compteur;
    }
    return p;
}

Peinture peintureLocators(const QStringList& lignes, const QString& bande, const QString& champ)
{
    Peinture p;
    p.couleurs.fill(Couleurs_Etat::carreNonContacte());
    p.etats.fill(QLatin1Char('0'));
    const int colonne = station::colonneLocator(bande);
    // A band with no square column (0) or a field that is not two characters gives the blank
    // painting with a count of zero.
    if (colonne == 0 || champ.size() != 2)
        return p;
    for (const QString& ligne : lignes) {
        const QChar etat = etatEnColonne(ligne, colonne);
        // The field is matched case for case at the start of the line: for "JN", a line "JN18"
        // with status "2" is counted.
        if (!compte(etat) || !ligne.startsWith(champ))
            continue;
        // The two characters after the field must be digits, so the cell is 0 to 99. "JN" alone,
        // or "JNx1", is counted but paints nothing.
        if (colore(etat) && ligne.size() >= 4 && chiffre(ligne.at(2)) && chiffre(ligne.at(3))) {
            const int cellule = ligne.mid(2, 2).toInt();
            p.couleurs[cellule] = Couleurs_Etat::couleur(etat);
            p.etats[cellule] = etat;
        }
        ++p.compteur;
    }
    return p;
}

// In the department view cell 20 reads "X", 96 and 97 read "2a" and "2b", and 98 and 99 are blank.
// In the square view every cell shows its two-digit number.
QString texteCellule(int cellule, bool vueCarres)
{
    if (!vueCarres) {
        switch (cellule) {
        case 20:
            return QStringLiteral("X");
        case 96:
            return QStringLiteral("2a");
        case 97:
            return QStringLiteral("2b");
        case 98:
        case 99:
            return QString();
        default:
            break;
        }
    }
    return QStringLiteral("%1").arg(cellule, 2, 10, QLatin1Char('0'));
}

QString legendeContacte(bool vueCarres)
{
    return vueCarres ? QStringLiteral("   Carré Contacté") : QStringLiteral("    Dpt Contacté");
}

QString legendeConfirme(bool vueCarres)
{
    return vueCarres ? QStringLiteral("   Carré Confirmé") : QStringLiteral("    Dpt Confirmé");
}

QString titreCarres(int compteur, const QString& champ)
{
    return station::texteNombre(compteur) + QStringLiteral(" moyens carrés dans le carré ") + champ;
}

QString messageBandeHF()
{
    return QStringLiteral("Pas de gestion des carrés locator pour les bandes HF");
}

void definirPeintreCarteChamp(PeintreCarteChamp peintre)
{
    peintreCarte() = std::move(peintre);
}

void peindreCarteChamp(const QString& champ, const QString& bande, const Peinture& peinture)
{
    if (peintreCarte())
        peintreCarte()(champ, bande, peinture);
}

} // namespace grille

namespace {

// Texts change only with the view; a band or field change keeps them and repaints colours alone.
void poserTextes(Carnet& c, bool vueCarres)
{
    for (int i = 0; i < grille::NombreCellules; ++i)
        c.Dpt[i]->setText(grille::texteCellule(i, vueCarres));
    c.Label27->setText(grille::legendeContacte(vueCarres));
    c.Label1->setText(grille::legendeConfirme(vueCarres));
}

void poserCouleurs(Carnet& c, const grille::Peinture& p)
{
    for (int i = 0; i < grille::NombreCellules; ++i)
        Couleurs_Etat::colorer(c.Dpt[i], p.couleurs[i]);
}

// The square view exists from 50 MHz up; on the HF bands the operator is told so.
bool carresPossibles(const QString& bande)
{
    if (!station::estBandeHF(bande))
        return true;
    plateforme::MsgBox(grille::messageBandeHF());
    return false;
}

// Square view of the selected band and field, with its caption.
void vueCarres(Carnet& c)
{
    // The field list is enabled again because the department view disables it. Affiche_Locators
    // fills Compteur_Carte before the title reads it, so these two steps keep their order.
    c.Carre_Grille->setEnabled(true);
    c.Affiche_Locators(c.Bande_Grille->currentText(), c.Carre_Grille->currentText(), Prog().Compteur_Carte);
    c.Frame3->changerTitre(grille::titreCarres(Prog().Compteur_Carte, c.Carre_Grille->currentText()));
}

void vueDepartements(Carnet& c)
{
    // The band shown is stored before the read, so the save of a new QSO repaints this same band.
    // When the file cannot be read, the title is left as it was.
    Prog().Bande_Affichee = c.Bande_Grille->currentText();
    if (!c.Affiche_Departements(Prog().Bande_Affichee, Prog().Compteur_Carte))
        return;
    c.Frame3->changerTitre(Titre_Departements(Prog().Compteur_Carte, Prog().Bande_Affichee));
}

} // namespace

// The file is read again on each call. On a read failure the cells keep their colours and false
// tells the caller to leave the title alone.
bool Carnet::Affiche_Departements(const QString& bande, int& compteur)
{
    QStringList lignes;
    try {
        lignes = plateforme::lireLignes(station::fichierDepartement());
    } catch (const plateforme::ErreurFichier& e) {
        station::Erreur_Fichier_Station(e.numero, QStringLiteral("_Departement.txt"));
        return false;
    }
    const grille::Peinture p = grille::peintureDepartements(lignes, bande);
    poserCouleurs(*this, p);
    compteur = p.compteur;
    return true;
}

// The map painter gets the same painting as the grid, after the grid is coloured.
void Carnet::Affiche_Locators(const QString& bande, const QString& champ, int& compteur)
{
    QStringList lignes;
    try {
        lignes = plateforme::lireLignes(station::fichierLocator());
    } catch (const plateforme::ErreurFichier& e) {
        station::Erreur_Fichier_Station(e.numero, QStringLiteral("_Locator.txt"));
        return;
    }
    const grille::Peinture p = grille::peintureLocators(lignes, bande, champ);
    poserCouleurs(*this, p);
    compteur = p.compteur;
    grille::peindreCarteChamp(champ, bande, p);
}

// Index 1 is the department view and 2 the square view; any other index changes nothing. On an HF
// band the square view is refused, but the band shown has already been stored.
void Carnet::Option1_Click(int Index)
{
    if (Index == 1) {
        poserTextes(*this, false);
        Carre_Grille->setEnabled(false);
        vueDepartements(*this);
        return;
    }
    if (Index != 2)
        return;
    Prog().Bande_Affichee = Bande_Grille->currentText();
    if (!carresPossibles(Prog().Bande_Affichee))
        return;
    poserTextes(*this, true);
    vueCarres(*this);
}

void Carnet::Bande_Grille_Click()
{
    // Without the square option checked, the department view is shown again for the new band.
    if (!Option1[2]->isChecked()) {
        vueDepartements(*this);
        return;
    }
    if (carresPossibles(Bande_Grille->currentText()))
        vueCarres(*this);
}

void Carnet::Carre_Grille_Click()
{
    if (carresPossibles(Bande_Grille->currentText()))
        vueCarres(*this);
}

// Picking a band locks the callsign and marks the band to be filled; bandeVerifiee refuses a save
// until the band is validated with Enter.
void Carnet::Bande_A_Click()
{
    Couleurs_Etat::colorer(Indicatif_A, Couleurs_Etat::rempli());
    Indicatif_A->setEnabled(false);
    Couleurs_Etat::colorer(Bande_A, Couleurs_Etat::aRemplir());
}
