/*
 * Runs the report-choice dialog: four exclusive options pick the report type, and each option's
 * set-up shows a category box and exercise list, a date picker for the foods report, or neither.
 * choice() gathers the options, category, listed and selected exercises and the date into a
 * ReportChoice, which the report window reads as it draws. Option clicks, label clicks and
 * category picks go through fillingAction, so a problem met while filling the exercise list is
 * shown in one message box once the outermost action ends. Print Preview hides the dialog and
 * hands over to the report window, and hover hints write into the notes label.
 */
#include "frmPrintPreview.h"

#include "ReportLists.h"

#include "shell/Controls.h"
#include "shell/DatePicker.h"
#include "shell/HoverHint.h"
#include "shell/LabelButton.h"
#include "shell/MsgBox.h"
#include "shell/Shape.h"
#include "shell/Shell.h"
#include "shell/Twips.h"
#include "shell/mFormProcedures.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QRadioButton>

#include <utility>

using namespace Controls;

const QString frmPrintPreview::kName = QStringLiteral("frmPrintPreview");
const QString frmPrintPreview::kCaption = QStringLiteral("Print Preview");

namespace {

const QString kReportWindow = QStringLiteral("frmRTF");

const QColor kCaptionColour(224, 224, 224);
const QColor kOptionBack(0, 0, 90);

// The options and their labels from the top: 0, 1, 3, 2.
struct TypeRow
{
    // The index is the option's button-group id and its slot in chkType and lblType, so rows can
    // be listed in screen order while the code refers to options by index.
    int index;
    int optionTop;
    int labelTop;
    const char *caption;
};
constexpr TypeRow kTypeRows[] = {
    {0, 600, 720, "Print Excercise"},
    {1, 1275, 1320, "Print Excercise Template"},
    {3, 1965, 2040, "Print Excercise Description"},
    {2, 2700, 2760, "Print Foods"},
};

// Indexed by option index, not screen order: the third entry belongs to option 2 and the fourth to
// option 3.
const QStringList kTypeHints = {
    QStringLiteral("Click this to see a selection of exercises according to category."),
    QStringLiteral("Click this to see a template of exercises you wish to print."),
    QStringLiteral("Click this to see a list of foods you have entered into the database."),
    QStringLiteral("Click this to see a list of all your weightlifting exercises."),
};

} // namespace

