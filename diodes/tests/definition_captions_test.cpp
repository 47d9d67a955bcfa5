// Every caption the main window shows beside a box, for every circuit, model and layout and after
// any layout before it, is the caption and unit of the circuit's definition; and every quantity of
// the definition is on screen.

#include <QPlainTextEdit>
#include <set>

#include "circuits/circuit_definition.h"
#include "diodes/tests/main_window_fixture.h"
#include "shell/utf8.h"

namespace {

// The name is a bare pointer, so the text it points to has to outlive the row. AllLayouts keeps
// those strings for this purpose.
struct Shown {
    const char* name;
    int circuit;
    int model;
    const char* mode;
};

// Builds 5 circuits × 3 models × 2 modes = 30 rows, one for each test instance.
std::vector<Shown> AllLayouts() {
    // Static, so the c_str() pointers in the rows stay valid after the function returns. The list
    // is complete before a pointer is taken from it, because growing the vector later could move
    // the strings.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (int circuit = 1; circuit <= 5; ++circuit) {
            for (int model = 1; model <= 3; ++model) {
                for (const char* layout : {"Calculation", "Exercise"}) {
                    all.push_back("Circuit" + std::to_string(circuit) + "Model" +
                                  std::to_string(model) + layout);
                }
            }
        }
        return all;
    }();
    std::vector<Shown> layouts;
    std::size_t i = 0;
    for (int circuit = 1; circuit <= 5; ++circuit) {
        for (int model = 1; model <= 3; ++model) {
            for (const char* mode : {"calc", "test"}) {
                // Names and rows are paired by position only, so both loop nests must run in the
                // same order. Circuit 2, model 1, "calc" comes after the six rows of circuit 1: i
                // is 6, which is "Circuit2Model1Calculation".
                layouts.push_back({names[i++].c_str(), circuit, model, mode});
            }
        }
    }
    return layouts;
}

class DefinitionCaptions : public MainWindowTest, public testing::WithParamInterface<Shown> {
  protected:
    // The unit label of a box: "laU" and the box's stem, in whatever case the design spells it.
    QLabel* unitOf(const QLineEdit* box) {
        // Dropping the first two letters turns "edVS" into "laUVS".
        const QString name = QStringLiteral("laU") + box->objectName().mid(2);
        for (QLabel* each : window.centralWidget()->findChildren<QLabel*>()) {
            if (each->objectName().compare(name, Qt::CaseInsensitive) == 0) {
                return each;
            }
        }
        ADD_FAILURE() << "no unit label for " << box->objectName().toStdString();
        return nullptr;
    }

    // The caption is found through the buddy link and not by name, so a label without its buddy
    // set fails here.
    QLabel* labelOf(const QLineEdit* box) {
        for (QLabel* each : window.centralWidget()->findChildren<QLabel*>()) {
            if (each->buddy() == box) {
                return each;
            }
        }
        ADD_FAILURE() << "no label for " << box->objectName().toStdString();
        return nullptr;
    }

    void expectCaptionsOfTheDefinition(const Shown& shown) {
        const circuits::CircuitDefinition& circuit = *circuits::FindCircuit(shown.circuit);
        EXPECT_EQ(window.lacircuit->text(), quorvane::FromUtf8(circuit.title) + u'.');
        EXPECT_TRUE(window.findChild<QPlainTextEdit*>(QStringLiteral("edCircuit"))
                        ->toPlainText()
                        .startsWith(quorvane::FromUtf8(circuit.description) + u'.'));
        std::set<QString> expectedBoxes;
        // The given boxes depend on the model, while the result boxes are the same under each
        // model.
        for (const auto& entry : circuits::GivenSheetUnder(circuit, shown.model)) {
            expectedBoxes.insert(quorvane::FromUtf8(entry.box));
        }
        for (const auto& entry : circuit.resultSheet) {
            expectedBoxes.insert(quorvane::FromUtf8(entry.box));
        }
        std::set<QString> shownBoxes;
        for (QLineEdit* box : window.centralWidget()->findChildren<QLineEdit*>()) {
            // The search also returns boxes the current layout hides, and their captions are not
            // under test.
            if (!box->isVisible()) {
                continue;
            }
            shownBoxes.insert(box->objectName());
            const std::string name = box->objectName().toStdString();
            const circuits::Quantity* quantity = nullptr;
            // Searches the quantities of the whole circuit, whatever the model. A box that belongs
            // to the circuit but not to this model passes here and fails in the comparison of the
            // sets at the end.
            for (const auto* list : {&circuit.given, &circuit.results}) {
                for (const circuits::Quantity& each : *list) {
                    if (each.sheet.box == name) {
                        quantity = &each;
                    }
                }
            }
            // Must be fatal, since the quantity is dereferenced below. It ends only this helper,
            // so the test goes on with the next preceding circuit.
            ASSERT_NE(quantity, nullptr) << name << " shown but not in the definition";
            QLabel* label = labelOf(box);
            QLabel* unit = unitOf(box);
            ASSERT_TRUE(label != nullptr && unit != nullptr);
            EXPECT_TRUE(label->isVisible() && unit->isVisible()) << name;
            EXPECT_EQ(label->text(), quorvane::FromUtf8(quantity->Caption())) << name;
            EXPECT_EQ(unit->text(), quorvane::FromUtf8(quantity->sheet.unit)) << name;
            EXPECT_EQ(box->accessibleName(), label->text()) << name;
        }
        // Equal sets are needed in both directions: a quantity left off the screen fails as well
        // as a box shown too many.
        EXPECT_EQ(shownBoxes, expectedBoxes);
    }
};

TEST_P(DefinitionCaptions, EveryShownCaptionIsTheDefinitions) {
    const Shown& shown = GetParam();
    // The same window is laid out twice in each round, so a caption, unit or box left over from
    // the first layout shows up in the second. The round where both circuits are the same covers a
    // change of model or mode alone.
    for (int before = 1; before <= 5; ++before) {
        SCOPED_TRACE("after circuit " + std::to_string(before));
        // Circuit 4 takes an empty diode text in both calls. The others go from "Ge" to "Si", so
        // the two layouts differ in the diode too.
        layOut(before == 4 ? "calc" : "test", before, circuits::kModelComplete,
               before == 4 ? "" : "Ge");
        layOut(shown.mode, shown.circuit, shown.model, shown.circuit == 4 ? "" : "Si");
        expectCaptionsOfTheDefinition(shown);
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, DefinitionCaptions, testing::ValuesIn(AllLayouts()),
                         test_support::RowName());

}  // namespace
