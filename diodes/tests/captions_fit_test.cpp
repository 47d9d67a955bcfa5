// Every caption the user reads fits its control: in each window the program shows, every visible
// label, button, radio button, check box, list item and filled edit box must have room for its
// text as the style draws it, with the fonts of the platform the test runs on. A caption in a
// face too wide for its designed rectangle is cut off on screen and fails here. CTest runs the
// table offscreen and again on X11.

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <functional>
#include <vector>

#include "diodes/tests/designed_windows.h"
#include "diodes/tests/program_windows_fixture.h"
#include "help/fhelp.h"

namespace diodes_test {

namespace {

QString SizeText(const QSize& size) {
    return QStringLiteral("%1×%2").arg(size.width()).arg(size.height());
}

QString Unfit(const QWidget* control, const QString& text, const QSize& needed) {
    return QStringLiteral("%1 \"%2\" needs %3 in %4")
        .arg(control->objectName(), text, SizeText(needed), SizeText(control->size()));
}

bool Fits(const QSize& needed, const QSize& room) {
    return needed.width() <= room.width() && needed.height() <= room.height();
}

// A label that wraps needs the height of its text at its width, and room for its longest word;
// any other label its size hint.
void CheckLabel(const QLabel* label, QStringList& unfit) {
    if (label->text().isEmpty()) {
        return;  // a picture box
    }
    const QSize needed = label->wordWrap() ? QSize(label->minimumSizeHint().width(),
                                                   label->heightForWidth(label->width()))
                                           : label->sizeHint();
    if (!Fits(needed, label->size())) {
        unfit << Unfit(label, label->text(), needed);
    }
}

// Push buttons, radio buttons and check boxes: the size hint covers indicator, text and margins.
void CheckButton(const QAbstractButton* button, QStringList& unfit) {
    if (button->text().isEmpty()) {
        return;
    }
    if (!Fits(button->sizeHint(), button->size())) {
        unfit << Unfit(button, button->text(), button->sizeHint());
    }
}

// Each item as the closed list shows it once picked: the size hint of a list that holds only
// that item, in the same font and style.
void CheckListItems(const QComboBox* list, QStringList& unfit) {
    for (int index = 0; index < list->count(); ++index) {
        QComboBox probe;
        probe.setStyle(list->style());
        probe.setFont(list->font());
        probe.setSizeAdjustPolicy(QComboBox::AdjustToContents);
        probe.addItem(list->itemText(index));
        if (!Fits(probe.sizeHint(), list->size())) {
            unfit << Unfit(list, list->itemText(index), probe.sizeHint());
        }
    }
}

// Qt's line edit keeps this margin on each side inside its frame (qlineedit_p.h).
constexpr int kLineEditHorizontalMargin = 2;
constexpr int kLineEditVerticalMargin = 1;

// An edit box's own size hint ignores its text; the hint that the text would need is built as
// QLineEdit::sizeHint builds its own, with the text's width in place of a default one.
QSize TextSizeHint(const QLineEdit* box) {
    const QFontMetrics metrics(box->font());
    const QMargins margins = box->textMargins();
    const int width = metrics.horizontalAdvance(box->text()) + 2 * kLineEditHorizontalMargin +
                      margins.left() + margins.right();
    const int height = std::max(metrics.height(), 14) + 2 * kLineEditVerticalMargin +
                       margins.top() + margins.bottom();
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (box->isReadOnly()) {
        option.state |= QStyle::State_ReadOnly;
    }
    option.features = QStyleOptionFrame::None;
    return box->style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, height), box);
}

void CheckEditBox(const QLineEdit* box, QStringList& unfit) {
    if (box->text().isEmpty()) {
        return;
    }
    if (!Fits(TextSizeHint(box), box->size())) {
        unfit << Unfit(box, box->text(), TextSizeHint(box));
    }
}

// The controls of the window whose text does not fit, one line each; empty when all fit.
QStringList UnfitCaptions(QWidget* window) {
    window->ensurePolished();
    QStringList unfit;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(window) || control->window() != window) {
            continue;
        }
        control->ensurePolished();
        if (auto* label = qobject_cast<QLabel*>(control)) {
            CheckLabel(label, unfit);
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            CheckButton(button, unfit);
        } else if (auto* list = qobject_cast<QComboBox*>(control)) {
            CheckListItems(list, unfit);
        } else if (auto* box = qobject_cast<QLineEdit*>(control)) {
            CheckEditBox(box, unfit);
        }
    }
    return unfit;
}

}  // namespace

// The check itself, on one control of each kind in a window of its own: roomy, it passes; too
// small for its text, it is named; hidden or without text, it is left alone.
struct CheckerRow {
    std::string name;
    std::function<QWidget*(QWidget* window)> create;
    QSize roomy;
    QSize tooSmall;
    QString reported;  // the text the failure must name
};

class UnfitCaptionsTest : public testing::TestWithParam<CheckerRow> {
  protected:
    QStringList checked(const QSize& size, bool visible = true) {
        QWidget* control = GetParam().create(&window);
        control->setObjectName(QStringLiteral("probe"));
        control->setGeometry(QRect(QPoint(10, 10), size));
        control->setVisible(visible);
        window.resize(600, 200);
        window.show();
        return UnfitCaptions(&window);
    }