frmPrintPreview::frmPrintPreview(Shell &shell) : WorkingWindow(shell)
{
    setWindowTitle(kCaption);

    m_types = new QButtonGroup(this);
    m_types->setExclusive(true);
    // Both lists get four empty slots first, because kTypeRows fills them out of index order.
    for (int i = 0; i < 4; ++i) {
        chkType.append(nullptr);
        lblType.append(nullptr);
    }
    for (const TypeRow &row : kTypeRows) {
        auto *option = new QRadioButton(this);
        option->setObjectName(element(QStringLiteral("chkType"), row.index));
        option->setAccessibleName(QString::fromLatin1(row.caption));
        Twips::place(option, 600, row.optionTop, 255, 375);
        m_types->addButton(option, row.index);
        chkType[row.index] = option;
        QLabel *caption = label(this, element(QStringLiteral("lblType"), row.index), QString::fromLatin1(row.caption));
        caption->setWordWrap(true);
        caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // A little taller than designed, for two lines at the hovered size.
        Twips::place(caption, 960, row.labelTop, 2055, 540);
        // The filter turns a left-button release on the label into that option's click.
        caption->installEventFilter(this);
        lblType[row.index] = caption;
    }

    lblCategory = label(this, QStringLiteral("lblCategory"), QStringLiteral("Please Pick Category"));
    Twips::place(lblCategory, 3000, 240, 2775, 255);
    cboCategory = new QComboBox(this);
    cboCategory->setObjectName(QStringLiteral("cboCategory"));
    cboCategory->setEditable(false);
    cboCategory->setPlaceholderText(QStringLiteral("Category"));
    Twips::place(cboCategory, 3240, 600, 3255, 315);
    lstExcercise = new QListWidget(this);
    lstExcercise->setObjectName(QStringLiteral("lstExcercise"));
    // Several rows can be selected; choice() records each selected row.
    lstExcercise->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Twips::place(lstExcercise, 3240, 1200, 3255, 1815);

    lblTime = label(this, QStringLiteral("lblTime"), QStringLiteral("Time Period to Veiw"));
    Twips::place(lblTime, 480, 3360, 2415, 255);
    // The time label and the date picker stay hidden until the foods option shows them.
    lblTime->hide();
    DTPicker1 = new DatePicker(this, QStringLiteral("DTPicker1"));
    DTPicker1->setToolTip(QStringLiteral("Select Date to View Foods"));
    Twips::place(DTPicker1, 840, 3720, 3375, 375);
    DTPicker1->hide();

    lblNotes = notesLabel(this, QStringLiteral("lblNotes"), 600, 4560, 3495, 1215);
    lblNotes->setText(QStringLiteral("Notes"));

    // The caption's leading blanks fill a line of their own: the words stand
    // below them, inside the circle.
    m_preview = labelButton(this, QStringLiteral("Label7"), QString(66, u' ') + QStringLiteral("Print Preview"),
                            greenRound(QStringLiteral("Shape1"), QStringLiteral("Shape2")), 4995, 4440, 1455, 1455,
                            LabelButton::MoveBackFirst);
    Label7 = m_preview->label();
    Shape1 = m_preview->front();
    Shape2 = m_preview->back();
    Label7->setToolTip(QStringLiteral("Press Button to view Chart"));

    for (int i = 0; i < 4; ++i) {
        // toggled fires for the option turning off as well as for the one turning on; only the
        // latter runs its set-up.
        connect(chkType[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                fillingAction([this, i] { chkType_Click(i); });
        });
    }
    // activated comes only from the user's pick, so the setCurrentIndex in fillCategories does not
    // run cboCategory_Click; the option's set-up fills the list itself.
    connect(cboCategory, &QComboBox::activated, this,
            [this] { fillingAction([this] { cboCategory_Click(); }); });
    connect(m_preview, &LabelButton::clicked, this, &frmPrintPreview::Label7_Click);

    m_hints = new HoverHint(this, lblNotes, HoverHint::FontSize);
    m_hints->add(lblCategory, QStringLiteral("Select category to view a list of associated exercises."));
    m_hints->add(lblTime, QStringLiteral("Please select a viewing period you wish to print out."));
    for (int i = 0; i < 4; ++i)
        m_hints->add(lblType[i], kTypeHints[i]);
    // The mouse moves over the list's viewport.
    m_listHint = new HoverHint(this, lblNotes, HoverHint::NoHighlight);
    // Registered with no text; updateListHint gives it the hint of the chosen option.
    m_listHint->add(lstExcercise->viewport(), QString());
}

void frmPrintPreview::Form_Load()
{
    for (QRadioButton *option : chkType)
        setBackColour(option, kOptionBack);

    openWindow(kWidth, kFinalHeight, 16);

    DTPicker1->setDate(shell().today());
    // Every label takes the caption colour, and Label7 is set back to black afterwards, so the
    // order of these two steps matters.
    for (QLabel *caption : findChildren<QLabel *>())
        setTextColour(caption, kCaptionColour);
    setTextColour(Label7, Qt::black);
}

void frmPrintPreview::Form_Unload()
{
    mFormProcedures::CloseForm();
}

ReportChoice frmPrintPreview::choice() const
{
    ReportChoice c;
    for (int i = 0; i < 4; ++i)
        c.options[size_t(i)] = chkType[i]->isChecked();
    c.category = cboCategory->currentText();
    // Every listed name goes into entries, and the selected rows are kept as indexes into it.
    for (int row = 0; row < lstExcercise->count(); ++row) {
        const QListWidgetItem *item = lstExcercise->item(row);
        c.entries.append(item->text());
        if (item->isSelected())
            c.selectedRows.append(row);
    }
    // currentRow is -1 when the list has no current item.
    c.currentRow = lstExcercise->currentRow();
    c.day = DTPicker1->date();
    return c;
}

void frmPrintPreview::fillCategories(const QStringList &categories)
{
    cboCategory->clear();
    cboCategory->addItems(categories);
    // The first category becomes current; an empty list leaves none current.
    cboCategory->setCurrentIndex(0);
}

