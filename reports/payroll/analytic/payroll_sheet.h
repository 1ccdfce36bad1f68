#pragma once
#include "reports/payroll/list_helpers.h"
#include "frame/data/dataset.h"
#include "frame/data/money.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>

// The analytic payroll sheet's data: its options, its lists (cost centres of a level, the workers of the
// selected centre, the worker's monthly data and calculated items) and the pairing of a worker's credits
// and debits line by line. The option form, its graphic layouts, its dot-matrix sheet and its text file
// all walk these lists.

// The options as the form's combos hold them (item indexes).
struct OpcoesDaFolha {
    int selecao = 0;        // kind of worker funtfu 0..8; 9 every kind
    int calculo = 0;        // kind of calculation: calesp = index + 1 for 0..6; 7 kinds 1 and 7
    int nivel = 0;          // index in the list of the plan's levels; the level is index + 1
    int opcaoimpressao = 0; // 0 "SEQUÊNCIAL", 1 "CÁLC. CHEIO"
    int bases = 1;
    int modoimpressao = 0; // 0 portrait, 1 landscape
    int assinatura = 1;
    int diretoria = 1;
    int fontepequena = 0;
    int selecaocentro = 0; // 1 only the centres with calculated items
};

// "Folha de Pagamento Analítica (Mensal) - Funcionários" and the others, by kind of calculation and of
// worker ("TODOS" adds nothing).
QString titulodafolha(int calculo, int selecao);


namespace sqlfolha {
QString niveis();
QString centros(const OpcoesDaFolha& opcoes);
// At the last level of the plan's mask a worker belongs to a centre by the account of his items.
QString funcionarios(int calculo, int selecao, bool ultimonivel);
QString dados();
// Index 0 takes kinds 1 and 7 unless `mensalapenas` (the sheet of picked workers: kind 1 alone).
QString itens(int calculo, bool mensalapenas = false);
QString temitens(int calculo, bool mensalapenas = false);
} // namespace sqlfolha

// The lists of the sheet over one connection. Moving the centre rebuilds the workers; moving the worker
// rebuilds his monthly data and items; closing a list closes the ones under it.
class DadosDaFolha : public QObject {
    Q_OBJECT
public:
    explicit DadosDaFolha(Connection& conexao, QObject* parent = nullptr);

    OpcoesDaFolha opcoes;
    QDate mes;            // the report month (first day)
    int empresa = 0;      // the establishment
    int plano = 0;        // its cost-centre plan
    int niveiscentro = 0; // levels of the plan's mask
    bool mensalapenas = false; // "MENSAL" reads kind 1 alone (the sheet of picked workers)

    Dataset centro;
    Dataset funcionarios;
    Dataset dados;
    Dataset cmensal;
    Dataset fun2;

    // The levels of the plan as the "Nível" list shows them ("001", ...). Throws DatabaseError.
    QStringList niveis();
    bool ultimonivel() const { return opcoes.nivel + 1 == niveiscentro; }
    // Builds and opens the centres (and with them the first centre's workers). Throws DatabaseError.
    void abrircentros();
    void fechar() { centro.close(); }
    // Throws DatabaseError.
    void abrirfuncionarios();
    void abrirdadosdofuncionario();

private:
    Connection& conexao_;
};

// One item of a worker's calculation as the sheet reads it (`cmensal`).
struct ItemDaFolha {
    int calpro = 0;
    QString calnom;
    QString calref;
    Money calval;
    int funcon = 0;
    QString calncc;
};
QList<ItemDaFolha> itensdafolha(const Dataset& cmensal);

// One printed line of a worker: a credit on the left, a debit or total on the right (code 0: that side
// is free).
struct LinhaPareada {
    int cpro = 0;
    QString ncpr, cref, cncc;
    Money cval;
    int dpro = 0;
    QString ndpr, dref, dncc;
    Money dval;
};

// The twenty bases of the bases block, four lines of five, in print order.
inline constexpr int basesporlinha = 5;
using BasesDaFolha = std::array<Money, 20>;
// The labels of the graphic layouts and of the dot-matrix sheet, in the same order as the values.
const std::array<QString, 20>& rotulosdasbases();
const std::array<QString, 20>& rotulosdasbasesmatricial();

struct FolhaDoTrabalhador {
    QList<LinhaPareada> linhas;
    BasesDaFolha bases{};
    bool basesvazias() const;
};

// Pairs the items (in code order): values not above 0 with codes up to 9002 are dropped; credits fill the
// left column from the top, debits and the totals 9003 to 9005 the right column; codes above 9005 go to
// the bases. Items 9006 always add up into "Fgts", and so do items 9047 whose stored condition is 82 or
// less; items 9011 and 9014 add up when `somarbases` (the graphic layouts) and otherwise take their last
// row, as every other base does.
FolhaDoTrabalhador parearitens(const QList<ItemDaFolha>& itens, bool somarbases);

// "CÁLC. CHEIO": whether a worker of `linhas` item rows starts a new page, `qtdeimpressa` lines having
// been counted since the last break: n = rows + counted + 3, + 4 with the bases, + 2 with the signature;
// from 55 on the page breaks.
int linhasdotrabalhador(int linhas, int qtdeimpressa, bool bases, bool assinatura);
bool quebraantesdotrabalhador(int linhas, int qtdeimpressa, bool bases, bool assinatura);

// "%10.2n": the amount with thousands dots and two decimals, right-aligned in the width.
QString valorn(Money valor, int largura);
