/*
 * Turns a teacher's TOML file into a set of ranges for drawing exercises, or into a text that says
 * why it is refused. The bytes pass a size limit and two character scans before the parser sees
 * them; then the entries replace values in a copy of the designed ranges, the rules follow, and
 * the set is checked as a whole. Faults in the content are thrown as a Refusal at any depth and
 * become text in one place, where the line number is put in front. A refused file leaves no
 * half-filled set behind, since the set being filled is local.
 */
#include "circuits/range_file.h"

#include <toml++/toml.h>
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "circuits/circuit_definition.h"
#include "circuits/circuit_problem.h"
#include "circuits/number_text.h"
#include "circuits/result_sheet.h"

namespace circuits {

namespace {

std::string LineText(std::size_t line) {
    return "line " + ValueToText(static_cast<double>(line));
}

// The line of the first byte that does not belong to well-formed UTF-8 (no overlong form, no
// surrogate, nothing above U+10FFFF), or 0 when there is none.
std::size_t FirstNonUtf8Line(std::string_view text) {
    // Lines count from 1, which leaves 0 free to mean that nothing was found.
    std::size_t line = 1;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            line += byte == '\n';
            ++i;
            continue;
        }
        // The lead byte settles the sequence length, the first bits of the code point and the
        // smallest code point that needs this length; a smaller one is an overlong form.
        std::size_t length = 0;
        std::uint32_t code = 0;
        std::uint32_t smallest = 0;
        if ((byte & 0xE0) == 0xC0) {
            length = 2, code = byte & 0x1F, smallest = 0x80;
        } else if ((byte & 0xF0) == 0xE0) {
            length = 3, code = byte & 0x0F, smallest = 0x800;
        } else if ((byte & 0xF8) == 0xF0) {
            length = 4, code = byte & 0x07, smallest = 0x10000;
        } else {
            // A continuation byte without a lead byte (0x80 to 0xBF) ends here, as does 0xF8 or
            // above.
            return line;
        }
        // This must come before the loop, which reads the following bytes without a bounds check:
        // E2 82 at the very end lacks its third byte.
        if (i + length > text.size()) {
            return line;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return line;
            }
            // Each continuation byte adds six bits. C2 B5 starts as 0x02 and becomes 0x80 + 0x35 =
            // 0xB5, "µ"; C0 80 becomes 0, below 0x80, and is refused.
            code = (code << 6) | (next & 0x3F);
        }
        if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return line;
        }
        i += length;
    }
    return 0;
}

// The line of the first character other than ASCII outside a comment line (one whose first
// character other than a blank is #), or 0. toml++ 3.3 reaches a point it declares unreachable
// when it asks whether such a character (U+00A1 to U+0499: "µ", "Ω") is a blank, which is
// undefined behaviour, and it asks in places that only its own parse can tell; the format needs
// none of them outside a comment, so such a file is refused before toml++ sees it.
std::size_t FirstNonAsciiOutsideCommentLines(std::string_view text) {
    std::size_t line = 1;
    // Set only by a # that opens the line. In "step = 1 # Ω" the letters have already cleared
    // lineStart, so the Ω is refused.
    bool comment = false;
    bool lineStart = true;  // only blanks so far on this line
    for (const char c : text) {
        if (c == '\n') {
            ++line;
            comment = false;
            lineStart = true;
        } else if (comment) {
            continue;
        } else if (lineStart && c == '#') {
            comment = true;
        } else if (static_cast<unsigned char>(c) >= 0x80) {
            return line;
        } else if (c != ' ' && c != '\t') {
            lineStart = false;
        }
    }
    return 0;
}

// A refusal that names the line it found the fault on.
struct Refusal {
    // 0 stands for a fault with no line to name; the message then goes out without a line prefix.
    std::size_t line;
    std::string reason;
};

// toml++ counts lines from 1 as the scans above do, so all messages agree on the numbering.
std::size_t LineOf(const toml::node& node) {
    return node.source().begin.line;
}

std::string Symbols(int circuit) {
    std::string symbols;
    for (const SheetEntry& entry : GivenSheet(circuit, kModelComplete)) {
        symbols += symbols.empty() ? "" : ", ";
        symbols += entry.quantity;
    }
    return symbols;
}

// Asks the same sheet that Symbols lists, so a refused quantity is never among those the message
// offers.
bool IsGivenQuantity(int circuit, std::string_view quantity) {
    const auto sheet = GivenSheet(circuit, kModelComplete);
    return std::any_of(sheet.begin(), sheet.end(),
                       [&](const SheetEntry& entry) { return entry.quantity == quantity; });
}

