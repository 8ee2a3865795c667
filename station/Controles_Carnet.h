#pragma once
// The controls of the main window `Carnet` that the other windows read and write, named as the
// window names them (the rest are the window's own, in logbook/Carnet.h). The window fills
// these pointers when it is built; `carnet()` reaches its one instance.
#include "platform/Cadre.h"
#include "station/Modele_Liste_QSO.h"
#include "station/Vue_Liste_QSO.h"

#include <QString>
#include <array>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

class Controles_Carnet {
public:
    virtual ~Controles_Carnet() = default;

    virtual QWidget* fenetre() = 0;
    // Paints the department view of the grid for `bande`; the count goes to `compteur`.
    // Returns false when the department file is missing (the error window has taken over).
    virtual bool Affiche_Departements(const QString& bande, int& compteur) = 0;
    // Paints the square view of `champ` on `bande` (main grid and the field's map window).
    virtual void Affiche_Locators(const QString& bande, const QString& champ, int& compteur) = 0;
    // Makes line `rang` of `Liste_QSO` its selected item, with the effects of the operator's
    // click (the item becomes `Ligne_Selectionnee`), even when it was selected already.
    virtual void Selectionne_Ligne(int rang) = 0;

    // Shared by the start-up and the station window, from the current station's settings:
    // the entry band and mode last used; the UTC and automatic-date options with `Label15`;
    // the activity list and its selection.
    void Lit_Bande_Et_Mode();
    void Lit_Heure_Et_Date();
    void Remplit_Activites();
    // Ticks the "Oui" or the "Non" item of an option pair from a yes/no setting; returns it.
    static bool Coche_Option(QAction* oui, QAction* non, const QString& cle, const QString& defaut);

protected:
    // The entry band is the text `Bande_A` shows; `Bande_Courante`, the band of the QSO's
    // lookups and record, and `Index_Bande` follow it. These two alone write them.
    // `Bande_A` back on the band last checked ("Bande Utilisee"). `Clic::Toujours` runs the
    // list's click handler as for the operator's pick, even for the band already shown.
    enum class Clic { SiChange, Toujours };
    void Remet_Bande_Saisie(Clic clic);
    // The band the operator put in `Bande_A` (an item or a typed text) is the entry band.
    void Retient_Bande_Saisie();
    // Item index of a combo box's text: its selected item, or the item of the same text; -1
    // for a typed text that is not an item.
    static int indexListe(const QComboBox* liste);
    // Selects item `index` of a combo box as the code does it (the text follows even when the
    // index does not change; -1 or an index without item leaves nothing selected).
    static void choisirItem(QComboBox* liste, int index);

public:

    // Entry fields
    QComboBox* Bande_A = nullptr;
    QLineEdit* Indicatif_A = nullptr;
    QComboBox* Mode_A = nullptr;
    QComboBox* Activ_A = nullptr;

    // Labels
    QLabel* Label15 = nullptr;    // "Date automatique" / "Date manuelle"
    QLabel* I_Station = nullptr;  // station callsign, "/" shown
    QLabel* L_Station = nullptr;  // station locator

    // Frames
    Cadre* Frame3 = nullptr;  // the grid
    Cadre* Frame4 = nullptr;  // "QSO numéro "
    Cadre* Frame5 = nullptr;  // "Velmarin de "

    // QSO list. The list is changed in place and never refilled: it needs no twin shown while
    // it is rebuilt.
    Modele_Liste_QSO* Modele_QSO = nullptr;
    Vue_Liste_QSO* Liste_QSO = nullptr;

    // Grid
    std::array<QRadioButton*, 3> Option1{};  // items 1 "Dpt" and 2 "Carré locator"

    // Options and the map menu items
    QAction* Mnu_Auto_Oui = nullptr;
    QAction* Mnu_Auto_Non = nullptr;
    QAction* Mnu_UTC_Oui = nullptr;
    QAction* Mnu_UTC_Non = nullptr;
    QAction* Mnu_Carte_Dpt = nullptr;
    QAction* Mnu_Carte_Loc = nullptr;
    QAction* Mnu_Carte_Activation = nullptr;
};

// Caption of the grid frame in the department view: " 12 Départements sur 144 Mhz".
QString Titre_Departements(int compteur, const QString& bande);

// The main window's controls; null before the window is built.
Controles_Carnet* carnet();
void enregistrerCarnet(Controles_Carnet* c);
