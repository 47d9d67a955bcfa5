// Draws the pictures that the program reads from its working directory: the circuit diagrams
// d1.jpg … d4.jpg and the evaluation marks correct.png and false.png.
//
// Regenerate them from the repository's root:
//   tools/build.sh build/release && build/release/tools/pictures/draw_pictures assets
//
// The main window lays the material label `laDiode` over the circuit picture, which it shows
// unscaled and centred in a 450 × 300 box at window position 8, 56. The diode symbols below are
// therefore placed where that label falls in each picture: for d1 and d3 (350 × 300, left edge at
// window x 58) the label at window 305, 264 falls at picture 247, 208; for d2 (450 × 300, left
// edge at window x 8) the label at window 350, 257 falls at picture 342, 201. Each diode stands
// just right of the label, and the area under the label is kept free of other text.

#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPolygonF>
#include <QString>
#include <QTextStream>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace {

constexpr int kLabelPixels = 20;
constexpr int kSubscriptPixels = 14;
constexpr double kLineWidth = 2.0;

enum class Align { Left, Centre, Right };

// A label's text in runs of normal and subscript text; "_{…}" marks a subscript ("V_{S1}").
struct TextRun {
    QString text;
    bool subscript;
};

std::vector<TextRun> ParseLabel(const QString& markup) {
    std::vector<TextRun> runs;
    qsizetype pos = 0;
    while (pos < markup.size()) {
        const qsizetype open = markup.indexOf(QStringLiteral("_{"), pos);
        if (open < 0) {
            runs.push_back({markup.mid(pos), false});
            break;
        }
        if (open > pos) {
            runs.push_back({markup.mid(pos, open - pos), false});
        }
        const qsizetype close = markup.indexOf(u'}', open);
        runs.push_back({markup.mid(open + 2, close - open - 2), true});
        pos = close + 1;
    }
    return runs;
}

QPointF UnitVector(QPointF from, QPointF to) {
    const QPointF d = to - from;
    return d / std::hypot(d.x(), d.y());
}

