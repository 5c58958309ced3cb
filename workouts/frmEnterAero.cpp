/*
 * Lets the user record one aerobic workout for the class whose Cardio menu item is checked. The
 * constructor lays out the activity list and the time, date, terrain and distance inputs.
 * Form_Load then fills the list from the aerobic catalogue entries of that class's two-letter
 * code. List1_Click reads the catalogue again and shows the distance and terrain inputs only when
 * the chosen activity's flags ask for them, while vsMin_Change rolls 60 minutes over into an hour.
 * lblEnter_MouseDown hands the date and box texts to AerobicWorkout::save and clears the number
 * boxes only when the save succeeds.
 */
#include "frmEnterAero.h"

#include "AerobicCatalogue.h"
#include "AerobicLog.h"
#include "AerobicWorkout.h"

#include "shell/WindowBits.h"

#include "common/NumberText.h"
#include "common/RecordFileError.h"
#include "shell/Controls.h"
#include "shell/DatePicker.h"
#include "shell/HoverHint.h"
#include "shell/LabelButton.h"
#include "shell/MsgBox.h"
#include "shell/Shell.h"
#include "shell/Spinner.h"
#include "shell/TextBox.h"
#include "shell/Twips.h"
#include "shell/mFormProcedures.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>

#include <cmath>

const QString frmEnterAero::kName = QStringLiteral("frmEnterAero");

namespace {

constexpr int kWidth = 5940;
constexpr int kFinalHeight = 4230;
// Top of the hours spinner, and also the cap on hours reached by rolling 60 minutes over in
// vsMin_Change.
constexpr int kMostHours = 6;

// The class each Cardio menu item opens, in the order the marks are read.
struct ClassItem
{
    const char *item;
    const char *title; // spelled as the window has always shown it
    // The terrains offered in the combo for that class, added in this order; the trailing blank in
    // "Hilly " is part of the text that is saved.
    const char *terrains[3];
};
// Form_Load takes the first entry whose menu item is checked, so this order decides which class
// applies if more than one is checked.
const ClassItem kClasses[3] = {
    {"itmIn", "Indoor Activites", {"Hilly ", "Flat - Indoor", "Flat - Outdoor"}},
    {"itmOut", "Outdoor Actities", {"Hilly ", "Flat - Indoor", "Flat - Outdoor"}},
    {"itmAqua", "Aquatic Activities", {"Choppy Waters", "Calm Waters", "Indoor"}},
};

// Builds a vertical scroll bar of fixed size at the given twip position, owned by parent, and ties
// it to box through a Spinner whose range runs from 0 to high.
Spinner *spinner(QWidget *parent, const char *name, TextBox *box, int left, int top, int high)
{
    auto *bar = new QScrollBar(parent);
    bar->setObjectName(QLatin1String(name));
    Twips::place(bar, left, top, 255, 435);
    auto *s = new Spinner(bar, box);
    s->setRange(0, high);
    return s;
}

} // namespace