// value<double> also takes a TOML integer, so "from = 1" reads as 1.0. A missing key has no node
// and is reported on the line passed in, a wrong value on its own line.
double NumberOf(const toml::table& entry, std::string_view key, std::size_t line) {
    const toml::node* node = entry.get(key);
    const std::optional<double> number = node ? node->value<double>() : std::nullopt;
    if (!number) {
        throw Refusal{node ? LineOf(*node) : line, std::string(key) + " must be a number"};
    }
    return *number;
}

// The values of one [[range]] entry: a list, an E series between from and to, or from, to and
// step.
std::vector<double> EntryValues(const toml::table& entry, std::size_t line) {
    // A list settles the entry by itself: the function returns before it looks at series, from, to
    // or step.
    if (const toml::node* list = entry.get("values")) {
        const toml::array* array = list->as_array();
        if (!array || array->empty()) {
            throw Refusal{LineOf(*list), "values must be a list of numbers, such as [1.5, 2.2]"};
        }
        if (array->size() > kMaxRangeValues) {
            throw Refusal{LineOf(*list), "the range has more than 1000 values"};
        }
        std::vector<double> values;
        for (const toml::node& item : *array) {
            const std::optional<double> number = item.value<double>();
            if (!number) {
                throw Refusal{LineOf(item), "values must be a list of numbers, such as [1.5, 2.2]"};
            }
            values.push_back(*number);
        }
        return values;
    }
    const double from = NumberOf(entry, "from", line);
    const double to = NumberOf(entry, "to", line);
    if (const toml::node* series = entry.get("series")) {
        const std::optional<std::string> name = series->value<std::string>();
        const std::span<const double> mantissas = SeriesMantissas(name ? *name : "");
        if (mantissas.empty()) {
            throw Refusal{LineOf(*series), "series must be \"E6\", \"E12\" or \"E24\""};
        }
        // NaN, which TOML can write, makes this comparison false; the negated test after it is
        // what refuses a from of NaN, along with zero and negatives.
        if (from > to) {
            throw Refusal{line, "from must not be greater than to"};
        }
        if (!(from > 0)) {
            throw Refusal{line, "an E series needs from greater than 0"};
        }
        // The cap keeps a huge or infinite upper end out of SeriesValues, which gets
        // kMaxGivenValue instead.
        std::vector<double> values = SeriesValues(mantissas, from, std::min(to, kMaxGivenValue));
        if (values.empty()) {
            throw Refusal{line, "no value of the series lies between from and to"};
        }
        return values;
    }
    // SteppedValues reports a fault through reason and knows no line, so the line of the entry is
    // added here.
    std::string reason;
    std::vector<double> values = SteppedValues(from, to, NumberOf(entry, "step", line), reason);
    if (!reason.empty()) {
        throw Refusal{line, reason};
    }
    return values;
}

// Any key that ReadEntry or EntryValues reads has to stand here too, or CheckKeys refuses the
// entry before it is read.
constexpr std::array<std::string_view, 8> kEntryKeys = {"circuit", "quantity", "material", "values",
                                                        "series",  "from",     "to",       "step"};

// Refusing unknown keys brings typing errors to light: a misspelt "material" would otherwise pass
// as absent and the values would go to both materials.
void CheckKeys(const toml::table& table, std::span<const std::string_view> known) {
    for (const auto& [key, node] : table) {
        if (std::find(known.begin(), known.end(), key.str()) == known.end()) {
            throw Refusal{LineOf(node), "unknown key \"" + std::string(key.str()) + "\""};
        }
    }
}