// A textbook schematic on white: black wires and symbols, labels with subscripts. Two-terminal
// symbols are drawn between their terminals: leads from each terminal to a body centred between
// them, the body drawn in its own frame (origin at its centre, x along the leads).
class Schematic {
  public:
    explicit Schematic(QImage& image) : painter_(&image) {
        image.fill(Qt::white);
        painter_.setRenderHint(QPainter::Antialiasing);
        painter_.setRenderHint(QPainter::TextAntialiasing);
        painter_.setPen(QPen(Qt::black, kLineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter_.setBrush(Qt::NoBrush);
    }

    void wire(const QPolygonF& points) { painter_.drawPolyline(points); }

    void junction(QPointF at) {
        painter_.save();
        painter_.setBrush(Qt::black);
        painter_.drawEllipse(at, 3.5, 3.5);
        painter_.restore();
    }

    void resistor(QPointF from, QPointF to) {
        constexpr double kLength = 56;
        constexpr double kAmplitude = 9;
        constexpr int kPeaks = 6;
        body(from, to, kLength, [this] {
            QPolygonF zigzag{QPointF(-kLength / 2, 0)};
            for (int peak = 0; peak < kPeaks; ++peak) {
                const double x = -kLength / 2 + (2 * peak + 1) * kLength / (2 * kPeaks);
                zigzag << QPointF(x, peak % 2 == 0 ? -kAmplitude : kAmplitude);
            }
            zigzag << QPointF(kLength / 2, 0);
            painter_.drawPolyline(zigzag);
        });
    }

    // A diode conducting from anode to cathode: the triangle points at the cathode bar.
    void diode(QPointF anode, QPointF cathode) {
        body(anode, cathode, 2 * kDiodeHalf, [this] {
            diodeTriangle();
            painter_.drawLine(QPointF(kDiodeHalf, -kDiodeHalf), QPointF(kDiodeHalf, kDiodeHalf));
        });
    }

    // A zener diode: the cathode bar has bent ends.
    void zener(QPointF anode, QPointF cathode) {
        body(anode, cathode, 2 * kDiodeHalf, [this] {
            diodeTriangle();
            painter_.drawPolyline(QPolygonF{{kDiodeHalf - 6, -kDiodeHalf - 5},
                                            {kDiodeHalf, -kDiodeHalf},
                                            {kDiodeHalf, kDiodeHalf},
                                            {kDiodeHalf + 6, kDiodeHalf + 5}});
        });
    }

    // A DC voltage source, plus terminal on top, with its polarity inside the circle. A variable
    // source has an arrow across the circle instead, and its polarity beside it on the right.
    void source(QPointF bottom, QPointF top, bool variable) {
        constexpr double kRadius = 24;
        body(bottom, top, 2 * kRadius,
             [this] { painter_.drawEllipse(QPointF(0, 0), kRadius, kRadius); });
        const QPointF centre = (bottom + top) / 2;
        if (!variable) {
            polarity(centre - QPointF(0, 11), centre + QPointF(0, 11));
            return;
        }
        const QPointF tail = centre + QPointF(-32, 32);
        const QPointF tip = centre + QPointF(32, -32);
        painter_.drawLine(tail, tip - UnitVector(tail, tip) * 6);
        arrowHead(tip, UnitVector(tail, tip));
        polarity(centre + QPointF(36, -14), centre + QPointF(36, 14));
    }

    // A lamp: a circle with a cross.
    void lamp(QPointF from, QPointF to) {
        constexpr double kRadius = 18;
        body(from, to, 2 * kRadius, [this] {
            painter_.drawEllipse(QPointF(0, 0), kRadius, kRadius);
            const double d = kRadius * std::numbers::sqrt2 / 2;
            painter_.drawLine(QPointF(-d, -d), QPointF(d, d));
            painter_.drawLine(QPointF(-d, d), QPointF(d, -d));
        });
    }

    // The direction of a current: an arrow head on a wire.
    void current(QPointF tip, QPointF direction) { arrowHead(tip, direction); }

    // The polarity marks of a voltage, beside the component.
    void polarity(QPointF plus, QPointF minus) {
        plusSign(plus);
        minusSign(minus);
    }

    // A label anchored at its left end, centre or right end, centred vertically on its capitals.
    void label(QPointF anchor, Align align, const QString& markup) {
        const QFont normal = Font(kLabelPixels);
        const QFont subscript = Font(kSubscriptPixels);
        const std::vector<TextRun> runs = ParseLabel(markup);
        double width = 0;
        for (const TextRun& run : runs) {
            width += QFontMetricsF(run.subscript ? subscript : normal).horizontalAdvance(run.text);
        }
        double x = anchor.x();
        if (align == Align::Centre) {
            x -= width / 2;
        } else if (align == Align::Right) {
            x -= width;
        }
        const double baseline = anchor.y() + QFontMetricsF(normal).capHeight() / 2;
        for (const TextRun& run : runs) {
            const QFont& font = run.subscript ? subscript : normal;
            painter_.setFont(font);
            painter_.drawText(QPointF(x, run.subscript ? baseline + 5 : baseline), run.text);
            x += QFontMetricsF(font).horizontalAdvance(run.text);
        }
    }

  private:
    static constexpr double kDiodeHalf = 14;

    static QFont Font(int pixels) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(pixels);
        return font;
    }

    void body(QPointF from, QPointF to, double length, const std::function<void()>& drawBody) {
        const QLineF axis(from, to);
        const QPointF along = UnitVector(from, to);
        const QPointF centre = (from + to) / 2;
        painter_.drawLine(from, centre - along * (length / 2));
        painter_.drawLine(centre + along * (length / 2), to);
        painter_.save();
        painter_.translate(centre);
        painter_.rotate(-axis.angle());
        drawBody();
        painter_.restore();
    }

    void diodeTriangle() {
        painter_.save();
        painter_.setBrush(Qt::black);
        painter_.drawPolygon(
            QPolygonF{{-kDiodeHalf, -kDiodeHalf}, {-kDiodeHalf, kDiodeHalf}, {kDiodeHalf, 0}});
        painter_.restore();
    }

    void arrowHead(QPointF tip, QPointF direction) {
        const QPointF normal(-direction.y(), direction.x());
        const QPointF base = tip - direction * 13;
        painter_.save();
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(Qt::black);
        painter_.drawPolygon(QPolygonF{tip, base + normal * 5, base - normal * 5});
        painter_.restore();
    }

    void plusSign(QPointF at) {
        painter_.drawLine(at - QPointF(5, 0), at + QPointF(5, 0));
        painter_.drawLine(at - QPointF(0, 5), at + QPointF(0, 5));
    }

    void minusSign(QPointF at) { painter_.drawLine(at - QPointF(5, 0), at + QPointF(5, 0)); }

    QPainter painter_;
};

// Circuits 1 and 3 share one drawing: the source on the left, R above the diode on the right.
// The diode points down in circuit 1 (forward-biased) and up in circuit 3 (blocking).
QImage SeriesCircuit(bool forward) {
    constexpr double kLeft = 60, kRight = 300, kTop = 40, kBottom = 270, kJoint = 175;
    QImage image(350, 300, QImage::Format_RGB32);
    Schematic s(image);
    s.source({kLeft, kBottom}, {kLeft, kTop}, false);
    s.wire({{kLeft, kTop}, {kRight, kTop}});
    s.resistor({kRight, kTop}, {kRight, kJoint});
    if (forward) {
        s.diode({kRight, kJoint}, {kRight, kBottom});
    } else {
        s.diode({kRight, kBottom}, {kRight, kJoint});
    }
    s.wire({{kRight, kBottom}, {kLeft, kBottom}});

    s.label({32, 155}, Align::Right, QStringLiteral("V_{S}"));
    s.label({284, 108}, Align::Right, QStringLiteral("R"));
    s.polarity({326, 84}, {326, 131});
    s.label({318, 108}, Align::Left, QStringLiteral("V_{R}"));
    s.polarity({326, 199}, {326, 246});
    s.label({318, 222}, Align::Left, QStringLiteral("V_{D}"));
    if (forward) {
        s.current({205, kTop}, {1, 0});
        s.label({195, 20}, Align::Centre, QStringLiteral("I_{D} = I_{R}"));
    }
    return image;
}

// Circuit 2: R1 in series, R2 parallel to the forward-biased diode.
QImage ParallelResistorCircuit() {
    constexpr double kLeft = 62, kTop = 40, kBottom = 270, kR2 = 270, kDiode = 395, kJoint = 163;
    QImage image(450, 300, QImage::Format_RGB32);
    Schematic s(image);
    s.source({kLeft, kBottom}, {kLeft, kTop}, false);
    s.wire({{kLeft, kTop}, {112, kTop}});
    s.resistor({112, kTop}, {232, kTop});
    s.wire({{232, kTop}, {kDiode, kTop}, {kDiode, kJoint}});
    s.resistor({kR2, kTop}, {kR2, kBottom});
    s.diode({kDiode, kJoint}, {kDiode, kBottom});
    s.wire({{kDiode, kBottom}, {kLeft, kBottom}});
    s.junction({kR2, kTop});
    s.junction({kR2, kBottom});

    s.label({32, 155}, Align::Right, QStringLiteral("V_{S}"));
    s.current({98, kTop}, {1, 0});
    s.label({88, 20}, Align::Centre, QStringLiteral("I_{R1}"));
    s.label({172, 20}, Align::Centre, QStringLiteral("R_{1}"));
    s.polarity({138, 62}, {206, 62});
    s.label({172, 62}, Align::Centre, QStringLiteral("V_{R1}"));
    s.label({252, 155}, Align::Right, QStringLiteral("R_{2}"));
    s.current({kDiode, 110}, {0, 1});
    s.label({410, 102}, Align::Left, QStringLiteral("I_{D}"));
    s.polarity({424, 193}, {424, 240});
    s.label({414, 217}, Align::Left, QStringLiteral("V_{D}"));
    return image;
}

// Circuit 4: a source varying from VS1 to VS2 feeds, through R, a zener diode parallel to a lamp.
QImage ZenerCircuit() {
    constexpr double kLeft = 130, kTop = 40, kBottom = 270, kZener = 310, kLamp = 390;
    QImage image(450, 300, QImage::Format_RGB32);
    Schematic s(image);
    s.source({kLeft, kBottom}, {kLeft, kTop}, true);
    s.wire({{kLeft, kTop}, {170, kTop}});
    s.resistor({170, kTop}, {270, kTop});
    s.wire({{270, kTop}, {kLamp, kTop}});
    s.zener({kZener, kBottom}, {kZener, kTop});
    s.lamp({kLamp, kTop}, {kLamp, kBottom});
    s.wire({{kLamp, kBottom}, {kLeft, kBottom}});
    s.junction({kZener, kTop});
    s.junction({kZener, kBottom});

    s.label({kLeft - 34, 155}, Align::Right, QStringLiteral("V_{S1}…V_{S2}"));
    s.current({160, kTop}, {1, 0});
    s.label({152, 20}, Align::Centre, QStringLiteral("I_{T}"));
    s.label({220, 20}, Align::Centre, QStringLiteral("R"));
    s.current({kZener, 100}, {0, 1});
    s.label({296, 94}, Align::Right, QStringLiteral("I_{Z}"));
    s.current({kLamp, 100}, {0, 1});
    s.label({404, 94}, Align::Left, QStringLiteral("I_{L}"));
    s.polarity({428, 130}, {428, 180});
    s.label({418, 155}, Align::Left, QStringLiteral("V_{L}"));
    return image;
}

// The evaluation marks: 31 × 31 on a transparent background.
QImage Mark(const QColor& colour, const std::function<void(QPainter&)>& draw) {
    QImage image(31, 31, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    draw(painter);
    return image;
}

QImage CheckMark() {
    return Mark(QColor(0, 150, 0), [](QPainter& painter) {
        painter.drawPolyline(QPolygonF{{6, 16}, {12.5, 23}, {25, 8}});
    });
}

QImage Cross() {
    return Mark(QColor(210, 0, 0), [](QPainter& painter) {
        painter.drawLine(QPointF(8, 8), QPointF(23, 23));
        painter.drawLine(QPointF(23, 8), QPointF(8, 23));
    });
}

}  // namespace

int main(int argc, char** argv) {
    // Drawing needs no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    QTextStream errors(stderr);
    if (argc != 2) {
        errors << "usage: draw_pictures <output directory>\n";
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    struct Picture {
        const char* name;
        QImage image;
        int quality;  // -1: the format's default (PNG is lossless)
    };
    const Picture pictures[] = {
        {"d1.jpg", SeriesCircuit(true), 95},  {"d2.jpg", ParallelResistorCircuit(), 95},
        {"d3.jpg", SeriesCircuit(false), 95}, {"d4.jpg", ZenerCircuit(), 95},
        {"correct.png", CheckMark(), -1},     {"false.png", Cross(), -1},
    };
    for (const Picture& picture : pictures) {
        const QString path = output.filePath(QString::fromLatin1(picture.name));
        if (!picture.image.save(path, nullptr, picture.quality)) {
            errors << "cannot write " << path << '\n';
            return 1;
        }
    }
    return 0;
}
