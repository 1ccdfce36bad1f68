#pragma once
#include "frame/data/dataset.h"
#include "frame/data/money.h"
#include "frame/forms/refusal.h"
#include "frame/report/fortes_report.h"

#include <QDate>
#include <QList>
#include <QString>

#include <memory>

// The selected pay items report: up to five items an employer keeps chosen (protmp), their values per
// worker for a month and kind of calculation, centre by centre.

struct VerbaEscolhida {
    int codigo = 0;
    QString nome;
};

// Keeps an item chosen for the employer, inside the caller's write. Throws DatabaseError.
void escolherverba(Connection& conexao, int empregador, int procod, const QString& pronom);
// Drops a chosen item (nothing for a code of 0 or less), inside the caller's write. Throws DatabaseError.
void retirarverba(Connection& conexao, int empregador, int procod);
// The chosen items of a list (the selecionados dataset), in code order.
QList<VerbaEscolhida> verbasdalista(const Dataset& selecionados);
// The first five in code order: those the report takes.
QList<VerbaEscolhida> verbasdorelatorio(const QList<VerbaEscolhida>& escolhidas);

// What the report is read with.
struct OpcoesDasVerbas {
    int empresa = 0;
    int calculo = 1; // 1 to 7
    QDate mes;
    int selecao = 0; // worker kind 0 to 8, 9 every kind
    QString conta;   // "Centro Lançado": empty for the level's centres
    int nivel = 1;
    int plano = 0;
    int niveis = 0;
};

// The report's lists: the catalogue, the chosen items, the centres and the rows of the current centre.
class ListasDasVerbas {
public:
    explicit ListasDasVerbas(Connection& conexao);
    Dataset proventos;
    Dataset selecionados;
    Dataset centro;
    Dataset relatorio;
    OpcoesDasVerbas opcoes;
    QList<VerbaEscolhida> verbas; // those the result was read for

    void abrircatalogo(int empregador); // throws DatabaseError
    // Without a chosen item: "É Necessário Informar as Verbas Para Seleção", nothing opened. Otherwise the
    // centres (the typed one, or those of the level). Throws DatabaseError.
    Refusals abrircentros();
    // The rows of the current centre: the procedure read for that centre's account. Throws DatabaseError.
    void abrirrelatorio();
    void fechar();
};

// The value print: nothing to print, more than five items (no longer silently nothing) refused.
Refusals conferirimpressaodevalores(const ListasDasVerbas& listas);
// The hours and value print: more than three items refused.
Refusals conferirimpressaodehoras(const ListasDasVerbas& listas);
// item name + " (" + centre + ")" for one item, else "VERBAS ESCOLHIDAS (" + centre + ")".
QString titulodasverbas(const QList<VerbaEscolhida>& verbas, const QString& centro);

// The values of one to five items (the layouts Tffrtver1 … Tffrtver5 in one class: a column per item, its
// title left-aligned and cut to the column when longer) or the hours and values of up to three (Tffrthrs: the
// item's title, its first 30 characters, over its pair of columns).
class Tffrtver : public Tffortes {
public:
    Tffrtver(const QStringList& titulos, bool horas, Connection* conexao);
    QList<QStringList> linhas; // the name, then the values (hours and value by pair)

protected:
    void beforePrint() override;

private:
    int colunas_;
};

// The report of the current centre's rows.
std::unique_ptr<Tffrtver> relatoriodeverbas(const ListasDasVerbas& listas, bool horas, Connection* conexao);

// "Funcionário", "Cpf" and the item columns of the current centre's rows, amounts as numbers. Written all
// or nothing; throws FileOutputError.
void gravarplanilhadeverbas(const ListasDasVerbas& listas, const QString& caminho);