// One [[range]] into the set; returns the circuit it restricts.
int ReadEntry(const toml::table& entry, RangeSet& set, std::vector<std::string>& seen) {
    const std::size_t line = LineOf(entry);
    CheckKeys(entry, kEntryKeys);
    // The circuit comes first because the quantity is checked against that circuit's sheet.
    // value_exact converts nothing, so 2.0 or "2" is refused where 2 is accepted.
    const toml::node* circuitNode = entry.get("circuit");
    const std::optional<std::int64_t> circuit =
        circuitNode ? circuitNode->value_exact<std::int64_t>() : std::nullopt;
    if (!circuit || !IsCircuitNumber(*circuit)) {
        throw Refusal{circuitNode ? LineOf(*circuitNode) : line,
                      "circuit must be a circuit number from 1 to 5"};
    }
    const int number = static_cast<int>(*circuit);
    const toml::node* quantityNode = entry.get("quantity");
    const std::optional<std::string> quantity =
        quantityNode ? quantityNode->value_exact<std::string>() : std::nullopt;
    if (!quantity || !IsGivenQuantity(number, *quantity)) {
        throw Refusal{quantityNode ? LineOf(*quantityNode) : line,
                      "circuit " + ValueToText(number) + " has no given quantity \"" +
                          quantity.value_or("") + "\"; its quantities are " + Symbols(number)};
    }
    // Neither lookup is tested for null: this relies on the two checks above, and on each circuit
    // number having a definition that contains its given quantities.
    const CircuitDefinition& definition = *FindCircuit(number);
    const bool byMaterial = IsDrawnByMaterial(*FindQuantity(definition, *quantity));
    // The empty material stands for a range that is not split by material, so the loop below runs
    // once.
    std::vector<std::string_view> materials = {""};
    if (const toml::node* materialNode = entry.get("material")) {
        const std::optional<std::string> material = materialNode->value_exact<std::string>();
        if (!byMaterial || !material || (*material != kSilicon && *material != kGermanium)) {
            throw Refusal{LineOf(*materialNode),
                          "material is \"Si\" or \"Ge\", and only for PIV of circuit 5"};
        }
        // The list holds views, and the string read from the file ends with this block, so the
        // view has to point to the constant instead.
        materials = {*material == kSilicon ? kSilicon : kGermanium};
    } else if (byMaterial) {
        materials = {kSilicon, kGermanium};
    }
    const std::vector<double> values = EntryValues(entry, line);
    for (std::string_view material : materials) {
        QuantityRange* range = set.Find(number, *quantity, material);
        // The checks above have accepted the file's words, so a missing range is a fault in the
        // program's own tables. ReadRangeFile does not catch this exception.
        if (range == nullptr) {
            throw std::logic_error("no designed range for " + *quantity);
        }
        // Comparing range names rather than entries also finds overlaps: PIV of circuit 5 without
        // a material fills both ranges, so a later entry for "Si" alone is refused.
        const std::string key = RangeName(*range);
        if (std::find(seen.begin(), seen.end(), key) != seen.end()) {
            throw Refusal{line, key + " has a range already"};
        }
        seen.push_back(key);
        // Stored before the check because CheckRangeValues takes the whole range; if it fails, the
        // exception discards the set.
        range->values = values;
        if (std::string reason = CheckRangeValues(*range); !reason.empty()) {
            throw Refusal{line, reason};
        }
    }
    // A file's resistances of circuit 2 are the values it asks for, never their tenths.
    if (IsDividedOnDraw(definition, *quantity)) {
        set.parallelDivisors.clear();
    }
    return number;
}

void ReadRules(const toml::node& node, RangeSet& set) {
    const toml::table* rules = node.as_table();
    if (!rules) {
        throw Refusal{LineOf(node), "rules must be a table: [rules]"};
    }
    constexpr std::array<std::string_view, 1> kRuleKeys = {"zener_power_max"};
    CheckKeys(*rules, kRuleKeys);
    if (const toml::node* power = rules->get("zener_power_max")) {
        // Negating the comparison refuses NaN as well as zero and negative powers. Without the key
        // the designed limit stays.
        const std::optional<double> watts = power->value<double>();
        if (!watts || !(*watts > 0)) {
            throw Refusal{LineOf(*power), "zener_power_max must be a number of watts above 0"};
        }
        set.maxZenerPower = *watts;
    }
}

