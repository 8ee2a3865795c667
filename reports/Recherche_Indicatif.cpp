/*
 * Runs the search window over the main window's QSO list. Each criterion box has a radio option,
 * and Enter in a box checks the entry with recherche::verifierSaisie before Cherche_QSO fills
 * QSO_Effectues with the lines that recherche::chercher returns. After each search the callsign,
 * date, department and locator texts are kept in Prog() and the boxes are emptied. Imprimer_Click
 * prints from those kept texts, except the reference, which it reads from its box. A double click
 * takes the key at the head of a result line, finds its row in the current list again and selects
 * that row in the main window before closing.
 */
#include "reports/Recherche_Indicatif.h"

#include "platform/Dialogues.h"
#include "platform/Imprimante.h"
#include "station/Controles_Carnet.h"
#include "station/Ligne_QSO.h"
#include "reports/Fenetres_Impression.h"
#include "station/Mention_Programme.h"
#include "station/Ouvertures.h"
#include "station/Variables_Programme.h"

#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <algorithm>

using recherche::Mode;

namespace {

// The main window's QSO list; an empty one when there is no main window.
const Modele_Liste_QSO& listeDuCarnet()
{
    // A function-local static, so the returned reference stays valid after the call even when
    // there is no main window.
    static const Modele_Liste_QSO vide;
    Controles_Carnet* c = carnet();
    // The window and its model pointer must both be set; if either is null, the empty list is
    // used.
    return c && c->Modele_QSO ? *c->Modele_QSO : vide;
}

} // namespace

void Recherche_Indicatif::Afficher()
{
    // Focus goes to the callsign box once the window is shown.
    afficher(false).Indica->setFocus();
}

void Recherche_Indicatif::Form_Load()
{
    // A freshly loaded window: empty boxes and list, the callsign mode.
    for (QLineEdit* b : {Indica, Data, Depa, Loca, Refa})
        b->clear();
    QSO_Effectues->clear();
    // Option1[0] is never created; items 1 to 5 match the Mode values cast from their index.
    Option1[1]->setChecked(true);
    adjustSize();
    plateforme::centrer(this);
}

Mode Recherche_Indicatif::modeChoisi() const
{
    // Each index is cast straight to Mode, so Option1[i] lines up with enum value i.
    for (int i = 1; i <= 5; ++i)
        if (Option1[i]->isChecked())
            return static_cast<Mode>(i);
    // If no option is checked, the callsign mode is used.
    return Mode::Indicatif;
}

QLineEdit* Recherche_Indicatif::boite(Mode mode) const
{
    switch (mode) {
    case Mode::Indicatif: return Indica;
    case Mode::Date: return Data;
    case Mode::Departement: return Depa;
    case Mode::Locator: return Loca;
    case Mode::Reference: return Refa;
    }
    // Reached only for a value outside the five named modes.
    return Indica;
}

void Recherche_Indicatif::Option1_Click(int Index)
{
    // Indexes outside 1..5 are ignored, since only Option1[1] to Option1[5] exist.
    if (Index >= 1 && Index <= 5)
        boite(static_cast<Mode>(Index))->setFocus();
}

// ClicBoite calls these on a click or a Tab into a box, so the checked option follows the box in
// use.
void Recherche_Indicatif::Indica_Click() { Option1[1]->setChecked(true); }
void Recherche_Indicatif::Data_Click() { Option1[2]->setChecked(true); }
void Recherche_Indicatif::Depa_Click() { Option1[3]->setChecked(true); }
void Recherche_Indicatif::Loca_Click() { Option1[4]->setChecked(true); }
void Recherche_Indicatif::Refa_Click() { Option1[5]->setChecked(true); }

namespace {

void majuscule(int& KeyAscii)
{
    // Only lowercase ASCII letters change. For example, 'k' (107) becomes 'K' (75); every other
    // code passes through unchanged.
    if (KeyAscii >= 'a' && KeyAscii <= 'z')
        KeyAscii -= 32;
}

} // namespace

void Recherche_Indicatif::Indica_KeyPress(int& KeyAscii)
{
    majuscule(KeyAscii);
    entree(Mode::Indicatif, KeyAscii);
}

void Recherche_Indicatif::Data_KeyPress(int& KeyAscii)
{
    // Date and department keys are not uppercased, unlike the callsign, locator and reference
    // keys.
    entree(Mode::Date, KeyAscii);
}

void Recherche_Indicatif::Depa_KeyPress(int& KeyAscii)
{
    entree(Mode::Departement, KeyAscii);
}

void Recherche_Indicatif::Loca_KeyPress(int& KeyAscii)
{
    majuscule(KeyAscii);
    entree(Mode::Locator, KeyAscii);
}

void Recherche_Indicatif::Refa_KeyPress(int& KeyAscii)
{
    majuscule(KeyAscii);
    entree(Mode::Reference, KeyAscii);
}

void Recherche_Indicatif::entree(Mode mode, int& KeyAscii)
{
    // Only Enter (13) starts the check and search; every other key is left as it is.
    if (KeyAscii != 13)
        return;
    // Zeroing the key swallows Enter, so the box never receives it.
    KeyAscii = 0;
    QLineEdit* b = boite(mode);
    // A refusal shows its message and empties the box only when its vider flag is set. The search
    // runs only on accepted input.
    if (const auto refus = recherche::verifierSaisie(mode, b->text())) {
        plateforme::MsgBox(refus->message);
        if (refus->vider)
            b->clear();
        return;
    }
    Cherche_QSO();
}