    QWidget window;
};

TEST_P(UnfitCaptionsTest, RoomyControlPasses) {
    EXPECT_EQ(checked(GetParam().roomy), QStringList{});
}

TEST_P(UnfitCaptionsTest, ControlTooSmallForItsTextIsNamed) {
    const QStringList unfit = checked(GetParam().tooSmall);
    ASSERT_EQ(unfit.size(), 1) << unfit.join(u'\n').toStdString();
    EXPECT_TRUE(unfit[0].startsWith(QStringLiteral("probe \"") + GetParam().reported + u'"'))
        << unfit[0].toStdString();
}

TEST_P(UnfitCaptionsTest, HiddenControlIsNotChecked) {
    EXPECT_EQ(checked(GetParam().tooSmall, false), QStringList{});
}

const QString kCaption = QStringLiteral("Diode breakdown voltage (PIV)");

template <typename Control>
QWidget* WithCaption(QWidget* window) {
    return new Control(kCaption, window);
}

const CheckerRow kCheckerRows[] = {
    {"Label", WithCaption<QLabel>, {400, 30}, {150, 30}, kCaption},
    {"LabelTooLow", WithCaption<QLabel>, {400, 30}, {400, 8}, kCaption},
    {"WrappedLabel",
     [](QWidget* w) {
         auto* label = new QLabel(kCaption, w);
         label->setWordWrap(true);
         return label;
     },
     {150, 80},
     {150, 12},
     kCaption},
    {"PushButton", WithCaption<QPushButton>, {400, 40}, {150, 40}, kCaption},
    {"RadioButton", WithCaption<QRadioButton>, {400, 30}, {150, 30}, kCaption},
    {"CheckBox", WithCaption<QCheckBox>, {400, 30}, {150, 30}, kCaption},
    // Only the item too wide is named, whichever item is selected.
    {"ListItem",
     [](QWidget* w) {
         auto* list = new QComboBox(w);
         list->addItems({QStringLiteral("Si"), kCaption});
         return list;
     },
     {400, 34},
     {150, 34},
     kCaption},
    {"FilledEditBox",
     [](QWidget* w) { return new QLineEdit(QStringLiteral("-123456789.012"), w); },
     {400, 31},
     {50, 31},
     QStringLiteral("-123456789.012")},
};

INSTANTIATE_TEST_SUITE_P(Controls, UnfitCaptionsTest, testing::ValuesIn(kCheckerRows), RowName());

TEST(UnfitCaptionsEmptyTest, EmptyEditBoxAndPictureBoxAreNotChecked) {
    QWidget window;
    (new QLineEdit(&window))->setGeometry(10, 10, 5, 5);
    auto* picture = new QLabel(&window);
    picture->setPixmap(QPixmap(40, 40));
    picture->setGeometry(10, 50, 5, 5);
    window.show();
    EXPECT_EQ(UnfitCaptions(&window), QStringList{});
}

class CaptionsFitTest;

// A window brought on screen as the user brings it there; `check` runs while it is shown.
using ShowWindow =
    std::function<void(CaptionsFitTest& test, const std::function<void(QWidget*)>& check)>;

struct FitRow {
    std::string name;
    ShowWindow show;
};

class CaptionsFitTest : public ProgramWindowsTest, public testing::WithParamInterface<FitRow> {
  public:
    // The rows drive the windows as the other GUI tests do.
    using MainWindowTest::pressAction;
    using MainWindowTest::type;
    using MainWindowTest::typeAll;
    using MainWindowTest::window;
    using ProgramWindowsTest::chooseMenuItem;
    using ProgramWindowsTest::fData;
    using ProgramWindowsTest::fHelp;
    using ProgramWindowsTest::newCalculation;
    using ProgramWindowsTest::pick;

    QAction* modelItem(int model) const {
        QAction* const items[] = {window.mSettingsModelIdeal, window.mSettingsModelPractical,
                                  window.mSettingsModelComplete};
        return items[model - 1];
    }

    // A modal box opened by `action`, checked while it is open and closed with OK.
    void checkBox(const QString& title, const std::function<void()>& action,
                  const std::function<void(QWidget*)>& check) {
        ExpectModal box(title, [&check](QWidget* shown) {
            check(shown);
            PressButton(QMessageBox::Ok)(shown);
        });
        action();
        EXPECT_TRUE(box.ran()) << title.toStdString() << " did not open";
    }
};

TEST_P(CaptionsFitTest, EveryCaptionFitsItsControl) {
    bool checked = false;
    GetParam().show(*this, [&checked](QWidget* shown) {
        checked = true;
        EXPECT_EQ(UnfitCaptions(shown), QStringList{});
    });
    EXPECT_TRUE(checked) << "the window was never checked";
}

