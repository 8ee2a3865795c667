// The window "Multi_QSL": the QSOs of a callsign whose card is still due, ticked and recorded
// as sent or received together.
#include "qsl/Fenetres_QSL.h"

#include "platform/Controles.h"
#include "platform/Dialogues.h"
#include "qsl/Fenetres_QSL_Commun.h"
#include "qsl/Marques_QSL.h"
#include "station/Champs_Ansi.h"
#include "station/Controles_Carnet.h"
#include "station/Ligne_QSO.h"
#include "station/Modele_Liste_QSO.h"
#include "station/Mises_A_Jour.h"
#include "station/Retenue_Actions.h"
#include "station/Variables_Programme.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QVBoxLayout>

using namespace qsl::fenetres;
using plateforme::nomme;

Fenetre_Multi_QSL::Fenetre_Multi_QSL() : Fenetre_Chargee(QStringLiteral("Multi_QSL"))
{
    auto* principal = disposerSousEntete(this, QStringLiteral("Enregistrement des QSL multiples"),
                                         QStringLiteral("Enregistrement des envois / Reception de QSL multiples"),
                                         Frame1, Label2);

    Label3 = etiquette("Label3", QStringLiteral("Pour afficher"));
    Option1 = nomme(new QRadioButton(QStringLiteral("la liste des QSL   non envoyées")), QStringLiteral("Option1"));
    Option2 = nomme(new QRadioButton(QStringLiteral("la liste des QSL    non  reçues")), QStringLiteral("Option2"));
    Indicatif = nomme(new QLineEdit, QStringLiteral("Indicatif"));
    Label6 = etiquette("Label6", QStringLiteral("Cliquez sur"));
    Recherche = nomme(new QPushButton(QStringLiteral("Rechercher")), QStringLiteral("Recherche"));
    auto* haut = new QGridLayout;
    haut->addWidget(Label3, 0, 0);
    haut->addWidget(Indicatif, 0, 1);
    haut->addWidget(Option1, 1, 1);
    haut->addWidget(Option2, 2, 1);
    haut->addWidget(Label6, 3, 0);
    haut->addWidget(Recherche, 3, 1);
    principal->addLayout(haut);

    Liste_QSO = nomme(new QListWidget, QStringLiteral("Liste_QSO"));
    Liste_QSO->setFont(plateforme::policeChasseFixe(QStringLiteral("Terminal")));
    // Rows are chosen only through their check boxes, which are set at 893, so selection is turned
    // off.
    Liste_QSO->setSelectionMode(QAbstractItemView::NoSelection);
    principal->addWidget(Liste_QSO, 1);

    Label1 = etiquette("Label1", QStringLiteral("Cochez dans la liste ci-dessus les QSL "));
    Label4 = etiquette("Label4", QStringLiteral("reçues"));
    Label5 = etiquette("Label5", QStringLiteral("Puis cliquez sur"));
    Enregistre = nomme(new QPushButton(QStringLiteral("Enregistrer")), QStringLiteral("Enregistre"));
    auto* bas = new QHBoxLayout;
    bas->addWidget(Label1);
    bas->addWidget(Label4);
    bas->addStretch(1);
    bas->addWidget(Label5);
    bas->addWidget(Enregistre);
    principal->addLayout(bas);

    // toggled fires both for the button that is checked and for the one that is unchecked. Acting
    // only on `c` true runs just the newly chosen option's handler.
    connect(Option1, &QRadioButton::toggled, this, [this](bool c) {
        if (c)
            Option1_Click();
    });
    connect(Option2, &QRadioButton::toggled, this, [this](bool c) {
        if (c)
            Option2_Click();
    });
    connect(Recherche, &QPushButton::clicked, this, [this] { Recherche_Click(); });
    connect(Enregistre, &QPushButton::clicked, this, [this] { Enregistre_Click(); });
    resize(1000, 420);
}

void Fenetre_Multi_QSL::Form_Load()
{
    plateforme::centrer(this);
    // The design state: cards not yet received, nothing listed, recording after a search.
    Option2->setChecked(true);
    Label4->setText(QStringLiteral("reçues"));
    Enregistre->setEnabled(false);
    Liste_QSO->clear();
}