void Recherche_Indicatif::Cherche_QSO()
{
    // The previous results go first, so an empty-criterion refusal leaves the list empty.
    QSO_Effectues->clear();
    const Mode mode = modeChoisi();
    QLineEdit* b = boite(mode);
    const Modele_Liste_QSO& liste = listeDuCarnet();
    // The criterion is looked at with the first QSO: an empty log finds nothing whatever it is.
    if (liste.nombre() > 0) {
        // The text is passed through recherche::sansRetourEnTete only when it starts with CR LF,
        // and before the emptiness test.
        if (b->text().startsWith(QLatin1String("\r\n")))
            b->setText(recherche::sansRetourEnTete(b->text()));
        if (b->text().isEmpty()) {
            plateforme::MsgBox(recherche::messageCritereVide(mode));
            return;
        }
    }
    // With an empty log the checks above are skipped, and the search runs even on an empty box.
    QSO_Effectues->addItems(recherche::chercher(mode, liste, recherche::critere(mode, b->text())));
    if (QSO_Effectues->count() == 0)
        plateforme::MsgBox(QStringLiteral("Pas de QSO trouvé"));

    // Imprimer_Click prints from these four kept texts, because the boxes are emptied just below.
    // Refa is neither kept nor emptied.
    auto& p = Prog();
    p.Indicatif_Recherche = Indica->text();
    p.Date_Recherche = Data->text();
    p.Departement_Recherche = Depa->text();
    p.Locator_Recherche = Loca->text();
    for (QLineEdit* boiteVidee : {Indica, Data, Depa, Loca})
        boiteVidee->clear();
}

void Recherche_Indicatif::QSO_Effectues_DblClick()
{
    // With no current item, the double click does nothing.
    const QListWidgetItem* choisi = QSO_Effectues->currentItem();
    if (!choisi)
        return;
    // The first LongueurCle characters of a result line are taken as the QSO's key.
    Prog().Cle_QSO_Choisi = choisi->text().left(recherche::LongueurCle);
    // The key is looked up again in the list as it is now, because the log may have changed since
    // the search. A negative rank means the key was not found.
    const int rang = recherche::rangDeCle(listeDuCarnet(), Prog().Cle_QSO_Choisi);
    Controles_Carnet* c = carnet();
    if (rang < 0 || !c) {
        // Deleted or renumbered since the search: the main list's selection stays as it was.
        plateforme::MsgBox(QStringLiteral("Ce QSO n'est plus dans le log sous ce numéro : il a été effacé ou "
                                          "renuméroté depuis la recherche. Relancez la recherche."));
        return;
    }
    // The window closes only after the main list has selected the row.
    c->Selectionne_Ligne(rang);
    decharger();
}

void Recherche_Indicatif::Imprimer_Click()
{
    // The mode comes from the options now, but the text comes from the last search's kept value,
    // except for the reference.
    const Mode mode = modeChoisi();
    const auto& p = Prog();
    QString texte;
    switch (mode) {
    case Mode::Indicatif: texte = p.Indicatif_Recherche; break;
    case Mode::Date: texte = p.Date_Recherche; break;
    case Mode::Departement: texte = p.Departement_Recherche; break;
    case Mode::Locator: texte = p.Locator_Recherche; break;
    case Mode::Reference: texte = Refa->text(); break;
    }
    // The criterion is checked before the printer dialog: a refusal leaves the printer as it was.
    const QString critere = recherche::critere(mode, texte);
    if (critere.isEmpty()) {
        plateforme::MsgBox(recherche::messageCritereVide(mode));
        return;
    }

    // The printer's font name, size and orientation are kept here and put back below, whether or
    // not the dialog is accepted.
    plateforme::Imprimante& imprimante = plateforme::Imprimante::instance();
    const QString police = imprimante.FontName();
    const double taille = imprimante.FontSize();
    const bool paysage = imprimante.paysage();
    imprimante.setFontName(QStringLiteral("Courier New"));
    imprimante.setFontBold(true);
    imprimante.setFontSize(10);
    // Stays true when the dialog is cancelled, so a cancel shows no error.
    bool imprime = true;
    if (plateforme::DialogueImpression(this)) {
        QStringList lignes;
        const Modele_Liste_QSO& liste = listeDuCarnet();
        // recherche::rangsTrouves gives row numbers in the same list, and ligneImprimee renders
        // each row.
        for (const int rang : recherche::rangsTrouves(mode, liste, critere))
            lignes << recherche::ligneImprimee(mode, liste.item(rang));
        // A blank line and Ligne_Auteur close the page; they are included in the longest-line
        // measurement.
        lignes << QString() << Ligne_Auteur();
        // No line runs off the paper: the page turns, or the font shrinks, to hold the longest.
        imprimante.adapterA(*std::max_element(lignes.cbegin(), lignes.cend(), [](const QString& a, const QString& b) {
            return a.size() < b.size();
        }));
        for (const QString& ligne : lignes)
            imprimante.Print(ligne);
        // EndDoc's result decides whether the error message below appears.
        imprime = imprimante.EndDoc();
    }
    // Bold is set back to false rather than to a saved value.
    imprimante.setFontBold(false);
    imprimante.setFontName(police);
    imprimante.setFontSize(taille);
    // Puts back the orientation that adapterA may have turned.
    imprimante.setPaysage(paysage);
    if (!imprime)
        plateforme::MsgBox(QStringLiteral("L'impression n'a pas pu se faire : vérifiez l'imprimante."));
}

void Recherche_Indicatif::Command1_Click()
{
    decharger();
}

void Installer_Fenetres_Rapports()
{
    // The main window opens this window by name through ouvertures. The lambda leaves creation to
    // Afficher.
    ouvertures::definir(Recherche_Indicatif::NomFenetre, [] { Recherche_Indicatif::Afficher(); });
    Installer_Statistiques_Et_Impressions();
}

void Detruire_Fenetres_Rapports()
{
    // Drops the single instance, so a later Afficher builds a fresh window.
    Recherche_Indicatif::detruireInstance();
}
