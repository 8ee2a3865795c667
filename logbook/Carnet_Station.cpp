// The main window following the station layer: the log store works on its QSO list, and the
// window acts on what the list and the award rebuilds say has changed.
#include "logbook/Carnet.h"

#include "station/Journal.h"
#include "station/Mises_A_Jour.h"
#include "station/Variables_Programme.h"

#include <QComboBox>
#include <QGroupBox>

void Carnet::brancherCoucheStation()
{
    Brancher_Journal(Modele_QSO, this);
    // A list loaded or emptied: the number the next QSO will take.
    connect(Modele_QSO, &QAbstractItemModel::modelReset, this,
            [this] { Frame4->changerTitre(QStringLiteral("QSO numéro ") + QString::number(Modele_QSO->nombre() + 1)); });
    // The log rewritten from the list: no current row, as a list refilled from scratch.
    connect(Modele_QSO, &Modele_Liste_QSO::journalReecrit, Liste_QSO, &Vue_Liste_QSO::oublierSelection);
    // An award file rebuilt: the grid shows the entry band's departments again, after the
    // squares of its field when those were rebuilt.
    connect(&Avis_Mises_A_Jour::instance(), &Avis_Mises_A_Jour::grilleAPeindre, this, [this](bool carres) {
        Variables_Programme& v = Prog();
        if (carres)
            Affiche_Locators(Bande_Grille->currentText(), Carre_Grille->currentText(), v.Compteur_Carte);
        v.Bande_Affichee = v.Bande_Courante;
        Affiche_Departements(v.Bande_Affichee, v.Compteur_Carte);
    });
}