void Fenetre_Multi_QSL::Option1_Click()
{
    // Rows listed for the other kind of card would be recorded wrongly, so switching options
    // empties the list.
    Liste_QSO->clear();
    Label4->setText(QStringLiteral("envoyées"));
}

void Fenetre_Multi_QSL::Option2_Click()
{
    Liste_QSO->clear();
    Label4->setText(QStringLiteral("reçues"));
}

void Fenetre_Multi_QSL::Recherche_Click()
{
    Liste_QSO->clear();
    // Enregistre is enabled even when nothing is found or no log is open; Enregistre_Click then
    // answers that no QSO was ticked.
    Enregistre->setEnabled(true);
    Controles_Carnet* c = carnet();
    if (!c)
        return;
    // Matched on the records' bytes: only the rows listed are decoded.
    const std::optional<QByteArray> k = station::ansiExact(Indicatif->text().toUpper());
    // Option1 lists cards not yet sent; otherwise the list shows cards not yet received.
    const bool envoi = Option1->isChecked();
    const Modele_Liste_QSO& liste = *c->Modele_QSO;
    // When the callsign has no exact encoding, `k` is empty and the loop never runs, so the list
    // stays empty.
    for (int i = 0; k && i < liste.nombre(); ++i) {
        if (!qsl::qsoAListerMulti(liste.ligneAnsi(i), *k, envoi))
            continue;
        // The item's text is the log's current line text, which Enregistre_Click compares again
        // before recording.
        auto* it = new QListWidgetItem(liste.item(i), Liste_QSO);
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        it->setCheckState(Qt::Unchecked);
    }
}

void Fenetre_Multi_QSL::Enregistre_Click()
{
    // When no action is allowed now, nothing is recorded and the window stays open.
    if (!station::Action_Permise())
        return;
    Controles_Carnet* c = carnet();
    Variables_Programme& v = Prog();
    const bool recue = Option2->isChecked();
    bool aucun = true;
    QStringList sautes;
    QSet<QString> faits;  // records already rewritten by this recording
    for (int i = 0; i < Liste_QSO->count(); ++i) {
        const QListWidgetItem* it = Liste_QSO->item(i);
        if (it->checkState() != Qt::Checked)
            continue;
        aucun = false;
        // Two ticked items with identical records are recorded once. A record is marked done only
        // after it was written successfully, so the next identical item is tried again after a
        // failure.
        const QString listee = it->text();
        const QString record = station::ligneDeItem(listee);
        if (faits.contains(record))
            continue;  // an identical line, rewritten with the first one
        const int n = station::numeroDeItem(listee);
        // `n` is the item's 1-based number. If log line n no longer equals the listed text, or no
        // log is open, the QSO is skipped and reported. For example, item 12 whose log line
        // changed since the search adds "12" to `sautes`.
        const QString actuel = c ? c->Modele_QSO->item(n - 1) : QString();
        if (actuel != listee) {
            sautes << QString::number(n);
            continue;
        }
        // Both shared program variables are set before the recording call for this item.
        v.Code_QSL = station::Valeur_Etat(etatQSL(listee));
        v.Ligne_Selectionnee = actuel;
        const bool ok = recue ? Enregistre_QSL_Recue() : Enregistre_QSL_Envoyee();
        if (ok)
            faits.insert(record);
    }
    // Reported only when no item was ticked at all, whether or not anything could be recorded.
    if (aucun) {
        plateforme::MsgBox(QStringLiteral("Selectionnez un ou plusieurs QSO"));
        return;
    }
    if (!sautes.isEmpty())
        plateforme::MsgBox(QStringLiteral("Ces QSO ont changé dans le log depuis la recherche, leur QSL n'a pas "
                                          "été enregistrée : QSO n° ") +
                           sautes.join(QStringLiteral(", ")));
    // The log view is refreshed with the recorded cards before this window unloads.
    rafraichirCarnet();
    decharger();
}

bool Fenetre_Multi_QSL::Form_Unload()
{
    // Closing the multiple window closes the QSL window too.
    if (Fenetre_QSL* q = Fenetre_QSL::existante())
        q->decharger();
    return true;
}