RangeSet ReadDocument(const toml::table& document, std::string name) {
    // Starting from the designed ranges means a file needs to name only what it changes.
    RangeSet set = DesignedRanges();
    set.name = std::move(name);
    // Outside the designed draws an exercise never asks for a diode's negative current.
    set.redrawDiodeOff = true;
    constexpr std::array<std::string_view, 2> kTopKeys = {"range", "rules"};
    CheckKeys(document, kTopKeys);
    // The first line that restricts each circuit, for a set that cannot draw.
    std::array<std::size_t, kCircuitCount + 1> circuitLines{};
    std::vector<std::string> seen;
    if (const toml::node* ranges = document.get("range")) {
        const toml::array* entries = ranges->as_array();
        if (!entries) {
            throw Refusal{LineOf(*ranges), "each range is a table of its own: [[range]]"};
        }
        for (const toml::node& item : *entries) {
            const toml::table* entry = item.as_table();
            if (!entry) {
                throw Refusal{LineOf(item), "each range is a table of its own: [[range]]"};
            }
            const int circuit = ReadEntry(*entry, set, seen);
            std::size_t& first = circuitLines[static_cast<std::size_t>(circuit)];
            first = first == 0 ? LineOf(*entry) : first;
        }
    }
    if (const toml::node* rules = document.get("rules")) {
        ReadRules(*rules, set);
        // The rules also restrict circuits with Zener part rules. Running after the entries, this
        // gives the line of [rules] only to circuits that have no entry of their own.
        for (int circuit = 1; circuit <= kCircuitCount; ++circuit) {
            std::size_t& first = circuitLines[static_cast<std::size_t>(circuit)];
            if (FindCircuit(circuit)->zenerPartRules && first == 0) {
                first = LineOf(*rules);
            }
        }
    }
    // Ranges that pass one by one may still not work together, and the power limit counts too, so
    // this check waits until entries and rules are all in.
    if (const RangeSetFault fault = CheckRangeSet(set); !fault.reason.empty()) {
        throw Refusal{circuitLines[static_cast<std::size_t>(fault.circuit)],
                      "these ranges cannot make an exercise: " + fault.reason};
    }
    return set;
}

// Both kinds of slash end a folder name, so "lists\a.toml" and "lists/a.toml" give "a.toml" on
// every platform.
std::string BaseName(std::string_view path) {
    const std::size_t slash = path.find_last_of("/\\");
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

std::string Fingerprint(std::string_view content) {
    // FNV-1a: enough to tell two teachers' files apart on a sheet, not a safeguard.
    std::uint32_t hash = 2166136261u;
    for (const char c : content) {
        // The cast keeps bytes from 0x80 up from being sign-extended where char is signed, which
        // would change the result between platforms. The product is meant to wrap at 32 bits.
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    std::array<char, 8> digits{};
    std::array<char, 8> text{'0', '0', '0', '0', '0', '0', '0', '0'};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), hash, 16).ptr;
    const auto length = static_cast<std::size_t>(end - digits.data());
    // to_chars writes no leading zeros, so the digits are set flush right over the zeros: 1a2b
    // lands at offset 4 and gives "00001a2b". Eight places hold any 32-bit value.
    std::copy(digits.data(), end, text.data() + (text.size() - length));
    return std::string(text.data(), text.size());
}

RangeFileReading ReadRangeFile(std::string_view fileName, std::string_view content) {
    // Tested first, so the scans and the parser work on a bounded text.
    if (content.size() > kMaxRangeFileBytes) {
        return {std::nullopt, "the file is larger than 64 KiB"};
    }
    if (const std::size_t line = FirstNonUtf8Line(content); line != 0) {
        return {std::nullopt, LineText(line) + ": the file is not UTF-8 text"};
    }
    if (const std::size_t line = FirstNonAsciiOutsideCommentLines(content); line != 0) {
        return {std::nullopt, LineText(line) +
                                  ": a character other than ASCII may stand only in a comment "
                                  "line, one that begins with #"};
    }
    try {
        const toml::table document = toml::parse(content);
        // The fingerprint in the name tells apart two files that share a file name but differ in
        // content.
        return {ReadDocument(document, BaseName(fileName) + " (" + Fingerprint(content) + ")"), {}};
    } catch (const toml::parse_error& error) {
        return {std::nullopt,
                LineText(error.source().begin.line) + ": " + std::string(error.description())};
    } catch (const Refusal& refusal) {
        const std::string where = refusal.line == 0 ? "" : LineText(refusal.line) + ": ";
        return {std::nullopt, where + refusal.reason};
    }
}

RangeFileReading LoadRangeFile(const std::string& path) {
    // Binary mode keeps line endings as stored, so size and fingerprint describe the file's actual
    // bytes.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return {std::nullopt, "the file cannot be read"};
    }
    std::string content;
    std::array<char, 4096> block{};
    // Reading stops with the first block that passes the limit, at most 4096 bytes beyond it;
    // ReadRangeFile then refuses the content by its size.
    while (file && content.size() <= kMaxRangeFileBytes) {
        file.read(block.data(), static_cast<std::streamsize>(block.size()));
        // The last block is usually short, and gcount gives its true length: 5000 bytes arrive as
        // 4096 and 904. Appending the full block would repeat old bytes.
        content.append(block.data(), static_cast<std::size_t>(file.gcount()));
    }
    // Reaching the end sets the fail state too, so only bad() marks a real read error here.
    if (file.bad()) {
        return {std::nullopt, "the file cannot be read"};
    }
    return ReadRangeFile(path, content);
}

}  // namespace circuits