// Sets up the controls for the option just checked; option 3 hides the category box, the list and
// the picker, and the list hint is then matched to the option.
void frmPrintPreview::chkType_Click(int index)
{
    switch (index) {
    case 0:
        lblCategory->show();
        cboCategory->show();
        fillCategories(ReportLists::logCategories());
        lstExcercise->show();
        lblTime->hide();
        DTPicker1->hide();
        FillExerciseList();
        break;
    case 1:
        lblCategory->show();
        cboCategory->show();
        fillCategories(ReportLists::templateCategories());
        lstExcercise->show();
        DTPicker1->hide();
        FillExerciseList();
        break;
    // The foods report needs only a date: the category controls and the list are hidden, and the
    // time label gets its foods wording.
    case 2:
        lblCategory->hide();
        cboCategory->hide();
        lstExcercise->hide();
        lblTime->setText(QStringLiteral("Pick Date to View"));
        lblTime->show();
        DTPicker1->show();
        break;
    default:
        lblCategory->hide();
        cboCategory->hide();
        lstExcercise->hide();
        DTPicker1->hide();
        break;
    }
    updateListHint();
}

void frmPrintPreview::lblType_Click(int index)
{
    // Selecting an option that was not selected runs its own set-up first.
    chkType[index]->setChecked(true);
    // This switch runs after the set-up of a newly checked option, so its shows, hides and
    // categories win; for option 3 it brings the list back with the description categories.
    switch (index) {
    case 0:
        cboCategory->show();
        fillCategories(ReportLists::logCategories());
        lstExcercise->show();
        lblTime->hide();
        break;
    case 1:
        cboCategory->show();
        fillCategories(ReportLists::templateCategories());
        lstExcercise->show();
        lblTime->hide();
        break;
    case 2:
        cboCategory->hide();
        lstExcercise->hide();
        lblTime->show();
        break;
    default:
        cboCategory->hide();
        fillCategories(ReportLists::descriptionCategories());
        lstExcercise->show();
        lblTime->hide();
        break;
    }
    // The list is filled once more, so for options 0 and 1 the problem of this last fill is the
    // one kept.
    FillExerciseList();
}

void frmPrintPreview::cboCategory_Click()
{
    FillExerciseList();
}

void frmPrintPreview::FillExerciseList()
{
    // choice() is read before the list is cleared, so the lookup sees the option and the category
    // that were just set.
    const ReportLists::Exercises listed = ReportLists::exercises(shell().dataFolder(), choice());
    lstExcercise->clear();
    lstExcercise->addItems(listed.names);
    // Each fill overwrites the stored problem.
    m_listProblem = listed.problem;
}

// Only the outermost call clears and finally shows the stored problem; nested calls, such as the
// toggled handler run by the setChecked in lblType_Click, only add depth. A label click on an
// unchecked option can therefore fill the list twice but shows at most one message box.
void frmPrintPreview::fillingAction(const std::function<void()> &action)
{
    if (m_actions == 0)
        m_listProblem.clear();
    ++m_actions;
    action();
    if (--m_actions > 0 || m_listProblem.isEmpty())
        return;
    // std::exchange empties the stored problem before the box is shown.
    MsgBox::show(std::exchange(m_listProblem, QString()));
}

void frmPrintPreview::updateListHint()
{
    QString hint;
    if (chkType[0]->isChecked())
        hint = QStringLiteral("Select which exercise you wish to see.");
    else if (chkType[1]->isChecked())
        hint = QStringLiteral("Select all the exercises you wish to see in the template.");
    else if (chkType[3]->isChecked())
        hint = QStringLiteral("Select all the exercises's descriptions you wish to be printed out on paper.");
    // Over the list with the foods report, or none, the notes keep their text.
    m_listHint->setHint(lstExcercise->viewport(), hint);
}

void frmPrintPreview::Label7_Click()
{
    // With nothing chosen, the dialog stays open and says so.
    if (!choice().isMade()) {
        MsgBox::show(ReportTypes::kNothingChosen);
        return;
    }
    // The day of the foods eaten: a date typed in part is none yet.
    if (choice().type() == ReportType::Foods && !DTPicker1->enteredDate())
        return;
    // The dialog is only hidden, not unloaded: the report window reads choice() from it when it
    // draws its first page.
    hideWindow();
    if (!shell().loadForm(kReportWindow)) {
        // No report window to hand over to: the dialog comes back as it was.
        showWindow();
        mFormProcedures::OpenForm(kFinalHeight);
    }
}

bool frmPrintPreview::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // indexOf gives -1 for any watched object that is not one of the option labels, so that
        // object's events pass on untouched.
        const int i = int(lblType.indexOf(static_cast<QLabel *>(watched)));
        if (i >= 0 && mouse->button() == Qt::LeftButton
            && lblType[i]->rect().contains(mouse->position().toPoint())) {
            fillingAction([this, i] { lblType_Click(i); });
            // The release is consumed, so the label does not also handle it.
            return true;
        }
    }
    return WorkingWindow::eventFilter(watched, event);
}