frmEnterAero::frmEnterAero(Shell &shell) : WorkingWindow(shell)
{
    setObjectName(kName);

    // m_labels holds Label1 to Label7 at indexes 0 to 6, the order label() relies on; they are
    // filled out of index order to follow the layout.
    m_labels[0] =
        WindowBits::caption(this, QStringLiteral("Label1"), QStringLiteral("Activity"), 240, 120, 2400);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("List1"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setToolTip(QStringLiteral("Please select activity you wish to enter"));
    Twips::place(m_list, 240, 420, 2400, 850);
    Controls::onClick(m_list, [this] { List1_Click(); });

    m_labels[2] = WindowBits::caption(this, QStringLiteral("Label3"), QStringLiteral("Time"), 240, 1380, 800);
    m_labels[3] =
        WindowBits::caption(this, QStringLiteral("Label4"), QStringLiteral("hh  /  mm"), 1020, 1380, 1400);
    m_labels[3]->setToolTip(QStringLiteral("Type in Hour and Minute Excercise Was Performed"));
    m_hr = new TextBox(this, QStringLiteral("txtHr"));
    m_hr->setToolTip(QStringLiteral("Enter here the hours"));
    Twips::place(m_hr, 240, 1740, 495, 345);
    m_vsHr = spinner(this, "vsHr", m_hr, 735, 1695, kMostHours);
    m_min = new TextBox(this, QStringLiteral("txtMin"));
    m_min->setToolTip(QStringLiteral("Enter her the minutes"));
    Twips::place(m_min, 1140, 1740, 495, 345);
    // The minutes spinner must be able to reach 60, because vsMin_Change acts only on that value.
    m_vsMin = spinner(this, "vsMin", m_min, 1635, 1695, 60);
    connect(m_vsMin, &Spinner::valueChanged, this, &frmEnterAero::vsMin_Change);
    // Dragging only copies the value; the roll-over waits for the drag's end.
    connect(m_vsMin->bar(), &QScrollBar::sliderReleased, this, [this] { vsMin_Change(m_vsMin->value()); });

    m_labels[4] = WindowBits::caption(this, QStringLiteral("Label5"), QStringLiteral("Date"), 240, 2280, 800);
    m_date = new DatePicker(this, QStringLiteral("DTPicker1"));
    m_date->setToolTip(QStringLiteral("Enter date to record"));
    Twips::place(m_date, 240, 2580, 1935, 345);

    m_labels[5] =
        WindowBits::caption(this, QStringLiteral("Label6"), QStringLiteral("Terraine"), 2880, 120, 2160);
    m_terrain = new QComboBox(this);
    m_terrain->setObjectName(QStringLiteral("Combo7"));
    // The terrain becomes a field of the log: it is chosen, not typed.
    m_terrain->setEditable(false);
    m_terrain->setToolTip(QStringLiteral("Enter type of terrain"));
    Twips::place(m_terrain, 2880, 420, 2760, 345);

    m_labels[1] =
        WindowBits::caption(this, QStringLiteral("Label2"), QStringLiteral("Distance"), 2880, 900, 1400);
    m_dis = new TextBox(this, QStringLiteral("txtDis"));
    m_dis->setToolTip(QStringLiteral("Enter distance ran"));
    Twips::place(m_dis, 2880, 1200, 615, 345);
    m_vsDis = spinner(this, "vsDis", m_dis, 3495, 1155, 300);
    m_labels[6] =
        WindowBits::caption(this, QStringLiteral("Label7"), QStringLiteral("Miles"), 3840, 1230, 900);

    // All three number boxes start at "0"; the distance and terrain inputs stay hidden until
    // List1_Click finds an activity that records them.
    for (TextBox *box : {m_hr, m_min, m_dis})
        box->setText(QStringLiteral("0"));
    showDistance(false);
    showTerrain(false);

    m_notes = Controls::notesLabel(this, QStringLiteral("lblNotes"), 240, 3000, 3840, 660);

    m_button = WindowBits::roundButton(this, QStringLiteral("lblEnter"),
                                       QString(59, u' ') + QStringLiteral("Enter Excercise Information"),
                                       4200, 1740, LabelButton::ActOnMouseDown);
    m_enter = m_button->label();
    m_enter->setToolTip(QStringLiteral("Please press button to enter data"));
    connect(m_button, &LabelButton::clicked, this, &frmEnterAero::lblEnter_MouseDown);

    m_hints = new HoverHint(this, m_notes, HoverHint::NoHighlight);
    m_hints->add(m_labels[0], QStringLiteral("Please choose from the list of excercises"));
    m_hints->add(m_labels[1], QStringLiteral("Enter Distance Ran in Miles"));
    m_hints->add(m_labels[2], QStringLiteral("Please enter the hours and/or minutes you have excercised"));
    m_hints->add(m_labels[4], QStringLiteral("Please enter the date you wish to record"));
    m_hints->add(m_labels[5], QStringLiteral("Please enter type of terrain"));
}

// Text of the selected activity, or an empty string when nothing is selected; the list allows at
// most one selection.
QString frmEnterAero::chosenName() const
{
    const QList<QListWidgetItem *> chosen = m_list->selectedItems();
    return chosen.isEmpty() ? QString() : chosen.first()->text();
}

QLabel *frmEnterAero::label(int which) const
{
    // Numbers are 1-based to match the Label1..Label7 names, so label(1) is the Activity caption
    // and label(7) is Miles; anything outside 1 to 7 gives nullptr.
    return which >= 1 && which <= 7 ? m_labels[which - 1] : nullptr;
}

void frmEnterAero::showDistance(bool shown)
{
    // Distance is shown or hidden as one group: its caption, the Miles unit, the spinner's bar and
    // the box.
    for (QWidget *w : {static_cast<QWidget *>(m_labels[1]), static_cast<QWidget *>(m_labels[6]),
                       static_cast<QWidget *>(m_vsDis->bar()), static_cast<QWidget *>(m_dis)})
        w->setVisible(shown);
}

void frmEnterAero::showTerrain(bool shown)
{
    m_labels[5]->setVisible(shown);
    m_terrain->setVisible(shown);
}

void frmEnterAero::Form_Load()
{
    m_date->setDate(shell().today());

    Twips::resize(m_list, Twips::width(m_list), 850);

    // With no item current, the combo shows AerobicLog::kNoTerrain, the same text
    // lblEnter_MouseDown saves when no terrain is chosen.
    m_terrain->setPlaceholderText(AerobicLog::kNoTerrain);
    // If no class item is checked, the loop adds nothing, leaving the terrain list empty and
    // m_title as it was.
    for (const ClassItem &c : kClasses) {
        if (!shell().isChecked(QLatin1String(c.item)))
            continue;
        m_title = QLatin1String(c.title);
        for (const char *t : c.terrains)
            m_terrain->addItem(QLatin1String(t));
        break;
    }
    m_terrain->setCurrentIndex(-1);

    const QPalette system = QApplication::palette();
    for (TextBox *box : {m_dis, m_hr, m_min}) {
        QPalette p = box->palette();
        p.setColor(QPalette::Base, system.color(QPalette::Base));
        box->setPalette(p);
    }
    for (QLabel *label : findChildren<QLabel *>())
        Controls::setTextColour(label, Qt::white);
    QPalette combo = m_terrain->palette();
    combo.setColor(QPalette::Text, Qt::black);
    combo.setColor(QPalette::ButtonText, Qt::black);
    combo.setColor(QPalette::Base, system.color(QPalette::Base));
    m_terrain->setPalette(combo);
    // The Enter label is set after the loop over every label, so it ends black rather than white.
    Controls::setTextColour(m_enter, Qt::black);

    // The list is cleared before filling; if the catalogue cannot be read, the message is shown
    // and the list stays empty, but the window still opens.
    m_list->clear();
    setWindowTitle(QStringLiteral("Please Enter Exercises for ") + m_title);
    // The class code is the title's first two letters, for example "Indoor Activites" gives "In"
    // and "Aquatic Activities" gives "Aq". It selects catalogue entries here and in List1_Click
    // and is passed to the save.
    m_code = m_title.left(2);
    try {
        m_list->addItems(AerobicCatalogue::namesOf(AerobicCatalogue::read(shell().dataFolder()), m_code));
    } catch (const RecordFileError &e) {
        MsgBox::show(e.message());
    }

    openWindow(kWidth, kFinalHeight, 8);
}

void frmEnterAero::Form_Unload()
{
    mFormProcedures::CloseForm();
}

void frmEnterAero::List1_Click()
{
    // Both optional groups are hidden first, so an empty selection, an unreadable catalogue or a
    // name not found for this class leaves them hidden.
    showDistance(false);
    showTerrain(false);
    const QString name = chosenName();
    if (name.isEmpty())
        return;
    // The activity of this window's class: its flags say what it records.
    std::optional<AerobicActivity> activity;
    try {
        // The catalogue is read from disk again on each click rather than kept from Form_Load, so
        // the flags follow the file as it stands now.
        activity = AerobicCatalogue::find(AerobicCatalogue::read(shell().dataFolder()), m_code, name);
    } catch (const RecordFileError &e) {
        MsgBox::show(e.message());
    }
    if (activity) {
        showDistance(activity->hasDistance);
        showTerrain(activity->hasTerrain);
    }
    // The hours are selected for typing; the focus stays where the user is,
    // so the arrow keys go on choosing in the list.
    m_hr->selectWhole();
}

void frmEnterAero::vsMin_Change(int value)
{
    // Acts only on 60, and only when the thumb is not held; during a drag this returns, and the
    // sliderReleased connection calls it again with the final value. For example, hours "2" with
    // minutes stepped to 60 gives minutes 0 and hours 3, while hours "6" stay 6 and the hours
    // spinner keeps its value.
    if (m_vsMin->bar()->isSliderDown() || value != 60)
        return;
    // 60 minutes roll over into an hour, up to the hours' top of 6.
    m_min->setText(QStringLiteral("0"));
    m_vsMin->setValue(0);
    // Hours text that is not a number counts as 0, and a fraction is cut down, so "2.5" becomes 3
    // after the roll-over.
    const auto typed = NumberText::typed(m_hr->text());
    const double hours = (typed ? std::floor(*typed) : 0) + 1;
    if (hours <= kMostHours) {
        m_vsHr->setValue(int(hours));
        m_hr->setText(QString::number(int(hours)));
    } else {
        m_hr->setText(QString::number(kMostHours));
    }
}

void frmEnterAero::lblEnter_MouseDown()
{
    // With no valid date the method returns at once and saves nothing.
    const std::optional<QDate> day = m_date->enteredDate();
    if (!day)
        return;
    // The box texts go unchecked to AerobicWorkout::save, which decides whether they are
    // acceptable and supplies the refusal text otherwise.
    AerobicWorkout::Boxes boxes;
    boxes.hours = m_hr->text();
    boxes.minutes = m_min->text();
    boxes.distance = m_dis->text();
    boxes.terrain = m_terrain->currentIndex() >= 0 ? m_terrain->currentText() : AerobicLog::kNoTerrain;
    const auto outcome = AerobicWorkout::save(shell().dataFolder(), shell().settings(), m_code,
                                              chosenName(), *day, boxes);
    // On refusal the inputs are left as typed so the user can correct them.
    if (!outcome.saved()) {
        MsgBox::show(outcome.refusal);
        return;
    }
    // After a save only the three boxes go back to "0"; the spinners, the chosen activity, the
    // terrain and the date stay as they were.
    for (TextBox *box : {m_hr, m_min, m_dis})
        box->setText(QStringLiteral("0"));
}
