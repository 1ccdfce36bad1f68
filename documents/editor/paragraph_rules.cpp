/*
 * Converts tab positions between whole points and text in a unit, and keeps a list of tab stops in
 * order. Typed text becomes points in lerPosicaoTab, TabList stores those points, and
 * textoPosicaoTab turns them into text again for display. Both conversions take their factor from
 * one table, and the order of the list rests on the binary search in find, which set uses to
 * choose between updating and inserting.
 */
#include "documents/editor/paragraph_rules.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {
struct Unidade {
    const char* curto;
    const char* nome;
    double pontos;
};
constexpr Unidade unidades[quantidadeUnidades] = {
    {"in", "Inches", 72.0},
    {"cm", "Centimeters", 2.83464567 * 10},
    {"mm", "Millimeters", 2.83464567},
    {"pt", "Points", 1.0},
    {"pi", "Picas", 12.0},
};
const Unidade& unidadeDe(int unidade) {
    // Checked before the table is read, so the three lookups below need no range test of their
    // own.
    if (unidade < 0 || unidade >= quantidadeUnidades) throw std::invalid_argument("Invalid measurement unit");
    return unidades[unidade];
}
} // namespace

QString nomeCurtoUnidade(int unidade) { return QString::fromLatin1(unidadeDe(unidade).curto); }
QString nomeUnidade(int unidade) { return QString::fromLatin1(unidadeDe(unidade).nome); }
double pontosPorUnidade(int unidade) { return unidadeDe(unidade).pontos; }

QString textoPosicaoTab(int pontos, int unidade) {
    const double x = pontos / pontosPorUnidade(unidade);
    int decimais = 2;
    // 142 points in centimetres is 5.0094: 0.0094 from a whole number and, times ten, 0.094 from
    // one, so both tests fail and "5,01 cm" keeps two decimals.
    if (std::abs(x - std::round(x)) < 0.005)
        decimais = 0;
    else if (std::abs(10 * x - std::round(10 * x)) < 0.05)
        decimais = 1;
    QString numero = QString::number(x, 'f', decimais);
    numero.replace(QLatin1Char('.'), QLatin1Char(','));
    return numero + QLatin1Char(' ') + nomeCurtoUnidade(unidade);
}

int lerPosicaoTab(const QString& texto, int unidadeAtual) {
    QString numero = texto.trimmed();
    int unidade = unidadeAtual;
    const QString fim = numero.right(2);
    for (int u = 0; u < quantidadeUnidades; ++u)
        if (numero.size() >= 2 && fim.compare(nomeCurtoUnidade(u), Qt::CaseInsensitive) == 0) {
            unidade = u;
            numero = numero.left(numero.size() - 2).trimmed();
            break;
        }
    // The program writes numbers with a comma; a point is no decimal separator here.
    if (numero.isEmpty() || numero.contains(QLatin1Char('.'))) throw TabStopError();
    bool ok = false;
    const double valor = QLocale::c().toDouble(QString(numero).replace(QLatin1Char(','), QLatin1Char('.')), &ok);
    if (!ok || !std::isfinite(valor)) throw TabStopError();
    const double pontos = std::nearbyint(valor * pontosPorUnidade(unidade)); // a half to the even point
    // Tested while still a double, because converting a value outside the range of int is
    // undefined.
    if (std::abs(pontos) > 2147483647.0) throw TabStopError();
    return int(pontos);
}

TabList::TabList(QList<TTabObj> tabs) {
    // Going through set sorts the input; of two tabs at one position the later gives the alignment
    // and leader.
    for (const TTabObj& t : tabs) set(t.FPosition, t.FAlignment, t.FLeader);
}

int TabList::find(int position, bool* found) const {
    auto it = std::lower_bound(tabs_.begin(), tabs_.end(), position,
                               [](const TTabObj& t, int p) { return t.FPosition < p; });
    if (found) *found = it != tabs_.end() && it->FPosition == position;
    return int(it - tabs_.begin());
}

int TabList::set(int position, int alignment, int leader, bool* added) {
    bool existe = false;
    const int i = find(position, &existe);
    if (existe) {
        tabs_[i].FAlignment = alignment;
        tabs_[i].FLeader = leader;
    } else {
        tabs_.insert(i, TTabObj{position, alignment, leader});
    }
    if (added) *added = !existe;
    return i;
}

int TabList::clear(int i) {
    if (i >= 0 && i < count()) tabs_.removeAt(i);
    if (tabs_.isEmpty()) return -1;
    // Removing the last of three rows (i = 2) leaves two, and min(2, 1) selects row 1.
    return std::min(i, count() - 1);
}

int itemAlinhamento(int alinhamento) { return std::clamp(alinhamento, 0, 3); }
int alinhamentoDoItem(int item) { return std::clamp(item, 0, 3); }

void definirEntrelinha(ParagraphAttributes& paragrafo, int entrelinha) {
    paragrafo.lineSpacingRule = entrelinha <= 0 ? 0 : 3;
    paragrafo.lineSpacing = entrelinha;
}
