#pragma once
#include <QList>
#include <QString>

#include <stdexcept>

// The paragraph attributes the paragraph and tab-stop dialogs edit, in whole points, and the rules those
// dialogs follow (units of a tab position, the sorted tab list), apart from their widgets.

// Tab alignment: 0 left, 1 centre, 2 right, 3 decimal, 4 bar.
// Leader: 0 none, 1 dots, 2 dashes, 3 underline, 4 thick line, 5 double line.
struct TTabObj {
    int FPosition = 0; // points
    int FAlignment = 0;
    int FLeader = 0;
    bool operator==(const TTabObj&) const = default;
};

struct ParagraphAttributes {
    int leftIndent = 0; // points, as are the other indents
    int rightIndent = 0;
    int firstIndent = 0;
    int alignment = 0; // 0 left, 1 right, 2 centre, 3 justified
    int spaceBefore = 0;
    int spaceAfter = 0;
    int lineSpacing = 0;
    int lineSpacingRule = 0; // 0 single, 3 at least lineSpacing
    bool bullets = false;
    QList<TTabObj> tabs;
    bool operator==(const ParagraphAttributes&) const = default;
};

// Measurement units of a tab position: 0 "in", 1 "cm", 2 "mm", 3 "pt", 4 "pi".
constexpr int unidadeCentimetros = 1;
constexpr int unidadePontos = 3;
constexpr int quantidadeUnidades = 5;
QString nomeCurtoUnidade(int unidade);
QString nomeUnidade(int unidade); // "Inches", "Centimeters", ...
double pontosPorUnidade(int unidade); // throws std::invalid_argument "Invalid measurement unit"

class TabStopError : public std::runtime_error {
public:
    TabStopError() : std::runtime_error("This is not a valid tab stop.") {}
    QString message() const { return QString::fromUtf8(what()); }
};

// A position in points shown in a unit: "5,01 cm", "142 pt", "1,97 in" (0, 1 or 2 decimals, as few as
// show it to the hundredth).
QString textoPosicaoTab(int pontos, int unidade);
// A typed position ("2,5", "3 in", "36pt") in whole points; without a unit of its own it is in the
// current one. Not a number (a point for decimal separator among them): TabStopError.
int lerPosicaoTab(const QString& texto, int unidadeAtual);

// The dialog's working list of tab stops: sorted by position, never two at one position.
class TabList {
public:
    explicit TabList(QList<TTabObj> tabs = {});
    const QList<TTabObj>& tabs() const { return tabs_; }
    int count() const { return int(tabs_.size()); }
    const TTabObj& at(int i) const { return tabs_[i]; }
    // Binary search: found, its index (and true); otherwise the index that keeps the order.
    int find(int position, bool* found = nullptr) const;
    // A tab at that position takes the alignment and leader; otherwise a new one goes in at its place.
    // The tab's index; `added` tells whether a row was added.
    int set(int position, int alignment, int leader, bool* added = nullptr);
    // Removes row i (when it is a tab) and returns the row to select then: min(i, count − 1), −1 when
    // the list is empty.
    int clear(int i);
    void clearAll() { tabs_.clear(); }

private:
    QList<TTabObj> tabs_;
};

// The paragraph dialog's alignment items: "Left", "Right", "Center", "Justify" in that order; the item of
// an alignment, and the alignment of an item.
int itemAlinhamento(int alinhamento);
int alinhamentoDoItem(int item);
// Line spacing as confirmed: 0 or less is single (rule 0), more the rule at least (3).
void definirEntrelinha(ParagraphAttributes& paragrafo, int entrelinha);
