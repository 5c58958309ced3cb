/*
 * Builds a window of standard exercises laid out as six groups of three in two columns. Each
 * exercise has a check box, a clickable name that toggles the box, and an editable combo box for
 * its number of sets. The Enter button collects each ticked index with its sets text as a Tick and
 * hands them, with the shell's data folder, to StandardExercises::install; a message is shown for
 * every duplicate name, and the refusal is shown when the install is not complete. A HoverHint
 * puts group hints into the notes label: hovered enlarges the group heading of the hovered name,
 * and cleared shrinks the headings back and restores the notes from m_keptNotes.
 */
#include "frmPickOwn.h"

#include "ExerciseLogName.h"
#include "StandardExercises.h"
#include "shell/WindowBits.h"

#include "shell/Controls.h"
#include "shell/HoverHint.h"
#include "shell/LabelButton.h"
#include "shell/MsgBox.h"
#include "shell/Shape.h"
#include "shell/Shell.h"
#include "shell/Twips.h"
#include "shell/mFormProcedures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

const QString frmPickOwn::kName = QStringLiteral("frmPickOwn");

namespace {

constexpr int kWidth = 9705;
constexpr int kFinalHeight = 6360;
// These are the tops of the three group rows in twips; groups 0 to 2 fill the left column and
// groups 3 to 5 fill the right.
constexpr int kGroupTops[3] = {480, 2280, 4080};
// Left edges of the two columns: heading, check box, name, sets box.
struct Column
{
    int heading, check, name, sets;
};
// Names run from the name edge up to the sets edge, so each name label is 3120 - 960 = 2160 twips
// wide.
constexpr Column kColumns[2] = {{360, 600, 960, 3120}, {3960, 4200, 4560, 6720}};

const QString kEnterHint =
    QStringLiteral("Press button to enter tables selected into your own exercise database.");

} // namespace

// Maps a group index from 0 to 5 to its muscle hint; QStringList::value returns an empty string
// for any other index.
QString frmPickOwn::groupHint(int group)
{
    static const QStringList hints = {
        QStringLiteral("These excercise develope the brachioradialis, brachialis, biceps brachii long "
                       "and short head muscles."),
        QStringLiteral("These excercises develope the  long, lateral and medial heads of the triceps "
                       "mucscles"),
        QStringLiteral("These excercises develope the upper trapezius, levator scapulae, pectoralis "
                       "minor, deltoid, supraspinatus and rhomboid minor."),
        QStringLiteral("These excercises develope the latissmus dorsi,  lower trapezius, posterior "
                       "deltoid, rhomboid major, teres major & minor, infraspinatus muscles."),
        QStringLiteral("These excercises develope the pectoralis major, anterior deltoid, serratus "
                       "anterior, intercostal muscles."),
        QStringLiteral("These excercises develope the gluteus maximus, medius & minimus, sartorius, "
                       "gracilis, rectus femoris, semitendinous, semimembranous, pectinius "
                       "grasronemius, soleus, tibialis anterior and adductor  muscles."),
    };
    return hints.value(group);
}

frmPickOwn::frmPickOwn(Shell &shell) : WorkingWindow(shell)
{
    setObjectName(kName);
    setWindowTitle(QStringLiteral("Pick Your Own Excercise"));

    m_notes = Controls::notesLabel(this, QStringLiteral("Label3"), 7560, 840, 1935, 3135);
    m_notes->setText(QStringLiteral("Notes"));

    const auto &standards = StandardExercises::all();
    for (int group = 0; group < 6; ++group) {
        const Column &col = kColumns[group / 3];
        const int top = kGroupTops[group % 3];
        // A heading's text comes from the group field of the first exercise in its group, index
        // group * 3, which is also the element index used in the heading's object name.
        auto *heading = new QLabel(standards[group * 3].group, this);
        heading->setObjectName(Controls::element(QStringLiteral("Label2"), group * 3));
        Twips::place(heading, col.heading, top, 1815, 285);
        m_heading.append(heading);
    }
    for (int i = 0; i < StandardExercises::kCount; ++i) {
        const Column &col = kColumns[i / 9];
        const int top = kGroupTops[(i / 3) % 3] + 360 + 480 * (i % 3);
        auto *box = new QCheckBox(this);
        box->setObjectName(Controls::element(QStringLiteral("Check1"), i));
        Twips::place(box, col.check, top, 255, 255);
        m_check.append(box);

        auto *label = new QLabel(standards[i].name, this);
        label->setObjectName(Controls::element(QStringLiteral("Label1"), i));
        label->setTextFormat(Qt::PlainText);
        // A name too long for its line wraps onto a second one.
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        Twips::place(label, col.name, top, col.sets - col.name, 465);
        WindowBits::onClick(label, [this, i] { Label1_Click(i); });
        m_name.append(label);

        auto *sets = new QComboBox(this);
        sets->setObjectName(Controls::element(QStringLiteral("Combo1"), i));
        sets->setEditable(true);
        Twips::place(sets, col.sets, top - 45, 615, 345);
        m_sets.append(sets);
    }
    for (int c = 0; c < 2; ++c) {
        auto *label = new QLabel(QStringLiteral("Num. of Sets"), this);
        label->setObjectName(c == 0 ? QStringLiteral("Label21") : QStringLiteral("Label22"));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // The caption starts 450 twips left of the sets boxes and is 1515 twips wide, so its
        // centre, sets + 307, matches the centre of the 615-twip-wide sets boxes.
        Twips::place(label, kColumns[c].sets - 450, 240, 1515, 255);
    }

    m_button = WindowBits::roundButton(this, QStringLiteral("lblEnter"), StandardExercises::kCreateCaption,
                                       7800, 4320);
    m_enter = m_button->label();
    connect(m_button, &LabelButton::clicked, this, &frmPickOwn::lblEnter_Click);

    m_hints = new HoverHint(this, m_notes, HoverHint::NoHighlight);
    for (int i = 0; i < StandardExercises::kCount; ++i)
        m_hints->add(m_name[i], groupHint(i / 3));
    m_hints->add(m_enter, kEnterHint);
    connect(m_hints, &HoverHint::hovered, this, &frmPickOwn::hovered);
    connect(m_hints, &HoverHint::cleared, this, &frmPickOwn::cleared);

    WindowBits::unloadOnFocusLoss(this);
}

