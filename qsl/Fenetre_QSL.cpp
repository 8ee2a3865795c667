// The window "QSL" of one QSO: its state shown, the card sent or received recorded.
#include "qsl/Fenetres_QSL.h"

#include "platform/Controles.h"
#include "platform/Dialogues.h"
#include "qsl/Fenetres_QSL_Commun.h"
#include "qsl/Marques_QSL.h"
#include "station/Ligne_QSO.h"
#include "station/Mises_A_Jour.h"
#include "station/Retenue_Actions.h"
#include "station/Variables_Programme.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace qsl::fenetres;
using plateforme::nomme;

// Builds and drives the window that shows one QSO's QSL status and records a card sent or received
// for it. Ouvrir keeps its own copy of the list item and stores the item's status code in the
// program-wide Prog().Code_QSL. Affiche then sets the two boxes from that code, and the labels are
// filled afterwards. Enregistre_Click reads the code again from the kept item and records each
// ticked side through Enregistre_QSL_Envoyee and Enregistre_QSL_Recue. It then refreshes the main
// window and unloads. remettreCases gives the boxes their open state, before each display and
// again at unload.
Fenetre_QSL::Fenetre_QSL() : Fenetre_Chargee(QStringLiteral("QSL"))
{
    auto* principal = disposerSousEntete(this, QStringLiteral("Gestion QSL"), QStringLiteral("GESTION DES QSL's"),
                                         Frame1, Label2);
    Label3 = etiquette("Label3", QStringLiteral("QSO du"));
    Label4 = etiquette("Label4");
    Label5 = etiquette("Label5", QStringLiteral("avec "));
    Label7 = etiquette("Label7");
    Label6 = etiquette("Label6");
    auto* qso = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(Label3), static_cast<QWidget*>(Label4), static_cast<QWidget*>(Label5),
                       static_cast<QWidget*>(Label7), static_cast<QWidget*>(Label6)})
        qso->addWidget(w);
    qso->addStretch(1);
    principal->addLayout(qso);

    Label1 = etiquette("Label1", QStringLiteral("QSL envoyée"));
    Label9 = etiquette("Label9", QStringLiteral("non"));
    Check_Envoye = nomme(new QCheckBox, QStringLiteral("Check_Envoye"));
    Label10 = etiquette("Label10", QStringLiteral("QSL reçue"));
    Label11 = etiquette("Label11", QStringLiteral("non"));
    Check_Recu = nomme(new QCheckBox, QStringLiteral("Check_Recu"));
    auto* etats = new QGridLayout;
    etats->addWidget(Label1, 0, 0);
    etats->addWidget(Label9, 0, 1);
    etats->addWidget(Check_Envoye, 0, 2);
    etats->addWidget(Label10, 1, 0);
    etats->addWidget(Label11, 1, 1);
    etats->addWidget(Check_Recu, 1, 2);
    principal->addLayout(etats);

    Enregistre = nomme(new QPushButton(QStringLiteral("Enregistrer")), QStringLiteral("Enregistre"));
    Multiple = nomme(new QPushButton(QStringLiteral("QSL Multiples")), QStringLiteral("Multiple"));
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(Enregistre);
    boutons->addWidget(Multiple);
    principal->addLayout(boutons);

    connect(Enregistre, &QPushButton::clicked, this, [this] { Enregistre_Click(); });
    connect(Multiple, &QPushButton::clicked, this, [this] { Multiple_Click(); });
    resize(360, 200);
}

void Fenetre_QSL::Ouvrir(const QString& item)
{
    Variables_Programme& v = Prog();
    qso_ = item;
    // Affiche reads Prog().Code_QSL, not the item, so the code has to be stored before Affiche or
    // charger runs.
    v.Code_QSL = station::Valeur_Etat(etatQSL(item));
    const int code = v.Code_QSL;
    if (estChargee())
        Affiche();  // the boxes follow the QSO now shown
    else
        charger();
    Label4->setText(dateQSO(item));
    const QString d = departementQSO(item);
    // An empty department leaves the label blank rather than showing a bare "Dpt ".
    Label6->setText(d.isEmpty() ? QString() : QStringLiteral("Dpt ") + d);
    Label7->setText(indicatifQSO(item));
    // A status outside 1 to 4 shows " : non" twice: nothing of the QSO shown before stays.
    Label9->setText(qsl::etatEnvoi(code, item));
    Label11->setText(qsl::etatReception(code, item));
    plateforme::montrer(this);
}

void Fenetre_QSL::Form_Load()
{
    plateforme::centrer(this);
    Affiche();
}

void Fenetre_QSL::Affiche()
{
    remettreCases();
    // The codes, as etatEnvoi and etatReception read them: 1 means nothing recorded, 2 sent, 3
    // received, 4 both. The box of a side already recorded is disabled, and Enregistre_Click skips
    // disabled boxes.
    switch (Prog().Code_QSL) {
    case 2:
        Check_Envoye->setEnabled(false);
        break;
    case 3:
        Check_Recu->setEnabled(false);
        break;
    // With both sides recorded there is nothing left to write, so the button is disabled as well.
    case 4:
        Check_Envoye->setChecked(true);
        Check_Recu->setChecked(true);
        Check_Envoye->setEnabled(false);
        Check_Recu->setEnabled(false);
        Enregistre->setEnabled(false);
        break;
    case 1:
        break;
    default:
        // No mark applies to an unknown status: nothing to tick; "Enregistrer" says so.
        Check_Envoye->setEnabled(false);
        Check_Recu->setEnabled(false);
        break;
    }
}

void Fenetre_QSL::Enregistre_Click()
{
    if (!station::Action_Permise())
        return;
    Variables_Programme& v = Prog();
    // The QSO this window shows, whatever the main list shows now.
    v.Ligne_Selectionnee = qso_;
    // Code_QSL is program-wide state, so it is read again from the kept item rather than taken
    // from Ouvrir.
    v.Code_QSL = station::Valeur_Etat(etatQSL(qso_));
    if (!qsl::etatConnu(v.Code_QSL)) {
        plateforme::MsgBox(qsl::messageEtatInconnu());
        return;
    }
    bool ok = true;
    // The send is written first. marquer then updates Ligne_Selectionnee and Code_QSL, so the
    // receipt starts from the new record. For example, code 1 becomes 2 after sending, and
    // ligneRecue on code 2 writes 4.
    if (Check_Envoye->isChecked() && Check_Envoye->isEnabled())
        ok = Enregistre_QSL_Envoyee();
    // A failed send skips the receipt.
    if (ok && Check_Recu->isChecked() && Check_Recu->isEnabled())
        ok = Enregistre_QSL_Recue();
    // The main window is refreshed and this window unloaded even when a mark failed or no box was
    // ticked.
    rafraichirCarnet();
    decharger();
}

void Fenetre_QSL::Multiple_Click()
{
    Fenetre_Multi_QSL& m = Fenetre_Multi_QSL::instance();
    m.charger();
    // The multiple window starts from this QSO's callsign, with an empty list.
    m.Indicatif->setText(Label7->text());
    m.Liste_QSO->clear();
    plateforme::montrer(&m);
}

bool Fenetre_QSL::Form_Unload()
{
    // The next opening starts from open, unticked boxes before Affiche narrows them.
    remettreCases();
    return true;
}

void Fenetre_QSL::remettreCases()
{
    Check_Envoye->setChecked(false);
    Check_Recu->setChecked(false);
    Check_Envoye->setEnabled(true);
    Check_Recu->setEnabled(true);
    Enregistre->setEnabled(true);
}
