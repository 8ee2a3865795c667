// The controls of the search window: the criteria, the result list under its captions, the
// legend of the QSL column and the buttons, and the handlers they run.
#include "reports/Recherche_Indicatif.h"

#include "platform/Controles.h"
#include "station/Ligne_QSO.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using plateforme::nomme;
using station::Champ;

namespace {

// A click in a criterion box (or reaching it with Tab) selects the box's mode.
class ClicBoite : public QObject {
public:
    // The filter is parented to the box, so it is deleted with the box. installEventFilter routes
    // the box's events here first.
    ClicBoite(QWidget* boite, std::function<void()> clic) : QObject(boite), clic_(std::move(clic))
    {
        boite->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // A mouse press of any button runs the handler. A FocusIn runs it only for Tab or
        // Shift+Tab, so a click, which also gives focus, runs it only once.
        if (e->type() == QEvent::MouseButtonPress)
            clic_();
        else if (e->type() == QEvent::FocusIn) {
            const auto raison = static_cast<QFocusEvent*>(e)->reason();
            if (raison == Qt::TabFocusReason || raison == Qt::BacktabFocusReason)
                clic_();
        }
        // The event is never consumed, so the box still handles the press and the focus normally.
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> clic_;
};

// The column captions, each over its column of the result lines.
QString entete()
{
    // Each title starts at a 1-based column of the result lines: the field's start plus
    // station::DecalageListe, "N°" at column 4, and "QSL" just after the key length.
    const struct {
        const char16_t* texte;
        int colonne;  // list column, from 1
    } titres[] = {
        {u"N°", 4},
        {u"Date", station::colonne(Champ::Date_QSO).debut + station::DecalageListe},
        {u"Indicatif", station::colonne(Champ::Indicatif_QSO).debut + station::DecalageListe},
        {u"Début", station::colonne(Champ::Heure_Debut).debut + station::DecalageListe},
        {u"Fin", station::colonne(Champ::Heure_Fin).debut + station::DecalageListe},
        {u"Dpt", station::colonne(Champ::Departement_QSO).debut + station::DecalageListe},
        {u"Locator", station::colonne(Champ::Locator_QSO).debut + station::DecalageListe},
        {u"Bande", station::colonne(Champ::Bande_QSO).debut + station::DecalageListe},
        {u"Mode", station::colonne(Champ::Mode_QSO).debut + station::DecalageListe},
        {u"Rst E", station::colonne(Champ::RST_Envoye).debut + station::DecalageListe},
        {u"Rst R", station::colonne(Champ::RST_Recu).debut + station::DecalageListe},
        {u"QTH", station::colonne(Champ::QTH_QSO).debut + station::DecalageListe},
        {u"Prénom", station::colonne(Champ::Prenom_QSO).debut + station::DecalageListe},
        {u"QSL", recherche::LongueurCle + 1},
    };
    QString ligne;
    for (const auto& t : titres) {
        // leftJustified pads with spaces to colonne - 1 characters, so the title starts at that
        // column. For example, colonne 4 pads to 3 characters and "N°" fills columns 4 and 5. A
        // column already passed leaves the text as it is, since leftJustified does not truncate
        // here.
        ligne = ligne.leftJustified(t.colonne - 1, QLatin1Char(' '));
        ligne += QString::fromUtf16(t.texte);
    }
    return ligne;
}

// The font of the captions and the result lines.
QFont policeResultats()
{
    // The captions and the list share this fixed-pitch font, so each character takes one column's
    // width.
    QFont f = plateforme::policeChasseFixe(QStringLiteral("Terminal"));
    f.setPointSize(9);
    return f;
}

} // namespace

// The parts are built before the layout, since the layout adds Entete and QSO_Effectues, which
// construireResultats creates. The handlers are connected last, once every widget exists.
Recherche_Indicatif::Recherche_Indicatif() : Fenetre_Chargee(NomFenetre)
{
    setWindowTitle(QStringLiteral("Fenetre de recherche"));
    QLayout* criteres = construireCriteres();
    construireResultats();
    QLayout* legende = construireLegende();
    QLayout* boutons = construireBoutons();
    auto* v = new QVBoxLayout(this);
    v->addLayout(criteres);
    v->addWidget(Entete);
    v->addWidget(QSO_Effectues, 1);
    v->addLayout(legende);
    v->addLayout(boutons);
    brancherGestionnaires();
}

// The title, the five options, each over its box.
QLayout* Recherche_Indicatif::construireCriteres()
{
    auto* titre = nomme(new QLabel(QStringLiteral("Rechercher un QSO par ..."), this), QStringLiteral("Label1"));
    // Index 0 is an empty placeholder, so legendes[i] goes with Option1[i] and Mode i.
    const char16_t* const legendes[] = {u"", u"Indicatif", u"Date", u"Dpt", u"Locator", u"Réference"};
    for (int i = 1; i <= 5; ++i)
        Option1[i] = nomme(new QRadioButton(QString::fromUtf16(legendes[i]), this), QStringLiteral("Option1_%1").arg(i));
    Indica = nomme(new QLineEdit(this), QStringLiteral("Indica"));
    Data = nomme(new QLineEdit(this), QStringLiteral("Data"));
    Depa = nomme(new QLineEdit(this), QStringLiteral("Depa"));
    Loca = nomme(new QLineEdit(this), QStringLiteral("Loca"));
    Refa = nomme(new QLineEdit(this), QStringLiteral("Refa"));
    auto* criteres = new QGridLayout;
    criteres->addWidget(titre, 0, 0, 1, 5);
    for (int i = 1; i <= 5; ++i) {
        criteres->addWidget(Option1[i], 1, i - 1);
        // boite needs the boxes created just above. Column i - 1 holds option i over its box.
        criteres->addWidget(boite(static_cast<recherche::Mode>(i)), 2, i - 1);
    }
    return criteres;
}

// The column captions over the result list, both in the fixed-pitch font, the list wide
// enough for a whole line.
void Recherche_Indicatif::construireResultats()
{
    const QFont fixe = policeResultats();
    Entete = nomme(new QLabel(entete(), this), QStringLiteral("Entete"));
    Entete->setFont(fixe);
    Entete->setTextFormat(Qt::PlainText);
    // Indents the captions by half a space width plus 2 pixels. For example, an 8-pixel space
    // gives 8 / 2 + 2 = 6 pixels.
    Entete->setIndent(QFontMetrics(fixe).horizontalAdvance(QLatin1Char(' ')) / 2 + 2);
    QSO_Effectues = nomme(new QListWidget(this), QStringLiteral("QSO_Effectues"));
    QSO_Effectues->setFont(fixe);
    // Every row is one line of one font, so uniform sizes let the view skip measuring each row.
    QSO_Effectues->setUniformItemSizes(true);
    QSO_Effectues->setSelectionMode(QAbstractItemView::SingleSelection);
    QSO_Effectues->setToolTip(QStringLiteral("Double Click sur un ligne pour retour au log"));
    // The minimum width is the advance of LongueurCle + 3 '0' characters in the fixed font.
    QSO_Effectues->setMinimumWidth(QFontMetrics(fixe).horizontalAdvance(QString(recherche::LongueurCle + 3, QLatin1Char('0'))));
    // Room for 16 rows at the font's line spacing.
    QSO_Effectues->setMinimumHeight(QFontMetrics(fixe).lineSpacing() * 16);
}

// What the letters of the QSL column mean.
QLayout* Recherche_Indicatif::construireLegende()
{
    auto* legende = new QHBoxLayout;
    const char16_t* const textesLegende[] = {u"QSL :", u"S :", u"Sans", u"E :", u"Envoyée non reçue",
                                             u"R :", u"Reçue non envoyée", u"C :", u"Confirmée"};
    // Label numbers start at 2, since the title label is Label1.
    int n = 2;
    for (const char16_t* t : textesLegende)
        legende->addWidget(nomme(new QLabel(QString::fromUtf16(t), this), QStringLiteral("Label%1").arg(n++)));
    // The stretch keeps the legend labels packed at the left.
    legende->addStretch(1);
    return legende;
}

QLayout* Recherche_Indicatif::construireBoutons()
{
    Imprimer = nomme(new QPushButton(QStringLiteral("Imprimer"), this), QStringLiteral("Imprimer"));
    Command1 = nomme(new QPushButton(QStringLiteral("Quitter"), this), QStringLiteral("Command1"));
    auto* boutons = new QHBoxLayout;
    // The stretch pushes both buttons to the right.
    boutons->addStretch(1);
    boutons->addWidget(Imprimer);
    boutons->addWidget(Command1);
    return boutons;
}

void Recherche_Indicatif::brancherGestionnaires()
{
    // Each option passes its own 1-based index, matching the 1..5 check in Option1_Click.
    for (int i = 1; i <= 5; ++i)
        connect(Option1[i], &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
    // Each ClicBoite is owned by its box through QObject parenting, so the new needs no delete
    // here.
    new ClicBoite(Indica, [this] { Indica_Click(); });
    new ClicBoite(Data, [this] { Data_Click(); });
    new ClicBoite(Depa, [this] { Depa_Click(); });
    new ClicBoite(Loca, [this] { Loca_Click(); });
    new ClicBoite(Refa, [this] { Refa_Click(); });
    // The handlers receive the key code as int& and change it in place: uppercase, or 0 for a
    // consumed Enter.
    plateforme::brancherKeyPress(Indica, [this](int& k) { Indica_KeyPress(k); });
    plateforme::brancherKeyPress(Data, [this](int& k) { Data_KeyPress(k); });
    plateforme::brancherKeyPress(Depa, [this](int& k) { Depa_KeyPress(k); });
    plateforme::brancherKeyPress(Loca, [this](int& k) { Loca_KeyPress(k); });
    plateforme::brancherKeyPress(Refa, [this](int& k) { Refa_KeyPress(k); });
    // A double click on a result line leads back to that QSO in the main list.
    plateforme::brancherDblClick(QSO_Effectues, [this] { QSO_Effectues_DblClick(); });
    connect(Imprimer, &QPushButton::clicked, this, [this] { Imprimer_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}