void frmPickOwn::Form_Load()
{
    for (QComboBox *sets : m_sets) {
        sets->setEditText(QStringLiteral("1"));
        // Each sets box offers 1 to 5, but because it is editable another value can be typed, and
        // that text reaches install as it stands.
        sets->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                        QStringLiteral("5")});
        // The edit text is set again after the items are added, so it shows 1 whatever adding the
        // list selected.
        sets->setEditText(QStringLiteral("1"));
    }
    for (QLabel *label : findChildren<QLabel *>())
        Controls::setTextColour(label, Qt::white);
    Controls::setTextColour(m_enter, Qt::black);

    openWindow(kWidth, kFinalHeight, 8);
    // This is captured after the window opens, so cleared has the starting notes text to return
    // to.
    m_keptNotes = m_notes->text();
}

void frmPickOwn::Form_Unload()
{
    mFormProcedures::CloseForm();
}

void frmPickOwn::Label1_Click(int index)
{
    // QList::value yields a null pointer for an index out of range, so nothing is toggled.
    QCheckBox *box = m_check.value(index);
    if (box)
        box->setChecked(!box->isChecked());
}

void frmPickOwn::lblEnter_Click()
{
    QList<StandardExercises::Tick> ticked;
    for (int i = 0; i < StandardExercises::kCount; ++i) {
        if (m_check[i]->isChecked())
            ticked.append({i, m_sets[i]->currentText()});
    }
    const auto result = StandardExercises::install(shell().dataFolder(), ticked);
    // Every duplicate name gets its own message before completeness is checked, whether or not the
    // install turns out to be complete.
    for (const QString &name : result.duplicates)
        MsgBox::show(ExerciseLogName::alreadyCreated(name));
    // After a refusal the ticks and sets stay as they are, so the choice can be corrected and
    // retried.
    if (!result.complete()) {
        MsgBox::show(result.refusal);
        return;
    }
    for (int i = 0; i < StandardExercises::kCount; ++i) {
        m_check[i]->setChecked(false);
        m_sets[i]->setEditText(QStringLiteral("1"));
    }
    m_notes->setText(StandardExercises::kDone);
    // Keeping the done text means a later cleared leaves it showing, instead of bringing back the
    // earlier notes.
    m_keptNotes = m_notes->text();
}

void frmPickOwn::hovered(QWidget *control)
{
    const int index = m_name.indexOf(qobject_cast<QLabel *>(control));
    // Only the hovered name's group heading grows here; shrinking the others back is left to
    // cleared.
    if (index >= 0)
        WindowBits::setPointSize(m_heading[index / 3], 11);
    // Records the notes text as it stands when the hovered signal arrives, and cleared later
    // restores that text.
    m_keptNotes = m_notes->text();
}

void frmPickOwn::cleared()
{
    // On this window the bare window sets the headings back but leaves the
    // notes as they are.
    for (QLabel *heading : m_heading) {
        if (WindowBits::pointSize(heading) > 10)
            WindowBits::setPointSize(heading, 10);
    }
    // The notes are rewritten only when they differ from the kept text, so text that already
    // matches is left alone.
    if (m_notes->text() != m_keptNotes)
        m_notes->setText(m_keptNotes);
}