namespace {

const char* const kModelNames[] = {"Ideal", "Practical", "Complete"};

// The given values of each circuit that make the widest results within the exercise ranges.
struct CalculationCase {
    DialogChoice choice;
    std::vector<std::pair<QString, QString>> given;
    QString complete;  // the complete model's extra value in edComplete, for circuits 1 to 3
};

const CalculationCase kCalculations[] = {
    {{1, "Custom", "Silicon", ""}, {{"edVS", "20"}, {"edR1", "430"}}, "4.3"},
    {{2, "Custom", "Germanium", ""}, {{"edVS", "20"}, {"edR1", "43"}, {"edR2", "150"}}, "4.3"},
    {{3, "Custom", "Silicon", ""}, {{"edVS", "20"}, {"edR1", "1500"}}, "1.5"},
    {{4, "", "", ""},
     {{"edVS", "21"}, {"edVS2", "75"}, {"edVLamp", "20"}, {"edILamp", "1"}, {"edIDVS1", "0.5"}},
     ""},
    {{5, "Custom", "Silicon", "50"}, {{"edVS", "1000"}, {"edID", "0.5"}}, ""},
};

std::string CircuitName(int circuit) {
    const char* const names[] = {"Circuit1", "Circuit2", "Circuit3", "Circuit4", "Circuit5"};
    return names[circuit - 1];
}

void AddMainWindowRows(std::vector<FitRow>& rows) {
    for (int model = 1; model <= 3; ++model) {
        for (const CalculationCase& calculation : kCalculations) {
            rows.push_back({"Main_" + CircuitName(calculation.choice.circuit) + "_Calculation_" +
                                kModelNames[model - 1],
                            [model, calculation](CaptionsFitTest& test, const auto& check) {
                                test.chooseMenuItem(test.modelItem(model));
                                test.newCalculation(calculation.choice);
                                test.typeAll(calculation.given);
                                if (model == 3 && !calculation.complete.isEmpty()) {
                                    test.type("edComplete", calculation.complete);
                                }
                                test.pressAction();
                                check(&test.window);
                            }});
        }
        for (int circuit = 1; circuit <= 5; ++circuit) {
            rows.push_back({"Main_" + CircuitName(circuit) + "_Exercise_" + kModelNames[model - 1],
                            [model, circuit](CaptionsFitTest& test, const auto& check) {
                                test.chooseMenuItem(test.modelItem(model));
                                test.window.aExercises = {};
                                test.window.aExercises[circuit] = true;
                                test.chooseMenuItem(test.window.mCircuitTest);
                                ASSERT_EQ(test.window.iCircuit, circuit);
                                check(&test.window);
                            }});
        }
    }
}

void AddDialogRows(std::vector<FitRow>& rows) {
    const auto dialogRow = [](const DialogChoice& choice) {
        return [choice](CaptionsFitTest& test, const auto& check) {
            test.newCalculation([&test, &choice, &check] {
                test.pick(choice);
                check(&test.fData);
                ClickExpectingNoBox(test.fData.findChild<QPushButton*>(QStringLiteral("btCancel")));
            });
        };
    };
    for (int circuit : {1, 2, 3, 5}) {
        for (const char* type : {"Custom", "1N4001", "1N4002", "1N4003", "1N4004", "1N4005", "1N60",
                                 "1N34A", "1N100A", "1N270", "1N277"}) {
            rows.push_back({"Dialog_" + CircuitName(circuit) + "_" + type,
                            dialogRow({circuit, type, "Germanium", ""})});
        }
    }
    rows.push_back({"Dialog_Circuit4_ZenerDiode", dialogRow({4, "", "", ""})});
}

void AddOtherWindowRows(std::vector<FitRow>& rows) {
    rows.push_back({"HelpWindow", [](CaptionsFitTest& test, const auto& check) {
                        test.chooseMenuItem(test.window.mHelpElectronics);
                        check(&test.fHelp);
                        test.fHelp.close();
                    }});
    rows.push_back({"SolutionWindow", [](CaptionsFitTest& test, const auto& check) {
                        test.typeAll({{"edVS", "10"}, {"edR1", "1000"}});
                        test.pressAction();
                        test.chooseMenuItem(test.window.mStudySolution);
                        check(&test.window.fSolution);
                        test.window.fSolution.close();
                    }});
    rows.push_back({"AboutBox", [](CaptionsFitTest& test, const auto& check) {
                        test.checkBox(
                            kAboutBox, [&test] { test.chooseMenuItem(test.window.mHelpAbout); },
                            check);
                    }});
    rows.push_back({"ErrorReport", [](CaptionsFitTest& test, const auto& check) {
                        test.type("edVS", "ten volts");
                        test.checkBox(
                            kErrorReport, [&test] { test.pressAction(); }, check);
                    }});
    rows.push_back({"InvalidData", [](CaptionsFitTest& test, const auto& check) {
                        test.type("edVS", "10");
                        test.checkBox(
                            kInvalidData, [&test] { test.pressAction(); }, check);
                    }});
}

std::vector<FitRow> FitRows() {
    std::vector<FitRow> rows;
    AddMainWindowRows(rows);
    AddDialogRows(rows);
    AddOtherWindowRows(rows);
    return rows;
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Windows, CaptionsFitTest, testing::ValuesIn(FitRows()), RowName());

}  // namespace diodes_test
